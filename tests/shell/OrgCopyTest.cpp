// The ORG copy of an opened GEF file on a full disk: the copy fails with the system's
// reason, leaves no partial copy, and a folder ORG made for it goes with it.
#include "shell/OrgCopy.h"

#include "model/MySysUtils.h"
#include "support/FailingDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

using failing_disk::FileSizeLimit;

namespace
{

class OrgCopyTest : public ::testing::Test
{
  protected:
    OrgCopyTest()
    {
        QFile file(gef);
        file.open(QIODevice::WriteOnly);
        // More than one block of the copy.
        file.write(QByteArray("#GEFID= 1, 1, 0\r\n") + QByteArray(40000, ' ') + "#EOH=\r\n");
    }

    // The reason the copy gave on a full disk (a file-size limit: the system's "File too
    // large", EFBIG).
    QString CopyOnAFullDisk()
    {
        const FileSizeLimit full(1000);
        try {
            KeepOrgCopy(gef, nullptr);
        } catch (const EInOutError &e) {
            return QString::fromStdString(e.what());
        }
        return QStringLiteral("no error");
    }

    QTemporaryDir dir;
    const QString gef = dir.filePath("S1.GEF");
};

TEST_F(OrgCopyTest, FailedCopyGivesTheSystemsReasonAndRemovesTheFolderItMade)
{
    const QString reason = CopyOnAFullDisk();
    EXPECT_TRUE(reason.endsWith(qt_error_string(EFBIG))) << reason.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("ORG")));

    // The next opening, with room, makes the copy.
    KeepOrgCopy(gef, nullptr);
    EXPECT_EQ(QDir(dir.filePath("ORG")).entryList(QDir::Files), QStringList{"S1.GEF"});
}

TEST_F(OrgCopyTest, FailedCopyKeepsAFolderThatWasThere)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("ORG"));
    EXPECT_TRUE(CopyOnAFullDisk().endsWith(qt_error_string(EFBIG)));
    EXPECT_TRUE(QFileInfo(dir.filePath("ORG")).isDir());
    EXPECT_TRUE(QDir(dir.filePath("ORG"))
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                    .isEmpty());
}

} // namespace
