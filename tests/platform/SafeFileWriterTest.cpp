// The one writer of every file: complete or not at all. On a full disk, into a
// read-only file, with a sync the disk refuses or when the process is killed, the old
// file stays byte for byte and no temporary file is left; the reason is the system's.
// Where a file system has no unnamed files, the new file is named beside the target. A written file keeps the
// target's permissions and a symbolic link keeps linking (a link to nothing gets the
// file it names); a name that cannot be looked at (a link that loops) is refused with
// its reason; a name as long as a file name may be is written like any other.
#include "platform/SafeFileWriter.h"

#include "support/FailingDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamWriter>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using failing_disk::FilesAsNobody;
using failing_disk::FileSizeLimit;
using failing_disk::SmallTmpfs;

namespace
{

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void putBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                  QDir::Name);
}

mode_t modeOf(const QString &path)
{
    struct stat status {
    };
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    return status.st_mode & 07777;
}

// The system's text of an error number as Qt gives it: "File too large" (EFBIG), "No
// space left on device" (ENOSPC).
QString SystemText(int error)
{
    return qt_error_string(error);
}

const QByteArray kOld = "old contents\r\n";
// More than fits under the file-size limit, less than Qt's write buffer: the bytes
// reach the disk only when the buffer is flushed, which is where a full disk fails.
const QByteArray kNew = QByteArray(4000, 'n');

class SafeFileWriterTest : public ::testing::Test
{
  protected:
    QTemporaryDir dir;
    QString target() const { return dir.filePath(QStringLiteral("kept.txt")); }
};

TEST_F(SafeFileWriterTest, WholeFileReplacesTheOldOne)
{
    putBytes(target(), kOld);
    QString error;
    ASSERT_TRUE(writeFileSafely(target(), kNew, &error)) << error.toStdString();
    EXPECT_EQ(fileBytes(target()), kNew);
    EXPECT_EQ(namesIn(dir.path()), QStringList{"kept.txt"});
}

TEST_F(SafeFileWriterTest, FailedFlushIsReportedAndKeepsTheOldFile)
{
    putBytes(target(), kOld);
    QString error;
    {
        const FileSizeLimit full;
        EXPECT_FALSE(writeFileSafely(target(), kNew, &error));
    }
    EXPECT_EQ(error, SystemText(EFBIG));
    EXPECT_EQ(fileBytes(target()), kOld);
    EXPECT_EQ(namesIn(dir.path()), QStringList{"kept.txt"});
}

TEST_F(SafeFileWriterTest, StreamedWriteThatFailsIsNotCommitted)
{
    putBytes(target(), kOld);
    SafeFileWriter file(target());
    ASSERT_TRUE(file.open());
    {
        const FileSizeLimit full;
        QXmlStreamWriter xml(&file.device());
        xml.writeStartDocument();
        xml.writeTextElement(QStringLiteral("value"), QString(3000, QLatin1Char('v')));
        xml.writeEndDocument();
        EXPECT_FALSE(file.commit());
    }
    EXPECT_EQ(file.errorString(), SystemText(EFBIG));
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(fileBytes(target()), kOld);
    EXPECT_EQ(namesIn(dir.path()), QStringList{"kept.txt"});
}

TEST_F(SafeFileWriterTest, FullTmpfsKeepsTheOldFile)
{
    const SmallTmpfs disk;
    SKIP_WITHOUT_TMPFS(disk);
    const QString path = QString::fromStdString(disk.file("kept.txt"));
    putBytes(path, kOld);
    disk.fill();
    QString error;
    EXPECT_FALSE(writeFileSafely(path, kNew, &error));
    EXPECT_EQ(error, SystemText(ENOSPC));
    EXPECT_EQ(fileBytes(path), kOld);
    EXPECT_EQ(namesIn(QString::fromStdString(disk.path())), (QStringList{"filler", "kept.txt"}));
}

// The stand-ins of the writer's test seams, put back when the test ends.
class WriterSeams
{
  public:
    WriterSeams() = default;
    ~WriterSeams()
    {
        setSafeFileSyncForTests(nullptr);
        setSafeFileUnnamedFilesRefusedForTests(false);
    }
    WriterSeams(const WriterSeams &) = delete;
    WriterSeams &operator=(const WriterSeams &) = delete;
    void withoutUnnamedFiles(bool refused) { setSafeFileUnnamedFilesRefusedForTests(refused); }
    template <int Error> void syncFailingWith()
    {
        setSafeFileSyncForTests([](int) {
            errno = Error;
            return -1;
        });
    }
};

// A sync the disk refuses (an error of the device, a full disk that takes the space
// only now) fails the save with the system's reason, and the old file stays with no
// new file beside it, whether the new file was unnamed or had a name; a file system
// that cannot sync at all (EINVAL) saves.
TEST_F(SafeFileWriterTest, FailedSyncIsReportedAndKeepsTheOldFile)
{
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed new file" : "named new file");
        WriterSeams seams;
        seams.withoutUnnamedFiles(!unnamed);
        const std::pair<int, void (WriterSeams::*)()> failures[] = {
            {EIO, &WriterSeams::syncFailingWith<EIO>},
            {ENOSPC, &WriterSeams::syncFailingWith<ENOSPC>},
        };
        for (const auto &[reason, failing] : failures) {
            SCOPED_TRACE(reason);
            putBytes(target(), kOld);
            (seams.*failing)();
            QString error;
            EXPECT_FALSE(writeFileSafely(target(), kNew, &error));
            EXPECT_EQ(error, SystemText(reason));
            EXPECT_EQ(fileBytes(target()), kOld);
            EXPECT_EQ(namesIn(dir.path()), QStringList{"kept.txt"});
        }
        seams.syncFailingWith<EINVAL>();
        QString error;
        EXPECT_TRUE(writeFileSafely(target(), kNew, &error)) << error.toStdString();
        EXPECT_EQ(fileBytes(target()), kNew);
        EXPECT_EQ(namesIn(dir.path()), QStringList{"kept.txt"});
    }
}

// On a file system without unnamed files the new file has a name beside the target
// from the start: it takes the target's place and permissions when complete, and is
// gone after a failed write or a cancel, the old file whole.
TEST_F(SafeFileWriterTest, WithoutUnnamedFilesTheNewFileIsNamedBesideTheTarget)
{
    WriterSeams seams;
    seams.withoutUnnamedFiles(true);
    putBytes(target(), kOld);
    ASSERT_EQ(::chmod(QFile::encodeName(target()).constData(), 0640), 0);
    {
        SafeFileWriter file(target());
        ASSERT_TRUE(file.open()) << file.errorString().toStdString();
        const QStringList beside = namesIn(dir.path());
        ASSERT_EQ(beside.size(), 2) << beside.join(' ').toStdString();
        EXPECT_TRUE(beside[1].startsWith("kept.txt.")) << beside[1].toStdString();
        ASSERT_TRUE(file.write(kNew));
        ASSERT_TRUE(file.commit()) << file.errorString().toStdString();
    }
    EXPECT_EQ(fileBytes(target()), kNew);
    EXPECT_EQ(modeOf(target()), 0640u);
    EXPECT_EQ(namesIn(dir.path()), QStringList{"kept.txt"});

    QString error;
    {
        const FileSizeLimit full;
        EXPECT_FALSE(writeFileSafely(target(), QByteArray(4000, 'f'), &error));
    }
    EXPECT_EQ(error, SystemText(EFBIG));
    {
        SafeFileWriter file(target());
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.write(kOld));
        file.cancel();
    }
    EXPECT_EQ(fileBytes(target()), kNew);
    EXPECT_EQ(namesIn(dir.path()), QStringList{"kept.txt"});
}

// The steps of commit() taken one at a time, as a set of files that take their places
// together takes them: neither the sync nor the seal touches the target; after the sync
// the new file still has no name and takes no more bytes; a sealed file left without
// its commit is gone with the writer.
TEST_F(SafeFileWriterTest, SyncAndSealLeaveTheTargetUntilTheCommit)
{
    putBytes(target(), kOld);
    {
        SafeFileWriter file(target());
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.write(kNew));
        ASSERT_TRUE(file.sync()) << file.errorString().toStdString();
        EXPECT_EQ(namesIn(dir.path()), QStringList{"kept.txt"});
        ASSERT_TRUE(file.seal()) << file.errorString().toStdString();
        EXPECT_EQ(fileBytes(target()), kOld);
        EXPECT_EQ(namesIn(dir.path()).size(), 2);
    }
    EXPECT_EQ(fileBytes(target()), kOld);
    EXPECT_EQ(namesIn(dir.path()), QStringList{"kept.txt"});
    {
        SafeFileWriter file(target());
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.write(kNew));
        ASSERT_TRUE(file.sync());
        EXPECT_FALSE(file.write(kOld));
        EXPECT_FALSE(file.commit());
    }
    EXPECT_EQ(fileBytes(target()), kOld);
    EXPECT_EQ(namesIn(dir.path()), QStringList{"kept.txt"});
    SafeFileWriter file(target());
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write(kNew));
    ASSERT_TRUE(file.sync() && file.seal() && file.commit()) << file.errorString().toStdString();
    EXPECT_EQ(fileBytes(target()), kNew);
    EXPECT_EQ(namesIn(dir.path()), QStringList{"kept.txt"});
}

TEST_F(SafeFileWriterTest, ReadOnlyTargetIsRefusedAndUnchanged)
{
    // Anyone may make files in the folder: the refusal must come from the file.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    putBytes(target(), kOld);
    ASSERT_EQ(::chmod(QFile::encodeName(target()).constData(), 0444), 0);
    QString error;
    {
        // Root may write any file: the test meets the file system as "nobody".
        const FilesAsNobody nobody;
        EXPECT_FALSE(writeFileSafely(target(), kNew, &error));
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(fileBytes(target()), kOld);
    EXPECT_EQ(modeOf(target()), 0444u);
    EXPECT_EQ(namesIn(dir.path()), QStringList{"kept.txt"});
}

TEST_F(SafeFileWriterTest, PermissionsAndLinksAreKept)
{
    putBytes(target(), kOld);
    ASSERT_EQ(::chmod(QFile::encodeName(target()).constData(), 0600), 0);
    ASSERT_TRUE(writeFileSafely(target(), kNew));
    EXPECT_EQ(modeOf(target()), 0600u);

    const QString link = dir.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(QStringLiteral("kept.txt"), link));
    ASSERT_TRUE(writeFileSafely(link, kOld));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(fileBytes(target()), kOld);
    EXPECT_EQ(namesIn(dir.path()), (QStringList{"kept.txt", "link.txt"}));
}

TEST_F(SafeFileWriterTest, LinkToNothingGetsTheFileItNames)
{
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(QStringLiteral("made.txt"), link));
    QString error;
    ASSERT_TRUE(writeFileSafely(link, kNew, &error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(fileBytes(dir.filePath(QStringLiteral("made.txt"))), kNew);
    EXPECT_EQ(namesIn(dir.path()), (QStringList{"link.txt", "made.txt"}));

    // Into a folder that is not there: the system's reason, and the link as it was.
    const QString intoMissing = dir.filePath(QStringLiteral("into-missing.txt"));
    ASSERT_TRUE(QFile::link(QStringLiteral("missing/made.txt"), intoMissing));
    EXPECT_FALSE(writeFileSafely(intoMissing, kNew, &error));
    EXPECT_EQ(error, SystemText(ENOENT));
    EXPECT_EQ(QFileInfo(intoMissing).symLinkTarget(), dir.filePath(QStringLiteral("missing/made.txt")));
    EXPECT_EQ(namesIn(dir.path()), (QStringList{"into-missing.txt", "link.txt", "made.txt"}));
}

TEST_F(SafeFileWriterTest, NameThatCannotBeLookedAtIsRefusedWithItsReason)
{
    putBytes(target(), kOld);
    const QString loop = dir.filePath(QStringLiteral("loop.txt"));
    ASSERT_TRUE(QFile::link(QStringLiteral("loop.txt"), loop));
    const std::pair<QString, int> names[] = {
        {loop, ELOOP},
        {dir.filePath(QStringLiteral("kept.txt/inside.txt")), ENOTDIR},
    };
    for (const auto &[name, reason] : names) {
        SCOPED_TRACE(name.toStdString());
        QString error;
        EXPECT_FALSE(writeFileSafely(name, kNew, &error));
        EXPECT_EQ(error, SystemText(reason));
        EXPECT_TRUE(QFileInfo(loop).isSymLink());
        EXPECT_EQ(fileBytes(target()), kOld);
        EXPECT_EQ(namesIn(dir.path()), (QStringList{"kept.txt", "loop.txt"}));
    }
}

TEST_F(SafeFileWriterTest, NameOfTheLongestLengthIsWritten)
{
    // 255 bytes of two-byte characters (and one more letter): the new file's name is
    // cut between characters.
    const QString name = QStringLiteral("S") + QString(125, QChar(0xEB)) + QStringLiteral(".txt");
    ASSERT_EQ(QFile::encodeName(name).size(), 255);
    const QString path = dir.filePath(name);
    QString error;
    ASSERT_TRUE(writeFileSafely(path, kOld, &error)) << error.toStdString();
    ASSERT_TRUE(writeFileSafely(path, kNew, &error)) << error.toStdString();
    EXPECT_EQ(fileBytes(path), kNew);
    EXPECT_EQ(namesIn(dir.path()), QStringList{name});
}

TEST_F(SafeFileWriterTest, KilledWriteLeavesNoFile)
{
    putBytes(target(), kOld);
    const pid_t child = fork();
    if (child == 0) {
        // More than the write buffer: most of it is on the disk when the process dies.
        SafeFileWriter file(target());
        if (file.open() && file.write(QByteArray(100000, 'k')))
            std::raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(fileBytes(target()), kOld);
    EXPECT_EQ(namesIn(dir.path()), QStringList{"kept.txt"});
}

} // namespace
