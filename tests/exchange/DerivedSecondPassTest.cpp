// A sounding window computes the derived signals again only when something they read
// has changed since the open computed them. That is right only if a second
// computation straight after the open would change nothing: so it is for every GEF
// sounding we have (the samples of others, our fixtures and the bundled example),
// every field of every sample bit for bit.
#include "support/MainRoad.h"
#include "support/Samples.h"
#include "support/ScriptedMainWindow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace
{

std::vector<std::uint64_t> EveryField(const TCpt &sounding)
{
    std::vector<std::uint64_t> fields;
    for (const auto &signal : sounding.SignalList) {
        fields.push_back(signal->ValueList.size());
        for (const TValueRecord &s : signal->ValueList)
            for (double field : {s.Time, s.Length, s.Srcvalue1, s.Srcvalue2, s.RealValue, s.Value, s.Depth})
                fields.push_back(std::bit_cast<std::uint64_t>(field));
    }
    return fields;
}

QStringList GefFiles(const QString &folder)
{
    QStringList files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.gef"), QStringLiteral("*.GEF")}, QDir::Files))
        files << dir.filePath(name);
    return files;
}

TEST(DerivedSecondPass, ChangesNothingRightAfterTheOpen)
{
    SKIP_WITHOUT_SAMPLES();
    TScriptedMainWindow state;
    QStringList files = GefFiles(samples::qdir()) + GefFiles(QStringLiteral(TARVANE_TEST_DATA_DIR));
    files << QStringLiteral(TARVANE_SOURCE_DIR "/examples/example.gef");
    int opened = 0;
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        // Opening writes beside the file.
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("copy.gef"));
        ASSERT_TRUE(QFile::copy(file, copy));
        TCpt sounding;
        try {
            if (!mainroad::Open(copy, sounding, state))
                continue;
        } catch (const std::exception &) {
            continue;
        }
        ++opened;
        const std::vector<std::uint64_t> once = EveryField(sounding);
        sounding.CalculateDerived();
        EXPECT_TRUE(EveryField(sounding) == once);
    }
    EXPECT_GT(opened, 20);
}

} // namespace
