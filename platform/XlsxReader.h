// Reads the cells of the first worksheet of an .xlsx workbook.
//
// An .xlsx file is a zip package of XML parts. The package relationships
// (_rels/.rels) name the workbook part (nearly always xl/workbook.xml); the workbook
// lists its sheets in tab order, each by a relationship id that the workbook's own
// relationships (xl/_rels/workbook.xml.rels) turn into the sheet's part. Texts are
// mostly kept once in the shared-strings part and cells hold their index. A cell is
//   <c r="B3" t="s"><v>4</v></c>      shared string number 4
//   <c r="B3" t="inlineStr"><is><t>x</t></is></c>
//   <c r="B3" t="b"><v>1</v></c>      boolean
//   <c r="B3" t="e"><v>#N/A</v></c>   error
//   <c r="B3"><f>A3*2</f><v>0.4</v></c>  formula with the value Excel last computed
// and "r" may be left out, in which case the cell follows the one before it (and a
// row follows the row before it). Programs other than Excel write shared strings as
// rich text (<si><r><t>a</t></r><r><t>b</t></r></si>) and add phonetic runs (<rPh>),
// which are not part of the text.
//
// Workbooks in the old binary format (.xls, a compound document) are recognised by
// their first bytes and refused with their own message.
#pragma once

#include <QString>
#include <cstdint>
#include <map>

namespace xlsx
{

struct TXlsxCell {
    enum TKind { Empty, Number, Text, Boolean, Error };
    TKind Kind = Empty;
    double NumberValue = 0;
    // Text, or the error code ("#N/A") of an error cell.
    QString TextValue;
    bool BooleanValue = false;

    // The text of the value: text as it is, numbers in FloatToStr form ("0.02"),
    // booleans "TRUE" or "FALSE", errors their code, an empty cell "".
    QString ValueText() const;
};

class TXlsxSheet
{
  public:
    // Rows and columns count from 1; a cell that is not in the sheet is empty.
    const TXlsxCell &Cell(int row, int column) const;
    void SetCell(int row, int column, const TXlsxCell &cell);
    std::size_t CellCount() const { return FCells.size(); }

  private:
    static std::uint64_t Key(int row, int column)
    {
        return (std::uint64_t(std::uint32_t(row)) << 32) | std::uint32_t(column);
    }
    std::map<std::uint64_t, TXlsxCell> FCells;
};

// Column letters to a column number: "A" 1, "Z" 26, "AA" 27; 0 when they are none.
int ColumnNumber(const QString &letters);
// And back: 1 "A", 26 "Z", 27 "AA", 702 "ZZ"; empty below 1.
QString ColumnLetters(int number);

// Reads the first worksheet, in the workbook's tab order, of the workbook at Path.
// False with a reason that names the file when it cannot be read: no such file, an
// old binary workbook, no zip package, a damaged or missing part.
bool ReadFirstWorksheet(const QString &Path, TXlsxSheet &Sheet, QString *ErrorText);

} // namespace xlsx
