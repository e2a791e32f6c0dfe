// Field files brought to a limit of the line readers (textfile::forEachLine), or one
// past it: a reader's own file with records of its kind added, each a line the reader
// makes a sample of, up to the number of lines, the text of the lines or the length of
// one line. No field file's record is long enough to reach the limit on text within the
// limit on lines: there, and for the long line, records are lengthened with blanks, as
// writers of fixed-width lines leave them. The tests and the benchmarks make them alike.
#pragma once

#include "platform/TextFile.h"

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>

namespace fieldlimits
{

enum class TLimit { Lines, TextBytes, LineLength };

// The lines and the text of Data as the line readers count them: lines that are not
// blank, and with AtTheEndDropped the blank ones between them.
struct TCounted {
    qsizetype Lines = 0;
    qsizetype TextBytes = 0;
};

inline TCounted Count(QByteArrayView Data, textfile::TBlankLines Blanks)
{
    TCounted counted;
    qsizetype blanksBefore = 0;
    for (qsizetype start = 0; start < Data.size();) {
        qsizetype end = start;
        while (end < Data.size() && Data[end] != '\r' && Data[end] != '\n')
            ++end;
        const QByteArrayView line = Data.sliced(start, end - start);
        start = end + (end + 1 < Data.size() && Data[end] == '\r' && Data[end + 1] == '\n' ? 2 : 1);
        bool blank = true;
        for (const char c : line)
            blank = blank && c != '\0' && static_cast<unsigned char>(c) <= ' ';
        if (blank) {
            ++blanksBefore;
            continue;
        }
        counted.Lines += (Blanks == textfile::TBlankLines::AtTheEndDropped ? blanksBefore : 0) + 1;
        counted.TextBytes += line.size();
        blanksBefore = 0;
    }
    return counted;
}

// The record Index (from 0) of a reader's kind, without its line end: a line the
// reader makes a sample of, and reads the same with blanks after it. Each rises after
// the last line of the reader's fixture.
using TRecordOf = QByteArray (*)(qsizetype Index);

// Two decimals of a number of hundredths.
inline QByteArray Hundredths(qsizetype Hundredths)
{
    const QByteArray cents = QByteArray::number(Hundredths % 100);
    return QByteArray::number(Hundredths / 100) + (cents.size() < 2 ? ".0" : ".") + cents;
}

// A Geotech record with every channel, 2 cm deeper each.
inline QByteArray GeotechRecord(qsizetype Index)
{
    return "D=" + Hundredths(124 + 2 * Index) + ",QC=3.5,FS=45,U=120,TA=0.4,B=20,";
}
// A zero-one one file's scan of six fields.
inline QByteArray ZeroOneRecord(qsizetype)
{
    return "100|20|30|40|12|50|";
}
// A zero-one dissipation sample, 10 s later each.
inline QByteArray DissipationRecord(qsizetype Index)
{
    return QByteArray::number(30 + 10 * Index) + "|350|";
}
// A field log's data line (time, length, depth, qc, fs, u2), 1 cm deeper each.
inline QByteArray FieldLogRecord(qsizetype Index)
{
    return QByteArray::number(16 + 2 * Index) + ";" + Hundredths(3 + Index) + ";" + Hundredths(4 + Index) +
           ";5.6;0.05;0.1;";
}
// A coordinate list's line of another sounding (numbers from S100 on).
inline QByteArray CoordinateRecord(qsizetype Index)
{
    return "S" + QByteArray::number(100 + Index) + ";155000.25;463000.5;-1.25;";
}

struct TFile {
    QByteArray Bytes;
    // The records added.
    qsizetype Records = 0;
};

// How the records of a kind are laid into its file.
struct TShape {
    TRecordOf Record = nullptr;
    // Where they go (the file's end when negative).
    qsizetype At = -1;
    // The length of those that bring it to the limit on text: by default about half as
    // many as the limit on lines allows; the longest line's, as few as can be.
    qsizetype TextRecordLength = 256;
    // Toward the limit on lines, one line in this many a record, the last line one, and
    // the others Between (blank where such lines count, or one the reader passes over):
    // a test reads fewer records, where a measurement reads a record on every line.
    qsizetype LinesPerRecord = 1;
    QByteArray Between = {};
};

// Data with the records that bring it to the limit (Past: one past it) laid in as
// Shape says, Data ending in a line end where they go (where it ends in a line that is
// not blank).
inline TFile AtTheLimit(const QByteArray &Data, textfile::TBlankLines Blanks, TLimit Limit, bool Past,
                        const TShape &Shape)
{
    QByteArray head = Data.left(Shape.At < 0 ? Data.size() : Shape.At);
    const QByteArray tail = Data.mid(head.size());
    if (!head.isEmpty() && !head.endsWith('\n') && !head.endsWith('\r'))
        head += "\r\n";
    const TCounted before = Count(head, Blanks);
    const TCounted after = Count(tail, Blanks);
    const TCounted counted{before.Lines + after.Lines, before.TextBytes + after.TextBytes};
    const qsizetype past = Past ? 1 : 0;
    // How many lines, one in how many a record, and the text of the records (0: each as
    // it is).
    qsizetype lines = 1;
    qsizetype perRecord = 1;
    qsizetype text = 0;
    switch (Limit) {
    case TLimit::Lines:
        lines = textfile::MaxReadableLines - counted.Lines + past;
        perRecord = Shape.LinesPerRecord;
        break;
    case TLimit::TextBytes:
        text = textfile::MaxReadableTextBytes - counted.TextBytes + past;
        lines = (text + Shape.TextRecordLength - 1) / Shape.TextRecordLength;
        break;
    case TLimit::LineLength:
        text = textfile::MaxReadableLineLength + past;
        break;
    }
    TFile file;
    file.Bytes.reserve(head.size() + tail.size() + (text > 0 ? text : lines * 48) + 2 * lines);
    file.Bytes += head;
    for (qsizetype i = 0; i < lines; ++i) {
        if ((lines - 1 - i) % perRecord != 0) {
            file.Bytes.append(Shape.Between).append("\r\n");
            continue;
        }
        const QByteArray record = Shape.Record(file.Records++);
        file.Bytes += record;
        if (text > 0) {
            // The text shared out: the first records take one byte more.
            const qsizetype length = text / lines + (i < text % lines ? 1 : 0);
            file.Bytes.append(std::max<qsizetype>(length - record.size(), 0), ' ');
        }
        file.Bytes += "\r\n";
    }
    file.Bytes += tail;
    return file;
}

} // namespace fieldlimits
