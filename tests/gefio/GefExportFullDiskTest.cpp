// Both GEF writers, of a sounding and of a dissipation test, on a full disk and into a
// read-only file: the save fails with an error that gives the system's reason, the old
// file keeps its bytes and nothing else is left in the folder.
#include "gefio/GefExport.h"

#include "GefExportTestSounding.h"
#include "model/MySysUtils.h"
#include "support/FailingDisk.h"
#include "support/ScriptedMainWindow.h"

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace gef_export_test;
using failing_disk::FilesAsNobody;
using failing_disk::FileSizeLimit;

namespace
{

enum class Writer { Bro, Standard, BroDissipation, StandardDissipation };

bool IsBro(Writer writer)
{
    return writer == Writer::Bro || writer == Writer::BroDissipation;
}

const QByteArray kOld = "old bytes\r\n";

class GefExportFullDiskTest : public ::testing::TestWithParam<Writer>
{
  protected:
    GefExportFullDiskTest()
    {
        state.GefFileType = IsBro(GetParam()) ? GEF_Bro : GEFStandard;
        FillHeader(sounding);
        AddSignal(sounding, TSignalIdent::PenetrationLength_Signal, true, {{0, 0}, {0.02, 0.02}});
        AddSignal(sounding, TSignalIdent::qc, true, {{0, 1.5}, {0.02, 2.0}});
        QFile old(path);
        old.open(QIODevice::WriteOnly);
        old.write(kOld);
    }

    void Save()
    {
        TExportGef exporter(state.GefFileType);
        const QString parent = dir.filePath("PARENT.GEF");
        switch (GetParam()) {
        case Writer::Bro:
            exporter.Write_my_GefFile(sounding, path, nullptr);
            break;
        case Writer::Standard:
            exporter.WriteGefFile(sounding, path, nullptr);
            break;
        case Writer::BroDissipation:
            exporter.Write_my_DispGefFile(*test, sounding, path, parent);
            break;
        case Writer::StandardDissipation:
            exporter.WriteDispGefFile(*test, sounding, path, parent);
            break;
        }
    }

    void ExpectOldFileAlone()
    {
        EXPECT_EQ(ReadBytes(path), kOld);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"CPT01.GEF"});
    }

    TScriptedMainWindow state;
    TCpt sounding;
    std::unique_ptr<TDissipation> test = MakeTest(sounding, 5, "1");
    QTemporaryDir dir;
    const QString path = dir.filePath("CPT01.GEF");
};

TEST_P(GefExportFullDiskTest, FailedFlushFailsTheSaveAndKeepsTheOldFile)
{
    {
        const FileSizeLimit full;
        try {
            Save();
            ADD_FAILURE() << "saved on a full disk";
        } catch (const EInOutError &e) {
            // The system's reason, as a full disk gives it ("File too large" is how
            // the size limit that stands in for one shows), and the file.
            const QString message = QString::fromUtf8(e.what());
            EXPECT_TRUE(message.contains(qt_error_string(EFBIG))) << e.what();
            EXPECT_TRUE(message.contains(path)) << e.what();
            EXPECT_FALSE(message.contains("cannot be opened")) << e.what();
        }
    }
    ExpectOldFileAlone();
    // With room again the save goes through.
    Save();
    EXPECT_NE(ReadBytes(path), kOld);
}

TEST_P(GefExportFullDiskTest, ReadOnlyFileIsRefusedAndKept)
{
    // Anyone may make files in the folder: the refusal must come from the file.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ReadOther | QFileDevice::ReadUser));
    {
        // Root may write any file: the save meets the file system as "nobody".
        const FilesAsNobody nobody;
        EXPECT_THROW(Save(), EInOutError);
    }
    ExpectOldFileAlone();
}

std::string WriterName(const ::testing::TestParamInfo<Writer> &info)
{
    const char *names[] = {"Bro", "Standard", "BroDissipation", "StandardDissipation"};
    return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, GefExportFullDiskTest,
                         ::testing::Values(Writer::Bro, Writer::Standard, Writer::BroDissipation,
                                           Writer::StandardDissipation),
                         WriterName);

} // namespace
