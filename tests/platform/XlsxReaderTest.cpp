// The reader of the first worksheet of .xlsx workbooks, on packages built here part by
// part: the kinds of cells that Excel and other programs write, the sheet order of
// the workbook, and workbooks it must refuse with a reason.
#include "platform/XlsxReader.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include <zip.h>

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
const char *const DepthSheet =
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="C1" s="3"/></row>
<row r="2"><c r="A2" t="s"><v>1</v></c><c r="B2" t="inlineStr"><is><t>qc</t></is></c></row>
<row r="3"><c r="A3"><v>0.02</v></c><c r="B3" t="n"><v>1.5E-3</v></c><c r="C3" t="b"><v>1</v></c></row>
<row r="4"><c r="A4"><f>A3+0.02</f><v>0.04</v></c><c r="B4" t="str"><f>"x"&amp;"y"</f><v>xy</v></c><c r="C4" t="e"><v>#N/A</v></c></row>
<row r="5"><c r="A5"><f>A4+0.02</f></c></row>
<row><c><v>7</v></c><c t="b"><v>0</v></c><c r="E6"><v>-3</v></c><c><v>4</v></c></row>
</sheetData></worksheet>)";

class XlsxReaderTest : public ::testing::Test
{
  protected:
    void SetUp() override { ASSERT_TRUE(FDir.isValid()); }

    QString Package(const std::map<std::string, std::string> &parts)
    {
        const QString path = FDir.filePath(QStringLiteral("book%1.xlsx").arg(++FCount));
        int error = 0;
        zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        EXPECT_TRUE(zip);
        for (const auto &[name, content] : parts) {
            zip_source_t *source = zip_source_buffer(zip, content.data(), content.size(), 0);
            EXPECT_GE(zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE), 0) << name;
        }
        EXPECT_EQ(zip_close(zip), 0);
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
        {5, 1, TXlsxCell::Empty, ""},        {6, 1, TXlsxCell::Number, "7"},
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

// Workbooks that unpack to far more than a sounding holds, made here as the bombs
// are made: a part of one short piece repeated, packed to a fraction of its size.
// Each is refused, naming the file and what is too large.
TEST_F(XlsxReaderTest, WorkbooksBeyondWhatASoundingHoldsAreRefused)
{
    const auto repeated = [](const std::string &head, const std::string &piece, std::size_t times,
                             const std::string &tail) {
        std::string part = head;
        part.reserve(head.size() + piece.size() * times + tail.size());
        for (std::size_t i = 0; i < times; ++i)
            part += piece;
        return part + tail;
    };
    struct Case {
        const char *what;
        std::string part;
        std::string content;
        const char *reason;
    };
    const std::string sst = R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)";
    const std::string sheet =
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1">)";
    const std::vector<Case> cases = {
        // 33 MiB of shared strings, one text over and over.
        {"shared strings beyond their limit", "xl/sharedStrings.xml",
         repeated(sst, "<si><t>x</t></si>", (33u << 20) / 17, "</sst>"),
         "The workbook part is too large: xl/sharedStrings.xml"},
        // One cell written 4,000,001 times over the same place.
        {"one cell repeated past the cell count", "xl/worksheets/sheet2.xml",
         repeated(sheet, R"(<c r="A1"/>)", 4000001, "</row></sheetData></worksheet>"),
         "xl/worksheets/sheet2.xml: The workbook is too large"},
    };
    for (const Case &c : cases) {
        std::map<std::string, std::string> parts = Complete();
        parts[c.part] = c.content;
        const QString path = Package(parts);
        ASSERT_LT(QFileInfo(path).size(), 1 << 20) << c.what << ": the bomb is no bomb";
        const QString reason = Refusal(path);
        EXPECT_TRUE(reason.startsWith(path)) << c.what << ": " << reason.toStdString();
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.reason))) << c.what << ": " << reason.toStdString();
    }
}

TEST(XlsxColumnNumber, LettersToNumbers)
{
    const std::pair<const char *, int> cases[] = {{"A", 1},       {"z", 26}, {"AA", 27}, {"AS", 45},
                                                  {"XFD", 16384}, {"", 0},   {"A1", 0},  {"ABCD", 0}};
    for (const auto &[letters, number] : cases)
        EXPECT_EQ(xlsx::ColumnNumber(QString::fromLatin1(letters)), number) << letters;
}

} // namespace
