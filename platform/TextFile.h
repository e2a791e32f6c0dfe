// Text files on disk: Windows-1252 bytes, lines ended by CR LF. In memory: QString.
// Reading accepts CR LF, LF and a lone CR and skips a UTF-8 byte-order mark; writing
// goes to a temporary file beside the target that replaces it only when complete.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace textfile
{

// Windows-1252 to text; the five undefined bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D become
// U+0081, U+008D, U+008F, U+0090, U+009D so that they write back unchanged.
QString fromCp1252(QByteArrayView bytes);
// Text to Windows-1252; a character outside the code page becomes "?".
QByteArray toCp1252(const QString &text);
// Files of others: bytes that are valid UTF-8 and not plain ASCII are UTF-8 (some
// recent writers use it), anything else is Windows-1252 as fromCp1252 reads it.
QString fromUtf8OrCp1252(const QByteArray &bytes);
// The same text, decoded a megabyte at a time, each piece reported (platform/
// Progress.h) as part of the current step: a file of tens of megabytes takes a while.
QString fromUtf8OrCp1252Reported(const QByteArray &bytes);

// Splits decoded text into lines at CR LF, LF or CR, by the one line splitter
// (platform/LineSplitter.h); a line end after the last line does not add an empty
// line.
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

// The limits of a file read as lines, beside MaxReadableFileSize: each is refused as
// reading reaches it, with a reason naming the file and the limit. No field file or
// list comes near them: a field file's line holds a few dozen characters, and each
// line kept costs some 50 bytes beside its text.
constexpr qsizetype MaxReadableLines = 2000000;
constexpr qsizetype MaxReadableLineLength = 10000;
// The text of the lines that are not blank, in bytes.
constexpr qsizetype MaxReadableTextBytes = qsizetype(256) << 20;

// A blank line holds blanks, tabs and other control characters only (no NUL). None
// is kept as it is read: those after the last line that is not blank are not read
// at all, nor counted; those between others read as empty lines (AtTheEndDropped),
// or are left out too (AllDropped, for files where they mean nothing).
enum class TBlankLines { AtTheEndDropped, AllDropped };

// Hands each line of the file (BOM skipped, without its line end) to Take as it is
// read, but for the blank lines (see TBlankLines); Take returns false to stop
// reading there, which is no failure. False with the reason when the file cannot
// be read, is UTF-16 text (two letters each beside a NUL byte at its start, after a
// UTF-16 byte-order mark if any) or passes a limit (the lines before the limit have then been
// taken). The reader holds a piece of the file and one line at a time.
using TTakeLine = std::function<bool(QByteArrayView line)>;
// The limits of a read, the ones above unless a test asks for smaller ones to reach
// them with a small file.
struct TLineLimits {
    qsizetype Lines = MaxReadableLines;
    qsizetype LineLength = MaxReadableLineLength;
    qsizetype TextBytes = MaxReadableTextBytes;
};
bool forEachLine(const QString &path, TBlankLines blanks, const TTakeLine &take, QString *errorText = nullptr,
                 const TLineLimits &limits = {});

// As forEachLine, but a line is taken only from a file within every limit: the file is
// read through once before, without a line taken, and Counted, when given, learns then
// how many lines will be taken. A file past a limit, or of UTF-16 text, is so refused
// before anything is made of a line of it.
using TLinesCounted = std::function<void(qsizetype lines)>;
bool forEachLineCountedFirst(const QString &path, TBlankLines blanks, const TTakeLine &take,
                             QString *errorText = nullptr, const TLinesCounted &counted = {});

// The file as lines (see splitLines), read by forEachLine. False with the reason
// (naming the limit) for a file past a limit; Lines is then left as it was. The
// limits are looked for before any line is kept: a file past one is refused without
// holding its text.
bool readLines(const QString &path, QStringList &lines, QString *errorText = nullptr,
               TBlankLines blanks = TBlankLines::AtTheEndDropped);
// The whole file as text (BOM skipped), the bytes decoded by fromUtf8OrCp1252. False
// with a reason when it cannot be read.
bool readTextUtf8OrCp1252(const QString &path, QString &text, QString *errorText = nullptr);
// As readLines, the bytes decoded by fromUtf8OrCp1252 (UTF-8 when all the lines kept
// are).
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
