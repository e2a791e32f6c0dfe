// The GEF file read in pieces: what is kept of its lines, and what is told of the
// blank lines left out, are what a plain pass over the whole file, byte by byte,
// finds; wherever a piece ends (inside a CR LF, a run of empty lines, a line).
#include "gefio/GefFileBytes.h"

#include "GefTestFiles.h"

#include <QTemporaryDir>

#include <random>
#include <utility>
#include <vector>

namespace
{

// What the reader must make of a file.
struct Expected {
    QByteArray Kept;
    qsizetype Characters = 0;
    std::vector<std::pair<qsizetype, qsizetype>> Runs;
};

// Byte by byte: lines end at CR, LF or CR LF (kept as the CR); a line of nothing but
// blanks and control characters (no NUL) is left out, counted where it stands in the
// data block.
Expected SplitWhole(const QByteArray &File)
{
    Expected expected;
    bool header = true;
    qsizetype dataLines = 0;
    qsizetype blanks = 0;
    qsizetype start = 0;
    const auto endLine = [&](qsizetype end, bool lineEnd) {
        const QByteArray line = File.mid(start, end - start);
        const bool blank =
            std::all_of(line.begin(), line.end(), [](char c) { return uchar(c) <= ' ' && c != 0; });
        if (blank) {
            expected.Characters += line.size() + 1;
            if (!header)
                ++blanks;
            return;
        }
        if (header && line.contains("#EOH"))
            header = false;
        else if (!header) {
            ++dataLines;
            if (blanks > 0)
                expected.Runs.emplace_back(dataLines - 1, std::exchange(blanks, 0));
        }
        expected.Kept += line;
        if (lineEnd)
            expected.Kept += File[end];
    };
    for (qsizetype i = 0; i < File.size(); ++i) {
        if (File[i] != '\r' && File[i] != '\n')
            continue;
        endLine(i, true);
        if (File[i] == '\r' && i + 1 < File.size() && File[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < File.size())
        endLine(File.size(), false);
    return expected;
}

// A sounding of a little more than two mebibytes whose data block mixes every line
// end, runs of empty lines of each kind (sixteen bytes and more, and shorter), blank
// lines of blanks and tabs, and NUL characters; its header first grows by Shift
// bytes, so that the pieces end elsewhere in it.
QByteArray MixedFile(int Shift, unsigned Seed)
{
    QByteArray file = "#GEFID= 1, 1, 0\r\n#COLUMN= 2\r\n#REMARK= " + QByteArray(Shift, 'x') + "\r\n";
    file += "\n\r\n\r \t\r\n#LASTSCAN= 3\r#EOH=\r\n";
    std::mt19937 random(Seed);
    const char *const lineEnds[] = {"\r\n", "\n", "\r"};
    const char *const emptyLines[] = {"\n", "\r\n", "\r"};
    for (int scan = 0; file.size() < (qsizetype(2) << 20) + 4096; ++scan) {
        file += QByteArray::number(scan) + " 1.5";
        if (random() % 50 == 0)
            file += '\0';
        file += lineEnds[random() % 3];
        switch (random() % 8) {
        case 0:
            file += QByteArray(qsizetype(1 + random() % 40), '\n');
            break;
        case 1:
            for (unsigned i = 0, n = 1 + random() % 20; i < n; ++i)
                file += "\r\n";
            break;
        case 2:
            for (unsigned i = 0, n = 1 + random() % 5; i < n; ++i)
                file += emptyLines[random() % 3];
            break;
        case 3:
            file += " \t ";
            file += lineEnds[random() % 3];
            break;
        default:
            break;
        }
    }
    return file + "7 8";
}

TEST(GefFileBytes, PiecesReadAsTheWholeFile)
{
    QTemporaryDir dir;
    for (int shift = 0; shift < 20; ++shift) {
        SCOPED_TRACE(shift);
        const QByteArray file = MixedFile(shift, unsigned(shift));
        const Expected expected = SplitWhole(file);
        QString text, reason;
        geffile::TLeftOut leftOut;
        ASSERT_TRUE(geffile::ReadText(gef_test::WriteFile(dir, QStringLiteral("mixed.gef"), file), text,
                                      reason, leftOut))
            << reason.toStdString();
        EXPECT_TRUE(text == QString::fromLatin1(expected.Kept));
        EXPECT_EQ(leftOut.Characters, expected.Characters);
        std::vector<std::pair<qsizetype, qsizetype>> runs;
        for (const geffile::TBlankRun &run : leftOut.DataRuns)
            runs.emplace_back(run.Before, run.Count);
        EXPECT_EQ(runs, expected.Runs);
    }
}

} // namespace
