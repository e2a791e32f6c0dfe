// The entries of the numeric work of the open road (the import, CalcSignals,
// Calculate and the derived signals) start with the upper halves of the vector
// registers unused, also when Qt has drawn and a routine left them in use just
// before: otherwise every SSE instruction of the road may pay a transition penalty.
#include "GefTestFiles.h"
#include "gefio/gefimport.h"
#include "model/sounding.h"
#include "platform/VectorState.h"
#include "support/ScriptedMainWindow.h"
#include "support/UpperVectorState.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

using namespace gef_test;

namespace
{

using vectorstate::TEntry;

// What each entry saw after its clearing (the last time it was entered).
std::map<TEntry, std::optional<bool>> seen;

void Note(TEntry entry, std::optional<bool> /*inUseBefore*/, std::optional<bool> inUseAfter)
{
    seen[entry] = inUseAfter;
}

using vectortest::DrawWithQt;
using vectortest::UseUpperHalves;

struct TListening {
    TListening()
    {
        seen.clear();
        vectorstate::SetEntryListener(Note);
    }
    ~TListening() { vectorstate::SetEntryListener(nullptr); }
};

} // namespace

TEST(VectorState, TheOpenRoadsNumericEntriesSeeTheStateClearedAfterQtHasDrawn)
{
    if (!vectorstate::UpperStateInUse().has_value())
        GTEST_SKIP() << "this processor does not report which register state is in use (XGETBV 1)";
    TScriptedMainWindow state;
    TCpt sounding;
    const TListening listening;
    DrawWithQt();
    UseUpperHalves();
    // The probe sees what a routine leaves behind; else the checks below prove nothing.
    ASSERT_EQ(vectorstate::UpperStateInUse(), true);
    TGefImport importer(Fixture("gef_qc_fs_every_2cm_fs_void_at_108_110_length_void_at_120.gef"), &sounding);
    ASSERT_TRUE(importer.my_GEF_import());
    // Each step of the road as the open routine takes them, Qt drawing in between.
    const auto afterQt = [] {
        DrawWithQt();
        UseUpperHalves();
    };
    afterQt();
    importer.CalcSignals();
    afterQt();
    sounding.Calculate();
    afterQt();
    sounding.CalculateDerived();
    for (const auto &[entry, name] :
         {std::pair{TEntry::Import, "the import"}, std::pair{TEntry::CalcSignals, "CalcSignals"},
          std::pair{TEntry::Calculate, "Calculate"},
          std::pair{TEntry::CalculateDerived, "the derived signals"}}) {
        ASSERT_TRUE(seen.contains(entry)) << name << " was not entered as numeric work";
        EXPECT_EQ(seen.at(entry), false) << name;
    }
}
