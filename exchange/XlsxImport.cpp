#include "exchange/XlsxImport.h"

#include "gefio/gefimport.h"
#include "model/sounding.h"
#include "platform/RunTime.h"
#include "platform/Translation.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace xlsximport
{

namespace
{

using i18n::_;

// Rows searched for the first data row.
constexpr int FirstRowSearchEnd = 10;

// The number a column-A cell stands for, as Excel's value compared with 0: a number,
// a text that reads as one, a boolean as -1 or 0; nothing for an empty cell, an error
// or other text.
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
    case xlsx::TXlsxCell::Empty:
    case xlsx::TXlsxCell::Error:
        break;
    }
    return std::nullopt;
}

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
        if (rtl::TryStrToFloat(cell.TextValue, value))
            return value;
        break;
    case xlsx::TXlsxCell::Error:
        break;
    }
    const QString reference = xlsx::ColumnLetters(column) + QString::number(row);
    throw EExcelImportError(_("Cell %1 holds no number: %2").arg(reference, cell.ValueText()).toStdString());
}

// The six signals the import makes, by the order of the signal choice.
std::array<bool, 6> ChosenInOrder(const TExcelSignals &Signals)
{
    return {Signals.qc, Signals.fs, Signals.u, Signals.ires, Signals.qst, Signals.qt_a};
}

// Their names in messages.
constexpr const char *SignalNames[6] = {"qc", "fs", "u", "I res", "Qst", "Qt"};

// Headings are looked for in the columns up to this one: the export writes at most 45.
constexpr int LastHeadingColumn = 256;

// The heads of the length and depth columns of the export in each program language.
const QStringList LengthHeadings{QStringLiteral("Length"),   QStringLiteral("Lengte"),
                                 QStringLiteral("Länge"),    QStringLiteral("Long."),
                                 QStringLiteral("Longueur"), QStringLiteral("Penetration length")};
const QStringList DepthHeadings{QStringLiteral("Depth"), QStringLiteral("Diepte"), QStringLiteral("Tiefe"),
                                QStringLiteral("Profondeur")};

// "Length [m]", "length", "Depth (m)": one of the words, a unit after it or not.
bool IsHeadingOf(const QString &heading, const QStringList &words)
{
    QString name = heading;
    const qsizetype unit = name.indexOf(QRegularExpression(QStringLiteral("[\\[(]")));
    if (unit >= 0)
        name = name.left(unit);
    name = name.trimmed();
    return std::any_of(words.cbegin(), words.cend(),
                       [&](const QString &word) { return name.compare(word, Qt::CaseInsensitive) == 0; });
}

// The signal (by the order of ChosenInOrder) a heading names, or -1. Captions name the
// signal by its symbol, alone or in brackets: "qc [MPa]", "Cone resistance (qc) in MPa",
// "Dynamic pore pressure (u) in MPa", "Inclination in ° (I)", "Total force (Qt) in kN".
// Symbols are compared as written, so "qt" (corrected cone resistance) is not "Qt",
// and "(u/qc)" or "(I(x))" name no signal of these.
int SignalOfHeading(const QString &heading)
{
    static const std::pair<const char *, int> symbols[] = {
        {"qc", 0}, {"fs", 1}, {"u", 2}, {"u1", 2}, {"u2", 2}, {"u3", 2}, {"I", 3}, {"Qst", 4}, {"Qt", 5},
    };
    for (QString word : heading.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        while (!word.isEmpty() && (word.front() == QLatin1Char('(') || word.front() == QLatin1Char('[')))
            word.remove(0, 1);
        while (!word.isEmpty() && QStringLiteral(")],;:").contains(word.back()))
            word.chop(1);
        for (const auto &[symbol, s] : symbols) {
            if (word == QLatin1String(symbol))
                return s;
        }
    }
    return -1;
}

// A text that is only a unit: "[m]", "(MPa)".
bool IsUnitText(const QString &text)
{
    const QString t = text.trimmed();
    return t.size() >= 2 && ((t.front() == QLatin1Char('[') && t.back() == QLatin1Char(']')) ||
                             (t.front() == QLatin1Char('(') && t.back() == QLatin1Char(')')));
}

// The row of headings above the data: the last row above the first data row with a
// text beside column A that is not only a unit; 0 when there is none (titles and units
// in column A alone head a sheet of the layout without headings).
int HeadingRow(const xlsx::TXlsxSheet &Sheet, int First)
{
    for (int row = First - 1; row >= 1; --row) {
        for (int column = 2; column <= LastHeadingColumn; ++column) {
            const xlsx::TXlsxCell &cell = Sheet.Cell(row, column);
            if (cell.Kind == xlsx::TXlsxCell::Text && !cell.TextValue.trimmed().isEmpty() &&
                !IsUnitText(cell.TextValue))
                return row;
        }
    }
    return 0;
}

} // namespace

int FirstDataRow(const xlsx::TXlsxSheet &Sheet)
{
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
    const std::array<bool, 6> wanted = ChosenInOrder(Signals);
    int column = 2;
    for (std::size_t s = 0; s < wanted.size(); ++s) {
        if (wanted[s])
            columns.SignalColumn[s] = column++;
    }
    ReadColumns(Sheet, columns, Reader, Sounding, Step);
}

void ReadColumns(const xlsx::TXlsxSheet &Sheet, const TSheetColumns &Columns, TGefImport &Reader,
                 TCpt &Sounding, const std::function<void()> &Step)
{
    using TFactory = TSignal *(TGefImport::*)();
    const std::array<TFactory, 6> factories{&TGefImport::Create_qc,  &TGefImport::Create_fs,
                                            &TGefImport::Create_u2,  &TGefImport::Create_inc_res,
                                            &TGefImport::Create_qst, &TGefImport::Create_qt_a};
    const auto number = [&](int row, int column) { return DepthOf(Sheet.Cell(row, column)).value_or(0); };
    for (std::size_t s = 0; s < factories.size(); ++s) {
        const int column = Columns.SignalColumn[s];
        if (column == 0)
            continue;
        TSignal *signal = (Reader.*factories[s])();
        for (int row = Columns.FirstRow; row <= Columns.LastRow; ++row) {
            const xlsx::TXlsxCell &cell = Sheet.Cell(row, column);
            // The export leaves out the cell of a signal without a sample there.
            if (!(Columns.Headed && cell.Kind == xlsx::TXlsxCell::Empty))
                signal->AddSignalValueGef(ValueOf(cell, row, column), number(row, Columns.LengthColumn),
                                          number(row, Columns.DepthColumn));
            if (Step)
                Step();
        }
    }
    // One data row gives no step; the sounding keeps its interval.
    if (Columns.LastRow > Columns.FirstRow) {
        const double step = number(Columns.FirstRow + 1, Columns.LengthColumn) -
                            number(Columns.FirstRow, Columns.LengthColumn);
        Sounding.DepthInterval_cm = double(rtl::Round(100 * step));
    }
}

QString UnknownLayoutText(const QString &detail)
{
    return detail + QLatin1Char('\n') +
           _("The first worksheet is read in one of two layouts: the data sheet of the program's own "
             "Excel export, with a row of headings (Length [m], Depth [m], then one column per signal "
             "named by qc, fs, u, I, Qst or Qt); or, without headings, the depth in column A and the "
             "chosen signals in columns B, C, ... in the order qc, fs, u, I res, Qst, Qt.");
}

bool FindColumns(const xlsx::TXlsxSheet &Sheet, const TExcelSignals &Signals, TSheetColumns &Columns,
                 QString &Reason)
{
    Columns = TSheetColumns();
    const int first = FirstDataRow(Sheet);
    if (first == 0)
        return true;
    const int headings = HeadingRow(Sheet, first);
    if (headings == 0) {
        Columns.FirstRow = first;
        Columns.LastRow = LastDataRow(Sheet, first);
        const std::array<bool, 6> wanted = ChosenInOrder(Signals);
        int column = 2;
        for (std::size_t s = 0; s < wanted.size(); ++s) {
            if (wanted[s])
                Columns.SignalColumn[s] = column++;
        }
        return true;
    }

    Columns.Headed = true;
    int length = 0;
    int depth = 0;
    std::array<int, 6> found{};
    for (int column = 1; column <= LastHeadingColumn; ++column) {
        const xlsx::TXlsxCell &cell = Sheet.Cell(headings, column);
        if (cell.Kind != xlsx::TXlsxCell::Text)
            continue;
        const QString heading = cell.TextValue.trimmed();
        if (!length && IsHeadingOf(heading, LengthHeadings))
            length = column;
        else if (!depth && IsHeadingOf(heading, DepthHeadings))
            depth = column;
        else if (const int s = SignalOfHeading(heading); s >= 0 && !found[std::size_t(s)])
            found[std::size_t(s)] = column;
    }
    if (!length && !depth) {
        Reason =
            UnknownLayoutText(_("Row %1 holds headings, but none of them is Length or Depth.").arg(headings));
        return false;
    }
    Columns.LengthColumn = length ? length : depth;
    Columns.DepthColumn = depth ? depth : length;
    const std::array<bool, 6> wanted = ChosenInOrder(Signals);
    QStringList missing;
    for (std::size_t s = 0; s < wanted.size(); ++s) {
        if (!wanted[s])
            continue;
        if (!found[s])
            missing << QString::fromLatin1(SignalNames[s]);
        Columns.SignalColumn[s] = found[s];
    }
    if (!missing.isEmpty()) {
        Reason = UnknownLayoutText(_("Row %1 holds headings, but none of them names %2.")
                                       .arg(headings)
                                       .arg(missing.join(QStringLiteral(", "))));
        return false;
    }
    // The data: the rows below the headings whose length is a number (the first may be 0).
    int row = headings + 1;
    while (row < first && !DepthOf(Sheet.Cell(row, Columns.LengthColumn)))
        ++row;
    Columns.FirstRow = row;
    while (DepthOf(Sheet.Cell(row + 1, Columns.LengthColumn)))
        ++row;
    Columns.LastRow = row;
    return true;
}

} // namespace xlsximport
