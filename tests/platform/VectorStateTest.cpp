#include "platform/VectorState.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace
{

bool ProcessorHasAvx()
{
#if defined(__x86_64__) || defined(__i386__)
    return __builtin_cpu_supports("avx");
#else
    return false;
#endif
}

// Puts ones into the upper half of ymm0, as a routine of the C library or of Qt that
// ends without vzeroupper leaves it. Only where the processor has AVX.
void UseUpperHalves()
{
#if defined(__x86_64__) || defined(__i386__)
    static const float one = 1.0f;
    __asm__ volatile("vbroadcastss %0, %%ymm0" : : "m"(one) : "xmm0");
#endif
}

// What the program's windows do before any sounding is opened.
void DrawWithQt()
{
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("Arial"), 10));
    painter.drawText(20, 20, QStringLiteral("qc [MPa]"));
    painter.drawLine(0, 0, 399, 299);
}

} // namespace

TEST(VectorState, ClearingRunsOnEveryProcessorAndChangesNoValue)
{
    const double before = std::pow(std::log(2.5), 1.3);
    vectorstate::ClearUpperState();
    EXPECT_EQ(std::pow(std::log(2.5), 1.3), before);
}

TEST(VectorState, UpperHalvesLeftInUseAfterQtHasDrawnAreClearedAtTheEntryOfNumericWork)
{
    if (!ProcessorHasAvx())
        GTEST_SKIP() << "this processor has no AVX: there is no upper state to clear";
    if (!vectorstate::UpperStateInUse().has_value())
        GTEST_SKIP() << "this processor does not report which register state is in use (XGETBV 1)";
    DrawWithQt();
    UseUpperHalves();
    // The probe sees what a routine leaves behind; else the check below proves nothing.
    ASSERT_EQ(vectorstate::UpperStateInUse(), true);
    vectorstate::ClearUpperState();
    EXPECT_EQ(vectorstate::UpperStateInUse(), false);
}
