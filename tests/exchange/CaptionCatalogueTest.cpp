// Every caption a signal can be given by the program itself (the derived-signal
// factories and the readers' own tables) is a sheet text: the sheets translate the
// stored caption through their plot language, so a caption missing from the sheet
// template would print in English on a Dutch, German or French sheet.
#include "exchange/APB_MAG_XMLImport.h"
#include "gefio/BRSImport.h"
#include "gefio/GeoTechImport.h"
#include "gefio/ZqmImport.h"
#include "gefio/gefimport.h"
#include "model/ConeInformation.h"
#include "model/CreateNewSignals.h"
#include "model/ImportSignals.h"
#include "model/sounding.h"
#include "support/ScriptedMainWindow.h"
#include "support/TemplateKeys.h"

#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace
{

using enum TSignalIdent;

// Long and short captions of every signal of the sounding, with the maker's name.
void Collect(const TCpt &sounding, const QString &maker, QStringList &captions)
{
    // Each non-empty long and short caption gets the maker's name and ": " in front, so a failure
    // names where it came from; the test strips that prefix again before the lookup.
    for (const auto &signal : sounding.SignalList)
        for (const QString &caption : {signal->SignalUnitStr, signal->ShortSignalUnitStr})
            if (!caption.isEmpty())
                captions << maker + QStringLiteral(": ") + caption;
}

using GefFactory = TSignal *(TGefImport::*)();
// Each member-function pointer is called on one GEF reader bound to a single sounding, and Collect
// then reads whatever signals those calls left in that sounding's SignalList.
const GefFactory GefFactories[] = {
    &TGefImport::Create_Penetration_Length_Signal,
    &TGefImport::Create_Depth_Signal,
    &TGefImport::Create_qc,
    &TGefImport::Create_fs,
    &TGefImport::Create_rf,
    &TGefImport::Create_u1,
    &TGefImport::Create_u2,
    &TGefImport::Create_u3,
    &TGefImport::Create_inc_res,
    &TGefImport::Create_inc_x,
    &TGefImport::Create_inc_y,
    &TGefImport::Create_qst,
    &TGefImport::Create_qt_a,
    &TGefImport::Create_qt_hydr,
    &TGefImport::Create_Gamma_signal,
    &TGefImport::Create_SampleTime,
    &TGefImport::Create_UpperConductivity,
    &TGefImport::Create_LowerConductivity,
    &TGefImport::Create_UpperPermittivity,
    &TGefImport::Create_LowerPermittivity,
    &TGefImport::Create_QcPlusFs,
    &TGefImport::Create_MagX,
    &TGefImport::Create_MagY,
    &TGefImport::Create_MagZ,
    &TGefImport::Create_Temperature,
    &TGefImport::Create_Ec_GeoPoint,
    &TGefImport::Create_Er_GeoPoint,
};

// These take the sounding by reference and are called on an empty TCpt, so they show the captions
// they make when nothing else has been read.
TSignal *(*const DerivedFactories[])(TCpt &) = {
    createQT_A,
    createI_RES,
    createQST,
    createRF,
    createU0,
    createUQC,
    createQT,
    createDU,
    createQE,
    createRovztotal,
    createRovzeffective,
    createQN,
    createBQ,
    createQNorm,
    createFNorm,
    createDRMin,
    createDRMax,
    createIC,
    createIFA,
    createSumin,
    createSumax,
    createSumin_qt,
    createSumax_qt,
    createSOILFR,
    createSOILBQ,
    createSOILAVG,
    createN60,
    CreateSoundingSpeed,
    CreateMagResultant_B2,
    CreateMagResultant_B1,
    CreateVertMagGradient,
    CreateTotalMagGradient,
    CreateMag_X2_X1,
    CreateMag_Y2_Y1,
    CreateMag_Z2_Z1,
    CreateMag_MagResultantH1,
    CreateMag_MagResultantH2,
    CreateMag_MagResultantH1_Angle,
    CreateMag_MagResultantH2_Angle,
    CreateMag_H2_inc_Min_H2_inc,
    CreateMag_B2_min_B1,
};

// Every caption the factories and reader tables make, under both plot types (some
// captions follow the plot type at the moment a signal is made).
QStringList AllCaptions()
{
    // Entries from both plot types go into one list, so a caption that only one plot type produces
    // is still checked.
    QStringList captions;
    for (const TPlotType plotType : {DutchPlot, InternationalPlot}) {
        // A fresh scripted window for each plot type; SetPlotType sets the plot type that some
        // factories read when they build a caption.
        TScriptedMainWindow state;
        state.SetPlotType(plotType);

        TCpt gef;
        // An empty path is enough here: only the factories are called, and nothing is read from a
        // file.
        TGefImport gefReader(QString(), &gef);
        for (const GefFactory factory : GefFactories)
            (gefReader.*factory)();
        Collect(gef, QStringLiteral("GEF reader"), captions);

        TCpt derived;
        for (auto *factory : DerivedFactories)
            factory(derived);
        Collect(derived, QStringLiteral("derived signals"), captions);

        // The zero-one reader's table, for every cone layout, with every module.
        for (int set = int(TZQMConeSignals::NoSignals); set <= int(TZQMConeSignals::CFIIT); ++set)
            for (const TConeType coneType : {ctSubtraction, ctCompression}) {
                // Each combination of cone layout and cone type starts from an empty sounding, so
                // Collect sees only that combination's signals.
                TCpt zeroOne;
                zeroOne.ConeInformation->SetConeType(coneType);
                zeroOne.ConeInformation->SetConeSignals(TZQMConeSignals(set));
                // The hydraulic sensor, magnetometer and Ec cone are all switched on, so the table
                // can add the signals that depend on those modules.
                zeroOne.HydraulicSensor = zeroOne.Magnetometer = zeroOne.Ec_Conus = true;
                // The plot type goes in explicitly here, next to the one set on the window above.
                FillSignalListFromConeInfo(zeroOne, plotType);
                Collect(zeroOne, QStringLiteral("zero-one reader"), captions);
            }

        TCpt zqm;
        TZqmImport(QString(), QString(), &zqm, false).Create_Depth_Signal();
        Collect(zqm, QStringLiteral("zero-one depth"), captions);

        TCpt fieldLog;
        TBRSImport brs(QString(), &fieldLog);
        brs.Create_Penetration_Length_Signal();
        brs.Create_Depth_Signal();
        brs.Create_SampleTime();
        brs.Create_inc_res();
        Collect(fieldLog, QStringLiteral("field log reader"), captions);
        // This walks every TSignalIdent value from 0 up to SignalIdentCount and reads the reader's
        // short-caption table directly, with no sounding.
        for (int kind = 0; kind < SignalIdentCount; ++kind) {
            const QString shortCaption = TBRSImport::GetShortSignalUnitStr(TSignalIdent(kind));
            if (!shortCaption.isEmpty())
                captions << QStringLiteral("field log short caption: ") + shortCaption;
        }

        TCpt geotech;
        TGeoTechImport(QString(), &geotech).CreateSoundingSpeed();
        Collect(geotech, QStringLiteral("Geotech reader"), captions);

        TCpt apb;
        TAPB_MAG_XMLImport apbReader(QString(), &apb);
        apbReader.Create_MagX();
        apbReader.Create_MagY();
        apbReader.Create_MagZ();
        apbReader.Create_inc_x();
        apbReader.Create_inc_y();
        Collect(apb, QStringLiteral("APB reader"), captions);
    }
    // The plot types and the layouts repeat many entries; removing duplicates means the size check
    // in the test counts distinct maker-and-caption pairs.
    captions.removeDuplicates();
    return captions;
}

TEST(CaptionCatalogueTest, EveryCaptionTheProgramMakesIsASheetText)
{
    // The ASSERT stops the test when no template texts were read, so a missing template is not
    // reported as hundreds of missing captions.
    const QSet<QString> sheetTexts = catalogue::TemplateKeys(QStringLiteral(TARVANE_PLOT_TEMPLATE));
    ASSERT_FALSE(sheetTexts.isEmpty()) << "no sheet template at " << TARVANE_PLOT_TEMPLATE;

    const QStringList captions = AllCaptions();
    // Sanity: the walk really reached the tables.
    EXPECT_GT(captions.size(), 150);
    for (const QString &entry : captions) {
        // section(": ", 1) keeps everything after the first ": ", so a caption that itself
        // contains ": " is still compared whole.
        const QString caption = entry.section(QStringLiteral(": "), 1);
        // The message prints the entry with its maker prefix, so the failure shows which factory
        // or table made the caption.
        EXPECT_TRUE(sheetTexts.contains(caption)) << entry.toStdString();
    }
}

} // namespace
