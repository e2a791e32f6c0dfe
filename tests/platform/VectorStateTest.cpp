/*
 * Checks that ClearUpperState leaves the upper halves of the vector registers unused after Qt has
 * drawn and a routine has used them, as UpperStateInUse reports; it skips on processors without
 * AVX or without a report of that state.
 */
#include "platform/VectorState.h"

#include "support/UpperVectorState.h"

#include <gtest/gtest.h>

namespace
{

// Answers false on non-x86 processors, so the test skips there.
bool ProcessorHasAvx()
{
#if defined(__x86_64__) || defined(__i386__)
    return __builtin_cpu_supports("avx");
#else
    return false;
#endif
}

} // namespace

TEST(VectorState, UpperHalvesLeftInUseAfterQtHasDrawnAreClearedAtTheEntryOfNumericWork)
{
    if (!ProcessorHasAvx())
        GTEST_SKIP() << "this processor has no AVX: there is no upper state to clear";
    // An empty optional means the state cannot be read at all.
    if (!vectorstate::UpperStateInUse().has_value())
        GTEST_SKIP() << "this processor does not report which register state is in use (XGETBV 1)";
    vectortest::DrawWithQt();
    vectortest::UseUpperHalves();
    // The probe sees what a routine leaves behind; else the check below proves nothing.
    ASSERT_EQ(vectorstate::UpperStateInUse(), true);
    vectorstate::ClearUpperState();
    EXPECT_EQ(vectorstate::UpperStateInUse(), false);
}
