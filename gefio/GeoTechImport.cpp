#include "gefio/GeoTechImport.h"

#include "gefio/MyGEF_routines.h"
#include "gefio/ScratchSounding.h"

#include "model/MainWindowState.h"
#include "model/ModelError.h"
#include "model/MySysUtils.h"
#include "model/factors.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace
{

// What the equipment writes, and what this reader takes, for "no value".
constexpr double kNoValue = -999999;

// Hands each line of the file to Take as it is read (textfile::forEachLine): a file
// at the limits of the line readers costs a piece of it in memory, not its text.
// With Counted, only a file within the limits has a line taken, Counted learning
// before how many (textfile::forEachLineCountedFirst). Nothing when the file does not
// exist; EInOutError with the reason when it cannot be read.
void ForEachLineIfExists(const QString &FileName, const textfile::TTakeLine &Take,
                         const textfile::TLinesCounted &Counted = {})
{
    if (!QFileInfo::exists(FileName))
        return;
    QString error;
    const auto blanks = textfile::TBlankLines::AtTheEndDropped;
    if (Counted ? !textfile::forEachLineCountedFirst(FileName, blanks, Take, &error, Counted)
                : !textfile::forEachLine(FileName, blanks, Take, &error))
        throw EInOutError(QStringLiteral("%1: %2").arg(FileName, error).toStdString());
}

// A cone area or ratio the file must give, as a number; a refusal names the file, the
// key and what it holds.
double RequiredNumber(const QString &FileName, const char *Key, const QString &Text)
{
    double value = 0;
    if (rtl::TryStrToFloat(Text, value))
        return value;
    const QString name = QFileInfo(FileName).fileName();
    const QString key = QString::fromLatin1(Key);
    if (Text.isEmpty())
        throw rtl::EConvertError(
            i18n::_("%1 has no number after %2: it is not read.").arg(name, key).toStdString());
    throw rtl::EConvertError(i18n::_("%1 holds \"%2\" after %3, which is no number: it is not read.")
                                 .arg(name, Text, key)
                                 .toStdString());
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

// The same of a line's bytes, the value starting at From.
QString ValueFrom(QByteArrayView Line, qsizetype From)
{
    const qsizetype comma = Line.indexOf(',', From);
    return comma < 0 ? QString() : textfile::fromCp1252(Line.sliced(From, comma - From));
}

// Keys of one or two letters and "=", found in a line where each stands first: every
// "=" of the line is looked at once, whatever the number of keys. A key's first "="
// is where its text stands first, for no key ends before its "=".
template <std::size_t N> class TKeyFinder
{
  public:
    explicit TKeyFinder(const std::array<const char *, N> &Keys) : FKeys(Keys) {}

    // Calls Found(k, value) for each key k of the line not in Done, with its value
    // (ValueInLine).
    template <typename TFound> void Find(QByteArrayView Line, const std::array<bool, N> &Done, TFound Found)
    {
        std::array<bool, N> seen = Done;
        for (qsizetype eq = Line.indexOf('='); eq >= 0; eq = Line.indexOf('=', eq + 1)) {
            for (std::size_t k = 0; k < N; ++k) {
                const qsizetype length = qsizetype(std::strlen(FKeys[k])) - 1;
                if (seen[k] || eq < length ||
                    Line.sliced(eq - length, length) != QByteArrayView(FKeys[k], length))
                    continue;
                seen[k] = true;
                Found(k, ValueFrom(Line, eq + 1));
            }
        }
    }

  private:
    const std::array<const char *, N> &FKeys;
};

// The header keys, each taken from the first line of the file that holds it.
constexpr std::array<const char *, 8> kHeaderKeys = {"HD=", "HQ=", "HN=", "MC=", "MD=", "MA=", "HK=", "HJ="};
enum THeaderKey { HD, HQ, HN, MC, MD, MA, HK, HJ };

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
// The depth and the channels' keys, as a record is searched for them.
constexpr std::array<const char *, 6> kRecordKeys = {"D=", "QC=", "FS=", "U=", "TA=", "B="};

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
    const QByteArray key = textfile::toCp1252(ParStr);
    QString value;
    ForEachLineIfExists(GeotechFile, [&](QByteArrayView line) {
        const qsizetype at = line.indexOf(key);
        if (at < 0)
            return true;
        value = ValueFrom(line, at + key.size());
        return false;
    });
    return value;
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
    try {
        ImportInto();
    } catch (const EModelError &e) {
        // The sleeve shift's failure ("Invalid floating point operation") says nothing
        // of the file on its own.
        throw EModelError(QStringLiteral("%1: %2")
                              .arg(QFileInfo(FName).fileName(), QString::fromUtf8(e.what()))
                              .toStdString());
    }
    read.Commit();
    return true;
}

// The records as they are read: the qc, fs, u2 and i_res signals are made exactly as
// GEF files have them, each when its first value comes. A record's samples lie at its
// depth; they are gathered while the file is read, the depths once for every signal,
// and handed to the signals at its end, so that a file at the limits costs what its
// sounding holds and no more.
class TGeoTechImport::TRecordReader
{
  public:
    explicit TRecordReader(TGeoTechImport &Import)
        : FImport(Import), FGef(QString(), Import.F_Sounding),
          FRows(std::make_shared<TSampleList::TPositions>())
    {
    }

    // Room for as many records more: a channel that starts takes room for a reading of
    // each.
    void MakeRoom(std::size_t Records)
    {
        FRoom = FRows->size() + Records;
        FRows->reserve(FRoom);
    }

    void Read(QByteArrayView Line)
    {
        std::array<double, kRecordKeys.size()> values;
        values.fill(kNoValue);
        FKeys.Find(Line, {},
                   [&](std::size_t k, const QString &value) { values[k] = StrToFloatDef(value, kNoValue); });
        const double depth = values[0];
        if (depth == 0 || depth == kNoValue)
            return;
        const std::size_t row = FRows->size();
        FRows->push_back({depth, depth});
        for (std::size_t c = 0; c < kRecordChannels.size(); ++c) {
            const double value = values[c + 1];
            if (value == kNoValue)
                continue;
            TChannel &channel = FChannels[c];
            if (!channel.Signal) {
                channel.Signal = Create(c);
                channel.FirstRow = row;
                channel.Readings.reserve(std::max(FRoom, row + 1) - row);
            }
            channel.Take(*FRows, row, value / kRecordChannels[c].Divisor);
        }
    }

    // Gives each signal its samples; a column equal to one of a signal before it is
    // shared.
    void HandOver()
    {
        TEqualColumns met;
        for (TChannel &channel : FChannels) {
            if (!channel.Signal)
                continue;
            const std::size_t count = channel.Readings.size();
            std::shared_ptr<TSampleList::TPositions> positions = channel.OwnRows;
            if (!positions && channel.FirstRow == 0 && count == FRows->size())
                positions = FRows;
            else if (!positions) {
                const auto first = FRows->begin() + std::ptrdiff_t(channel.FirstRow);
                positions = std::make_shared<TSampleList::TPositions>(first, first + std::ptrdiff_t(count));
            }
            TSampleList &samples = channel.Signal->ValueList;
            samples.AppendReadings(positions, {}, channel.Readings, count);
            std::vector<double>().swap(channel.Readings);
            channel.OwnRows.reset();
            samples.ShareEqualColumns(met);
        }
    }

  private:
    // The readings of one channel, from its first record with a reading on.
    struct TChannel {
        TSignal *Signal = nullptr;
        std::size_t FirstRow = 0;
        std::vector<double> Readings;
        // The depths of its readings, once a record after its first lacked one: then
        // they are no longer the rows from FirstRow on.
        std::shared_ptr<TSampleList::TPositions> OwnRows;

        void Take(const TSampleList::TPositions &Rows, std::size_t Row, double Reading)
        {
            if (!OwnRows && FirstRow + Readings.size() != Row) {
                const auto first = Rows.begin() + std::ptrdiff_t(FirstRow);
                OwnRows =
                    std::make_shared<TSampleList::TPositions>(first, first + std::ptrdiff_t(Readings.size()));
            }
            if (OwnRows)
                OwnRows->push_back(Rows[Row]);
            Readings.push_back(Reading);
        }
    };

    TSignal *Create(std::size_t Channel)
    {
        switch (Channel) {
        case 0:
            return FGef.Create_qc();
        case 1:
            return FGef.Create_fs();
        case 2:
            return FGef.Create_u2();
        case 3:
            return FGef.Create_inc_res();
        default:
            return FImport.CreateSoundingSpeed();
        }
    }

    TGeoTechImport &FImport;
    TGefImport FGef;
    TKeyFinder<kRecordKeys.size()> FKeys{kRecordKeys};
    std::shared_ptr<TSampleList::TPositions> FRows;
    std::size_t FRoom = 0;
    std::array<TChannel, kRecordChannels.size()> FChannels{};
};

void TGeoTechImport::ImportInto()
{
    F_Sounding->SetOneFileName(FName);
    // Without it the cone areas would be refused as missing.
    if (!QFileInfo::exists(FName))
        throw rtl::EConvertError(
            i18n::_("%1 does not exist: it is not read.").arg(QFileInfo(FName).fileName()).toStdString());
    // Read once, line by line, after the file was counted against the limits of the
    // line readers: a file past one is refused before a record is read. Every header
    // key is looked for in the whole file, and every line after the first "#" is a
    // record.
    std::array<QString, kHeaderKeys.size()> header;
    std::array<bool, kHeaderKeys.size()> found{};
    TKeyFinder headerKeys(kHeaderKeys);
    TRecordReader records(*this);
    qsizetype lines = 0;
    qsizetype line = 0;
    bool inRecords = false;
    const auto take = [&](QByteArrayView text) {
        ++line;
        headerKeys.Find(text, found, [&](std::size_t k, const QString &value) {
            found[k] = true;
            header[k] = value;
        });
        if (inRecords)
            records.Read(text);
        else if ((inRecords = text == "#"))
            records.MakeRoom(std::size_t(lines - line));
        return true;
    };
    ForEachLineIfExists(FName, take, [&lines](qsizetype counted) { lines = counted; });
    records.HandOver();
    ReadHeader(header);

    if (const TSignal *qcSignal = F_Sounding->getSignal(TSignalIdent::qc);
        qcSignal && qcSignal->ValueList.size() >= 2) {
        const TSampleList &samples = qcSignal->ValueList;
        const double firstStep = samples[1].Length - samples[0].Length;
        if (firstStep > 0) {
            F_Sounding->DepthInterval_cm = 100 * firstStep;
        } else {
            // A second record at the depth of the first, or above it, makes no step: an
            // interval of 0 or less cannot shift the sleeve. The interval is then the
            // one a GEF file of these depths gets, past the steps that are not positive.
            std::vector<double> lengths;
            lengths.reserve(samples.size());
            for (std::size_t i = 0; i < samples.size(); ++i)
                lengths.push_back(samples[i].Length);
            F_Sounding->DepthInterval_cm = 100 * TMyGefReader::SamplingIntervalOfLengths(lengths, 0).Interval;
        }
    }
    // The sleeve reads above the tip; this reader shifts whatever the constants say.
    F_Sounding->ShiftFS(F_Sounding->factors->MeasureVar5);
}

void TGeoTechImport::ReadHeader(const std::array<QString, 8> &Values)
{
    TCpt &cpt = *F_Sounding;
    cpt.StartDate = ExtractDateTime(Values[HD]);
    cpt.Operator = Values[HQ];
    const QString serial = Values[HN];
    cpt.ConeInformation->SetConeSerialnr(serial);
    cpt.ConeNumber = serial;
    cpt.ConeInformation->Channel1Cal().Area = RequiredNumber(FName, kHeaderKeys[MC], Values[MC]);
    const double sleeveArea = RequiredNumber(FName, kHeaderKeys[MD], Values[MD]);
    cpt.ConeInformation->Channel2Cal().Area = sleeveArea;
    // A 225 cm² sleeve sits further above the tip than the usual 150 cm² one.
    if (sleeveArea == 225)
        cpt.factors->MeasureVar5 = MainWindow->ConstValues->f_shiftfscm15;
    cpt.factors->MeasureVar3 = RequiredNumber(FName, kHeaderKeys[MA], Values[MA]);
    cpt.SoundingNr = Values[HK];
    cpt.JobNumber = Values[HJ];
}
