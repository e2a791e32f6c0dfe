// The program-wide constants and preferences: shifts, filter switches, soil unit
// weights per friction-ratio band, the constants of the derived-signal formulas, the
// test standard text, the company identification and the defaults of the BRO delivery
// texts. One instance, owned by the main window state; formulas, readers, writers and
// sheets read its fields directly.
#pragma once

#include "platform/RunTime.h"

#include <QString>

class TConstValues
{
  public:
    TConstValues();

    // The preferences dialog's "Default values". Differs from the constructor in
    // shiftfscm (7, not 8) and correctdepthbool (True); it leaves the shifts of the
    // 15 cm² cone and the modules, the filter switches and factor, standardbool, the
    // UXO switch and the company fields alone, and dates the BRO defaults now.
    void Reset();

    bool operator==(const TConstValues &) const = default;

    const QString &CompanyName() const { return f_CompanyName; }
    void setCompanyName(const QString &value) { f_CompanyName = value; }
    const QString &CompanyNumber() const { return f_CompanyNumber; }
    void setCompanyNumber(const QString &value) { f_CompanyNumber = value; }
    // Country code, digits only.
    const QString &LandCode() const { return f_LandCode; }
    void setLandCode(const QString &value) { f_LandCode = value; }
    const QString &standard() const { return f_standard; }
    void setStandard(const QString &value) { f_standard = value; }
    bool standardbool() const { return f_standardbool; }
    void setStandardbool(bool value) { f_standardbool = value; }

    // Kept in the settings file; depth correction itself follows the main window's
    // option "Correct depth with inclination".
    bool f_correctdepthbool = false;
    // "Filter when opening CPT".
    bool f_filterbool = false;
    // "Shift fs when opening Zero/One -file".
    bool f_shiftfsbool = false;
    // Tip-to-sleeve distance (cm) of a 10 cm² cone, copied into new soundings.
    double f_shiftfscm = 0;
    // The same for a 15 cm² cone with a 225 cm² sleeve.
    double f_shiftfscm15 = 0;
    bool f_shiftECbool = false;
    // "Shift Mag/Ec (cm)".
    double f_shift_module_signals = 0;
    bool f_filterqc = false;
    bool f_filterfs = false;
    bool f_filteru = false;
    bool f_filter_ires = false;
    bool f_filter_ires_MAVG = false;
    bool f_filter_magneto_MAVG = false;
    bool f_filterqstqt = false;
    // Number of filter passes over an opened sounding.
    int f_filterfactor = 0;
    bool f_SaveUxoInSeperateFiles = false;
    QString f_standard;
    // True: the sheets print f_standard instead of the sounding's own test standard.
    bool f_standardbool = false;

    // Soil unit weight (kN/m³) above the water table per friction-ratio band (%):
    // 0-0.6, 0.6-0.8, 0.8-1.1, 1.1-1.4, 1.4-2, 2-3, 3-4, 4-5, 5-10, 10 and more.
    double f_gammadry06 = 0, f_gammadry08 = 0, f_gammadry11 = 0, f_gammadry14 = 0, f_gammadry20 = 0;
    double f_gammadry30 = 0, f_gammadry40 = 0, f_gammadry50 = 0, f_gammadry100 = 0, f_gammadry100p = 0;
    // The same below the water table.
    double f_gammasaturated06 = 0, f_gammasaturated08 = 0, f_gammasaturated11 = 0, f_gammasaturated14 = 0;
    double f_gammasaturated20 = 0, f_gammasaturated30 = 0, f_gammasaturated40 = 0, f_gammasaturated50 = 0;
    double f_gammasaturated100 = 0, f_gammasaturated100p = 0;

    // C0, C1 and C2 of the relative density, consolidated (min) and over-consolidated (max).
    double f_drAmin = 0, f_drAmax = 0;
    double f_drBmin = 0, f_drBmax = 0;
    double f_drCmin = 0, f_drCmax = 0;
    // Cone factor Nk: SuNkmin gives the maximum undrained shear strength, SuNkmax the minimum.
    double f_SuNkmin = 0, f_SuNkmax = 0;
    // a and b of the internal friction angle and of the soil behaviour type index.
    double f_phiA = 0, f_phiB = 0;
    double f_icA = 0, f_icB = 0;
    // Reference stress pa of N60, kPa.
    double f_N60Pa = 0;
    // Net area ratios of cone tip and sleeve, copied into new soundings.
    double f_AlphaTip = 0;
    double f_AlphaSleeve = 0;

    QString f_CompanyName;
    QString f_CompanyNumber;
    QString f_LandCode;

    // Defaults of the BRO delivery texts; the number is the GEF MEASUREMENTTEXT number.
    QString f_MT11_unusual_circumstances;
    QString f_MT101_kvk, f_MT101_naam;
    QString f_MT102, f_MT103;
    QString f_MT104_naam;
    rtl::TDateTime f_MT105 = 0;
    QString f_MT106_naam;
    rtl::TDateTime f_MT107 = 0;
    QString f_MT108;
    bool f_MT109 = false, f_MT110 = false, f_MT111 = false;
    rtl::TDateTime f_MT112 = 0, f_MT113 = 0, f_MT114 = 0;
    QString f_MT115, f_MT116, f_MT117, f_MT118, f_MT119, f_MT120, f_MT121, f_MT122, f_MT123, f_MT124, f_MT125,
        f_MT126, f_MT127, f_MT128;
    QString f_MT1000, f_MT1001, f_MT1002, f_MT1003, f_MT1004, f_MT1005, f_MT1006, f_MT1007, f_MT1008,
        f_MT1009, f_MT1010, f_MT1011, f_MT1012, f_MT1013, f_MT1014, f_MT1015, f_MT1016, f_MT1017, f_MT1018,
        f_MT1019, f_MT1020;
    QString f_MT1100, f_MT1101, f_MT1102, f_MT1103, f_MT1104, f_MT1105, f_MT1106, f_MT1107, f_MT1108,
        f_MT1109, f_MT1110;

  private:
    // The values that the constructor and Reset give alike.
    void SetSharedDefaults();
};
