// Each page's curves go through the samples that can lie on the page: the pages are
// the very pages drawn by going through every sample of every curve on every page,
// whatever the samples above and below the page hold (values left out, breaks of a
// curve, the last sample).
#include "plot/PageSamples.h"

#include "CPTplotTestSupport.h"
#include "model/SettingsXML.h"
#include "plot/PlotRoutines.h"
#include "plot/UnplottableValues.h"
#include "support/NoSheetTabs.h"

#include <cmath>
#include <functional>
#include <limits>

using namespace cptplot_test;

namespace
{

// A signal with a sample every 2 cm down to 45 m (two pages at 1:100 and more),
// each value from its index.
void addSignal(TCpt &cpt, TSignalIdent ident, const std::function<double(int)> &value, bool rising = true)
{
    auto signal = std::make_unique<TSignal>();
    signal->SignalIdent = ident;
    signal->SignalUnitStr = QStringLiteral("caption %1").arg(Ord(ident));
    for (int i = 0; i <= 2250; ++i) {
        // Falling lengths where the depths do not rise: the sounding pulled back.
        const double length = rising || i < 1000 ? i * 0.02 : (2000 - i) * 0.02;
        signal->AddSignalValueGef(value(i), length, length);
    }
    cpt.IdentSet.set(ident);
    cpt.AddSignal(std::move(signal));
}

struct DrawnPages {
    std::vector<QByteArray> Pages;
    int LeftOut = 0;
};

DrawnPages draw(TCpt &cpt, TSettings settings, bool findByDepth)
{
    TPageSamplesScope::SetFindByDepth(findByDepth);
    PaperSizeFlags = TPaperSizeFlags();
    ResetOutOfRange();
    PageStore store;
    TNoSheetTabs tabs;
    store.BeginDoc();
    PlotASounding(cpt, settings, nullptr, nullptr, store, tabs);
    store.EndDoc();
    TPageSamplesScope::SetFindByDepth(true);
    DrawnPages drawn;
    for (int i = 0; i < store.PageCount(); ++i) {
        const QPicture page = store.Page(i);
        drawn.Pages.emplace_back(page.data(), qsizetype(page.size()));
    }
    drawn.LeftOut = UnplottableCount();
    return drawn;
}

struct SoundingCase {
    const char *Name;
    // The value of sample i of every curve.
    std::function<double(int)> Value;
    bool Rising = true;
};

const double Huge = 1e300;
const double NotANumber = std::numeric_limits<double>::quiet_NaN();

const SoundingCase Cases[] = {
    {"plain values", [](int i) { return 1 + (i % 37) * 0.1; }},
    {"left out and non-positive values above, on and below each page",
     [](int i) {
         if (i % 301 == 5)
             return Huge;
         if (i % 433 == 7)
             return NotANumber;
         if (i % 97 == 3)
             return -0.5;
         return i % 89 == 0 ? 0.0 : 2 + (i % 23) * 0.2;
     }},
    {"the last samples left out", [](int i) { return i > 2000 ? Huge : 1.5; }},
    {"the last samples non-positive", [](int i) { return i > 1900 ? -1.0 : 1.5; }},
    {"every sample left out", [](int) { return Huge; }},
    {"the first page only drawn", [](int i) { return i < 600 ? 3.0 : Huge; }},
    {"depths that fall back", [](int i) { return 1 + (i % 11) * 0.3; }, false},
};

} // namespace

TEST(PageSamplesTest, PagesAreThoseDrawnThroughEverySample)
{
    TScriptedMainWindow state;
    for (const SoundingCase &sounding : Cases) {
        TCpt cpt;
        for (TSignalIdent ident :
             {TSignalIdent::qc, TSignalIdent::fs, TSignalIdent::Rf, TSignalIdent::u2, TSignalIdent::u0,
              TSignalIdent::uqc, TSignalIdent::IFA, TSignalIdent::Qst, TSignalIdent::i_res})
            addSignal(cpt, ident, sounding.Value, sounding.Rising);
        for (const bool groundLevel : {true, false}) {
            for (const bool overlap : {false, true}) {
                TSettings settings;
                for (int flag = 0; flag < PlotFlagCount; ++flag)
                    settings.setPlotFlag(TPlotFlag(flag), true);
                settings.StartPlotAt = groundLevel ? "Groundlevel" : "Referencelevel";
                settings.Overlap = overlap;
                cpt.GroundLevel = 0.35;
                cpt.StartAtGroundLevel = groundLevel;
                const DrawnPages everySample = draw(cpt, settings, false);
                const DrawnPages byDepth = draw(cpt, settings, true);
                SCOPED_TRACE(std::string(sounding.Name) + (groundLevel ? ", from ground level" : "") +
                             (overlap ? ", overlapping" : ""));
                ASSERT_GT(everySample.Pages.size(), 2u);
                EXPECT_EQ(byDepth.LeftOut, everySample.LeftOut);
                ASSERT_EQ(byDepth.Pages.size(), everySample.Pages.size());
                for (std::size_t p = 0; p < everySample.Pages.size(); ++p)
                    EXPECT_TRUE(byDepth.Pages[p] == everySample.Pages[p]) << "page " << p + 1;
            }
        }
    }
}

// The counts of a signal whose samples were refilled while the scope lives are
// made anew, even where the refill keeps the samples' place and count.
TEST(PageSamplesTest, ASignalRefilledInPlaceIsCountedAnew)
{
    TSignal signal;
    TSampleList &samples = signal.ValueList;
    samples.reserve(8);
    const auto fill = [&samples](double value) {
        samples.erase(samples.begin(), samples.end());
        for (int i = 0; i < 4; ++i)
            samples.push_back(TValueRecord(0, 0, 0.02 * i, 0.02 * i));
        for (TSampleList::reference sample : samples)
            sample.SetComputed(value);
    };
    TPageSamplesScope scope;
    fill(1.5);
    const double *place = samples.Values();
    ASSERT_NE(TPageSamplesScope::Counts(signal, true), nullptr);
    EXPECT_EQ(TPageSamplesScope::Counts(signal, true)->Unplottable.back(), 0u);

    fill(Huge);
    ASSERT_EQ(samples.Values(), place) << "the refill moved the samples";
    EXPECT_EQ(TPageSamplesScope::Counts(signal, true)->Unplottable.back(), 4u) << "the old counts were kept";
}
