// Text files on disk: Windows-1252 bytes, lines ended by CR LF. In memory: QString.
// Reading accepts CR LF, LF and a lone CR and skips a UTF-8 byte-order mark; writing
// goes to a temporary file beside the target that replaces it only when complete.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace textfile
{

// Windows-1252 to text; the five undefined bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D become
// U+0081, U+008D, U+008F, U+0090, U+009D so that they write back unchanged.
QString fromCp1252(const QByteArray &bytes);
// Text to Windows-1252; a character outside the code page becomes "?".
QByteArray toCp1252(const QString &text);
// Files of others: bytes that are valid UTF-8 and not plain ASCII are UTF-8 (some
// recent writers use it), anything else is Windows-1252 as fromCp1252 reads it.
QString fromUtf8OrCp1252(const QByteArray &bytes);
// The same text, decoded a megabyte at a time, each piece reported (platform/
// Progress.h) as part of the current step: a file of tens of megabytes takes a while.
QString fromUtf8OrCp1252Reported(const QByteArray &bytes);

// Splits decoded text into lines at CR LF, LF or CR; a line end after the last line
// does not add an empty line.
QStringList splitLines(const QString &text);

// No reader takes in a file larger than this: a size no sounding or settings file
// comes near, and the memory a text or document built from it would need.
constexpr qint64 MaxReadableFileSize = qint64(1) << 30;
// The reason given for a file above MaxReadableFileSize.
QString tooLargeText(const QString &path);

// The whole file as bytes, refused above MaxReadableFileSize. False with a reason
// when it cannot be read.
bool readBytes(const QString &path, QByteArray &bytes, QString *errorText = nullptr);
// The whole file as text (BOM skipped). False with a reason when it cannot be read.
bool readText(const QString &path, QString &text, QString *errorText = nullptr);
// No file read as lines holds more of them (blank lines after the last one that is
// not blank are not read, nor counted): each line kept costs some 50 bytes, and
// no field file or list of a sounding comes near.
constexpr qsizetype MaxReadableLines = 2000000;

// The file as lines (see splitLines), but for the blank lines (blanks, tabs and other
// control characters only) after the last line that is not blank. False with the
// reason (naming the limit) for a file of more than MaxReadableLines lines.
bool readLines(const QString &path, QStringList &lines, QString *errorText = nullptr);
// The whole file as text (BOM skipped), the bytes decoded by fromUtf8OrCp1252. False
// with a reason when it cannot be read.
bool readTextUtf8OrCp1252(const QString &path, QString &text, QString *errorText = nullptr);
// As readLines (blank lines at the end left out, the same limit), the bytes decoded
// by fromUtf8OrCp1252.
bool readLinesUtf8OrCp1252(const QString &path, QStringList &lines, QString *errorText = nullptr);
// The first line of the file (BOM skipped), looked for in its first kilobytes only:
// file-kind tests also meet large binary files.
bool readFirstLine(const QString &path, QString &line, QString *errorText = nullptr);

// Writes every line followed by CR LF, in Windows-1252. On failure the old file is left
// as it was and the reason is given.
bool writeLines(const QString &path, const QStringList &lines, QString *errorText = nullptr);
// Writes the text as it is (line ends included), in Windows-1252, safely as writeLines.
bool writeText(const QString &path, const QString &text, QString *errorText = nullptr);
// Writes raw bytes safely as writeLines.
bool writeBytes(const QString &path, const QByteArray &bytes, QString *errorText = nullptr);

// The file-name part of a path found inside a file, Windows or Unix form:
// "..\\..\\x.gef" and "C:\\old\\x.gef" give "x.gef".
QString fileNamePart(const QString &pathFromFile);

} // namespace textfile
