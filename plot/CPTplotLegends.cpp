// Legends of the standard sheet: the soil zones under the soil-behaviour-
// index curve, the formulas of the undrained shear strength and the relative
// density with the program's constants, and the classes of the soil sheet.
#include "plot/CPTplot.h"

#include "model/ConstValues.h"
#include "model/MainWindowState.h"
#include "model/SettingsXML.h"
#include "platform/PageCanvas.h"
#include "platform/RunTime.h"
#include "platform/Translation.h"
#include "plot/MyCanvasRout.h"

using namespace CPTplot;

namespace
{

// Where the Su and Dr boxes stand, by paper; letter takes the A4 place.
struct LegendOrigin {
    double x, y;
};

LegendOrigin legendOrigin(TPlotSize size, double A4y, double A3y)
{
    switch (size) {
    case ps_a3:
        return {23, A3y};
    case ps_a3_5:
        return {14, A3y};
    case ps_a4:
    case ps_letter:
        break;
    }
    return {14, A4y};
}

QString fixed(double value, int digits)
{
    return rtl::FloatToStrF(value, rtl::ffFixed, 4, digits);
}

const TConstValues &constants()
{
    return *MainWindow->ConstValues;
}

} // namespace

void TCPTPlot::drawICIndex(PageCanvas &ACanvas)
{
    struct Zone {
        const char *text;
        double x, y;
    };
    static constexpr Zone Zones[] = {
        {"Gravelly sand", 2.25, 25.036422},
        {"to sand", 2.25, 25.240385},
        {"Sands", 4.3, 25.138403},
        {"Sand", 5.7, 25.036422},
        {"mixtures", 5.7, 25.240385},
        {"Clayey silt", 6.75, 25.036422},
        {"to silty clay", 6.75, 25.240385},
        {"Clays", 8, 25.138403},
        {"Organic soils-peats", 9, 25.138403},
    };
    for (const Zone &z : Zones)
        TextoutCM(ACanvas, tr(z.text), z.x, z.y, 4, {}, clBlack, XOffcm, YOffcm);
    for (double x : {4.2, 5.6, 6.7, 7.9, 8.7})
        DrawLineCM(ACanvas, x, 24.985431, x, 25, lwcnst1, clBlack, psSolid, XOffcm, YOffcm);
}

// The formulas were typed with "ó" under the Greek character set, where that
// letter prints as sigma; here they hold the sigma itself, which the Greek
// set leaves as it is.
void TCPTPlot::DrawLegendaSu(bool qt_based, PageCanvas &ACanvas, const TSettings &ASettings)
{
    const LegendOrigin o = legendOrigin(ASettings.PlotSize, 21.7, 33.7);
    const double x = o.x + xL;
    ACanvas.Font.Name = QStringLiteral("Arial");
    const int charset = ACanvas.Font.Charset;
    ACanvas.Font.Charset = PageCanvas::GREEK_CHARSET;
    RectangleCM(ACanvas, x, o.y, x + 3, o.y + 2, lwcnst3, clBlack, psSolid, XOffcm, YOffcm);
    const QString formula =
        qt_based ? QStringLiteral("Su = (qt-\u03C3v_z)/Nk") : QStringLiteral("Su = (qc-\u03C3v_z)/Nk");
    TextoutCM(ACanvas, formula, x + 0.2, o.y + 0.2, 8, {}, clBlack, XOffcm, YOffcm);
    TextoutCM(ACanvas, QStringLiteral("Nk(min) = ") + fixed(constants().f_SuNkmin, 1), x + 0.2, o.y + 0.7, 8,
              {}, clBlack, XOffcm, YOffcm);
    TextoutCM(ACanvas, QStringLiteral("Nk(max) = ") + fixed(constants().f_SuNkmax, 1), x + 0.2, o.y + 1.2, 8,
              {}, clBlack, XOffcm, YOffcm);
    ACanvas.Font.Charset = charset;
}

void TCPTPlot::DrawLegendaDr(PageCanvas &ACanvas, const TSettings &ASettings)
{
    const LegendOrigin o = legendOrigin(ASettings.PlotSize, 20.2, 32.2);
    const double x = o.x + xL;
    ACanvas.Font.Name = QStringLiteral("Arial");
    const int charset = ACanvas.Font.Charset;
    ACanvas.Font.Charset = PageCanvas::GREEK_CHARSET;
    RectangleCM(ACanvas, x, o.y, x + 3, o.y + 3, lwcnst3, clBlack, psSolid, XOffcm, YOffcm);
    TextoutCM(ACanvas, QStringLiteral("Dr = (1/C2)*LN(qc/(C0*\u03C3v_z'^C1))"), x + 0.1, o.y + 0.2, 5, {},
              clBlack, XOffcm, YOffcm);
    ACanvas.Font.Charset = charset;

    const QString &language = ASettings.PlotLanguage;
    const TConstValues &c = constants();
    const QString lines[] = {
        i18n::dgettext(language, "Consolidated:"),      QStringLiteral("C0 = ") + fixed(c.f_drAmin, 2),
        QStringLiteral("C1 = ") + fixed(c.f_drBmin, 2), QStringLiteral("C2 = ") + fixed(c.f_drCmin, 2),
        i18n::dgettext(language, "Over consolidated:"), QStringLiteral("C0 = ") + fixed(c.f_drAmax, 2),
        QStringLiteral("C1 = ") + fixed(c.f_drBmax, 2), QStringLiteral("C2 = ") + fixed(c.f_drCmax, 2),
    };
    for (int i = 0; i < int(std::size(lines)); ++i)
        TextoutCM(ACanvas, lines[i], x + 0.1, o.y + 0.5 + 0.3 * i, 5, {}, clBlack, XOffcm, YOffcm);
    ACanvas.Font.Charset = charset;
}

void TCPTPlot::DrawLegenda(PageCanvas &ACanvas, const TSettings &ASettings)
{
    const QString &language = ASettings.PlotLanguage;
    const auto text = [&](const char *s, double x, double y, int size, TFontStyles style, TColor colour) {
        TextoutCM(ACanvas, i18n::dgettext(language, s), x, y, size, style, colour, XOffcm, YOffcm);
    };
    text("Soil (Qt,Fr)", 2, 0.611888, 9, {}, clBlack);
    text("Soil (Qt,Bq)", 7, 0.611888, 9, {}, clBlack);
    text("Soil (Average)", 12, 0.611888, 9, {}, clBlack);
    text("Soil behaviour type classification after Robertson 1990", 2, 25.087413, 9, {}, clBlack);

    const double x = 12.7, y = 21.4;
    RectangleCM(ACanvas, x + xL + 0.1, y, x + 4.5 + xL, y + 3.5, lwcnst2, clBlack, psSolid, XOffcm, YOffcm);
    // The first line stands above the box. Class 0 is named in black,
    // although its strokes are white.
    for (int k = 0; k < int(std::size(SoilClasses)); ++k) {
        const TColor colour = ColorPlot && k > 0 ? SoilClasses[k].Color : clBlack;
        text(SoilClasses[k].Label, x + xL + 0.2, 21.1 + 0.3 * k, 5, fsBold, colour);
    }
    // The legend leaves the pen white.
    ACanvas.Pen.Color = clWhite;
}
