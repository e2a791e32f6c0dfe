// Every signal of three real soundings at six penetration lengths, compared bit for bit
// with the reference table tests/data/derived_values_three_soundings.txt, so a change
// in any formula, constant, filter or depth step that moves a derived value fails here.
//
// The table is written by the tool tools/derived_reference, never by this test. After a
// change that is meant to move derived values, record it anew and review the difference:
//
//   tools/record-derived-reference.sh [build folder]
#include "DerivedReference.h"

#include "support/Samples.h"
#include "support/ScriptedMainWindow.h"

#include <QFile>
#include <gtest/gtest.h>

namespace
{

QStringList ReferenceLines()
{
    QFile file(QStringLiteral(TARVANE_TEST_DATA_DIR "/derived_values_three_soundings.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

TEST(DerivedReference, EverySignalOfThreeSoundingsMatchesTheTableBitForBit)
{
    SKIP_WITHOUT_SAMPLES();
    TScriptedMainWindow state;
    const QStringList expected = ReferenceLines();
    ASSERT_FALSE(expected.isEmpty()) << "no reference table; run tools/record-derived-reference.sh";
    const QStringList actual = derivedreference::Lines(samples::qdir());
    for (qsizetype i = 0; i < std::min(expected.size(), actual.size()); ++i)
        ASSERT_EQ(actual[i].toStdString(), expected[i].toStdString()) << "first difference on line " << i + 1;
    EXPECT_EQ(actual.size(), expected.size());
    EXPECT_TRUE(state.messages().empty());
}

TEST(DerivedReference, ExactTextsDifferForNeighbouringDoubles)
{
    EXPECT_EQ(derivedreference::Exact(0.1).toStdString(), "1.999999999999ap-4 (1.0000000000000001e-01)");
    EXPECT_NE(derivedreference::Exact(0.1), derivedreference::Exact(std::nextafter(0.1, 1.0)));
    EXPECT_EQ(derivedreference::Exact(-2.5).toStdString(), "-1.4000000000000p+1 (-2.5000000000000000e+00)");
}

} // namespace
