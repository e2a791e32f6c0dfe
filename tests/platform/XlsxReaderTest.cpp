// The reader of the first worksheet of .xlsx workbooks, on packages built here part by
// part: the kinds of cells that Excel and other programs write, the sheet order of
// the workbook, and workbooks it must refuse with a reason.
#include "platform/XlsxReader.h"
#include "support/XlsxPackage.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace
{

using xlsx::TXlsxCell;

const char *const PackageRels =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>)";

// Two sheets, the second part listed first: the tab order, not the part names, decides.
const char *const Workbook =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="Depths" sheetId="2" r:id="rId2"/><sheet name="Other" sheetId="1" r:id="rId1"/></sheets>
</workbook>)";

const char *const WorkbookRels =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/sheet2.xml"/>
<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>
</Relationships>)";

const char *const SharedStrings =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="2" uniqueCount="2">
<si><t>Depth</t></si>
<si><r><rPr><b/></rPr><t>[</t></r><r><t xml:space="preserve">m] </t></r><rPh sb="0" eb="1"><t>x</t></rPh></si>
</sst>)";

const char *const OtherSheet =
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1"><v>99</v></c></row></sheetData></worksheet>)";

// Every kind of cell; row 6 and its cells carry no "r" and follow the ones before.
// Row 5 holds formulas a script wrote without computing them (no value, or an empty
// one), and one whose text result is empty.
const char *const DepthSheet =
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="C1" s="3"/></row>
<row r="2"><c r="A2" t="s"><v>1</v></c><c r="B2" t="inlineStr"><is><t>qc</t></is></c></row>
<row r="3"><c r="A3"><v>0.02</v></c><c r="B3" t="n"><v>1.5E-3</v></c><c r="C3" t="b"><v>1</v></c></row>
<row r="4"><c r="A4"><f>A3+0.02</f><v>0.04</v></c><c r="B4" t="str"><f>"x"&amp;"y"</f><v>xy</v></c><c r="C4" t="e"><v>#N/A</v></c></row>
<row r="5"><c r="A5"><f>A4+0.02</f></c><c r="B5"><f>A5*2</f><v></v></c><c r="C5" t="str"><f>""</f><v></v></c></row>
<row><c><v>7</v></c><c t="b"><v>0</v></c><c r="E6"><v>-3</v></c><c><v>4</v></c></row>
</sheetData></worksheet>)";

class XlsxReaderTest : public ::testing::Test
{
  protected:
    void SetUp() override { ASSERT_TRUE(FDir.isValid()); }

    QString Package(const std::map<std::string, std::string> &parts)
    {
        const QString path = FDir.filePath(QStringLiteral("book%1.xlsx").arg(++FCount));
        xlsx_package::Write(path, parts);
        return path;
    }

    std::map<std::string, std::string> Complete() const
    {
        return {{"_rels/.rels", PackageRels},
                {"xl/workbook.xml", Workbook},
                {"xl/_rels/workbook.xml.rels", WorkbookRels},
                {"xl/sharedStrings.xml", SharedStrings},
                {"xl/worksheets/sheet1.xml", OtherSheet},
                {"xl/worksheets/sheet2.xml", DepthSheet}};
    }

    QString File(const QString &name, const QByteArray &bytes)
    {
        const QString path = FDir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // The reason the read gives; empty when it reads.
    static QString Refusal(const QString &path)
    {
        xlsx::TXlsxSheet sheet;
        QString reason;
        return xlsx::ReadFirstWorksheet(path, sheet, &reason) ? QString() : reason;
    }

    QTemporaryDir FDir;
    int FCount = 0;
};

TEST_F(XlsxReaderTest, EveryKindOfCellOfTheFirstSheetInTabOrder)
{
    xlsx::TXlsxSheet sheet;
    QString reason;
    ASSERT_TRUE(xlsx::ReadFirstWorksheet(Package(Complete()), sheet, &reason)) << reason.toStdString();

    struct Case {
        int row, column;
        TXlsxCell::TKind kind;
        const char *text;
    };
    const Case cases[] = {
        {1, 1, TXlsxCell::Text, "Depth"},    {1, 3, TXlsxCell::Empty, ""},
        {2, 1, TXlsxCell::Text, "[m] "},     {2, 2, TXlsxCell::Text, "qc"},
        {3, 1, TXlsxCell::Number, "0.02"},   {3, 2, TXlsxCell::Number, "0.0015"},
        {3, 3, TXlsxCell::Boolean, "TRUE"},  {4, 1, TXlsxCell::Number, "0.04"},
        {4, 2, TXlsxCell::Text, "xy"},       {4, 3, TXlsxCell::Error, "#N/A"},
        {5, 1, TXlsxCell::Formula, ""},      {5, 2, TXlsxCell::Formula, ""},
        {5, 3, TXlsxCell::Text, ""},         {6, 1, TXlsxCell::Number, "7"},
        {6, 2, TXlsxCell::Boolean, "FALSE"}, {6, 5, TXlsxCell::Number, "-3"},
        {6, 6, TXlsxCell::Number, "4"},      {7, 1, TXlsxCell::Empty, ""},
        {99, 99, TXlsxCell::Empty, ""},
    };
    for (const Case &c : cases) {
        const TXlsxCell &cell = sheet.Cell(c.row, c.column);
        EXPECT_EQ(cell.Kind, c.kind) << c.row << "," << c.column;
        EXPECT_EQ(cell.ValueText(), QString::fromUtf8(c.text)) << c.row << "," << c.column;
    }
    EXPECT_EQ(sheet.Cell(3, 1).NumberValue, 0.02);
    EXPECT_EQ(sheet.Cell(5, 1).TextValue, QStringLiteral("A4+0.02"));
    EXPECT_EQ(sheet.Name, QStringLiteral("Depths"));
    EXPECT_EQ(sheet.LastRow(), 6);

    // The check of a written workbook hands over the same cells, in the sheet's order.
    std::vector<std::pair<int, int>> visited;
    ASSERT_TRUE(xlsx::CheckFirstWorksheet(Package(Complete()), &reason,
                                          [&](int row, int column, const TXlsxCell &cell) {
                                              visited.emplace_back(row, column);
                                              EXPECT_EQ(cell.ValueText(), sheet.Cell(row, column).ValueText())
                                                  << row << "," << column;
                                          }))
        << reason.toStdString();
    EXPECT_EQ(visited.size(), sheet.CellCount());
    EXPECT_TRUE(std::is_sorted(visited.begin(), visited.end()));
}

// The sheet the user sees first: hidden sheets in front are passed over and named;
// the columns and rows the user hid are known, one by one or in runs.
TEST_F(XlsxReaderTest, HiddenSheetsArePassedOverAndHiddenColumnsKnown)
{
    const std::string hiddenFirst =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="Old" sheetId="1" r:id="rId1" state="hidden"/><sheet name="Macro" sheetId="3" r:id="rId1" state="veryHidden"/><sheet name="Depths" sheetId="2" r:id="rId2"/></sheets>
</workbook>)";
    const std::string withColumns =
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><cols>)"
        R"(<col min="1" max="1" width="9"/><col min="2" max="2" width="0" hidden="1" customWidth="1"/>)"
        R"(<col min="4" max="6" hidden="true"/><col min="7" max="7" hidden="0"/></cols><sheetData>)"
        R"(<row r="1"><c r="A1"><v>0.02</v></c><c r="B1"><v>1.5</v></c></row>)"
        R"(<row r="3" hidden="1"><c r="A3"><v>0.04</v></c></row><row r="4" hidden="true"/>)"
        R"(<row r="5" hidden="0"/><row hidden="1"/><row r="9" hidden="1"/></sheetData></worksheet>)";
    auto parts = Complete();
    parts["xl/workbook.xml"] = hiddenFirst;
    parts["xl/worksheets/sheet2.xml"] = withColumns;
    xlsx::TXlsxSheet sheet;
    QString reason;
    ASSERT_TRUE(xlsx::ReadFirstWorksheet(Package(parts), sheet, &reason)) << reason.toStdString();
    EXPECT_EQ(sheet.Name, QStringLiteral("Depths"));
    EXPECT_EQ(sheet.HiddenSheetsBefore, QStringList({"Old", "Macro"}));
    EXPECT_EQ(sheet.Cell(1, 2).NumberValue, 1.5);
    for (int column = 1; column <= 8; ++column)
        EXPECT_EQ(sheet.ColumnHidden(column), column == 2 || (column >= 4 && column <= 6)) << column;
    // Rows 3 and 4 hidden, 5 not, 6 (following 5) and 9 hidden; asked over 4 to 20.
    const std::vector<std::pair<int, int>> hiddenRows{{4, 4}, {6, 6}, {9, 9}};
    EXPECT_EQ(sheet.HiddenRowsIn(4, 20), hiddenRows);
    EXPECT_EQ(sheet.HiddenRowsIn(1, 3), (std::vector<std::pair<int, int>>{{3, 3}}));

    // The first sheet shown has nothing hidden in front of it.
    ASSERT_TRUE(xlsx::ReadFirstWorksheet(Package(Complete()), sheet, &reason)) << reason.toStdString();
    EXPECT_TRUE(sheet.HiddenSheetsBefore.isEmpty());
    EXPECT_FALSE(sheet.ColumnHidden(2));
    EXPECT_TRUE(sheet.HiddenRowsIn(1, 1000).empty());

    // A workbook of hidden sheets only, and columns beyond a sheet's, are refused.
    auto allHidden = Complete();
    allHidden["xl/workbook.xml"] =
        R"(<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)"
        R"(<sheet name="Depths" sheetId="2" r:id="rId2" state="hidden"/></sheets></workbook>)";
    EXPECT_TRUE(Refusal(Package(allHidden)).contains("Every worksheet of the workbook is hidden"))
        << Refusal(Package(allHidden)).toStdString();
    auto beyond = Complete();
    beyond["xl/worksheets/sheet2.xml"] =
        R"(<worksheet><cols><col min="2" max="16385" hidden="1"/></cols><sheetData/></worksheet>)";
    EXPECT_TRUE(Refusal(Package(beyond)).contains("a column number out of range"))
        << Refusal(Package(beyond)).toStdString();
}

TEST_F(XlsxReaderTest, WorkbooksItRefuseWithAReason)
{
    auto without = [this](const std::string &part) {
        auto parts = Complete();
        parts.erase(part);
        return parts;
    };
    auto with = [this](const std::string &part, const std::string &content) {
        auto parts = Complete();
        parts[part] = content;
        return parts;
    };
    const QByteArray package = [&] {
        QFile file(Package(Complete()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    const std::pair<QString, const char *> cases[] = {
        {FDir.filePath("absent.xlsx"), "does not exist"},
        {File("old.xls", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, '\0')),
         "Excel 97-2003 workbook (.xls)"},
        {File("text.xlsx", "Depth;qc\r\n0.02;1.5\r\n"), "not an Excel workbook"},
        {File("cut.xlsx", package.left(package.size() / 2)), "damaged"},
        {Package(without("_rels/.rels")), "holds no workbook"},
        {Package(without("xl/worksheets/sheet2.xml")), "xl/worksheets/sheet2.xml"},
        {Package(with("xl/workbook.xml", "<workbook><sheets/></workbook>")), "no worksheet"},
        {Package(with("xl/worksheets/sheet2.xml",
                      "<worksheet><sheetData><row><c t=\"s\"><v>7</v></c></row></sheetData></worksheet>")),
         "shared string"},
        {Package(with("xl/worksheets/sheet2.xml",
                      "<worksheet><sheetData><row><c r=\"XFE1\"><v>1</v></c></row></sheetData></worksheet>")),
         "out of range"},
        {Package(with("xl/worksheets/sheet2.xml", "<worksheet><sheetData><row><c><v>1</v></row>")),
         "sheet2.xml"},
        {Package(with("xl/worksheets/sheet2.xml",
                      "<worksheet><sheetData><row><c><v>1,5</v></c></row></sheetData></worksheet>")),
         "no number"},
    };
    for (const auto &[path, expected] : cases) {
        const QString reason = Refusal(path);
        EXPECT_TRUE(reason.startsWith(path)) << reason.toStdString();
        EXPECT_TRUE(reason.contains(QString::fromUtf8(expected))) << expected << ": " << reason.toStdString();
    }
}

// A part whose headers claim far more than its packed bytes can hold is refused before
// any memory is taken for it.
TEST_F(XlsxReaderTest, APartClaimingMoreThanItsPackedSizeIsRefused)
{
    QFile file(Package(Complete()));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const QByteArray name = "xl/worksheets/sheet2.xml";
    // The uncompressed size of the part in its local header (offset 22) and in the
    // central directory (offset 24), both set to 100 MB: below the size limit of a
    // sheet, far above what its packed bytes can hold.
    const char claim[4] = {0x00, char(0xE1), char(0xF5), 0x05};
    int patched = 0;
    for (qsizetype at = bytes.indexOf(name); at >= 0; at = bytes.indexOf(name, at + 1)) {
        if (bytes.mid(at - 30, 4) == QByteArray("PK\x03\x04", 4)) {
            bytes.replace(at - 30 + 22, 4, claim, 4);
            ++patched;
        } else if (bytes.mid(at - 46, 4) == QByteArray("PK\x01\x02", 4)) {
            bytes.replace(at - 46 + 24, 4, claim, 4);
            ++patched;
        }
    }
    ASSERT_EQ(patched, 2);
    file.seek(0);
    file.write(bytes);
    file.close();
    const QString reason = Refusal(file.fileName());
    EXPECT_TRUE(reason.endsWith("The workbook is damaged: xl/worksheets/sheet2.xml")) << reason.toStdString();
}

// A part of one short piece repeated, as the bombs are made.
std::string Repeated(const std::string &head, const std::string &piece, std::size_t times,
                     const std::string &tail)
{
    std::string part = head;
    part.reserve(head.size() + piece.size() * times + tail.size());
    for (std::size_t i = 0; i < times; ++i)
        part += piece;
    return part + tail;
}

// Workbooks that unpack to far more than a sounding holds, packed to a fraction of
// their size. The import's read refuses each, naming the file and the limit. The
// check of a written workbook holds it to what the format allows only: past the
// import's count of cells it reads on, and its reason names no file.
TEST_F(XlsxReaderTest, WorkbooksBeyondWhatASoundingHoldsAreRefused)
{
    struct Case {
        const char *what;
        std::string part;
        std::string content;
        const char *reason;
        // What the check of a written workbook says: nullptr when it reads.
        const char *checkReason;
    };
    const std::string sst = R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)";
    const std::string sheet =
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1">)";
    const std::string sheetEnd = "</row></sheetData></worksheet>";
    const std::string mebibyteText(std::size_t(1) << 20, 'x');
    const std::string longText(32000, 'x');
    const std::vector<Case> cases = {
        // 33 MiB of shared strings, one text over and over.
        {"shared strings beyond their limit", "xl/sharedStrings.xml",
         Repeated(sst, "<si><t>x</t></si>", (33u << 20) / 17, "</sst>"),
         "The workbook part xl/sharedStrings.xml unpacks to more than 32 MiB",
         "The workbook part xl/sharedStrings.xml unpacks to more than 32 MiB"},
        // One cell written 4,000,001 times over the same place.
        {"one cell repeated past the cell count", "xl/worksheets/sheet2.xml",
         Repeated(sheet, R"(<c r="A1"/>)", 4000001, sheetEnd),
         "xl/worksheets/sheet2.xml: The sheet holds more than 4000000 cells", nullptr},
        // Cells of 1 MiB of text each, every part below its limit: refused at the first
        // (the benchmarks time the workbook of 250 of them).
        {"cells of a mebibyte of text", "xl/worksheets/sheet2.xml",
         Repeated(sheet, R"(<c t="inlineStr"><is><t>)" + mebibyteText + "</t></is></c>", 3, sheetEnd),
         "xl/worksheets/sheet2.xml: a text longer than the 32767 characters a cell holds (line 1)",
         "a text longer than the 32767 characters a cell holds"},
        // The same in a formula's text result and in a shared string.
        {"a formula's text of a mebibyte", "xl/worksheets/sheet2.xml",
         Repeated(sheet, R"(<c t="str"><f>"x"</f><v>)" + mebibyteText + "</v></c>", 2, sheetEnd),
         "a text longer than the 32767 characters a cell holds",
         "a text longer than the 32767 characters a cell holds"},
        {"a shared string of a mebibyte", "xl/sharedStrings.xml",
         sst + "<si><t>" + mebibyteText + "</t></si></sst>",
         "xl/sharedStrings.xml: a text longer than the 32767 characters a cell holds",
         "a text longer than the 32767 characters a cell holds"},
        // Texts each within a cell, together more than a sounding's workbook holds.
        {"more text than a sounding holds", "xl/worksheets/sheet2.xml",
         Repeated(sheet, R"(<c t="inlineStr"><is><t>)" + longText + "</t></is></c>", 1100, sheetEnd),
         "The workbook holds more than 33554432 characters of text", nullptr},
    };
    for (const Case &c : cases) {
        std::map<std::string, std::string> parts = Complete();
        parts[c.part] = c.content;
        const QString path = Package(parts);
        ASSERT_LT(QFileInfo(path).size(), 1 << 20) << c.what << ": the bomb is no bomb";
        const QString reason = Refusal(path);
        EXPECT_TRUE(reason.startsWith(path)) << c.what << ": " << reason.toStdString();
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.reason))) << c.what << ": " << reason.toStdString();

        QString checkReason;
        const bool checked = xlsx::CheckFirstWorksheet(path, &checkReason);
        EXPECT_EQ(checked, c.checkReason == nullptr) << c.what << ": " << checkReason.toStdString();
        if (c.checkReason) {
            EXPECT_TRUE(checkReason.contains(QString::fromUtf8(c.checkReason)))
                << c.what << ": " << checkReason.toStdString();
            EXPECT_FALSE(checkReason.contains(path)) << c.what << ": " << checkReason.toStdString();
        }
    }
}

// A sheet of as many rows as the format allows, each a depth and a value: within
// what the import reads, and read whole.
TEST_F(XlsxReaderTest, ASheetOfEveryRowTheFormatAllowsReads)
{
    constexpr int Rows = 1048576;
    std::string rows;
    rows.reserve(std::size_t(Rows) * 64);
    for (int row = 1; row <= Rows; ++row) {
        const std::string r = std::to_string(row);
        rows += "<row r=\"" + r + "\"><c r=\"A" + r + "\"><v>" + r + "</v></c><c r=\"B" + r +
                "\"><v>1.5</v></c></row>";
    }
    const QString path = FDir.filePath(QStringLiteral("rows.xlsx"));
    xlsx_package::Write(path, xlsx_package::OneSheet(rows));
    rows = std::string();

    xlsx::TXlsxSheet sheet;
    QString reason;
    ASSERT_TRUE(xlsx::ReadFirstWorksheet(path, sheet, &reason)) << reason.toStdString();
    EXPECT_EQ(sheet.CellCount(), std::size_t(2) * Rows);
    EXPECT_EQ(sheet.LastRow(), Rows);
    EXPECT_EQ(sheet.Cell(Rows, 1).NumberValue, double(Rows));
    EXPECT_EQ(sheet.Cell(Rows, 2).NumberValue, 1.5);
}

TEST(XlsxColumnNumber, LettersToNumbers)
{
    const std::pair<const char *, int> cases[] = {{"A", 1},       {"z", 26}, {"AA", 27}, {"AS", 45},
                                                  {"XFD", 16384}, {"", 0},   {"A1", 0},  {"ABCD", 0}};
    for (const auto &[letters, number] : cases)
        EXPECT_EQ(xlsx::ColumnNumber(QString::fromLatin1(letters)), number) << letters;
}

} // namespace
