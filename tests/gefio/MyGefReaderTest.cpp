// The own GEF reader: header questions, fields of comma lists and data lines, the
// separator, dates and times, and real files that align their keywords (the interval
// the open takes from the lengths it reads: GefImportColumnsTest).
#include "gefio/MyGEF_routines.h"
#include "support/Samples.h"

#include "GefTestFiles.h"
#include "model/MySysUtils.h"
#include "support/IrregularGef.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using gef_test::Sample;
using gef_test::WriteFile;

namespace
{

class MyGefReaderTest : public ::testing::Test
{
  protected:
    void Open(const QByteArray &bytes)
    {
        reader.open_my_gef_to_read(WriteFile(dir, QStringLiteral("reader.gef"), bytes));
    }

    QTemporaryDir dir;
    TMyGefReader reader;
};

const QByteArray kHeader = "#GEFID= 1, 1, 0\r\n"
                           "#PROJECTID= P123, 7\r\n"
                           "#TESTID= CPT-7\r\n"
                           "#COMPANYID= Sonderbedrijf, 12345678, 31\r\n"
                           "#CHILD= 1, T001.dis, 1.50, m\r\n"
                           "#CHILD= 2, T002.gef, 3.00, m\r\n"
                           "#COLUMN= 3\r\n"
                           "#COLUMNINFO= 1, m, length, 1\r\n"
                           "#COLUMNINFO= 2,MPa,qc,2\r\n"
                           "#COLUMNINFO= 3, MPa, fs, 3\r\n"
                           "#COLUMNVOID= 3, 999.999\r\n"
                           "#LASTSCAN = 2980\r\n"
                           "#MEASUREMENTTEXT= 5, Rig A; Truck-based 20 Ton; Anchoring used\r\n"
                           "#MEASUREMENTTEXT= 101, Owner, 52766179, -\r\n"
                           "#MEASUREMENTVAR= 13, 1.5, m, Pre-excavated depth\r\n"
                           "#MEASUREMENTVAR= 17, 9, -, stop after rod break\r\n"
                           "#MEASUREMENTVAR= 20, -9999, MPa, zero before\r\n"
                           "#PARENT= ..\\..\\S01.GEF, 5.0, m, length\r\n"
                           "#REPORTCODE = GEF-DISS-Report, 1, 0, 0\r\n"
                           "#ZID= 31000, -1.580\r\n"
                           "#XYID= 31000, 98169.000000000, 463861.91700000\r\n"
                           "#EOH=\r\n"
                           "0.00 1.0 0.01\r\n"
                           "0.02 1.5 0.02\r\n";

TEST_F(MyGefReaderTest, HeaderQuestions)
{
    Open(kHeader);
    struct Row {
        const char *what;
        std::function<QString()> ask;
        QString expected;
    };
    const auto number = [](double v) { return rtl::FloatToStr(v); };
    const std::vector<Row> rows = {
        {"whole value with further fields", [&] { return reader.get_my_projectid_type(); }, "P123, 7"},
        {"test id", [&] { return reader.get_my_testid(); }, "CPT-7"},
        {"company field 0", [&] { return reader.get_my_companyid_naam(); }, "Sonderbedrijf"},
        {"company field 1", [&] { return reader.get_my_companyid_nummer(); }, "12345678"},
        {"company field 2", [&] { return reader.get_my_companyid_landcode(); }, "31"},
        {"child with another extension", [&] { return reader.get_my_child_reference(1); }, "T001.dis.GEF"},
        {"child with .gef", [&] { return reader.get_my_child_reference(2); }, "T002.gef"},
        {"no third child", [&] { return reader.get_my_child_reference(3); }, ""},
        {"columns", [&] { return rtl::IntToStr(reader.get_my_column()); }, "3"},
        {"quantity of column 1", [&] { return rtl::IntToStr(reader.get_my_columninfo_nummer(1)); }, "1"},
        // An item is what stands between two commas, blanks after them or not.
        {"quantity without blanks", [&] { return rtl::IntToStr(reader.get_my_columninfo_nummer(2)); }, "2"},
        {"quantity of column 3", [&] { return rtl::IntToStr(reader.get_my_columninfo_nummer(3)); }, "3"},
        {"void of column 3", [&] { return number(reader.get_my_Columnvoid(3)); }, "999.999"},
        {"void of a column without one", [&] { return number(reader.get_my_Columnvoid(1)); }, "-10000000"},
        {"blanks before =", [&] { return rtl::IntToStr(reader.get_my_lastscan()); }, "2980"},
        {"first scan default", [&] { return rtl::IntToStr(reader.get_my_firstscan()); }, "1"},
        {"variable 13", [&] { return number(reader.get_my_measurementvar_waarde(13)); }, "1.5"},
        {"variable 1 is not 13", [&] { return number(reader.get_my_measurementvar_waarde(1)); }, "-9999"},
        {"variable written -9999", [&] { return number(reader.get_my_measurementvar_waarde(20)); }, "-9999"},
        {"description of 17", [&] { return reader.get_my_measurementvar_grootheid(17); },
         "stop after rod break"},
        {"description of an absent one", [&] { return reader.get_my_measurementvar_grootheid(3); }, ""},
        {"text 5 sub-field 1", [&] { return reader.get_my_measurementtext_tekst(5, 1); },
         "Rig A; Truck-based 20 Ton; Anchoring used"},
        {"text 101 sub-field 1", [&] { return reader.get_my_measurementtext_tekst(101, 1); }, "Owner"},
        {"text 101 sub-field 2", [&] { return reader.get_my_measurementtext_tekst(101, 2); }, "52766179"},
        {"parent", [&] { return reader.get_my_get_parent_reference(); }, "..\\..\\S01.GEF"},
        {"parent depth", [&] { return number(reader.get_my_parent_value()); }, "5"},
        {"report code", [&] { return reader.get_my_REPORTCODE(); }, "GEF-DISS-Report"},
        {"height system", [&] { return rtl::IntToStr(reader.get_my_zid_hoogtetype()); }, "31000"},
        {"level", [&] { return number(reader.get_my_zid_z()); }, "-1.58"},
        {"coordinate system", [&] { return rtl::IntToStr(reader.get_my_xyid_kaarttype()); }, "31000"},
        {"x", [&] { return number(reader.get_my_xyid_x()); }, "98169"},
        {"y", [&] { return number(reader.get_my_xyid_y()); }, "463861.917"},
        {"absent text", [&] { return reader.get_my_projectname(); }, ""},
    };
    for (const Row &row : rows)
        EXPECT_EQ(row.ask(), row.expected) << row.what;
}

TEST_F(MyGefReaderTest, ValueDirectlyBehindTheEqualsSignIsFound)
{
    // GEF writes a blank after "=", not every writer does.
    Open("#PROJECTID=P123\r\n#LASTSCAN=5\r\n#FIRSTSCAN =2\r\n#COLUMNINFO=9, degrees, inclination N-S, 9\r\n"
         "#COLUMNSEPARATOR=;\r\n#REPORTCODE=GEF-CPT-Report, 1, 1, 0\r\n#MEASUREMENTVAR=13, 1.5, m, depth\r\n"
         "#MEASUREMENTTEXT=109, ja, dissipation test\r\n#CHILD=1, T001.dis, 1.50, m\r\n#EOH=\r\n"
         "#TESTID=data\r\n");
    struct Row {
        const char *what;
        std::function<QString()> ask;
        QString expected;
    };
    const std::vector<Row> rows = {
        {"text", [&] { return reader.get_my_projectid_type(); }, "P123"},
        {"integer", [&] { return rtl::IntToStr(reader.get_my_lastscan()); }, "5"},
        {"blank before = only", [&] { return rtl::IntToStr(reader.get_my_firstscan()); }, "2"},
        {"column quantity", [&] { return rtl::IntToStr(reader.get_my_columninfo_nummer(9)); }, "9"},
        {"separator", [&] { return reader.GetSeperatorStr(); }, ";"},
        {"report code", [&] { return reader.get_my_REPORTCODE(); }, "GEF-CPT-Report"},
        {"measurement variable", [&] { return rtl::FloatToStr(reader.get_my_measurementvar_waarde(13)); },
         "1.5"},
        {"measurement text", [&] { return reader.get_my_measurementtext_tekst(109, 1); }, "ja"},
        {"child", [&] { return reader.get_my_child_reference(1); }, "T001.dis.GEF"},
        // Keys after the header are not looked for, and data lines are left as they are.
        {"after the header", [&] { return reader.get_my_testid(); }, ""},
    };
    for (const Row &row : rows)
        EXPECT_EQ(row.ask(), row.expected) << row.what;
    ASSERT_TRUE(reader.get_my_BeginData());
    EXPECT_EQ(reader.ReadLine().toString(), "#TESTID=data");
}

TEST_F(MyGefReaderTest, ColumnInfoWithoutQuantityHasNone)
{
    // Only a line that is there and ends before its quantity field; one that is
    // missing keeps the penetration length.
    Open("#COLUMN= 3\n#COLUMNINFO= 1, m, length, 1\n#COLUMNINFO= 2, degrees, Temperature\n#EOH=\n");
    EXPECT_EQ(reader.get_my_columninfo_nummer(1), 1);
    EXPECT_EQ(reader.get_my_columninfo_nummer(2), TMyGefReader::NoQuantity);
    EXPECT_EQ(reader.get_my_columninfo_nummer(3), 1);
}

// What a column's own COLUMNINFO line says: a line of column 10 is no line of column 1,
// and a quantity that is missing, no whole number or not above 0 is none.
TEST_F(MyGefReaderTest, OwnColumnInfoAndItsQuantity)
{
    Open("#COLUMN= 12\n#COLUMNINFO= 10, MPa, qc, 2\n#COLUMNINFO= 3, degrees, Temperature\n"
         "#COLUMNINFO= 4, MPa, fs, x\n#COLUMNINFO= 5, MPa, u2, 0\n#COLUMNINFO= 6, m, length, 1\n"
         "#COLUMNINFO= 6, m, depth, 11\n#EOH=\n#COLUMNINFO= 7, MPa, u1, 5\n");
    const struct {
        int column;
        bool described;
        int quantity;
    } rows[] = {
        {1, false, TMyGefReader::NoQuantity}, {2, false, TMyGefReader::NoQuantity},
        {3, true, TMyGefReader::NoQuantity},  {4, true, TMyGefReader::NoQuantity},
        {5, true, TMyGefReader::NoQuantity},  {6, true, 1},
        {7, false, TMyGefReader::NoQuantity}, {10, true, 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.column);
        EXPECT_EQ(reader.HasColumnInfo(row.column), row.described);
        EXPECT_EQ(reader.DescribedQuantity(row.column), row.quantity);
    }
}

// A data line comes without its record separator: the declared one, else a "!" at its
// end, and the blanks around it. A line of nothing but the separator holds no scan. A
// declared separator that ends like a number is not taken.
TEST_F(MyGefReaderTest, DataLinesComeWithoutTheirRecordSeparator)
{
    const struct {
        QByteArray file;
        QStringList lines;
    } rows[] = {
        {"#RECORDSEPARATOR= %\n#EOH=\n1;2%\n3;4!\n5;6 % \n%\n7;8%%\n", {"1;2", "3;4", "5;6", "", "7;8%"}},
        {"#EOH=\n0.02:1.5:20.2!\n0.04 1.6 !\r\n!\n", {"0.02:1.5:20.2", "0.04 1.6"}},
        {"#RECORDSEPARATOR= 0\n#EOH=\n1.0 20\n", {"1.0 20"}},
        {"#RECORDSEPARATOR= !\n#EOH=\n1.0;2.0;!\n", {"1.0;2.0;"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.file.toStdString());
        Open(row.file);
        ASSERT_TRUE(reader.get_my_BeginData());
        ASSERT_EQ(reader.DataLineCount(), row.lines.size());
        for (const QString &line : row.lines)
            EXPECT_EQ(reader.ReadLine().toString(), line);
        EXPECT_EQ(reader.ScanLineCount(), row.lines.size() - row.lines.count(QString()));
        reader.close_my_gef_to_read();
    }
}

TEST_F(MyGefReaderTest, DataLineCountEndsAtTheLastLineWithText)
{
    struct Row {
        QByteArray file;
        qsizetype expected;
    };
    const Row rows[] = {
        {"#LASTSCAN= 9\n#EOH=\n1 2\n3 4\n", 2},
        // A blank line between data lines counts, blank lines at the end do not.
        {"#EOH=\r\n1 2\r\n\r\n3 4\r\n\r\n \t\r\n", 3},
        {"#EOH=\n", 0},
        {"#LASTSCAN= 9\n1 2\n", 0},
    };
    for (const Row &row : rows) {
        Open(row.file);
        EXPECT_EQ(reader.DataLineCount(), row.expected) << row.file.toStdString();
        reader.close_my_gef_to_read();
    }
    // The read position stays where it was.
    Open("#EOH=\n1 2\n3 4\n");
    ASSERT_TRUE(reader.get_my_BeginData());
    EXPECT_EQ(reader.DataLineCount(), 2);
    EXPECT_EQ(reader.ReadLine().toString(), "1 2");
}

TEST_F(MyGefReaderTest, KeysAfterTheEndOfTheHeaderAreNotFound)
{
    Open("#GEFID= 1, 1, 0\n#EOH=\n#TESTID= late\n1 2 3\n");
    EXPECT_EQ(reader.get_my_testid(), "");
}

TEST_F(MyGefReaderTest, NumbersAndIntegersFollowTheRunTimeGrammar)
{
    // Blanks and tabs around a value are no part of it; a number may have blanks
    // around it.
    Open("#LASTSCAN= 12 \t\n#COLUMN=  4\n#MEASUREMENTVAR= 5, 100 , mm\n#MEASUREMENTVAR= 6, 1,5, -\n#EOH=\n");
    EXPECT_EQ(reader.get_my_lastscan(), 12);
    // Blanks before the digits are allowed.
    EXPECT_EQ(reader.get_my_column(), 4);
    EXPECT_EQ(reader.get_my_measurementvar_waarde(5), 100);
    EXPECT_EQ(reader.get_my_measurementvar_waarde(6), 1);
}

TEST_F(MyGefReaderTest, EveryLookupRewinds)
{
    Open(kHeader);
    ASSERT_TRUE(reader.get_my_BeginData());
    EXPECT_EQ(reader.ReadLine().toString(), "0.00 1.0 0.01");
    // A header question in between loses the data position.
    EXPECT_EQ(reader.get_my_testid(), "CPT-7");
    EXPECT_EQ(reader.ReadLine().toString(), "#COMPANYID= Sonderbedrijf, 12345678, 31");
    ASSERT_TRUE(reader.get_my_BeginData());
    EXPECT_EQ(reader.ReadLine().toString(), "0.00 1.0 0.01");
    EXPECT_EQ(reader.ReadLine().toString(), "0.02 1.5 0.02");
    // Past the end: empty lines.
    EXPECT_EQ(reader.ReadLine().toString(), "");
    EXPECT_EQ(reader.ReadLine().toString(), "");
}

TEST_F(MyGefReaderTest, FileWithoutEndOfHeaderHasNoData)
{
    Open("#GEFID= 1, 1, 0\n#TESTID= X\n");
    EXPECT_FALSE(reader.get_my_BeginData());
    EXPECT_EQ(reader.get_my_testid(), "X");
}

// Lines end at CR LF, LF or CR in any mix. The data lines are read as they stand, up to
// the last one that is not blank; the characters are counted with one per line end.
TEST_F(MyGefReaderTest, LinesEndAtCrLfLfOrCr)
{
    struct Counts {
        qsizetype dataLines;
        qsizetype scanLines;
        qsizetype characters;
    };
    struct Row {
        const char *what;
        QByteArray file;
        // Every line after "#EOH=", blank ones at the end too; a blank line (kept
        // only as a count) reads as an empty one.
        QStringList dataLines;
        Counts counts;
        int lastScan;
    };
    const Row rows[] = {
        {"CR only", "#LASTSCAN= 2\r#EOH=\r1 2\r3 4\r", {"1 2", "3 4"}, {2, 2, 27}, 2},
        {"mixed, a data line with a keyword as it stands",
         "#LASTSCAN= 3\n#EOH=\r\n1 2\r#X = 1\r\n5 6\n",
         {"1 2", "#X = 1", "5 6"},
         {3, 3, 34},
         3},
        {"CR CR LF and LF CR end two lines each",
         "#LASTSCAN= 1\r\r\n#EOH=\n\r1 2\r\n",
         {"", "1 2"},
         {2, 1, 25},
         1},
        {"no line end after the last line",
         "#LASTSCAN= 2\r\n#EOH=\r\n1 2\r\n3 4",
         {"1 2", "3 4"},
         {2, 2, 27},
         2},
        {"blank lines in the middle and at the end",
         "#LASTSCAN= 2\r\n#EOH=\r\n1 2\r\n\r\n \t\r\n3 4\r\n\r\n  \r\n",
         {"1 2", "", "", "3 4", "", ""},
         {4, 2, 35},
         2},
        {"the end of the header ends the file", "#LASTSCAN= 0\r\n#EOH=", {}, {0, 0, 19}, 0},
        {"NUL characters in a data line ended by CR",
         QByteArray("#LASTSCAN= 2\r\n#EOH=\r\n0.00 1.00") + '\0' + "2.00 3.00" + '\0' + "\r5 6\r\n",
         {QStringLiteral("0.00 1.00") + QChar(0) + QStringLiteral("2.00 3.00") + QChar(0), "5 6"},
         {2, 2, 44},
         2},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        Open(row.file);
        EXPECT_EQ(reader.DataLineCount(), row.counts.dataLines);
        EXPECT_EQ(reader.ScanLineCount(), row.counts.scanLines);
        EXPECT_EQ(reader.CharacterCount(), row.counts.characters);
        EXPECT_EQ(reader.HasNulCharacters(), row.file.contains('\0'));
        EXPECT_EQ(reader.get_my_lastscan(), row.lastScan);
        ASSERT_TRUE(reader.get_my_BeginData());
        for (const QString &line : row.dataLines)
            EXPECT_EQ(reader.ReadLine().toString(), line);
        EXPECT_TRUE(reader.ReadLine().isEmpty());
        reader.close_my_gef_to_read();
    }
    // Without "#EOH=" every line is a header line, the last one without a line end too.
    Open("#TESTID= A\r\n1 2\r#LASTSCAN = 7");
    EXPECT_FALSE(reader.HasEndOfHeader());
    EXPECT_EQ(reader.DataLineCount(), 0);
    EXPECT_EQ(reader.ScanLineCount(), 0);
    EXPECT_EQ(reader.CharacterCount(), 29);
    EXPECT_EQ(reader.get_my_lastscan(), 7);
    EXPECT_FALSE(reader.get_my_BeginData());
    EXPECT_TRUE(reader.ReadLine().isEmpty());
}

TEST(MyGefReaderFields, SubItems)
{
    EXPECT_EQ(TMyGefReader::GetSubItem("a, b, c", 0), "a");
    EXPECT_EQ(TMyGefReader::GetSubItem("a, b, c", 2), "c");
    // An item is what stands between two commas, without blanks and tabs around it.
    EXPECT_EQ(TMyGefReader::GetSubItem("2019,01,02", 1), "01");
    EXPECT_EQ(TMyGefReader::GetSubItem(" a\t,\tb ,c", 1), "b");
    // A missing item is empty.
    EXPECT_EQ(TMyGefReader::GetSubItem("abc", 1), "");
    EXPECT_EQ(TMyGefReader::GetSubItem("a,,c", 1), "");
    EXPECT_EQ(TMyGefReader::GetSubItem("", 3), "");
}

TEST(MyGefReaderFields, DataFields)
{
    struct Row {
        const char *line;
        int field;
        const char *separator;
        double expected;
    };
    const Row rows[] = {
        {"   1.0   2.5  3.75", 0, " ", 1.0},
        {"   1.0   2.5  3.75", 1, " ", 2.5},
        {"   1.0   2.5  3.75", 2, " ", 3.75},
        // Fewer separators than asked for: the last field again.
        {"   1.0   2.5  3.75", 3, " ", 3.75},
        {"   1.0   2.5  3.75", 4, " ", 3.75},
        {"1.000;0.053;0.000;1.5;!", 1, ";", 0.053},
        {"1.000;0.053;0.000;1.5;!", 3, ";", 1.5},
        {"1.000;0.053;0.000;1.5;!", 4, ";", 0}, // the record separator is no number
        {" 1.0 ;  -2.5 ; 3", 1, ";", -2.5},
        {"43.599:0.111:0.116:0.141:11.9:!", 4, ":", 11.9},
        // Blanks inside a field are no part of the number.
        {"1 5:2", 0, ":", 15},
        {"", 0, " ", 0},
        {"abc 1", 0, " ", 0},
        {"1e-3 2", 0, " ", 0.001},
        // With the blank separator tabs separate as blanks do.
        {"0.50\t2.00\t0.50", 1, " ", 2.0},
        {"\t1.0\t\t2.5 \t3.75\t", 2, " ", 3.75},
        {"\t1.0\t\t2.5 \t3.75\t", 3, " ", 3.75},
        {"1.0\t2.5", 1, "\t", 2.5},
        {"1.0\t2.5;3.5", 0, ";", 0},
    };
    for (const Row &row : rows)
        EXPECT_DOUBLE_EQ(TMyGefReader::get_my_data(QString(row.line), row.field, row.separator), row.expected)
            << row.line << " field " << row.field;
}

// The fields as they stand, every one counted: NaN where a field is no number.
TEST(MyGefReaderFields, DataFieldsAsWritten)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char *line;
        const char *separator;
        std::vector<double> expected;
    };
    const std::vector<Row> rows = {
        {"   1.0   2.5  3.75", " ", {1.0, 2.5, 3.75}},
        {"\t1.0\t\t-2.5 \t3.75\t", " ", {1.0, -2.5, 3.75}},
        {"1 x 2", " ", {1, nan, 2}},
        {"1 2.", " ", {1, 2}},
        // Control characters around the line are no part of it; inside a field they
        // spoil it.
        {"\x01"
         "1 2\x02",
         " ",
         {1, 2}},
        {"1\x01 2", " ", {nan, 2}},
        {"", " ", {nan}},
        {"   ", " ", {nan}},
        {"1;;2", ";", {1, nan, 2}},
        {"1 ; 2  5;", ";", {1, 25, nan}},
        {"1.5\t2.5", "\t", {1.5, 2.5}},
        {"1.5::2.5", "::", {1.5, 2.5}},
    };
    for (const Row &row : rows) {
        const std::vector<double> fields =
            TMyGefReader::get_my_data_fields_as_written(QString(row.line), row.separator);
        ASSERT_EQ(fields.size(), row.expected.size()) << row.line;
        for (std::size_t f = 0; f < fields.size(); ++f) {
            if (std::isnan(row.expected[f]))
                EXPECT_TRUE(std::isnan(fields[f])) << row.line << " field " << f;
            else
                EXPECT_EQ(fields[f], row.expected[f]) << row.line << " field " << f;
        }
    }
}

TEST_F(MyGefReaderTest, Separator)
{
    struct Row {
        QByteArray line;
        QString expected;
    };
    const Row rows[] = {
        {"#COLUMNSEPARATOR= ;\n", ";"}, {"#COLUMNSEPARATOR= ; \n", ";"},  {"#COLUMNSEPARATOR=   \n", " "},
        {"#COLUMNSEPARATOR= \n", " "},  {"#COLUMNSEPARATOR= \t\n", "\t"}, {"", " "},
        {"#COLUMNSEPARATOR=;\n", ";"},  {"#COLUMNSEPARATOR=\t\n", "\t"},
    };
    for (const Row &row : rows) {
        Open("#GEFID= 1, 1, 0\n" + row.line + "#EOH=\n");
        EXPECT_EQ(reader.GetSeperatorStr(), row.expected) << row.line.toStdString();
        reader.close_my_gef_to_read();
    }
}

TEST_F(MyGefReaderTest, StartTimeSecondsRoundHalfToEven)
{
    struct Row {
        QByteArray value;
        int hours, minutes, seconds;
    };
    const Row rows[] = {
        {"10, 03, 59", 10, 3, 59}, {"10, 03, 14.5", 10, 3, 14},  {"10, 03, 15.5", 10, 3, 16},
        {"x, y, z", 0, 0, 0},      {"23, 59, 59.4", 23, 59, 59},
    };
    for (const Row &row : rows) {
        Open("#STARTTIME= " + row.value + "\n#EOH=\n");
        EXPECT_DOUBLE_EQ(reader.get_my_starttime(), rtl::EncodeTime(row.hours, row.minutes, row.seconds, 0))
            << row.value.toStdString();
        reader.close_my_gef_to_read();
    }
    Open("#STARTTIME= 10, 03, 59.7\n#EOH=\n");
    EXPECT_THROW(reader.get_my_starttime(), rtl::EConvertError);
    reader.close_my_gef_to_read();
    Open("#STARTTIME= 24, 00, 00\n#EOH=\n");
    EXPECT_THROW(reader.get_my_starttime(), rtl::EConvertError);
}

TEST_F(MyGefReaderTest, DatesAndTheirDefaults)
{
    Open("#STARTDATE= 1999, 02, 05\n#FILEDATE= 2019,01,02\n#EOH=\n");
    EXPECT_DOUBLE_EQ(reader.get_my_startdate(), rtl::EncodeDate(1999, 2, 5));
    // Without blanks the fields still read: "01" loses its "0".
    EXPECT_DOUBLE_EQ(reader.get_my_filedate(), rtl::EncodeDate(2019, 1, 2));
    reader.close_my_gef_to_read();

    Open("#GEFID= 1, 1, 0\n#EOH=\n");
    EXPECT_DOUBLE_EQ(reader.get_my_startdate(), rtl::EncodeDate(1980, 1, 1));
    EXPECT_DOUBLE_EQ(reader.get_my_starttime(), 0);
    reader.close_my_gef_to_read();

    Open("#STARTDATE= 2019, 13, 01\n#EOH=\n");
    EXPECT_THROW(reader.get_my_startdate(), rtl::EConvertError);
}

TEST(MyGefReaderLifecycle, OpenAndCloseFailuresRaise)
{
    TMyGefReader reader;
    EXPECT_THROW(reader.open_my_gef_to_read(QStringLiteral("/nonexistent/folder/x.gef")), EInOutError);
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_THROW(reader.close_my_gef_to_read(), EInOutError);
}

TEST(MyGefReaderSamples, AlignedKeywordsOfRealFiles)
{
    SKIP_WITHOUT_SAMPLES();
    TMyGefReader reader;
    reader.open_my_gef_to_read(Sample("AZZ158_gem_rotterdam.gef"));
    EXPECT_EQ(reader.get_my_lastscan(), 2980);
    EXPECT_EQ(reader.get_my_testid(), "AZZ158");
    EXPECT_EQ(reader.get_my_measurementtext_tekst(9, 1), "Maaiveld");
    reader.close_my_gef_to_read();

    // "#EOH                 =" ends the header as well.
    reader.open_my_gef_to_read(Sample("tabs.gef"));
    EXPECT_EQ(reader.get_my_lastscan(), 16);
    EXPECT_EQ(reader.get_my_REPORTCODE(), "GEF-CPT-Report");
    ASSERT_TRUE(reader.get_my_BeginData());
    EXPECT_EQ(reader.ReadLine().toString(), "0.50\t2.00\t0.50");
    reader.close_my_gef_to_read();

    reader.open_my_gef_to_read(Sample("cpt.gef"));
    EXPECT_EQ(reader.GetSeperatorStr(), " ");
}

TEST(MyGefReaderSamples, EveryColumnOfCptGefHasItsQuantity)
{
    SKIP_WITHOUT_SAMPLES();
    // Columns 9 to 31 are written "#COLUMNINFO=9, ..."; 30 and 31 name no quantity.
    const int expected[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                            17, 18, 19, 20, 21, 22, 23, 31, 32, 33, 34, 35, 36, 0,  0};
    TMyGefReader reader;
    reader.open_my_gef_to_read(Sample("cpt.gef"));
    ASSERT_EQ(reader.get_my_column(), 31);
    for (int n = 1; n <= 31; ++n)
        EXPECT_EQ(reader.get_my_columninfo_nummer(n), expected[n - 1]) << "column " << n;
}

TEST(MyGefReaderFolders, FolderOfAPath)
{
    EXPECT_EQ(GefFolderOf("/data/project/S01.GEF"), "/data/project/");
    EXPECT_EQ(GefFolderOf("C:\\data\\S01.GEF"), "C:\\data\\");
    EXPECT_EQ(GefFolderOf("S01.GEF"), "");
}

} // namespace

namespace
{

// Column and child questions are answered from an index of the header; the answers
// are those of the line-by-line lookup, loose matching included: the key of column 1
// finds column 12's line when no line of column 1 comes before it, a key anywhere on a
// line counts, and nothing after "#EOH=" does.
TEST(MyGefReaderNumberedKeys, AnswerAsTheLineByLineLookup)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("keys.gef"),
                                   "#COLUMNINFO= 12, MPa, qc, 2\r\n"
                                   "#COLUMNINFO= 2, m, length, 1\r\n"
                                   "x #COLUMNINFO= 3, s, time, 12 #COLUMNINFO= 4, -, a, 9\r\n"
                                   "#COLUMNINFO= 007, m, depth, 11\r\n"
                                   "#COLUMNINFO=5, m, depth, 11\r\n"
                                   "#COLUMNVOID= 2, -1\r\n#COLUMNVOID= 21, -2\r\n"
                                   "#CHILD= 3, T3.dis\r\n#CHILD= 31, T31.gef\r\n"
                                   "#EOH= #COLUMNINFO= 6, m, x, 8\r\n"
                                   "#COLUMNINFO= 7, m, after, 2\r\n#CHILD= 1, after\r\n");
    TMyGefReader reader;
    reader.open_my_gef_to_read(path);
    for (int n = 0; n <= 40; ++n) {
        SCOPED_TRACE(n);
        const QString info = reader.GetLineFromGef(QStringLiteral("#COLUMNINFO= ") + rtl::IntToStr(n), false);
        const int expected = !info.isEmpty() && info.count(QLatin1Char(',')) < 3
                                 ? TMyGefReader::NoQuantity
                                 : rtl::StrToIntDef(TMyGefReader::GetSubItem(info, 3), 1);
        EXPECT_EQ(reader.get_my_columninfo_nummer(n), expected);
        const QString voidLine =
            reader.GetLineFromGef(QStringLiteral("#COLUMNVOID= ") + rtl::IntToStr(n), false);
        EXPECT_DOUBLE_EQ(
            reader.get_my_Columnvoid(n),
            rtl::StrToFloatDef(TMyGefReader::GetSubItem(voidLine, 1), TMyGefReader::NoColumnVoid));
        const QString child = reader.GetLineFromGef(QStringLiteral("#CHILD= ") + rtl::IntToStr(n), false);
        EXPECT_EQ(reader.get_my_child_reference(n).startsWith(TMyGefReader::GetSubItem(child, 1)), true);
        EXPECT_EQ(reader.get_my_child_reference(n).isEmpty(), TMyGefReader::GetSubItem(child, 1).isEmpty());
    }
    EXPECT_EQ(reader.get_my_columninfo_nummer(1), 2);
    EXPECT_EQ(reader.get_my_columninfo_nummer(6), 8);
    EXPECT_EQ(reader.get_my_columninfo_nummer(7), 1);
    EXPECT_EQ(reader.get_my_child_reference(3), "T3.dis.GEF");
    EXPECT_EQ(reader.get_my_child_reference(1), "");
    EXPECT_EQ(reader.LastDescribedColumn(), 12);
    reader.close_my_gef_to_read();
}

// Measurement variables and texts are looked up by number and comma in an index of
// the header, with the answers and the read position of the line-by-line lookup: the
// first line holding the key anywhere counts, variable 1 is not 13 nor 01, and nothing
// after "#EOH=" does.
TEST(MyGefReaderNumberedKeys, MeasurementKeysAnswerAsTheLineByLineLookup)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("measurement.gef"),
                                   "#MEASUREMENTVAR= 13, 1.5, m, depth\r\n"
                                   "#MEASUREMENTVAR= 01, 7, -, leading zero\r\n"
                                   "#MEASUREMENTVAR= 2 , 8, -, blank before comma\r\n"
                                   "x #MEASUREMENTVAR= 3,9,-,tight #MEASUREMENTVAR= 4, 10, -, second\r\n"
                                   "#MEASUREMENTVAR= 3, 11, -, later\r\n"
                                   "#MEASUREMENTVAR= 5\r\n"
                                   "#MEASUREMENTTEXT= 5, first, sub\r\n#MEASUREMENTTEXT= 5, second\r\n"
                                   "#MEASUREMENTTEXT= 101,Owner,52766179\r\n"
                                   "#EOH= #MEASUREMENTTEXT= 6, on the end line\r\n"
                                   "#MEASUREMENTVAR= 7, 12, -, after\r\n#MEASUREMENTTEXT= 8, after\r\n");
    TMyGefReader reader;
    reader.open_my_gef_to_read(path);
    for (int n = -2; n <= 120; ++n) {
        SCOPED_TRACE(n);
        const QString var = reader.GetLineFromGef(
            QStringLiteral("#MEASUREMENTVAR= ") + rtl::IntToStr(n) + QLatin1Char(','), false);
        const QString afterVar = reader.ReadLine().toString();
        const qsizetype comma = var.indexOf(QLatin1Char(','));
        const double expected = var.isEmpty()
                                    ? TMyGefReader::AbsentMeasurementVar
                                    : rtl::StrToFloatDef(rtl::Trim(comma < 0 ? var : var.left(comma)),
                                                         TMyGefReader::AbsentMeasurementVar);
        EXPECT_EQ(reader.get_my_measurementvar_waarde(n), expected);
        EXPECT_EQ(reader.ReadLine().toString(), afterVar);
        const QString text = reader.GetLineFromGef(
            QStringLiteral("#MEASUREMENTTEXT= ") + rtl::IntToStr(n) + QLatin1Char(','), false);
        const QString afterText = reader.ReadLine().toString();
        EXPECT_EQ(reader.get_my_measurementtext_tekst(n, 1), TMyGefReader::GetSubItem(text, 0));
        EXPECT_EQ(reader.ReadLine().toString(), afterText);
        EXPECT_EQ(reader.get_my_measurementtext_tekst(n, 2), TMyGefReader::GetSubItem(text, 1));
    }
    EXPECT_EQ(reader.get_my_measurementvar_waarde(13), 1.5);
    EXPECT_EQ(reader.get_my_measurementvar_waarde(1), TMyGefReader::AbsentMeasurementVar);
    // Blanks between a number and its comma are dropped when the file is read.
    EXPECT_EQ(reader.get_my_measurementvar_waarde(2), 8);
    EXPECT_EQ(reader.get_my_measurementvar_waarde(7), TMyGefReader::AbsentMeasurementVar);
    EXPECT_EQ(reader.get_my_measurementtext_tekst(5, 1), "first");
    EXPECT_EQ(reader.get_my_measurementtext_tekst(101, 2), "52766179");
    EXPECT_EQ(reader.get_my_measurementtext_tekst(8, 1), "");
    reader.close_my_gef_to_read();
}

} // namespace
