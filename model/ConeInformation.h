// The cone a sounding was made with: its kind, the sensors on channels 3 to 5,
// the calibration of its five channels and the set of signals it delivers.
// The unit also holds the enumerations that soundings, signals and the BRO
// delivery fields use. Ordinals of every enumeration are stored in files and
// settings, so the order of the values must never change.
#pragma once

#include <QString>

enum TConeType { ctSubtraction, ctCompression, ctMechanical, ctDiscDouble, ctDiscDoubleAuto, ctDiscTriple };

enum TChannelType { chVoid, chGeneralUse, chSingleCalvalue };

enum TChannel3Type { ch3Void, ch3PP, ch3Conductivity, ch3Temperature, ch3Inclination, ch3FFD, ch3GeneralUse };

enum TChannel4Type { ch4Void, ch4Inclination, ch4GeneralUse, ch4SingleCalvalue };

enum TChannel5Type {
    ch5Void,
    ch5C,
    ch5FFD,
    ch5Inclination,
    ch5GeneralUse,
    ch5PP,
    ch5Conductivity,
    ch5Temperature
};

// Scoped: single-letter names such as C and P must not leak into every unit.
enum class TZQMConeSignals {
    NoSignals,
    P,
    C,
    CT_C,
    CT_D,
    CT_A,
    CF,
    CFT_D,
    CFTemp,
    CFIT,
    CI,
    CFI,
    CFIP,
    CFIPE,
    CFIPS,
    CFIPT,
    CP,
    CFP,
    FF,
    CFIE,
    CFIIP,
    CFIIPT,
    CFII,
    CFIPF,
    CFIIPTF,
    CFIIPF,
    CFIIT
};

// The raw channel a measured signal is read from; timepos is the sample time.
enum TSignalSource { ch1, ch2, ch3, ch4, ch5, ch6, ch7, ch8, chNA, timepos };

// Decimals of a signal's values as text: 0, 1, 2, 3, 4, 8, 0.
enum TFormatId { fi4_0, fi4_1, fi4_2, fi4_3, fi4_4, fi4_8, fi5_0 };

enum TUnit_type {
    ut_Crawler_based,
    ut_Stand_alone,
    ut_Trailer,
    ut_Truck,
    ut_Crawler_truck,
    ut_OtherTypeOfRig,
    ut_RigType_unknown
};

enum TApplicationclass {
    Application_class_1_plus,
    Application_class_1,
    Application_class_2,
    Application_class_3,
    Application_class_4,
    Application_class_5,
    Application_class_6,
    Application_class_7
};

enum TReactionForce { rf_Ballast, rf_Anchoring, rf_Other, namely, rf_unknown };

// BRO codes of the method of vertical positioning.
enum TMethVerPos { MAH2, MAH3, MRG1, MRG2, MDGN, MDGM, METZ, MTA2, MWP1, MWP2, MWP3, MethVerPos_unknown };

// BRO codes of the method of horizontal positioning.
enum TMethHorPos { LDGP, LDGM, LRG1, LRG2, LRG3, LRG4, LMETZ, LTA2, MethHorPos_unknown };

enum TMagnetoFullScale { MagFS_100mT, MagFS_250mT, Magfs_Custom_mT, MagFS_GP_Dig };

enum TTemperatureCalcMethod { TTemp_GP, TTemp_ADA1, TTemp_ADA2, TTemp_ADA3 };

// Calibration of one channel.
struct TChannelCal {
    bool Store = false;
    bool View = false;
    double MaxValue = 0;
    TChannelType ChannelType = chVoid;
    double Load = 0;
    // Channel 1: the cone area; channel 2: the sleeve area.
    double Area = 0;
    double CalValue = 0;
    double ZeroCalValue = 0;
    double LastZeroValue = 0;
    // Engineering units per raw count.
    double SingleCalValue = 0;
};

// Calibration of the inclination channel. The six table values are the slopes of a
// one-axis inclinometer at 0, 5, 10, 15, 20 and 25 degrees, or the readings of a
// two-axis one at X -20, 0, +20 and Y -20, 0, +20 degrees.
struct TChannel4Cal {
    bool Store = false;
    bool View = false;
    double MaxValue = 0;
    TChannel4Type Channel4Type = ch4Void;
    double Slope0_or_Xmin20 = 0;
    double Slope5_or_X0 = 0;
    double Slope10_or_X20 = 0;
    double Slope15_or_Ymin20 = 0;
    double Slope20_or_Y0 = 0;
    double Slope25_or_Y20 = 0;
    double Load = 0;
    double Area = 0;
    double CalValue = 0;
    double ZeroCalValue = 0;
    double SingleCalValue = 0;
};

class TConeInfoObject
{
  public:
    TConeInfoObject();
    TConeInfoObject(const TConeInfoObject &) = delete;
    TConeInfoObject &operator=(const TConeInfoObject &) = delete;
    virtual ~TConeInfoObject() = default;

    // Copies every field into Dest; the calibrations are copied by value, so the
    // two configurations never share an owned object.
    virtual void AssignTo(TConeInfoObject &Dest) const;

    void LoadDefaults();

    const QString &CalDate() const { return FCalDate; }
    void SetCalDate(const QString &Value) { FCalDate = Value; }
    int NumberOfChannels() const { return FNumberOfChannels; }
    void SetNumberOfChannels(int Value) { FNumberOfChannels = Value; }
    TConeType ConeType() const { return FConeType; }
    void SetConeType(TConeType Value) { FConeType = Value; }
    TChannel3Type Channel3Type() const { return FChannel3Type; }
    void SetChannel3Type(TChannel3Type Value) { FChannel3Type = Value; }
    TChannel4Type Channel4Type() const { return FChannel4Type; }
    void SetChannel4Type(TChannel4Type Value) { FChannel4Type = Value; }
    TChannel5Type Channel5Type() const { return FChannel5Type; }
    void SetChannel5Type(TChannel5Type Value) { FChannel5Type = Value; }
    int SMP() const { return FSMP; }
    void SetSMP(int Value) { FSMP = Value; }
    int PHRedox() const { return FPHRedox; }
    void SetPHRedox(int Value) { FPHRedox = Value; }
    int PPEC() const { return FPPEC; }
    void SetPPEC(int Value) { FPPEC = Value; }
    int FFD() const { return FFFD; }
    void SetFFD(int Value) { FFFD = Value; }

    TChannelCal &Channel1Cal() { return FChannel1Cal; }
    const TChannelCal &Channel1Cal() const { return FChannel1Cal; }
    TChannelCal &Channel2Cal() { return FChannel2Cal; }
    const TChannelCal &Channel2Cal() const { return FChannel2Cal; }
    TChannelCal &Channel3Cal() { return FChannel3Cal; }
    const TChannelCal &Channel3Cal() const { return FChannel3Cal; }
    TChannel4Cal &Channel4Cal() { return FChannel4Cal; }
    const TChannel4Cal &Channel4Cal() const { return FChannel4Cal; }
    TChannelCal &Channel5Cal() { return FChannel5Cal; }
    const TChannelCal &Channel5Cal() const { return FChannel5Cal; }

    int TotalMeters() const { return FTotalMeters; }
    void SetTotalMeters(int Value) { FTotalMeters = Value; }
    TZQMConeSignals ConeSignals() const { return FConeSignals; }
    // Also sets the channel types the set of signals implies.
    void SetConeSignals(TZQMConeSignals Value);
    const QString &ConeSerialnr() const { return FConeSerialnr; }
    void SetConeSerialnr(const QString &Value) { FConeSerialnr = Value; }
    const QString &ZQMConeTypeStr() const { return FZQMConeTypeStr; }
    void SetZQMConeTypeStr(const QString &Value) { FZQMConeTypeStr = Value; }
    const QString &ConeFile() const { return FConeFile; }
    void SetConeFile(const QString &Value) { FConeFile = Value; }
    bool BidirectionalIncl() const { return FBidirectionalIncl; }
    void SetBidirectionalIncl(bool Value) { FBidirectionalIncl = Value; }
    bool ViewRf() const { return FViewRf; }
    void SetViewRf(bool Value) { FViewRf = Value; }
    bool ViewQt() const { return FViewQt; }
    void SetViewQt(bool Value) { FViewQt = Value; }

  private:
    QString FCalDate;
    int FNumberOfChannels = 0;
    TConeType FConeType = ctCompression;
    TChannel3Type FChannel3Type = ch3Void;
    TChannel4Type FChannel4Type = ch4Void;
    TChannel5Type FChannel5Type = ch5Void;
    int FSMP = 0;
    int FPHRedox = 0;
    int FPPEC = 0;
    int FFFD = 0;
    TChannelCal FChannel1Cal;
    TChannelCal FChannel2Cal;
    TChannelCal FChannel3Cal;
    TChannel4Cal FChannel4Cal;
    TChannelCal FChannel5Cal;
    int FTotalMeters = 0;
    TZQMConeSignals FConeSignals = TZQMConeSignals::NoSignals;
    QString FConeSerialnr;
    QString FZQMConeTypeStr;
    QString FConeFile;
    bool FBidirectionalIncl = false;
    bool FViewRf = true;
    bool FViewQt = true;
};
