// The data lines of the program's own GEF reader: finding the lines of a file, the
// record separators, and reading the fields of a data line.
#include "gefio/MyGEF_routines.h"

#include "gefio/MyGEF_routinesShared.h"
#include "model/MySysUtils.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using gefreader::IsBlankOrTab;
using gefreader::NumberOr;
using gefreader::TrimBlanksAndTabs;
using gefreader::TrimmedView;

namespace
{

const QString kEndOfHeader = QStringLiteral("#EOH=");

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

} // namespace

// The lines of File.Text and what is counted of them, in one pass over the text. A
// line ends at CR LF, LF or CR; a last line without a line end counts, a line end
// after the last line adds no empty line. The header lines are brought to the form
// the keys are looked up in; the data lines are read as they stand, less their record
// separator, and the data block ends at its last line that is not blank. LeftOut
// tells the blank lines reading left out of the text, which count all the same.
void gefreader::FindLines(TGefFileText &File, const geffile::TLeftOut &LeftOut)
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
