// Opening a file to read it, for every reader and copy: only a regular file is opened.
// A named pipe would block the reader until another program writes to it, and a
// device such as /dev/zero never ends; both are refused at once, with what they are.
// The kind is told from the opened descriptor, so a name that is swapped between
// the look and the open cannot slip through.
//
// Writing asks the same before the target is touched: a named pipe would block the
// writer's test of the target until another program reads it, a device would be
// replaced by a file. Such a target is refused, with what it is, and left alone.
#pragma once

#include <QFile>
#include <QString>

namespace regularfile
{

// Opens File (its name set) to read: false with the reason when it cannot be opened
// or is not a regular file (the reason then names the file and what it is).
bool OpenToRead(QFile &File, QString &Reason);

// Whether a file may be written under this name, asked before anything is written:
// true when the name names nothing (or is a link to nothing: the file it names is
// made) or a regular file that opens for writing; false with the reason otherwise:
// what it is, naming the file, when it is no regular file (a named pipe, a device, a
// socket, a folder, or a link to one), else the system's reason ("Too many levels of
// symbolic links", "Permission denied", "Not a directory"). Never waits, and changes
// nothing.
bool MayWriteOver(const QString &FileName, QString &Reason);

} // namespace regularfile
