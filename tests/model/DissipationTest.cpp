// Dissipation tests: the time a pore pressure is reached, and the cone resistance
// a test takes from its sounding.
#include "model/dissipation.h"

#include "model/sounding.h"
#include "support/ScriptedMainWindow.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace
{

// The sounding starts without signals; fillGefLikeSounding gives it a length and a qc signal when
// a test needs cone resistance.
class DissipationTest : public ::testing::Test
{
  protected:
    // A GEF sounding: the penetration length first, then qc, from 0.60 m every 2 cm,
    // qc = 10 × length so each sample's value names its position.
    void fillGefLikeSounding()
    {
        // 2 cm matches the 0.02 m steps below, and the nearest-sample test expects a qc only
        // within this one interval of the first or last sample.
        sounding.DepthInterval_cm = 2;
        auto length = std::make_unique<TSignal>();
        length->SignalIdent = TSignalIdent::PenetrationLength_Signal;
        auto qc = std::make_unique<TSignal>();
        qc->SignalIdent = TSignalIdent::qc;
        // 51 samples run from 0.60 m (i = 0) to 1.60 m (i = 50), so depth 1.00 m carries qc 10.0.
        for (int i = 0; i <= 50; ++i) {
            const double metres = 0.60 + 0.02 * i;
            length->AddSignalValueGef(metres, metres, metres);
            qc->AddSignalValueGef(10 * metres, metres, metres);
        }
        sounding.IdentSet.set(TSignalIdent::PenetrationLength_Signal).set(TSignalIdent::qc);
        sounding.AddSignal(std::move(length));
        sounding.AddSignal(std::move(qc));
    }

    TScriptedMainWindow state;
    TCpt sounding;
};

TEST_F(DissipationTest, NewTestStartsEmpty)
{
    // A sounding without signals is enough to construct a test, and with no samples
    // getTimeFromValue gives 0.
    const TDissipation test(&sounding);
    EXPECT_EQ(test.Sounding(), &sounding);
    EXPECT_EQ(test.UMax, -1000);
    EXPECT_EQ(test.UMin, 1000);
    EXPECT_EQ(test.Depth, 0);
    EXPECT_TRUE(test.ValueList.empty());
    EXPECT_TRUE(test.TestNumber.isEmpty());
    EXPECT_EQ(test.getTimeFromValue(0.3), 0);
}

TEST_F(DissipationTest, TimeFromValueTakesTheMidpointOrAnExactEarlierSample)
{
    TDissipation test(&sounding);
    test.addValue(0, 0.5, 1);
    test.addValue(10, 0.3, 1);
    test.addValue(20, 0.1, 1);

    // With samples (0 s, 0.5), (10 s, 0.3) and (20 s, 0.1), 0.2 lies between the last two and gets
    // (10 + 20) / 2 = 15, and 0.4 gets (0 + 10) / 2 = 5. 0.3 equals the earlier sample of its pair
    // and gets 10. 0.6 is never passed and gives 0.
    EXPECT_EQ(test.getTimeFromValue(0.2), 15);
    EXPECT_EQ(test.getTimeFromValue(0.3), 10);
    EXPECT_EQ(test.getTimeFromValue(0.4), 5);
    EXPECT_EQ(test.getTimeFromValue(0.6), 0);
    // The last sample is never matched exactly: only earlier samples of a pair are.
    EXPECT_EQ(test.getTimeFromValue(0.1), 0);
}

TEST_F(DissipationTest, TimeFromValueFindsTheLatestPassing)
{
    TDissipation test(&sounding);
    // 0.3 is passed rising between 0 and 10 s and again falling between 10 and 20 s; the expected
    // 15 is the later pair's midpoint. A single sample forms no pair and gives 0 even for its own
    // value.
    for (auto [time, u] : {std::pair{0.0, 0.1}, {10.0, 0.5}, {20.0, 0.1}})
        test.addValue(time, u, 1);
    EXPECT_EQ(test.getTimeFromValue(0.3), 15);

    TDissipation single(&sounding);
    single.addValue(0, 0.3, 1);
    EXPECT_EQ(single.getTimeFromValue(0.3), 0);
}

TEST_F(DissipationTest, ConeResistanceComesFromQcAtTheTestDepth)
{
    fillGefLikeSounding();
    TDissipation test(&sounding);
    test.Depth = 1.00;

    // Without a third argument, qc comes from the sounding at Depth, 10 × 1.00 = 10.0. Given
    // values of ±99.9 are kept, while ±100 are replaced by that sounding value.
    test.addValue(5, 0.2);
    test.addValue(6, 0.2, 99.9);
    test.addValue(7, 0.2, 100);
    test.addValue(8, 0.2, -100);
    test.addValue(9, 0.2, -99.9);

    ASSERT_EQ(test.ValueList.size(), 5u);
    EXPECT_DOUBLE_EQ(test.ValueList[0].QcValue, 10.0);
    EXPECT_EQ(double(test.ValueList[0].Time), 5);
    EXPECT_EQ(double(test.ValueList[0].Value), 0.2);
    EXPECT_EQ(test.ValueList[1].QcValue, 99.9);
    EXPECT_DOUBLE_EQ(test.ValueList[2].QcValue, 10.0);
    EXPECT_DOUBLE_EQ(test.ValueList[3].QcValue, 10.0);
    EXPECT_EQ(test.ValueList[4].QcValue, -99.9);
}

TEST_F(DissipationTest, ConeResistanceOfTheNearestSample)
{
    fillGefLikeSounding();
    struct Case {
        double depth;
        double qc;
    };
    // Between samples the nearer one counts; beyond one sampling interval from the
    // sounding, nothing does.
    const Case cases[] = {{1.005, 10.0}, {1.015, 10.2}, {0.59, 6.0}, {1.61, 16.0},
                          {0.55, 0},     {1.65, 0},     {3.0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.depth);
        TDissipation test(&sounding);
        test.Depth = c.depth;
        test.addValue(0, 0.1);
        EXPECT_NEAR(test.ValueList[0].QcValue, c.qc, 1e-12);
    }
}

TEST_F(DissipationTest, QcAIsUsedWithoutQcAndNeitherGivesZero)
{
    // This signal keeps its default kind; with neither qc nor qc_a present the cone resistance is
    // 0.
    auto length = std::make_unique<TSignal>();
    length->AddSignalValueGef(1.0, 1.0, 1.0);
    sounding.AddSignal(std::move(length));

    TDissipation withoutCone(&sounding);
    withoutCone.Depth = 1.0;
    withoutCone.addValue(0, 0.1);
    EXPECT_EQ(withoutCone.ValueList[0].QcValue, 0);

    auto qcA = std::make_unique<TSignal>();
    qcA->SignalIdent = TSignalIdent::qc_a;
    qcA->AddSignalValueGef(7.5, 1.0, 1.0);
    sounding.AddSignal(std::move(qcA));
    TDissipation withQcA(&sounding);
    withQcA.Depth = 1.0;
    withQcA.addValue(0, 0.1);
    EXPECT_EQ(withQcA.ValueList[0].QcValue, 7.5);
}

TEST_F(DissipationTest, ASoundingWithoutSignalsCannotGiveConeResistance)
{
    TDissipation test(&sounding);
    // An explicit value below 100 needs no sounding signal. Asking the sounding, with no argument
    // or with 100, throws std::out_of_range and adds no sample.
    test.addValue(0, 0.1, 5);
    EXPECT_EQ(test.ValueList.size(), 1u);
    EXPECT_THROW(test.addValue(1, 0.1), std::out_of_range);
    EXPECT_THROW(test.addValue(1, 0.1, 100), std::out_of_range);
    EXPECT_EQ(test.ValueList.size(), 1u);
}

} // namespace
