// The header questions of the program's own GEF reader: the values of its keyword
// lines, numbered keys among them.
#include "gefio/MyGEF_routines.h"

#include "gefio/MyGEF_routinesShared.h"
#include "model/MySysUtils.h"

#include <algorithm>
#include <limits>
#include <optional>

using gefreader::NumberOr;
using gefreader::TrimBlanksAndTabs;
using rtl::Copy;
using rtl::Delete;
using rtl::IntToStr;
using rtl::Pos;
using rtl::Trim;

namespace
{

int IntegerOr(const QString &text, int Default)
{
    return rtl::StrToIntDef(text, Default);
}

// The decimal integer at the start of a text, after blanks, as the C library reads
// one ("1a" is 1); 0 when the text does not begin with one.
int LeadingInteger(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].unicode() <= ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        negative = text[i++] == QLatin1Char('-');
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i)
        value = std::min<std::int64_t>(value * 10 + (text[i].unicode() - '0'), std::int64_t(1) << 32);
    return int(std::clamp<std::int64_t>(negative ? -value : value, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

// The text before the first comma (all of it when there is none).
QString BeforeComma(const QString &text)
{
    const int p = Pos(QStringLiteral(","), text);
    return p > 0 ? Copy(text, 1, p - 1) : text;
}

const QString kColumnInfoKey = QStringLiteral("#COLUMNINFO= ");

// Calls Found(line, first digit, past the last digit) for every place a header line
// holds Stem, line by line from the top: the digits (perhaps none) that follow it
// number the key (the 3 of a COLUMNINFO line for column 3).
template <typename Callback>
void ForEachNumberedKey(const QStringList &HeaderLines, const QString &Stem, Callback Found)
{
    for (qsizetype i = 0; i < HeaderLines.size(); ++i) {
        const QString &line = HeaderLines.at(i);
        for (qsizetype at = line.indexOf(Stem); at >= 0; at = line.indexOf(Stem, at + 1)) {
            const qsizetype digits = at + Stem.size();
            qsizetype end = digits;
            while (end < line.size() && line[end] >= QLatin1Char('0') && line[end] <= QLatin1Char('9'))
                ++end;
            Found(i, digits, end);
        }
    }
}

} // namespace

// --- Header questions ---------------------------------------------------------------

QString TMyGefReader::get_my_projectid_type()
{
    return GetLineFromGef(QStringLiteral("#PROJECTID="), true);
}

QString TMyGefReader::get_my_testid()
{
    return GetLineFromGef(QStringLiteral("#TESTID="), true);
}

QString TMyGefReader::get_my_projectname()
{
    return GetLineFromGef(QStringLiteral("#PROJECTNAME="), true);
}

QString TMyGefReader::get_my_fileowner()
{
    return GetLineFromGef(QStringLiteral("#FILEOWNER="), true);
}

QString TMyGefReader::get_my_companyid_naam()
{
    return GetSubItem(GetLineFromGef(QStringLiteral("#COMPANYID="), true), 0);
}

QString TMyGefReader::get_my_companyid_nummer()
{
    return GetSubItem(GetLineFromGef(QStringLiteral("#COMPANYID="), true), 1);
}

QString TMyGefReader::get_my_companyid_landcode()
{
    return GetSubItem(GetLineFromGef(QStringLiteral("#COMPANYID="), true), 2);
}

rtl::TDateTime TMyGefReader::ExtractDate(const QString &Key)
{
    const QString value = GetLineFromGef(Key, true);
    const int year = IntegerOr(GetSubItem(value, 0), 1980);
    const int month = IntegerOr(GetSubItem(value, 1), 1);
    const int day = IntegerOr(GetSubItem(value, 2), 1);
    return rtl::EncodeDate(year, month, day);
}

rtl::TDateTime TMyGefReader::get_my_startdate()
{
    return ExtractDate(QStringLiteral("#STARTDATE="));
}

rtl::TDateTime TMyGefReader::get_my_filedate()
{
    return ExtractDate(QStringLiteral("#FILEDATE="));
}

rtl::TDateTime TMyGefReader::get_my_starttime()
{
    const QString value = GetLineFromGef(QStringLiteral("#STARTTIME="), true);
    const int hours = IntegerOr(GetSubItem(value, 0), 0);
    const int minutes = IntegerOr(GetSubItem(value, 1), 0);
    // Half to even: 14.5 s is 14 s, 15.5 s is 16 s; 59.7 s makes 60 and is refused.
    const std::int64_t seconds = rtl::Round(NumberOr(GetSubItem(value, 2), 0));
    const int clamped = int(std::clamp<std::int64_t>(seconds, -1, 60));
    // The run time takes 24:00:00 for the end of the day; a start time can't be that.
    if (hours >= 24)
        throw rtl::EConvertError("Invalid argument to time encode");
    return rtl::EncodeTime(hours, minutes, clamped, 0);
}

QString TMyGefReader::GetPlaceLine(const QString &Key)
{
    // A code of 0 (an own reference level, "00000") gives way to a named system given
    // on a later line.
    QString first;
    bool found = false;
    Rewind();
    // The header lines end with the "#EOH=" line.
    while (const QString *line = NextHeaderLine()) {
        if (line->contains(Key)) {
            const QString value =
                TrimBlanksAndTabs(Copy(*line, int(Key.size()) + 1, std::numeric_limits<int>::max()));
            if (IntegerOr(GetSubItem(value, 0), 0) != 0)
                return value;
            if (!found) {
                first = value;
                found = true;
            }
        }
    }
    return first;
}

int TMyGefReader::get_my_zid_hoogtetype()
{
    return IntegerOr(GetSubItem(GetPlaceLine(QStringLiteral("#ZID= ")), 0), 0);
}

double TMyGefReader::get_my_zid_z()
{
    return NumberOr(GetSubItem(GetPlaceLine(QStringLiteral("#ZID= ")), 1), 0);
}

int TMyGefReader::get_my_xyid_kaarttype()
{
    return IntegerOr(GetSubItem(GetPlaceLine(QStringLiteral("#XYID= ")), 0), 0);
}

double TMyGefReader::get_my_xyid_x()
{
    return NumberOr(GetSubItem(GetPlaceLine(QStringLiteral("#XYID= ")), 1), 0);
}

double TMyGefReader::get_my_xyid_y()
{
    return NumberOr(GetSubItem(GetPlaceLine(QStringLiteral("#XYID= ")), 2), 0);
}

QString TMyGefReader::get_my_child_reference(int n)
{
    QString name = GetSubItem(GetNumberedLine(QStringLiteral("#CHILD= "), n), 1);
    if (name.isEmpty())
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const qsizetype folder =
        std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
    const QString extension = dot > folder ? name.mid(dot) : QString();
    if (extension.toUpper() != QLatin1String(".GEF"))
        name += QStringLiteral(".GEF");
    return name;
}

int TMyGefReader::get_my_firstscan()
{
    return IntegerOr(GetLineFromGef(QStringLiteral("#FIRSTSCAN="), true), 1);
}

int TMyGefReader::get_my_lastscan()
{
    return IntegerOr(GetLineFromGef(QStringLiteral("#LASTSCAN="), true), 0);
}

int TMyGefReader::get_my_column()
{
    return IntegerOr(GetLineFromGef(QStringLiteral("#COLUMN="), true), 0);
}

QString TMyGefReader::get_my_REPORTCODE()
{
    // Without the blank: "#REPORTCODE=GEF-CPT-Report" is found too.
    return Trim(GetSubItem(GetLineFromGef(QStringLiteral("#REPORTCODE="), false), 0));
}

QString TMyGefReader::get_my_PROCEDURECODE()
{
    return Trim(GetSubItem(GetLineFromGef(QStringLiteral("#PROCEDURECODE="), false), 0));
}

QString TMyGefReader::ReportKind()
{
    const QString reportCode = get_my_REPORTCODE();
    return reportCode.isEmpty() ? get_my_PROCEDURECODE() : reportCode;
}

bool TMyGefReader::IsDissipationReport()
{
    return ReportKind().contains(QLatin1String("GEF-DISS-Report"), Qt::CaseInsensitive);
}

bool TMyGefReader::IsBoreReport()
{
    return ReportKind().contains(QLatin1String("GEF-BORE-Report"), Qt::CaseInsensitive);
}

bool TMyGefReader::IsVersion100CptReport()
{
    // The GEF library's recognition, step by step, so that both readers convert the
    // same files: a report code that is a CPT report's gives the version; else a
    // procedure code that names one, with its release and version given (1.1.0 and
    // higher require the report code).
    const auto isCptCode = [](const QString &code) {
        const QString upper = code.toUpper();
        return upper == QLatin1String("GEF-CPT-REPORT") || upper == QLatin1String("GEF_CPT_REPORT");
    };
    const auto namesCptReport = [](const QString &code) {
        const QString upper = code.toUpper();
        return upper.contains(QLatin1String("CPT-REPORT")) || upper.contains(QLatin1String("CPT_REPORT"));
    };
    const QString report = GetLineFromGef(QStringLiteral("#REPORTCODE="), false);
    const QString procedure = GetLineFromGef(QStringLiteral("#PROCEDURECODE="), false);
    const bool fromReport = isCptCode(GetSubItem(report, 0));
    const bool fromProcedure = namesCptReport(GetSubItem(procedure, 0));
    const auto field = [&](int number) -> std::optional<int> {
        if (fromReport && !GetSubItem(report, number).isEmpty())
            return LeadingInteger(GetSubItem(report, number));
        if (fromProcedure && !GetSubItem(procedure, number).isEmpty())
            return LeadingInteger(GetSubItem(procedure, number));
        return std::nullopt;
    };
    if (!fromReport) {
        if (!fromProcedure || GetSubItem(procedure, 1).isEmpty() || GetSubItem(procedure, 2).isEmpty())
            return false;
        const std::int64_t release = LeadingInteger(GetSubItem(procedure, 1));
        const std::int64_t version = LeadingInteger(GetSubItem(procedure, 2));
        if (release * 10000 + version * 100 > 10096 && !isCptCode(GetSubItem(procedure, 0)))
            return false;
    }
    return field(1) == 1 && field(2) == 0 && field(3) == 0;
}

int TMyGefReader::get_my_columninfo_nummer(int n)
{
    const QString value = GetNumberedLine(QStringLiteral("#COLUMNINFO= "), n);
    // Some writers leave the quantity out ("#COLUMNINFO=30, degrees, Temperatuur"):
    // such a column is no penetration length, it has no quantity at all.
    if (!value.isEmpty() && value.count(QLatin1Char(',')) < 3)
        return NoQuantity;
    return IntegerOr(GetSubItem(value, 3), 1);
}

QString TMyGefReader::get_my_get_parent_reference()
{
    return GetSubItem(GetLineFromGef(QStringLiteral("#PARENT="), true), 0);
}

double TMyGefReader::get_my_parent_value()
{
    return NumberOr(GetSubItem(GetLineFromGef(QStringLiteral("#PARENT="), true), 1), 0);
}

double TMyGefReader::get_my_Columnvoid(int n)
{
    const QString value = GetNumberedLine(QStringLiteral("#COLUMNVOID= "), n);
    return NumberOr(GetSubItem(value, 1), NoColumnVoid);
}

double TMyGefReader::get_my_measurementvar_waarde(int nr)
{
    // The comma after the number keeps variable 1 from matching variable 13.
    const QString value = GetNumberedCommaLine(QStringLiteral("#MEASUREMENTVAR= "), nr);
    if (value.isEmpty())
        return AbsentMeasurementVar;
    return NumberOr(Trim(BeforeComma(value)), AbsentMeasurementVar);
}

QString TMyGefReader::get_my_measurementvar_grootheid(int nr)
{
    QString value = GetNumberedCommaLine(QStringLiteral("#MEASUREMENTVAR= "), nr);
    if (value.isEmpty())
        return value;
    // Value and unit go; the description (and whatever follows it) stays.
    Delete(value, 1, Pos(QStringLiteral(","), value));
    Delete(value, 1, Pos(QStringLiteral(","), value));
    return Trim(value);
}

QString TMyGefReader::get_my_measurementtext_tekst(int nr, int Subnr)
{
    const QString value = GetNumberedCommaLine(QStringLiteral("#MEASUREMENTTEXT= "), nr);
    return GetSubItem(value, std::max(Subnr - 1, 0));
}

int TMyGefReader::LastDescribedColumn()
{
    int last = 0;
    const QHash<QString, qsizetype> &keys = NumberedKeys(QStringLiteral("#COLUMNINFO= "));
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        bool ok = false;
        const int n = it.key().toInt(&ok);
        // Only the form IntToStr gives ("7", not "07") is ever asked.
        if (ok && n > last && IntToStr(n) == it.key())
            last = n;
    }
    return last;
}

const QHash<int, std::pair<qsizetype, qsizetype>> &TMyGefReader::ColumnInfoLines()
{
    if (F_ColumnInfoLines)
        return *F_ColumnInfoLines;
    QHash<int, std::pair<qsizetype, qsizetype>> lines;
    ForEachNumberedKey(F_Text.HeaderLines, kColumnInfoKey, [&](qsizetype i, qsizetype digits, qsizetype end) {
        bool ok = false;
        const int n = F_Text.HeaderLines.at(i).mid(digits, end - digits).toInt(&ok);
        if (ok && !lines.contains(n))
            lines.insert(n, {i, digits});
    });
    return F_ColumnInfoLines.emplace(std::move(lines));
}

QString TMyGefReader::OwnColumnInfo(int n)
{
    const auto found = ColumnInfoLines().constFind(n);
    if (found == ColumnInfoLines().cend())
        return {};
    return TrimBlanksAndTabs(F_Text.HeaderLines.at(found->first).mid(found->second));
}

bool TMyGefReader::HasColumnInfo(int n)
{
    return ColumnInfoLines().contains(n);
}

int TMyGefReader::DescribedQuantity(int n)
{
    if (!HasColumnInfo(n))
        return NoQuantity;
    const QString value = OwnColumnInfo(n);
    if (value.count(QLatin1Char(',')) < 3)
        return NoQuantity;
    const int quantity = IntegerOr(GetSubItem(value, 3), NoQuantity);
    return quantity > 0 ? quantity : NoQuantity;
}

QString TMyGefReader::GetNumberedLine(const QString &Stem, int n)
{
    if (n < 0)
        return GetLineFromGef(Stem + IntToStr(n), false);
    const QString number = IntToStr(n);
    return ValueOfKeyLine(NumberedKeys(Stem), number, int(Stem.size() + number.size()));
}

QString TMyGefReader::ValueOfKeyLine(const QHash<QString, qsizetype> &Keys, const QString &Number,
                                     int KeyLength)
{
    const auto found = Keys.constFind(Number);
    // Where the line-by-line lookup would have stopped.
    if (found == Keys.cend()) {
        F_Position = F_Text.HeaderLines.size();
        return {};
    }
    F_Position = found.value() + 1;
    return TrimBlanksAndTabs(
        Copy(F_Text.HeaderLines.at(found.value()), KeyLength + 1, std::numeric_limits<int>::max()));
}

const QHash<QString, qsizetype> &TMyGefReader::NumberedKeys(const QString &Stem)
{
    const auto known = F_NumberedKeys.find(Stem);
    if (known != F_NumberedKeys.end())
        return known->second;
    // A line contains Stem + n exactly where Stem is followed by the digits of n, so
    // every run of digits behind Stem gives the keys of each of its beginnings. The
    // first line wins, and no line after "#EOH=" is looked at, as in GetLineFromGef.
    QHash<QString, qsizetype> keys;
    for (qsizetype i = 0; i < F_Text.HeaderLines.size(); ++i) {
        const QString &line = F_Text.HeaderLines.at(i);
        for (qsizetype at = line.indexOf(Stem); at >= 0; at = line.indexOf(Stem, at + 1)) {
            const qsizetype digits = at + Stem.size();
            // Ten digits hold every int.
            for (qsizetype end = digits; end < line.size() && end - digits < 10; ++end) {
                if (line[end] < QLatin1Char('0') || line[end] > QLatin1Char('9'))
                    break;
                const QString key = line.mid(digits, end + 1 - digits);
                if (!keys.contains(key))
                    keys.insert(key, i);
            }
        }
    }
    return F_NumberedKeys.emplace(Stem, std::move(keys)).first->second;
}

QString TMyGefReader::GetNumberedCommaLine(const QString &Stem, int n)
{
    const QString number = IntToStr(n);
    if (n < 0)
        return GetLineFromGef(Stem + number + QLatin1Char(','), false);
    // The key takes in the comma.
    return ValueOfKeyLine(NumberedCommaKeys(Stem), number, int(Stem.size() + number.size()) + 1);
}

const QHash<QString, qsizetype> &TMyGefReader::NumberedCommaKeys(const QString &Stem)
{
    const auto known = F_NumberedCommaKeys.find(Stem);
    if (known != F_NumberedCommaKeys.end())
        return known->second;
    // A line contains Stem + n + "," exactly where Stem is followed by the digits of n
    // and a comma. The first line wins, and no line after "#EOH=" is looked at.
    QHash<QString, qsizetype> keys;
    ForEachNumberedKey(F_Text.HeaderLines, Stem, [&](qsizetype i, qsizetype digits, qsizetype end) {
        const QString &line = F_Text.HeaderLines.at(i);
        if (end == digits || end >= line.size() || line[end] != QLatin1Char(','))
            return;
        const QString key = line.mid(digits, end - digits);
        if (!keys.contains(key))
            keys.insert(key, i);
    });
    return F_NumberedCommaKeys.emplace(Stem, std::move(keys)).first->second;
}
