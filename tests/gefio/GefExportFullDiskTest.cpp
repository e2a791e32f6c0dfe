// Both GEF writers on a full disk and into a read-only file: the save fails with an
// error, the old file keeps its bytes and nothing else is left in the folder.
#include "gefio/GefExport.h"

#include "GefExportTestSounding.h"
#include "model/MySysUtils.h"
#include "support/FailingDisk.h"
#include "support/ScriptedMainWindow.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace gef_export_test;
using failing_disk::FilesAsNobody;
using failing_disk::FileSizeLimit;

namespace
{

enum class Writer { Bro, Standard };

const QByteArray kOld = "old bytes\r\n";

class GefExportFullDiskTest : public ::testing::TestWithParam<Writer>
{
  protected:
    GefExportFullDiskTest()
    {
        state.GefFileType = GetParam() == Writer::Bro ? GEF_Bro : GEFStandard;
        FillHeader(sounding);
        AddSignal(sounding, TSignalIdent::PenetrationLength_Signal, true, {{0, 0}, {0.02, 0.02}});
        AddSignal(sounding, TSignalIdent::qc, true, {{0, 1.5}, {0.02, 2.0}});
        QFile old(path);
        old.open(QIODevice::WriteOnly);
        old.write(kOld);
    }

    void Save()
    {
        TExportGef exporter;
        if (GetParam() == Writer::Bro)
            exporter.Write_my_GefFile(sounding, path, nullptr);
        else
            exporter.WriteGefFile(sounding, path, nullptr);
    }

    void ExpectOldFileAlone()
    {
        EXPECT_EQ(ReadBytes(path), kOld);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"CPT01.GEF"});
    }

    TScriptedMainWindow state;
    TCpt sounding;
    QTemporaryDir dir;
    const QString path = dir.filePath("CPT01.GEF");
};

TEST_P(GefExportFullDiskTest, FailedFlushFailsTheSaveAndKeepsTheOldFile)
{
    {
        const FileSizeLimit full;
        EXPECT_THROW(Save(), EInOutError);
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

INSTANTIATE_TEST_SUITE_P(BothWriters, GefExportFullDiskTest, ::testing::Values(Writer::Bro, Writer::Standard),
                         [](const auto &info) { return info.param == Writer::Bro ? "Bro" : "Standard"; });

} // namespace
