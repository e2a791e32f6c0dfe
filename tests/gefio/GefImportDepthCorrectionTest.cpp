// Depths of an inclined sounding without depths of its own: the vertical part of each
// step along the rod, summed along the inclination's samples, and every sample of
// every signal at the depth of its length.
#include "GefTestFiles.h"
#include "gefio/gefimport.h"
#include "model/sounding.h"
#include "support/Samples.h"
#include "support/ScriptedMainWindow.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace gef_test;

namespace
{

std::vector<double> DepthsOf(const TSignal &signal)
{
    std::vector<double> depths;
    for (const TValueRecord &sample : signal.ValueList)
        depths.push_back(sample.Depth);
    return depths;
}

// Lengths 1.00, 1.02, 1.05, 1.06, 1.10 m; inclination 0, 60, void, 60, 60 degrees.
// Along the inclination: 1.00; 1.00 + 0.5 × 0.02 = 1.01; 1.01 + 0.5 × 0.04 = 1.03;
// 1.03 + 0.5 × 0.04 = 1.05. qc at 1.05 m lies a quarter of the way from 1.06 back to
// 1.02 m: 1.03 - 0.25 × 0.02 = 1.025.
TEST(GefImportDepthCorrection, UnevenStepsAndAVoidInclinationWorkedByHand)
{
    TScriptedMainWindow state;
    TCpt sounding;
    TGefImport importer(Fixture("gef_qc_inclination_uneven_steps_void_at_105.gef"), &sounding);
    ASSERT_TRUE(importer.my_GEF_import());
    const std::vector<double> expected{1.00, 1.01, 1.025, 1.03, 1.05};
    const std::vector<double> qc = DepthsOf(*sounding.getSignal(TSignalIdent::qc));
    ASSERT_EQ(qc.size(), expected.size());
    for (std::size_t i = 0; i < qc.size(); ++i)
        EXPECT_NEAR(qc[i], expected[i], 1e-12) << i;
    const std::vector<double> inclination = DepthsOf(*sounding.getSignal(TSignalIdent::i_res));
    EXPECT_EQ(inclination, (std::vector<double>{qc[0], qc[1], qc[3], qc[4]}));
    EXPECT_EQ(DepthsOf(*sounding.SignalList.front()), qc);
}

// A depth column equal to the lengths, inclination up to 7.4 degrees, and 1 cm steps
// here and there in a 2 cm series.
TEST(GefImportDepthCorrection, NoDepthOfARealSoundingPassesItsLength)
{
    SKIP_WITHOUT_SAMPLES();
    TScriptedMainWindow state;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("AZZ158_gem_rotterdam.gef"));
    ASSERT_TRUE(QFile::link(samples::qpath("AZZ158_gem_rotterdam.gef"), path));
    TCpt sounding;
    TGefImport importer(path, &sounding);
    ASSERT_TRUE(importer.my_GEF_import());
    int corrected = 0;
    for (const auto &signal : sounding.SignalList) {
        for (const TValueRecord &sample : signal->ValueList) {
            EXPECT_LE(sample.Depth, sample.Length + 1e-9)
                << Ord(signal->SignalIdent) << " at " << sample.Length;
            corrected += sample.Depth < sample.Length - 1e-6;
        }
    }
    EXPECT_GT(corrected, 0);
    const TValueRecord &last = sounding.getSignal(TSignalIdent::qc)->ValueList.back();
    EXPECT_DOUBLE_EQ(last.Length, 59.5);
    EXPECT_LT(last.Depth, 59.5);
}

} // namespace
