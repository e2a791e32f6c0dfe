#include "gefio/GeoTechImport.h"

#include "gefio/ScratchSounding.h"

#include "model/MainWindowState.h"
#include "model/MySysUtils.h"
#include "model/factors.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"

#include <QFileInfo>
#include <array>
#include <functional>
#include <memory>

namespace
{

// What the equipment writes, and what this reader takes, for "no value".
constexpr double kNoValue = -999999;

// Lines of the file; none when it does not exist.
QStringList ReadLinesIfExists(const QString &FileName)
{
    QStringList lines;
    if (!QFileInfo::exists(FileName))
        return lines;
    QString error;
    if (!textfile::readLines(FileName, lines, &error))
        throw EInOutError(QStringLiteral("%1: %2").arg(FileName, error).toStdString());
    return lines;
}

// The value of a key in a line: after the key, up to the next comma; empty without one.
QString ValueInLine(const QString &Key, const QString &Line)
{
    const qsizetype key = Line.indexOf(Key);
    if (key < 0)
        return {};
    const qsizetype start = key + Key.size();
    const qsizetype comma = Line.indexOf(QLatin1Char(','), start);
    if (comma < 0)
        return {};
    return Line.mid(start, comma - start);
}

// The record keys that make signals, in the order their signals are made.
struct RecordChannel {
    const char *Key;
    // The sample is the value divided by this: kPa to MPa, mm/s to cm/s.
    double Divisor;
};
constexpr std::array<RecordChannel, 5> kRecordChannels = {{
    {"QC=", 1},
    {"FS=", 1000},
    {"U=", 1000},
    {"TA=", 1},
    {"B=", 10},
}};

} // namespace

TGeoTechImport::TGeoTechImport(const QString &FileName, TCpt *ASounding) : TImport(ASounding), FName(FileName)
{
}

TSignal *TGeoTechImport::CreateSoundingSpeed()
{
    auto signal = std::make_unique<TSignal>();
    signal->SignalIdent = TSignalIdent::SoundingSpeed;
    signal->CalcMethod = calcm10;
    signal->Color = 0x7D3F00;
    signal->FormatId = fi4_3;
    signal->SignalUnitStr = i18n::DGetText(i18n::kCaptionDomain, "Sounding speed in cm/s");
    signal->ShortSignalUnitStr = QString::fromUtf8(i18n::NPlot("Sounding speed"));
    signal->StoreInFile = true;
    F_Sounding->IdentSet.set(TSignalIdent::SoundingSpeed);
    return F_Sounding->AddSignal(std::move(signal));
}

QString TGeoTechImport::GetValueStr(const QString &ParStr, const QString &GeotechFile)
{
    return HeaderValue(ParStr, ReadLinesIfExists(GeotechFile));
}

QString TGeoTechImport::HeaderValue(const QString &ParStr, const QStringList &Lines)
{
    for (const QString &line : Lines) {
        if (line.contains(ParStr))
            return ValueInLine(ParStr, line);
    }
    return {};
}

QString TGeoTechImport::GetMeasValueStr(const QString &ParStr, const QString &line)
{
    return ValueInLine(ParStr, line);
}

rtl::TDateTime TGeoTechImport::ExtractDateTime(const QString &TimeDate)
{
    return ::ExtractDateTime(TimeDate);
}

bool TGeoTechImport::import()
{
    // Read into a scratch sounding: a cone area that is no number, found after the
    // first header values were taken, leaves the target as it was.
    scratch::TRead read(F_Sounding);
    ImportInto();
    read.Commit();
    return true;
}

void TGeoTechImport::ImportInto()
{
    F_Sounding->SetOneFileName(FName);
    // Read once: every header key is looked for in the whole file.
    const QStringList lines = ReadLinesIfExists(FName);
    ReadHeader(lines);
    ReadRecords(lines);

    if (const TSignal *qcSignal = F_Sounding->getSignal(TSignalIdent::qc);
        qcSignal && qcSignal->ValueList.size() >= 2)
        F_Sounding->DepthInterval_cm = 100 * (qcSignal->ValueList[1].Length - qcSignal->ValueList[0].Length);
    // The sleeve reads above the tip; this reader shifts whatever the constants say.
    F_Sounding->ShiftFS(F_Sounding->factors->MeasureVar5);
}

void TGeoTechImport::ReadHeader(const QStringList &Lines)
{
    TCpt &cpt = *F_Sounding;
    cpt.StartDate = ExtractDateTime(HeaderValue(QStringLiteral("HD="), Lines));
    cpt.Operator = HeaderValue(QStringLiteral("HQ="), Lines);
    const QString serial = HeaderValue(QStringLiteral("HN="), Lines);
    cpt.ConeInformation->SetConeSerialnr(serial);
    cpt.ConeNumber = serial;
    cpt.ConeInformation->Channel1Cal().Area = rtl::StrToFloat(HeaderValue(QStringLiteral("MC="), Lines));
    const double sleeveArea = rtl::StrToFloat(HeaderValue(QStringLiteral("MD="), Lines));
    cpt.ConeInformation->Channel2Cal().Area = sleeveArea;
    // A 225 cm² sleeve sits further above the tip than the usual 150 cm² one.
    if (sleeveArea == 225)
        cpt.factors->MeasureVar5 = MainWindow->ConstValues->f_shiftfscm15;
    cpt.factors->MeasureVar3 = rtl::StrToFloat(HeaderValue(QStringLiteral("MA="), Lines));
    cpt.SoundingNr = HeaderValue(QStringLiteral("HK="), Lines);
    cpt.JobNumber = HeaderValue(QStringLiteral("HJ="), Lines);
}

void TGeoTechImport::ReadRecords(const QStringList &lines)
{
    const qsizetype endOfHeader = lines.indexOf(QStringLiteral("#"));
    if (endOfHeader < 0)
        return;

    // Makes the qc, fs, u2 and i_res signals exactly as GEF files have them.
    TGefImport gef(QString(), F_Sounding);
    std::array<TSignal *, kRecordChannels.size()> channelSignals{};
    const std::array<std::function<TSignal *()>, kRecordChannels.size()> factories = {
        [&gef] { return gef.Create_qc(); },       [&gef] { return gef.Create_fs(); },
        [&gef] { return gef.Create_u2(); },       [&gef] { return gef.Create_inc_res(); },
        [this] { return CreateSoundingSpeed(); },
    };

    for (qsizetype l = endOfHeader + 1; l < lines.size(); ++l) {
        const QString &line = lines[l];
        const double depth = StrToFloatDef(GetMeasValueStr(QStringLiteral("D="), line), kNoValue);
        if (depth == 0 || depth == kNoValue)
            continue;
        for (std::size_t c = 0; c < kRecordChannels.size(); ++c) {
            const double value =
                StrToFloatDef(GetMeasValueStr(QLatin1String(kRecordChannels[c].Key), line), kNoValue);
            if (value == kNoValue)
                continue;
            if (!channelSignals[c])
                channelSignals[c] = factories[c]();
            channelSignals[c]->AddSignalValue(value / kRecordChannels[c].Divisor, 0, depth, depth);
        }
    }
}
