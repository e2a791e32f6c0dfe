// A GEF file read into memory for the program's own reader, refused early when it
// holds a line no GEF file has: reading stops at the first such line, so a file of
// one endless line costs milliseconds, not the seconds and gigabytes of decoding and
// splitting it whole.
//
// The figures are those of the GEF library: no header line reaches further than the
// 20,000 characters it ever looks at, and a data line holds at most 250 columns of at
// most 1,024 characters (a column text with its separator).
#pragma once

#include <QByteArray>
#include <QString>

namespace geffile
{

constexpr qsizetype MaxHeaderLineLength = 20000;
constexpr qsizetype MaxDataLineLength = 250 * 1024;

// The file's bytes, read in pieces: false with the reason (naming the file and the
// limit) when it cannot be read, is larger than any file is read, or has a header
// line (up to the first line with "#EOH") or a data line above its limit.
bool ReadBytes(const QString &FileName, QByteArray &Bytes, QString &Reason);

// The file as text (a UTF-8 byte-order mark skipped, UTF-8 or Windows-1252 as
// textfile::fromUtf8OrCp1252 tells), under the limits of ReadBytes.
bool ReadText(const QString &FileName, QString &Text, QString &Reason);

} // namespace geffile
