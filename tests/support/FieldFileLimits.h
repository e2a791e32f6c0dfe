// Field files brought to a limit of the line readers (textfile::forEachLine), or one
// past it: a reader's own file followed by lines that fill it up to the number of
// lines (lines of "1"), the text of the lines or the length of one line (lines of
// Filler repeated, the kind of line a reader reads and keeps nothing of). The tests
// and the benchmarks make them alike.
#pragma once

#include "platform/TextFile.h"

#include <QByteArray>
#include <QString>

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

inline TCounted Count(const QByteArray &Data, textfile::TBlankLines Blanks)
{
    TCounted counted;
    qsizetype blanksBefore = 0;
    for (const QString &line : textfile::splitLines(textfile::fromCp1252(Data))) {
        const bool blank =
            std::all_of(line.cbegin(), line.cend(), [](QChar c) { return c <= u' ' && c != u'\0'; });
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

// Data, ended by a line end, then the lines that bring it to the limit (Past: one
// past it).
inline QByteArray AtTheLimit(QByteArray Data, textfile::TBlankLines Blanks, TLimit Limit, bool Past,
                             const QByteArray &Filler = "1")
{
    if (!Data.isEmpty() && !Data.endsWith('\n') && !Data.endsWith('\r'))
        Data += "\r\n";
    const TCounted counted = Count(Data, Blanks);
    const qsizetype past = Past ? 1 : 0;
    const auto line = [&](qsizetype length) {
        QByteArray bytes = Filler.repeated(length / Filler.size() + 1);
        bytes.truncate(length);
        return bytes + "\n";
    };
    switch (Limit) {
    case TLimit::Lines: {
        const qsizetype lines = textfile::MaxReadableLines - counted.Lines + past;
        return Data + QByteArray("1\n").repeated(lines);
    }
    case TLimit::TextBytes: {
        qsizetype room = textfile::MaxReadableTextBytes - counted.TextBytes + past;
        const qsizetype longest = textfile::MaxReadableLineLength;
        Data.reserve(Data.size() + room + room / longest + 2);
        Data += line(longest).repeated(room / longest);
        if (room % longest > 0)
            Data += line(room % longest);
        return Data;
    }
    case TLimit::LineLength:
        return Data + line(textfile::MaxReadableLineLength + past);
    }
    return Data;
}

} // namespace fieldlimits
