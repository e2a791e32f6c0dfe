/*
 * Implements the sample lists, lookups, copies and name table of a sounding and its signals, plus
 * the split of a project-view path. A signal's samples sit in ValueList, and GetIdOfDepth finds
 * them by Depth or Length according to UseDepth, which EnableDepthCorrection sets for every signal
 * at once. A sounding owns its signals through SignalList, and the kinds it holds are kept apart
 * in IdentSet. TCpt::clone copies the signals one by one through TSignal::clone and rebuilds
 * IdentSet from them. Signal kinds map to their display and XML names through one table indexed by
 * ordinal, so the table and the enumeration must keep the same order and length.
 */
#include "model/sounding.h"

#include "model/ConstValues.h"
#include "model/DerivedInputs.h"
#include "model/factors.h"

#include <utility>

namespace
{

// Both names are null-terminated UTF-16 literals, read by QString::fromUtf16 up to the terminator.
struct SignalNames {
    const char16_t *Short;
    const char16_t *Xml;
};

// Short name (column heads of tables and exports) and XML name (plot-settings files)
// of every kind, in ordinal order.
constexpr SignalNames SignalNameTable[SignalIdentCount] = {
    {u"", u""},                                                                 // 0 PenetrationLength_Signal
    {u"", u""},                                                                 // 1 Depth_Signal
    {u"qc", u"qc"},                                                             // 2 qc
    {u"qc_a", u"qc_a"},                                                         // 3 qc_a
    {u"Qt", u"Qt"},                                                             // 4 Qt_a
    {u"Qt hydr.", u"qt_hydr"},                                                  // 5 Qt_Hydr
    {u"fs", u"fs"},                                                             // 6 fs
    {u"fs_SubCone", u"fs_SubCone"},                                             // 7 fs_SubCone
    {u"Rf", u"Rf"},                                                             // 8 Rf
    {u"u1", u"u1"},                                                             // 9 u1
    {u"u2", u"u2"},                                                             // 10 u2
    {u"u3", u"u3"},                                                             // 11 u3
    {u"Temperature", u"Temperature"},                                           // 12 Temperature
    {u"", u""},                                                                 // 13 Temperature2
    {u"Qst", u"Qst"},                                                           // 14 Qst
    {u"qt", u"qt"},                                                             // 15 Qt
    {u"I", u"I"},                                                               // 16 i_res
    {u"I_x", u"I_x"},                                                           // 17 i_x
    {u"I_y", u"I_y"},                                                           // 18 i_y
    {u"NoSignal", u"NoSignal"},                                                 // 19 NoSignal
    {u"unorm", u"unorm"},                                                       // 20 unorm
    {u"N60", u"N60"},                                                           // 21 n60
    {u"ic", u"ic"},                                                             // 22 ic
    {u"Su_min", u"Su_min"},                                                     // 23 sumin
    {u"Su_max", u"Su_max"},                                                     // 24 sumax
    {u"Su_min_qt", u"Su_min_qt"},                                               // 25 sumin_qt
    {u"Su_max_qt", u"Su_max_qt"},                                               // 26 sumax_qt
    {u"qe", u"qe"},                                                             // 27 qe
    {u"rovztotal", u"rovztotal"},                                               // 28 rovztotal
    {u"rovzeffective", u"rovzeffective"},                                       // 29 rovzeffective
    {u"qn", u"qn"},                                                             // 30 qn
    {u"Bq", u"Bq"},                                                             // 31 bq
    {u"qnorm", u"qnorm"},                                                       // 32 qnorm
    {u"fnorm", u"fnorm"},                                                       // 33 fnorm
    {u"soilfr", u"soilfr"},                                                     // 34 soilfr
    {u"soilbq", u"soilbq"},                                                     // 35 soilbq
    {u"soilavg", u"soilavg"},                                                   // 36 soilavg
    {u"Dr_cons", u"Dr_cons"},                                                   // 37 drmax
    {u"Dr_over-cons", u"Dr_over-cons"},                                         // 38 drmin
    {u"IFA", u"IFA"},                                                           // 39 IFA
    {u"du", u"du"},                                                             // 40 du
    {u"", u""},                                                                 // 41 rt
    {u"", u""},                                                                 // 42 ft
    {u"uqc", u"uqc"},                                                           // 43 uqc
    {u"uo", u"uo"},                                                             // 44 u0
    {u"", u""},                                                                 // 45 SampleTime
    {u"vs", u"vs"},                                                             // 46 SoundingSpeed
    {u"Ec", u"Ec"},                                                             // 47 Ec_GeoPoint
    {u"Specific resistance", u"Specific resistance"},                           // 48 Specific_resistance
    {u"Er", u"Er"},                                                             // 49 Er_GeoPoint
    {u"Ec Temperature", u"EC_Temperature"},                                     // 50 Ec_Temp
    {u"L_Ec", u"L_Ec"},                                                         // 51 L_Ec
    {u"U_Ec", u"U_Ec"},                                                         // 52 U_Ec
    {u"L_Er", u"L_Er"},                                                         // 53 L_Er
    {u"U_Er", u"U_Er"},                                                         // 54 U_Er
    {u"", u""},                                                                 // 55 QcPlusFs
    {u"MagX", u"MagX"},                                                         // 56 MagX
    {u"MagY", u"MagY"},                                                         // 57 MagY
    {u"MagZ", u"MagZ"},                                                         // 58 MagZ
    {u"MagX2", u"MagX2"},                                                       // 59 MagX2
    {u"MagY2", u"MagY2"},                                                       // 60 MagY2
    {u"MagZ2", u"MagZ2"},                                                       // 61 MagZ2
    {u"Mag_X_Diff", u"Mag_X_Diff"},                                             // 62 MagX2_X1_diff
    {u"Mag_Y_Diff", u"Mag_Y_Diff"},                                             // 63 MagY2_Y1_diff
    {u"Mag_Z_Diff", u"Mag_Z_Diff"},                                             // 64 MagZ2_Z1_diff
    {u"B1 resultant (up)", u"MagRt_up"},                                        // 65 MagResultant_B1
    {u"B2 resultant (down)", u"MagRt_down"},                                    // 66 MagResultant_B2
    {u"B2 - B1", u"Mag_B2_B1"},                                                 // 67 MagResultant_B2_B1
    {u"Vertical magnetic field gradient", u"Vertical magnetic field gradient"}, // 68 VertMagGradient
    {u"Total magnetic field gradient", u"Total magnetic field gradient"},       // 69 TotalMagGradient
    {u"Bz2 - Bz1", u"Bz2_min_Bz1"},                                             // 70 VertMagGradient_Z2_Z1
    {u"Mag_Res_Hor2", u"Mag_Res_Hor2"},                                         // 71 MagResultant_Hor_H2
    {u"Mag_Res_Hor1", u"Mag_Res_Hor1"},                                         // 72 MagResultant_Hor_H1
    {u"Mag_Res_Hor2_Angle", u"Mag_Res_Hor2_Angle"},                             // 73 MagResultant_Hor_H2_inc
    {u"Mag_Res_Hor1_Angle", u"Mag_Res_Hor1_Angle"},                             // 74 MagResultant_Hor_H1_inc
    {u"Angle H2 - Angle H1", u"Angle_H2_min_Angle_H1"}, // 75 MagResultant_H2_inc_Min_MagResultant_Hor_H1_inc
    {u"Gamma radiation", u"Gamma_radiation"},           // 76 Gamma_radiation
};

} // namespace

// --- TSignal --------------------------------------------------------------------------

void TSignal::AddSignalValue(double Value1, double Value2, double Length, double Depth)
{
    // Builds the sample in place from the two readings, the length and the depth, in the order of
    // TValueRecord's constructor.
    ValueList.emplace_back(Value1, Value2, Length, Depth);
}

void TSignal::AddSignalValueGef(double Value, double Length, double Depth)
{
    // The constructor's second reading is 0. Value is then set explicitly, so that it holds the
    // engineering value from the start.
    TValueRecord sample(Value, 0, Length, Depth);
    sample.Value = Value;
    ValueList.push_back(sample);
}

// Returns the index of the first sample whose position lies within 0.009 of Meter, in list order.
// The first match wins when several samples fall inside the window.
int TSignal::GetIdOfDepth(double Meter) const
{
    for (std::size_t i = 0; i < ValueList.size(); ++i) {
        TSampleList::const_reference sample = ValueList[i];
        // Which coordinate is searched follows UseDepth. After EnableDepthCorrection(false) the
        // same Meter is looked up against Length instead.
        const double position = UseDepth ? double(sample.Depth) : double(sample.Length);
        // Both bounds are strict. For Meter 1.0, a position of 1.005 matches, while 1.009 and
        // 0.991 do not.
        if (Meter - 0.009 < position && position < Meter + 0.009)
            return static_cast<int>(i);
    }
    // With no match, a Meter of exactly 0 still yields index 0, even on an empty list; any other
    // Meter yields -1.
    return Meter == 0 ? 0 : -1;
}

double TSignal::GetLastMeasValue() const
{
    // Takes the first raw reading of the last sample, not its computed Value. An empty list gives
    // 0.0.
    return ValueList.empty() ? 0.0 : double(ValueList.back().Srcvalue1);
}

void TSignal::Reset()
{
    // Only Value is rewritten, so a filter that changed Value is undone, and RealValue itself is
    // left as it is.
    for (TSampleList::reference sample : ValueList)
        sample.Value = sample.RealValue;
}

// The moving-average history, Shifted and UseDepth are not copied, so the copy starts with an
// empty history, Shifted false and UseDepth true.
std::unique_ptr<TSignal> TSignal::clone() const
{
    auto copy = std::make_unique<TSignal>();
    copy->SignalIdent = SignalIdent;
    copy->StoreInFile = StoreInFile;
    copy->SignalSource = SignalSource;
    copy->CalcMethod = CalcMethod;
    copy->FormatId = FormatId;
    copy->SignalUnitStr = SignalUnitStr;
    copy->ShortSignalUnitStr = ShortSignalUnitStr;
    copy->MaxValue = MaxValue;
    copy->ZeroPointBeforeEngUnit = ZeroPointBeforeEngUnit;
    copy->ZeroPointAfterEngUnit = ZeroPointAfterEngUnit;
    copy->Color = Color;
    copy->CalcValue = CalcValue;
    // The list as a whole: it shares its samples with this signal's until one of the
    // two changes them (a depth-corrected copy changes its depths alone).
    copy->ValueList = ValueList;
    return copy;
}

// --- TCpt -----------------------------------------------------------------------------

TCpt::TCpt()
    : ConeInformation(std::make_shared<TConeInfoObject>()), factors(std::make_shared<TFactors>()),
      ChildFileNames(std::make_shared<QStringList>())
{
    // A single call to Now() is taken, so all nine date fields of a new sounding hold the same
    // instant.
    const rtl::TDateTime created = rtl::Now();
    Date_measurement_horizontal_location = created;
    Date_measurement_vertical_location = created;
    StartDate = created;
    EndTime = created;
    MT105 = created;
    MT107 = created;
    MT112 = created;
    MT113 = created;
    MT114 = created;
}

// Defined here rather than in the header because TDerivedInputs, and possibly TFactors, are only
// forward-declared there. A unique_ptr member needs the complete type wherever it is moved or
// destroyed.
TCpt::TCpt(TCpt &&) noexcept = default;
TCpt &TCpt::operator=(TCpt &&) noexcept = default;
TCpt::~TCpt() = default;

void TCpt::CalculateDerivedWhenChanged()
{
    // Recomputes when no snapshot exists yet, or when the inputs taken from the sounding now
    // differ from the snapshot. Otherwise the derived values stay as last computed.
    if (!FDerivedInputs || !(*FDerivedInputs == TDerivedInputs(*this)))
        CalculateDerived();
}

TSignal *TCpt::getSignal(TSignalIdent ASignalIdent) const
{
    // A linear scan that returns the first signal of the kind in list order. This is the one
    // CalcSignals places the derived signals along.
    for (const auto &signal : SignalList) {
        if (signal->SignalIdent == ASignalIdent)
            return signal.get();
    }
    return nullptr;
}

TSignal *TCpt::GetsignalSecond(TSignalIdent ASignalIdent) const
{
    // Scans from the back, so it returns the last signal of the kind. With a single signal of that
    // kind it returns the same one as getSignal, and null when there is none.
    for (auto it = SignalList.rbegin(); it != SignalList.rend(); ++it) {
        if ((*it)->SignalIdent == ASignalIdent)
            return it->get();
    }
    return nullptr;
}

TSignal *TCpt::AddSignal(std::unique_ptr<TSignal> ASignal)
{
    // The returned pointer is to the signal itself, not to the vector slot. It stays valid when
    // later additions reallocate the vector, until the list is cleared.
    SignalList.push_back(std::move(ASignal));
    return SignalList.back().get();
}

void TCpt::SharePositions(TSignal &ASignal) const
{
    // Tries the other signals in list order and stops at the first one for which
    // SharePositionsWith reports true. The signal never tries itself.
    for (const auto &other : SignalList) {
        if (other.get() != &ASignal && ASignal.ValueList.SharePositionsWith(other->ValueList))
            return;
    }
}

void TCpt::ClearSignalList()
{
    // Destroying the unique_ptrs frees every signal, so any pointer taken from getSignal or
    // AddSignal dangles afterwards.
    SignalList.clear();
}

int TCpt::GetSamplesCount() const
{
    // The count is taken from the first signal alone. Other signals may hold fewer samples, for
    // example the trimmed derived ones, and a sounding with no signals gives 0.
    return SignalList.empty() ? 0 : static_cast<int>(SignalList.front()->ValueList.size());
}

void TCpt::EnableDepthCorrection(bool Correct)
{
    // Changes only how samples are looked up and placed. No sample's Length or Depth is altered
    // here.
    for (const auto &signal : SignalList)
        signal->UseDepth = Correct;
}

void TCpt::CreateSignalStringList()
{
    // Appends without clearing the list first. A second call therefore adds every name again, and
    // kinds with an empty short name add empty entries.
    for (const auto &signal : SignalList)
        SignalStringList.append(getSignalStr(signal->SignalIdent));
}

bool TCpt::SignalPressent(const QString &ASignalStr) const
{
    // Compares against the XML name, not the short name. For example, "uo" is found for u0, and
    // "MagRt_up" for MagResultant_B1.
    for (const auto &signal : SignalList) {
        if (getSignalStrXML(signal->SignalIdent) == ASignalStr)
            return true;
    }
    return false;
}

QString TCpt::getSignalStr(TSignalIdent ASignalIdent)
{
    // Indexes the table by ordinal with no range check. The kind must be one of the
    // SignalIdentCount enumerators.
    return QString::fromUtf16(SignalNameTable[Ord(ASignalIdent)].Short);
}

QString TCpt::getSignalStrXML(TSignalIdent ASignalIdent)
{
    return QString::fromUtf16(SignalNameTable[Ord(ASignalIdent)].Xml);
}

std::unique_ptr<TCpt> TCpt::clone() const
{
    // The new sounding's constructor sets its own defaults and the current time first. The header
    // fields below then overwrite them.
    auto copy = std::make_unique<TCpt>();

    copy->ClientName = ClientName;
    copy->JobNumber = JobNumber;
    copy->ProjectName = ProjectName;
    copy->SoundingNr = SoundingNr;
    copy->ConeNumber = ConeNumber;
    copy->CalibrationDate = CalibrationDate;
    copy->NrChannels = NrChannels;
    copy->StartDate = StartDate;
    copy->StartTime = StartTime;
    copy->Location = Location;
    copy->TestNumber = TestNumber;
    copy->Operator = Operator;
    copy->GroundLevel = GroundLevel;
    copy->PreDrill = PreDrill;
    copy->EndTime = EndTime;
    copy->LowestPointTime = LowestPointTime;
    copy->PenetrationLength = PenetrationLength;
    copy->JobDescription = JobDescription;
    copy->Waterlevel = Waterlevel;
    copy->FileName = FileName;
    copy->DepthInterval_cm = DepthInterval_cm;
    copy->Remark = Remark;
    copy->Remark2 = Remark2;
    copy->RemarkOnDepth = RemarkOnDepth;
    copy->Zid = Zid;
    copy->ZidSystem = ZidSystem;
    copy->TestStandardName = TestStandardName;
    copy->XYIDSystemCode = XYIDSystemCode;
    copy->XYIDSystem = XYIDSystem;
    copy->XID_EW = XID_EW;
    copy->YID_NS = YID_NS;
    copy->XID_EW_Str = XID_EW_Str;
    copy->YID_NS_Str = YID_NS_Str;
    copy->LocalGrid_X_Offset = LocalGrid_X_Offset;
    copy->LocalGrid_Y_Offset = LocalGrid_Y_Offset;
    copy->CompanyName = CompanyName;
    copy->CompanyAdres = CompanyAdres;
    copy->CompanyAreaCode = CompanyAreaCode;
    copy->StopCriteria = StopCriteria;
    copy->StopCriteria_other = StopCriteria_other;
    copy->MT11_unusual_circumstances = MT11_unusual_circumstances;
    copy->MT20 = MT20;
    copy->MT21 = MT21;
    copy->MT101_kvk = MT101_kvk;
    copy->MT101_naam = MT101_naam;
    copy->MT102 = MT102;
    copy->MT103 = MT103;
    copy->MT104_kvk = MT104_kvk;
    copy->MT104_naam = MT104_naam;
    copy->MT105 = MT105;
    copy->MT106_kvk = MT106_kvk;
    copy->MT106_naam = MT106_naam;
    copy->MT107 = MT107;
    copy->MT108 = MT108;
    copy->MT109 = MT109;
    copy->MT110 = MT110;
    copy->MT111 = MT111;
    copy->MT112 = MT112;
    copy->MT113 = MT113;
    copy->MT114 = MT114;
// Copies each MT115 .. MT1110 text named by the list macro, one assignment per name.
#define TARVANE_COPY_FIELD(name) copy->name = name;
    TARVANE_FOR_EACH_MT_TEXT(TARVANE_COPY_FIELD)
#undef TARVANE_COPY_FIELD
    copy->Unit_type = Unit_type;
    copy->OtherTypeOfRig = OtherTypeOfRig;
    copy->CPT_Unit_name = CPT_Unit_name;
    copy->AnchoringUsed = AnchoringUsed;
    copy->CapacityOfTheRig = CapacityOfTheRig;
    copy->Application_class = Application_class;
    copy->CasingDepth = CasingDepth;
    copy->StartAtGroundLevel = StartAtGroundLevel;
    copy->PlotDblDepthAxes = PlotDblDepthAxes;
    copy->Magnetometer = Magnetometer;
    copy->UseWaterlevel = UseWaterlevel;
    copy->UsePreDrill = UsePreDrill;

    // Depth-corrected and backup copies see every change of the cone, the
    // measurement variables and the dissipation-file list made through any holder.
    copy->ConeInformation = ConeInformation;
    copy->factors = factors;
    copy->ChildFileNames = ChildFileNames;

    // The rows without reading are copied with the sounding, so a GEF writer given the copy writes
    // the same void rows.
    copy->RowsWithoutReading = RowsWithoutReading;
    // Reserving the final size up front means the vector does not reallocate while the signals are
    // added.
    copy->SignalList.reserve(SignalList.size());
    for (const auto &signal : SignalList) {
        copy->AddSignal(signal->clone());
        // IdentSet is built only from the signals that were actually copied. Kinds still flagged
        // in this sounding's IdentSet without a signal, such as those left by ClearSignalList, are
        // not flagged in the copy.
        copy->IdentSet.set(signal->SignalIdent);
    }
    // Delivery framework, measurers, reaction force, MT42/MT43, the magnetometer scale
    // and interface, Ec_Conus, DepthCorrected, HydraulicSensor, TempSensorType and
    // SignalStringList keep the defaults of a new sounding.
    return copy;
}

// Overwrites the delivery fields listed here with the program defaults, whatever the sounding held
// before. Any other header field is left unchanged.
void TCpt::InitCptWithConstValues(const TConstValues &ConstValues)
{
    MT11_unusual_circumstances = ConstValues.f_MT11_unusual_circumstances;
    MT101_kvk = ConstValues.f_MT101_kvk;
    MT101_naam = ConstValues.f_MT101_naam;
    MT102 = ConstValues.f_MT102;
    MT103 = ConstValues.f_MT103;
    MT104_naam = ConstValues.f_MT104_naam;
    MT105 = ConstValues.f_MT105;
    MT106_naam = ConstValues.f_MT106_naam;
    MT107 = ConstValues.f_MT107;
    MT108 = ConstValues.f_MT108;
    MT109 = ConstValues.f_MT109;
    MT110 = ConstValues.f_MT110;
    MT111 = ConstValues.f_MT111;
    MT112 = ConstValues.f_MT112;
    MT113 = ConstValues.f_MT113;
    MT114 = ConstValues.f_MT114;
// Token pasting maps each text to its default, for example MT115 to ConstValues.f_MT115.
#define TARVANE_TAKE_DEFAULT(name) name = ConstValues.f_##name;
    TARVANE_FOR_EACH_MT_TEXT(TARVANE_TAKE_DEFAULT)
#undef TARVANE_TAKE_DEFAULT
}

// --- TCPTFileInfo ---------------------------------------------------------------------

TCPTFileInfo::TCPTFileInfo(const QString &AFileName, bool AIsFile, TCPTFileType ACPTFileType)
    : CPTFileType(ACPTFileType), IsFile(AIsFile)
{
    // Only '/' is treated as a separator. Without one, lastIndexOf gives -1, so FilePath is empty
    // and FileName is the whole string. For "a/b/c.gef", slash is 3, which gives FilePath "a/b/"
    // and FileName "c.gef".
    const qsizetype slash = AFileName.lastIndexOf(QLatin1Char('/'));
    FilePath = AFileName.left(slash + 1);
    FileName = AFileName.mid(slash + 1);
}
