#include "platform/SafeFileWriter.h"

#include "platform/RegularFile.h"

#include <QFile>
#include <cerrno>
#include <unistd.h>

SafeFileWriter::SafeFileWriter(const QString &path) : path_(path), file_(path) {}

SafeFileWriter::~SafeFileWriter()
{
    cancel();
}

bool SafeFileWriter::open()
{
    error_.clear();
    failed_ = false;
    // Writing straight into the target when no temporary file can be made would leave
    // it cut on failure: refuse instead.
    file_.setDirectWriteFallback(false);
    // A target that is no regular file (a named pipe would hold the test below for
    // good), or a file that cannot be opened for writing, is refused before anything
    // is written. QSaveFile's own test asks for the access of the real user, which is
    // not whom the system checks when it opens.
    QString refusal;
    if (!regularfile::MayWriteOver(path_, refusal))
        return fail(refusal);
    if (!file_.open(QIODevice::WriteOnly))
        return fail(file_.errorString());
    return true;
}

bool SafeFileWriter::write(const QByteArray &bytes)
{
    return write(bytes.constData(), bytes.size());
}

bool SafeFileWriter::write(const char *data, qint64 size)
{
    if (failed_)
        return false;
    if (!file_.isOpen())
        return fail(QStringLiteral("The file is not open"));
    if (file_.write(data, size) != size)
        return fail(writeFailure());
    return true;
}

bool SafeFileWriter::checkWritten()
{
    if (failed_)
        return false;
    if (!file_.isOpen())
        return fail(QStringLiteral("The file is not open"));
    // commit() of QSaveFile does not notice a failed flush of the block it still
    // holds: flush here, where the failure shows, and check what any writer that
    // streamed into the device left.
    if (!file_.flush() || file_.error() != QFileDevice::NoError)
        return fail(writeFailure());
    return true;
}

bool SafeFileWriter::commit()
{
    if (!checkWritten())
        return false;
    if (!file_.commit())
        return fail(file_.errorString());
    return true;
}

void SafeFileWriter::cancel()
{
    if (file_.isOpen()) {
        // Cancelled writing makes commit() drop the new file and close.
        file_.cancelWriting();
        file_.commit();
    }
}

QString SafeFileWriter::writeFailure()
{
    // When part of a block landed before the disk filled up, Qt gives no reason
    // ("Unknown error"): one more byte into the new file, which is dropped anyway,
    // makes the system name it.
    const QString unknown = QFile().errorString();
    if (file_.errorString() != unknown && !file_.errorString().isEmpty())
        return file_.errorString();
    const char probe = 0;
    if (file_.handle() >= 0 && ::write(file_.handle(), &probe, 1) < 0)
        return qt_error_string(errno);
    return QStringLiteral("Not every byte could be written");
}

bool SafeFileWriter::fail(const QString &reason)
{
    // The reason first: cancelling replaces the device's error text with its own.
    if (error_.isEmpty())
        error_ = reason.isEmpty() ? QStringLiteral("Cannot write %1").arg(path_) : reason;
    failed_ = true;
    cancel();
    return false;
}

bool writeFileSafely(const QString &path, const QByteArray &bytes, QString *errorText)
{
    SafeFileWriter file(path);
    const bool ok = file.open() && file.write(bytes) && file.commit();
    if (!ok && errorText)
        *errorText = file.errorString();
    return ok;
}
