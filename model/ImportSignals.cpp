/*
 * Builds a sounding's measured-signal list from its cone's signal set and its optional sensors.
 * FillSignalListFromConeInfo clears the list, then appendConeSignals runs a fixed sequence of
 * appenders for the cone's set, and the hydraulic, magnetometer and conductivity flags add their
 * signals after those. Every appender goes through append, which turns a SignalTemplate into a
 * TSignal, marks its kind in IdentSet and hands the signal to the sounding. Ranges come from the
 * cone's channel calibrations through channelMaxValue or are fixed numbers. The temperature and
 * magnetometer appenders also ask questions through MainWindow and store the answers on the
 * sounding.
 */
#include "model/ImportSignals.h"

#include "model/MainWindowState.h"
#include "model/sounding.h"
#include "platform/Translation.h"

#include <cstdint>

namespace
{

// Curve colours, 0x00BBGGRR.
constexpr std::uint32_t clRed = 0x0000FF;
constexpr std::uint32_t clBlue = 0xFF0000;
constexpr std::uint32_t clGreen = 0x008000;
constexpr std::uint32_t clFuchsia = 0xFF00FF;
constexpr std::uint32_t clBlack = 0;

// Only channels 1 to 5 have a calibration here; any other source, such as ch6 to ch8 or timepos,
// gives 0. Appenders that read such a source take their range from a channel 1 to 5 or from a
// fixed number.
double channelMaxValue(const TCpt &Cpt, TSignalSource Channel)
{
    const TConeInfoObject &cone = *Cpt.ConeInformation;
    switch (Channel) {
    case ch1:
        return cone.Channel1Cal().MaxValue;
    case ch2:
        return cone.Channel2Cal().MaxValue;
    case ch3:
        return cone.Channel3Cal().MaxValue;
    case ch4:
        return cone.Channel4Cal().MaxValue;
    case ch5:
        return cone.Channel5Cal().MaxValue;
    default:
        return 0;
    }
}

// Everything append copies onto a new signal; the captions are the char16_t texts that i18n::NPlot
// returns, and they become QString only in append.
struct SignalTemplate {
    TSignalIdent Ident;
    TSignalSource Source;
    TCalcMethod Method;
    double MaxValue;
    TFormatId Format;
    std::uint32_t Color;
    const char16_t *LongCaption;
    const char16_t *ShortCaption;
};

// A kind appended twice still gives two signals in the list: for example, a CFIPT cone with
// Ec_Conus set gets Temperature from both appendTemperature and appendConductivity.
void append(TCpt &Cpt, const SignalTemplate &Template)
{
    auto signal = std::make_unique<TSignal>();
    signal->SignalIdent = Template.Ident;
    signal->SignalSource = Template.Source;
    signal->CalcMethod = Template.Method;
    signal->MaxValue = Template.MaxValue;
    signal->FormatId = Template.Format;
    signal->Color = Template.Color;
    signal->SignalUnitStr = QString::fromUtf16(Template.LongCaption);
    signal->ShortSignalUnitStr = QString::fromUtf16(Template.ShortCaption);
    signal->StoreInFile = true;
    Cpt.IdentSet.set(Template.Ident);
    Cpt.AddSignal(std::move(signal));
}

// --- The templates --------------------------------------------------------------------

using enum TSignalIdent;

// CT_D and CFT_D pass ch2, and the range then comes from channel 2 as well, because the range is
// read from the source passed.
void appendQc(TCpt &Cpt, TSignalSource Source = ch1)
{
    append(Cpt, {qc, Source, calcm1, channelMaxValue(Cpt, Source), fi4_3, clRed,
                 i18n::NPlot(u"Cone resistance (qc) in MPa"), i18n::NPlot(u"qc in MPa")});
}

// The qc_a kind, used only by CT_A, always on channel 1.
void appendQcA(TCpt &Cpt)
{
    append(Cpt, {qc_a, ch1, calcm1, channelMaxValue(Cpt, ch1), fi4_3, clRed,
                 i18n::NPlot(u"Cone resistance (qc) in MPa"), i18n::NPlot(u"qc in MPa")});
}

// The range is always channel 2's; only the method varies, and fi4_4 writes four decimals.
void appendFs(TCpt &Cpt, TCalcMethod Method)
{
    append(Cpt, {fs, ch2, Method, channelMaxValue(Cpt, ch2), fi4_4, clBlue,
                 i18n::NPlot(u"Sleeve friction (fs) in MPa"), i18n::NPlot(u"fs in MPa")});
}

// fs of the cone: channel 2 of a subtraction cone reads cone and sleeve together.
void appendFs(TCpt &Cpt)
{
    appendFs(Cpt, Cpt.ConeInformation->ConeType() == ctSubtraction ? calcm2 : calcm1);
}

void appendFsSubtraction(TCpt &Cpt)
{
    // CFT_D always gets the subtraction method, whatever ConeType reports.
    appendFs(Cpt, calcm2);
}

void appendQst(TCpt &Cpt)
{
    append(Cpt, {Qst, ch2, calcm1, channelMaxValue(Cpt, ch2), fi4_3, clBlue,
                 i18n::NPlot(u"Total friction (Qst) in kN"), i18n::NPlot(u"Qst in kN")});
}

// Source and range channel are passed separately: CFIIPTF reads Qt from ch7, for which
// channelMaxValue returns 0, so its range comes from ch5.
void appendQt(TCpt &Cpt, TSignalSource Source, TSignalSource MaxValueFrom)
{
    append(Cpt, {Qt_a, Source, calcm1, channelMaxValue(Cpt, MaxValueFrom), fi4_3, clGreen,
                 i18n::NPlot(u"Total force (Qt) in kN"), i18n::NPlot(u"Qt in kN")});
}

void appendI(TCpt &Cpt)
{
    append(Cpt, {i_res, ch4, calcm3, channelMaxValue(Cpt, ch4), fi4_1, clFuchsia,
                 i18n::NPlot(u"Inclination in ° (I)"), i18n::NPlot(u"I in °")});
}

// Both axes read their range from channel 4, though Y is read from channel 5.
void appendIxIy(TCpt &Cpt, std::uint32_t Color)
{
    append(Cpt, {i_x, ch4, calcm6, channelMaxValue(Cpt, ch4), fi4_3, Color,
                 i18n::NPlot(u"Inclination x [°] (I(x))"), i18n::NPlot(u"I(x) in °")});
    append(Cpt, {i_y, ch5, calcm7, channelMaxValue(Cpt, ch4), fi4_3, Color,
                 i18n::NPlot(u"Inclination y [°] (I(y))"), i18n::NPlot(u"I(y) in °")});
}

void appendU2(TCpt &Cpt)
{
    append(Cpt, {u2, ch3, calcm9, channelMaxValue(Cpt, ch3), fi4_3, clGreen,
                 i18n::NPlot(u"Dynamic pore pressure (u) in MPa"), i18n::NPlot(u"u2 in MPa")});
}

void appendTime(TCpt &Cpt)
{
    // timepos has no calibration, so the sample time takes channel 1's maximum as its range.
    append(Cpt, {SampleTime, timepos, calcm39, channelMaxValue(Cpt, ch1), fi4_3, clBlue,
                 i18n::NPlot(u"Sample time in s (vs)"), i18n::NPlot(u"vs in s")});
}

// The sensor type decides the formula and the channel of the temperature.
void appendTemperature(TCpt &Cpt)
{
    // Only item 0 selects the GP sensor on ch5; any other answer, including the stored default
    // item 1, keeps ch6 and ADA1. Either way the range is channel 3's, and each call sets
    // TempSensorType on the sounding.
    TSignalSource source = ch6;
    if (MainWindow->SelectTemperatureSensor() == 0) {
        Cpt.TempSensorType = TTemp_GP;
        source = ch5;
    } else {
        Cpt.TempSensorType = TTemp_ADA1;
    }
    append(Cpt, {Temperature, source, Calcm2000, channelMaxValue(Cpt, ch3), fi4_3, clGreen,
                 i18n::NPlot(u"Temperature"), i18n::NPlot(u"t (°C)")});
}

void appendQtHydraulic(TCpt &Cpt)
{
    // With a cone set that already appends Qt_a, such as CT_A, the list then holds two Qt_a
    // signals.
    append(Cpt, {Qt_a, ch7, Calcm2001, channelMaxValue(Cpt, ch2), fi4_3, clGreen,
                 i18n::NPlot(u"Total force (Qt) in kN"), i18n::NPlot(u"Qt in kN")});
}

void appendMagnetometer(TCpt &Cpt, TPlotType PlotType)
{
    // Indexes 0 to 2 follow the order of MagnetoFullScaleItems.
    const TChoiceAnswer answer = MainWindow->SelectMagnetoFullScale();
    switch (answer.ItemIndex) {
    case 0:
        Cpt.MagnetoFullScale = MagFS_100mT;
        break;
    case 1:
        Cpt.MagnetoFullScale = MagFS_250mT;
        break;
    case 2:
        Cpt.MagnetoFullScale = MagFS_GP_Dig;
        break;
    // Any other index leaves the sounding's previous MagnetoFullScale as it was.
    default:
        break;
    }
    // Checked is the dialog's "Interface used" box.
    Cpt.MagnetoInterfaceUsed = answer.Checked;

    // The standard sheet draws the three axes and the resultant in one column.
    const bool dutch = PlotType == DutchPlot;
    // One literal, so that the catalogues find the whole caption.
    // clang-format off
    const char16_t *const magneticXyzDutch =
        i18n::NPlot(u"XYZ-direction magnetic field [nT]*1000 (X = Black, Y = Green, Z = Blue, Resultant = Red)");
    // clang-format on
    append(Cpt, {MagX, ch6, calcm1000, 100000, fi4_0, clGreen,
                 dutch ? magneticXyzDutch : i18n::NPlot(u"X-direction magnetic field [nT]"),
                 i18n::NPlot(u"X-direction [nT]")});
    // Y and Z follow X on ch7 and ch8 with the same method, fixed range and format; on the Dutch
    // sheet only X carries the combined caption, and Y and Z add the *1000 factor.
    append(Cpt, {MagY, ch7, calcm1000, 100000, fi4_0, clGreen,
                 dutch ? i18n::NPlot(u"Y-direction magnetic field [nT]*1000")
                       : i18n::NPlot(u"Y-direction magnetic field [nT]"),
                 i18n::NPlot(u"Y-direction [nT]")});
    append(Cpt, {MagZ, ch8, calcm1000, 100000, fi4_0, clGreen,
                 dutch ? i18n::NPlot(u"Z-direction magnetic field [nT]*1000")
                       : i18n::NPlot(u"Z-direction magnetic field [nT]"),
                 i18n::NPlot(u"Z-direction [nT]")});
}

void appendConductivity(TCpt &Cpt)
{
    // Three signals on ch6 to ch8 that share one method and take fixed ranges instead of
    // calibration values.
    append(Cpt, {Er_GeoPoint, ch6, Calcm2002, 100, fi4_0, clGreen, i18n::NPlot(u"Permitivity"),
                 i18n::NPlot(u"Permitivity")});
    append(Cpt, {Ec_GeoPoint, ch7, Calcm2002, 100000, fi4_0, clGreen, i18n::NPlot(u"Conductivity in S/m"),
                 i18n::NPlot(u"Conductivity in S/m")});
    append(Cpt, {Temperature, ch8, Calcm2002, 100, fi4_0, clGreen, i18n::NPlot(u"Temperature"),
                 i18n::NPlot(u"t (°C)")});
}

// The signals of the cone's set, in the order the zero-one file holds its channels.
void appendConeSignals(TCpt &Cpt)
{
    // Every handled set except CT_D and CFT_D appends the sample time; each set ending in T calls
    // appendTemperature, which asks its question again unless "Use for all" was given.
    switch (Cpt.ConeInformation->ConeSignals()) {
    case TZQMConeSignals::C:
        appendQc(Cpt);
        appendTime(Cpt);
        break;
    case TZQMConeSignals::CT_C:
        appendQc(Cpt);
        appendQst(Cpt);
        appendTime(Cpt);
        break;
    case TZQMConeSignals::CT_D:
        // CT_D reads qc and Qt from the same channel 2.
        appendQc(Cpt, ch2);
        appendQt(Cpt, ch2, ch2);
        break;
    case TZQMConeSignals::CT_A:
        appendQcA(Cpt);
        appendQt(Cpt, ch2, ch2);
        appendTime(Cpt);
        break;
    case TZQMConeSignals::CF:
        appendQc(Cpt);
        appendFs(Cpt);
        appendTime(Cpt);
        break;
    case TZQMConeSignals::CFT_D:
        appendQc(Cpt, ch2);
        appendQt(Cpt, ch2, ch2);
        appendFsSubtraction(Cpt);
        break;
    case TZQMConeSignals::CFIT:
        appendQc(Cpt);
        appendFs(Cpt);
        appendI(Cpt);
        appendTime(Cpt);
        appendTemperature(Cpt);
        break;
    case TZQMConeSignals::CFI:
        appendQc(Cpt);
        appendFs(Cpt);
        appendI(Cpt);
        appendTime(Cpt);
        break;
    case TZQMConeSignals::CFIP:
        appendQc(Cpt);
        appendFs(Cpt);
        appendI(Cpt);
        appendU2(Cpt);
        appendTime(Cpt);
        break;
    case TZQMConeSignals::CFIPT:
        appendQc(Cpt);
        appendFs(Cpt);
        appendI(Cpt);
        appendU2(Cpt);
        appendTime(Cpt);
        appendTemperature(Cpt);
        break;
    case TZQMConeSignals::CFP:
        appendQc(Cpt);
        appendFs(Cpt);
        appendU2(Cpt);
        appendTime(Cpt);
        break;
    case TZQMConeSignals::CFIIP:
        appendQc(Cpt);
        appendFs(Cpt);
        // The sets without temperature draw both inclination axes black; CFIIPT, CFIIPTF and CFIIT
        // use fuchsia.
        appendIxIy(Cpt, clBlack);
        appendU2(Cpt);
        appendTime(Cpt);
        break;
    case TZQMConeSignals::CFIIPT:
        appendQc(Cpt);
        appendFs(Cpt);
        appendIxIy(Cpt, clFuchsia);
        appendU2(Cpt);
        appendTime(Cpt);
        appendTemperature(Cpt);
        break;
    case TZQMConeSignals::CFII:
        appendQc(Cpt);
        appendFs(Cpt);
        appendIxIy(Cpt, clBlack);
        appendTime(Cpt);
        break;
    case TZQMConeSignals::CFIPF:
        appendQc(Cpt);
        appendFs(Cpt);
        appendI(Cpt);
        appendU2(Cpt);
        appendTime(Cpt);
        // CFIPF adds Qt last, on ch5 with ch5's range.
        appendQt(Cpt, ch5, ch5);
        break;
    case TZQMConeSignals::CFIIPTF:
        appendQc(Cpt);
        appendFs(Cpt);
        appendIxIy(Cpt, clFuchsia);
        appendU2(Cpt);
        appendTime(Cpt);
        appendTemperature(Cpt);
        appendQt(Cpt, ch7, ch5);
        break;
    case TZQMConeSignals::CFIIT:
        appendQc(Cpt);
        appendFs(Cpt);
        appendIxIy(Cpt, clFuchsia);
        appendTime(Cpt);
        appendTemperature(Cpt);
        break;
    // These sets add no cone signals, but the optional sensors below may still add theirs.
    case TZQMConeSignals::NoSignals:
    case TZQMConeSignals::P:
    case TZQMConeSignals::CFTemp:
    case TZQMConeSignals::CI:
    case TZQMConeSignals::CFIPE:
    case TZQMConeSignals::CFIPS:
    case TZQMConeSignals::CP:
    case TZQMConeSignals::FF:
    case TZQMConeSignals::CFIE:
    case TZQMConeSignals::CFIIPF:
        break;
    }
}

} // namespace

// The sensor flags are independent, so one sounding can get hydraulic, magnetometer and
// conductivity signals together, always in that order after the cone's.
void FillSignalListFromConeInfo(TCpt &ASounding, TPlotType PlotType)
{
    // Repeated calls replace the list rather than extend it.
    ASounding.ClearSignalList();
    appendConeSignals(ASounding);
    if (ASounding.HydraulicSensor)
        appendQtHydraulic(ASounding);
    if (ASounding.Magnetometer)
        appendMagnetometer(ASounding, PlotType);
    if (ASounding.Ec_Conus)
        appendConductivity(ASounding);
}
