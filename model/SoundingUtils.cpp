#include "model/SoundingUtils.h"

#include "platform/Translation.h"

TSignal *GetASignal(const TCpt &ACpt, TSignalIdent ASignalIdent)
{
    return ACpt.getSignal(ASignalIdent);
}

int GetSignalPosInList(const TCpt &ACpt, TSignalIdent ASignalIdent)
{
    for (std::size_t i = 0; i < ACpt.SignalList.size(); ++i) {
        if (ACpt.SignalList[i]->SignalIdent == ASignalIdent)
            return static_cast<int>(i);
    }
    return -1;
}

bool UPressent(const TCpt &ACpt)
{
    return ACpt.getSignal(TSignalIdent::u1) || ACpt.getSignal(TSignalIdent::u2) ||
           ACpt.getSignal(TSignalIdent::u3);
}

int GetStartIndexPreDrill(const TCpt &ACpt, double Predrill_m)
{
    // A sheet may be drawn for a sounding that has no signal yet.
    if (ACpt.SignalList.empty())
        return 0;
    const std::vector<TValueRecord> &samples = ACpt.SignalList.front()->ValueList;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (samples[i].Length >= Predrill_m)
            return static_cast<int>(i);
    }
    return 0;
}

int GetStartIndexPreDrill_OnSignal(const TSignal *ASignal, double Predrill_m)
{
    if (!ASignal)
        return 0;
    for (std::size_t i = 0; i < ASignal->ValueList.size(); ++i) {
        if (ASignal->ValueList[i].Length == Predrill_m)
            return static_cast<int>(i);
    }
    return 0;
}

QString GetUnit_TypeStr(TUnit_type AUnitType)
{
    switch (AUnitType) {
    case ut_Crawler_based:
        return i18n::_("Crawler based");
    case ut_Stand_alone:
        return i18n::_("Free standing");
    case ut_Trailer:
        return i18n::_("Trailer-based");
    case ut_Truck:
        return i18n::_("Truck-based");
    case ut_Crawler_truck:
        return i18n::_("Based on truck with additional tracks");
    case ut_OtherTypeOfRig:
        return QString();
    case ut_RigType_unknown:
        return i18n::_("Unknown rig type");
    }
    return QString();
}
