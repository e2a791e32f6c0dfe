// The GEF library's reader, through its C interface, on files nobody should
// write: absurd counts, cut-off data, endless lines, stray bytes, nothing at
// all, and a file too large to hold. Each ends in the library's own error
// records; what the header stored before a failure stays readable.
#include "sonvel/sonvel.h"
#include "support/NotRegularFiles.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{

struct ReadOutcome {
    int32_t result = -1;
    std::vector<int32_t> codes;
    std::vector<std::string> texts;
};

// A fresh record reads the bytes from a file of its own; the library's
// temporary files go to the same folder.
class SonvelReadMalformed : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        if (const char *old = std::getenv("TMP"))
            previousTmp = old;
        ::setenv("TMP", folder.path().toLocal8Bit().constData(), 1);
        ASSERT_EQ(init_gef(), 1);
    }
    void TearDown() override
    {
        free_gef();
        if (previousTmp)
            ::setenv("TMP", previousTmp->c_str(), 1);
        else
            ::unsetenv("TMP");
    }

    std::string write(const QByteArray &bytes)
    {
        const QString path = folder.filePath("input.gef");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path.toStdString();
    }

    ReadOutcome read(const std::string &path)
    {
        ReadOutcome outcome;
        outcome.result = read_gef(path.c_str());
        for (int32_t code = get_error_code(); code != 0; code = get_error_code()) {
            outcome.codes.push_back(code);
            outcome.texts.push_back(get_error_text(code));
        }
        return outcome;
    }

    QTemporaryDir folder;
    std::optional<std::string> previousTmp;
};

// The bytes of a literal, NUL bytes included.
template <size_t N> QByteArray literal(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

QByteArray repeated(const char *piece, int times)
{
    return QByteArray(piece).repeated(times);
}

struct MalformedCase {
    const char *name;
    QByteArray bytes;
    int32_t result;
    std::vector<int32_t> codes; // every error record of the read, in order
    int32_t column;             // COLUMN as read afterwards (32767: absent)
    int32_t scans;              // scans of the matrix afterwards (-1: unknown)
};

const QByteArray Gef = "#GEFID= 1, 1, 0\r\n";

std::vector<MalformedCase> malformedCases()
{
    return {
        {"empty file", "", 0, {9, 37}, 32767, -1},
        // The header's count of scans is no guide to the matrix: the data
        // block decides.
        {"LASTSCAN of two billion",
         Gef + "#COLUMN= 2\r\n#LASTSCAN= 2000000000\r\n#EOH=\r\n1 2\r\n3 4\r\n",
         1,
         {},
         2,
         2},
        {"COLUMN of two billion, text data",
         Gef + "#COLUMN= 2000000000\r\n#EOH=\r\n1 2\r\n3 4\r\n",
         1,
         {1004},
         2000000000,
         0},
        {"COLUMN of two billion, binary data",
         Gef + "#COLUMN= 2000000000\r\n#DATAFORMAT= BINARY\r\n#DATATYPE= INT2\r\n#EOH=\r\n" +
             repeated("\x01\x02", 64),
         1,
         {},
         2000000000,
         0},
        {"last record cut short", Gef + "#COLUMN= 3\r\n#EOH=\r\n1 2 3\r\n4 5", 1, {1004}, 3, 1},
        {"record cut short before its separators",
         Gef + "#COLUMN= 2\r\n#COLUMNSEPARATOR= ;\r\n#RECORDSEPARATOR= !\r\n#EOH=\r\n1;2;!\r\n3\r\n4;5;!\r\n",
         0,
         {1006, 1001},
         2,
         -1},
        // The field is cut, the line goes on past where the header parser
        // looks for the next "#", and the data block starts inside it.
        {"header line of 100,000 characters",
         Gef + "#COLUMN= 1\r\n#COMMENT= " + QByteArray(100000, 'x') + "\r\n#EOH=\r\n1\r\n",
         0,
         {11, 10, 1005, 1001},
         1,
         -1},
        {"data line of 100,000 characters",
         Gef + "#COLUMN= 1\r\n#EOH=\r\n" + repeated("1.5 ", 25000) + "\r\n",
         1,
         {},
         1,
         25000},
        {"0x00 in the GEFID line",
         literal("#GEFID\0= 1, 1, 0\r\n#COLUMN= 1\r\n#EOH=\r\n1\r\n"),
         0,
         {9, 37},
         32767,
         -1},
        // 0xFF counts as a blank before the keyword, and a field ends at 0x00
        // for the store.
        {"0x00 and 0xFF in a header line",
         Gef + literal("#COLUMN= 1\r\n#\xff\xff"
                       "COMPANYID= Ac\0me, 1, 31\r\n#EOH=\r\n1\r\n"),
         1,
         {},
         1,
         1},
        // Bytes 0xFF count as blanks, line ends too: the "#EOH" of the next
        // line becomes an unknown keyword and the header never ends.
        {"0xFF as a keyword", Gef + "#COLUMN= 1\r\n#\xff\xff\xff\r\n#EOH=\r\n1\r\n", 0, {4, 10}, 1, -1},
    };
}

TEST_F(SonvelReadMalformed, EndsInTheLibrarysErrorsAndKeepsWhatWasStored)
{
    for (const MalformedCase &c : malformedCases()) {
        SCOPED_TRACE(c.name);
        const ReadOutcome outcome = read(write(c.bytes));
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.codes, c.codes);
        EXPECT_EQ(get_column(), c.column);
        EXPECT_EQ(get_nr_scans(), c.scans);
        // The temporary files of the data block are gone, whatever happened.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"input.gef"});
    }
}

TEST_F(SonvelReadMalformed, KeepsTheMessagesOfTheFailedRead)
{
    const std::string path =
        write(Gef + "#COLUMN= 2\r\n#COLUMNSEPARATOR= ;\r\n#RECORDSEPARATOR= !\r\n#EOH=\r\n1;2;!\r\n3\r\n");
    const ReadOutcome outcome = read(path);
    ASSERT_EQ(outcome.texts.size(), 2u);
    EXPECT_EQ(outcome.texts[0], " GEF-DATA: No valid columnseparator was found after scan 2, column 1\n");
    EXPECT_EQ(outcome.texts[1], " GEF-DATA: Errors found while reading the data block of " + path + ".\n");
}

TEST_F(SonvelReadMalformed, ReadsTheValuesOfALongDataLine)
{
    ASSERT_EQ(read(write(Gef + "#COLUMN= 2\r\n#EOH=\r\n" + repeated("1.5 -2 ", 20000))).result, 1);
    ASSERT_EQ(get_nr_scans(), 20000);
    EXPECT_EQ(get_data(1, 1), 1.5);
    EXPECT_EQ(get_data(2, 20000), -2.0);
}

TEST_F(SonvelReadMalformed, ReadsTheFieldsAroundStrayBytes)
{
    ASSERT_EQ(read(write(Gef + literal("#\xff"
                                       "COMPANYID= Ac\0me, 1\xff, 31\r\n#COLUMN= 1\r\n#EOH=\r\n7\r\n")))
                  .result,
              1);
    EXPECT_STREQ(get_companyid_naam(), "Ac");
    EXPECT_EQ(get_companyid_landcode(), 31);
    EXPECT_EQ(get_data(1, 1), 7.0);
}

// Every comment line past the last slot looks for a free one and is dropped;
// a header of nothing else reads in about the time its data would.
TEST_F(SonvelReadMalformed, DropsTheCommentsPastTheLastSlot)
{
    ASSERT_EQ(read(write(Gef + "#COLUMN= 1\r\n" + repeated("#COMMENT= note\r\n", 100000) + "#EOH=\r\n1\r\n"))
                  .result,
              1);
    EXPECT_STREQ(get_comment(1500), "note");
    EXPECT_EQ(get_comment_flag(1501), 0);
    EXPECT_EQ(get_data(1, 1), 1.0);
}

// A file above 1 GiB is refused before anything is read from it. The file is
// sparse: it takes no room on the disk.
TEST_F(SonvelReadMalformed, RefusesAFileAboveOneGibibyte)
{
    const std::string path = write(Gef + "#COLUMN= 1\r\n#EOH=\r\n1\r\n");
    const qint64 size = (qint64(1) << 30) + 1;
    ASSERT_TRUE(QFile::resize(QString::fromStdString(path), size));
    const ReadOutcome outcome = read(path);
    EXPECT_EQ(outcome.result, 0);
    ASSERT_EQ(outcome.codes, std::vector<int32_t>{22});
    EXPECT_EQ(outcome.texts[0],
              " GEF 100:\tUnsufficient memory is available to store 1048576 Kbytes of data.\n");
    EXPECT_EQ(get_column_flag(), 0);
    EXPECT_EQ(get_nr_scans(), -1);
}

// A named pipe and devices are no files to read: each is refused at once, as a file
// that cannot be read is (the pipe would block the open for good, the devices never
// end), and nothing is read from it.
TEST_F(SonvelReadMalformed, RefusesWhatIsNoRegularFile)
{
    const std::string missing = folder.filePath("missing.gef").toStdString();
    const ReadOutcome unreadable = read(missing);
    ASSERT_EQ(unreadable.result, 0);
    const std::string fifo = folder.filePath("fifo.gef").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = folder.filePath("zero.gef").toStdString();
    ASSERT_TRUE(QFile::link("/dev/zero", QString::fromStdString(zero)));
    const std::string urandom = folder.filePath("urandom.gef").toStdString();
    ASSERT_TRUE(QFile::link("/dev/urandom", QString::fromStdString(urandom)));
    for (const std::string &path : {fifo, zero, urandom}) {
        SCOPED_TRACE(path);
        const ReadOutcome outcome = read(path);
        EXPECT_EQ(outcome.result, 0);
        EXPECT_EQ(outcome.codes, unreadable.codes);
        EXPECT_EQ(get_nr_scans(), -1);
    }
    // The code texts are read the same way: refused as a file that is not there.
    const auto loadCodeTexts = [](const std::string &path) {
        EXPECT_EQ(load_codetexts(path.c_str()), 0);
        std::vector<int32_t> codes;
        for (int32_t code = get_error_code(); code != 0; code = get_error_code())
            codes.push_back(code);
        return codes;
    };
    const std::vector<int32_t> noCodeFile = loadCodeTexts(missing);
    ASSERT_FALSE(noCodeFile.empty());
    for (const std::string &path : {fifo, zero, urandom}) {
        SCOPED_TRACE(path + " as the code texts");
        const not_regular::Deadline deadline(10);
        EXPECT_EQ(loadCodeTexts(path), noCodeFile);
    }
}

} // namespace
