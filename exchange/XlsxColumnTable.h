// The table of a worksheet's columns that the spreadsheet import decides from, made
// once per sheet: the row of headings (or the titles above the data), and each column
// classified once: what its heading names, the unit it gives, whether the column is
// hidden, and whether its values are lengths. The decisions taken from it are in
// XlsxImport.cpp, their texts in XlsxImportMessages.
#pragma once

#include "exchange/XlsxHeadingWords.h"
#include "platform/XlsxReader.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace xlsximport
{

// Headings are looked for in the columns up to this one: the export writes at most 45.
constexpr int LastHeadingColumn = 256;

// No sounding starts deeper than this, in metres (offshore and downhole soundings
// start deep, but not this deep): column A taken for the lengths by its place that
// starts below it holds something else (dates, whose day count passes 36,000, or
// levels in millimetres). A column a heading names as the length or a depth is read
// wherever it starts: our own export of a deep sounding reads back.
constexpr double DeepestStart = 1000;

// How far a column of lengths may fall back below the deepest length before it, in
// metres: where the rods were pulled back and pushed on, the length goes back a few
// centimetres (the sample cpt.gef, and so our own export of it, falls back once in 75
// steps, by 9 cm; no other real sounding we hold falls back at all). An inclination in
// degrees, a cone resistance or a level falls back further.
constexpr double PullBack = 0.1;

// Why a column is no column of lengths, or, for a column a heading names as the length
// or a depth, why it is not read so.
struct TLengthsFault {
    enum TKind {
        None,
        // Row holds no number.
        NoNumber,
        // No number in the rows from Row to row 10 under the headings.
        NoNumberInRows,
        // Row holds Value, below 0, not at the start above the surface or in a column
        // that ends below it.
        Negative,
        // Starts at Value in Row, deeper than DeepestStart.
        StartsDeep,
        // The same value in every row.
        Same,
        // Does not rise from its first row to its last: its first fall is from From in
        // FromRow to Value in Row.
        Falls,
        // Rises, but falls back from From in FromRow, its deepest so far, to Value in
        // Row, further than PullBack.
        FallsBack,
        // A depth deeper than the length beside it: Value in Row, where the length is From.
        DeeperThanLength,
        // Its heading names Other, which is no length or depth.
        NamesOther,
        // Its heading gives Unit, which is no unit of length.
        NotALengthUnit
    };
    TKind Kind = None;
    int Row = 0;
    double Value = 0;
    int FromRow = 0;
    double From = 0;
    TOtherName Other = TOtherName::None;
    THeadingUnit Unit;

    explicit operator bool() const { return Kind != None; }

    // A fault of a kind that names rows and values.
    static TLengthsFault At(TKind kind, int row = 0, double value = 0, int fromRow = 0, double from = 0)
    {
        TLengthsFault fault;
        fault.Kind = kind;
        fault.Row = row;
        fault.Value = value;
        fault.FromRow = fromRow;
        fault.From = from;
        return fault;
    }
};

// A column as the import sees it.
struct TTableColumn {
    int Column = 0;
    // Its heading, trimmed; with headings, the text of the heading row, and without,
    // the title above the data that gives its unit. Empty when there is none.
    QString Heading;
    // The heading with the unit a row of units under it gives ("qc" over "[kPa]" is
    // "qc [kPa]"), which unit refusals quote.
    QString HeadingWithUnit;
    THeadingUnit Unit;
    TLengthName LengthName = TLengthName::None;
    TOtherName Other = TOtherName::None;
    // The symbol its heading names ("u1"), and the signal it stands for by the order
    // of ChosenInOrder: by its symbol, else by its words where it names nothing else,
    // else I res for an inclination in degrees; -1 for none.
    QString Symbol;
    int Signal = -1;
    bool Hidden = false;
    // Its data rows (0 for none) and why its values over them are no lengths; only
    // for column A and the columns a heading names as the length or a depth, which are
    // all the import may read as lengths.
    int FirstRow = 0;
    int LastRow = 0;
    double FirstValue = 0;
    double LastValue = 0;
    TLengthsFault Fault;
    // Its values over its data rows are whole numbers that rise by exactly 1.
    bool RowNumbers = false;
};

struct TColumnTable {
    // The first data row of the layout without headings: by column A, 0 for none.
    int FirstRow = 0;
    // The row above the data that heads the columns or titles them, 0 for none.
    int HeadingRow = 0;
    // Whether that row heads the columns, so that they are read by their headings: it
    // names a signal (by its symbol or in words), or it is the export's own
    // ("Length [m]" and "Depth [m]" in columns A and B). Any other text above the data
    // is a title ("Sondering S12 | Einddiepte 1,00 m"), and the sheet is read by
    // position.
    bool Headed = false;
    // Columns 1 to LastHeadingColumn.
    std::vector<TTableColumn> Columns;
    // The sheet's name, and those of the hidden sheets in front of it.
    QString SheetName;
    QStringList HiddenSheetsBefore;

    const TTableColumn &operator[](int column) const { return Columns[std::size_t(column - 1)]; }
};

TColumnTable MakeColumnTable(const xlsx::TXlsxSheet &Sheet);

// The one rule for a column of lengths, column A by position and a column a heading
// names alike: over the data rows First to Last, a number in every row, none below 0
// (but for a start a hair above the surface in a column that ends below it), rising
// from the first row to the last, and never falling back further than PullBack below
// the deepest value before; read `byPosition`, also a start no deeper than
// DeepestStart.
TLengthsFault LengthsFault(const xlsx::TXlsxSheet &Sheet, int column, int First, int Last, bool byPosition);

// The data rows below a row of headings by the numbers of `column`: from the first row
// under it, up to row 10, that holds a number (0 and below too: the export's lengths
// may start there), down to the last before a row that holds none. {0, 0} when there
// is none.
std::pair<int, int> DataRowsBy(const xlsx::TXlsxSheet &Sheet, int headings, int column);

} // namespace xlsximport
