/*
 * Reads the worksheet's cells as numbers and turns the rows under the headings into signals of a
 * sounding. FirstDataRow finds the first row whose column A holds a positive number. LastDataRow
 * goes down from it while column A stays positive. ReadSignals places the chosen signals in
 * columns B onward and hands over to ReadColumns. ReadColumns makes one signal per non-zero
 * SignalColumn, in the order of ChosenInOrder, adds each row's value at its length and depth, and
 * sets the depth interval. A cell that holds no number ends the import with EExcelImportError and
 * a text from XlsxImportMessages.h.
 */
#include "exchange/XlsxImportRows.h"

#include "exchange/XlsxImportMessages.h"
#include "gefio/gefimport.h"
#include "model/sounding.h"
#include "platform/RunTime.h"

namespace xlsximport
{

namespace
{

// A data cell as a number, as Excel's value converted to a double: empty 0, a boolean
// -1 or 0, a text only when it reads as a number.
double ValueOf(const xlsx::TXlsxCell &cell, int row, int column)
{
    double value = 0;
    switch (cell.Kind) {
    case xlsx::TXlsxCell::Empty:
        return 0;
    case xlsx::TXlsxCell::Number:
        return cell.NumberValue;
    case xlsx::TXlsxCell::Boolean:
        return cell.BooleanValue ? -1.0 : 0.0;
    case xlsx::TXlsxCell::Text:
        // The text is first tried as a number, then as a decimal comma. So "0,02" gets the comma
        // refusal, and "abc" falls through to NoNumberText.
        if (rtl::TryStrToFloat(cell.TextValue, value))
            return value;
        if (IsCommaDecimalText(cell))
            throw EExcelImportError(CommaDecimalText(cell, row, column).toStdString());
        break;
    // An error cell has no text of its own to refuse, so it gets the generic no-number refusal
    // below.
    case xlsx::TXlsxCell::Error:
        break;
    case xlsx::TXlsxCell::Formula:
        throw EExcelImportError(FormulaWithoutValueText(cell, row, column).toStdString());
    }
    throw EExcelImportError(NoNumberText(cell, row, column).toStdString());
}

} // namespace

std::optional<double> DepthOf(const xlsx::TXlsxCell &cell)
{
    double value = 0;
    switch (cell.Kind) {
    case xlsx::TXlsxCell::Number:
        return cell.NumberValue;
    case xlsx::TXlsxCell::Text:
        if (rtl::TryStrToFloat(cell.TextValue, value))
            return value;
        return std::nullopt;
    case xlsx::TXlsxCell::Boolean:
        return cell.BooleanValue ? -1.0 : 0.0;
    // Unlike ValueOf, no kind throws here: an empty, error or formula cell gives nothing, so
    // LastDataRow stops at it.
    case xlsx::TXlsxCell::Empty:
    case xlsx::TXlsxCell::Error:
    case xlsx::TXlsxCell::Formula:
        break;
    }
    return std::nullopt;
}

bool IsCommaDecimalText(const xlsx::TXlsxCell &cell)
{
    double value = 0;
    // A copy, because QString::replace changes the string it is called on.
    QString text = cell.TextValue;
    // Only one comma is allowed, so "1,234,56" is not taken. The && short-circuits, so the replace
    // runs only on a text with a single comma.
    return cell.Kind == xlsx::TXlsxCell::Text && text.count(QLatin1Char(',')) == 1 &&
           rtl::TryStrToFloat(text.replace(QLatin1Char(','), QLatin1Char('.')), value);
}

std::array<bool, 6> ChosenInOrder(const TExcelSignals &Signals)
{
    // This order must match the factories in ReadColumns and SignalNames in the messages: index 2
    // is u, read as u2; index 3 is the resultant inclination.
    return {Signals.qc, Signals.fs, Signals.u, Signals.ires, Signals.qst, Signals.qt_a};
}

void PlaceSignalsFromColumnB(const TExcelSignals &Signals, TSheetColumns &Columns)
{
    const std::array<bool, 6> wanted = ChosenInOrder(Signals);
    // Column 2 is B. With qc, u and Qst chosen: qc is in B, u in C and Qst in D. Signals not
    // chosen keep the SignalColumn they had.
    int column = 2;
    for (std::size_t s = 0; s < wanted.size(); ++s) {
        if (wanted[s])
            Columns.SignalColumn[s] = column++;
    }
}

QString HeadingText(const xlsx::TXlsxSheet &Sheet, int row, int column)
{
    const xlsx::TXlsxCell &cell = Sheet.Cell(row, column);
    if (cell.Kind != xlsx::TXlsxCell::Text)
        return QString();
    // A heading pasted from a web page or a word processor keeps its non-breaking and
    // narrow spaces ("fs\u00a0[MPa]"), which the words and symbols of a heading are not
    // split at otherwise.
    QString text = cell.TextValue;
    for (QChar &c : text) {
        // isSpace also covers tabs and line breaks, so a heading "qc\n[MPa]" becomes "qc [MPa]".
        if (c.isSpace())
            c = QLatin1Char(' ');
    }
    return text.trimmed();
}

double LengthOf(const xlsx::TXlsxSheet &Sheet, int row, int column)
{
    // A cell without a number counts as length 0, so a missing depth column or a blank length
    // still yields a sample.
    return DepthOf(Sheet.Cell(row, column)).value_or(0);
}

int FirstDataRow(const xlsx::TXlsxSheet &Sheet)
{
    // Example: headings in rows 1 and 2, 0.02 in A3: the result is 3. A 0 or a negative in column
    // A is passed over. 0 means no data row in the first FirstRowSearchEnd rows.
    for (int row = 1; row <= FirstRowSearchEnd; ++row) {
        double value = 0;
        if (rtl::TryStrToFloat(Sheet.Cell(row, 1).ValueText(), value) && value > 0)
            return row;
    }
    return 0;
}

int LastDataRow(const xlsx::TXlsxSheet &Sheet, int First)
{
    int last = First;
    for (;;) {
        const std::optional<double> depth = DepthOf(Sheet.Cell(last + 1, 1));
        // The !(> 0) form also stops at NaN. Example: A3 = 0.02, A4 = 0.04, A5 empty gives last
        // row 4 from First 3.
        if (!depth || !(*depth > 0))
            return last;
        ++last;
    }
}

void ReadSignals(const xlsx::TXlsxSheet &Sheet, int First, int Last, const TExcelSignals &Signals,
                 TGefImport &Reader, TCpt &Sounding, const std::function<void()> &Step)
{
    TSheetColumns columns;
    columns.FirstRow = First;
    columns.LastRow = Last;
    // Only the place layout is set; the other fields of TSheetColumns keep their defaults.
    PlaceSignalsFromColumnB(Signals, columns);
    ReadColumns(Sheet, columns, Reader, Sounding, Step);
}

void ReadColumns(const xlsx::TXlsxSheet &Sheet, const TSheetColumns &Columns, TGefImport &Reader,
                 TCpt &Sounding, const std::function<void()> &Step)
{
    using TFactory = TSignal *(TGefImport::*)();
    const std::array<TFactory, 6> factories{&TGefImport::Create_qc,  &TGefImport::Create_fs,
                                            &TGefImport::Create_u2,  &TGefImport::Create_inc_res,
                                            &TGefImport::Create_qst, &TGefImport::Create_qt_a};
    for (std::size_t s = 0; s < factories.size(); ++s) {
        const int column = Columns.SignalColumn[s];
        // 0 marks a signal that was not chosen or has no column, so it gets no signal.
        if (column == 0)
            continue;
        TSignal *signal = (Reader.*factories[s])();
        for (int row = Columns.FirstRow; row <= Columns.LastRow; ++row) {
            const xlsx::TXlsxCell &cell = Sheet.Cell(row, column);
            // The export leaves out the cell of a signal without a sample there.
            if (!(Columns.Headed && cell.Kind == xlsx::TXlsxCell::Empty))
                signal->AddSignalValueGef(ValueOf(cell, row, column),
                                          LengthOf(Sheet, row, Columns.LengthColumn),
                                          LengthOf(Sheet, row, Columns.DepthColumn));
            // Step runs once per row of each signal, skipped cells included: 3 signals over 100
            // rows give 300 calls.
            if (Step)
                Step();
        }
    }
    // One data row gives no step; the sounding keeps its interval.
    if (Columns.LastRow > Columns.FirstRow) {
        // The first two lengths set the interval. For example, 0.02 and 0.04 give 0.02 m, which is
        // Round(2.0) = 2 cm.
        const double step = LengthOf(Sheet, Columns.FirstRow + 1, Columns.LengthColumn) -
                            LengthOf(Sheet, Columns.FirstRow, Columns.LengthColumn);
        Sounding.DepthInterval_cm = double(rtl::Round(100 * step));
    }
}

} // namespace xlsximport
