// Every fuzz target replays its seed corpus (our own fixtures and the GEF files
// made by others) and every input that once crashed a reader. Passing means: no
// crash, no exception the program would not catch, and, in the sanitizer build,
// no sanitizer report.
#include "fuzz/FuzzTarget.h"
#include "support/Samples.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace
{

const QString SourceDir = QStringLiteral(TARVANE_SOURCE_DIR);
const QString SamplesDir = samples::qdir();

QStringList filesMatching(const QString &pattern)
{
    QString path = pattern;
    path.replace(QStringLiteral("$SAMPLES"), SamplesDir);
    if (QDir::isRelativePath(path))
        path = SourceDir + "/" + path;
    const QFileInfo info(path);
    QStringList files;
    for (const QFileInfo &file : QDir(info.path()).entryInfoList({info.fileName()}, QDir::Files, QDir::Name))
        files << file.absoluteFilePath();
    return files;
}

enum class SeedKind { Own, Samples };

// The seeds of one target as fuzz/seeds.txt lists them: our own fixtures, or
// the GEF files made by others (patterns naming $SAMPLES).
QStringList seedsOf(const QString &target, SeedKind kind)
{
    QFile list(SourceDir + "/fuzz/seeds.txt");
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList files;
    QTextStream in(&list);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
        const bool fromSamples = fields.size() == 2 && fields[1].contains(QStringLiteral("$SAMPLES"));
        if (fields.size() == 2 && fields[0] == target && fromSamples == (kind == SeedKind::Samples))
            files << filesMatching(fields[1]);
    }
    return files;
}

QStringList crashInputsOf(const QString &target)
{
    QStringList files;
    for (const QFileInfo &file :
         QDir(SourceDir + "/fuzz/crashes/" + target).entryInfoList(QDir::Files, QDir::Name))
        files << file.absoluteFilePath();
    return files;
}

void replay(const std::string &target, const QStringList &files)
{
    const fuzz::TargetFunction run = fuzz::targets().at(target);
    for (const QString &path : files) {
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        run(reinterpret_cast<const uint8_t *>(bytes.constData()), static_cast<size_t>(bytes.size()));
    }
}

std::vector<std::string> targetNames()
{
    std::vector<std::string> names;
    for (const auto &entry : fuzz::targets())
        names.push_back(entry.first);
    return names;
}

class FuzzTargetReplay : public ::testing::TestWithParam<std::string>
{
};

TEST_P(FuzzTargetReplay, EveryOwnSeedReadsWithoutFault)
{
    const QString target = QString::fromStdString(GetParam());
    const QStringList seeds = seedsOf(target, SeedKind::Own);
    EXPECT_FALSE(seeds.isEmpty() && seedsOf(target, SeedKind::Samples).isEmpty())
        << "fuzz/seeds.txt lists no seed for this target";
    replay(GetParam(), seeds);
}

TEST_P(FuzzTargetReplay, EverySampleSeedReadsWithoutFault)
{
    SKIP_WITHOUT_SAMPLES();
    replay(GetParam(), seedsOf(QString::fromStdString(GetParam()), SeedKind::Samples));
}

TEST_P(FuzzTargetReplay, EveryKeptCrashInputReadsWithoutFault)
{
    replay(GetParam(), crashInputsOf(QString::fromStdString(GetParam())));
}

TEST_P(FuzzTargetReplay, EmptyAndTinyInputsReadWithoutFault)
{
    const fuzz::TargetFunction run = fuzz::targets().at(GetParam());
    const uint8_t bytes[] = {0x00, 0xFF, '#', '\n'};
    run(bytes, 0);
    for (size_t size = 1; size <= sizeof bytes; ++size)
        run(bytes, size);
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzTargetReplay, ::testing::ValuesIn(targetNames()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });

TEST(FuzzTargets, EveryTargetHasASourceFile)
{
    for (const std::string &name : targetNames())
        EXPECT_TRUE(QFile::exists(SourceDir + "/fuzz/targets/" + QString::fromStdString(name) + ".cpp"))
            << name;
}

// A kept input says what it shows; libFuzzer's names (a hash, or crash-, leak-,
// oom-, slow-unit- or timeout- before one) say nothing once the fault is mended.
TEST(FuzzTargets, KeptCrashInputsAreNamedAfterWhatTheyShow)
{
    const QRegularExpression fuzzerName(
        QStringLiteral("^((crash|leak|oom|slow-unit|timeout)-)?[0-9a-f]{40}$"));
    const QDir crashes(SourceDir + "/fuzz/crashes");
    int inputs = 0;
    for (const QFileInfo &folder : crashes.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        for (const QFileInfo &file : QDir(folder.absoluteFilePath()).entryInfoList(QDir::Files, QDir::Name)) {
            ++inputs;
            EXPECT_FALSE(fuzzerName.match(file.fileName()).hasMatch())
                << "fuzz/crashes/" << folder.fileName().toStdString() << "/" << file.fileName().toStdString()
                << ": rename it after what it shows (see fuzz/crashes/README.md)";
        }
    EXPECT_GT(inputs, 0);
}

} // namespace
