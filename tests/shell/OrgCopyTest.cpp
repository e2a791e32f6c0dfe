// The ORG copy of an opened GEF file on a full disk: the copy fails with the system's
// reason, leaves no partial copy, and a folder ORG made for it goes with it. Of a file
// that grows while it is copied, the copy takes the bytes it had when opened.
#include "shell/OrgCopy.h"

#include "model/MySysUtils.h"
#include "support/FailingDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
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

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

// A file still being written (a logger adding lines) would otherwise be copied for as
// long as it grows, up to a full disk.
TEST_F(OrgCopyTest, CopyStopsAtTheSizeTheFileHadWhenOpened)
{
    const QByteArray opened = Contents(gef);
    // Runs while the copy lets the event loop turn after its first block.
    QTimer::singleShot(0, [this] {
        QFile file(gef);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(QByteArray(3 * TFileCopy::BufferSize, 'x'));
    });
    KeepOrgCopy(gef, nullptr);
    ASSERT_GT(QFileInfo(gef).size(), opened.size()) << "the file did not grow during the copy";
    const QByteArray copied = Contents(dir.filePath("ORG/S1.GEF"));
    EXPECT_EQ(copied.size(), opened.size());
    EXPECT_TRUE(copied == opened) << "the copy differs from the file as it was opened";
}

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
