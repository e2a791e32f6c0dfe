// A GEF file read into memory for the program's own reader, refused early when it
// holds a line no GEF file has: reading stops at the first such line, so a file of
// one endless line costs milliseconds, not the seconds and gigabytes of decoding and
// splitting it whole.
//
// The figures are those of the GEF library: no header line reaches further than the
// 20,000 characters it ever looks at, and a data line holds at most 250 columns of at
// most 1,024 characters (a column text with its separator). The header as a whole,
// and the number of lines, have limits of their own, far above any sounding's: what
// the reader keeps of a line costs more than the line's bytes.
//
// Blank lines (nothing but blanks, tabs and other control characters, no NUL) hold
// nothing the reader looks at, and are not kept: in the header they are left out, in
// the data block only how many stand where is kept, and those after the last data
// line not even that. A file padded with millions of them reads as quickly as
// without.
#pragma once

#include <QString>

#include <vector>

namespace geffile
{

constexpr qsizetype MaxHeaderLineLength = 20000;
constexpr qsizetype MaxDataLineLength = 250 * 1024;
// The header (up to the first line with "#EOH"), blank lines left out, in bytes
// and in lines; a header of 60,000 columns takes a few megabytes.
constexpr qsizetype MaxHeaderBytes = qsizetype(16) << 20;
constexpr qsizetype MaxHeaderLines = 1000000;
// The data lines that are not blank: ten million scans, a hundred times a long
// dissipation test.
constexpr qsizetype MaxDataLines = 10000000;

// Blank data lines left out of the bytes read: Count of them stood before the
// data line Before (counting the data lines kept, from 0).
struct TBlankRun {
    qsizetype Before = 0;
    qsizetype Count = 0;
};

// What reading left out of the bytes: the blank lines and their characters
// (line ends counted as one).
struct TLeftOut {
    std::vector<TBlankRun> DataRuns;
    qsizetype Characters = 0;
};

// The file as text, read in pieces: blank lines left out (LeftOut says where), lines
// ended by CR or LF (the LF of a CR LF is left out), a UTF-8 byte-order mark skipped,
// decoded as textfile::fromUtf8OrCp1252 decodes the whole (UTF-8 when it is valid
// UTF-8 and not plain ASCII, else Windows-1252) as the pieces come in, so that no
// more than a piece is held beside the text. False with the reason (naming the file
// and the limit) when it cannot be read, is no regular file, is larger than any file
// is read, has a header line (up to the first line with "#EOH") or a data line above
// its limit, or more header or data lines, or header bytes (the line ends kept
// counted), than its limit.
bool ReadText(const QString &FileName, QString &Text, QString &Reason, TLeftOut &LeftOut);

} // namespace geffile
