/*
 * Reads INI-style text into sections of entries in file order, with hash indexes of the first
 * section and first entry of each case-folded name. Read passes over the file twice through
 * textfile::forEachLine: once only counting, then parsing each trimmed line with ParseLine.
 * TSectionFollower finds, on raw bytes, which entry of the first section of one name a line is;
 * Read uses it to thin a streamed section, and ForEachEntry to hand that section over without
 * keeping it. The Read* methods only look up through FindSection and FindEntry.
 */
#include "platform/IniFile.h"

#include "platform/RunTime.h"
#include "platform/TextFile.h"

#include <cstdint>
#include <optional>

namespace
{

// -1 for any other character, which makes the parse fail.
int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Optional blanks and sign, then decimal digits or "$"/"0x"/"0X" and hexadecimal
// digits. Hexadecimal takes up to 32 bits and wraps into the signed range ("$FFFFFFFF"
// is -1), decimal must fit in 32 bits.
bool TryStrToIntHex(const QString &Text, int &Value)
{
    qsizetype i = 0;
    const qsizetype n = Text.size();
    while (i < n && Text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (Text[i] == QLatin1Char('-') || Text[i] == QLatin1Char('+'))) {
        negative = Text[i] == QLatin1Char('-');
        ++i;
    }
    bool hex = false;
    if (i < n && Text[i] == QLatin1Char('$')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && Text[i] == QLatin1Char('0') &&
               (Text[i + 1] == QLatin1Char('x') || Text[i + 1] == QLatin1Char('X'))) {
        hex = true;
        i += 2;
    }
    // Nothing left after sign or prefix, as in "-" or "$", is no number.
    if (i == n)
        return false;
    std::uint64_t magnitude = 0;
    for (; i < n; ++i) {
        // In decimal only digits are accepted, so "1A" fails.
        const int digit = hex ? HexDigit(Text[i]) : (Text[i].isDigit() ? HexDigit(Text[i]) : -1);
        if (digit < 0)
            return false;
        magnitude = magnitude * (hex ? 16 : 10) + std::uint64_t(digit);
        // Checked after each digit, so the 64-bit magnitude cannot overflow however long the text.
        if (magnitude > 0xFFFFFFFFull)
            return false;
    }
    if (hex) {
        // The low 32 bits read as signed: "$FFFFFFFF" gives -1, "-$10" gives -16.
        const auto bits = static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
        Value = negative ? -bits : bits;
        return true;
    }
    const std::int64_t signedValue = negative ? -std::int64_t(magnitude) : std::int64_t(magnitude);
    // "-2147483648" passes, "2147483648" fails.
    if (signedValue < INT32_MIN || signedValue > INT32_MAX)
        return false;
    Value = int(signedValue);
    return true;
}

// The line without the blanks and control characters around it, as rtl::Trim leaves
// its text: no byte above 0x20 is one of those in Windows-1252.
QByteArrayView TrimmedBytes(QByteArrayView Line)
{
    qsizetype begin = 0;
    qsizetype end = Line.size();
    // Control characters and NUL count as blanks too.
    while (begin < end && static_cast<unsigned char>(Line[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(Line[end - 1]) <= ' ')
        --end;
    return Line.sliced(begin, end - begin);
}

} // namespace

// Follows the lines of a file to the entries of the first section of one name, by the
// rules of the reader.
class TMemIniFile::TSectionFollower
{
  public:
    explicit TSectionFollower(const QString &Name) : FKey(Name.toCaseFolded()) {}

    // The place of the line (trimmed) among the entries of the section, from 0; -1
    // for a line that is none of them.
    qsizetype Follow(QByteArrayView Line)
    {
        if (Line.isEmpty() || Line.front() == ';')
            return -1;
        // The follower is inside only the first section matching the key; a later one of that name
        // is passed over like any other.
        if (Line.front() == '[' && Line.back() == ']') {
            const QString name = rtl::Trim(textfile::fromCp1252(Line.sliced(1, Line.size() - 2)));
            FIn = !FMet && name.toCaseFolded() == FKey;
            FMet = FMet || FIn;
            return -1;
        }
        // Every other line inside, a data line without "=" too, takes the next position, the first
        // entry getting 0.
        return FIn ? FEntries++ : -1;
    }
    // True once the section lies behind.
    bool Passed() const { return FMet && !FIn; }

  private:
    QString FKey;
    bool FIn = false;
    bool FMet = false;
    qsizetype FEntries = 0;
};

TMemIniFile::TMemIniFile(const QString &FileName) : F_FileName(FileName)
{
    Read(nullptr, 0);
}

TMemIniFile::TMemIniFile(const QString &FileName, const QString &Streamed, qsizetype KeptEntries)
    : F_FileName(FileName)
{
    Read(&Streamed, KeptEntries);
}

void TMemIniFile::Read(const QString *Streamed, qsizetype KeptEntries)
{
    // Blank lines are no entries: they are not even looked at. No line is kept
    // beside what it makes, and nothing before the file is known to be within the
    // limits: a field log past one is refused without building its entries.
    const auto count = [](QByteArrayView) { return true; };
    // Only counting: a failure here builds nothing, and F_ErrorText gives the reason.
    if (!textfile::forEachLine(F_FileName, textfile::TBlankLines::AllDropped, count, &F_ErrorText))
        return;
    Section *current = nullptr;
    std::optional<TSectionFollower> streamed;
    if (Streamed)
        streamed.emplace(*Streamed);
    const auto parse = [&](QByteArrayView bytes) {
        const QByteArrayView line = TrimmedBytes(bytes);
        // With KeptEntries 3, the entries at 0, 1 and 2 are kept whole and the fourth is the first
        // past one; lines outside the section give -1.
        const bool past = streamed && streamed->Follow(line) >= KeptEntries;
        if (past) {
            ++F_StreamedEntries;
            // An entry without a name, a data line, is not even decoded.
            if (!line.contains('='))
                return true;
        }
        // A past entry is kept only when it is the first of its name in the section.
        ParseLine(textfile::fromCp1252(line), current, past);
        return true;
    };
    if (!textfile::forEachLine(F_FileName, textfile::TBlankLines::AllDropped, parse, &F_ErrorText)) {
        // A failure on the second pass leaves no sections either, though some lines were parsed.
        F_Sections.clear();
        F_SectionIndex.clear();
        F_StreamedEntries = 0;
    }
}

bool TMemIniFile::ForEachEntry(const QString &FileName, const QString &Section, qsizetype First,
                               const TTakeEntry &Take, QString *ErrorText)
{
    TSectionFollower section(Section);
    const auto take = [&](QByteArrayView bytes) {
        const QByteArrayView line = TrimmedBytes(bytes);
        // Positions count as in Read, data lines included.
        if (section.Follow(line) >= First) {
            const QString text = textfile::fromCp1252(line);
            Take(Entry{text, text.indexOf(QLatin1Char('='))}.Text());
        }
        // Passed turns true at the first header after the section, and the false returned there
        // stops the reading.
        return !section.Passed();
    };
    return textfile::forEachLine(FileName, textfile::TBlankLines::AllDropped, take, ErrorText);
}

TMemIniFile TMemIniFile::FromText(const QString &Text)
{
    TMemIniFile ini;
    // No file: FileName and ErrorText stay empty.
    ini.Parse(textfile::splitLines(Text));
    return ini;
}

void TMemIniFile::Parse(const QStringList &Lines)
{
    Section *current = nullptr;
    for (const QString &rawLine : Lines)
        ParseLine(rawLine, current);
}

void TMemIniFile::ParseLine(const QString &RawLine, Section *&Current, bool OnlyFirstOfItsName)
{
    const QString line = rtl::Trim(RawLine);
    if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
        return;
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
        // Each header adds a section, even a repeated name; the index keeps the first, so entries
        // of a later "[A]" are never found or listed.
        F_Sections.push_back({rtl::Trim(line.mid(1, line.size() - 2)), {}, {}});
        Current = &F_Sections.back();
        const QString key = Current->Name.toCaseFolded();
        if (!F_SectionIndex.contains(key))
            F_SectionIndex.insert(key, F_Sections.size() - 1);
        return;
    }
    // Lines before the first header are dropped.
    if (!Current)
        return;
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (OnlyFirstOfItsName && equals < 0)
        return;
    // A line without "=" is kept but never indexed, so FindEntry cannot find it by name.
    Current->Entries.push_back({line, equals});
    if (equals < 0)
        return;
    const QString key = Current->Entries.back().Name().toCaseFolded();
    // Only the first entry of a name is indexed, so ReadString gives the first value; with
    // OnlyFirstOfItsName a later one is taken out again.
    if (!Current->EntryIndex.contains(key))
        Current->EntryIndex.insert(key, Current->Entries.size() - 1);
    else if (OnlyFirstOfItsName)
        Current->Entries.pop_back();
}

QString TMemIniFile::Entry::Name() const
{
    return Equals < 0 ? Line : rtl::Trim(Line.left(Equals));
}

QString TMemIniFile::Entry::Value() const
{
    return Equals < 0 ? QString() : rtl::Trim(Line.mid(Equals + 1));
}

QString TMemIniFile::Entry::Text() const
{
    // For "Depth = 12.5 ; m" Text gives "Depth=12.5 ; m".
    return HasName() ? Name() + QLatin1Char('=') + Value() : Line;
}

const TMemIniFile::Section *TMemIniFile::FindSection(const QString &Name) const
{
    const auto found = F_SectionIndex.constFind(Name.toCaseFolded());
    return found == F_SectionIndex.constEnd() ? nullptr : &F_Sections[*found];
}

const TMemIniFile::Entry *TMemIniFile::FindEntry(const QString &Section, const QString &Ident) const
{
    const auto *section = FindSection(Section);
    if (!section)
        return nullptr;
    const auto found = section->EntryIndex.constFind(Ident.toCaseFolded());
    return found == section->EntryIndex.constEnd() ? nullptr : &section->Entries[*found];
}

bool TMemIniFile::SectionExists(const QString &Section) const
{
    return FindSection(Section) != nullptr;
}

bool TMemIniFile::ValueExists(const QString &Section, const QString &Ident) const
{
    return FindEntry(Section, Ident) != nullptr;
}

QString TMemIniFile::ReadString(const QString &Section, const QString &Ident, const QString &Default) const
{
    const Entry *entry = FindEntry(Section, Ident);
    return entry ? entry->Value() : Default;
}

int TMemIniFile::ReadInteger(const QString &Section, const QString &Ident, int Default) const
{
    const Entry *entry = FindEntry(Section, Ident);
    int value = 0;
    // A value that is no 32-bit integer, such as "1.5" or "", gives Default as a missing one does.
    if (entry && TryStrToIntHex(entry->Value(), value))
        return value;
    return Default;
}

double TMemIniFile::ReadFloat(const QString &Section, const QString &Ident, double Default) const
{
    const Entry *entry = FindEntry(Section, Ident);
    return entry ? rtl::StrToFloatDef(entry->Value(), Default, QLatin1Char('.')) : Default;
}

QStringList TMemIniFile::ReadSections() const
{
    QStringList names;
    for (const Section &section : F_Sections) {
        // Only the indexed first of each name is listed: [A], [b], [a] gives "A" and "b".
        if (FindSection(section.Name) == &section)
            names << section.Name;
    }
    return names;
}

QStringList TMemIniFile::ReadSectionValues(const QString &Section) const
{
    QStringList values;
    if (const auto *section = FindSection(Section)) {
        for (const Entry &entry : section->Entries)
            values << entry.Text();
    }
    return values;
}
