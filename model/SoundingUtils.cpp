/*
 * Finds a sounding's signals by kind and by position, tells whether pore pressure was measured,
 * finds where samples begin below a pre-drilled depth, and turns rig-type, coordinate-system and
 * height-system codes into text. The lookups read the sounding's signal list and do not change it.
 */
#include "model/SoundingUtils.h"

#include "platform/Translation.h"

TSignal *GetASignal(const TCpt &ACpt, TSignalIdent ASignalIdent)
{
    return ACpt.getSignal(ASignalIdent);
}

int GetSignalPosInList(const TCpt &ACpt, TSignalIdent ASignalIdent)
{
    // This is a linear scan where the first match wins, so with duplicate kinds the earliest
    // position is reported.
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
    // Only the first signal's lengths are searched. With Predrill_m 1.0 and lengths 0.98, 1.00,
    // 1.02, the result is 1.
    const TSampleList &samples = ACpt.SignalList.front()->ValueList;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (samples[i].Length >= Predrill_m)
            return static_cast<int>(i);
    }
    // A pre-drill depth beyond the last sample gives 0, the same as a match on the first sample.
    return 0;
}

int GetStartIndexPreDrill_OnSignal(const TSignal *ASignal, double Predrill_m)
{
    if (!ASignal)
        return 0;
    for (std::size_t i = 0; i < ASignal->ValueList.size(); ++i) {
        // Lengths are compared with ==, unlike the >= above, so a length a rounding step away from
        // Predrill_m never matches and 0 is returned.
        if (ASignal->ValueList[i].Length == Predrill_m)
            return static_cast<int>(i);
    }
    return 0;
}

// The GEF reader finds the rig type in this text again, so it is the file's text: the
// same in every language.
QString GetUnit_TypeStr(TUnit_type AUnitType)
{
    switch (AUnitType) {
    case ut_Crawler_based:
        return i18n::pgettext("file", "Crawler based");
    case ut_Stand_alone:
        return i18n::pgettext("file", "Free standing");
    case ut_Trailer:
        return i18n::pgettext("file", "Trailer-based");
    case ut_Truck:
        return i18n::pgettext("file", "Truck-based");
    case ut_Crawler_truck:
        return i18n::pgettext("file", "Based on truck with additional tracks");
    case ut_OtherTypeOfRig:
        return QString();
    case ut_RigType_unknown:
        return i18n::pgettext("file", "Unknown rig type");
    }
    // A value outside the listed enumerators also gives empty text.
    return QString();
}

QString CoordinateSystemText(const TCpt &ACpt)
{
    switch (ACpt.XYIDSystemCode) {
    case OwnC:
        // The sounding's own text is returned uncut here, unlike Own in HeightSystemText.
        return ACpt.XYIDSystem;
    case GCS:
        return QStringLiteral("GCS");
    case SPCS:
        return QStringLiteral("SPCS");
    case RD:
        return QStringLiteral("RD");
    case UTM3N:
        return QStringLiteral("UTM3N");
    case UTM9N:
        return QStringLiteral("UTM9N");
    case BB:
        return QStringLiteral("BB");
    case GK:
        return QStringLiteral("GK");
    }
    return QString();
}

QString HeightSystemText(const TCpt &ACpt, int AOwnMaxLength)
{
    switch (ACpt.Zid) {
    case NAP:
        return QStringLiteral("NAP");
    case LLWS:
        return QStringLiteral("LLWS");
    case OstL:
        return QStringLiteral("OstL");
    case TAW:
        return QStringLiteral("TAW");
    case NNULL:
        return QStringLiteral("NNULL");
    case Own:
        // QString::left returns the whole text when it is shorter than AOwnMaxLength, or when
        // AOwnMaxLength is negative.
        return ACpt.ZidSystem.left(AOwnMaxLength);
    }
    return QString();
}
