// The one way the program writes a file: the bytes go to a new file beside the target
// (unnamed while it is written, so a killed process leaves nothing), which takes the
// target's place, with the target's permissions, only when every byte has landed and
// is on the disk (synced, and the file closed without a complaint). On any failure the
// old file stays as it was, no temporary file is left, and the reason is given. A target that is a symbolic
// link is written through: the file it names is replaced (or made, when the link leads nowhere yet), the link
// stays.
//
// The new file gets a name only to be renamed over the target: the target's name cut
// so that the whole stays within the 255 bytes a file name may have, and six random
// characters, so a target whose name is as long as a name can be is saved as well.
// (Qt's QSaveFile puts seven bytes after the whole name, and its commit() reports
// success when the last block it holds back cannot be written.)
//
//   SafeFileWriter file(path);
//   if (!file.open() || !file.write(bytes) || !file.commit())
//       report(file.errorString());
//
// Writers that stream (XML, images, PDF) write into device() and then commit().
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <sys/types.h>

class SafeFileWriter
{
  public:
    explicit SafeFileWriter(const QString &path);
    // Without commit() the target is left as it was.
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter &) = delete;
    SafeFileWriter &operator=(const SafeFileWriter &) = delete;

    // Starts the new file; false when the target cannot be written (a read-only file,
    // a folder that is missing or refuses files, a target that is no regular file: a
    // named pipe, a device, a socket, a folder).
    bool open();
    // False as soon as a write fails; everything after the first failure is refused.
    bool write(const QByteArray &bytes);
    bool write(const char *data, qint64 size);
    // The device to stream into between open() and commit().
    QIODevice &device() { return file_; }
    // A set of files that take their places together goes through the steps of
    // commit() one at a time: sync() every file, then seal() every file, then commit()
    // every file. A failure at any file before the first commit() leaves every target
    // as it was; a process killed before the seals leaves no new file that has a name
    // (on a file system with unnamed files).
    //
    // Checks that every byte landed and puts the new file on the disk; it stays open,
    // and unnamed where it was. False (new file removed) when any byte did not land.
    bool sync();
    // Syncs (unless sync() did), names the new file beside the target and closes it,
    // with the close's result checked. False (new file removed) on a failure.
    bool seal();
    // Seals (unless seal() did) and puts the new file in the target's place; false
    // (old file kept, new one removed) when any byte did not land.
    bool commit();
    // Drops the new file; the target stays as it was.
    void cancel();

    // The system's reason for the first failure ("No space left on device"); callers
    // name the file.
    QString errorString() const { return error_; }
    QString fileName() const { return path_; }

  private:
    // Checks that every byte written so far landed.
    bool checkWritten();
    // The system's reason for a write or flush that failed.
    QString writeFailure();
    bool fail(const QString &reason);

    // The new file, with no name or (where the file system has no unnamed files)
    // under a name of its own.
    bool openNew(const QByteArray &folder, mode_t mode, bool keepMode);
    // Names the unnamed new file beside the target.
    bool nameNew();

    QString path_;
    // The file that is replaced: the target, or the file a link to it names.
    QByteArray final_;
    QFile file_;
    // The new file's name while it has one.
    QByteArray named_;
    QString error_;
    bool failed_ = false;
    // How far the new file has gone towards the target's place.
    enum class TStep { Writing, Synced, Sealed };
    TStep step_ = TStep::Writing;
};

// Test seams for what a real disk cannot be made to do on demand: a sync that fails
// (in place of fsync; nullptr: fsync itself), and a file system without unnamed files
// (O_TMPFILE refused, as on some network and FUSE file systems), where the new file
// has a name from the start.
void setSafeFileSyncForTests(int (*sync)(int descriptor));
void setSafeFileUnnamedFilesRefusedForTests(bool refused);

// The whole file in one go, safely; false with the reason when it could not be written.
bool writeFileSafely(const QString &path, const QByteArray &bytes, QString *errorText = nullptr);
