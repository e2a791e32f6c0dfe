// Every writer of the program onto a name that stands for something other than a
// regular file: a named pipe no one reads, a folder, a device, a socket, and a link
// to each.
// Each is refused at once (a deadline of seconds ends a writer that waits on the
// pipe), with the reason the readers give for what it is, and nothing is written:
// the name stands for what it stood for, and no file is left beside it.
// So is a link that loops, with the system's reason; a link to nothing gets the
// file it names, or, where that file's folder is missing, fails with that reason.
// A name as long as a file name may be is written by every writer.
#include "ExportTestSounding.h"

#include "exchange/SheetPageExport.h"
#include "exchange/SoundingTextExport.h"
#include "exchange/UxoFiles.h"
#include "exchange/XlsxExport.h"
#include "exchange/agsexport.h"
#include "gefio/GefExport.h"
#include "model/SettingsXML.h"
#include "model/dissipation.h"
#include "platform/PageStore.h"
#include "platform/TextFile.h"
#include "support/NotRegularFiles.h"
#include "support/ScriptedMainWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{

using enum TSignalIdent;
using export_test::AddSignal;

// What a writer said: empty when it wrote the file.
using TWrite = std::function<QString(const QString &path)>;

// A writer, given the name a file is saved as, and the name of the file it writes
// there (a JPEG export numbers its pages).
struct TWriter {
    const char *name;
    TWrite write;
    QString target = QStringLiteral("S12.GEF");
};

QString Thrown(const std::function<void()> &write)
{
    try {
        write();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

QString Result(const exportfiles::TWriteResult &result)
{
    return result ? QString() : result.Message;
}

class WriteTargetsTest : public ::testing::Test
{
  protected:
    WriteTargetsTest()
    {
        export_test::SetExampleHeader(sounding);
        const std::vector<double> lengths = export_test::Lengths(3);
        AddSignal(sounding, PenetrationLength_Signal, lengths, lengths);
        AddSignal(sounding, qc, lengths, {1.5, 2.0, 2.5});
        AddSignal(sounding, fs, lengths, {0.01, 0.02, 0.03});
        AddSignal(sounding, Rf, lengths, {0.7, 1.0, 1.2});
        test.Depth = 0.04;
        test.TestNumber = QStringLiteral("1");
        test.ValueList.push_back({0, 0.3, 2.5});
        test.ValueList.push_back({10, 0.25, 2.4});
        // One page of a sheet.
        pages.SetPaperType(pA4);
        pages.SetOrientation(poPortrait);
        pages.BeginDoc();
        pages.Canvas().TextOut(300, 300, QStringLiteral("S12"));
        pages.EndDoc();
    }

    std::vector<TWriter> Writers()
    {
        TSignalSet chosen;
        chosen.set(qc).set(fs);
        return {
            {"the tab-separated text",
             [=, this](const QString &path) {
                 return Result(textexport::ExportTabSeparated(path, sounding, chosen, 1));
             }},
            {"the iDat text",
             [this](const QString &path) { return Result(textexport::ExportIdat(path, sounding)); }},
            {"the AGS file",
             [this](const QString &path) { return Result(TAGSExport().Export(path, sounding)); }},
            {"the workbook",
             [=, this](const QString &path) {
                 return Result(
                     xlsxexport::ExportWorkbook(path, xlsxexport::SoundingWorkbook(sounding, chosen, 1), {}));
             }},
            {"the UXO file",
             [this](const QString &path) {
                 return Result(WriteUXO_File(path, UxoHeaderLinesVallon(sounding)));
             }},
            {"the standard GEF file",
             [this](const QString &path) {
                 return Thrown([&] { TExportGef(GEFStandard).WriteGefFile(sounding, path, nullptr); });
             }},
            {"the BRO GEF file",
             [this](const QString &path) {
                 return Thrown([&] { TExportGef(GEF_Bro).Write_my_GefFile(sounding, path, nullptr); });
             }},
            {"the standard GEF dissipation file",
             [this](const QString &path) {
                 return Thrown([&] { TExportGef(GEFStandard).WriteDispGefFile(test, sounding, path, path); });
             }},
            {"the BRO GEF dissipation file",
             [this](const QString &path) {
                 return Thrown([&] { TExportGef(GEF_Bro).Write_my_DispGefFile(test, sounding, path, path); });
             }},
            {"the plot settings",
             [](const QString &path) { return Thrown([&] { TSettings().exportXML(path, true); }); }},
            {"a coordinate list",
             [](const QString &path) {
                 QString reason;
                 return textfile::writeLines(path, {QStringLiteral("S12;1;2;3")}, &reason) ? QString()
                                                                                           : reason;
             }},
            {"the sheet as PDF",
             [this](const QString &path) { return Result(sheetexport::WritePdf(path, pages)); }},
            {"the sheet as JPEG pages",
             [this](const QString &path) { return Result(sheetexport::WriteJpgPages(path, pages, {})); },
             QStringLiteral("S12-1.jpg")},
        };
    }

    // The entries of the folder, the hidden ones too.
    QStringList Entries() const
    {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    }

    TScriptedMainWindow state;
    TCpt sounding;
    TDissipation test{&sounding};
    PageStore pages;
    QTemporaryDir dir;
};

// Every writer is given the same name: a GEF writer keeps a name that ends in ".GEF".
TEST_F(WriteTargetsTest, NoRegularFileIsRefusedAtOnceAndLeftAsItWas)
{
    ASSERT_TRUE(dir.isValid());
    struct Target {
        const char *what;
        QString kind;
        std::function<bool(const std::string &)> make;
    };
    const Target targets[] = {
        {"a named pipe", QStringLiteral("(a named pipe)"), not_regular::MakeFifo},
        {"a folder", QStringLiteral("(a folder)"),
         [](const std::string &path) { return ::mkdir(path.c_str(), 0700) == 0; }},
        {"a device", QStringLiteral("(a device)"), not_regular::MakeDevice},
        {"a socket", QStringLiteral("(a socket)"), not_regular::MakeSocket},
    };
    const QString saveAs = dir.filePath(QStringLiteral("S12.GEF"));
    const QString linked = dir.filePath(QStringLiteral("linked"));
    for (const Target &target : targets) {
        for (const bool link : {false, true}) {
            for (const TWriter &writer : Writers()) {
                SCOPED_TRACE(std::string(writer.name) + " onto " + target.what +
                             (link ? " through a link" : ""));
                const QString path = dir.filePath(writer.target);
                ASSERT_TRUE(QDir(dir.path()).removeRecursively());
                ASSERT_TRUE(QDir().mkpath(dir.path()));
                ASSERT_TRUE(target.make((link ? linked : path).toStdString()));
                if (link) {
                    ASSERT_TRUE(QFile::link(linked, path));
                }
                struct stat before {
                };
                ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
                QString reason;
                {
                    const not_regular::Deadline deadline(10);
                    reason = writer.write(saveAs);
                }
                EXPECT_TRUE(reason.contains(writer.target + QStringLiteral(" is not a regular file ") +
                                            target.kind + QStringLiteral(" and is not written.")))
                    << reason.toStdString();
                // The same thing under the name, and nothing beside it.
                struct stat after {
                };
                ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
                EXPECT_EQ(after.st_ino, before.st_ino);
                EXPECT_EQ(after.st_mode, before.st_mode);
                QStringList expected{writer.target};
                if (link)
                    expected << QStringLiteral("linked");
                expected.sort();
                EXPECT_EQ(Entries(), expected);
                if (target.kind == QStringLiteral("(a folder)")) {
                    EXPECT_TRUE(QDir(link ? linked : path).isEmpty());
                }
            }
        }
    }
}

// A link named as the file is saved that leads nowhere: one that loops, one to a
// file not there yet, one into a folder that is missing.
TEST_F(WriteTargetsTest, LinksThatLeadNowhere)
{
    ASSERT_TRUE(dir.isValid());
    struct Link {
        const char *what;
        QString to;
        // The system's reason for the refusal; none when the file is made.
        int error;
    };
    const Link links[] = {
        {"a link that loops", QString(), ELOOP},
        {"a link to nothing", QStringLiteral("made.out"), 0},
        {"a link into a missing folder", QStringLiteral("missing/made.out"), ENOENT},
    };
    const QString saveAs = dir.filePath(QStringLiteral("S12.GEF"));
    for (const Link &link : links) {
        for (const TWriter &writer : Writers()) {
            SCOPED_TRACE(std::string(writer.name) + " onto " + link.what);
            const QString path = dir.filePath(writer.target);
            ASSERT_TRUE(QDir(dir.path()).removeRecursively());
            ASSERT_TRUE(QDir().mkpath(dir.path()));
            const QString to = link.to.isEmpty() ? writer.target : link.to;
            ASSERT_TRUE(QFile::link(to, path));
            const QString reason = writer.write(saveAs);
            QStringList expected{writer.target};
            if (link.error == 0) {
                EXPECT_TRUE(reason.isEmpty()) << reason.toStdString();
                EXPECT_TRUE(QFileInfo(dir.filePath(to)).isFile());
                expected << to;
            } else {
                EXPECT_TRUE(reason.contains(qt_error_string(link.error))) << reason.toStdString();
            }
            // The link is left as it was.
            EXPECT_EQ(QFileInfo(path).symLinkTarget(), QFileInfo(dir.filePath(to)).absoluteFilePath());
            expected.sort();
            EXPECT_EQ(Entries(), expected);
        }
    }
}

// 255 bytes, the longest name a file may have: saved anew, and saved over.
TEST_F(WriteTargetsTest, NameOfTheLongestLengthIsSaved)
{
    ASSERT_TRUE(dir.isValid());
    for (const TWriter &writer : Writers()) {
        SCOPED_TRACE(writer.name);
        ASSERT_TRUE(QDir(dir.path()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(dir.path()));
        // The name "S12" stands for in the written file's name, made as long as it
        // may be.
        QString written = writer.target;
        const QString stem = QStringLiteral("S12") + QString(255 - written.size(), QLatin1Char('x'));
        written.replace(QStringLiteral("S12"), stem);
        ASSERT_EQ(QFile::encodeName(written).size(), 255);
        const QString saveAs = dir.filePath(stem + QStringLiteral(".GEF"));
        for (int time = 0; time < 2; ++time) {
            const QString reason = writer.write(saveAs);
            EXPECT_TRUE(reason.isEmpty()) << reason.toStdString();
        }
        EXPECT_TRUE(QFileInfo(dir.filePath(written)).isFile());
        EXPECT_EQ(Entries(), QStringList{written});
    }
}

} // namespace
