/*
 * The constructor turns on Store and View for all five channels and both view flags, then resets
 * the rest through LoadDefaults. LoadDefaults leaves those flags, the serial number, the type
 * string, the cone file and the bidirectional flag as they are. AssignTo copies a configuration
 * field by field, since copying the object itself is deleted. SetConeSignals derives channel types
 * from a set of signals.
 */
#include "model/ConeInformation.h"

TConeInfoObject::TConeInfoObject()
{
    for (TChannelCal *cal : {&FChannel1Cal, &FChannel2Cal, &FChannel3Cal, &FChannel5Cal}) {
        cal->Store = true;
        cal->View = true;
    }
    // Channel 4 has its own calibration type, so it cannot join the list of TChannelCal pointers
    // above.
    FChannel4Cal.Store = true;
    FChannel4Cal.View = true;
    FViewRf = true;
    FViewQt = true;
    LoadDefaults();
}

// With the copy constructor and assignment deleted, a field left out here is not carried over to
// Dest.
void TConeInfoObject::AssignTo(TConeInfoObject &Dest) const
{
    Dest.FCalDate = FCalDate;
    Dest.FNumberOfChannels = FNumberOfChannels;
    Dest.FConeType = FConeType;
    Dest.FChannel3Type = FChannel3Type;
    Dest.FChannel4Type = FChannel4Type;
    Dest.FChannel5Type = FChannel5Type;
    Dest.FSMP = FSMP;
    Dest.FPHRedox = FPHRedox;
    Dest.FPPEC = FPPEC;
    Dest.FFFD = FFFD;
    Dest.FChannel1Cal = FChannel1Cal;
    Dest.FChannel2Cal = FChannel2Cal;
    Dest.FChannel3Cal = FChannel3Cal;
    Dest.FChannel4Cal = FChannel4Cal;
    Dest.FChannel5Cal = FChannel5Cal;
    Dest.FTotalMeters = FTotalMeters;
    Dest.FConeSignals = FConeSignals;
    Dest.FConeSerialnr = FConeSerialnr;
    Dest.FZQMConeTypeStr = FZQMConeTypeStr;
    Dest.FConeFile = FConeFile;
    Dest.FBidirectionalIncl = FBidirectionalIncl;
    Dest.FViewRf = FViewRf;
    Dest.FViewQt = FViewQt;
}

// The defaults are uneven on purpose: channel 5 keeps its type, no SingleCalValue is
// touched, and channel 4 is calibrated as an inclinometer while the configuration's
// own Channel4Type stays void until a set of cone signals says otherwise.
void TConeInfoObject::LoadDefaults()
{
    FCalDate.clear();
    FNumberOfChannels = 0;
    FConeType = ctCompression;
    FChannel3Type = ch3Void;
    FChannel4Type = ch4Void;
    FChannel5Type = ch5Void;
    FSMP = 0;
    FPHRedox = 0;
    FPPEC = 0;
    FFFD = 0;
    // This is assigned directly rather than through SetConeSignals, so the channel types just
    // reset stay void.
    FConeSignals = TZQMConeSignals::NoSignals;
    FTotalMeters = 0;

    for (TChannelCal *cal : {&FChannel1Cal, &FChannel2Cal, &FChannel3Cal}) {
        cal->ChannelType = chGeneralUse;
        cal->MaxValue = 0;
        cal->Load = 0;
        cal->Area = 0;
        cal->CalValue = 0;
        cal->ZeroCalValue = 0;
        cal->LastZeroValue = 0;
    }

    FChannel4Cal.Channel4Type = ch4Inclination;
    FChannel4Cal.MaxValue = 0;
    FChannel4Cal.Slope0_or_Xmin20 = 0;
    FChannel4Cal.Slope5_or_X0 = 0;
    FChannel4Cal.Slope10_or_X20 = 0;
    FChannel4Cal.Slope15_or_Ymin20 = 0;
    FChannel4Cal.Slope20_or_Y0 = 0;
    FChannel4Cal.Slope25_or_Y20 = 0;
    FChannel4Cal.Load = 0;
    FChannel4Cal.Area = 0;
    FChannel4Cal.CalValue = 0;
    FChannel4Cal.ZeroCalValue = 0;

    FChannel5Cal.MaxValue = 0;
    FChannel5Cal.Load = 0;
    FChannel5Cal.Area = 0;
    FChannel5Cal.CalValue = 0;
    FChannel5Cal.ZeroCalValue = 0;
    FChannel5Cal.LastZeroValue = 0;
}

// Types are only set, never reset: CFIPE followed by CFI leaves channel 3 at ch3PP and channel 5
// at ch5Conductivity, because CFI touches only channel 4.
void TConeInfoObject::SetConeSignals(TZQMConeSignals Value)
{
    FConeSignals = Value;
    switch (Value) {
    case TZQMConeSignals::CFI:
        FChannel4Type = ch4Inclination;
        break;
    case TZQMConeSignals::CFIP:
        FChannel3Type = ch3PP;
        FChannel4Type = ch4Inclination;
        break;
    case TZQMConeSignals::CFIPE:
        FChannel3Type = ch3PP;
        FChannel4Type = ch4Inclination;
        FChannel5Type = ch5Conductivity;
        break;
    case TZQMConeSignals::CFIPT:
    case TZQMConeSignals::CFIIPT:
        FChannel3Type = ch3PP;
        FChannel4Type = ch4Inclination;
        FChannel5Type = ch5Temperature;
        break;
    default:
        // Other sets leave the channel types as the reader set them.
        break;
    }
}
