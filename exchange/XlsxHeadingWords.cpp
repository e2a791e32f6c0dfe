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

// The metre, the unit of lengths the import reads, in the ways headings write it.
const QStringList MetreWords{QStringLiteral("m"), QStringLiteral("meter"), QStringLiteral("metre"),
                             QStringLiteral("meters"), QStringLiteral("metres")};

// Units of angles, of time and of force, as words in a heading's brackets ("[deg]",
// "(s)", "in kN").
const QStringList AngleWords{QStringLiteral("deg"), QStringLiteral("degree"), QStringLiteral("degrees"),
                             QStringLiteral("graden"), QStringLiteral("grad")};
const QStringList TimeWords{QStringLiteral("s"),      QStringLiteral("sec"),     QStringLiteral("secs"),
                            QStringLiteral("second"), QStringLiteral("seconds"), QStringLiteral("ms"),
                            QStringLiteral("min"),    QStringLiteral("h")};
const QStringList ForceWords{QStringLiteral("n"), QStringLiteral("kn"), QStringLiteral("mn")};
// Units of none of the quantities the import reads: angles in radians or gon.
const QStringList OtherUnitWords{QStringLiteral("rad"), QStringLiteral("gon")};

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

namespace
{

// The letters of the word that gives a heading's unit when no pressure, "°" or "%"
// does: see UnitOf.
QString UnitWordOf(const QString &heading)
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
    else if (IsUnitHeading(heading) || AngleWords.contains(heading.trimmed().toCaseFolded()))
        unitText = heading.trimmed();
    QStringList words = unitText.split(blanks, Qt::SkipEmptyParts);
    if (words.size() > 1 && words.front().compare(QLatin1String("in"), Qt::CaseInsensitive) == 0)
        words.removeFirst();
    return words.isEmpty() ? QString() : letters.match(words.front()).captured(0);
}

} // namespace

bool THeadingUnit::IsMPa() const
{
    const QString folded =
        Text.toCaseFolded().remove(QLatin1Char('^')).replace(QStringLiteral("\u00b2"), QStringLiteral("2"));
    return Kind == TUnitKind::Pressure &&
           (folded == QLatin1String("mpa") || folded == QLatin1String("mn/m2") ||
            folded == QLatin1String("n/mm2"));
}

bool THeadingUnit::IsKiloNewton() const
{
    return Kind == TUnitKind::Force && Text.toCaseFolded() == QLatin1String("kn");
}

THeadingUnit UnitOf(const QString &heading)
{
    static const QRegularExpression pressure(
        QStringLiteral(
            "(?<![\\p{L}\\p{N}])(mpa|kpa|hpa|gpa|pa|mbar|kbar|bar|psi|ksi|psf|ksf|tsf|atm|"
            "[mk]?n/m(?:\u00b2|\\^?2)|n/mm(?:\u00b2|\\^?2)|kgf?/cm(?:\u00b2|\\^?2)|tf?/m(?:\u00b2|\\^?2))"
            "(?![\\p{L}\\p{N}\u00b2])"),
        QRegularExpression::CaseInsensitiveOption);
    // "°C" and "°F" are temperatures, any other "°" an angle.
    static const QRegularExpression degrees(QStringLiteral("\u00b0(?![CcFf](?!\\p{L}))"));
    static const QRegularExpression temperature(QStringLiteral("\u00b0[CcFf]"));
    THeadingUnit megapascal;
    for (QRegularExpressionMatchIterator found = pressure.globalMatch(heading); found.hasNext();) {
        const THeadingUnit unit{found.next().captured(1), TUnitKind::Pressure};
        if (!unit.IsMPa())
            return unit;
        if (megapascal.Kind == TUnitKind::None)
            megapascal = unit;
    }
    if (megapascal.Kind != TUnitKind::None)
        return megapascal;
    if (degrees.match(heading).hasMatch())
        return {QStringLiteral("\u00b0"), TUnitKind::Angle};
    if (const QRegularExpressionMatch found = temperature.match(heading); found.hasMatch())
        return {found.captured(0), TUnitKind::Other};
    if (heading.contains(QLatin1Char('%')))
        return {QStringLiteral("%"), TUnitKind::Other};
    const QString unit = UnitWordOf(heading);
    const QString folded = unit.toCaseFolded();
    if (folded.isEmpty())
        return {};
    if (MetreWords.contains(folded))
        return {unit, TUnitKind::Metres};
    if (LengthUnitWords.contains(folded))
        return {unit, TUnitKind::OtherLength};
    if (AngleWords.contains(folded))
        return {unit, TUnitKind::Angle};
    if (TimeWords.contains(folded))
        return {unit, TUnitKind::Time};
    if (ForceWords.contains(folded))
        return {unit, TUnitKind::Force};
    if (OtherUnitWords.contains(folded))
        return {unit, TUnitKind::Other};
    return {};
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
    // The bare units of the other columns users keep beside the signals: a friction
    // ratio in %, an inclination in °, a time in s, a force in kN, a number without unit.
    static const QStringList others{QStringLiteral("%"),  QStringLiteral("\u00b0"), QStringLiteral("deg"),
                                    QStringLiteral("s"),  QStringLiteral("sec"),    QStringLiteral("kn"),
                                    QStringLiteral("mn"), QStringLiteral("-")};
    const QString t = text.trimmed();
    return IsUnitHeading(t) || pressure.match(t).hasMatch() || others.contains(t.toCaseFolded());
}

namespace
{

// "Conus" names qc only as the whole heading, with or without its unit ("Conus",
// "Conus [MPa]", "Conus in MPa"): as the first word of a longer one it names the cone
// ("Conus type", "Conus-nr").
bool IsConeAlone(const QString &heading)
{
    const QStringList words = HeadingWords(heading);
    return !words.isEmpty() && words.front() == QLatin1String("conus") &&
           std::all_of(words.cbegin() + 1, words.cend(), [](const QString &word) {
               return word == QLatin1String("in") || UnitOf(word).Kind != TUnitKind::None;
           });
}

} // namespace

int SignalInWords(const QString &heading)
{
    // A symbol in brackets that is none of the signals' ("Net cone resistance (qn)",
    // "Equilibrium pore pressure (u0)") names another quantity than the words do.
    static const QRegularExpression bracketed(QStringLiteral("\\(([\\p{L}][\\p{L}\\p{N};,`']{0,7})\\)"));
    for (QRegularExpressionMatchIterator found = bracketed.globalMatch(heading); found.hasNext();) {
        const QString symbol = found.next().captured(1);
        if (SignalOfSymbol(symbol) < 0 &&
            UnitOf(QLatin1Char('(') + symbol + QLatin1Char(')')).Kind == TUnitKind::None)
            return -1;
    }
    // Each looked for at the start of a word. The totals come before the friction
    // whose word they hold: "Totale wrijving [kN]" is Qst, no fs.
    static const QRegularExpression cone(
        QStringLiteral("(?<!\\p{L})(?:conusweerstand|spitzenwiderstand|spitzendruck|"
                       "r\u00e9sistance de pointe|resistance de pointe|cone resistance)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression totalFriction(
        QStringLiteral("(?<!\\p{L})(?:totale (?:mantel)?wrijving|total (?:sleeve )?friction|"
                       "gesamt(?:mantel)?reibung|frottement total)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression totalForce(
        QStringLiteral("(?<!\\p{L})(?:totale (?:conus)?kracht|total force|gesamtkraft|force totale)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression friction(
        QStringLiteral("(?<!\\p{L})(?:plaatselijke wrijving|wrijving|mantelreibung|frottement lat\u00e9ral|"
                       "frottement lateral|sleeve friction)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression pore(
        QStringLiteral("(?<!\\p{L})(?:waterspanning|porenwasserdruck|porendruck|pression interstitielle|"
                       "pore pressure|pore water pressure)"),
        QRegularExpression::CaseInsensitiveOption);
    if (cone.match(heading).hasMatch() || IsConeAlone(heading))
        return 0;
    if (totalFriction.match(heading).hasMatch())
        return 4;
    if (totalForce.match(heading).hasMatch())
        return 5;
    if (friction.match(heading).hasMatch())
        return 1;
    if (pore.match(heading).hasMatch())
        return PorePressure;
    return -1;
}

namespace
{

// A cone resistance said to be corrected, in any word order ("Conusweerstand
// gecorrigeerd", "qc gecorrigeerd", "qc corrected", "Spitzenwiderstand korrigiert"):
// the cone resistance corrected for the pore pressure, qt, never qc.
bool IsCorrectedConeResistance(const QString &heading, const QStringList &words)
{
    static const QRegularExpression corrected(
        QStringLiteral("^(?:corrected|corr\\.?|gecorrigeerde?|gecorr\\.?|korrigiert(?:e[rns]?)?|korr\\.?|"
                       "corrig(?:\u00e9|e)e?s?)$"));
    const bool cone = SignalInWords(heading) == 0 || SymbolOfHeading(heading) == QLatin1String("qc") ||
                      words.contains(QLatin1String("conus")) || words.contains(QLatin1String("qc"));
    return cone && std::any_of(words.cbegin(), words.cend(),
                               [](const QString &word) { return corrected.match(word).hasMatch(); });
}

} // namespace

TOtherName OtherNameOf(const QString &heading)
{
    static const QRegularExpression datum(
        QStringLiteral("(?<!\\p{L})(?:m\\s*[-+]?\\s*)?(?:nap|taw|nn)(?!\\p{L})"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression inclination(QStringLiteral("(?<!\\p{L})(?:inclin|helling|neigung)"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression frictionRatio(
        QStringLiteral(
            "(?<!\\p{L})(?:wrijvingsgetal|wrijvingsverhouding|friction ratio|"
            "reibungsverh(?:\u00e4|ae|a)ltnis|reibungszahl|rapport de frottement|frottement relatif|"
            "rf)(?!\\p{L})"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression derived(
        QStringLiteral(
            "(?<!\\p{L})(?:(?:corrected|net|normali[sz]ed) cone resistance|"
            "(?:gecorrigeerde|netto|genormaliseerde) conusweerstand|"
            "(?:korrigierter|netto-?) ?spitzenwiderstand|"
            "r\u00e9sistance de pointe (?:corrig\u00e9e|nette)|pore (?:water )?pressure ratio|"
            "waterspanningsverhouding|porenwasserdruckverh(?:\u00e4|ae|a)ltnis|"
            "(?:equilibrium|hydrostatic|initial|in-situ|excess) (?:initial )?pore (?:water )?pressure|"
            "hydrostatische waterspanning|hydrostatischer porenwasserdruck|"
            "pression interstitielle (?:hydrostatique|initiale))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QStringList timeWords{
        QStringLiteral("datum"), QStringLiteral("date"),    QStringLiteral("tijd"),  QStringLiteral("time"),
        QStringLiteral("zeit"),  QStringLiteral("uhrzeit"), QStringLiteral("heure"), QStringLiteral("temps")};
    static const QStringList numberWords{
        QStringLiteral("nr"), QStringLiteral("nr."), QStringLiteral("no"),     QStringLiteral("no."),
        QStringLiteral("#"),  QStringLiteral("id"),  QStringLiteral("nummer"), QStringLiteral("number")};
    if (datum.match(heading).hasMatch())
        return TOtherName::Level;
    if (inclination.match(heading).hasMatch())
        return TOtherName::Inclination;
    const QStringList words = HeadingWords(heading);
    const auto hasWordOf = [&words](const QStringList &list) {
        return std::any_of(words.cbegin(), words.cend(),
                           [&list](const QString &word) { return list.contains(word); });
    };
    if (hasWordOf(timeWords))
        return TOtherName::Time;
    if (hasWordOf(numberWords))
        return TOtherName::RowNumber;
    if (frictionRatio.match(heading).hasMatch())
        return TOtherName::FrictionRatio;
    if (derived.match(heading).hasMatch() || IsCorrectedConeResistance(heading, words))
        return TOtherName::Derived;
    return TOtherName::None;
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

} // namespace xlsximport
