// INI-style text files read whole into memory: "[Section]" lines open a section,
// "Key = Value" lines are its entries. Field equipment writes its logs in this form,
// with lines of ";"-separated numbers among the entries.
//
// Rules: section and key names compare without regard to letter case; a line that
// begins with ";" is a comment; empty lines are no entries; names and values are
// trimmed; a line without "=" is an entry of its own, kept whole; entries keep the
// order of the file; a value is the text after the first "=", its ";" and "," included.
// Lines before the first section belong to none and cannot be read. When a section
// name occurs twice, the first section of that name is the one read.
//
// QSettings is no substitute: it compares names case-sensitively and gives ";" and ","
// in values a meaning of their own.
#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TMemIniFile
{
  public:
    // Reads the whole file (Windows-1252, a UTF-8 byte-order mark skipped) as the line
    // readers read, within their limits (counted first), each line parsed as it is
    // read (textfile::forEachLine). A file that does not exist, cannot be read or passes a
    // limit gives no sections; ErrorText says why.
    explicit TMemIniFile(const QString &FileName);
    // The same, but of the first section named Streamed only its first KeptEntries
    // entries are kept, and after them the first entry of each name: a field log's
    // data section holds up to millions of lines, which its reader takes as they come
    // (ForEachEntry) and never asks for by name. Every value reads as from the whole
    // file; ReadSectionValues of that section gives the entries kept.
    TMemIniFile(const QString &FileName, const QString &Streamed, qsizetype KeptEntries);
    // The same from text already in memory.
    static TMemIniFile FromText(const QString &Text);

    const QString &FileName() const { return F_FileName; }
    const QString &ErrorText() const { return F_ErrorText; }

    bool SectionExists(const QString &Section) const;
    bool ValueExists(const QString &Section, const QString &Ident) const;

    // The value of the first entry named Ident; Default when there is none. A key that
    // is present with nothing after "=" gives the empty text.
    QString ReadString(const QString &Section, const QString &Ident, const QString &Default) const;
    // Decimal or hexadecimal ("$1F", "0x1F"), optionally signed; Default when the value
    // is absent, is no integer or does not fit in 32 bits.
    int ReadInteger(const QString &Section, const QString &Ident, int Default) const;
    // A number with decimal "."; Default when absent or no number.
    double ReadFloat(const QString &Section, const QString &Ident, double Default) const;

    // Every entry of the section in file order: "Name=Value" (both trimmed), or the
    // whole trimmed line for an entry without "=". Empty for a missing section.
    QStringList ReadSectionValues(const QString &Section) const;
    // The names of the sections in file order, a repeated name once.
    QStringList ReadSections() const;

    // The entries of the streamed section from KeptEntries on, kept or not: what
    // ForEachEntry will hand over of this file.
    qsizetype StreamedEntries() const { return F_StreamedEntries; }

    // Hands each entry of the first section named Section, from its entry First (from
    // 0) on, to Take as the file is read, as ReadSectionValues gives it, keeping none;
    // reading ends with the section. The file is read as the constructor reads it, but
    // not counted first: it is one read before. False with the reason when it cannot
    // be read or passes a limit (the entries before have then been taken).
    using TTakeEntry = std::function<void(const QString &Entry)>;
    static bool ForEachEntry(const QString &FileName, const QString &Section, qsizetype First,
                             const TTakeEntry &Take, QString *ErrorText);

  private:
    TMemIniFile() = default;

    // The trimmed line, and where its first "=" stands (-1 without one): a field log
    // holds millions of entries, and most are never asked for by name.
    struct Entry {
        QString Line;
        qsizetype Equals = -1;
        bool HasName() const { return Equals >= 0; }
        QString Name() const;
        QString Value() const;
        // As ReadSectionValues gives it.
        QString Text() const;
    };
    struct Section {
        QString Name;
        std::vector<Entry> Entries;
        // Position in Entries of the first entry of each case-folded name.
        QHash<QString, std::size_t> EntryIndex;
    };

    class TSectionFollower;

    // Reads the file, of the first section named Streamed (when given) keeping what the
    // constructor above says.
    void Read(const QString *Streamed, qsizetype KeptEntries);
    void Parse(const QStringList &Lines);
    // Takes the next line of the file; Current is the section it belongs to. With
    // OnlyFirstOfItsName an entry is kept only when it is found by its name.
    void ParseLine(const QString &RawLine, Section *&Current, bool OnlyFirstOfItsName = false);
    const Section *FindSection(const QString &Name) const;
    const Entry *FindEntry(const QString &Section, const QString &Ident) const;

    QString F_FileName;
    QString F_ErrorText;
    std::vector<Section> F_Sections;
    // Position in F_Sections of the first section of each case-folded name: a file can
    // hold thousands of sections, and readers look names up one by one.
    QHash<QString, std::size_t> F_SectionIndex;
    qsizetype F_StreamedEntries = 0;
};
