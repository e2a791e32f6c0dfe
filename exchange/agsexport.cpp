#include "exchange/agsexport.h"

#include "exchange/ExportFiles.h"
#include "platform/RunTime.h"
#include "platform/VectorState.h"

#include <algorithm>

namespace
{

using enum TSignalIdent;
using exportfiles::TExportTable;

// AGS lines are at most this long; a longer data line goes on in "<CONT>" lines.
constexpr qsizetype MaxLineLength = 240;
const QString Continued = QStringLiteral("<CONT>");
const QString UnitsField = QStringLiteral("<UNITS>");

QString Number(double value)
{
    return rtl::FloatToStr(value);
}

QString AgsLine(const QStringList &values)
{
    QStringList fields;
    for (const QString &value : values)
        fields << AgsField(value);
    return fields.join(QLatin1Char(','));
}

// The written length of a field of that text: its quotes, doubled quotes inside.
qsizetype FieldLength(const QString &text)
{
    return text.size() + text.count(QLatin1Char('"')) + 2;
}

// The longest start of `text` whose field is at most `room` characters long.
qsizetype FittingPart(const QString &text, qsizetype room)
{
    qsizetype written = 2;
    qsizetype n = 0;
    while (n < text.size()) {
        const qsizetype next = text[n] == QLatin1Char('"') ? 2 : 1;
        if (written + next > room)
            break;
        written += next;
        ++n;
    }
    return n;
}

// A data line as one line or, when longer than an AGS line may be, as that line and
// "<CONT>" lines: each continuation line has every field of the line, holding the
// part of a field's text that did not fit before and "" elsewhere. A reader appends
// each field of a "<CONT>" line to the same field of the line before.
QStringList DataLines(const QStringList &values)
{
    QStringList lines;
    QStringList rest = values;
    bool first = true;
    for (;;) {
        QStringList fields(values.size());
        qsizetype length = 0;
        qsizetype f = 0;
        if (!first) {
            fields[0] = Continued;
            length = FieldLength(Continued);
            f = 1;
        }
        // Room for the fields that come after this one, empty: "" and a comma each.
        const auto emptyAfter = [&](qsizetype field) { return (values.size() - field - 1) * 3; };
        for (; f < values.size(); ++f) {
            const qsizetype comma = f == 0 ? 0 : 1;
            const qsizetype room = MaxLineLength - length - comma - emptyAfter(f);
            if (FieldLength(rest[f]) <= room) {
                fields[f] = rest[f];
                rest[f].clear();
                length += comma + FieldLength(fields[f]);
                continue;
            }
            const qsizetype n = FittingPart(rest[f], room);
            fields[f] = rest[f].left(n);
            rest[f] = rest[f].mid(n);
            length += comma + FieldLength(fields[f]);
            break;
        }
        lines << AgsLine(fields);
        first = false;
        // The first field of a continuation line is "<CONT>": a key too long for one
        // line keeps what fitted.
        rest[0].clear();
        if (std::all_of(rest.cbegin(), rest.cend(), [](const QString &text) { return text.isEmpty(); }))
            return lines;
    }
}

// A group as AGS 3.1 readers take it: the group line, the headings, the units line
// ("<UNITS>" in the first heading's place), the data lines and a blank line.
struct TGroup {
    QString Name;
    QStringList Headings;
    QStringList Units;
    std::vector<QStringList> Rows;

    void AppendTo(QStringList &lines) const
    {
        lines << AgsLine({QStringLiteral("**") + Name});
        QStringList heads;
        for (const QString &heading : Headings)
            heads << QLatin1Char('*') + heading;
        lines << AgsLine(heads);
        QStringList units = Units;
        units[0] = UnitsField;
        lines << AgsLine(units);
        for (const QStringList &row : Rows)
            lines << DataLines(row);
        lines << QString();
    }
};

// The channels of the STCN lines, each null when the sounding lacks it.
struct TStcnChannels {
    const TSignal *qc = nullptr;
    const TSignal *fs = nullptr;
    // One pore-pressure column: the first of u1, u2, u3 the sounding has, so that every
    // line has the heading's columns.
    const TSignal *u = nullptr;
    // The inclination along x when there is one, else the resultant.
    const TSignal *slope1 = nullptr;
    const TSignal *slope2 = nullptr;

    explicit TStcnChannels(const TCpt &ASounding)
        : qc(ASounding.getSignal(TSignalIdent::qc)), fs(ASounding.getSignal(TSignalIdent::fs)),
          slope2(ASounding.getSignal(i_y))
    {
        for (TSignalIdent kind : {u1, u2, u3}) {
            if ((u = ASounding.getSignal(kind)))
                break;
        }
        slope1 = ASounding.getSignal(i_x);
        if (!slope1)
            slope1 = ASounding.getSignal(i_res);
    }
};

// A channel of the STCN group: its heading, unit, signal and the factor from the
// sounding's unit to the file's.
struct TStcnColumn {
    const char *Heading;
    const char *Unit;
    const TSignal *Signal;
    double Factor;
};

TGroup StcnGroup(const TCpt &ASounding)
{
    const TStcnChannels channels(ASounding);
    const TStcnColumn all[] = {
        {"STCN_RES", "MN/m2", channels.qc, 1.0},    {"STCN_FRES", "kN/m2", channels.fs, 1000.0},
        {"STCN_PWP1", "kN/m2", channels.u, 1000.0}, {"STCN_SLP1", "deg", channels.slope1, 1.0},
        {"STCN_SLP2", "deg", channels.slope2, 1.0},
    };
    std::vector<TStcnColumn> columns;
    for (const TStcnColumn &column : all) {
        if (column.Signal)
            columns.push_back(column);
    }
    TGroup group{QStringLiteral("STCN"),
                 {QStringLiteral("HOLE_ID"), QStringLiteral("STCN_DPTH"), QStringLiteral("STCN_REF")},
                 {QString(), QStringLiteral("m"), QString()},
                 {}};
    std::vector<const TSignal *> columnSignals;
    for (const TStcnColumn &column : columns) {
        group.Headings << QString::fromLatin1(column.Heading);
        group.Units << QString::fromLatin1(column.Unit);
        columnSignals.push_back(column.Signal);
    }
    // Rows are counted from the cone resistance: without it there are none.
    if (!channels.qc)
        return group;
    const TExportTable table(columnSignals);
    for (std::size_t row = 0; row < table.RowCount(); ++row) {
        QStringList values{ASounding.SoundingNr, Number(table.Length(row)), ASounding.ConeNumber};
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const auto value = table.Value(row, c);
            values << (value ? Number(*value * columns[c].Factor) : QString());
        }
        group.Rows.push_back(values);
    }
    return group;
}

// dd/mm/yyyy, the one date form of AGS files.
QString AgsDate(rtl::TDateTime date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    rtl::DecodeDate(date, year, month, day);
    return QStringLiteral("%1/%2/%3")
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(year, 4, 10, QLatin1Char('0'));
}

} // namespace

QString AgsField(const QString &value)
{
    QString text = value;
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QStringList TAGSExport::Lines(const TCpt &ASounding)
{
    QStringList lines;
    const TGroup project{
        QStringLiteral("PROJ"),
        {QStringLiteral("PROJ_ID"), QStringLiteral("PROJ_NAME"), QStringLiteral("PROJ_LOC"),
         QStringLiteral("PROJ_CLNT"), QStringLiteral("PROJ_DATE"), QStringLiteral("PROJ_AGS")},
        {QString(), QString(), QString(), QString(), QStringLiteral("dd/mm/yyyy"), QString()},
        {{ASounding.JobNumber, ASounding.JobNumber, ASounding.Location, ASounding.ClientName,
          AgsDate(ASounding.StartDate), QStringLiteral("3")}}};
    project.AppendTo(lines);

    const TGroup hole{
        QStringLiteral("HOLE"),
        {QStringLiteral("HOLE_ID"), QStringLiteral("HOLE_GL"), QStringLiteral("HOLE_FDEP"),
         QStringLiteral("HOLE_REM"), QStringLiteral("HOLE_LETT"), QStringLiteral("HOLE_LOCX"),
         QStringLiteral("HOLE_LOCY"), QStringLiteral("HOLE_CREW")},
        {QString(), QStringLiteral("m"), QStringLiteral("m"), QString(), QString(), QStringLiteral("m"),
         QStringLiteral("m"), QString()},
        {{ASounding.SoundingNr, Number(ASounding.GroundLevel), Number(ASounding.PenetrationLength),
          ASounding.Remark + QLatin1Char(' ') + ASounding.Remark2, ASounding.XYIDSystem,
          Number(ASounding.XID_EW), Number(ASounding.YID_NS), ASounding.Operator}}};
    hole.AppendTo(lines);

    StcnGroup(ASounding).AppendTo(lines);

    // The sounding keeps the water level below ground as a negative number; the water
    // strike is a depth, positive downwards. 0 - level keeps a zero from becoming "-0".
    const TGroup waterStrike{QStringLiteral("WSTK"),
                             {QStringLiteral("HOLE_ID"), QStringLiteral("WSTK_DEP")},
                             {QString(), QStringLiteral("m")},
                             {{ASounding.SoundingNr, Number(0.0 - ASounding.Waterlevel)}}};
    waterStrike.AppendTo(lines);
    return lines;
}

exportfiles::TWriteResult TAGSExport::Export(const QString &FileName, const TCpt &ASounding)
{
    vectorstate::ClearUpperState();
    if (!exportfiles::HasSamples(ASounding))
        return exportfiles::NoSamplesFailure(FileName);
    return exportfiles::WriteExportLines(FileName, Lines(ASounding));
}
