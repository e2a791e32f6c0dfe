// Opening a file to read it, for every reader and copy: only a regular file is opened.
// A named pipe would block the reader until another program writes to it, and a
// device such as /dev/zero never ends; both are refused at once, with what they are.
// The kind is told from the opened descriptor, so a name that is swapped between
// the look and the open cannot slip through.
#pragma once

#include <QFile>
#include <QString>

namespace regularfile
{

// Opens File (its name set) to read: false with the reason when it cannot be opened
// or is not a regular file (the reason then names the file and what it is).
bool OpenToRead(QFile &File, QString &Reason);

} // namespace regularfile
