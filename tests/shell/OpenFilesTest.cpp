// Opening files from the command line, the Open dialog and the project view, with the
// untouched copies in "ORG". The real samples are linked into a temporary folder, so
// they are read in place while ORG/ is written beside the links.
#include "DialogAnswers.h"
#include "ShellFixture.h"

#include "editor/ProjectView.h"
#include "editor/formsounding.h"
#include "model/MySysUtils.h"
#include "model/dissipation.h"
#include "model/factors.h"
#include "model/sounding.h"
#include "platform/Progress.h"
#include "platform/TextFile.h"
#include "platform/widgets/PrintPreview.h"
#include "platform/widgets/Ribbon.h"
#include "shell/OrgCopy.h"
#include "shell/SaveCommands.h"
#include "support/IrregularGef.h"
#include "support/NotRegularFiles.h"
#include "support/Samples.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <cmath>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

QString Sample(const QString &name)
{
    return samples::qdir() + QLatin1Char('/') + name;
}

QString Fixture(const QString &name)
{
    return QStringLiteral(TARVANE_TEST_DATA_DIR) + QLatin1Char('/') + name;
}

// The names in a folder, without "." and "..".
QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

class OpenFilesTest : public ShellTest
{
  protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(FFolder.isValid());
    }

    QString Folder() const { return FFolder.path(); }
    // Files with a friction-ratio column ask whether to import it: closed, the answer
    // is No.
    DialogAnswers RfQuestions{{}, "TImportRfForm"};
    QString Path(const QString &name) const { return Folder() + QLatin1Char('/') + name; }

    // A link in the temporary folder to a sample, named as the sample unless AsName.
    QString Link(const QString &sample, const QString &AsName = QString())
    {
        const QString link = Path(AsName.isEmpty() ? sample : AsName);
        QDir().mkpath(QFileInfo(link).absolutePath());
        EXPECT_TRUE(QFile::link(Sample(sample), link)) << link.toStdString();
        return link;
    }

    // A copy of a small sounding of ours in the temporary folder, for tests that only
    // need some sounding to open.
    QString SmallSounding(const QString &name)
    {
        const QString file = Path(name);
        WriteBytes(file, ReadBytes(Fixture("gef_qc_fs_every_2cm_fs_void_at_108_110_length_void_at_120.gef")));
        return file;
    }

    // The main window started with these command-line files.
    std::unique_ptr<TMainWindow> Start(const QStringList &files)
    {
        TMainWindowOptions options;
        options.ShowSplash = false;
        options.StartFiles = files;
        auto w = std::make_unique<TMainWindow>(options);
        w->show();
        return w;
    }

    // The sounding windows in the order they were opened.
    static QList<TSoundingForm *> OpenedForms(TMainWindow &w)
    {
        QList<TSoundingForm *> forms;
        for (QMdiSubWindow *window : w.MdiArea->subWindowList(QMdiArea::CreationOrder))
            if (auto *form = qobject_cast<TSoundingForm *>(window))
                forms << form;
        return forms;
    }

    static QStringList OpenedFiles(TMainWindow &w)
    {
        QStringList files;
        for (TSoundingForm *form : OpenedForms(w))
            files << (form->fssounding() ? form->fssounding()->FileName : QStringLiteral("<no sounding>"));
        return files;
    }

    QStringList InformationTexts() const
    {
        QStringList texts;
        for (const msg::TMessage &m : Messages.Messages())
            if (m.Type == msg::mtInformation)
                texts << m.Text;
        return texts;
    }

  private:
    QTemporaryDir FFolder;
};

// ---------------------------------------------------------------- command line, GEF

TEST_F(OpenFilesTest, CptWithItsDissipationTestOpensWithTheTestAndCopiesOnlyItself)
{
    SKIP_WITHOUT_SAMPLES();
    const QString cpt = Link("CPT-F3b-i3-23913-completion-CPT.GEF");
    Link("CPT-F3b-i3-23913-completion-DISS.GEF");
    auto w = Start({cpt});

    ASSERT_EQ(w->SoundingForms().size(), 1);
    TSoundingForm *form = w->SoundingForms().first();
    EXPECT_EQ(form->fssounding()->FileName, cpt);
    EXPECT_EQ(form->windowTitle(), cpt);
    EXPECT_EQ(form->DissipationList.size(), 1u);
    const int dissipationTab = form->PageControl_Charts_data->indexOf(form->TabSheet_PPDChart);
    EXPECT_EQ(form->PageControl_Charts_data->tabText(dissipationTab), "Dissipation graph");
    EXPECT_TRUE(form->PageControl_Charts_data->isTabVisible(dissipationTab));
    EXPECT_EQ(w->StatusText(), "GEF-FILE & GEF-DISSIPATION-file opened");
    EXPECT_EQ(w->StatusPanel1->text(), "GEF-FILE & GEF-DISSIPATION-file opened");
    EXPECT_EQ(Entries(Path("ORG")), QStringList({"CPT-F3b-i3-23913-completion-CPT.GEF"}));
    EXPECT_EQ(ReadBytes(Path("ORG/CPT-F3b-i3-23913-completion-CPT.GEF")),
              ReadBytes(Sample("CPT-F3b-i3-23913-completion-CPT.GEF")));
    EXPECT_TRUE(Messages.Messages().empty());
    EXPECT_EQ(w->LastUsedDir, Folder() + "/");
}

TEST_F(OpenFilesTest, DissipationTestOpenedByItselfBringsItsSounding)
{
    SKIP_WITHOUT_SAMPLES();
    Link("CPT-F3b-i3-23913-completion-CPT.GEF");
    const QString diss = Link("CPT-F3b-i3-23913-completion-DISS.GEF");
    auto w = Start({diss});

    ASSERT_EQ(w->SoundingForms().size(), 1);
    TSoundingForm *form = w->SoundingForms().first();
    EXPECT_EQ(form->fssounding()->FileName, Path("CPT-F3b-i3-23913-completion-CPT.GEF"));
    EXPECT_EQ(form->DissipationList.size(), 1u);
    EXPECT_EQ(w->StatusText(), "GEF-DISSIPATION-file opened");
    EXPECT_EQ(Entries(Path("ORG")), QStringList({"CPT-F3b-i3-23913-completion-DISS.GEF"}));
    EXPECT_EQ(ReadBytes(Path("ORG/CPT-F3b-i3-23913-completion-DISS.GEF")),
              ReadBytes(Sample("CPT-F3b-i3-23913-completion-DISS.GEF")));
}

TEST_F(OpenFilesTest, MissingChildFilesAreNamedOneMessageEach)
{
    SKIP_WITHOUT_SAMPLES();
    const QString cpt = Link("cpt.gef");
    auto w = Start({cpt});

    ASSERT_EQ(w->SoundingForms().size(), 1);
    EXPECT_TRUE(w->SoundingForms().first()->DissipationList.empty());
    EXPECT_EQ(InformationTexts(),
              QStringList({"GEF-DISSIPATION-file (" + Path("dis1.gef") + ") is not available",
                           "GEF-DISSIPATION-file (" + Path("dis2.gef") + ") is not available"}));
    // Its temperature and seismic velocity columns name no quantity.
    EXPECT_EQ(w->StatusText(),
              "GEF-file opened - columns 30, 31 have no quantity in their #COLUMNINFO and were not read");
}

// A sounding that opened says what of its file it lacks, also when its test opened
// with it or was refused; the refused test is named after that.
TEST_F(OpenFilesTest, WhatTheSoundingLacksStaysInTheStatusBesideItsTests)
{
    const QByteArray sounding = "#GEFID= 1, 1, 0\r\n#COLUMN= 2\r\n#COLUMNINFO= 1, m, length, 1\r\n"
                                "#COLUMNINFO= 2, MPa, qc, 2\r\n#LASTSCAN= 3\r\n#CHILD= 1, T1.GEF\r\n#EOH=\r\n"
                                "0.02 1.0\r\n0.04 x\r\n0.06 1.2\r\n";
    const QByteArray test = "#GEFID= 1, 1, 0\r\n#REPORTCODE= GEF-DISS-Report, 1, 0, 0\r\n"
                            "#PARENT= S1.GEF, 0.04, m\r\n#COLUMN= 3\r\n";
    const QByteArray values = "#EOH=\r\n0 0.10 1.1\r\n1 0.09 1.1\r\n";
    const struct {
        QByteArray testHeader;
        QString status;
        std::size_t tests;
    } cases[] = {
        {"",
         "GEF-FILE & GEF-DISSIPATION-file opened - 1 data line could not be read and was skipped - T1.GEF "
         "has no #LASTSCAN",
         1},
        {"#LASTSCAN= 0\r\n",
         "GEF-file opened - 1 data line could not be read and was skipped - This is not a valid GEF-file: "
         "T1.GEF - has no usable #LASTSCAN",
         0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.status.toStdString());
        WriteBytes(Path("S1.GEF"), sounding);
        WriteBytes(Path("T1.GEF"), test + c.testHeader + values);
        auto w = MakeWindow();
        w->OpenCPTFile(Path("S1.GEF"));
        ASSERT_EQ(w->SoundingForms().size(), 1);
        EXPECT_EQ(w->SoundingForms().first()->DissipationList.size(), c.tests);
        EXPECT_EQ(w->StatusText(), c.status);
    }
}

TEST_F(OpenFilesTest, DissipationTestWithoutItsSoundingOpensNothing)
{
    SKIP_WITHOUT_SAMPLES();
    const QString diss = Link("example_diss.gef");
    auto w = Start({diss});

    EXPECT_TRUE(w->SoundingForms().isEmpty());
    EXPECT_EQ(w->StatusText(), "This is not a valid GEF-file: example_diss.gef - its parent file "
                               "CPT000000036524A.gef is missing");
    EXPECT_TRUE(QFileInfo::exists(Path("ORG/example_diss.gef")));
}

TEST_F(OpenFilesTest, CommandLineFilesOpenInTheirOrderEachItsOwnCommand)
{
    SKIP_WITHOUT_SAMPLES();
    const QStringList files = {Link("minimal.gef"), Link("AZZ158_gem_rotterdam.gef"),
                               Link("2323535_BR03.GEF")};
    auto w = Start(files);

    EXPECT_EQ(OpenedFiles(*w), files);
    for (TSoundingForm *form : w->SoundingForms()) {
        EXPECT_GT(form->fssounding()->GetSamplesCount(), 0) << form->fssounding()->FileName.toStdString();
        EXPECT_GT(form->PrintPreview1->TotalPages(), 0) << form->fssounding()->FileName.toStdString();
        EXPECT_EQ(form->windowTitle(), form->fssounding()->FileName);
    }
    // The recent list shows the newest first.
    EXPECT_EQ(w->TarvaneRibbon->RecentItems(), QStringList({files[2], files[1], files[0]}));
    EXPECT_EQ(w->LastUsedDir, Folder() + "/");
    EXPECT_TRUE(w->StartFile.isEmpty());
    EXPECT_EQ(Entries(Path("ORG")),
              QStringList({"2323535_BR03.GEF", "AZZ158_gem_rotterdam.gef", "minimal.gef"}));
}

TEST_F(OpenFilesTest, OpeningTheSameFileTwiceGivesTwoWindows)
{
    SKIP_WITHOUT_SAMPLES();
    const QString file = Link("minimal.gef");
    auto w = Start({file, file});

    ASSERT_EQ(w->SoundingForms().size(), 2);
    EXPECT_NE(w->SoundingForms()[0]->fssounding(), w->SoundingForms()[1]->fssounding());
    EXPECT_EQ(w->TarvaneRibbon->RecentItems(), QStringList({file}));
}

// ---------------------------------------------------------------- roads, one table

TEST_F(OpenFilesTest, EachKindOfFileTakesItsRoad)
{
    SKIP_WITHOUT_SAMPLES();
    // A zero-one sounding in a folder whose name holds ".d": the dissipation mask
    // matches the path, its first-line test does not, and the zero file still opens.
    const QString zeroOneFolder = Path("data.dir");
    for (const char *name : {"S1.012", "S1.112", "S1.D01"})
        WriteBytes(zeroOneFolder + "/" + name,
                   ReadBytes(Fixture(QStringLiteral("zero_one_cfip_sounding_with_dissipation/") + name)));
    WriteBytes(Path("x.txt"), "Client Name       :not a zero file by its name\r\n");
    WriteBytes(Path("x.CPT"), ReadBytes(Fixture("geotech_cone_header_and_three_records.cpt")));
    WriteBytes(Path("x.cpt.txt"), ReadBytes(Fixture("geotech_cone_header_and_three_records.cpt")));
    WriteBytes(Path("log.BRS"), ReadBytes(Fixture("field_log_qc_fs_u2_and_one_dissipation_test.BRS")));
    // A dissipation file past a limit of the line readers, beside its sounding.
    for (const char *name : {"S1.012", "S1.112"})
        WriteBytes(Path("long/") + name,
                   ReadBytes(Fixture(QStringLiteral("zero_one_cfip_sounding_with_dissipation/") + name)));
    WriteBytes(Path("long/S1.D01"), "Cpt : S1.012\r\nDepth: 5.0\r\n0|400|" +
                                        QByteArray(textfile::MaxReadableLineLength, '|') + "\r\n");
    // And one saved as UTF-16 text.
    QByteArray utf16 = "\xFF\xFE";
    for (const char c : QByteArray("Cpt : S1.012\r\nDepth: 5.0\r\n0|400|\r\n"))
        utf16 += QByteArray(1, c) + '\0';
    WriteBytes(Path("long/U1.D01"), utf16);
    // The other field files past a limit, or in UTF-16, say why too.
    const QByteArray longLine(textfile::MaxReadableLineLength + 1, '|');
    WriteBytes(Path("long/x.CPT"),
               ReadBytes(Fixture("geotech_cone_header_and_three_records.cpt")) + longLine + "\r\n");
    for (const char *name : {"S2.012", "S2.112"})
        WriteBytes(
            Path("long/") + name,
            ReadBytes(Fixture(QStringLiteral("zero_one_cfip_sounding_with_dissipation/S1") + (name + 2))) +
                longLine + "\r\n");
    QByteArray utf16Log = "\xFF\xFE";
    for (const char c : ReadBytes(Fixture("field_log_qc_fs_u2_and_one_dissipation_test.BRS")))
        utf16Log += QByteArray(1, c) + '\0';
    WriteBytes(Path("long/U1.BRS"), utf16Log);
    Link("minimal.gef", "a.org.gef");
    Link("minimal.gef", "upper/SOUNDING.gef");
    Link("minimal.gef", "mixed/Sounding.GEF");

    struct Case {
        QString File;
        int Windows;
        QString Status;
        int Tests;
    };
    const Case cases[] = {
        // Named with the reason, and the previous file's status is gone.
        {Path("x.txt"), 0,
         "Could not open the file " + Path("x.txt") + " - is not a kind of file the program opens", 0},
        {Path("x.cpt.txt"), 0,
         "Could not open the file " + Path("x.cpt.txt") + " - is not a kind of file the program opens", 0},
        {Path("x.CPT"), 1, "", 0},
        {Path("log.BRS"), 1, "BRS-file opened", 1},
        {zeroOneFolder + "/S1.012", 1, "Zero-One-file opened", 1},
        {zeroOneFolder + "/S1.D01", 1, "*.D*-DISSIPATION-file opened", 1},
        // Named with the reason it is not read.
        {Path("long/S1.D01"), 0,
         "This is not a valid *.D*-DISSIPATION-file - S1.D01 has a line longer than 10000 characters, which "
         "no "
         "file of its kind has: it is not read.",
         0},
        {Path("long/U1.D01"), 0,
         "This is not a valid *.D*-DISSIPATION-file - U1.D01 is UTF-16 text, not the Windows-1252 text of a "
         "file "
         "of its kind: it is not read.",
         0},
        {Path("long/x.CPT"), 0,
         "This is not a valid CPT-file - " + Path("long/x.CPT") +
             ": x.CPT has a line longer than 10000 characters, which no file of its kind has: it is not "
             "read.",
         0},
        {Path("long/S2.012"), 0,
         "This is not a valid GEF-file - S2.012 has a line longer than 10000 characters, which no file of "
         "its "
         "kind has: it is not read.",
         0},
        {Path("long/U1.BRS"), 0,
         "Error opening a BRS-file - U1.BRS is UTF-16 text, not the Windows-1252 text of a file of its kind: "
         "it "
         "is not read.",
         0},
        {Path("a.org.gef"), 1, "GEF-file opened", 0},
        {Path("upper/SOUNDING.gef"), 1, "GEF-file opened", 0},
        {Path("mixed/Sounding.GEF"), 1, "GEF-file opened", 0},
        {Path("gone/missing.gef"), 0, "This is not a valid GEF-file: missing.gef - does not exist", 0},
        {Path("gone/S1.012"), 0, "Could not read the file " + Path("gone/S1.012") + " - does not exist", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.File.toStdString());
        auto w = MakeWindow();
        w->SetStatusText("before");
        w->OpenCPTFile(c.File);
        ASSERT_EQ(w->SoundingForms().size(), c.Windows);
        if (c.Status.isEmpty())
            EXPECT_EQ(w->StatusText(), "");
        else
            EXPECT_TRUE(w->StatusText().startsWith(c.Status)) << w->StatusText().toStdString();
        if (c.Windows == 1) {
            TSoundingForm *form = w->SoundingForms().first();
            EXPECT_EQ(form->fssounding()->FileName,
                      c.File.endsWith(".D01") ? zeroOneFolder + "/S1.012" : c.File);
            EXPECT_EQ(form->DissipationList.size(), std::size_t(c.Tests));
            EXPECT_GT(form->fssounding()->GetSamplesCount(), 0);
        }
    }
    // Only the GEF files named by their own name were copied; the copy of a copy was not.
    EXPECT_FALSE(QFileInfo::exists(Path("ORG/a.org.gef")));
    EXPECT_FALSE(QFileInfo::exists(Path("ORG")));
    EXPECT_TRUE(QFileInfo::exists(Path("upper/ORG/SOUNDING.gef")));
    EXPECT_TRUE(QFileInfo::exists(Path("mixed/ORG/Sounding.GEF")));
    EXPECT_FALSE(QFileInfo::exists(zeroOneFolder + "/ORG"));
}

TEST_F(OpenFilesTest, ZeroOneSoundingGetsItsTestsAndNoConeResistanceOnTheDissipationSheet)
{
    for (const char *name : {"S1.012", "S1.112", "S1.D01"})
        WriteBytes(Path(name),
                   ReadBytes(Fixture(QStringLiteral("zero_one_cfip_sounding_with_dissipation/") + name)));
    auto w = Start({Path("S1.012")});

    ASSERT_EQ(w->SoundingForms().size(), 1);
    TSoundingForm *form = w->SoundingForms().first();
    TCpt *sounding = form->fssounding();
    EXPECT_EQ(sounding->FileName, Path("S1.012"));
    EXPECT_EQ(*sounding->ChildFileNames, QStringList({Path("S1.D01")}));
    ASSERT_EQ(form->DissipationList.size(), 1u);
    EXPECT_EQ(form->DissipationList[0]->Sounding(), sounding);
    EXPECT_FALSE(form->Settings.dispqcplot);
    EXPECT_DOUBLE_EQ(sounding->factors->MeasureVar1, sounding->ConeInformation->Channel1Cal().Area * 100);
    EXPECT_DOUBLE_EQ(sounding->factors->MeasureVar2, sounding->ConeInformation->Channel2Cal().Area * 100);
    EXPECT_EQ(w->StatusText(), "Zero-One-file opened");
}

// A test beside a zero-one sounding that is refused does not keep the sounding from
// opening, but is not passed over without a word: the status and a message say it was
// not read and why, in the words it is refused with when it is opened by itself.
TEST_F(OpenFilesTest, ZeroOneSoundingNamesEachRefusedTestWithItsReason)
{
    for (const char *name : {"S1.012", "S1.112", "S1.D01"})
        WriteBytes(Path(name),
                   ReadBytes(Fixture(QStringLiteral("zero_one_cfip_sounding_with_dissipation/") + name)));
    // Past a limit of the line readers, UTF-16 text, a NUL byte in the sounding's name,
    // a line that is no sample.
    WriteBytes(Path("S1.D02"), "Cpt : S1.012\r\nDepth: 5.0\r\n0|400|" +
                                   QByteArray(textfile::MaxReadableLineLength, '|') + "\r\n");
    QByteArray utf16 = "\xFF\xFE";
    for (const char c : QByteArray("Cpt : S1.012\r\nDepth: 5.0\r\n0|400|\r\n"))
        utf16 += QByteArray(1, c) + '\0';
    WriteBytes(Path("S1.D03"), utf16);
    const char nulInName[] = "Cpt : S1\0.012\r\nDepth: 5.0\r\n0|400|\r\n";
    WriteBytes(Path("S1.D04"), QByteArray(nulInName, sizeof nulInName - 1));
    WriteBytes(Path("S1.D05"), "Cpt : S1.012\r\nDepth: 5.0\r\n0|400|\r\n10 s|380|\r\n");
    const QString refused[] = {
        "This is not a valid *.D*-DISSIPATION-file - S1.D02 has a line longer than 10000 characters, which "
        "no file of its kind has: it is not read.",
        "This is not a valid *.D*-DISSIPATION-file - S1.D03 is UTF-16 text, not the Windows-1252 text of a "
        "file of its kind: it is not read.",
        "This is not a valid *.D*-DISSIPATION-file - S1.D04 has a NUL byte in its first line, which no file "
        "of its kind has: it is not read.",
        "This is not a valid *.D*-DISSIPATION-file - S1.D05, line 4: \"10 s|380|\" is no sample (a whole "
        "number of seconds, \"|\" and a count)",
    };

    auto w = MakeWindow();
    w->OpenCPTFile(Path("S1.012"));
    ASSERT_EQ(w->SoundingForms().size(), 1);
    TSoundingForm *form = w->SoundingForms().first();
    ASSERT_EQ(form->DissipationList.size(), 1u);
    EXPECT_EQ(form->DissipationList[0]->DFileName, Path("S1.D01"));
    EXPECT_EQ(form->fssounding()->ChildFileNames->size(), 5);
    QStringList refusals(std::begin(refused), std::end(refused));
    EXPECT_EQ(w->StatusText(), "Zero-One-file opened - " + refusals.join(" - "));
    ASSERT_EQ(Messages.Messages().size(), 1u);
    EXPECT_EQ(Messages.Messages()[0].Type, msg::mtError);
    EXPECT_EQ(Messages.Messages()[0].Text, refusals.join("\n"));

    // Each says what it says when it is opened by itself.
    for (int k = 0; k < 4; ++k) {
        const QString test = Path(QStringLiteral("S1.D0%1").arg(k + 2));
        SCOPED_TRACE(test.toStdString());
        auto alone = MakeWindow();
        alone->OpenCPTFile(test);
        EXPECT_TRUE(alone->SoundingForms().isEmpty());
        EXPECT_EQ(alone->StatusText(), refused[k]);
    }
}

TEST_F(OpenFilesTest, TheMagnetometerOptionIsTakenOverByTheOpenCommandOnly)
{
    for (const char *name : {"S1.012", "S1.112"})
        WriteBytes(Path(name),
                   ReadBytes(Fixture(QStringLiteral("zero_one_cfip_sounding_with_dissipation/") + name)));
    auto w = MakeWindow();
    w->MagnetometerAction->setChecked(true);
    // The magnetometer cone's full-scale question: closed, it keeps its preset.
    int questions = 0;
    QTimer answers;
    QObject::connect(&answers, &QTimer::timeout, [&] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            ++questions;
            dialog->close();
        }
    });
    answers.start(10);
    // A recent item or a drop keeps what the last Open command took over.
    w->OpenCPTFile(Path("S1.012"));
    EXPECT_FALSE(w->OpenZeroOneWithMagSignalsXYZ);
    // The window shows its magnetometer plot in the option, which was off: on again.
    EXPECT_FALSE(w->MagnetometerAction->isChecked());
    w->MagnetometerAction->setChecked(true);
    w->StartFile = Path("S1.012");
    w->OpenFileClick();
    EXPECT_TRUE(w->OpenZeroOneWithMagSignalsXYZ);
    const QList<TSoundingForm *> forms = OpenedForms(*w);
    ASSERT_EQ(forms.size(), 2);
    EXPECT_FALSE(forms[0]->fssounding()->Magnetometer);
    EXPECT_TRUE(forms[1]->fssounding()->Magnetometer);
    EXPECT_EQ(questions, 1);
}

// ---------------------------------------------------------------- failures end one file

TEST_F(OpenFilesTest, AFailedCopyIsReportedAndTheFileAndTheNextOneStillOpen)
{
    SKIP_WITHOUT_SAMPLES();
    // A file named ORG where the folder belongs: the copy cannot be made.
    const QString blocked = Link("minimal.gef", "blocked/minimal.gef");
    WriteBytes(Path("blocked/ORG"), "not a folder");
    const QString next = Link("tabs.gef");
    auto w = Start({blocked, next});

    EXPECT_EQ(OpenedFiles(*w), QStringList({blocked, next}));
    EXPECT_EQ(ReadBytes(Path("blocked/ORG")), "not a folder");
    EXPECT_TRUE(QFileInfo::exists(Path("ORG/tabs.gef")));

    auto single = MakeWindow();
    single->OpenCPTFile(blocked);
    EXPECT_TRUE(single->StatusText().startsWith("GEF-file opened - ")) << single->StatusText().toStdString();
    EXPECT_TRUE(single->StatusText().contains(blocked)) << single->StatusText().toStdString();
}

TEST_F(OpenFilesTest, AGefFileInAReadOnlyFolderOpensWithoutItsCopy)
{
    SKIP_WITHOUT_SAMPLES();
    if (geteuid() == 0)
        GTEST_SKIP() << "the super-user writes into read-only folders";
    const QString file = Link("minimal.gef", "readonly/minimal.gef");
    ASSERT_TRUE(QFile::setPermissions(Path("readonly"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QString next = Link("tabs.gef");
    auto w = Start({file, next});
    QFile::setPermissions(Path("readonly"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    EXPECT_EQ(OpenedFiles(*w), QStringList({file, next}));
    EXPECT_FALSE(QFileInfo::exists(Path("readonly/ORG")));
}

TEST_F(OpenFilesTest, TheOpenDialogShowsTheDescriptionsAsWrittenAndFiltersByTheirPatterns)
{
    auto w = MakeWindow();
    const QComboBox *kinds = w->OpenZQM->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    ASSERT_TRUE(kinds);
    QStringList shown;
    for (int i = 0; i < kinds->count(); ++i)
        shown << kinds->itemText(i);
    EXPECT_EQ(shown, QStringList({"All supported files", "Gef file (*.GEF);*.gef", "Zero-One file (*.0*)",
                                  "Dissipation file (*.D*)", "Geotech file (*.CPT)", "All file (*.*)"}));
    // The patterns still stand behind each description.
    EXPECT_EQ(w->OpenZQM->nameFilters().value(1), "Gef file (*.GEF);*.gef (*.gef)");
    EXPECT_EQ(w->OpenZQM->nameFilters().value(2), "Zero-One file (*.0*) (*.0*)");
}

// Maximized windows stay maximized: each sounding opens maximized on top of them, and
// the ones below are maximized again when they come to the front.
TEST_F(OpenFilesTest, OpenedSoundingsKeepTheWindowsMaximized)
{
    auto w = MakeWindow();
    w->resize(1400, 1000);
    w->show();
    const QString file = SmallSounding("S1.GEF");
    for (int count = 1; count <= 3; ++count) {
        w->OpenCPTFile(file);
        QApplication::processEvents();
        const QList<QMdiSubWindow *> windows = w->MdiArea->subWindowList(QMdiArea::CreationOrder);
        ASSERT_EQ(windows.size(), count);
        EXPECT_EQ(w->MdiArea->currentSubWindow(), windows.last());
        EXPECT_TRUE(windows.last()->isMaximized()) << count;
    }
    const QList<QMdiSubWindow *> windows = w->MdiArea->subWindowList(QMdiArea::CreationOrder);
    w->MdiArea->setActiveSubWindow(windows.first());
    QApplication::processEvents();
    EXPECT_TRUE(windows.first()->isMaximized());
}

// Windows the user laid out side by side are cascaded with the new one.
TEST_F(OpenFilesTest, OpenedSoundingsCascadeOverWindowsTheUserLaidOut)
{
    auto w = MakeWindow();
    w->resize(1400, 1000);
    w->show();
    const QString file = SmallSounding("S1.GEF");
    w->OpenCPTFile(file);
    const QList<QMdiSubWindow *> windows = w->MdiArea->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(windows.size(), 1);
    windows[0]->showNormal();

    w->OpenCPTFile(file);
    const QList<QMdiSubWindow *> two = w->MdiArea->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(two.size(), 2);
    EXPECT_FALSE(two[1]->isMaximized());
    const QSize areaNow = w->MdiArea->viewport()->size();
    const QSize twoThirds(areaNow.width() * 2 / 3, areaNow.height() * 2 / 3);
    EXPECT_EQ(two[0]->size(), twoThirds);
    EXPECT_EQ(two[1]->size(), twoThirds);
    // The new window is active, below and to the right of the first.
    EXPECT_EQ(w->MdiArea->activeSubWindow(), two[1]);
    EXPECT_GT(two[1]->y(), two[0]->y());
    EXPECT_GT(two[1]->x(), two[0]->x());
}

TEST_F(OpenFilesTest, EachRefusedGefFileIsNamedWithItsReason)
{
    const QByteArray sounding = "#GEFID= 1, 1, 0\r\n#COLUMN= 2\r\n#COLUMNINFO= 1, m, length, 1\r\n"
                                "#COLUMNINFO= 2, MPa, qc, 2\r\n";
    const QByteArray data = "0.00 1.0\r\n0.02 1.1\r\n";
    QByteArray binary(3000, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char(i * 7);
    WriteBytes(Path("empty.gef"), "");
    WriteBytes(Path("binary.gef"), binary);
    WriteBytes(Path("lastscanzero.gef"), sounding + "#LASTSCAN= 0\r\n#EOH=\r\n" + data);
    WriteBytes(Path("noeoh.gef"), sounding + "#LASTSCAN= 2\r\n" + data);
    WriteBytes(Path("baddate.gef"), sounding + "#LASTSCAN= 2\r\n#STARTDATE= 2023, 2, 30\r\n#EOH=\r\n" + data);
    WriteBytes(Path("T1.GEF"), "#REPORTCODE= GEF-DISS-Report, 1, 0, 0\r\n#PARENT= S1.GEF, 2.0, m\r\n"
                               "#COLUMN= 2\r\n#LASTSCAN= 1\r\n#EOH=\r\n1 0.1\r\n");
    // A sounding whose columns no COLUMNINFO describes: none would be a signal.
    WriteBytes(Path("S2.GEF"), "#GEFID= 1, 1, 0\r\n#COLUMN= 2\r\n#LASTSCAN= 2\r\n#EOH=\r\n" + data);
    WriteBytes(Path("T2.GEF"), "#REPORTCODE= GEF-DISS-Report, 1, 0, 0\r\n#PARENT= S2.GEF, 2.0, m\r\n"
                               "#COLUMN= 2\r\n#LASTSCAN= 1\r\n#EOH=\r\n1 0.1\r\n");
    // Without a count of columns, with a count past the largest integer, and with no
    // column of a quantity that makes a signal: each would open a window with nothing.
    const QByteArray described = "#GEFID= 1, 1, 0\r\n#COLUMNINFO= 1, m, length, 1\r\n"
                                 "#COLUMNINFO= 2, MPa, qc, 2\r\n";
    WriteBytes(Path("nocolumn.gef"), described + "#EOH=\r\n" + data);
    WriteBytes(Path("column2to31.gef"),
               described + "#COLUMN= 2147483648\r\n#LASTSCAN= 2\r\n#EOH=\r\n" + data);
    WriteBytes(Path("nosignal.gef"), "#GEFID= 1, 1, 0\r\n#COLUMN= 2\r\n#COLUMNINFO= 1, -, zone, 99\r\n"
                                     "#COLUMNINFO= 2, -, code, 98\r\n#LASTSCAN= 2\r\n#EOH=\r\n" +
                                         data);

    // The reader refuses it before reading it whole, with a reason of its own.
    WriteBytes(Path("long.gef"), sounding + "#REMARK= " + QByteArray(20000, 'x') + "\r\n#EOH=\r\n" + data);

    const struct {
        QString file;
        QString status;
    } cases[] = {
        {Path("empty.gef"), "This is not a valid GEF-file: empty.gef - is empty"},
        {Path("long.gef"), "This is not a valid GEF-file: long.gef - Cannot open " + Path("long.gef") +
                               ": long.gef has a header line longer than 20000 characters, which no GEF file "
                               "has: it is not read."},
        {Path("binary.gef"), "This is not a valid GEF-file: binary.gef - is not a text file"},
        {Path("lastscanzero.gef"),
         "This is not a valid GEF-file: lastscanzero.gef - has no usable #LASTSCAN"},
        {Path("noeoh.gef"), "This is not a valid GEF-file: noeoh.gef - has no #EOH= line"},
        {Path("baddate.gef"), "This is not a valid GEF-file: baddate.gef - has an impossible date or time"},
        {Path("missing.gef"), "This is not a valid GEF-file: missing.gef - does not exist"},
        {Path("T1.GEF"), "This is not a valid GEF-file: T1.GEF - its parent file S1.GEF is missing"},
        {Path("T2.GEF"), "This is not a valid GEF-file: T2.GEF - its parent file S2.GEF has no #COLUMNINFO"},
        {Path("nocolumn.gef"), "This is not a valid GEF-file: nocolumn.gef - has no #COLUMN"},
        {Path("column2to31.gef"), "This is not a valid GEF-file: column2to31.gef - has no usable #COLUMN"},
        {Path("nosignal.gef"),
         "This is not a valid GEF-file: nosignal.gef - has no column of a quantity the program reads"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        auto w = MakeWindow();
        // The text of a file opened before must not stay.
        w->SetStatusText("GEF-DISSIPATION-file opened");
        w->OpenCPTFile(c.file);
        EXPECT_TRUE(w->SoundingForms().isEmpty());
        EXPECT_EQ(w->StatusText(), c.status);
    }
}

// A named pipe, a socket and devices named as GEF files: the Open command refuses each
// at once, naming what it is, and its copy in ORG reads nothing and writes nothing
// (the pipe would block both for good, /dev/zero would fill the disk).
TEST_F(OpenFilesTest, OnlyARegularFileIsOpenedOrCopied)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo.gef")).constData(), 0600), 0);
    const not_regular::Socket socket(Path("socket.gef").toStdString());
    ASSERT_TRUE(socket.bound());
    ASSERT_TRUE(QFile::link("/dev/zero", Path("zero.gef")));
    ASSERT_TRUE(QFile::link("/dev/urandom", Path("urandom.gef")));
    const struct {
        QString name;
        QString kind;
    } cases[] = {{"fifo.gef", "(a named pipe)"},
                 {"socket.gef", "(a socket)"},
                 {"zero.gef", "(a device)"},
                 {"urandom.gef", "(a device)"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        auto w = MakeWindow();
        w->OpenCPTFile(Path(c.name));
        EXPECT_TRUE(w->SoundingForms().isEmpty());
        EXPECT_EQ(w->StatusText(), "This is not a valid GEF-file: " + c.name + " - Cannot open " +
                                       Path(c.name) + ": " + c.name + " is not a regular file " + c.kind +
                                       " and is not read.");
        EXPECT_FALSE(QFileInfo::exists(Path("ORG"))) << Entries(Path("ORG")).join(' ').toStdString();
        // The copy by itself refuses it the same way.
        try {
            KeepOrgCopy(Path(c.name), w.get());
            ADD_FAILURE() << "copied";
        } catch (const EInOutError &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(c.name + " is not a regular file " + c.kind))
                << e.what();
        }
        EXPECT_FALSE(QFileInfo::exists(Path("ORG")));
    }
}

// Files as other makers write them: each opens with the samples the file holds, or is
// refused with a status that says why; the status never claims what is not so.
TEST_F(OpenFilesTest, FilesOfOtherMakersOpenRightOrTheStatusSaysWhy)
{
    const char *const fixtures[] = {
        "gef_100_cpt_length_and_depth_negative_downward.gef",
        "gef_column_10_three_described_three_fields_six_lines.gef",
        "gef_bore_report_eight_layers_gap_samples_missing.gef",
        "gef_marine_zid_00000_bottom_then_31000_minus_17_69.gef",
        "gef_lastscan_3_file_holds_5_lines.gef",
        "gef_lastscan_8_file_holds_4_lines_one_blank_between.gef",
        "gef_qc_fs_garbage_line_short_line_cut_last_line_lastscan_one_past.gef",
        "gef_100_dissipation_kind_in_procedure_code_only.gef",
        "gef_qc_semicolon_columns_declared_record_separator_after_last_value.gef",
        "gef_qc_fs_colon_columns_bang_after_fs_no_record_separator_line.gef",
        "gef_qc_temperature_text_in_unread_temperature_column.gef",
        "gef_qc_column_3_without_columninfo_column_4_without_quantity.gef",
        "gef_length_qc_without_any_columninfo.gef",
        "gef_qc_without_lastscan_four_lines.gef",
        "gef_dissipation_without_lastscan_bang_after_qc_of_negative_downward_cpt.gef",
        "ags_project_group_only.ags",
        "gef_110_qc_fs_depth_written_negative_in_last_column.gef",
        "gef_dissipation_of_110_cpt_depth_written_negative.gef",
        "gef_qc_fs_every_value_void.gef",
    };
    for (const char *name : fixtures)
        ASSERT_TRUE(QFile::copy(Fixture(name), Path(name))) << name;
    const std::vector<double> irregular = irregular_gef::Lengths();
    {
        QFile file(Path("irregular_steps_from_5mm.gef"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(irregular_gef::Sounding(irregular));
    }
    // A first step of 2 cm among steps of 5 mm, then one of 32.1 cm: the mean step is
    // 2.0045 cm, which two decimals would also write as "2".
    std::vector<double> closeToFirst{0.005, 0.025};
    for (int i = 1; i <= 20; ++i)
        closeToFirst.push_back(0.025 + 0.005 * i);
    closeToFirst.push_back(0.446);
    {
        QFile file(Path("mean_step_a_little_over_the_first_step.gef"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(irregular_gef::Sounding(closeToFirst));
    }

    // Samples < 0: refused, no window. Samples, lengths and depths are those of qc;
    // testQc, when given, the cone resistance of the last value of the one test.
    const double unchecked = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char *file;
        QString status;
        int samples;
        double firstLength, lastLength, lastDepth, groundLevel;
        std::size_t tests;
        double testQc = std::numeric_limits<double>::quiet_NaN();
    } cases[] = {
        {"gef_100_cpt_length_and_depth_negative_downward.gef", "GEF-file opened", 4, 0.02, 0.08, 0.078, 0, 0},
        {"gef_column_10_three_described_three_fields_six_lines.gef", "GEF-file opened", 6, 0.02, 0.12, 0.12,
         0, 0},
        {"gef_bore_report_eight_layers_gap_samples_missing.gef",
         "This is not a valid GEF-file: gef_bore_report_eight_layers_gap_samples_missing.gef - is a bore "
         "report, not a sounding",
         -1, 0, 0, 0, 0, 0},
        {"gef_marine_zid_00000_bottom_then_31000_minus_17_69.gef", "GEF-file opened", 2, 0.02, 0.04, 0.04,
         -17.69, 0},
        {"gef_lastscan_3_file_holds_5_lines.gef",
         "GEF-file opened - #LASTSCAN names 3 scans, the file holds 5", 5, 0.02, 0.10, 0.10, 0, 0},
        {"gef_lastscan_8_file_holds_4_lines_one_blank_between.gef",
         "GEF-file opened - #LASTSCAN names 8 scans, the file holds 4", 4, 0.02, 0.08, 0.08, 0, 0},
        {"gef_qc_fs_garbage_line_short_line_cut_last_line_lastscan_one_past.gef",
         "GEF-file opened - #LASTSCAN names 10 scans, the file holds 9 - 3 data lines could not be read and "
         "were skipped",
         6, 1.00, 1.14, 1.14, 0, 0},
        {"gef_100_dissipation_kind_in_procedure_code_only.gef", "GEF-DISSIPATION-file opened", 4, 0.02, 0.08,
         0.078, 0, 1, unchecked},
        // The record separator is no part of the last value, declared or not.
        {"gef_qc_semicolon_columns_declared_record_separator_after_last_value.gef", "GEF-file opened", 3,
         0.02, 0.06, 0.06, 0, 0},
        {"gef_qc_fs_colon_columns_bang_after_fs_no_record_separator_line.gef", "GEF-file opened", 4, 0.02,
         0.08, 0.08, 0, 0},
        // A column the program does not read throws no line away.
        {"gef_qc_temperature_text_in_unread_temperature_column.gef", "GEF-file opened", 3, 0.02, 0.06, 0.06,
         0, 0},
        {"gef_qc_column_3_without_columninfo_column_4_without_quantity.gef",
         "GEF-file opened - column 3 has no #COLUMNINFO and was not read - column 4 has no quantity in its "
         "#COLUMNINFO and was not read",
         3, 0.02, 0.06, 0.06, 0, 0},
        {"gef_length_qc_without_any_columninfo.gef",
         "This is not a valid GEF-file: gef_length_qc_without_any_columninfo.gef - has no #COLUMNINFO", -1, 0,
         0, 0, 0, 0},
        {"gef_qc_without_lastscan_four_lines.gef",
         "GEF-file opened - the file has no #LASTSCAN and holds 4 scans", 4, 0.02, 0.08, 0.08, 0, 0},
        {"gef_dissipation_without_lastscan_bang_after_qc_of_negative_downward_cpt.gef",
         "GEF-DISSIPATION-file opened - "
         "gef_dissipation_without_lastscan_bang_after_qc_of_negative_downward_cpt.gef "
         "has no #LASTSCAN",
         4, 0.02, 0.08, 0.078, 0, 1, 1.8},
        {"ags_project_group_only.ags",
         "Could not open the file " + Path("ags_project_group_only.ags") +
             " - is not a kind of file the program opens",
         -1, 0, 0, 0, 0, 0},
        // A depth written negative is read by its magnitude, in the sounding and in the
        // sounding a test opened by itself reads.
        {"gef_110_qc_fs_depth_written_negative_in_last_column.gef", "GEF-file opened", 5, 0.02, 0.10, 0.0996,
         0, 0},
        {"gef_dissipation_of_110_cpt_depth_written_negative.gef", "GEF-DISSIPATION-file opened", 5, 0.02,
         0.10, 0.0996, 0, 1, 1.7},
        // It opens, as the file has a header, but says it has nothing to draw.
        {"gef_qc_fs_every_value_void.gef", "GEF-file opened - the file holds nothing but void values", 0, 0,
         0, 0, 0, 0},
        // Its first step is not its usual one: the status names the interval taken.
        {"irregular_steps_from_5mm.gef",
         "GEF-file opened - the interval is the mean step, 5.95 cm, as the first step, 0.6 cm, is far from "
         "the usual step",
         int(irregular.size()), 0.005, irregular.back(), irregular.back(), 0, 0},
        // The two steps are named with the decimals that tell them apart.
        {"mean_step_a_little_over_the_first_step.gef",
         "GEF-file opened - the interval is the mean step, 2.005 cm, as the first step, 2 cm, is far from "
         "the usual step",
         int(closeToFirst.size()), 0.005, 0.446, 0.446, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        auto w = MakeWindow();
        w->SetStatusText("before");
        w->OpenCPTFile(Path(c.file));
        EXPECT_EQ(w->StatusText(), c.status);
        if (c.samples < 0) {
            EXPECT_TRUE(w->SoundingForms().isEmpty());
            continue;
        }
        ASSERT_EQ(w->SoundingForms().size(), 1);
        const TSoundingForm *form = w->SoundingForms().first();
        const TCpt *sounding = form->fssounding();
        EXPECT_EQ(form->DissipationList.size(), c.tests);
        // One length signal: declared columns without a description make none.
        EXPECT_EQ(std::count_if(sounding->SignalList.begin(), sounding->SignalList.end(),
                                [](const auto &signal) {
                                    return signal->SignalIdent == TSignalIdent::PenetrationLength_Signal;
                                }),
                  1);
        EXPECT_DOUBLE_EQ(sounding->GroundLevel, c.groundLevel);
        const TSignal *qc = sounding->getSignal(TSignalIdent::qc);
        ASSERT_NE(qc, nullptr);
        ASSERT_EQ(int(qc->ValueList.size()), c.samples);
        if (c.samples == 0)
            continue;
        EXPECT_DOUBLE_EQ(qc->ValueList.front().Length, c.firstLength);
        EXPECT_DOUBLE_EQ(qc->ValueList.back().Length, c.lastLength);
        EXPECT_DOUBLE_EQ(qc->ValueList.back().Depth, c.lastDepth);
        if (!std::isnan(c.testQc)) {
            ASSERT_FALSE(form->DissipationList.front()->ValueList.empty());
            EXPECT_DOUBLE_EQ(form->DissipationList.front()->ValueList.back().QcValue, c.testQc);
        }
    }
}

// The open of a long sounding and its save in either GEF variant say how far they are:
// in many steps, never going back, and nearly to the end.
TEST_F(OpenFilesTest, ALongSoundingsOpenAndSaveShowHowFarTheyAreInOrder)
{
    class Recorder : public progress::TListener
    {
      public:
        void Show(int percent) override { Shown.push_back(percent); }
        std::vector<int> Shown;
    };
    const auto expectInOrder = [](const std::vector<int> &shown) {
        QStringList figures;
        for (const int percent : shown)
            figures << QString::number(percent);
        EXPECT_GE(shown.size(), 8u) << figures.join(' ').toStdString();
        EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << figures.join(' ').toStdString();
        EXPECT_GE(shown.empty() ? 0 : shown.back(), 90) << figures.join(' ').toStdString();
    };
    std::vector<double> lengths;
    for (int i = 1; i <= 20000; ++i)
        lengths.push_back(0.02 * i);
    const QString file = Path("long.gef");
    WriteBytes(file, irregular_gef::Sounding(lengths));
    auto w = MakeWindow();
    {
        Recorder opening;
        progress::TListener *before = progress::SetListener(&opening);
        w->OpenCPTFile(file);
        progress::SetListener(before);
        ASSERT_EQ(w->SoundingForms().size(), 1);
        SCOPED_TRACE("the open");
        expectInOrder(opening.Shown);
    }
    for (const TGefFileType kind : {GEFStandard, GEF_Bro}) {
        SCOPED_TRACE(kind == GEF_Bro ? "the BRO save" : "the standard save");
        w->GefFileType = kind;
        Recorder saving;
        progress::TListener *before = progress::SetListener(&saving);
        save2Click(*w);
        progress::SetListener(before);
        EXPECT_EQ(w->StatusText(), "GEF-file saved");
        expectInOrder(saving.Shown);
    }
    w->SoundingForms().first()->SaveToGef = TSaveAtClose::No;
}

TEST_F(OpenFilesTest, AnUnreadableFileEndsOnlyItselfWithAStatusNamingIt)
{
    SKIP_WITHOUT_SAMPLES();
    // A folder named like a GEF file: its header cannot be read.
    QDir().mkpath(Path("S9.GEF"));
    auto w = MakeWindow();
    w->OpenCPTFile(Path("S9.GEF"));
    EXPECT_TRUE(w->SoundingForms().isEmpty());
    EXPECT_TRUE(w->StatusText().contains(Path("S9.GEF"))) << w->StatusText().toStdString();

    const QString next = Link("tabs.gef");
    w->OpenCPTFile(next);
    EXPECT_EQ(OpenedFiles(*w), QStringList({next}));
}

// ---------------------------------------------------------------- the Open dialog

TEST_F(OpenFilesTest, TheChosenFilesOpenInNameOrderWithoutRegardToCase)
{
    const QString b = SmallSounding("b.gef");
    const QString a = SmallSounding("A.gef");
    auto w = MakeWindow();
    w->LastUsedDir = Folder();
    DialogAnswers choose(
        {[](QDialog &dialog) {
            ChooseInFileDialog(static_cast<QFileDialog &>(dialog), QStringList({"b.gef", "A.gef"}));
        }},
        "QFileDialog");
    w->OpenFileClick();
    EXPECT_EQ(choose.Shown, 1);
    EXPECT_EQ(OpenedFiles(*w), QStringList({a, b}));
    EXPECT_EQ(w->OpenZQM->windowTitle(), "Open");
}

// A file that does not open is no recent document, and each one's reason stays where it
// can be read: a single file's in the status, those of an open of several files (chosen
// together in the dialog, or given on the command line, each its own command) in one
// message, since the next file's status takes the place of the one before.
TEST_F(OpenFilesTest, FilesThatDoNotOpenStayOutOfTheRecentDocumentsAndEachSaysWhy)
{
    const QString good = SmallSounding("b.gef");
    WriteBytes(Path("a.gef"), "");
    WriteBytes(Path("c.gef"), "#GEFID= 1, 1, 0\r\n#COLUMN= 2\r\n");
    const QString refusals = "This is not a valid GEF-file: a.gef - is empty\n"
                             "This is not a valid GEF-file: c.gef - has no #EOH= line\n"
                             "This is not a valid GEF-file: d.gef - does not exist";
    const auto errors = [this] {
        QStringList texts;
        for (const msg::TMessage &m : Messages.Messages())
            if (m.Type == msg::mtError)
                texts << m.Text;
        return texts;
    };
    {
        SCOPED_TRACE("the command line");
        auto w = Start({Path("a.gef"), good, Path("c.gef"), Path("d.gef")});
        EXPECT_EQ(OpenedFiles(*w), QStringList({good}));
        EXPECT_EQ(w->TarvaneRibbon->RecentItems(), QStringList({good}));
        EXPECT_EQ(errors(), QStringList({refusals}));
        EXPECT_EQ(w->StatusText(), "This is not a valid GEF-file: d.gef - does not exist");
    }
    Messages.Clear();
    {
        SCOPED_TRACE("the Open dialog");
        auto w = MakeWindow();
        w->LastUsedDir = Folder();
        DialogAnswers choose({[](QDialog &dialog) {
                                 ChooseInFileDialog(static_cast<QFileDialog &>(dialog),
                                                    QStringList({"c.gef", "b.gef", "a.gef"}));
                             }},
                             "QFileDialog");
        w->OpenFileClick();
        EXPECT_EQ(OpenedFiles(*w), QStringList({good}));
        EXPECT_EQ(w->TarvaneRibbon->RecentItems(), QStringList({good}));
        EXPECT_EQ(errors(), QStringList({refusals.section('\n', 0, 1)}));
    }
    Messages.Clear();
    {
        SCOPED_TRACE("one file");
        auto w = Start({Path("c.gef")});
        EXPECT_TRUE(w->TarvaneRibbon->RecentItems().isEmpty());
        EXPECT_EQ(w->StatusText(), "This is not a valid GEF-file: c.gef - has no #EOH= line");
        EXPECT_TRUE(errors().isEmpty());
    }
}

// A name typed into the dialog, chosen in the list of completions with Down and taken
// with Enter: the file opens and the list is gone with the dialog, so that the next
// click reaches what it is aimed at.
TEST_F(OpenFilesTest, EnterOnACompletionClosesTheListWithTheDialog)
{
    const QString file = SmallSounding("AZ1.gef");
    SmallSounding("B1.gef");
    auto w = MakeWindow();
    w->show();
    w->LastUsedDir = Folder();
    QPointer<QWidget> list;
    bool listUpAtTheEnd = true;
    const auto typeAndTakeTheCompletion = [&](QDialog &dialog) {
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name && name->completer());
        name->setFocus();
        for (const QChar letter : QStringLiteral("AZ")) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, letter);
            QApplication::sendEvent(name, &key);
        }
        // The folder is read in the background: the list shows once it has been.
        list = name->completer()->popup();
        QElapsedTimer waited;
        waited.start();
        while (!list->isVisible() && waited.elapsed() < 5000) {
            QApplication::processEvents(QEventLoop::AllEvents, 50);
            if (!list->isVisible() && name->completer()->completionCount() > 0)
                name->completer()->complete();
        }
        ASSERT_TRUE(list->isVisible());
        // What the dialog leaves as it ends, before the open of the file begins.
        QObject::connect(&dialog, &QDialog::finished, list, [&] { listUpAtTheEnd = list->isVisible(); });
        for (const Qt::Key pressed : {Qt::Key_Down, Qt::Key_Return}) {
            QKeyEvent key(QEvent::KeyPress, pressed, Qt::NoModifier);
            QApplication::sendEvent(list, &key);
        }
        if (dialog.isVisible())
            dialog.reject();
    };
    DialogAnswers answers({typeAndTakeTheCompletion}, "QFileDialog");
    w->OpenFileClick();
    EXPECT_EQ(answers.Shown, 1);
    EXPECT_EQ(OpenedFiles(*w), QStringList({file}));
    EXPECT_FALSE(listUpAtTheEnd);
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->isVisible());
}

// A name typed into the dialog stands alone: the names chosen last time are gone.
TEST_F(OpenFilesTest, TheOpenDialogStartsWithAnEmptyName)
{
    const QString file = SmallSounding("a.gef");
    auto w = MakeWindow();
    w->LastUsedDir = Folder();
    QString shown = "not shown";
    DialogAnswers answers(
        {[](QDialog &dialog) { ChooseInFileDialog(static_cast<QFileDialog &>(dialog), "a.gef"); },
         [&shown](QDialog &dialog) {
             shown = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
             dialog.reject();
         }},
        "QFileDialog");
    w->OpenFileClick();
    ASSERT_EQ(OpenedFiles(*w), QStringList({file}));
    w->OpenFileClick();
    EXPECT_EQ(answers.Shown, 2);
    EXPECT_EQ(shown, "");
    EXPECT_EQ(w->StatusText(), "open file(s) canceled");
}

TEST_F(OpenFilesTest, ACancelledOpenDialogOnlySaysSo)
{
    auto w = MakeWindow();
    QTimer::singleShot(0, w.get(), [&] { w->OpenZQM->reject(); });
    w->OpenFileClick();
    EXPECT_TRUE(w->SoundingForms().isEmpty());
    EXPECT_EQ(w->StatusText(), "open file(s) canceled");
}

// ---------------------------------------------------------------- ORG copies

TEST_F(OpenFilesTest, CopiesAreByteIdenticalAndNeverReplaced)
{
    for (int size : {0, 16384, 40000}) {
        SCOPED_TRACE(size);
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[i] = char((i * 7 + size) % 251);
        const QString file = Path(QStringLiteral("S%1.GEF").arg(size));
        WriteBytes(file, bytes);
        KeepOrgCopy(file, nullptr);
        EXPECT_EQ(ReadBytes(OrgCopyName(file)), bytes);
        WriteBytes(file, "changed by a later save");
        KeepOrgCopy(file, nullptr);
        EXPECT_EQ(ReadBytes(OrgCopyName(file)), bytes);
    }
    EXPECT_EQ(Entries(Path("ORG")), QStringList({"S0.GEF", "S16384.GEF", "S40000.GEF"}));
    EXPECT_EQ(OrgCopyName("/d/cpt/S1.GEF"), "/d/cpt/ORG/S1.GEF");
    EXPECT_TRUE(IsOrgCopyName("/d/cpt/ORG/S1.ORG.GEF"));
    EXPECT_TRUE(IsOrgCopyName("/d/cpt/s1.org.gef"));
    EXPECT_FALSE(IsOrgCopyName("/d/cpt/org.gef"));
}

TEST_F(OpenFilesTest, CancelLeavesNoCopyAndTheSoundingStillOpens)
{
    SKIP_WITHOUT_SAMPLES();
    // 18581 bytes: the Cancel arrives after the first block.
    const QString file = Link("minimal.gef");
    auto w = MakeWindow();
    int cancels = 0;
    QTimer clicker;
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<TCopyProgessDlg *>(top); dialog && dialog->isVisible()) {
                EXPECT_EQ(dialog->windowTitle(), "Copy progress");
                EXPECT_EQ(dialog->CancelButton->text(), "&Cancel");
                EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
                dialog->CancelButton->click();
                ++cancels;
                clicker.stop();
            }
    });
    clicker.start(0);
    w->OpenCPTFile(file);
    clicker.stop();

    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(OpenedFiles(*w), QStringList({file}));
    EXPECT_EQ(w->StatusText(), "GEF-file opened");
    EXPECT_TRUE(QFileInfo(Path("ORG")).isDir());
    EXPECT_TRUE(Entries(Path("ORG")).isEmpty());

    // The next opening copies it after all.
    w->OpenCPTFile(file);
    EXPECT_EQ(ReadBytes(Path("ORG/minimal.gef")), ReadBytes(Sample("minimal.gef")));
}

TEST_F(OpenFilesTest, AFailedCopyLeavesNothingBehind)
{
    SKIP_WITHOUT_SAMPLES();
    TFileCopy copy;
    EXPECT_THROW(copy.DoCopyFile(Path("missing.gef"), Path("copy.gef")), std::exception);
    EXPECT_THROW(copy.DoCopyFile(Link("tabs.gef"), Path("no/such/folder/tabs.gef")), std::exception);
    EXPECT_EQ(Entries(Folder()), QStringList({"tabs.gef"}));
}

} // namespace

// ---------------------------------------------------------------- APB files
TEST_F(OpenFilesTest, ApbFileOpensItsWindowAndBrokenOnesSaySo)
{
    const QByteArray apb = ReadBytes(Fixture(QStringLiteral("apb_mag_x_z_incl_x_two_data_lines.xml")));
    WriteBytes(Path("t.xml"), apb);
    WriteBytes(Path("badnr.xml"), QByteArray(apb).replace("TestNr=\"17\"", "TestNr=\"x\""));
    WriteBytes(Path("cut.xml"), apb.left(apb.size() / 2));

    {
        auto w = MakeWindow();
        w->SetStatusText("before");
        w->OpenCPTFile(Path("t.xml"));
        ASSERT_EQ(w->SoundingForms().size(), 1);
        EXPECT_EQ(w->StatusText(), "");
        const TCpt *sounding = w->SoundingForms().first()->fssounding();
        EXPECT_DOUBLE_EQ(sounding->factors->MeasureVar1, 1000);
        EXPECT_DOUBLE_EQ(sounding->factors->MeasureVar2, 15000);
        EXPECT_EQ(sounding->FileName, Path("t.xml"));
    }
    // Each says why it is not read.
    const struct {
        const char *name;
        std::string status;
    } broken[] = {
        {"badnr.xml", "This is not a valid APB xml file - 'x' is not a valid integer value"},
        {"cut.xml", "This is not a valid APB xml file - " + Path("cut.xml").toStdString() +
                        ": Premature end of document. (line 7, column 24)"},
    };
    for (const auto &b : broken) {
        SCOPED_TRACE(b.name);
        auto w = MakeWindow();
        w->OpenCPTFile(Path(QString::fromLatin1(b.name)));
        EXPECT_EQ(w->SoundingForms().size(), 0);
        EXPECT_EQ(w->StatusText().toStdString(), b.status);
    }
}

namespace
{

TEST_F(OpenFilesTest, DataLinesThatCannotBeReadAreCountedOnceInTheStatus)
{
    const QString name =
        QStringLiteral("gef_qc_fs_garbage_line_short_line_cut_last_line_lastscan_one_past.gef");
    const QString file = Path(name);
    ASSERT_TRUE(QFile::copy(Fixture(name), file));
    auto w = Start({file});
    ASSERT_EQ(w->SoundingForms().size(), 1);
    EXPECT_EQ(w->StatusText(), "GEF-file opened - #LASTSCAN names 10 scans, the file holds 9 - 3 data lines "
                               "could not be read and were skipped");
}

} // namespace
