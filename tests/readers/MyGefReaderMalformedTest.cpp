// Broken and hostile files through the program's own GEF reader: it fails only on a
// file it cannot read (and then keeps the file it had open), and answers every
// question on any content, quickly, with the defaults where the content gives none.
#include "gefio/MyGEF_routines.h"
#include "model/MySysUtils.h"
#include "platform/TextFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>

namespace
{

// Writes the bytes into the test's folder, truncating any earlier file of that name, and checks
// that every byte was written. The checks do not stop the test, so the path comes back even when
// the write failed. The later cases all reuse "case.gef", which is why truncation matters.
QString WriteFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
}

// Each test gets a fresh temporary folder, and its helpers make the awkward kinds of entry in it:
// a named pipe, a symbolic link and a sub-folder.
class MyGefReaderMalformedTest : public ::testing::Test
{
  protected:
    QString Fifo(const QString &name)
    {
        const QString path = dir.filePath(name);
        // The pipe gets only owner read and write; nothing ever opens it to write.
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    }
    QString Link(const QString &name, const QString &target)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(QFile::link(target, path));
        return path;
    }
    QString Folder(const QString &name)
    {
        // mkdir fails on a name that already exists, and then the check reports it.
        EXPECT_TRUE(QDir(dir.path()).mkdir(name));
        return dir.filePath(name);
    }

    QTemporaryDir dir;
};

// Every case first opens a good file, then tries a bad one. The failed open must throw an
// EInOutError naming the reason, and the reader must still answer from the first file.
TEST_F(MyGefReaderMalformedTest, FileItCannotReadRaisesAndTheOpenFileStays)
{
    const QString open = WriteFile(dir, "open.gef", "#TESTID= kept\r\n#LASTSCAN= 2\r\n#EOH=\r\n1\r\n2\r\n");
    const QString huge = dir.filePath("huge.gef");
    {
        // Sparse: above the limit without using the disk.
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Closing the file at the end of this block, before any reader opens it, leaves a size of
        // exactly one byte over the limit.
        ASSERT_TRUE(file.resize(textfile::MaxReadableFileSize + 1));
    }
    struct Case {
        const char *what;
        QString path;
        QString reason;
    };
    // The missing file has an empty reason, which any message contains, so only the throw is
    // checked. "#TESTID= " is 9 characters, so 19,992 sevens make a line of 20,001. The data line
    // of 256,001 ones has no line end at all.
    const Case cases[] = {
        {"a file above 1 GiB", huge, textfile::tooLargeText(huge)},
        {"a missing file", dir.filePath("gone.gef"), QString()},
        {"a header line of 20,001 characters",
         WriteFile(dir, "long.gef", "#TESTID= " + QByteArray(20000 - 8, '7') + "\r\n#EOH=\r\n1\r\n"),
         "long.gef has a header line longer than 20000 characters"},
        {"a data line of 256,001 characters",
         WriteFile(dir, "wide.gef", "#EOH=\r\n" + QByteArray(256001, '1')),
         "wide.gef has a data line longer than 256000 characters"},
        // Each would block the open or be read without end.
        {"a named pipe", Fifo("fifo.gef"), "fifo.gef is not a regular file (a named pipe)"},
        {"a link to /dev/zero", Link("zero.gef", "/dev/zero"), "zero.gef is not a regular file (a device)"},
        {"a link to /dev/urandom", Link("urandom.gef", "/dev/urandom"),
         "urandom.gef is not a regular file (a device)"},
        {"a folder", Folder("folder.gef"), "folder.gef is not a regular file (a folder)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TMyGefReader reader;
        reader.open_my_gef_to_read(open);
        try {
            reader.open_my_gef_to_read(c.path);
            // If no throw comes, the checks below still run, against whatever the reader then
            // holds.
            ADD_FAILURE() << "the file was opened";
        } catch (const EInOutError &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(c.reason)) << e.what();
        }
        // The values come from open.gef: TESTID kept, LASTSCAN 2 and two data lines.
        ASSERT_TRUE(reader.IsOpen());
        EXPECT_EQ(reader.get_my_testid(), "kept");
        EXPECT_EQ(reader.get_my_lastscan(), 2);
        EXPECT_EQ(reader.DataLineCount(), 2);
        reader.close_my_gef_to_read();
    }
}

TEST_F(MyGefReaderMalformedTest, AnyContentIsAnsweredWithTheDefaultsWhereItGivesNone)
{
    // The expected test id keeps 0x00 and 0xFF as the characters U+0000 and U+00FF, one character
    // per byte.
    const QByteArray zeroAndFf = QByteArray("#TESTID= A") + '\0' + "B" + '\xFF' + "\r\n";
    // The longest header line read: 20,000 characters.
    const QByteArray longValue(20000 - 9, '7');
    struct Case {
        const char *what;
        QByteArray bytes;
        std::function<void(TMyGefReader &)> check;
    };
    const Case cases[] = {
        {"an empty file", QByteArray(),
         [](TMyGefReader &r) {
             // Without #EOH= no data section begins, and every count falls to its default, with
             // the first scan at 1.
             EXPECT_FALSE(r.get_my_BeginData());
             EXPECT_EQ(r.get_my_lastscan(), 0);
             EXPECT_EQ(r.get_my_firstscan(), 1);
             EXPECT_EQ(r.get_my_column(), 0);
             EXPECT_EQ(r.DataLineCount(), 0);
             EXPECT_TRUE(r.ReadLine().isEmpty());
         }},
        {"LASTSCAN and COLUMN of 2,000,000,000 over two described columns",
         "#COLUMN= 2000000000\r\n#COLUMNINFO= 1, m, length, 1\r\n#COLUMNINFO= 2, MPa, qc, 2\r\n"
         "#LASTSCAN= 2000000000\r\n#EOH=\r\n0 1\r\n",
         [](TMyGefReader &r) {
             // These huge counts are taken as given from a file of one data line.
             EXPECT_EQ(r.get_my_lastscan(), 2000000000);
             EXPECT_EQ(r.get_my_column(), 2000000000);
             EXPECT_EQ(r.DataLineCount(), 1);
             EXPECT_EQ(r.LastDescribedColumn(), 2);
             EXPECT_EQ(r.get_my_columninfo_nummer(2), 2);
             // Undescribed: a penetration length, found without a pass per column.
             QElapsedTimer timer;
             timer.start();
             // About 200,000 lookups must fit in the 5-second bound. An ASSERT stops at the first
             // column that does not report 1.
             for (int n = 3; n < 200000; ++n)
                 ASSERT_EQ(r.get_my_columninfo_nummer(n), 1);
             EXPECT_DOUBLE_EQ(r.get_my_Columnvoid(2000000000), TMyGefReader::NoColumnVoid);
             EXPECT_LT(timer.elapsed(), 5000);
         }},
        {"bytes 0x00 and 0xFF in a header", zeroAndFf + "#LASTSCAN= 1\r\n#EOH=\r\n5\r\n",
         [](TMyGefReader &r) {
             EXPECT_EQ(r.get_my_testid(), QStringLiteral("A") + QChar(0) + QStringLiteral("B") + QChar(0xFF));
             EXPECT_EQ(r.get_my_lastscan(), 1);
         }},
        {"a header line of 20,000 and a data line of 100,000 characters",
         "#TESTID= " + longValue + "\r\n#EOH=\r\n1" + QByteArray(100000 - 2, ' ') + "2\r\n",
         [&longValue](TMyGefReader &r) {
             EXPECT_EQ(r.get_my_testid(), QString::fromLatin1(longValue));
             ASSERT_TRUE(r.get_my_BeginData());
             const QStringView line = r.ReadLine();
             EXPECT_EQ(line.size(), 100000);
             // Columns count from 0 and a run of spaces is one separator, so column 1 is "2".
             // Column 5000 is past the last field and gives that field again.
             EXPECT_DOUBLE_EQ(TMyGefReader::get_my_data(line, 1, " "), 2);
             EXPECT_DOUBLE_EQ(TMyGefReader::get_my_data(line, 5000, " "), 2);
         }},
        {"blank lines in the header, between the scans and after them",
         "\r\n#TESTID= kept\r\n \t\r\n\r\n#LASTSCAN= 3\n\n#EOH=\r\n\r\n1 2\r\n \r\n\r\n3 4!\r\n!\r\n5 6\n"
         "\r\n \r\n\n",
         [](TMyGefReader &r) {
             EXPECT_EQ(r.get_my_testid(), "kept");
             EXPECT_EQ(r.get_my_lastscan(), 3);
             // The header's blank lines and bare "\n" line ends do not stop the keys being read.
             EXPECT_EQ(r.ScanLineCount(), 3);
             // The blank data lines count where scans follow them; none after the last.
             EXPECT_EQ(r.DataLineCount(), 7);
             // Every line has its place, read in turn or after a jump.
             const std::vector<QString> lines = {"", "1 2", "", "", "3 4", "", "5 6"};
             // The second round shows that get_my_BeginData goes back to the first data line.
             // After the seventh line ReadLine gives empty text.
             for (int round = 0; round < 2; ++round) {
                 ASSERT_TRUE(r.get_my_BeginData());
                 for (const QString &line : lines)
                     EXPECT_EQ(r.ReadLine().toString(), line);
                 EXPECT_TRUE(r.ReadLine().isEmpty());
             }
             ASSERT_TRUE(r.get_my_BeginData());
             // The first data line is blank, so field 0 gives 0; field 1 of "1 2" gives 2.
             EXPECT_EQ(TMyGefReader::get_my_data(r.ReadLine(), 0, " "), 0);
             EXPECT_EQ(TMyGefReader::get_my_data(r.ReadLine(), 1, " "), 2);
             // Line ends and blank lines count as the text they were.
             EXPECT_EQ(r.CharacterCount(), 62);
         }},
        {"a data line cut in its last field", "#COLUMN= 3\r\n#EOH=\r\n1 2 3\r\n4 5",
         [](TMyGefReader &r) {
             // The last line counts even without a line end.
             EXPECT_EQ(r.DataLineCount(), 2);
             ASSERT_TRUE(r.get_my_BeginData());
             r.ReadLine();
             const QStringView cut = r.ReadLine();
             // The missing field gives the last one again.
             EXPECT_EQ(TMyGefReader::get_my_data_fields(cut, " "), (std::vector<double>{4, 5}));
             EXPECT_DOUBLE_EQ(TMyGefReader::get_my_data(cut, 2, " "), 5);
         }},
    };
    // Each case writes over case.gef in the same folder and opens it with a reader of its own,
    // which is closed after the checks.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TMyGefReader reader;
        reader.open_my_gef_to_read(WriteFile(dir, "case.gef", c.bytes));
        c.check(reader);
        reader.close_my_gef_to_read();
    }
}

} // namespace
