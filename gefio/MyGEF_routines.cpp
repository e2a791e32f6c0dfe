#include "gefio/MyGEF_routines.h"

#include "gefio/GefFileBytes.h"
#include "model/MySysUtils.h"
#include "platform/Progress.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using rtl::Copy;
using rtl::Delete;
using rtl::IntToStr;
using rtl::Pos;
using rtl::Trim;

namespace
{

const QString kEndOfHeader = QStringLiteral("#EOH=");

bool IsBlankOrTab(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Writers pad values with blanks and tabs ("#LASTSCAN= 50" followed by a tab); they
// are no part of a value or of a list item.
QString TrimBlanksAndTabs(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlankOrTab(text[begin]))
        ++begin;
    while (end > begin && IsBlankOrTab(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

bool IsKeywordChar(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_');
}

// Many writers align their keywords: "#LASTSCAN = 2980", "#EOH                 =";
// others leave out the blank after "=": "#COLUMNINFO=9, degrees, inclination N-S, 9".
// The keys are written "#LASTSCAN= ", so the blanks and tabs between the keyword and
// its "=" are dropped and the value stands one blank behind the "=".
QString WithKeywordInKeyForm(const QString &line)
{
    if (!line.startsWith(QLatin1Char('#')))
        return line;
    qsizetype i = 1;
    while (i < line.size() && IsKeywordChar(line[i]))
        ++i;
    const qsizetype keywordEnd = i;
    if (keywordEnd == 1)
        return line;
    while (i < line.size() && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t')))
        ++i;
    if (i >= line.size() || line[i] != QLatin1Char('='))
        return line;
    QString value = line.mid(i + 1);
    // "#COLUMNINFO=\t1, m, ..." and "#MEASUREMENTTEXT=  3, ...": the numbered keys need
    // the number right after the one blank. A value of only blanks and tabs (a tab
    // separator) stays as it is.
    qsizetype start = 0;
    while (start < value.size() && IsBlankOrTab(value[start]))
        ++start;
    if (start < value.size())
        value = QLatin1Char(' ') + value.mid(start);
    // The keys of numbered lines end in the number and its comma ("#MEASUREMENTTEXT= 3,"):
    // blanks and tabs between them go too.
    qsizetype digitsEnd = 1;
    while (digitsEnd < value.size() && value[digitsEnd].isDigit() && value[digitsEnd].unicode() < 0x80)
        ++digitsEnd;
    qsizetype comma = digitsEnd;
    while (comma < value.size() && IsBlankOrTab(value[comma]))
        ++comma;
    if (digitsEnd > 1 && comma > digitsEnd && comma < value.size() && value[comma] == QLatin1Char(','))
        value.remove(digitsEnd, comma - digitsEnd);
    const bool needsBlank = !value.isEmpty() && !value.startsWith(QLatin1Char(' '));
    const QString keyForm =
        line.left(keywordEnd) + QLatin1Char('=') + (needsBlank ? QStringLiteral(" ") : QString()) + value;
    return keyForm == line ? line : keyForm;
}

// Some writers put header lines in double quotes:
// "#COLUMNINFO      = 1, m, penetration length, 1". The line is what stands between
// the outer quotes.
QString WithoutOuterQuotes(const QString &line)
{
    const QString text = TrimBlanksAndTabs(line);
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        return text.mid(1, text.size() - 2);
    return line;
}

int IntegerOr(const QString &text, int Default)
{
    return rtl::StrToIntDef(text, Default);
}

double NumberOr(const QString &text, double Default)
{
    return rtl::StrToFloatDef(text, Default);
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

// The text without the blanks and control characters around it (as rtl::Trim),
// as a view on it.
QStringView TrimmedView(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= ' ')
        ++begin;
    while (end > begin && text[end - 1].unicode() <= ' ')
        --end;
    return text.mid(begin, end - begin);
}

// Whether the text has a blank; a plain loop, as data fields are a few characters.
bool HasBlank(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c == QLatin1Char(' '); });
}

// Whether the text has two blanks in a row (aligned columns).
bool HasTwoBlanksInARow(QStringView text)
{
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] == QLatin1Char(' ') && text[i - 1] == QLatin1Char(' '))
            return true;
    }
    return false;
}

// A field of a data line as a number, the blanks in it left out; NaN when it is not one.
double FieldNumber(QStringView field)
{
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    if (!HasBlank(field)) {
        double value = 0;
        return rtl::TryStrToFloat(field, value) ? value : notANumber;
    }
    QString withoutBlanks = field.toString();
    withoutBlanks.remove(QLatin1Char(' '));
    return NumberOr(withoutBlanks, notANumber);
}

// The median of the steps (of an even count, the mean of the two in the middle); the
// steps are reordered.
double MedianStep(std::vector<double> &Steps)
{
    const auto middle = Steps.begin() + std::ptrdiff_t(Steps.size() / 2);
    std::nth_element(Steps.begin(), middle, Steps.end());
    if (Steps.size() % 2 != 0)
        return *middle;
    return (*std::max_element(Steps.begin(), middle) + *middle) / 2;
}

// The interval of a sounding from its first step, the median of its steps and its mean
// step: the first step where it stands for the sounding, within 15 % of the median
// step; elsewhere the mean step, which sums per scan to the right length (a first step
// of 7.1 cm before irregular steps of 4.3 cm gave a stress half as large again as the
// sounding's own steps do). The two are compared in whole micrometres: lengths written
// to the millimetre come back a hair off (5.30 - 5.29 is 0.0099999...), and where a
// file starts must not decide which interval it gets.
TMyGefReader::TSamplingInterval IntervalOfSteps(double First, double Median, double Mean)
{
    constexpr double bandPercent = 15;
    const double first = std::round(First * 1e6);
    const double median = std::round(Median * 1e6);
    const bool firstStands =
        100 * first >= (100 - bandPercent) * median && 100 * first <= (100 + bandPercent) * median;
    if (firstStands || !std::isfinite(Mean) || Mean <= 0)
        return {First, First, false};
    return {Mean, First, true};
}

bool IsLineEndOrNul(char16_t c)
{
    return c == u'\r' || c == u'\n' || c == 0;
}

// The first CR, LF or NUL at or after From; Size when there is none.
qsizetype NextLineEndOrNul(const QChar *Text, qsizetype From, qsizetype Size)
{
    qsizetype i = From;
#if defined(__SSE2__)
    // Eight characters at a time: a line is read in a few steps instead of one per
    // character, and a file has a hundred thousand of them.
    const __m128i cr = _mm_set1_epi16(u'\r');
    const __m128i lf = _mm_set1_epi16(u'\n');
    const __m128i nul = _mm_setzero_si128();
    for (; i + 8 <= Size; i += 8) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i *>(Text + i));
        const __m128i found =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(chars, cr), _mm_cmpeq_epi16(chars, lf)),
                         _mm_cmpeq_epi16(chars, nul));
        // Two mask bits per character.
        const unsigned mask = unsigned(_mm_movemask_epi8(found));
        if (mask != 0)
            return i + std::countr_zero(mask) / 2;
    }
#endif
    for (; i < Size; ++i) {
        if (IsLineEndOrNul(Text[i].unicode()))
            return i;
    }
    return Size;
}

// Where the line that starts at Start ends: at its CR or LF, else at the end of the
// text. Nul is set when the line has a NUL character.
qsizetype LineEnd(const QChar *Text, qsizetype Start, qsizetype Size, bool &Nul)
{
    qsizetype i = NextLineEndOrNul(Text, Start, Size);
    while (i < Size && Text[i].unicode() == 0) {
        Nul = true;
        i = NextLineEndOrNul(Text, i + 1, Size);
    }
    return i;
}

// Whether the line holds nothing but blanks and control characters (what rtl::Trim
// leaves empty).
bool IsBlankLine(QStringView Line)
{
    return std::all_of(Line.begin(), Line.end(), [](QChar c) { return c.unicode() <= ' '; });
}

const QString kRecordSeparatorKey = QStringLiteral("#RECORDSEPARATOR= ");
const QString kColumnInfoKey = QStringLiteral("#COLUMNINFO= ");

// The record separator the header declares (the value of its first RECORDSEPARATOR
// line), empty when it declares none. A declared separator that ends like a number
// does (a digit, a point) could not be told from the last value, and is not taken.
QString DeclaredRecordSeparator(const QStringList &HeaderLines)
{
    for (const QString &line : HeaderLines) {
        const qsizetype at = line.indexOf(kRecordSeparatorKey);
        if (at < 0)
            continue;
        const QString separator = TrimBlanksAndTabs(line.mid(at + kRecordSeparatorKey.size()));
        if (separator.isEmpty() || separator.back().isDigit() || separator.back() == QLatin1Char('.'))
            return {};
        return separator;
    }
    return {};
}

// A data line without its record separator (the declared one, or the "!" most
// writers end their records with) and the blanks around it: the separator is no part
// of the last value, and a line that ends "20.2!" holds the number 20.2. A line
// without one stays as it stands.
QStringView WithoutRecordSeparator(QStringView Line, const QString &Declared)
{
    const auto trimEnd = [](QStringView text) {
        while (!text.isEmpty() && text.back().unicode() <= ' ')
            text.chop(1);
        return text;
    };
    QStringView text = trimEnd(Line);
    if (!Declared.isEmpty() && text.endsWith(Declared))
        text.chop(Declared.size());
    else if (text.endsWith(QLatin1Char('!')))
        text.chop(1);
    else
        return Line;
    return trimEnd(text);
}

// The lines of File.Text and what is counted of them, in one pass over the text. A
// line ends at CR LF, LF or CR; a last line without a line end counts, a line end
// after the last line adds no empty line. The header lines are brought to the form
// the keys are looked up in; the data lines are read as they stand, less their record
// separator, and the data block ends at its last line that is not blank. LeftOut
// tells the blank lines reading left out of the text, which count all the same.
void FindLines(TGefFileText &File, const geffile::TLeftOut &LeftOut)
{
    const QChar *text = File.Text.constData();
    const qsizetype size = File.Text.size();
    bool nul = false;
    std::vector<TGefLineSpan> dataLines;
    QString recordSeparator;
    qsizetype lastScanLine = -1;
    // The data lines of the text so far, and those of the file.
    qsizetype textDataLines = 0;
    qsizetype dataLine = 0;
    auto blankRun = LeftOut.DataRuns.cbegin();
    File.Characters = LeftOut.Characters;
    qsizetype start = 0;
    while (start < size) {
        const qsizetype end = LineEnd(text, start, size, nul);
        const QStringView line(text + start, end - start);
        File.Characters += line.size() + 1;
        if (File.EndOfHeader < 0) {
            File.HeaderLines << WithKeywordInKeyForm(WithoutOuterQuotes(line.toString()));
            if (File.HeaderLines.constLast().contains(kEndOfHeader)) {
                File.EndOfHeader = File.HeaderLines.size() - 1;
                // Room for the data lines at once: they are seldom shorter than this.
                constexpr qsizetype kShortDataLine = 24;
                dataLines.reserve(std::size_t((size - end) / kShortDataLine + 1));
                recordSeparator = DeclaredRecordSeparator(File.HeaderLines);
            }
        } else {
            for (; blankRun != LeftOut.DataRuns.cend() && blankRun->Before == textDataLines; ++blankRun)
                dataLine += blankRun->Count;
            // A line of nothing but its record separator holds no scan.
            const QStringView record = WithoutRecordSeparator(line, recordSeparator);
            if (!IsBlankLine(record)) {
                lastScanLine = dataLine;
                ++File.ScanLineCount;
                dataLines.push_back(TGefLineSpan{std::uint32_t(start), std::uint32_t(record.size()),
                                                 std::uint32_t(dataLine)});
            }
            ++textDataLines;
            ++dataLine;
        }
        start = end + 1;
        if (end + 1 < size && text[end] == u'\r' && text[end + 1] == u'\n')
            ++start;
    }
    if (File.EndOfHeader >= 0)
        File.DataLines = std::make_shared<const std::vector<TGefLineSpan>>(std::move(dataLines));
    File.DataLineTotal = dataLine;
    File.DataLineCount = lastScanLine + 1;
    File.HasNulCharacters = nul;
}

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

// --- Lifecycle and positioning ------------------------------------------------------

void TMyGefReader::open_my_gef_to_read(const QString &FileName)
{
    TGefFileText text;
    QString reason;
    geffile::TLeftOut leftOut;
    {
        // The text is read and decoded piece by piece, each reported within this part;
        // its lines are found in the rest.
        const progress::TStep reading(0, 0.8);
        if (!geffile::ReadText(FileName, text.Text, reason, leftOut))
            throw EInOutError(i18n::_("Cannot open %1: %2").arg(FileName, reason).toStdString());
    }
    text.FileName = FileName;
    FindLines(text, leftOut);
    open_my_gef_read_before(text);
}

void TMyGefReader::open_my_gef_read_before(const TGefFileText &Text)
{
    F_Text = Text;
    F_Position = 0;
    F_NumberedKeys.clear();
    F_NumberedCommaKeys.clear();
    F_ColumnInfoLines.reset();
    F_Open = true;
}

void TMyGefReader::close_my_gef_to_read()
{
    if (!F_Open)
        throw EInOutError("File not open");
    F_Open = false;
    F_Text = TGefFileText();
    F_Position = 0;
    F_NumberedKeys.clear();
    F_NumberedCommaKeys.clear();
    F_ColumnInfoLines.reset();
}

bool TMyGefReader::get_my_BeginData()
{
    // The header end was found when the file was opened; the lines don't change.
    if (F_Text.EndOfHeader < 0) {
        F_Position = LineCount();
        return false;
    }
    F_Position = F_Text.EndOfHeader + 1;
    return true;
}

QStringView TMyGefReader::ReadLine()
{
    if (AtEnd())
        return {};
    const qsizetype line = F_Position++;
    const qsizetype headerLines = F_Text.HeaderLines.size();
    if (line < headerLines)
        return F_Text.HeaderLines.at(line);
    const auto dataLine = std::uint32_t(line - headerLines);
    const std::vector<TGefLineSpan> &spans = *F_Text.DataLines;
    // Lines are read in turn; after a jump the place is looked up.
    const bool inTurn = F_NextDataLine <= spans.size() &&
                        (F_NextDataLine == spans.size() || spans[F_NextDataLine].Line >= dataLine) &&
                        (F_NextDataLine == 0 || spans[F_NextDataLine - 1].Line < dataLine);
    if (!inTurn)
        F_NextDataLine = std::size_t(std::lower_bound(spans.begin(), spans.end(), dataLine,
                                                      [](const TGefLineSpan &span, std::uint32_t number) {
                                                          return span.Line < number;
                                                      }) -
                                     spans.begin());
    if (F_NextDataLine == spans.size() || spans[F_NextDataLine].Line != dataLine)
        return {};
    const TGefLineSpan &span = spans[F_NextDataLine++];
    return QStringView(F_Text.Text).mid(span.Start, span.Length);
}

const QString *TMyGefReader::NextHeaderLine()
{
    if (F_Position >= F_Text.HeaderLines.size())
        return nullptr;
    return &F_Text.HeaderLines.at(F_Position++);
}

qsizetype TMyGefReader::DataLineCount() const
{
    return F_Text.DataLineCount;
}

QString TMyGefReader::GetLineFromGef(const QString &Key, bool AddBlank)
{
    return TrimBlanksAndTabs(GetRawLineFromGef(Key, AddBlank));
}

QString TMyGefReader::GetRawLineFromGef(const QString &Key, bool AddBlank)
{
    const QString key = AddBlank ? Key + QLatin1Char(' ') : Key;
    Rewind();
    // The header lines end with the "#EOH=" line, so a key on it is found too.
    while (const QString *line = NextHeaderLine()) {
        if (line->contains(key))
            return Copy(*line, int(key.size()) + 1, std::numeric_limits<int>::max());
    }
    return {};
}

QString TMyGefReader::GetSubItem(const QString &Str, int ItemNr)
{
    // Not every writer puts a blank after the comma: "#ZID= 31000,-4.2500".
    if (ItemNr < 0)
        return {};
    qsizetype start = 0;
    for (int i = 0; i < ItemNr; ++i) {
        const qsizetype comma = Str.indexOf(QLatin1Char(','), start);
        if (comma < 0)
            return {};
        start = comma + 1;
    }
    const qsizetype end = Str.indexOf(QLatin1Char(','), start);
    return TrimBlanksAndTabs(Str.mid(start, end < 0 ? -1 : end - start));
}

double TMyGefReader::get_my_data(QStringView Line, int ItemNr, const QString &Separator)
{
    const std::vector<double> fields = get_my_data_fields(Line, Separator);
    return fields[std::size_t(std::clamp<qsizetype>(ItemNr, 0, qsizetype(fields.size()) - 1))];
}

std::vector<double> TMyGefReader::get_my_data_fields(QStringView Line, const QString &Separator)
{
    std::vector<double> fields = get_my_data_fields_as_written(Line, Separator);
    for (double &field : fields) {
        if (std::isnan(field))
            field = 0;
    }
    return fields;
}

std::vector<double> TMyGefReader::get_my_data_fields_as_written(QStringView Line, const QString &Separator)
{
    std::vector<double> fields;
    ReadDataFieldsAsWritten(Line, Separator, fields);
    return fields;
}

void TMyGefReader::ReadDataFieldsAsWritten(QStringView Line, const QString &Separator,
                                           std::vector<double> &Fields)
{
    Fields.clear();
    // Room for the fields of most files at once, rather than growing field by field.
    constexpr std::size_t kUsualFieldCount = 16;
    Fields.reserve(kUsualFieldCount);
    const QStringView text = TrimmedView(Line);
    if (Separator.size() == 1 && Separator.front() == QLatin1Char(' ')) {
        // The blank separator (most files): a tab counts as a blank and runs of them
        // as one, so the fields are the runs of other characters; a line of nothing
        // is one field that is no number.
        if (text.isEmpty()) {
            Fields.push_back(FieldNumber(text));
            return;
        }
        const auto isBlank = [](char16_t c) { return c == u' ' || c == u'\t'; };
        const char16_t *p = text.utf16();
        const char16_t *const end = p + text.size();
        while (p < end) {
            // Most fields are plain decimals, read as the line is walked; any other
            // field is read whole.
            double value = 0;
            const char16_t *const plainEnd = rtl::ReadPlainDecimal(p, end, value);
            if (plainEnd && (plainEnd == end || isBlank(*plainEnd))) {
                Fields.push_back(value);
                p = plainEnd;
            } else {
                const char16_t *const start = p;
                while (p < end && !isBlank(*p))
                    ++p;
                Fields.push_back(rtl::TryStrToFloat(QStringView(start, p), value)
                                     ? value
                                     : std::numeric_limits<double>::quiet_NaN());
            }
            while (p < end && isBlank(*p))
                ++p;
        }
        return;
    }
    // Runs of blanks count as one, so blank-separated columns may be aligned.
    QString collapsed;
    QStringView single = text;
    if (HasTwoBlanksInARow(text)) {
        collapsed.resize(text.size());
        QChar *out = collapsed.data();
        bool afterBlank = false;
        for (const QChar c : text) {
            const bool blank = c == QLatin1Char(' ');
            if (!(blank && afterBlank))
                *out++ = c;
            afterBlank = blank;
        }
        collapsed.truncate(out - collapsed.constData());
        single = collapsed;
    }
    // A separator of one character (";", tab: nearly every other file) is looked for
    // as that character, which is quicker than as a text.
    const bool oneCharacter = Separator.size() == 1;
    qsizetype start = 0;
    for (;;) {
        const qsizetype next =
            oneCharacter ? single.indexOf(Separator.front(), start) : single.indexOf(Separator, start);
        Fields.push_back(FieldNumber(single.mid(start, next < 0 ? -1 : next - start)));
        if (next < 0)
            break;
        start = next + Separator.size();
    }
}

QString TMyGefReader::GetSeperatorStr()
{
    // "#COLUMNSEPARATOR=   " (blanks only), "; " and ";" followed by a tab occur in
    // real files: only the separator itself counts. A value of nothing but a tab is
    // the tab.
    const QString value = GetRawLineFromGef(QStringLiteral("#COLUMNSEPARATOR="), true);
    const QString separator = TrimBlanksAndTabs(value);
    if (!separator.isEmpty())
        return separator;
    return value.contains(QLatin1Char('\t')) ? QStringLiteral("\t") : QStringLiteral(" ");
}

double TMyGefReader::get_my_depthInterval(const QString &Separator,
                                          const std::function<bool(const QString &)> &FirstRowWithoutData,
                                          const std::function<double(double)> &FirstFieldAsUsed)
{
    return get_my_samplingInterval(Separator, FirstRowWithoutData, FirstFieldAsUsed).Interval;
}

TMyGefReader::TSamplingInterval
TMyGefReader::get_my_samplingInterval(const QString &Separator,
                                      const std::function<bool(const QString &)> &FirstRowWithoutData,
                                      const std::function<double(double)> &FirstFieldAsUsed)
{
    // Asked before the data are reached: a header question rewinds.
    const double lengthVoid = get_my_Columnvoid(1);
    std::vector<double> lengths;
    if (get_my_BeginData()) {
        lengths.reserve(std::size_t(ScanLineCount()));
        std::vector<double> fields;
        bool firstScan = true;
        const qsizetype lines = DataLineCount();
        for (qsizetype i = 0; i < lines; ++i) {
            const QStringView line = ReadLine();
            // A blank line holds no scan.
            if (TrimmedView(line).isEmpty())
                continue;
            if (std::exchange(firstScan, false) && FirstRowWithoutData &&
                FirstRowWithoutData(line.toString()))
                continue;
            ReadDataFieldsAsWritten(line, Separator, fields);
            lengths.push_back(FirstFieldAsUsed ? FirstFieldAsUsed(fields.front()) : fields.front());
        }
    }
    return SamplingIntervalOfLengths(lengths, lengthVoid);
}

TMyGefReader::TSamplingInterval TMyGefReader::SamplingIntervalOfLengths(const std::vector<double> &Lengths,
                                                                        double LengthVoid)
{
    // A file without a step between two scans (a single scan) is taken to be sampled
    // at the usual 2 cm.
    constexpr double defaultInterval = 0.02;
    const TSamplingInterval usual{defaultInterval, defaultInterval, false};
    // A first step over 20 cm is taken for a gap at the start (a pre-drilled top): the
    // step after it is the interval.
    constexpr double largestFirstStep = 0.2;
    if (Lengths.empty())
        return usual;
    // The lengths in file order; next is the one to take next.
    std::size_t next = 0;
    const auto lengthOf = [&](std::size_t scan) { return Lengths[scan]; };
    double previous = lengthOf(next++);
    // The length the last step found starts at.
    double stepStart = previous;
    // The steps from scan to scan. One that is not positive is no step: a first length
    // that is void (999.999) or no number, or lengths that repeat while the rod stands.
    const auto nextStep = [&]() -> std::optional<double> {
        while (next < Lengths.size()) {
            const double length = lengthOf(next++);
            const double step = length - previous;
            stepStart = previous;
            previous = length;
            if (step > 0)
                return step;
        }
        return std::nullopt;
    };
    std::optional<double> first = nextStep();
    if (first && *first > largestFirstStep)
        first = nextStep();
    if (!first)
        return usual;

    // The sounding's steps from the scan the first step starts at: a gap above it (a
    // pre-drilled top) is no step of the sounding.
    std::vector<double> steps;
    steps.reserve(Lengths.size() - next + 2);
    std::int64_t scans = 0;
    double from = 0;
    double last = 0;
    const auto take = [&](double length) {
        // A void or unreadable length is no scan of the length.
        if (!std::isfinite(length) || (LengthVoid != 0 && length == LengthVoid))
            return;
        if (scans++ == 0)
            from = length;
        else if (length > last)
            steps.push_back(length - last);
        last = length;
    };
    take(stepStart);
    take(previous);
    for (; next < Lengths.size(); ++next)
        take(lengthOf(next));
    if (steps.empty())
        return {*first, *first, false};
    const double typical = MedianStep(steps);
    const double mean = (last - from) / double(scans - 1);
    return IntervalOfSteps(*first, typical, mean);
}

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

QString GefFolderOf(const QString &Path)
{
    const qsizetype cut = std::max(Path.lastIndexOf(QLatin1Char('\\')), Path.lastIndexOf(QLatin1Char('/')));
    return Path.left(cut + 1);
}
