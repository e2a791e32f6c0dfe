/*
 * Fills a TConstValues with its starting values in two ways: the constructor and Reset both call
 * SetSharedDefaults first for the values they agree on, then assign the fields where they differ.
 * The order matters, because SetSharedDefaults zeroes the delivery dates, which Reset then stamps
 * afresh. Fields that neither SetSharedDefaults nor Reset assigns keep whatever the instance
 * already held.
 */
#include "model/ConstValues.h"

namespace
{
// Kept in an unnamed namespace so only this file sees it. SetSharedDefaults copies it into
// f_standard, so the constructor and Reset restore the same text.
const QString DefaultStandard = QStringLiteral("Test according ISO 22476-1");
}

TConstValues::TConstValues()
{
    SetSharedDefaults();
    f_correctdepthbool = false;
    f_shiftfscm = 8;
    f_shiftfscm15 = 10;
    f_shiftECbool = true;
    f_shift_module_signals = 36;
    f_filterqc = false;
    f_filterfs = false;
    f_filteru = false;
    f_filter_ires = false;
    f_filter_ires_MAVG = false;
    f_filter_magneto_MAVG = false;
    f_filterqstqt = false;
    f_filterfactor = 1;
    f_SaveUxoInSeperateFiles = false;
    f_standardbool = true;
    f_CompanyName.clear();
    f_CompanyNumber.clear();
    f_LandCode = QStringLiteral("31");
}

void TConstValues::Reset()
{
    SetSharedDefaults();
    f_correctdepthbool = true;
    f_shiftfscm = 7;
    // Read once so all five dates get the same instant. SetSharedDefaults has just set them to 0,
    // which is why these assignments must come after it.
    const rtl::TDateTime now = rtl::Now();
    f_MT105 = now;
    f_MT107 = now;
    f_MT112 = now;
    f_MT113 = now;
    f_MT114 = now;
}

void TConstValues::SetSharedDefaults()
{
    f_filterbool = false;
    f_shiftfsbool = true;
    f_standard = DefaultStandard;

    // Each saturated weight below is at least the dry weight of the same band, and equal to it in
    // the 5-10 and 10-and-more bands.
    f_gammadry06 = 19;
    f_gammadry08 = 18;
    f_gammadry11 = 17;
    f_gammadry14 = 16.5;
    f_gammadry20 = 18.5;
    f_gammadry30 = 18;
    f_gammadry40 = 16;
    f_gammadry50 = 14;
    f_gammadry100 = 13;
    f_gammadry100p = 11;
    f_gammasaturated06 = 21;
    f_gammasaturated08 = 20;
    f_gammasaturated11 = 20;
    f_gammasaturated14 = 20;
    f_gammasaturated20 = 20;
    f_gammasaturated30 = 19;
    f_gammasaturated40 = 20;
    f_gammasaturated50 = 14.5;
    f_gammasaturated100 = 13;
    f_gammasaturated100p = 11;

    // Of the min/max pairs, only B has equal values (0.55 both); A and C differ between the two
    // cases.
    f_drAmin = 157;
    f_drAmax = 181;
    f_drBmin = 0.55;
    f_drBmax = 0.55;
    f_drCmin = 2.41;
    f_drCmax = 2.61;
    f_SuNkmin = 12;
    f_SuNkmax = 20;
    f_phiA = 0.105;
    f_phiB = 0.16;
    f_icA = 3.47;
    f_icB = 1.22;
    f_N60Pa = 100;
    f_AlphaTip = 0.8;
    f_AlphaSleeve = 1;

    f_MT11_unusual_circumstances.clear();
    f_MT101_kvk.clear();
    f_MT101_naam.clear();
    f_MT102.clear();
    f_MT103.clear();
    f_MT104_naam.clear();
    // Dates go to 0 and the flags to false. The constructor keeps these zeros, while Reset
    // overwrites the five dates with the current time afterwards.
    f_MT105 = 0;
    f_MT106_naam.clear();
    f_MT107 = 0;
    f_MT108.clear();
    f_MT109 = false;
    f_MT110 = false;
    f_MT111 = false;
    f_MT112 = 0;
    f_MT113 = 0;
    f_MT114 = 0;
    f_MT115.clear();
    f_MT116.clear();
    f_MT117.clear();
    f_MT118.clear();
    f_MT119.clear();
    f_MT120.clear();
    f_MT121.clear();
    f_MT122.clear();
    f_MT123.clear();
    f_MT124.clear();
    f_MT125.clear();
    f_MT126.clear();
    f_MT127.clear();
    f_MT128.clear();
    f_MT1000.clear();
    f_MT1001.clear();
    f_MT1002.clear();
    f_MT1003.clear();
    f_MT1004.clear();
    f_MT1005.clear();
    f_MT1006.clear();
    f_MT1007.clear();
    f_MT1008.clear();
    f_MT1009.clear();
    f_MT1010.clear();
    f_MT1011.clear();
    f_MT1012.clear();
    f_MT1013.clear();
    f_MT1014.clear();
    f_MT1015.clear();
    f_MT1016.clear();
    f_MT1017.clear();
    f_MT1018.clear();
    f_MT1019.clear();
    f_MT1020.clear();
    f_MT1100.clear();
    f_MT1101.clear();
    f_MT1102.clear();
    f_MT1103.clear();
    f_MT1104.clear();
    f_MT1105.clear();
    f_MT1106.clear();
    f_MT1107.clear();
    f_MT1108.clear();
    f_MT1109.clear();
    f_MT1110.clear();
}
