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
    // "Depth in feet", "Diepte in cm", "Depth, cm": the last word, after "in" or a comma.
    static const QRegularExpression unitAfterInOrComma(
        QStringLiteral("(?:\\s[Ii][Nn]\\s+|,\\s*)(\\p{L}+)\\s*$"));
    QString unitText;
    if (const QRegularExpressionMatch bracket = bracketAtEnd.match(heading); bracket.hasMatch())
        unitText = bracket.captured(1);
    else if (const QRegularExpressionMatch after = unitAfterInOrComma.match(heading); after.hasMatch())
        unitText = after.captured(1);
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

// A cell that holds only a unit, bracketed or bare: "[m]", "(MPa)", "cm", "kPa",
// "N/mm²". A row of them under the headings gives the columns' units.
bool IsUnitCell(const QString &text)
{
    static const QRegularExpression pressure(
        QStringLiteral("^(?:[mkhg]?pa|[mk]?bar|psi|ksi|psf|ksf|tsf|atm|[mk]?n/mm?(?:\u00b2|\\^?2)|"
                       "kgf?/cm(?:\u00b2|\\^?2)|tf?/m(?:\u00b2|\\^?2))$"),
        QRegularExpression::CaseInsensitiveOption);
    const QString t = text.trimmed();
    return IsUnitHeading(t) || pressure.match(t).hasMatch();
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
                !IsUnitCell(cell.TextValue))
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

// The names users give the signals' columns in words, in the program's four languages
// ("Conusweerstand [MPa]", "Plaatselijke wrijving", "Mantelreibung"), folded to lower
// case. They make a row of headings as a symbol does; the signals are still read by
// their symbols, or by position.
bool NamesASignalInWords(const QString &heading)
{
    static const QRegularExpression names(
        QStringLiteral("(?<!\\p{L})(conusweerstand|plaatselijke wrijving|wrijving|waterspanning|"
                       "spitzenwiderstand|spitzendruck|mantelreibung|porenwasserdruck|porendruck|"
                       "r\u00e9sistance de pointe|resistance de pointe|frottement lat\u00e9ral|"
                       "frottement lateral|pression interstitielle|cone resistance|sleeve friction|"
                       "pore pressure|pore water pressure)"),
        QRegularExpression::CaseInsensitiveOption);
    return names.match(heading).hasMatch();
}

// How a row above the data heads the columns.
enum class THeadings {
    // A title ("Sondering S12 | Einddiepte 1,00 m"): the sheet is read by position.
    None,
    // Signals named in words only: column A and the units are read from the row, the
    // signals by position unless a heading places the length elsewhere.
    Words,
    // The program's own export (Length and Depth in columns A and B) or a signal named
    // by its symbol: the columns are read by their headings.
    Symbols
};

// A row heads the columns only when it names a signal column or is the own export's
// row of headings. Any other text above the data is a title ("Depth / Cone resistance
// / Sleeve friction" is one of words; "Project Lekdijk | Max. diepte 1,00 m" names a
// depth but no column), and such a sheet is read by position.
THeadings HeadingsOfRow(const xlsx::TXlsxSheet &Sheet, int row)
{
    if (LengthNameOf(HeadingText(Sheet, row, 1)) == TLengthName::Length &&
        LengthNameOf(HeadingText(Sheet, row, 2)) == TLengthName::Depth)
        return THeadings::Symbols;
    THeadings found = THeadings::None;
    for (int column = 1; column <= LastHeadingColumn; ++column) {
        const QString heading = HeadingText(Sheet, row, column);
        if (!SymbolOfHeading(heading).isEmpty())
            return THeadings::Symbols;
        if (NamesASignalInWords(heading))
            found = THeadings::Words;
    }
    return found;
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

// A heading that names a level below a datum rather than a depth below the surface:
// "z [m NAP]", "Diepte t.o.v. NAP", "Diepte [m -NAP]", "mNAP", and the Belgian and
// German datums TAW and NN. Its column is never read as a depth, whatever it holds.
bool NamesALevel(const QString &heading)
{
    static const QRegularExpression datum(
        QStringLiteral("(?<!\\p{L})(?:m\\s*[-+]?\\s*)?(?:nap|taw|nn)(?!\\p{L})"),
        QRegularExpression::CaseInsensitiveOption);
    return datum.match(heading).hasMatch();
}

// A depth never lies deeper than the penetration length beside it; the export writes
// both to 16 digits, and a depth computed from the length may come out a hair past it.
constexpr double DepthPastLength = 1e-9;

// A real sounding's lengths may fall back a little where the rods were pulled back
// and pushed on, in a step here and there; a column that falls in more than one step
// in this many (an inclination, a cone resistance) holds no lengths.
constexpr int StepsPerFallBack = 10;

// Why a column is no column of lengths over the data rows First to Last: a phrase for
// the messages ("holds the same value in every row"), empty when it is one. A column
// of lengths holds a number in every data row, none below 0 (but for a first sample a
// hair above the surface, where the length beside it is 0 or less) and ending below
// the surface, and rises: it does not hold the same value all the way and falls back
// in one step in StepsPerFallBack at most. Beside the column of the length (`length`,
// 0 for none) a depth also never lies deeper than the length.
QString NotLengthsPhrase(const xlsx::TXlsxSheet &Sheet, int First, int Last, int column, int length)
{
    int fallBacks = 0;
    int firstFall = 0;
    bool aboveSurface = true;
    for (int row = First; row <= Last; ++row) {
        const std::optional<double> value = DepthOf(Sheet.Cell(row, column));
        if (!value)
            return _("holds no number in row %1").arg(row);
        aboveSurface = aboveSurface && *value <= 0 && (!length || LengthOf(Sheet, row, length) <= 0);
        if (*value < 0 && (!aboveSurface || LengthOf(Sheet, Last, column) < 0))
            return _("holds a negative value in row %1 (%2)").arg(row).arg(rtl::FloatToStr(*value));
        if (row > First && *value < LengthOf(Sheet, row - 1, column)) {
            ++fallBacks;
            firstFall = firstFall ? firstFall : row;
        }
    }
    const bool risesOverAll = LengthOf(Sheet, Last, column) > LengthOf(Sheet, First, column);
    if (fallBacks > 0 && (fallBacks * StepsPerFallBack > Last - First || !risesOverAll))
        return _("falls from %1 in row %2 to %3 in row %4")
            .arg(rtl::FloatToStr(LengthOf(Sheet, firstFall - 1, column)))
            .arg(firstFall - 1)
            .arg(rtl::FloatToStr(LengthOf(Sheet, firstFall, column)))
            .arg(firstFall);
    if (Last > First && !risesOverAll)
        return _("holds the same value in every row");
    for (int row = First; length && row <= Last; ++row) {
        const double value = LengthOf(Sheet, row, column);
        const double beside = LengthOf(Sheet, row, length);
        if (value > beside + DepthPastLength)
            return _("lies deeper than the length beside it (%1 in row %2, where the length is %3)")
                .arg(rtl::FloatToStr(value))
                .arg(row)
                .arg(rtl::FloatToStr(beside));
    }
    return QString();
}

// What the import says of a column a heading names as a length or depth that it
// passes over, and why ("Column D, headed "Water depth [m]", holds the same value in
// every row: it is not read as the depth.").
QString PassedOverText(int column, const QString &heading, TLengthName named, const QString &why)
{
    return named == TLengthName::Length ? _("Column %1, headed \"%2\", %3: it is not read as the length.")
                                              .arg(xlsx::ColumnLetters(column), heading, why)
                                        : _("Column %1, headed \"%2\", %3: it is not read as the depth.")
                                              .arg(xlsx::ColumnLetters(column), heading, why);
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

// A heading that names a row number, a date or a time: its column holds no lengths,
// whatever its values look like.
bool NamesARowNumberOrTime(const QString &heading)
{
    static const QStringList words{
        QStringLiteral("nr"),     QStringLiteral("nr."),    QStringLiteral("no"),     QStringLiteral("no."),
        QStringLiteral("#"),      QStringLiteral("id"),     QStringLiteral("datum"),  QStringLiteral("date"),
        QStringLiteral("tijd"),   QStringLiteral("time"),   QStringLiteral("zeit"),   QStringLiteral("heure"),
        QStringLiteral("nummer"), QStringLiteral("number"), QStringLiteral("uhrzeit")};
    const QStringList headingWords = HeadingWords(heading);
    return std::any_of(headingWords.cbegin(), headingWords.cend(),
                       [](const QString &word) { return words.contains(word); });
}

// Whether column A holds row numbers over the data rows: whole numbers that rise by
// exactly 1 from row to row.
bool HoldsRowNumbers(const xlsx::TXlsxSheet &Sheet, const TSheetColumns &Columns)
{
    if (Columns.LastRow <= Columns.FirstRow)
        return false;
    for (int row = Columns.FirstRow; row <= Columns.LastRow; ++row) {
        const double value = LengthOf(Sheet, row, 1);
        if (value != std::floor(value) ||
            (row > Columns.FirstRow && value != LengthOf(Sheet, row - 1, 1) + 1))
            return false;
    }
    return true;
}

// Why column A, read by position under a heading the import does not know, holds no
// lengths: its heading names a row number, a date or a time, or its values are row
// numbers, dates or no lengths that rise from the surface. Empty when it holds lengths
// ("Teufe [m]", "Prof. (m)", "m-mv" over lengths are read).
QString ColumnAUnderHeadingText(const xlsx::TXlsxSheet &Sheet, const TSheetColumns &Columns, int headings)
{
    const QString heading = HeadingText(Sheet, headings, 1);
    if (heading.isEmpty() || IsUnitHeading(heading))
        return ColumnANotLengthText(Sheet, Columns);
    if (NamesARowNumberOrTime(heading))
        return _("No heading in row %1 names the length or the depth, and column A, headed \"%2\", is not "
                 "taken for it: its heading names something else.")
                   .arg(headings)
                   .arg(heading) +
               QLatin1Char(' ') + LengthHeadingHint();
    if (HoldsRowNumbers(Sheet, Columns))
        return _("No heading in row %1 names the length or the depth, and column A, headed \"%2\", is not "
                 "taken for it: it holds row numbers (%3 in row %4 to %5 in row %6).")
                   .arg(headings)
                   .arg(heading)
                   .arg(rtl::FloatToStr(LengthOf(Sheet, Columns.FirstRow, 1)))
                   .arg(Columns.FirstRow)
                   .arg(rtl::FloatToStr(LengthOf(Sheet, Columns.LastRow, 1)))
                   .arg(Columns.LastRow) +
               QLatin1Char(' ') + LengthHeadingHint();
    return ColumnANotLengthText(Sheet, Columns);
}

// The columns a row of headings names as the length and the depth that hold lengths,
// and those it names so that are passed over, with why.
struct TLengthChoice {
    int Length = 0;
    int Depth = 0;
    // The data rows, by the column of the length (or of the depth without one).
    int FirstRow = 0;
    int LastRow = 0;
    // Each column named as a length or depth, and why it is passed over (empty when
    // it holds lengths).
    std::vector<std::pair<int, QString>> Named;
    std::vector<std::pair<int, QString>> PassedOver;
};

// The data rows under a row of headings by the lengths of `column`.
std::pair<int, int> DataRowsBy(const xlsx::TXlsxSheet &Sheet, int headings, int column)
{
    TSheetColumns rows;
    rows.LengthColumn = column;
    HeadedDataRows(Sheet, headings, rows);
    return {rows.FirstRow, rows.LastRow};
}

// Values first, words second: the length is the first column a heading names as the
// length that holds lengths, the depth the first one named as a depth that holds
// lengths and never lies deeper than the length. A column named so whose values are
// no column of lengths (a water depth the same in every row, an empty column, an
// inclination) or whose heading names a level is passed over.
TLengthChoice ChooseLengthColumns(const xlsx::TXlsxSheet &Sheet, int headings)
{
    TLengthChoice choice;
    std::vector<std::pair<int, TLengthName>> named;
    for (int column = 1; column <= LastHeadingColumn; ++column) {
        const QString heading = HeadingText(Sheet, headings, column);
        if (const TLengthName name = heading.isEmpty() ? TLengthName::None : LengthNameOf(heading);
            name != TLengthName::None)
            named.emplace_back(column, name);
    }
    const auto consider = [&](int column, TLengthName name, int first, int last, int length) {
        const QString heading = HeadingText(Sheet, headings, column);
        QString why;
        if (NamesALevel(heading))
            why = _("names a level below a datum, not a depth below the surface");
        else if (first == 0)
            why = _("holds no number in rows %1 to 10").arg(headings + 1);
        else
            why = NotLengthsPhrase(Sheet, first, last, column, length);
        choice.Named.emplace_back(column, why);
        if (!why.isEmpty())
            choice.PassedOver.emplace_back(column, PassedOverText(column, heading, name, why));
        return why.isEmpty();
    };
    for (const auto &[column, name] : named) {
        if (name != TLengthName::Length)
            continue;
        const auto [first, last] = DataRowsBy(Sheet, headings, column);
        if (consider(column, name, first, last, 0)) {
            choice.Length = column;
            choice.FirstRow = first;
            choice.LastRow = last;
            break;
        }
    }
    for (const auto &[column, name] : named) {
        if (name != TLengthName::Depth)
            continue;
        const auto [first, last] =
            choice.Length ? std::pair{choice.FirstRow, choice.LastRow} : DataRowsBy(Sheet, headings, column);
        if (consider(column, name, first, last, choice.Length)) {
            choice.Depth = column;
            if (!choice.Length) {
                choice.FirstRow = first;
                choice.LastRow = last;
            }
            break;
        }
    }
    return choice;
}

// Why column A, named by its heading as the length or depth and passed over, cannot
// be read by position either: its unit, its negative values, a level that falls, or
// why it holds no lengths. Empty when no heading names it.
QString NamedColumnAText(const xlsx::TXlsxSheet &Sheet, const TSheetColumns &Columns, int headings,
                         const TLengthChoice &choice)
{
    for (const auto &[column, why] : choice.Named) {
        if (column != 1 || why.isEmpty())
            continue;
        if (const QString fault = NamedLengthFaultText(Sheet, Columns, headings, 1); !fault.isEmpty())
            return fault;
        return _("Column A, headed \"%1\", %2: it holds no lengths that rise from the surface, and no other "
                 "column is headed as the length or the depth.")
            .arg(HeadingText(Sheet, headings, 1), why);
    }
    return QString();
}

// A heading as the unit checks read it: with the cell under it when that holds only a
// unit ("qc" over "[kPa]" reads as "qc [kPa]").
QString HeadingWithUnit(const xlsx::TXlsxSheet &Sheet, int headings, int column)
{
    const QString heading = HeadingText(Sheet, headings, column);
    const QString under = HeadingText(Sheet, headings + 1, column);
    if (under.isEmpty() || !IsUnitCell(under))
        return heading;
    const QString unit = IsUnitText(under) ? under : QLatin1Char('[') + under + QLatin1Char(']');
    return heading.isEmpty() ? unit : heading + QLatin1Char(' ') + unit;
}

// What the import says of the columns it read by headings where the layout without
// headings would not have read them so, and of each column passed over.
QStringList ColumnsReadNotes(const xlsx::TXlsxSheet &Sheet, const TSheetColumns &Columns, int headings,
                             const TLengthChoice &choice)
{
    const bool moved = Columns.LengthColumn != 1 ||
                       (Columns.DepthColumn != Columns.LengthColumn && Columns.DepthColumn != 2);
    if (!moved && choice.PassedOver.empty())
        return {};
    const QString length = HeadingText(Sheet, headings, Columns.LengthColumn);
    QStringList notes;
    if (length.isEmpty() && Columns.DepthColumn == Columns.LengthColumn)
        notes << _("Column %1, without a heading, was read as the length and the depth.")
                     .arg(xlsx::ColumnLetters(Columns.LengthColumn));
    else if (Columns.DepthColumn == Columns.LengthColumn)
        notes << _("Column %1, headed \"%2\", was read as the length and the depth.")
                     .arg(xlsx::ColumnLetters(Columns.LengthColumn), length);
    else
        notes << _("Column %1, headed \"%2\", was read as the length, and column %3, headed \"%4\", as the "
                   "depth.")
                     .arg(xlsx::ColumnLetters(Columns.LengthColumn), length,
                          xlsx::ColumnLetters(Columns.DepthColumn),
                          HeadingText(Sheet, headings, Columns.DepthColumn));
    for (const auto &[column, text] : choice.PassedOver)
        notes << text;
    return notes;
}

// A refusal with the columns passed over on the way, which may be why. A refusal of
// column A names its own fault.
QString WithPassedOver(const QString &reason, const TLengthChoice &choice)
{
    QStringList lines{reason};
    for (const auto &[column, text] : choice.PassedOver) {
        if (column != 1)
            lines << text;
    }
    return lines.join(QLatin1Char('\n'));
}

// The layout without headings: the depth in column A from the first data row, the
// chosen signals from column B on. A title over column A, or over the column of qc or
// fs, that gives a unit the import does not read ("Depth [cm]", "[kPa]") refuses the
// sheet: its values would be read as metres and MPa. Under a row that names the
// signals in words (`headings`, 0 for none), column A is read only when it holds
// lengths, as under a row of headings.
bool PlaceByPosition(const xlsx::TXlsxSheet &Sheet, const TExcelSignals &Signals, int first, int headings,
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
    if (headings == 0) {
        Reason = ColumnANotLengthText(Sheet, Columns);
        return Reason.isEmpty();
    }
    const TLengthChoice choice = ChooseLengthColumns(Sheet, headings);
    Reason = NamedColumnAText(Sheet, Columns, headings, choice);
    if (Reason.isEmpty() && LengthNameOf(HeadingText(Sheet, headings, 1)) == TLengthName::None)
        Reason = ColumnAUnderHeadingText(Sheet, Columns, headings);
    if (Reason.isEmpty())
        Reason = ColumnANotLengthText(Sheet, Columns);
    Reason = Reason.isEmpty() ? Reason : WithPassedOver(Reason, choice);
    return Reason.isEmpty();
}

// A row of headings: each chosen signal from the column its heading names, the
// length and depth from the columns their headings name where those hold lengths
// (see ChooseLengthColumns). Where none does, the length (and the depth) is column A,
// as in the layout without headings, unless column A names a signal, or holds no
// lengths ("Nr | qc | fs": the row numbers are none).
bool PlaceByHeadings(const xlsx::TXlsxSheet &Sheet, const TExcelSignals &Signals, int headings,
                     TSheetColumns &Columns, QString &Reason)
{
    Columns.Headed = true;
    const TLengthChoice choice = ChooseLengthColumns(Sheet, headings);
    std::array<int, 6> found{};
    // Every column that names a pore pressure, with the symbol it names.
    std::vector<std::pair<QString, int>> pressures;
    for (int column = 1; column <= LastHeadingColumn; ++column) {
        const QString heading = HeadingText(Sheet, headings, column);
        if (heading.isEmpty() || column == choice.Length || column == choice.Depth)
            continue;
        const QString symbol = SymbolOfHeading(heading);
        if (symbol.startsWith(QLatin1Char('u'))) {
            pressures.emplace_back(symbol, column);
            continue;
        }
        if (const int s = SignalOfSymbol(symbol); s >= 0 && !found[std::size_t(s)])
            found[std::size_t(s)] = column;
    }
    // No heading names a column of lengths: column A by position, if it holds lengths.
    const bool byPosition = !choice.Length && !choice.Depth;
    const QString columnAHeading = HeadingText(Sheet, headings, 1);
    if (byPosition && LengthNameOf(columnAHeading) == TLengthName::None &&
        !SymbolOfHeading(columnAHeading).isEmpty()) {
        Reason =
            UnknownLayoutText(_("Row %1 holds headings, but none of them is Length or Depth.").arg(headings));
        return false;
    }
    Columns.LengthColumn = byPosition ? 1 : choice.Length ? choice.Length : choice.Depth;
    Columns.DepthColumn = byPosition ? 1 : choice.Depth ? choice.Depth : choice.Length;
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
        Reason = OtherLengthUnitText(HeadingWithUnit(Sheet, headings, 1), 1);
    } else {
        for (const int column : {Columns.LengthColumn, Columns.DepthColumn}) {
            if (Reason.isEmpty())
                Reason = OtherLengthUnitText(HeadingWithUnit(Sheet, headings, column), column);
        }
    }
    for (const std::size_t s : UnitsChecked) {
        if (const int column = Columns.SignalColumn[s]; column && Reason.isEmpty())
            Reason = OtherPressureUnitText(HeadingWithUnit(Sheet, headings, column), column, s);
    }
    if (!Reason.isEmpty())
        return false;
    if (!byPosition) {
        Columns.FirstRow = choice.FirstRow;
        Columns.LastRow = choice.LastRow;
        Columns.Notes = ColumnsReadNotes(Sheet, Columns, headings, choice);
        return true;
    }
    HeadedDataRows(Sheet, headings, Columns);
    if (Columns.FirstRow == 0) {
        Reason = WithPassedOver(NoDataText(Sheet, Columns.LengthColumn, headings + 1, false), choice);
        return false;
    }
    Reason = NamedColumnAText(Sheet, Columns, headings, choice);
    if (Reason.isEmpty())
        Reason = ColumnAUnderHeadingText(Sheet, Columns, headings);
    if (!Reason.isEmpty()) {
        Reason = WithPassedOver(Reason, choice);
        return false;
    }
    Columns.Notes = ColumnsReadNotes(Sheet, Columns, headings, choice);
    return true;
}

} // namespace

bool FindColumns(const xlsx::TXlsxSheet &Sheet, const TExcelSignals &Signals, TSheetColumns &Columns,
                 QString &Reason)
{
    Columns = TSheetColumns();
    const int first = FirstDataRow(Sheet);
    const int headings = HeadingRow(Sheet, first ? first : FirstRowSearchEnd + 1);
    const THeadings kind = headings ? HeadingsOfRow(Sheet, headings) : THeadings::None;
    bool placed = false;
    if (kind == THeadings::Symbols) {
        placed = PlaceByHeadings(Sheet, Signals, headings, Columns, Reason);
    } else if (kind == THeadings::Words) {
        // Signals named in words are read by position, unless a heading places the
        // length elsewhere than column A: then only symbols place the signals.
        const TLengthChoice choice = ChooseLengthColumns(Sheet, headings);
        const int length = choice.Length ? choice.Length : choice.Depth;
        placed = length > 1 ? PlaceByHeadings(Sheet, Signals, headings, Columns, Reason)
                            : PlaceByPosition(Sheet, Signals, first, headings, Columns, Reason);
    } else {
        placed = PlaceByPosition(Sheet, Signals, first, 0, Columns, Reason);
    }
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

QString ReadingNoteText(const xlsx::TXlsxSheet &Sheet, const TSheetColumns &Columns)
{
    QStringList lines = Columns.Notes;
    if (const QString leftOut = RowsLeftOutText(Sheet, Columns); !leftOut.isEmpty())
        lines << leftOut;
    return lines.join(QLatin1Char('\n'));
}

} // namespace xlsximport
