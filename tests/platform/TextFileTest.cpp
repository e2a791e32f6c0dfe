// Windows-1252 text files: code page, line ends, byte-order mark, safe writes and file
// names taken from inside files.
#include "platform/TextFile.h"

#include "platform/Progress.h"
#include "support/FailingDisk.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

using namespace textfile;

namespace
{

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void putBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace

TEST(TextFileCodePage, EveryByteReadsAndWritesBackUnchanged)
{
    QByteArray all;
    for (int b = 1; b < 256; ++b) {
        all += char(b);
    }
    EXPECT_EQ(toCp1252(fromCp1252(all)), all);

    const QString text = fromCp1252(QByteArray("\x80\xB0\xE9\x81\x9D\x9F"));
    EXPECT_EQ(text, QString::fromUtf8("€°é") + QChar(0x81) + QChar(0x9D) + QString::fromUtf8("Ÿ"));
}

TEST(TextFileCodePage, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(toCp1252(QString::fromUtf8("Ω = 5 µ")), QByteArray("? = 5 \xB5"));
    // A character outside the 16-bit range is one character.
    EXPECT_EQ(toCp1252(QString::fromUtf8("a😀b")), QByteArray("a?b"));
    // Control codes 0x80..0x9F other than the five undefined bytes stand for other
    // characters in this code page and cannot be written as themselves.
    EXPECT_EQ(toCp1252(QString(QChar(0x80))), QByteArray("?"));
}

TEST(TextFileRead, ByteOrderMarkAndLineEnds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString crlf = dir.filePath("crlf.txt");
    const QString lf = dir.filePath("bom_lf.txt");
    putBytes(crlf, QByteArray("#GEFID= 1, 1, 0\r\n#TESTID= \x80\xB0\xE9\r\n\r\nlast"));
    putBytes(lf, QByteArray("\xEF\xBB\xBF#GEFID= 1, 1, 0\n#TESTID= \x80\xB0\xE9\n\nlast"));
    QStringList a, b;
    ASSERT_TRUE(readLines(crlf, a));
    ASSERT_TRUE(readLines(lf, b));
    const QStringList expected{QStringLiteral("#GEFID= 1, 1, 0"), QString::fromUtf8("#TESTID= €°é"),
                               QString(), QStringLiteral("last")};
    EXPECT_EQ(a, expected);
    EXPECT_EQ(b, expected);

    EXPECT_EQ(splitLines(QStringLiteral("a\r\nb\r\n")), (QStringList{"a", "b"}));
    EXPECT_EQ(splitLines(QStringLiteral("a\rb")), (QStringList{"a", "b"}));
    EXPECT_EQ(splitLines(QString()), QStringList());
    EXPECT_EQ(splitLines(QStringLiteral("\n")), QStringList{QString()});

    QString error;
    QStringList none;
    EXPECT_FALSE(readLines(dir.filePath("missing.txt"), none, &error));
    EXPECT_FALSE(error.isEmpty());
}

// Blank lines (blanks, tabs and other control characters only) after the last line
// that is not blank are not read; those between others read as empty lines, or are
// left out where they mean nothing.
TEST(TextFileRead, LineReadersDropTheBlankLinesAtTheEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("blanks.txt");
    putBytes(path, QByteArray("first\r\n \t\r\n\r\n\x01second \r\n\r\n \n\t\r\x0C\r\n"));
    QStringList lines;
    ASSERT_TRUE(readLines(path, lines));
    EXPECT_EQ(lines, (QStringList{"first", "", "", "\x01second "}));
    ASSERT_TRUE(readLinesUtf8OrCp1252(path, lines));
    EXPECT_EQ(lines, (QStringList{"first", "", "", "\x01second "}));
    ASSERT_TRUE(readLines(path, lines, nullptr, TBlankLines::AllDropped));
    EXPECT_EQ(lines, (QStringList{"first", "\x01second "}));
    // A NUL byte is no blank: the line holding one is read.
    putBytes(path, QByteArray("first\n\0\n\n", 9));
    ASSERT_TRUE(readLines(path, lines));
    EXPECT_EQ(lines, (QStringList{"first", QString(QChar(0))}));
    // Nothing but blank lines: no line at all.
    putBytes(path, QByteArray("\r\n \r\n\t"));
    ASSERT_TRUE(readLines(path, lines));
    EXPECT_TRUE(lines.isEmpty());
}

// The limits of a file read as lines, each at its value and one past it, refused as
// reading reaches it with a reason naming the file and the limit. The lines are
// counted as they are read: a file of two million lines costs no list of them here.
TEST(TextFileRead, EachLimitOfALineReaderAtItsValueAndOnePast)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("S1.cpt");
    const auto count = [&](TBlankLines blanks, const TLineLimits &limits, QString &reason) -> qsizetype {
        qsizetype lines = 0;
        reason.clear();
        const bool read = forEachLine(
            path, blanks,
            [&lines](QByteArrayView) {
                ++lines;
                return true;
            },
            &reason, limits);
        EXPECT_EQ(read, reason.isEmpty());
        return read ? lines : -1;
    };
    struct Case {
        const char *what;
        QByteArray bytes;
        TLineLimits limits;
        // Lines read, or -1 for a refusal naming the limit.
        qsizetype lines;
        QString limit;
    };
    const QByteArray lineAtTheLimit(MaxReadableLineLength, 'x');
    // The field files' limit, as the README gives it.
    constexpr qsizetype TwoMillion = 2000000;
    const QByteArray twoMillion = QByteArray("1\n").repeated(TwoMillion);
    const Case cases[] = {
        {"the field files' line count", twoMillion, {}, TwoMillion, {}},
        {"one line more", twoMillion + "1", {}, -1, QStringLiteral("more than 2000000 lines")},
        // Blank lines after the last line are not counted; those between are lines.
        {"blank lines after the limit's lines", twoMillion + "\r\n \r\n\t\n", {}, TwoMillion, {}},
        {"a blank line between them", "1\n\n" + twoMillion.sliced(4), {}, TwoMillion, {}},
        {"a line at the length limit", lineAtTheLimit + "\r\n1", {}, 2, {}},
        {"a line one past it",
         "1\r\n" + lineAtTheLimit + "x\r\n",
         {},
         -1,
         QStringLiteral("a line longer than 10000 characters")},
        {"a line past it without a line end",
         "1\n" + QByteArray(1 << 22, '1'),
         {},
         -1,
         QStringLiteral("a line longer than 10000 characters")},
        {"a blank line past it",
         "1\n" + QByteArray(MaxReadableLineLength + 1, ' ') + "\n1",
         {},
         -1,
         QStringLiteral("a line longer than 10000 characters")},
        // The text's limit is far above what a test should write: a smaller one here.
        {"a text at its limit", QByteArray("1234\n").repeated(1 << 18), {.TextBytes = 1 << 20}, 1 << 18, {}},
        {"a text one byte past it",
         QByteArray("1234\n").repeated(1 << 18) + "1",
         {.TextBytes = 1 << 20},
         -1,
         QStringLiteral("more than 1 MiB of text")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        putBytes(path, c.bytes);
        QString reason;
        EXPECT_EQ(count(TBlankLines::AtTheEndDropped, c.limits, reason), c.lines);
        if (c.lines < 0) {
            EXPECT_TRUE(reason.startsWith(QStringLiteral("S1.cpt "))) << reason.toStdString();
            EXPECT_TRUE(reason.contains(c.limit)) << reason.toStdString();
        }
    }
    // Blank lines left out everywhere are not counted anywhere.
    putBytes(path, "1\n\n\n" + twoMillion.sliced(4));
    QString reason;
    EXPECT_EQ(count(TBlankLines::AllDropped, {}, reason), TwoMillion - 1);

    // readLines keeps what it had when it refuses.
    putBytes(path, "1\n" + lineAtTheLimit + "x");
    QStringList lines{QStringLiteral("kept")};
    EXPECT_FALSE(readLines(path, lines, &reason));
    EXPECT_EQ(lines, QStringList{QStringLiteral("kept")});
    EXPECT_EQ(reason, QStringLiteral("S1.cpt has a line longer than 10000 characters, which no file of its "
                                     "kind has: it is not read."));
}

// A taker that has what it wants stops the read: no failure, and no line after.
TEST(TextFileRead, ATakerStopsTheReadWhereItWants)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("list.txt");
    putBytes(path, "a\r\nb\r\n" + QByteArray(MaxReadableLineLength + 1, 'x'));
    QList<QByteArray> taken;
    QString reason;
    EXPECT_TRUE(forEachLine(
        path, TBlankLines::AllDropped,
        [&taken](QByteArrayView line) {
            taken << line.toByteArray();
            return taken.size() < 2;
        },
        &reason));
    EXPECT_EQ(taken, (QList<QByteArray>{"a", "b"}));
    EXPECT_TRUE(reason.isEmpty());
}

// Lines cut by the pieces the file is read in (a mebibyte): a CR LF across two pieces
// is one line end, a line across them one line.
TEST(TextFileRead, LinesAcrossThePiecesOfTheRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pieces.txt");
    constexpr qsizetype Piece = qsizetype(1) << 20;
    const QByteArray lines = QByteArray("12345678\n").repeated(Piece / 9 + 1);
    const QByteArray files[] = {
        lines.first(Piece - 1) + "\r\nend\rx",
        lines.first(Piece - 5) + "abcdefghij\r\n",
    };
    for (const QByteArray &bytes : files) {
        putBytes(path, bytes);
        QStringList read;
        ASSERT_TRUE(readLines(path, read));
        EXPECT_EQ(read, splitLines(fromCp1252(bytes)));
    }
}

TEST(TextFileRead, FilesOfOthersAreUtf8OnlyWhenTheirBytesAreValidUtf8)
{
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"plain", QStringLiteral("plain")},
        {"\xC3\xA9\xC3\xA9n \xE2\x82\xAC", QStringLiteral("één €")},
        {"\xE9\xE9n \x80", QStringLiteral("één €")},
        // An overlong form and a cut sequence are no UTF-8.
        {"\xC0\xAF", QStringLiteral("À¯")},
        {"ab\xC3", QStringLiteral("abÃ")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fromUtf8OrCp1252(c.bytes), c.text) << c.bytes.toHex().toStdString();

    // Long texts are asked in pieces that end after a line feed: a sequence across
    // the size of a piece, with no line feed near, is still one character, and a
    // Windows-1252 accent far into valid UTF-8 still makes the whole Windows-1252.
    const QByteArray shortLines = QByteArray("0123456789abcde\n").repeated(8192);
    const QByteArray longLine = QByteArray(200000, 'x');
    const struct {
        QByteArray bytes;
        QString text;
    } longCases[] = {
        {shortLines + "\xC3\xA9" + shortLines,
         QString::fromLatin1(shortLines) + QStringLiteral("é") + QString::fromLatin1(shortLines)},
        {longLine + "\xE2\x82\xAC" + longLine,
         QString::fromLatin1(longLine) + QStringLiteral("€") + QString::fromLatin1(longLine)},
        {"\xC3\xA9" + shortLines + "\xE9",
         QStringLiteral("Ã©") + QString::fromLatin1(shortLines) + QStringLiteral("é")},
        {shortLines + "\n\xC3", QString::fromLatin1(shortLines) + QStringLiteral("\nÃ")},
    };
    for (const auto &c : longCases)
        EXPECT_EQ(fromUtf8OrCp1252(c.bytes), c.text) << c.bytes.size();
    // Decoded piece by piece, the same texts.
    for (const auto &c : cases)
        EXPECT_EQ(fromUtf8OrCp1252Reported(c.bytes), c.text) << c.bytes.toHex().toStdString();
    for (const auto &c : longCases)
        EXPECT_EQ(fromUtf8OrCp1252Reported(c.bytes), c.text) << c.bytes.size();

    QTemporaryDir dir;
    const QString path = dir.filePath("utf8.gef");
    putBytes(path, "\xEF\xBB\xBF#MEASUREMENTTEXT= 3, \xC3\xA9\xC3\xA9n\r\n#EOH=\r\n");
    QStringList lines;
    ASSERT_TRUE(readLinesUtf8OrCp1252(path, lines));
    EXPECT_EQ(lines, QStringList({QStringLiteral("#MEASUREMENTTEXT= 3, één"), QStringLiteral("#EOH=")}));
    QString text;
    ASSERT_TRUE(readTextUtf8OrCp1252(path, text));
    EXPECT_EQ(text, QStringLiteral("#MEASUREMENTTEXT= 3, één\r\n#EOH=\r\n"));
}

// A text of megabytes decoded a megabyte at a time, in each of the three ways, reads as
// the whole decoded at once (a byte-order mark after a line feed far into UTF-8 stays a
// character, the one at the start goes), and the pieces are reported in order.
TEST(TextFileRead, ALongTextIsDecodedInReportedPieces)
{
    class Recorder : public progress::TListener
    {
      public:
        void Show(int percent) override { Shown.push_back(percent); }
        std::vector<int> Shown;
    };
    const QByteArray lines = QByteArray("0.020 1.234 0.0123 -9999\n").repeated(200000);
    const struct {
        const char *kind;
        QByteArray bytes;
    } cases[] = {
        {"ASCII", lines},
        {"UTF-8", "\xEF\xBB\xBF" + lines + "\xC3\xA9\n\xEF\xBB\xBF" + lines},
        {"Windows-1252", lines + "\xE9\n" + lines},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        Recorder recorder;
        progress::TListener *before = progress::SetListener(&recorder);
        const QString text = fromUtf8OrCp1252Reported(c.bytes);
        progress::SetListener(before);
        EXPECT_EQ(text, fromUtf8OrCp1252(c.bytes));
        ASSERT_GE(recorder.Shown.size(), 5u);
        EXPECT_EQ(recorder.Shown.front(), 0);
        EXPECT_GE(recorder.Shown.back(), 80);
        EXPECT_TRUE(std::is_sorted(recorder.Shown.begin(), recorder.Shown.end()));
    }
}

TEST(TextFileRead, FirstLineOnlyFromTheFirstKilobytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char *name;
        QByteArray bytes;
        QString line;
    } cases[] = {
        {"crlf.D01", QByteArray("Cpt : S1.012\r\nsecond"), QStringLiteral("Cpt : S1.012")},
        {"bom_lf.D01", QByteArray("\xEF\xBB\xBF\xE9t\xE9\nsecond"), QString::fromUtf8("été")},
        {"cr.D01", QByteArray("CONVERTED\rsecond"), QStringLiteral("CONVERTED")},
        {"empty.D01", QByteArray(), QString()},
        // A binary file without a line end: only its first 4096 bytes are read.
        {"binary.D01", QByteArray(100000, 'x'), QString(4096, QLatin1Char('x'))},
    };
    for (const auto &c : cases) {
        const QString path = dir.filePath(c.name);
        putBytes(path, c.bytes);
        QString line = QStringLiteral("old");
        ASSERT_TRUE(readFirstLine(path, line)) << c.name;
        EXPECT_EQ(line, c.line) << c.name;
    }
    QString line, error;
    EXPECT_FALSE(readFirstLine(dir.filePath("missing.txt"), line, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(TextFileRead, FileAboveOneGibibyteIsRefusedWithItsName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("huge.gef");
    {
        // A sparse file: its size is above the limit without using the disk.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(MaxReadableFileSize + 1));
    }
    QString error;
    QStringList lines{QStringLiteral("kept")};
    EXPECT_FALSE(readLines(path, lines, &error));
    EXPECT_EQ(error, QStringLiteral("huge.gef is larger than 1 GiB and is not read."));
    EXPECT_EQ(lines, QStringList{QStringLiteral("kept")});
    QByteArray bytes("kept");
    EXPECT_FALSE(readBytes(path, bytes, &error));
    EXPECT_EQ(bytes, QByteArray("kept"));
}

TEST(TextFileWrite, LinesEndInCrLfInTheCodePage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.txt");
    QString error;
    ASSERT_TRUE(writeLines(path, {QString::fromUtf8("€°é Ω"), QString(), QStringLiteral("end")}, &error))
        << error.toStdString();
    EXPECT_EQ(fileBytes(path), QByteArray("\x80\xB0\xE9 ?\r\n\r\nend\r\n"));

    // Read and written again, a file with every kind of byte comes back the same.
    const QString source = dir.filePath("source.txt");
    putBytes(source, QByteArray("\x80\x81\x8D\x8F\x90\x9D\xB0\xE9\xFF line\r\nsecond\r\n"));
    QStringList lines;
    ASSERT_TRUE(readLines(source, lines));
    ASSERT_TRUE(writeLines(path, lines));
    EXPECT_EQ(fileBytes(path), fileBytes(source));

    ASSERT_TRUE(writeText(path, QString::fromUtf8("a\r\nb°")));
    EXPECT_EQ(fileBytes(path), QByteArray("a\r\nb\xB0"));
}

TEST(TextFileWrite, FailureLeavesTheOldFileAndSaysSo)
{
    QTemporaryDir dir;
    // The new file beside the target cannot be made: the folder takes no new files,
    // though the target itself may be written.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString target = dir.filePath(QStringLiteral("kept.txt"));
    const QByteArray old("old content\r\n\x80\r\n");
    putBytes(target, old);
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0666), 0);
    QString error;
    {
        // Root writes into any folder: the test meets the file system as "nobody".
        const failing_disk::FilesAsNobody nobody;
        EXPECT_FALSE(writeLines(target, {QStringLiteral("new content")}, &error));
    }
    EXPECT_EQ(error, qt_error_string(EACCES));
    EXPECT_EQ(fileBytes(target), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left";

    // A folder that cannot exist: its parent is a file.
    const QString plainFile = dir.filePath("plain.txt");
    putBytes(plainFile, "x");
    error.clear();
    EXPECT_FALSE(writeLines(plainFile + "/inner.txt", {QStringLiteral("a")}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(fileBytes(plainFile), QByteArray("x"));

    // A folder in the way of the target.
    QDir(dir.path()).mkdir("folder.txt");
    EXPECT_FALSE(writeLines(dir.filePath("folder.txt"), {QStringLiteral("a")}, &error));
    EXPECT_TRUE(QFileInfo(dir.filePath("folder.txt")).isDir());
}

TEST(TextFileNames, FileNamePartOfPathsFromFiles)
{
    struct Case {
        const char *path;
        const char *name;
    };
    const Case cases[] = {
        {"..\\..\\x.gef", "x.gef"},
        {"C:\\old\\x.gef", "x.gef"},
        {"/home/a/x.gef", "x.gef"},
        {"sub/dir\\x.gef", "x.gef"},
        {"x.gef", "x.gef"},
        {"C:\\old\\", ""},
        {"..", ""},
        {"a\\..", ""},
        {"", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(fileNamePart(QString::fromLatin1(c.path)), QString::fromLatin1(c.name)) << c.path;
    }
}
