#include "exchange/agsexport.h"

#include "exchange/ExportFiles.h"
#include "platform/RunTime.h"

#include <array>

namespace
{

using enum TSignalIdent;
using exportfiles::ValueOnRow;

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

QString StcnHeading(const TStcnChannels &channels)
{
    QStringList heads{QStringLiteral("*HOLE_ID"), QStringLiteral("*STCN_DPTH"), QStringLiteral("*STCN_REF")};
    if (channels.qc)
        heads << QStringLiteral("*STCN_RES");
    if (channels.fs)
        heads << QStringLiteral("*STCN_FRES");
    if (channels.u)
        heads << QStringLiteral("*STCN_PWP1");
    if (channels.slope1)
        heads << QStringLiteral("*STCN_SLP1");
    if (channels.slope2)
        heads << QStringLiteral("*STCN_SLP2");
    return AgsLine(heads);
}

// One STCN line. A channel with fewer samples than qc ends the line where its field
// would be; a missing sleeve friction is written as 0 instead.
QString StcnLine(const TCpt &ASounding, const TStcnChannels &channels, std::size_t row)
{
    const TValueRecord &sample = channels.qc->ValueList[row];
    QStringList values{ASounding.SoundingNr, Number(sample.Length), ASounding.ConeNumber,
                       Number(sample.Value)};
    if (channels.fs) {
        const auto fs = ValueOnRow(channels.fs, row);
        values << (fs ? Number(*fs * 1000) : QStringLiteral("0"));
    }
    const std::array<std::pair<const TSignal *, double>, 3> rest{
        {{channels.u, 1000.0}, {channels.slope1, 1.0}, {channels.slope2, 1.0}}};
    for (const auto &[signal, factor] : rest) {
        if (!signal)
            continue;
        const auto value = ValueOnRow(signal, row);
        if (!value)
            break;
        values << Number(*value * factor);
    }
    return AgsLine(values);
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
    lines << AgsLine({QStringLiteral("**PROJ")});
    lines << QStringLiteral(R"("*PROJ_ID","*PROJ_NAME","*PROJ_LOC","*PROJ_CLNT","*PROJ_DATE","*PROJ_AGS")");
    lines << AgsLine({ASounding.JobNumber, ASounding.JobNumber, ASounding.Location, ASounding.ClientName,
                      rtl::DateToStr(ASounding.StartDate), QStringLiteral("3")});

    lines << AgsLine({QStringLiteral("**HOLE")});
    lines << QStringLiteral(
        R"("*HOLE_ID","*HOLE_GL","*HOLE_FDEP","*HOLE_REM","*HOLE_LETT","*HOLE_LOCX","*HOLE_LOCY","*HOLE_CREW")");
    lines << AgsLine({ASounding.SoundingNr, Number(ASounding.GroundLevel),
                      Number(ASounding.PenetrationLength),
                      ASounding.Remark + QLatin1Char(' ') + ASounding.Remark2, ASounding.XYIDSystem,
                      Number(ASounding.XID_EW), Number(ASounding.YID_NS), ASounding.Operator});

    const TStcnChannels channels(ASounding);
    lines << AgsLine({QStringLiteral("**STCN")});
    lines << StcnHeading(channels);
    if (channels.qc) {
        for (std::size_t row = 0; row < channels.qc->ValueList.size(); ++row)
            lines << StcnLine(ASounding, channels, row);
    }

    lines << AgsLine({QStringLiteral("**WSTK")});
    lines << QStringLiteral(R"("*HOLE_ID","*WSTK_DEP")");
    // The sounding keeps the water level below ground as a negative number; the water
    // strike is a depth, positive downwards. 0 - level keeps a zero from becoming "-0".
    lines << AgsLine({ASounding.SoundingNr, Number(0.0 - ASounding.Waterlevel)});
    return lines;
}

bool TAGSExport::Export(const QString &FileName, const TCpt &ASounding)
{
    return exportfiles::WriteExportLines(FileName, Lines(ASounding));
}
