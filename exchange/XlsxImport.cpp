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
    case xlsx::TXlsxCell::Formula:
        break;
    }
    return std::nullopt;
}

QString CellReference(int row, int column)
{
    return xlsx::ColumnLetters(column) + QString::number(row);
}

// The refusal of a cell whose formula was never computed: the workbook was written
// by a program that stores formulas without their values.
QString FormulaWithoutValueText(const xlsx::TXlsxCell &cell, int row, int column)
{
    return _("Cell %1 holds the formula =%2 without its value: the workbook was written by a program "
             "that does not compute formulas. Open it in a spreadsheet program and save it, so that the "
             "values are stored with the formulas.")
        .arg(CellReference(row, column), cell.TextValue);
}

// A text that reads as a number once its decimal comma is a point: "0,02".
bool IsCommaDecimalText(const xlsx::TXlsxCell &cell)
{
    double value = 0;
    QString text = cell.TextValue;
    return cell.Kind == xlsx::TXlsxCell::Text && text.count(QLatin1Char(',')) == 1 &&
           rtl::TryStrToFloat(text.replace(QLatin1Char(','), QLatin1Char('.')), value);
}

QString CommaDecimalText(const xlsx::TXlsxCell &cell, int row, int column)
{
    return _("Cell %1 holds \"%2\" as a text with a decimal comma, and the import reads numbers. "
             "Store the values of column %3 as numbers (or write them with a decimal point).")
        .arg(CellReference(row, column), cell.TextValue, xlsx::ColumnLetters(column));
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
        if (IsCommaDecimalText(cell))
            throw EExcelImportError(CommaDecimalText(cell, row, column).toStdString());
        break;
    case xlsx::TXlsxCell::Error:
        break;
    case xlsx::TXlsxCell::Formula:
        throw EExcelImportError(FormulaWithoutValueText(cell, row, column).toStdString());
    }
    throw EExcelImportError(
        _("Cell %1 holds no number: %2").arg(CellReference(row, column), cell.ValueText()).toStdString());
}

// The six signals the import makes, by the order of the signal choice.
std::array<bool, 6> ChosenInOrder(const TExcelSignals &Signals)
{
    return {Signals.qc, Signals.fs, Signals.u, Signals.ires, Signals.qst, Signals.qt_a};
}

// The layout without headings: the chosen signals in columns B, C, ... in their order.
void PlaceSignalsFromColumnB(const TExcelSignals &Signals, TSheetColumns &Columns)
{
    const std::array<bool, 6> wanted = ChosenInOrder(Signals);
    int column = 2;
    for (std::size_t s = 0; s < wanted.size(); ++s) {
        if (wanted[s])
            Columns.SignalColumn[s] = column++;
    }
}

// Their names in messages.
constexpr const char *SignalNames[6] = {"qc", "fs", "u", "I res", "Qst", "Qt"};

// Headings are looked for in the columns up to this one: the export writes at most 45.
constexpr int LastHeadingColumn = 256;

// The words of a heading that name the length column, and those that name a depth, in
// the program's four languages and as users write them. Dutch and German join words,
// so a word that ends in one of the joined forms names it too ("Sondeerlengte",
// "Sondeertrajectlengte", "Penetratielengte", "Eindringtiefe"). Compared folded to
// lower case; "Long." is the export's French head.
const QStringList LengthWords{QStringLiteral("length"), QStringLiteral("lengte"),   QStringLiteral("länge"),
                              QStringLiteral("laenge"), QStringLiteral("longueur"), QStringLiteral("long.")};
const QStringList LengthWordEnds{QStringLiteral("lengte"), QStringLiteral("länge"), QStringLiteral("laenge")};
const QStringList DepthWords{QStringLiteral("depth"),       QStringLiteral("diepte"),
                             QStringLiteral("tiefe"),       QStringLiteral("profondeur"),
                             QStringLiteral("profundidad"), QStringLiteral("z")};
const QStringList DepthWordEnds{QStringLiteral("diepte"), QStringLiteral("tiefe")};
// "Penetration" names the length only beside length words and units ("Penetration
// [m]", "Penetration depth"): "Penetration force" and "Penetration rate" are others.
const QStringList PenetrationWords{QStringLiteral("penetration"), QStringLiteral("penetratie")};
// Units of length, as words of a heading ("depth_m") and in its brackets.
const QStringList LengthUnitWords{QStringLiteral("m"),    QStringLiteral("mm"),    QStringLiteral("cm"),
                                  QStringLiteral("dm"),   QStringLiteral("km"),    QStringLiteral("ft"),
                                  QStringLiteral("in"),   QStringLiteral("feet"),  QStringLiteral("foot"),
                                  QStringLiteral("inch"), QStringLiteral("inches")};

// The words of a heading outside its brackets, folded to lower case. Blanks, "_", "/"
// and brackets break words: "depth_m", "Depth/m" and "Profundidad(m)" give "depth" or
// "profundidad" and the unit; "Diepte t.o.v. maaiveld [m]" gives "diepte", "t.o.v.",
// "maaiveld".
QStringList HeadingWords(const QString &heading)
{
    static const QRegularExpression brackets(QStringLiteral("\\[[^\\]]*\\]|\\([^)]*\\)"));
    static const QRegularExpression breaks(QStringLiteral("[\\s_/\\[\\]()]+"));
    QStringList words = QString(heading)
                            .replace(brackets, QStringLiteral(" "))
                            .toCaseFolded()
                            .split(breaks, Qt::SkipEmptyParts);
    for (QString &word : words) {
        while (!word.isEmpty() && QStringLiteral(",;:").contains(word.back()))
            word.chop(1);
    }
    words.removeAll(QString());
    return words;
}

bool IsWordOf(const QString &word, const QStringList &words, const QStringList &ends)
{
    return words.contains(word) ||
           std::any_of(ends.cbegin(), ends.cend(), [&](const QString &end) { return word.endsWith(end); });
}

// What a heading names of the columns of lengths.
enum class TLengthName { None, Length, Depth };

// "Length [m]", "Sondeertrajectlengte [m]", "Penetration depth [m]" name the length;
// "Depth (m)", "depth_m", "Corrected depth [m]", "Diepte t.o.v. NAP" a depth: a word
// of either kind wherever it stands, the length's first.
TLengthName LengthNameOf(const QString &heading)
{
    bool length = false;
    bool depth = false;
    bool penetration = false;
    bool otherWords = false;
    for (const QString &word : HeadingWords(heading)) {
        if (IsWordOf(word, LengthWords, LengthWordEnds))
            length = true;
        else if (IsWordOf(word, DepthWords, DepthWordEnds))
            depth = true;
        else if (PenetrationWords.contains(word))
            penetration = true;
        else if (!LengthUnitWords.contains(word))
            otherWords = true;
    }
    if (length || (penetration && !otherWords))
        return TLengthName::Length;
    return depth ? TLengthName::Depth : TLengthName::None;
}

// The unit of length a heading gives other than metres, as the heading writes it:
// "cm" of "Depth [cm]", "CM" of "Depth [CM]", "feet" of "Depth (feet)", "cm" of
// "depth_cm", "cm" of "cm". The unit is the first word in the bracket that ends the
// heading (the word after "in" in "(in cm)"), else the word after its last "_" or "/",
// else the heading when it is only a unit. Empty for metres ("[m]", "[m NAP]"), for no
// unit and for a word that is no unit of length.
QString OtherLengthUnit(const QString &heading)
{
    static const QRegularExpression bracketAtEnd(QStringLiteral("[\\[(]([^\\[\\]()]*)[\\])]\\s*$"));
    static const QRegularExpression wordBreak(QStringLiteral("[_/]"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression letters(QStringLiteral("^\\p{L}+"));
    QString unitText;
    if (const QRegularExpressionMatch bracket = bracketAtEnd.match(heading); bracket.hasMatch())
        unitText = bracket.captured(1);
    else if (const qsizetype at = heading.lastIndexOf(wordBreak); at >= 0)
        unitText = heading.mid(at + 1);
    else if (LengthUnitWords.contains(heading.trimmed().toCaseFolded()))
        unitText = heading.trimmed();
    QStringList words = unitText.split(blanks, Qt::SkipEmptyParts);
    if (words.size() > 1 && words.front().compare(QLatin1String("in"), Qt::CaseInsensitive) == 0)
        words.removeFirst();
    const QString unit = words.isEmpty() ? QString() : letters.match(words.front()).captured(0);
    const QString folded = unit.toCaseFolded();
    if (folded.isEmpty() || folded == QLatin1String("m") || !LengthUnitWords.contains(folded))
        return QString();
    return unit;
}

// A unit of pressure a heading gives other than MPa, as the heading writes it: "kPa"
// of "qc [kPa]", "kN/m²" of "fs (kN/m²)", "bar". Empty for MPa (also written MN/m² or
// N/mm²) and for none.
QString OtherPressureUnit(const QString &heading)
{
    static const QRegularExpression pressure(
        QStringLiteral("(?<![\\p{L}\\p{N}])(mpa|kpa|hpa|gpa|pa|mbar|kbar|bar|psi|ksi|psf|ksf|tsf|atm|"
                       "[mk]?n/m(?:²|\\^?2)|n/mm(?:²|\\^?2)|kgf?/cm(?:²|\\^?2)|tf?/m(?:²|\\^?2))"
                       "(?![\\p{L}\\p{N}²])"),
        QRegularExpression::CaseInsensitiveOption);
    for (QRegularExpressionMatchIterator found = pressure.globalMatch(heading); found.hasNext();) {
        const QString unit = found.next().captured(1);
        const QString folded =
            unit.toCaseFolded().remove(QLatin1Char('^')).replace(QStringLiteral("²"), QStringLiteral("2"));
        if (folded != QLatin1String("mpa") && folded != QLatin1String("mn/m2") &&
            folded != QLatin1String("n/mm2"))
            return unit;
    }
    return QString();
}

// A word of a heading wholly in square brackets is a unit, also when it reads as a
// symbol: "Normalised cone resistance (qnorm) [Qt]" names no total force.
bool IsUnitWord(const QString &word)
{
    return word.size() >= 2 && word.front() == QLatin1Char('[') && word.back() == QLatin1Char(']');
}

// The symbols the import knows in headings, and the signal (by the order of
// ChosenInOrder) each stands for; the pore pressures u1 and u3 stand for none.
struct THeadingSymbol {
    const char *Symbol;
    int Signal;
};
constexpr THeadingSymbol HeadingSymbols[] = {
    {"qc", 0}, {"fs", 1}, {"u", 2}, {"u2", 2}, {"u1", -1}, {"u3", -1}, {"I", 3}, {"Qst", 4}, {"Qt", 5},
};
constexpr int PorePressure = 2;

// The signal a symbol stands for, -1 for u1, u3 and any other text.
int SignalOfSymbol(const QString &symbol)
{
    for (const THeadingSymbol &known : HeadingSymbols) {
        if (symbol == QLatin1String(known.Symbol))
            return known.Signal;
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

// A heading that is only a unit ("[m]", "(MPa)") or a unit of length ("m", "cm"): over
// column A it heads the lengths by their unit, as a title would.
bool IsUnitHeading(const QString &text)
{
    return IsUnitText(text) || LengthUnitWords.contains(text.trimmed().toCaseFolded());
}

// The row of headings above the data: the last row above First with a text beside
// column A that is not only a unit; 0 when there is none (titles and units in column A
// alone head a sheet of the layout without headings).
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

QString HeadingText(const xlsx::TXlsxSheet &Sheet, int row, int column)
{
    const xlsx::TXlsxCell &cell = Sheet.Cell(row, column);
    return cell.Kind == xlsx::TXlsxCell::Text ? cell.TextValue.trimmed() : QString();
}

// Whether the row heads the columns the way the import reads by headings: the data
// sheet of the program's own export (Length and Depth in columns A and B) or a row
// that names a signal by its symbol. Any other text above the data is a title
// ("Depth / Cone resistance / Sleeve friction"), and such a sheet is read by position.
bool IsHeadingsRow(const xlsx::TXlsxSheet &Sheet, int row)
{
    if (LengthNameOf(HeadingText(Sheet, row, 1)) == TLengthName::Length &&
        LengthNameOf(HeadingText(Sheet, row, 2)) == TLengthName::Depth)
        return true;
    for (int column = 1; column <= LastHeadingColumn; ++column) {
        const QString heading = HeadingText(Sheet, row, column);
        if (!SymbolOfHeading(heading).isEmpty())
            return true;
        // A length named beside column A ("Nr | Sondeerlengte [m] | ..."): column A is
        // not the length the layout without headings takes it for.
        if (column > 1 && LengthNameOf(heading) != TLengthName::None)
            return true;
    }
    return false;
}

// The data rows below a row of headings: from the first row under it, up to row 10,
// whose length is a number (0 and below too: the export's lengths may start there),
// down to the last before a row whose length is none. FirstRow 0 when there is none.
void HeadedDataRows(const xlsx::TXlsxSheet &Sheet, int headings, TSheetColumns &Columns)
{
    int row = headings + 1;
    while (row <= FirstRowSearchEnd && !DepthOf(Sheet.Cell(row, Columns.LengthColumn)))
        ++row;
    if (!DepthOf(Sheet.Cell(row, Columns.LengthColumn)))
        return;
    Columns.FirstRow = row;
    while (DepthOf(Sheet.Cell(row + 1, Columns.LengthColumn)))
        ++row;
    Columns.LastRow = row;
}

// The column of the import's one pore pressure, u2: the column headed u2, else the
// one column headed by u alone (a sheet headed by symbols, or a workbook that names
// one pore pressure so). 0 with the reason when the sheet's pore pressures are others
// or cannot be told apart; 0 without one when it has none.
int PorePressureColumn(const std::vector<std::pair<QString, int>> &pressures, int headings, QString &Reason)
{
    QStringList held;
    QStringList plainColumns;
    int plain = 0;
    for (const auto &[symbol, column] : pressures) {
        if (symbol == QLatin1String("u2"))
            return column;
        if (symbol == QLatin1String("u")) {
            plain = column;
            plainColumns << xlsx::ColumnLetters(column);
        } else if (!held.contains(symbol)) {
            held << symbol;
        }
    }
    if (plainColumns.size() > 1) {
        Reason = _("Row %1 heads the columns %2 all with the pore pressure u, so it cannot be told which of "
                   "them is u2, the one pore pressure the import reads.")
                     .arg(headings)
                     .arg(plainColumns.join(QStringLiteral(", ")));
        return 0;
    }
    if (plain)
        return plain;
    if (!held.isEmpty()) {
        held.sort();
        Reason =
            _("The sheet holds the pore pressure %1 but no u2, and only u2 is imported. Choose the signals "
              "without u to import the others.")
                .arg(held.join(QStringLiteral(" and ")));
    }
    return 0;
}

// Why the sheet gives no data rows when their lengths are looked for in `column` from
// row `from` to row 10 (the layout without headings takes numbers above 0 only): the
// first cell there that holds a formula without its value or a number with a decimal
// comma stored as text, else the first row below row 10 with a length, else a sheet
// without any.
QString NoDataText(const xlsx::TXlsxSheet &Sheet, int column, int from, bool positiveOnly)
{
    const auto isLength = [&](const xlsx::TXlsxCell &cell) {
        const std::optional<double> value = DepthOf(cell);
        return value && (!positiveOnly || *value > 0);
    };
    for (int row = from; row <= FirstRowSearchEnd; ++row) {
        const xlsx::TXlsxCell &cell = Sheet.Cell(row, column);
        if (cell.Kind == xlsx::TXlsxCell::Formula)
            return FormulaWithoutValueText(cell, row, column);
        if (IsCommaDecimalText(cell))
            return CommaDecimalText(cell, row, column);
    }
    for (int row = FirstRowSearchEnd + 1; row <= Sheet.LastRow(); ++row) {
        if (isLength(Sheet.Cell(row, column)))
            return _("The data of the first worksheet start in row %1, and the import looks for them in rows "
                     "%2 to 10. Delete rows above the data so that they start in row 10 or higher.")
                .arg(row)
                .arg(from);
    }
    return _("The first worksheet, \"%1\", holds no data: column %2 holds no depth in rows %3 to 10. The "
             "import reads the first worksheet of the workbook only; move the sheet with the data to the "
             "front.")
        .arg(Sheet.Name, xlsx::ColumnLetters(column))
        .arg(from);
}

// No sounding starts deeper than this, in metres (offshore and downhole soundings
// start deep, but not this deep): a column A that starts below it holds something
// else (dates, whose day count passes 36,000, or levels in millimetres).
constexpr double DeepestStart = 1000;

double LengthOf(const xlsx::TXlsxSheet &Sheet, int row, int column)
{
    return DepthOf(Sheet.Cell(row, column)).value_or(0);
}

QString LengthHeadingHint()
{
    return _("Head the column of lengths \"Length [m]\" or \"Depth [m]\" so that the import finds it "
             "wherever it stands.");
}

// Why column A, taken for the length because no heading names one, holds no lengths:
// its values must rise from the surface, from a start no deeper than any sounding
// starts. Empty when they do.
QString ColumnANotLengthText(const xlsx::TXlsxSheet &Sheet, const TSheetColumns &Columns)
{
    const double first = LengthOf(Sheet, Columns.FirstRow, 1);
    const double last = LengthOf(Sheet, Columns.LastRow, 1);
    const QString hint = LengthHeadingHint();
    if (first > DeepestStart)
        return _("No heading names the length, and column A, which is then taken for it, does not hold "
                 "lengths: it starts at %1 in row %2, deeper than any sounding starts (%3 m).")
                   .arg(rtl::FloatToStr(first))
                   .arg(Columns.FirstRow)
                   .arg(rtl::FloatToStr(DeepestStart)) +
               QLatin1Char(' ') + hint;
    if (Columns.LastRow > Columns.FirstRow && !(last > first))
        return _("No heading names the length, and column A, which is then taken for it, does not hold "
                 "lengths that rise from the surface: it goes from %1 in row %2 to %3 in row %4.")
                   .arg(rtl::FloatToStr(first))
                   .arg(Columns.FirstRow)
                   .arg(rtl::FloatToStr(last))
                   .arg(Columns.LastRow) +
               QLatin1Char(' ') + hint;
    return QString();
}

QString OtherLengthUnitText(const QString &heading, int column)
{
    if (const QString unit = OtherLengthUnit(heading); !unit.isEmpty())
        return _("Column %1, headed \"%2\", holds lengths in %3, and the import reads lengths in metres.")
            .arg(xlsx::ColumnLetters(column), heading, unit);
    return QString();
}

// Why the column of qc or fs (`signal`, by the order of ChosenInOrder) cannot be read:
// its heading gives another unit than MPa, which the import would take for MPa.
QString OtherPressureUnitText(const QString &heading, int column, std::size_t signal)
{
    if (const QString unit = OtherPressureUnit(heading); !unit.isEmpty())
        return _("Column %1, headed \"%2\", holds %3 in %4, and the import reads qc and fs in MPa: it "
                 "converts no units.")
            .arg(xlsx::ColumnLetters(column), heading, QString::fromLatin1(SignalNames[signal]), unit);
    return QString();
}

// Whether a column headed as a length or depth falls over the data rows: a level
// below a datum ("z [m NAP]", "Diepte t.o.v. NAP").
bool Falls(const xlsx::TXlsxSheet &Sheet, const TSheetColumns &Columns, int column)
{
    return LengthOf(Sheet, Columns.LastRow, column) < LengthOf(Sheet, Columns.FirstRow, column);
}

// Why the column read as the length cannot be: its heading gives another unit than
// metres, it holds negative values (a depth written below 0: it starts at 0 or below
// and ends below 0) or it falls (a level). Empty when it can.
QString NamedLengthFaultText(const xlsx::TXlsxSheet &Sheet, const TSheetColumns &Columns, int headings,
                             int column)
{
    const QString heading = HeadingText(Sheet, headings, column);
    if (const QString unit = OtherLengthUnitText(heading, column); !unit.isEmpty())
        return unit;
    const double first = LengthOf(Sheet, Columns.FirstRow, column);
    const double last = LengthOf(Sheet, Columns.LastRow, column);
    if (first <= 0 && last < 0)
        return _("Column %1, headed \"%2\", holds negative values (%3 in row %4, %5 in row %6), and the "
                 "import reads the penetration length or the depth below the surface, which count down from "
                 "0 as positive numbers.")
            .arg(xlsx::ColumnLetters(column), heading, rtl::FloatToStr(first),
                 QString::number(Columns.FirstRow), rtl::FloatToStr(last), QString::number(Columns.LastRow));
    if (last < first)
        return _("Column %1, headed \"%2\", falls from %3 in row %4 to %5 in row %6: it holds levels, not "
                 "lengths that rise from the surface. The import reads the penetration length or the depth "
                 "below the surface.")
            .arg(xlsx::ColumnLetters(column), heading, rtl::FloatToStr(first))
            .arg(Columns.FirstRow)
            .arg(rtl::FloatToStr(last))
            .arg(Columns.LastRow);
    return QString();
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

QString SymbolOfHeading(const QString &heading)
{
    for (QString word : heading.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (IsUnitWord(word))
            continue;
        while (!word.isEmpty() && (word.front() == QLatin1Char('(') || word.front() == QLatin1Char('[')))
            word.remove(0, 1);
        while (!word.isEmpty() && QStringLiteral(")],;:").contains(word.back()))
            word.chop(1);
        for (const THeadingSymbol &known : HeadingSymbols) {
            if (word == QLatin1String(known.Symbol))
                return word;
        }
    }
    return QString();
}

namespace
{

// The qc and fs, whose units a heading or title gives.
constexpr std::size_t UnitsChecked[] = {0, 1};

// The layout without headings: the depth in column A from the first data row, the
// chosen signals from column B on. A title over column A, or over the column of qc or
// fs, that gives a unit the import does not read ("Depth [cm]", "[kPa]") refuses the
// sheet: its values would be read as metres and MPa.
bool PlaceByPosition(const xlsx::TXlsxSheet &Sheet, const TExcelSignals &Signals, int first,
                     TSheetColumns &Columns, QString &Reason)
{
    if (first == 0) {
        Reason = NoDataText(Sheet, 1, 1, true);
        return false;
    }
    Columns.FirstRow = first;
    Columns.LastRow = LastDataRow(Sheet, first);
    PlaceSignalsFromColumnB(Signals, Columns);
    for (int row = 1; row < first; ++row) {
        Reason = OtherLengthUnitText(HeadingText(Sheet, row, 1), 1);
        for (const std::size_t s : UnitsChecked) {
            if (const int column = Columns.SignalColumn[s]; column && Reason.isEmpty())
                Reason = OtherPressureUnitText(HeadingText(Sheet, row, column), column, s);
        }
        if (!Reason.isEmpty())
            return false;
    }
    Reason = ColumnANotLengthText(Sheet, Columns);
    return Reason.isEmpty();
}

// A row of headings: each chosen signal from the column its heading names, the
// length and depth from theirs. Headings that name neither take the length (and the
// depth) from column A, as the layout without headings does, unless column A names a
// signal, or a heading of its own while the row names qc or fs ("Nr | qc | fs": the
// row numbers are no lengths).
bool PlaceByHeadings(const xlsx::TXlsxSheet &Sheet, const TExcelSignals &Signals, int headings,
                     TSheetColumns &Columns, QString &Reason)
{
    Columns.Headed = true;
    int length = 0;
    int depth = 0;
    std::array<int, 6> found{};
    // Every column that names a pore pressure, with the symbol it names.
    std::vector<std::pair<QString, int>> pressures;
    for (int column = 1; column <= LastHeadingColumn; ++column) {
        const QString heading = HeadingText(Sheet, headings, column);
        if (heading.isEmpty())
            continue;
        const TLengthName named = LengthNameOf(heading);
        if (!length && named == TLengthName::Length) {
            length = column;
            continue;
        }
        if (!depth && named == TLengthName::Depth) {
            depth = column;
            continue;
        }
        const QString symbol = SymbolOfHeading(heading);
        if (symbol.startsWith(QLatin1Char('u'))) {
            pressures.emplace_back(symbol, column);
            continue;
        }
        if (const int s = SignalOfSymbol(symbol); s >= 0 && !found[std::size_t(s)])
            found[std::size_t(s)] = column;
    }
    // No heading names the length: column A by position, if it holds lengths.
    const bool byPosition = !length && !depth;
    const QString columnAHeading = HeadingText(Sheet, headings, 1);
    if (byPosition) {
        if (!SymbolOfHeading(columnAHeading).isEmpty()) {
            Reason = UnknownLayoutText(
                _("Row %1 holds headings, but none of them is Length or Depth.").arg(headings));
            return false;
        }
        length = 1;
    }
    Columns.LengthColumn = length ? length : depth;
    Columns.DepthColumn = depth ? depth : length;
    const std::array<bool, 6> wanted = ChosenInOrder(Signals);
    if (wanted[PorePressure]) {
        QString pressureReason;
        found[PorePressure] = PorePressureColumn(pressures, headings, pressureReason);
        if (!pressureReason.isEmpty()) {
            Reason = pressureReason;
            return false;
        }
    }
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
    if (byPosition && IsUnitHeading(columnAHeading)) {
        Reason = OtherLengthUnitText(columnAHeading, 1);
    } else if (byPosition && !columnAHeading.isEmpty() && (found[0] || found[1])) {
        Reason = _("No heading in row %1 names the length or the depth, and column A, headed \"%2\", is not "
                   "taken for it: its heading names something else.")
                     .arg(headings)
                     .arg(columnAHeading) +
                 QLatin1Char(' ') + LengthHeadingHint();
    }
    for (const std::size_t s : UnitsChecked) {
        if (const int column = Columns.SignalColumn[s]; column && Reason.isEmpty())
            Reason = OtherPressureUnitText(HeadingText(Sheet, headings, column), column, s);
    }
    if (!Reason.isEmpty())
        return false;
    HeadedDataRows(Sheet, headings, Columns);
    if (Columns.FirstRow == 0) {
        Reason = NoDataText(Sheet, Columns.LengthColumn, headings + 1, false);
        return false;
    }
    if (byPosition) {
        Reason = ColumnANotLengthText(Sheet, Columns);
        return Reason.isEmpty();
    }
    Reason = NamedLengthFaultText(Sheet, Columns, headings, Columns.LengthColumn);
    if (!Reason.isEmpty())
        return false;
    // A depth beside the length that falls is a level ("Sondeerlengte [m] | z [m NAP]"):
    // it is passed over, and the length is the depth too, as in the layout without
    // headings.
    if (length && depth) {
        if (Falls(Sheet, Columns, depth))
            Columns.DepthColumn = length;
        else
            Reason = OtherLengthUnitText(HeadingText(Sheet, headings, depth), depth);
    }
    return Reason.isEmpty();
}

} // namespace

bool FindColumns(const xlsx::TXlsxSheet &Sheet, const TExcelSignals &Signals, TSheetColumns &Columns,
                 QString &Reason)
{
    Columns = TSheetColumns();
    const int first = FirstDataRow(Sheet);
    const int headings = HeadingRow(Sheet, first ? first : FirstRowSearchEnd + 1);
    const bool placed = !headings || !IsHeadingsRow(Sheet, headings)
                            ? PlaceByPosition(Sheet, Signals, first, Columns, Reason)
                            : PlaceByHeadings(Sheet, Signals, headings, Columns, Reason);
    if (!placed)
        return false;
    // A length that is a formula never computed would end the data there unnoticed.
    const int after = Columns.LastRow + 1;
    if (const xlsx::TXlsxCell &cell = Sheet.Cell(after, Columns.LengthColumn);
        cell.Kind == xlsx::TXlsxCell::Formula) {
        Reason = FormulaWithoutValueText(cell, after, Columns.LengthColumn);
        return false;
    }
    return true;
}

QString RowsLeftOutText(const xlsx::TXlsxSheet &Sheet, const TSheetColumns &Columns)
{
    // The columns read: the length, the depth and the chosen signals.
    std::vector<int> read{Columns.LengthColumn, Columns.DepthColumn};
    for (const int column : Columns.SignalColumn) {
        if (column)
            read.push_back(column);
    }
    const auto holdsNumber = [&](int row) {
        return std::any_of(read.cbegin(), read.cend(), [&](int column) {
            const xlsx::TXlsxCell &cell = Sheet.Cell(row, column);
            return cell.Kind == xlsx::TXlsxCell::Number ||
                   (cell.Kind == xlsx::TXlsxCell::Text && DepthOf(cell).has_value());
        });
    };
    const int end = Columns.LastRow + 1;
    // The rows left out, as runs from-to.
    std::vector<std::pair<int, int>> runs;
    for (int row = end + 1; row <= Sheet.LastRow(); ++row) {
        if (!holdsNumber(row))
            continue;
        if (!runs.empty() && runs.back().second == row - 1)
            runs.back().second = row;
        else
            runs.emplace_back(row, row);
    }
    if (runs.empty())
        return QString();
    // A list that names every run of a long sheet would fill the screen.
    constexpr std::size_t RunsNamed = 8;
    QStringList named;
    for (std::size_t r = 0; r < runs.size() && r < RunsNamed; ++r) {
        const auto [from, to] = runs[r];
        named << (from == to ? QString::number(from) : _("%1 to %2").arg(from).arg(to));
    }
    if (runs.size() > RunsNamed)
        named << QStringLiteral("…");
    return _("The import read rows %1 to %2: the data end above cell %3, which holds no length. Further "
             "down, these rows hold numbers and were not read: %4. Delete row %5 if they belong to the same "
             "sounding.")
        .arg(Columns.FirstRow)
        .arg(Columns.LastRow)
        .arg(CellReference(end, Columns.LengthColumn), named.join(QStringLiteral(", ")))
        .arg(end);
}

} // namespace xlsximport
