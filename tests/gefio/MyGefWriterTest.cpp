// The own GEF line writer: one line per keyword routine, its number formats, and the
// safe replacement of the target file.
#include "gefio/MyGEF_routines.h"

#include "GefExportTestSounding.h"
#include "model/MySysUtils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using gef_export_test::ReadBytes;

namespace
{

class MyGefWriterTest : public ::testing::Test
{
  protected:
    // The file written by the routine between open and close.
    QByteArray Written(const std::function<void()> &routine)
    {
        const QString path = dir.filePath("out.gef");
        open_my_gef(path);
        routine();
        close_my_gef();
        return ReadBytes(path);
    }
    // The one line the routine wrote after the GEFID line, without its CR LF.
    QByteArray Line(const std::function<void()> &routine)
    {
        // Strips the GEFID line and the closing CR LF, so what is left is exactly what the routine
        // wrote; a leftover LF means the routine wrote more than one line.
        QByteArray bytes = Written(routine);
        const QByteArray gefid = "#GEFID= 1, 1, 0\r\n";
        EXPECT_TRUE(bytes.startsWith(gefid));
        // The prefix is removed even when the check above fails; the comparison of the result then
        // fails as well.
        bytes.remove(0, gefid.size());
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        bytes.chop(2);
        EXPECT_FALSE(bytes.contains('\n')) << bytes.constData();
        return bytes;
    }
    // Hidden is included so that a leftover temporary file with a leading dot would also show in
    // the listing.
    QStringList FolderEntries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    // A new folder for each test, which QTemporaryDir removes at teardown; every Written call
    // reuses out.gef inside it.
    QTemporaryDir dir;
};

TEST_F(MyGefWriterTest, EveryRoutineWritesItsLine)
{
    struct Case {
        std::function<void()> routine;
        const char *line;
    };
    // Worked formats: PARENT gives 12.345 two decimals ("12.35") and ZID three ("1.235"). The ZID
    // third value is written once it is not 0, even when it rounds to "0.000". XYID writes its
    // deltas only when both are non-zero. MEASUREMENTTEXT drops an empty last text but keeps an
    // empty second one as a trailing ", ".
    const Case cases[] = {
        {[] { set_my_projectid("P1", "", ""); }, "#PROJECTID= P1"},
        {[] { set_my_projectid("P1", "12", ""); }, "#PROJECTID= P1, 12"},
        {[] { set_my_projectid("P1", "12", "sub"); }, "#PROJECTID= P1, 12, sub"},
        // An empty number drops the sub-project too.
        {[] { set_my_projectid("P1", "", "sub"); }, "#PROJECTID= P1"},
        {[] { set_my_PROJECTNAME("Harbour"); }, "#PROJECTNAME= Harbour"},
        {[] { set_my_TESTID("CPT01"); }, "#TESTID= CPT01"},
        {[] { set_my_FILEOWNER(""); }, "#FILEOWNER= "},
        {[] { set_my_COMPANYID("ACME", "123", 31); }, "#COMPANYID= ACME, 123, 31"},
        {[] { set_my_FILEDATE(rtl::EncodeDate(2024, 3, 5)); }, "#FILEDATE= 2024, 03, 05"},
        {[] { set_my_FILEDATE(rtl::EncodeDate(2024, 11, 25)); }, "#FILEDATE= 2024, 11, 25"},
        // The date origin.
        {[] { set_my_STARTDATE(0); }, "#STARTDATE= 1899, 12, 30"},
        {[] { set_my_STARTTIME(7, 5, 0); }, "#STARTTIME= 07, 05, 00"},
        {[] { set_my_STARTTIME(10, 9, 59); }, "#STARTTIME= 10, 09, 59"},
        {[] { set_my_PROCEDURECODE("GEF-CPT-Report", 1, 1, 0, "-"); },
         "#PROCEDURECODE= GEF-CPT-Report, 1, 1, 0, -"},
        {[] { set_my_REPORTCODE("GEF-CPT-Report", 1, 1, 0); }, "#REPORTCODE= GEF-CPT-Report, 1, 1, 0"},
        {[] { set_my_child(1, "CPT01.D01.GEF", 5.0, "m", "penetration length", 2, "test 1"); },
         "#CHILD= 1, CPT01.D01.GEF, 5.00, m, penetration length, 2, test 1"},
        {[] { set_my_parent("CPT01.GEF", 12.345, "m", "penetration length", 1, "# of test"); },
         "#PARENT= CPT01.GEF, 12.35, m, penetration length, 1, # of test"},
        {[] { set_my_ZID(31000, 1.2345, 0); }, "#ZID= 31000, 1.235"},
        {[] { set_my_ZID(31000, -1.58, 0.0001); }, "#ZID= 31000, -1.580, 0.000"},
        {[] { set_my_XYID(31000, 12.5, 7.25, 0, 0); }, "#XYID= 31000, 12.500, 7.250"},
        {[] { set_my_XYID(31000, 12.5, 7.25, 0.5, 0); }, "#XYID= 31000, 12.500, 7.250"},
        {[] { set_my_XYID(31000, 155000.1234, 463000, 0.5, 0.25); },
         "#XYID= 31000, 155000.123, 463000.000, 0.500, 0.250"},
        {[] { set_my_MEASUREMENTTEXT(9, "Ground level", "Fixed horizontal reference level", ""); },
         "#MEASUREMENTTEXT= 9, Ground level, Fixed horizontal reference level"},
        {[] { set_my_MEASUREMENTTEXT(101, "Name", "", ""); }, "#MEASUREMENTTEXT= 101, Name, "},
        {[] { set_my_MEASUREMENTTEXT(105, "2024", "3", "5"); }, "#MEASUREMENTTEXT= 105, 2024, 3, 5"},
        {[] { set_my_MEASUREMENTVAR(3, "0.800", "-", "Net surface area quotient of cone tip"); },
         "#MEASUREMENTVAR= 3, 0.800, -, Net surface area quotient of cone tip"},
        {[] { set_my_COLUMN(4); }, "#COLUMN= 4"},
        {[] { set_my_COLUMNINFO(2, "MPa", "qc", 2); }, "#COLUMNINFO= 2, MPa, qc, 2"},
        {[] { set_my_COLUMNVOID(2, -9999); }, "#COLUMNVOID= 2, -9999.000000"},
        {[] { set_my_FIRSTSCAN(1); }, "#FIRSTSCAN= 1"},
        {[] { set_my_LASTSCAN(695); }, "#LASTSCAN= 695"},
        {[] { set_my_REPORTDATAFORMAT("F6.3 F7.4"); }, "#REPORTDATAFORMAT= F6.3 F7.4"},
        {[] { set_my_EOH(); }, "#EOH="},
        // Nothing is quoted: a comma stays and reads back as two fields.
        {[] { set_my_PROJECTNAME("Quay, north"); }, "#PROJECTNAME= Quay, north"},
        // A line break inside a text would start a new line.
        {[] { set_my_MEASUREMENTTEXT(22, "first\r\nsecond\nthird", "Remarks (1)", ""); },
         "#MEASUREMENTTEXT= 22, first  second third, Remarks (1)"},
    };
    // Each case opens and closes its own file, so no case sees the lines of another.
    for (const Case &c : cases)
        EXPECT_EQ(Line(c.routine), QByteArray(c.line));
}

TEST_F(MyGefWriterTest, FixedPointForms)
{
    // The cases show that the value is first rounded to the given count of significant digits and
    // then written with the given decimals. For example, 123.456 at 4 digits becomes 123.5 and is
    // written "123.50", not "123.46". The width never cuts digits off: "1234.5680" has nine
    // characters.
    EXPECT_EQ(my_gef_fixed(12.3456789, 7, 4), "12.3457");
    EXPECT_EQ(my_gef_fixed(1234.56789, 7, 4), "1234.5680");
    EXPECT_EQ(my_gef_fixed(123.456, 4, 2), "123.50");
    EXPECT_EQ(my_gef_fixed(-9999, 5, 6), "-9999.000000");
    EXPECT_EQ(my_gef_fixed(0.0001, 7, 3), "0.000");
    EXPECT_EQ(my_gef_fixed(12.345, 5, 2), "12.35");
    // A tiny negative value is written without a minus sign.
    EXPECT_EQ(my_gef_fixed(-0.00001, 7, 4), "0.0000");
}

TEST_F(MyGefWriterTest, WindowsCodePageAndCrLf)
{
    // The degree sign must come out as the single byte 0xB0, and a data line keeps its trailing
    // blank.
    const QByteArray bytes = Written([] {
        set_my_COLUMNINFO(3, QStringLiteral("\u00B0C"), "Temp", 129);
        write_my_gef_line("1.0000 2.0000 ");
    });
    // The literal is split after \xB0 so that the C is not read as more hex digits of the escape.
    EXPECT_EQ(bytes, QByteArray("#GEFID= 1, 1, 0\r\n#COLUMNINFO= 3, \xB0"
                                "C, Temp, 129\r\n1.0000 2.0000 \r\n"));
}

TEST_F(MyGefWriterTest, TargetReplacedOnlyWhenClosed)
{
    const QString path = dir.filePath("CPT01.GEF");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old bytes\r\n");
    }
    // Opening does not truncate the existing target; the check below shows the old bytes are still
    // there.
    open_my_gef(path);
    set_my_TESTID("new");
    // Nothing has reached the target yet.
    EXPECT_EQ(ReadBytes(path), "old bytes\r\n");
    // Discarding drops the written lines, and FolderEntries then confirms that no side file is
    // left behind.
    discard_my_gef();
    EXPECT_EQ(ReadBytes(path), "old bytes\r\n");
    EXPECT_EQ(FolderEntries(), QStringList{"CPT01.GEF"});

    open_my_gef(path);
    set_my_TESTID("new");
    // Only close puts the new contents in place of the old ones.
    close_my_gef();
    EXPECT_EQ(ReadBytes(path), "#GEFID= 1, 1, 0\r\n#TESTID= new\r\n");
    EXPECT_EQ(FolderEntries(), QStringList{"CPT01.GEF"});
}

TEST_F(MyGefWriterTest, FailuresRaise)
{
    // Nothing open.
    EXPECT_THROW(set_my_TESTID("x"), EInOutError);
    EXPECT_THROW(close_my_gef(), EInOutError);
    // Called outside EXPECT_THROW: discarding with nothing open must not throw, or the test fails.
    discard_my_gef();
    // A folder that does not exist.
    EXPECT_THROW(open_my_gef(dir.filePath("missing/CPT01.GEF")), EInOutError);
    // A failed open leaves nothing open, so writing still raises.
    EXPECT_THROW(set_my_TESTID("x"), EInOutError);
}

TEST_F(MyGefWriterTest, ReadOnlyFolderKeepsTheOldFile)
{
    const QString path = dir.filePath("CPT01.GEF");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old bytes\r\n");
    }
    {
        gef_export_test::ReadOnlyFolder readOnly(dir.path());
        // Some platforms or users (for example root) can still write into the folder, so the test
        // skips itself there.
        if (!readOnly.Active())
            GTEST_SKIP() << "the folder cannot be made read-only here";
        EXPECT_THROW(open_my_gef(path), EInOutError);
        // Clears any writer state the failed open left, before the folder becomes writable again.
        discard_my_gef();
    }
    // Checked after the read-only scope has ended.
    EXPECT_EQ(ReadBytes(path), "old bytes\r\n");
}

} // namespace
