/*
 * Imports an APB magneto-cone XML test into a sounding in two phases. ReadContents first copies
 * every header attribute it needs and every data line into a TContents, and only after that does
 * import write the header, CreateSignals make one signal per declared known channel, and
 * AddSamples append each reading to its signal. The kChannels table ties each channel number the
 * data lines use to its code, signal ident, factory and scale factor, and ChannelOfNumber is the
 * one lookup that both phases use. ExtractDateTime turns the file's date text into the start date
 * and time.
 */
#include "exchange/APB_MAG_XMLImport.h"

#include "exchange/APBTest.h"
#include "model/MySysUtils.h"
#include "platform/Translation.h"

#include <QFileInfo>
#include <array>
#include <vector>

namespace
{

// The file's mark of a missing reading; also what an unreadable reading counts as.
constexpr double kMissing = -999999999;

// One known channel: the code and number a "ChannelId" must pair, the ident its signal is found
// by, and the member that creates that signal.
struct Channel {
    const char *Code;
    int Number;
    TSignalIdent Ident;
    TSignal *(TAPB_MAG_XMLImport::*Factory)();
    // The magnetometer readings are stored in thousands of their unit.
    double Factor;
};

// For the magnetometer axes a file reading of 0.05 is stored as 0.05 * 1000 = 50, while an
// inclination reading is stored unchanged.
const std::array<Channel, 5> kChannels = {{
    {"MAG X", 37, TSignalIdent::MagX, &TAPB_MAG_XMLImport::Create_MagX, 1000},
    {"MAG Y", 38, TSignalIdent::MagY, &TAPB_MAG_XMLImport::Create_MagY, 1000},
    {"MAG Z", 39, TSignalIdent::MagZ, &TAPB_MAG_XMLImport::Create_MagZ, 1000},
    {"MAG INCLINATION X", 40, TSignalIdent::i_x, &TAPB_MAG_XMLImport::Create_inc_x, 1},
    {"MAG INCLINATION Y", 41, TSignalIdent::i_y, &TAPB_MAG_XMLImport::Create_inc_y, 1},
}};

// Linear search over the five entries; nullptr for any number outside 37 to 41.
const Channel *ChannelOfNumber(int Number)
{
    for (const Channel &channel : kChannels) {
        if (channel.Number == Number)
            return &channel;
    }
    return nullptr;
}

// Returns the same signal it is given, so a factory result can be wrapped in one expression;
// Signal must not be null.
TSignal *WithShortCaption(TSignal *Signal, const char16_t *Caption)
{
    Signal->ShortSignalUnitStr = QString::fromUtf16(Caption);
    return Signal;
}

} // namespace

// The GEF importer is built with an empty file name on the same sounding and serves only for its
// signal factories.
TAPB_MAG_XMLImport::TAPB_MAG_XMLImport(const QString &FileName, TCpt *ASounding)
    : TImport(ASounding), FName(FileName), F_GefFactories(QString(), ASounding)
{
}

TSignal *TAPB_MAG_XMLImport::Create_MagX()
{
    return WithShortCaption(F_GefFactories.Create_MagX(), i18n::NPlot(u"nT"));
}
TSignal *TAPB_MAG_XMLImport::Create_MagY()
{
    return WithShortCaption(F_GefFactories.Create_MagY(), i18n::NPlot(u"nT"));
}
TSignal *TAPB_MAG_XMLImport::Create_MagZ()
{
    return WithShortCaption(F_GefFactories.Create_MagZ(), i18n::NPlot(u"nT"));
}
TSignal *TAPB_MAG_XMLImport::Create_inc_x()
{
    // The inclinations keep the GEF short caption.
    return F_GefFactories.Create_inc_x();
}
TSignal *TAPB_MAG_XMLImport::Create_inc_y()
{
    return F_GefFactories.Create_inc_y();
}

// A file that fails halfway must not leave a half-filled sounding behind, so every
// value that can fail is read before the sounding is touched.
struct TAPB_MAG_XMLImport::TContents {
    struct TReading {
        // The channel number from the file, not an index into kChannels.
        int Channel;
        double Value;
    };
    struct TLine {
        double Depth;
        std::vector<TReading> Readings;
    };

    QString DateAndTime;
    QString Operator;
    QString MagnetoNr;
    int TestNr = 0;
    int DiamTip = 0;
    int DiamMantle = 0;
    int ReferenceLevel = 0;
    // The known channels the file declares, in its order; one listed twice is here twice.
    std::vector<const Channel *> Declared;
    std::vector<TLine> Lines;
};

namespace
{

std::vector<const Channel *> DeclaredChannels(const TXMLAPBTestType &Test)
{
    std::vector<const Channel *> declared;
    const TXMLChannelIdTypeList ids = Test.Get_ChannelId();
    for (int i = 0; i < ids.Count(); ++i) {
        const TXMLChannelIdType id = ids.Get_Item(i);
        const QString code = id.Get_ChannelCode();
        // A pair counts only when both the number and the code match: Value 37 with code "MAG X"
        // is kept, but 37 with "MAG Y" is dropped, and so is an unknown number.
        const Channel *channel = ChannelOfNumber(id.Get_Value());
        if (channel && code == QLatin1String(channel->Code))
            declared.push_back(channel);
    }
    return declared;
}

} // namespace

bool TAPB_MAG_XMLImport::import()
{
    // LoadAPBTest and ReadContents may both throw, and both run before the sounding is touched.
    const TXMLAPBTestType test = LoadAPBTest(FName);
    const TContents contents = ReadContents(test);

    TCpt &cpt = *F_Sounding;
    cpt.SetOneFileName(FName);
    cpt.StartDate = ExtractDateTime(contents.DateAndTime);
    // The file gives one timestamp, so the start time holds the same value as the start date.
    cpt.StartTime = cpt.StartDate;
    cpt.Operator = contents.Operator;
    cpt.ConeInformation->SetConeSerialnr(contents.MagnetoNr);
    // The cone number is read back from the cone information, so it takes the serial number in the
    // form SetConeSerialnr stored it.
    cpt.ConeNumber = cpt.ConeInformation->ConeSerialnr();
    cpt.SoundingNr = rtl::IntToStr(contents.TestNr);
    // The file gives diameters; the program has always kept them as the areas.
    cpt.ConeInformation->Channel1Cal().Area = contents.DiamTip;
    cpt.ConeInformation->Channel2Cal().Area = contents.DiamMantle;
    cpt.GroundLevel = contents.ReferenceLevel;
    // The file name without its folder.
    cpt.JobNumber = QFileInfo(FName).fileName();

    // The signals must exist before the samples, because AddSamples finds them through getSignal
    // and skips a reading whose signal is missing.
    CreateSignals(contents);
    AddSamples(contents);
    return true;
}

TAPB_MAG_XMLImport::TContents TAPB_MAG_XMLImport::ReadContents(const TXMLAPBTestType &Test)
{
    TContents contents;
    contents.DateAndTime = Test.Get_DateAndTime();
    contents.Operator = Test.Get_TestOperator();
    contents.MagnetoNr = Test.Get_MagnetoNr();
    contents.TestNr = Test.Get_TestNr();
    contents.DiamTip = Test.Get_DiamTip();
    contents.DiamMantle = Test.Get_DiamMantle();
    contents.ReferenceLevel = Test.Get_ReferenceLevel();
    contents.Declared = DeclaredChannels(Test);

    const TXMLDataLineTypeList lines = Test.Get_DataLine();
    contents.Lines.reserve(std::size_t(lines.Count()));
    for (int l = 0; l < lines.Count(); ++l) {
        const TXMLDataLineType line = lines.Get_Item(l);
        // Not used, but a line without them is no line of this format.
        line.Get_SeqNr();
        const TXMLBaseDataType base = line.Get_BaseData();
        base.Get_Id();
        TContents::TLine &read = contents.Lines.emplace_back();
        // An unreadable depth becomes 0 rather than failing the import.
        read.Depth = StrToFloatDef(base.Get_Value(), 0);

        const TXMLChannelDataTypeList readings = line.Get_ChannelData();
        read.Readings.reserve(std::size_t(readings.Count()));
        for (int r = 0; r < readings.Count(); ++r) {
            const TXMLChannelDataType data = readings.Get_Item(r);
            const int number = data.Get_Id();
            // An unreadable value becomes kMissing, so it is later treated just like the file's
            // own mark.
            read.Readings.push_back({number, StrToFloatDef(data.Get_Value(), kMissing)});
        }
    }
    return contents;
}

void TAPB_MAG_XMLImport::CreateSignals(const TContents &Contents)
{
    // The factory's result is not kept here; AddSamples looks each signal up again by its ident.
    for (const Channel *channel : Contents.Declared)
        (this->*channel->Factory)();
}

void TAPB_MAG_XMLImport::AddSamples(const TContents &Contents)
{
    for (const TContents::TLine &line : Contents.Lines) {
        for (const TContents::TReading &reading : line.Readings) {
            // A reading is stored only when its number is one of the five and the sounding holds a
            // signal of that ident.
            const Channel *channel = ChannelOfNumber(reading.Channel);
            if (!channel)
                continue;
            TSignal *signal = F_Sounding->getSignal(channel->Ident);
            if (!signal)
                continue;
            const double value =
                reading.Value == kMissing ? signal->GetLastMeasValue() : reading.Value * channel->Factor;
            // The line's depth is passed both as the length and as the depth of the sample.
            signal->AddSignalValue(value, 0, line.Depth, line.Depth);
        }
    }
}

rtl::TDateTime TAPB_MAG_XMLImport::ExtractDateTime(const QString &TimeDate)
{
    using rtl::Copy;
    using rtl::Delete;
    using rtl::Pos;
    using rtl::Trim;

    const rtl::TDateTime now = rtl::Now();
    QString rest = TimeDate;
    bool hasDate = false;
    bool hasTime = false;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double seconds = 0;
    try {
        // Pos, Copy and Delete count from 1. For "2016-03-21T14:05:37" the dash at 5 gives year
        // 2016, the next dash at 3 gives month 3, day 21 follows, and 3 characters are cut,
        // leaving "14:05:37".
        int dash = Pos(QStringLiteral("-"), rest);
        if (dash > 0 && dash <= 5) {
            year = rtl::StrToInt(Trim(Copy(rest, 1, dash - 1)));
            Delete(rest, 1, dash);
            dash = Pos(QStringLiteral("-"), rest);
            if (dash > 0 && dash <= 3) {
                month = rtl::StrToInt(Trim(Copy(rest, 1, dash - 1)));
                Delete(rest, 1, dash);
                day = rtl::StrToInt(Trim(Copy(rest, 1, 2)));
                // The day and the "T" or blank before the time.
                Delete(rest, 1, 3);
                hasDate = true;
            }
        }
        int colon = Pos(QStringLiteral(":"), rest);
        if (colon > 0) {
            // The two characters before each colon are taken: on "14:05:37" the hour is 14 and the
            // minute 05, and the seconds come from what remains, "37". A colon at 5 or beyond in a
            // year of up to four digits is not reached, because that year's dash comes first.
            hour = rtl::StrToInt(Trim(Copy(rest, colon - 2, 2)));
            Delete(rest, colon - 2, 3);
            colon = Pos(QStringLiteral(":"), rest);
            if (colon > 0) {
                minute = rtl::StrToInt(Trim(Copy(rest, colon - 2, 2)));
                Delete(rest, colon - 2, 3);
                seconds = StrToFloatDef(Trim(Copy(rest, colon - 2, 3)), 0);
                hasTime = true;
            }
        }
    } catch (const rtl::EConvertError &) {
        return now;
    }

    rtl::TDateTime date = 0;
    rtl::TDateTime time = 0;
    if (hasDate && !rtl::TryEncodeDate(year, month, day, date))
        return now;
    // The seconds are rounded to whole seconds, so 37.6 becomes 38.
    if (hasTime && !rtl::TryEncodeTime(hour, minute, int(rtl::Round(seconds)), 0, time))
        return now;
    if (!hasDate && !hasTime)
        return now;
    return date + time;
}
