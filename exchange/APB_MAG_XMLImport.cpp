#include "exchange/APB_MAG_XMLImport.h"

#include "exchange/APBTest.h"
#include "model/MySysUtils.h"

#include <QFileInfo>
#include <array>

namespace
{

// The file's mark of a missing reading; also what an unreadable reading counts as.
constexpr double kMissing = -999999999;

struct Channel {
    const char *Code;
    int Number;
    TSignalIdent Ident;
    TSignal *(TAPB_MAG_XMLImport::*Factory)();
    // The magnetometer readings are stored in thousands of their unit.
    double Factor;
};

const std::array<Channel, 5> kChannels = {{
    {"MAG X", 37, TSignalIdent::MagX, &TAPB_MAG_XMLImport::Create_MagX, 1000},
    {"MAG Y", 38, TSignalIdent::MagY, &TAPB_MAG_XMLImport::Create_MagY, 1000},
    {"MAG Z", 39, TSignalIdent::MagZ, &TAPB_MAG_XMLImport::Create_MagZ, 1000},
    {"MAG INCLINATION X", 40, TSignalIdent::i_x, &TAPB_MAG_XMLImport::Create_inc_x, 1},
    {"MAG INCLINATION Y", 41, TSignalIdent::i_y, &TAPB_MAG_XMLImport::Create_inc_y, 1},
}};

const Channel *ChannelOfNumber(int Number)
{
    for (const Channel &channel : kChannels) {
        if (channel.Number == Number)
            return &channel;
    }
    return nullptr;
}

TSignal *WithShortCaption(TSignal *Signal, const char16_t *Caption)
{
    Signal->ShortSignalUnitStr = QString::fromUtf16(Caption);
    return Signal;
}

} // namespace

TAPB_MAG_XMLImport::TAPB_MAG_XMLImport(const QString &FileName, TCpt *ASounding)
    : TImport(ASounding), FName(FileName), F_GefFactories(QString(), ASounding)
{
}

TSignal *TAPB_MAG_XMLImport::Create_MagX()
{
    return WithShortCaption(F_GefFactories.Create_MagX(), u"nT");
}
TSignal *TAPB_MAG_XMLImport::Create_MagY()
{
    return WithShortCaption(F_GefFactories.Create_MagY(), u"nT");
}
TSignal *TAPB_MAG_XMLImport::Create_MagZ()
{
    return WithShortCaption(F_GefFactories.Create_MagZ(), u"nT");
}
TSignal *TAPB_MAG_XMLImport::Create_inc_x()
{
    return F_GefFactories.Create_inc_x();
}
TSignal *TAPB_MAG_XMLImport::Create_inc_y()
{
    return F_GefFactories.Create_inc_y();
}

bool TAPB_MAG_XMLImport::import()
{
    TCpt &cpt = *F_Sounding;
    cpt.SetOneFileName(FName);
    const TXMLAPBTestType test = LoadAPBTest(FName);

    cpt.StartDate = ExtractDateTime(test.Get_DateAndTime());
    cpt.StartTime = cpt.StartDate;
    cpt.Operator = test.Get_TestOperator();
    cpt.ConeInformation->SetConeSerialnr(test.Get_MagnetoNr());
    cpt.ConeNumber = cpt.ConeInformation->ConeSerialnr();
    cpt.SoundingNr = rtl::IntToStr(test.Get_TestNr());
    // The file gives diameters; the program has always kept them as the areas.
    cpt.ConeInformation->Channel1Cal().Area = test.Get_DiamTip();
    cpt.ConeInformation->Channel2Cal().Area = test.Get_DiamMantle();
    cpt.GroundLevel = test.Get_ReferenceLevel();
    cpt.JobNumber = QFileInfo(FName).fileName();

    CreateSignals(test);
    ReadDataLines(test);
    return true;
}

void TAPB_MAG_XMLImport::CreateSignals(const TXMLAPBTestType &Test)
{
    const TXMLChannelIdTypeList ids = Test.Get_ChannelId();
    for (int i = 0; i < ids.Count(); ++i) {
        const TXMLChannelIdType id = ids.Get_Item(i);
        const QString code = id.Get_ChannelCode();
        const int number = id.Get_Value();
        const Channel *channel = ChannelOfNumber(number);
        if (channel && code == QLatin1String(channel->Code))
            (this->*channel->Factory)();
    }
}

void TAPB_MAG_XMLImport::ReadDataLines(const TXMLAPBTestType &Test)
{
    const TXMLDataLineTypeList lines = Test.Get_DataLine();
    for (int l = 0; l < lines.Count(); ++l) {
        const TXMLDataLineType line = lines.Get_Item(l);
        // Not used, but a line without them is no line of this format.
        line.Get_SeqNr();
        const TXMLBaseDataType base = line.Get_BaseData();
        base.Get_Id();
        const double depth = StrToFloatDef(base.Get_Value(), 0);

        const TXMLChannelDataTypeList readings = line.Get_ChannelData();
        for (int r = 0; r < readings.Count(); ++r) {
            const TXMLChannelDataType data = readings.Get_Item(r);
            const int number = data.Get_Id();
            const double reading = StrToFloatDef(data.Get_Value(), kMissing);
            const Channel *channel = ChannelOfNumber(number);
            if (!channel)
                continue;
            TSignal *signal = F_Sounding->getSignal(channel->Ident);
            if (!signal)
                continue;
            const double value = reading == kMissing ? signal->GetLastMeasValue() : reading * channel->Factor;
            signal->AddSignalValue(value, 0, depth, depth);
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
    if (hasTime && !rtl::TryEncodeTime(hour, minute, int(rtl::Round(seconds)), 0, time))
        return now;
    if (!hasDate && !hasTime)
        return now;
    return date + time;
}
