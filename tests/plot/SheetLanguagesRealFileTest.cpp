// The standard sheets of a real sounding in each plot language while the program
// speaks Dutch: the sheets follow their own language, not the program's, and the
// translated texts of the title block stay in their cells.
#include "plot/PlotRoutines.h"
#include "support/NoSheetTabs.h"
#include "support/Samples.h"
#include "support/TemplateKeys.h"

#include "CPTplotTestSupport.h"
#include "gefio/gefimport.h"
#include "model/CreateNewSignals.h"
#include "model/SettingsXML.h"
#include "platform/Translation.h"

#include <QSet>

using namespace cptplot_test;

namespace
{

class SheetLanguages : public ::testing::Test
{
  protected:
    SheetLanguages()
    {
        i18n::setLocaleDir(QStringLiteral(TARVANE_BUILD_LOCALE_DIR));
        i18n::UseLanguage(QStringLiteral("nl"));
        PaperSizeFlags = TPaperSizeFlags();
        ResetOutOfRange();
    }
    ~SheetLanguages() override
    {
        i18n::UseLanguage(QStringLiteral("en"));
        i18n::setLocaleDir(QString());
        PaperSizeFlags = TPaperSizeFlags();
        ResetOutOfRange();
    }

    void read()
    {
        TGefImport importer(samples::qdir() + QStringLiteral("/CPT-F3b-i3-23913-completion-CPT.GEF"), &cpt);
        ASSERT_TRUE(importer.my_GEF_import());
        importer.CalcSignals();
        cpt.Calculate();
        cpt.CalculateDerived();
        for (const TPlotFlagInfo &info : plotFlagTable())
            settings.*info.field = true;
        settings.EndValues = true;
    }

    // Every text of every page drawn in the plot language.
    std::vector<DrawCommand> draw(const char *language)
    {
        settings.PlotLanguage = QString::fromLatin1(language);
        PageStore store;
        TNoSheetTabs tabs;
        store.BeginDoc();
        PlotASounding(cpt, settings, nullptr, nullptr, store, tabs);
        store.EndDoc();
        std::vector<DrawCommand> texts;
        for (int i = 0; i < store.PageCount(); ++i) {
            const std::vector<DrawCommand> page = RecordingPaintDevice::record(store, i)->texts();
            texts.insert(texts.end(), page.begin(), page.end());
        }
        return texts;
    }

    static bool Holds(const std::vector<DrawCommand> &texts, const QString &text)
    {
        return std::any_of(texts.begin(), texts.end(), [&](const DrawCommand &t) { return t.text == text; });
    }

    // The labels of the title block end before their colons, and the test standard
    // before the right-hand labels (A4: the block's rows lie below 26 cm).
    void CheckTitleBlock(const std::vector<DrawCommand> &texts, const char *language)
    {
        struct Column {
            double left;
            double rightLimit;
        };
        const Column columns[] = {
            {14.073427, 15.705128}, // date, cone, project number, test number
            {5.099068, 6.322844},   // project, location, position
            {6.118881, 14.073427},  // the test standard
        };
        const double top = GetcmY(26 + settings.YOffcm) - 1;
        int checked = 0;
        for (const DrawCommand &t : texts) {
            if (t.p1.y() < top || t.text == QLatin1String(":"))
                continue;
            for (const Column &column : columns) {
                if (std::abs(t.p1.x() - GetcmX(column.left + settings.XOffcm)) > 2)
                    continue;
                ++checked;
                EXPECT_LE(t.p1.x() + t.textWidth, GetcmX(column.rightLimit + settings.XOffcm))
                    << language << ": \"" << t.text.toStdString() << "\" runs out of its cell";
            }
        }
        EXPECT_GE(checked, 6) << language;
    }

    TScriptedMainWindow state;
    TCpt cpt;
    TSettings settings;
};

TEST_F(SheetLanguages, GermanSheetsSpeakGermanUnderADutchInterface)
{
    SKIP_WITHOUT_SAMPLES();
    read();
    ASSERT_FALSE(HasFatalFailure());
    const QSet<QString> keys = catalogue::TemplateKeys(QStringLiteral(TARVANE_PLOT_TEMPLATE));
    ASSERT_FALSE(keys.isEmpty()) << TARVANE_PLOT_TEMPLATE;

    const std::vector<DrawCommand> texts = draw("plotGerman");
    const QString german = QStringLiteral("plotGerman");
    const QString coneResistance = i18n::dgettext(german, "Cone resistance in MPa (qc)");
    EXPECT_EQ(coneResistance, QString::fromUtf8("Spitzenwiderstand in MPa (qc)"));
    EXPECT_TRUE(Holds(texts, coneResistance));
    const TSignal *u0 = cpt.getSignal(TSignalIdent::u0);
    ASSERT_NE(u0, nullptr);
    // Stored in English whatever the interface speaks; the sheet translates it.
    EXPECT_EQ(u0->SignalUnitStr, QStringLiteral("Equilibrium pore pressure (u0) in MPa"));
    const QString u0Caption = i18n::dgettext(german, u0->SignalUnitStr);
    EXPECT_NE(u0Caption, u0->SignalUnitStr);
    EXPECT_TRUE(Holds(texts, u0Caption)) << u0Caption.toStdString();

    for (const DrawCommand &t : texts) {
        if (keys.contains(t.text)) {
            EXPECT_EQ(i18n::dgettext(german, t.text), t.text) << "left in English: " << t.text.toStdString();
        }
    }
}

// The file has no total friction of its own; the derived one gets the sheet's title.
TEST_F(SheetLanguages, DutchSheetsTitleTheTotalFriction)
{
    SKIP_WITHOUT_SAMPLES();
    read();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(cpt.getSignal(TSignalIdent::Qst), nullptr);
    createQST(cpt);
    cpt.CalculateDerived();
    EXPECT_TRUE(
        Holds(draw("plotDutch"), QString::fromUtf8("Totale zijdelingse wrijvingsweerstand (Qst) in kN")));
}

TEST_F(SheetLanguages, EnglishSheetsShowTheKeys)
{
    SKIP_WITHOUT_SAMPLES();
    read();
    ASSERT_FALSE(HasFatalFailure());
    createQST(cpt);
    cpt.CalculateDerived();
    const std::vector<DrawCommand> texts = draw("plotEnglish");
    EXPECT_TRUE(Holds(texts, QStringLiteral("Cone resistance in MPa (qc)")));
    EXPECT_TRUE(Holds(texts, QStringLiteral("Equilibrium pore pressure (u0) in MPa")));
    EXPECT_TRUE(Holds(texts, QStringLiteral("Total friction (Qst) in kN")));
}

TEST_F(SheetLanguages, TitleBlockTextsStayInTheirCellsInEveryLanguage)
{
    SKIP_WITHOUT_SAMPLES();
    read();
    ASSERT_FALSE(HasFatalFailure());
    for (const char *language : {"plotEnglish", "plotDutch", "plotGerman", "plotFrench"})
        CheckTitleBlock(draw(language), language);
}

} // namespace
