// Measurement variables: what a new set takes from the program constants, and the
// areas in cm² the sheets print.
#include "model/factors.h"

#include "model/ConstValues.h"
#include "support/ScriptedMainWindow.h"

#include <gtest/gtest.h>

namespace
{

TEST(FactorsTest, NewVariablesTakeFourProgramConstants)
{
    // New sets take their values from the program constants, so the scripted state must exist
    // first. After Reset the next set gets 7 rather than 8 for MeasureVar5, while MeasureVar42
    // stays 36.
    TScriptedMainWindow state;
    const TFactors created;
    EXPECT_EQ(created.MeasureVar3, 0.8);
    EXPECT_EQ(created.MeasureVar4, 1);
    EXPECT_EQ(created.MeasureVar5, 8);
    EXPECT_EQ(created.MeasureVar42, 36);
    EXPECT_EQ(created.MeasureVar1, 0);
    EXPECT_EQ(created.MeasureVar12, 0);
    EXPECT_EQ(created.MeasureVar41, 0);

    state.ConstValues->Reset();
    const TFactors afterReset;
    EXPECT_EQ(afterReset.MeasureVar5, 7);
    EXPECT_EQ(afterReset.MeasureVar42, 36);
}

TEST(FactorsTest, AreasInSquareCentimetresRoundHalfToEven)
{
    TScriptedMainWindow state;
    TFactors factors;
    struct Case {
        double mm2;
        int cm2;
    };
    // mm² is divided by 100 and rounded half to even: 1050 → 10.5 → 10, 1150 → 11.5 → 12, 1500 →
    // 15. Tip and sleeve follow the same rule.
    const Case cases[] = {{1000, 10}, {1050, 10}, {1150, 12}, {1500, 15}, {15000, 150}, {0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mm2);
        factors.MeasureVar1 = c.mm2;
        factors.MeasureVar2 = c.mm2;
        EXPECT_EQ(factors.getTipCm(), c.cm2);
        EXPECT_EQ(factors.getSleeveCm(), c.cm2);
    }
}

} // namespace
