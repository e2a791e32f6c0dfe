#include "exchange/XlsxHeadingWords.h"

#include <QRegularExpression>
#include <algorithm>

namespace xlsximport
{

namespace
{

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

bool IsWordOf(const QString &word, const QStringList &words, const QStringList &ends)
{
    return words.contains(word) ||
           std::any_of(ends.cbegin(), ends.cend(), [&](const QString &end) { return word.endsWith(end); });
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

} // namespace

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

int SignalOfSymbol(const QString &symbol)
{
    for (const THeadingSymbol &known : HeadingSymbols) {
        if (symbol == QLatin1String(known.Symbol))
            return known.Signal;
    }
    return -1;
}

bool IsUnitText(const QString &text)
{
    const QString t = text.trimmed();
    return t.size() >= 2 && ((t.front() == QLatin1Char('[') && t.back() == QLatin1Char(']')) ||
                             (t.front() == QLatin1Char('(') && t.back() == QLatin1Char(')')));
}

bool IsUnitHeading(const QString &text)
{
    return IsUnitText(text) || LengthUnitWords.contains(text.trimmed().toCaseFolded());
}

bool IsUnitCell(const QString &text)
{
    static const QRegularExpression pressure(
        QStringLiteral("^(?:[mkhg]?pa|[mk]?bar|psi|ksi|psf|ksf|tsf|atm|[mk]?n/mm?(?:\u00b2|\\^?2)|"
                       "kgf?/cm(?:\u00b2|\\^?2)|tf?/m(?:\u00b2|\\^?2))$"),
        QRegularExpression::CaseInsensitiveOption);
    const QString t = text.trimmed();
    return IsUnitHeading(t) || pressure.match(t).hasMatch();
}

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

bool NamesALevel(const QString &heading)
{
    static const QRegularExpression datum(
        QStringLiteral("(?<!\\p{L})(?:m\\s*[-+]?\\s*)?(?:nap|taw|nn)(?!\\p{L})"),
        QRegularExpression::CaseInsensitiveOption);
    return datum.match(heading).hasMatch();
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

} // namespace xlsximport
