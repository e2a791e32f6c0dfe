/*
 * Builds the empty derived signals of a sounding, one factory per kind. Each factory passes a
 * fixed row (ident, calculation method, format or full scale, file flag, colour and captions) to
 * one of two shared builders. A builder creates the TSignal, fills it from the row, marks its
 * ident in the sounding's IdentSet and hands ownership to the sounding through AddSignal,
 * returning the pointer it gets back. Geotechnical rows choose a number format and get a
 * translated long caption; magnetometer rows choose a full scale, always use format fi4_0 and keep
 * both captions as written. CreateVertMagGradient also reads the main window's plot type.
 */
#include "model/CreateNewSignals.h"

#include "model/MainWindowState.h"
#include "platform/Translation.h"

namespace
{

// Colours as 0x00BBGGRR.
constexpr std::uint32_t DarkBlue = 0x7D3F00;
constexpr std::uint32_t Black = 0x000000;
// With red in the low byte, Red is 0x0000FF and Blue 0xFF0000, the reverse of the usual RRGGBB
// reading.
constexpr std::uint32_t Red = 0x0000FF;
constexpr std::uint32_t Green = 0x008000;
constexpr std::uint32_t Blue = 0xFF0000;

// Full scale of the magnetometer results: field strengths in nT, angles in degrees.
constexpr double FieldFullScale = 100000;
// Copied into MaxValue by makeMagnetometer. The three angle signals use 360; every other
// magnetometer signal uses 100000.
constexpr double AngleFullScale = 360;

// One factory's fixed settings. The factories fill it positionally with brace lists, so the member
// order must stay in step with every row in this file. LongCaption is looked up in the caption
// domain; ShortCaption is taken as UTF-8 text.
struct GeotechnicalRow {
    TSignalIdent Ident;
    TCalcMethod Method;
    TFormatId Format;
    bool StoreInFile;
    std::uint32_t Color;
    const char *LongCaption;
    const char *ShortCaption;
};

// Like GeotechnicalRow, but with a full scale in place of a number format, since makeMagnetometer
// fixes the format at fi4_0.
struct MagnetometerRow {
    TSignalIdent Ident;
    TCalcMethod Method;
    double MaxValue;
    bool StoreInFile;
    std::uint32_t Color;
    const char *LongCaption;
    const char *ShortCaption;
};

// Records the ident before moving the pointer. After std::move into AddSignal, signal is empty and
// signal->SignalIdent could no longer be read. The returned pointer is the one AddSignal yields,
// owned by the sounding.
TSignal *addToSounding(TCpt &ASounding, std::unique_ptr<TSignal> signal)
{
    ASounding.IdentSet.set(signal->SignalIdent);
    return ASounding.AddSignal(std::move(signal));
}

// Long caption through the caption domain; the short caption as written.
TSignal *makeGeotechnical(TCpt &ASounding, const GeotechnicalRow &row)
{
    auto signal = std::make_unique<TSignal>();
    signal->SignalIdent = row.Ident;
    signal->CalcMethod = row.Method;
    // No MaxValue is set here, unlike makeMagnetometer, so geotechnical signals keep whatever
    // value TSignal starts with.
    signal->FormatId = row.Format;
    signal->Color = row.Color;
    // Translated at call time, so the stored QString holds the caption in the language active when
    // the signal was made.
    signal->SignalUnitStr = i18n::DGetText(QLatin1String(i18n::kCaptionDomain), row.LongCaption);
    signal->ShortSignalUnitStr = QString::fromUtf8(row.ShortCaption);
    signal->StoreInFile = row.StoreInFile;
    return addToSounding(ASounding, std::move(signal));
}

TSignal *makeMagnetometer(TCpt &ASounding, const MagnetometerRow &row)
{
    auto signal = std::make_unique<TSignal>();
    signal->SignalIdent = row.Ident;
    signal->CalcMethod = row.Method;
    // Every magnetometer signal gets format fi4_0, whatever its row says.
    signal->FormatId = fi4_0;
    signal->Color = row.Color;
    signal->MaxValue = row.MaxValue;
    // Both captions go through fromUtf8 without a domain lookup, so the NPlot texts in the
    // magnetometer rows stay as written.
    signal->SignalUnitStr = QString::fromUtf8(row.LongCaption);
    signal->ShortSignalUnitStr = QString::fromUtf8(row.ShortCaption);
    signal->StoreInFile = row.StoreInFile;
    return addToSounding(ASounding, std::move(signal));
}

using I = TSignalIdent;

} // namespace

// --- Geotechnical signals -------------------------------------------------------------

TSignal *createQT_A(TCpt &ASounding)
{
    // Row order: ident, method, format, StoreInFile, colour, long caption, short caption.
    return makeGeotechnical(ASounding, {I::Qt_a, calcm35, fi4_3, false, DarkBlue,
                                        i18n::NCaption("Total force (Qt) in kN"), i18n::NPlot("Qt in kN")});
}

TSignal *createI_RES(TCpt &ASounding)
{
    // The only geotechnical signal with format fi4_1; every other one in this file uses fi4_3.
    return makeGeotechnical(ASounding, {I::i_res, calcm37, fi4_1, false, DarkBlue,
                                        i18n::NCaption("Inclination in ° (I) "), i18n::NPlot("I in °")});
}

TSignal *createQST(TCpt &ASounding)
{
    return makeGeotechnical(ASounding,
                            {I::Qst, calcm36, fi4_3, false, DarkBlue,
                             i18n::NCaption("Total friction (Qst) in kN"), i18n::NPlot("Qst in kN")});
}

TSignal *createRF(TCpt &ASounding)
{
    // Rf is the only geotechnical signal with StoreInFile true and the only one drawn in Black;
    // every other geotechnical signal here is DarkBlue and not stored.
    return makeGeotechnical(ASounding, {I::Rf, calcm33, fi4_3, true, Black,
                                        i18n::NCaption("Friction ratio (Rf) in %"), i18n::NPlot("Rf in %")});
}

TSignal *createU0(TCpt &ASounding)
{
    return makeGeotechnical(ASounding, {I::u0, calcm12, fi4_3, false, DarkBlue,
                                        i18n::NCaption("Equilibrium pore pressure (u0) in MPa"),
                                        i18n::NPlot("uo in MPa")});
}

TSignal *createUQC(TCpt &ASounding)
{
    return makeGeotechnical(ASounding, {I::uqc, calcm13, fi4_3, false, DarkBlue,
                                        i18n::NCaption("Dynamic pore pressure ratio (u/qc) in MPa"),
                                        i18n::NPlot("u/qc in MPa")});
}

TSignal *createQT(TCpt &ASounding)
{
    return makeGeotechnical(ASounding, {I::Qt, calcm11, fi4_3, false, DarkBlue,
                                        i18n::NCaption("Corrected cone resistance (qt) in MPa"),
                                        i18n::NPlot("qt in MPa")});
}

TSignal *createDU(TCpt &ASounding)
{
    return makeGeotechnical(ASounding,
                            {I::du, calcm16, fi4_3, false, DarkBlue,
                             i18n::NCaption("Excess pore pressure (du) in MPa"), i18n::NPlot("du in MPa")});
}

TSignal *createQE(TCpt &ASounding)
{
    return makeGeotechnical(ASounding, {I::qe, calcm17, fi4_3, false, DarkBlue,
                                        i18n::NCaption("Effective cone resistance (qe) in MPa"),
                                        i18n::NPlot("qe in MPa")});
}

TSignal *createRovztotal(TCpt &ASounding)
{
    return makeGeotechnical(ASounding, {I::rovztotal, calcm18, fi4_3, false, DarkBlue,
                                        i18n::NCaption("Total vertical stress (rov;z) in kPa"),
                                        i18n::NPlot("rov;z in kPa")});
}

TSignal *createRovzeffective(TCpt &ASounding)
{
    return makeGeotechnical(ASounding, {I::rovzeffective, calcm19, fi4_3, false, DarkBlue,
                                        i18n::NCaption("Effective vertical stress (rov;z`) in kPa"),
                                        i18n::NPlot("rov;z` in kPa")});
}

TSignal *createQN(TCpt &ASounding)
{
    return makeGeotechnical(ASounding,
                            {I::qn, calcm20, fi4_3, false, DarkBlue,
                             i18n::NCaption("Net cone resistance (qn) in MPa"), i18n::NPlot("qn in MPa")});
}

TSignal *createBQ(TCpt &ASounding)
{
    return makeGeotechnical(ASounding, {I::bq, calcm21, fi4_3, false, DarkBlue,
                                        i18n::NCaption("Pore pressure ratio (Bq)"), i18n::NPlot("Bq in %")});
}

TSignal *createQNorm(TCpt &ASounding)
{
    return makeGeotechnical(ASounding, {I::qnorm, calcm22, fi4_3, false, DarkBlue,
                                        i18n::NCaption("Normalised cone resistance (qnorm) [Qt]"),
                                        i18n::NPlot("qnorm in MPa")});
}

TSignal *createFNorm(TCpt &ASounding)
{
    return makeGeotechnical(ASounding, {I::fnorm, calcm23, fi4_3, false, DarkBlue,
                                        i18n::NCaption("Normalised friction ratio (fnorm) in %"),
                                        i18n::NPlot("fnorm in %")});
}

TSignal *createDRMin(TCpt &ASounding)
{
    return makeGeotechnical(ASounding,
                            {I::drmin, calcm24, fi4_3, false, DarkBlue,
                             i18n::NCaption("Relative density (consolidated) in %"), i18n::NPlot("DR in %")});
}

TSignal *createDRMax(TCpt &ASounding)
{
    // DRMin and DRMax share the short caption "DR in %", so only their long captions and methods
    // tell them apart.
    return makeGeotechnical(ASounding, {I::drmax, calcm25, fi4_3, false, DarkBlue,
                                        i18n::NCaption("Relative density (over-consolidated) in %"),
                                        i18n::NPlot("DR in %")});
}

TSignal *createIC(TCpt &ASounding)
{
    return makeGeotechnical(ASounding, {I::ic, calcm29, fi4_3, false, DarkBlue,
                                        i18n::NCaption("Soil behaviour type index (Ic)"), i18n::NPlot("Ic")});
}

TSignal *createIFA(TCpt &ASounding)
{
    return makeGeotechnical(ASounding,
                            {I::IFA, calcm26, fi4_3, false, DarkBlue,
                             i18n::NCaption("Internal friction angle in degrees"), i18n::NPlot("IFA in °")});
}

TSignal *createSumin(TCpt &ASounding)
{
    return makeGeotechnical(ASounding, {I::sumin, calcm27, fi4_3, false, DarkBlue,
                                        i18n::NCaption("Min. Undrained shear strength (Su) in kPa"),
                                        i18n::NPlot("Su(min) in kPa")});
}

TSignal *createSumax(TCpt &ASounding)
{
    return makeGeotechnical(ASounding, {I::sumax, calcm28, fi4_3, false, DarkBlue,
                                        i18n::NCaption("Max. Undrained shear strength (Su) in kPa"),
                                        i18n::NPlot("Su(max) in kPa")});
}

TSignal *createSumin_qt(TCpt &ASounding)
{
    // Shares its long caption with createSumin; only the method calcm27qt and the bracketed short
    // caption mark this as the qt-based variant.
    return makeGeotechnical(ASounding, {I::sumin_qt, calcm27qt, fi4_3, false, DarkBlue,
                                        i18n::NCaption("Min. Undrained shear strength (Su) in kPa"),
                                        i18n::NPlot("Su(min) in kPa [su=f(qt,rovz)]")});
}

TSignal *createSumax_qt(TCpt &ASounding)
{
    // Pairs with createSumax in the same way, through calcm28qt and its short caption.
    return makeGeotechnical(ASounding, {I::sumax_qt, calcm28qt, fi4_3, false, DarkBlue,
                                        i18n::NCaption("Max. Undrained shear strength (Su) in kPa"),
                                        i18n::NPlot("Su(max) in kPa [su=f(qt,rovz)]")});
}

TSignal *createSOILFR(TCpt &ASounding)
{
    // SOILFR uses calcm31 and SOILBQ calcm30, so the method numbers do not follow the order of the
    // factories.
    return makeGeotechnical(ASounding,
                            {I::soilfr, calcm31, fi4_3, false, DarkBlue,
                             i18n::NCaption("Soil Classification (using Fr)"), i18n::NPlot("Soil")});
}

TSignal *createSOILBQ(TCpt &ASounding)
{
    return makeGeotechnical(ASounding,
                            {I::soilbq, calcm30, fi4_3, false, DarkBlue,
                             i18n::NCaption("Soil Classification (using Bq)"), i18n::NPlot("Soil Bq")});
}

TSignal *createSOILAVG(TCpt &ASounding)
{
    // Built through the usual row so that ident, method, colour and ownership come from
    // makeGeotechnical. Only the short caption is changed, after the signal is already in the
    // sounding.
    TSignal *signal = makeGeotechnical(ASounding, {I::soilavg, calcm32, fi4_3, false, DarkBlue,
                                                   i18n::NCaption("Soil Classification (avg. of Fr and Bq)"),
                                                   i18n::NPlot("Soil (avg. Fr and Bq)")});
    // The only short caption that follows the program language.
    signal->ShortSignalUnitStr = i18n::DGetText(QLatin1String(i18n::kCaptionDomain), "Soil (avg. Fr and Bq)");
    return signal;
}

TSignal *createN60(TCpt &ASounding)
{
    return makeGeotechnical(ASounding,
                            {I::n60, calcm34, fi4_3, false, DarkBlue,
                             i18n::NCaption("Equivalent SPT N60 Value"), i18n::NPlot("N60 Value")});
}

TSignal *CreateSoundingSpeed(TCpt &ASounding)
{
    return makeGeotechnical(ASounding,
                            {I::SoundingSpeed, calcm38, fi4_3, false, DarkBlue,
                             i18n::NCaption("Sounding speed in cm/s"), i18n::NPlot("Sounding speed")});
}

// --- Magnetometer signals -------------------------------------------------------------

TSignal *CreateMagResultant_B2(TCpt &ASounding)
{
    // Row order here: ident, method, full scale, StoreInFile, colour, long caption, short caption.
    return makeMagnetometer(ASounding,
                            {I::MagResultant_B2, calcm1001, FieldFullScale, false, Red,
                             i18n::NPlot("B2 resultant (down) [nT]"), i18n::NPlot("B2 res. (down) [nT]")});
}

TSignal *CreateMagResultant_B1(TCpt &ASounding)
{
    return makeMagnetometer(ASounding,
                            {I::MagResultant_B1, calcm1004, FieldFullScale, false, Red,
                             i18n::NPlot("B1 resultant (up) [nT]"), i18n::NPlot("B1 res. (up) [nT]")});
}

// Reads the global MainWindow, so it must only be called while that object exists. The short
// caption is the same in both cases; only the long caption depends on DutchPlot.
TSignal *CreateVertMagGradient(TCpt &ASounding)
{
    // The standard sheet draws both gradients in one column, the page-layout plot
    // gives each its own.
    const char *longCaption =
        MainWindow->PlotType() == DutchPlot
            ? i18n::NPlot(
                  "Vertical and total magnetic field gradient [nT/cm]*1000 (Vertical = green, Total = red)")
            : i18n::NPlot("Vertical gradient [nT/cm]");
    return makeMagnetometer(ASounding, {I::VertMagGradient, calcm1002, FieldFullScale, false, Green,
                                        longCaption, i18n::NPlot("Vertical gradient [nT/cm]")});
}

TSignal *CreateTotalMagGradient(TCpt &ASounding)
{
    // Same full scale and colour as the vertical gradient; only ident, method and captions differ.
    return makeMagnetometer(ASounding, {I::TotalMagGradient, calcm1003, FieldFullScale, false, Green,
                                        i18n::NPlot("Total magnetic field gradient [nT/cm]"),
                                        i18n::NPlot("Total gradient [nT/cm]")});
}

TSignal *CreateMag_X2_X1(TCpt &ASounding)
{
    // The X, Y and Z differences are, with Rf, the only signals in this file stored in files. They
    // are drawn in Black, Green and Blue in turn.
    return makeMagnetometer(ASounding, {I::MagX2_X1_diff, calcm1011, FieldFullScale, true, Black,
                                        i18n::NPlot("X-direction magnetic field Diff [nT]"),
                                        i18n::NPlot("Mag X Diff [nT]")});
}

TSignal *CreateMag_Y2_Y1(TCpt &ASounding)
{
    return makeMagnetometer(ASounding, {I::MagY2_Y1_diff, calcm1012, FieldFullScale, true, Green,
                                        i18n::NPlot("Y-direction magnetic field Diff [nT]"),
                                        i18n::NPlot("Mag Y Diff[nT]")});
}

TSignal *CreateMag_Z2_Z1(TCpt &ASounding)
{
    return makeMagnetometer(ASounding, {I::MagZ2_Z1_diff, calcm1013, FieldFullScale, true, Blue,
                                        i18n::NPlot("Z-direction magnetic field [nT]"),
                                        i18n::NPlot("Mag Z Diff  [nT]")});
}

TSignal *CreateMag_MagResultantH1(TCpt &ASounding)
{
    // The H1 and H2 resultants share colour Blue and the field full scale; methods calcm1007 and
    // calcm1008 tell the upper and lower sensors apart.
    return makeMagnetometer(ASounding,
                            {I::MagResultant_Hor_H1, calcm1007, FieldFullScale, false, Blue,
                             i18n::NPlot("Total horizontaal sensor up"), i18n::NPlot("Hor up  [nT]")});
}

TSignal *CreateMag_MagResultantH2(TCpt &ASounding)
{
    return makeMagnetometer(ASounding,
                            {I::MagResultant_Hor_H2, calcm1008, FieldFullScale, false, Blue,
                             i18n::NPlot("Total horizontaal sensor down"), i18n::NPlot("Hor down  [nT]")});
}

TSignal *CreateMag_MagResultantH1_Angle(TCpt &ASounding)
{
    // Takes AngleFullScale, so MaxValue is 360 instead of 100000.
    return makeMagnetometer(ASounding, {I::MagResultant_Hor_H1_inc, calcm1009, AngleFullScale, false, Blue,
                                        i18n::NPlot("Horizontal angle upper sensor [°]"),
                                        i18n::NPlot("Hor angle up [°]")});
}

TSignal *CreateMag_MagResultantH2_Angle(TCpt &ASounding)
{
    return makeMagnetometer(ASounding, {I::MagResultant_Hor_H2_inc, calcm1010, AngleFullScale, false, Blue,
                                        i18n::NPlot("Horizontal angle lower sensor [°]"),
                                        i18n::NPlot("Hor angle down [°]")});
}

TSignal *CreateMag_H2_inc_Min_H2_inc(TCpt &ASounding)
{
    // The angle difference uses the same 360 full scale as the single angles.
    return makeMagnetometer(ASounding, {I::MagResultant_H2_inc_Min_MagResultant_Hor_H1_inc, calcm1014,
                                        AngleFullScale, false, Blue, i18n::NPlot("H2 angle - H1 angle [°]"),
                                        i18n::NPlot("H2 angle - H1 angle [°]")});
}

TSignal *CreateMag_B2_min_B1(TCpt &ASounding)
{
    // Keeps the field full scale of the two resultants it is named after, but is drawn in Blue
    // where they are Red.
    return makeMagnetometer(ASounding, {I::MagResultant_B2_B1, calcm1005, FieldFullScale, false, Blue,
                                        i18n::NPlot("B2 - B1 [nT]"), i18n::NPlot("B2 - B1 [nT]")});
}
