// A small AGS 3.1 reader, written for the tests from the format's published rules and
// sharing nothing with the program's writer:
//   - a file is groups separated by blank lines; a group's first line is its name,
//     "**NAME", and a new group starts only after a blank line;
//   - then its headings ("*HEADING"), which may go on over several lines, a line that
//     ends in a comma being continued;
//   - then a units line whose first field is "<UNITS>";
//   - then data lines with one field per heading; a line whose first field is
//     "<CONT>" continues the line before it, each of its fields appended to the same
//     field of that line;
//   - every field between double quotes, fields separated by commas, a double quote
//     inside a field written twice; lines at most 240 characters long.
// Whatever breaks a rule is reported as a problem with its line number.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace ags_reader
{

struct TAgsGroup {
    QString Name;
    QStringList Headings;
    QStringList Units;
    QList<QStringList> Rows;

    // The field of a row under a heading (without its "*"); empty when there is none.
    QString Field(int row, const QString &heading) const
    {
        const qsizetype column = Headings.indexOf(heading);
        return column < 0 || row >= Rows.size() ? QString() : Rows[row].value(column);
    }
};

struct TAgsFile {
    QList<TAgsGroup> Groups;
    QStringList Problems;

    const TAgsGroup *Group(const QString &name) const
    {
        for (const TAgsGroup &group : Groups)
            if (group.Name == name)
                return &group;
        return nullptr;
    }
};

constexpr qsizetype MaxLineLength = 240;

// The quoted fields of a line; false when the line is not made of them.
inline bool SplitFields(const QString &line, QStringList &fields)
{
    fields.clear();
    qsizetype i = 0;
    for (;;) {
        if (i >= line.size() || line[i] != QLatin1Char('"'))
            return false;
        QString field;
        ++i;
        for (;;) {
            if (i >= line.size())
                return false;
            if (line[i] == QLatin1Char('"')) {
                if (i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                    field += QLatin1Char('"');
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            field += line[i++];
        }
        fields << field;
        if (i == line.size())
            return true;
        if (line[i] != QLatin1Char(','))
            return false;
        ++i;
        // A heading line may end in a comma: it goes on in the next line.
        if (i == line.size())
            return true;
    }
}

inline TAgsFile Read(const QByteArray &bytes)
{
    TAgsFile file;
    QString text = QString::fromLatin1(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    enum { BetweenGroups, Headings, Units, Data } state = BetweenGroups;
    TAgsGroup *group = nullptr;
    const auto problem = [&](int n, const QString &what) {
        file.Problems << QStringLiteral("line %1: %2").arg(n + 1).arg(what);
    };
    for (int n = 0; n < lines.size(); ++n) {
        const QString &line = lines[n];
        if (line.trimmed().isEmpty()) {
            if (state == Headings || state == Units)
                problem(n, QStringLiteral("group %1 ends before its data").arg(group->Name));
            state = BetweenGroups;
            continue;
        }
        if (line.size() > MaxLineLength)
            problem(n, QStringLiteral("longer than %1 characters").arg(MaxLineLength));
        QStringList fields;
        if (!SplitFields(line, fields)) {
            problem(n, QStringLiteral("not a line of quoted fields"));
            continue;
        }
        switch (state) {
        case BetweenGroups:
            if (fields.size() != 1 || !fields[0].startsWith(QStringLiteral("**"))) {
                problem(n, QStringLiteral("no group line after a blank line"));
                continue;
            }
            file.Groups.append({fields[0].mid(2), {}, {}, {}});
            group = &file.Groups.last();
            state = Headings;
            break;
        case Headings:
            for (const QString &heading : fields) {
                if (!heading.startsWith(QLatin1Char('*')) || heading.startsWith(QStringLiteral("**")))
                    problem(n, QStringLiteral("not a heading: ") + heading);
                group->Headings << heading.mid(1);
            }
            if (!line.endsWith(QLatin1Char(',')))
                state = Units;
            break;
        case Units:
            if (fields.value(0) != QStringLiteral("<UNITS>"))
                problem(n, QStringLiteral("group %1 has no units line").arg(group->Name));
            else if (fields.size() != group->Headings.size())
                problem(n, QStringLiteral("%1 units for %2 headings")
                               .arg(fields.size())
                               .arg(group->Headings.size()));
            group->Units = fields;
            state = Data;
            break;
        case Data:
            if (fields.size() != group->Headings.size()) {
                problem(n, QStringLiteral("%1 fields for %2 headings in group %3")
                               .arg(fields.size())
                               .arg(group->Headings.size())
                               .arg(group->Name));
                continue;
            }
            if (fields[0] == QStringLiteral("<CONT>")) {
                if (group->Rows.isEmpty()) {
                    problem(n, QStringLiteral("<CONT> without a line to continue"));
                    continue;
                }
                for (int f = 1; f < fields.size(); ++f)
                    group->Rows.last()[f] += fields[f];
                continue;
            }
            group->Rows << fields;
            break;
        }
    }
    return file;
}

inline TAgsFile ReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        TAgsFile none;
        none.Problems << QStringLiteral("cannot open ") + path;
        return none;
    }
    return Read(file.readAll());
}

} // namespace ags_reader
