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
//   <c r="B3"><f>A3*2</f><v/></c>        formula never computed (written by a script)
// and "r" may be left out, in which case the cell follows the one before it (and a
// row follows the row before it). Programs other than Excel write shared strings as
// rich text (<si><r><t>a</t></r><r><t>b</t></r></si>) and add phonetic runs (<rPh>),
// which are not part of the text.
//
// The sheet read is the first one in tab order that is not hidden: a workbook whose
// first sheet the user hid (<sheet name="Old" state="hidden" .../> in the workbook) has
// its data on the first sheet the user sees. Columns the user hid are listed in the
// sheet's <cols> (<col min="2" max="2" hidden="1"/>), rows the user hid by their
// <row r="5" hidden="1">.
//
// Workbooks in the old binary format (.xls, a compound document) are recognised by
// their first bytes and refused with their own message.
//
// The parts are read as they unpack, a piece at a time, so memory follows what is
// kept, not the size of the sheet. A text longer than a cell holds (32,767
// characters) is refused as soon as it runs past that, before it is taken into
// memory.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace xlsx
{

struct TXlsxCell {
    // Formula: a formula whose value was never computed, so the cell has none.
    enum TKind { Empty, Number, Text, Boolean, Error, Formula };
    TKind Kind = Empty;
    double NumberValue = 0;
    // Text, the error code ("#N/A") of an error cell, or the formula ("A3*2") of a
    // formula without a value.
    QString TextValue;
    bool BooleanValue = false;

    // The text of the value: text as it is, numbers in FloatToStr form ("0.02"),
    // booleans "TRUE" or "FALSE", errors their code, an empty cell or a formula
    // without a value "".
    QString ValueText() const;
};

class TXlsxSheet
{
  public:
    // Rows and columns count from 1; a cell that is not in the sheet is empty.
    const TXlsxCell &Cell(int row, int column) const;
    void SetCell(int row, int column, const TXlsxCell &cell);
    std::size_t CellCount() const { return FCells.size(); }
    // The lowest row with a cell; 0 for an empty sheet.
    int LastRow() const { return FCells.empty() ? 0 : int(FCells.rbegin()->first >> 32); }
    // Columns the user hid, first to last.
    void SetColumnsHidden(int first, int last);
    bool ColumnHidden(int column) const;
    // Rows the user hid, first to last; and those of the rows First to Last, as runs
    // in their order.
    void SetRowsHidden(int first, int last);
    std::vector<std::pair<int, int>> HiddenRowsIn(int First, int Last) const;
    // The sheet's name on its tab.
    QString Name;
    // The names of the hidden sheets in front of it, which the reader passed over.
    QStringList HiddenSheetsBefore;

  private:
    static std::uint64_t Key(int row, int column)
    {
        return (std::uint64_t(std::uint32_t(row)) << 32) | std::uint32_t(column);
    }
    std::map<std::uint64_t, TXlsxCell> FCells;
    std::vector<std::pair<int, int>> FHiddenColumns;
    std::vector<std::pair<int, int>> FHiddenRows;
};

// Column letters to a column number: "A" 1, "Z" 26, "AA" 27; 0 when they are none.
int ColumnNumber(const QString &letters);
// And back: 1 "A", 26 "Z", 27 "AA", 702 "ZZ"; empty below 1.
QString ColumnLetters(int number);

// Excel's limit of the characters in a cell.
constexpr int MaxCellTextLength = 32767;

// Reads the first worksheet that is not hidden, in the workbook's tab order, of the
// workbook at Path.
// False with a reason that names the file when it cannot be read: no such file, an
// old binary workbook, no zip package, a damaged or missing part, or a sheet beyond
// what the import reads (more cells or text than a sounding holds), the reason
// naming the limit.
bool ReadFirstWorksheet(const QString &Path, TXlsxSheet &Sheet, QString *ErrorText);

// Called with each cell that is not empty, in the order of the sheet.
using TCellVisitor = std::function<void(int row, int column, const TXlsxCell &cell)>;

// Reads every cell of the first worksheet as ReadFirstWorksheet does, keeping none
// (each is handed to Visit, when given), and holds it only to what the format allows
// (Excel's rows, columns and cell texts), not to what the import reads: the check of
// a workbook the program wrote itself, in memory that does not grow with the sheet.
// False with the reason, which does not name the file (the caller names the file the
// user knows).
bool CheckFirstWorksheet(const QString &Path, QString *ErrorText, const TCellVisitor &Visit = {});

} // namespace xlsx
