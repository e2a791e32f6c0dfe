// Every GEF sounding we have (the samples of others, our fixtures and the bundled
// example) opens with the lines left out, signals, lengths, depths and values recorded
// in tests/data/sample_digests.txt, and every dissipation test with its times and
// values. A change to the reader or the computations that
// moves any of them shows here, file by file and signal by signal.
//
// After a change that is meant to move them, record the digests anew and say in the
// commit which files changed and why:
//
//     tools/record-sample-digests.sh [build folder]
//
// It runs this test with TARVANE_RECORD_DIGESTS naming the record, which the test then
// writes instead of comparing.
#include "gefio/MyGEF_routines.h"
#include "gefio/gefimport.h"
#include "model/ConstValues.h"
#include "model/dissipation.h"
#include "model/sounding.h"
#include "support/Samples.h"
#include "support/ScriptedMainWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace
{

const QString RecordPath = QStringLiteral(TARVANE_TEST_DATA_DIR "/sample_digests.txt");

// FNV-1a over the numbers at ten significant digits: the last bits of a computation
// may differ between compilers, the tenth digit does not.
class TDigest
{
  public:
    void add(double value)
    {
        for (const char c : QByteArray::number(value, 'g', 10)) {
            hash ^= std::uint8_t(c);
            hash *= 1099511628211ULL;
        }
        hash ^= std::uint8_t(';');
        hash *= 1099511628211ULL;
    }
    QString text() const { return QStringLiteral("%1").arg(hash, 16, 16, QLatin1Char('0')); }

  private:
    std::uint64_t hash = 14695981039346656037ULL;
};

QString Number(double value)
{
    return QString::number(value, 'f', 4);
}

// One line per signal: its kind, count, first and last length, deepest depth, and a
// digest each of the lengths, the depths and the values.
QStringList SignalLines(const TCpt &sounding)
{
    QStringList lines;
    lines << QStringLiteral("  interval %1").arg(Number(sounding.DepthInterval_cm));
    for (const auto &signal : sounding.SignalList) {
        TDigest lengths, depths, values;
        double deepest = 0;
        for (const TValueRecord &sample : signal->ValueList) {
            lengths.add(sample.Length);
            depths.add(sample.Depth);
            values.add(sample.Value);
            deepest = std::max(deepest, sample.Depth);
        }
        const auto &samples = signal->ValueList;
        lines << QStringLiteral("  %1:%2 n=%3 from %4 to %5 deepest %6 length %7 depth %8 value %9")
                     .arg(Ord(signal->SignalIdent))
                     .arg(TCpt::getSignalStrXML(signal->SignalIdent))
                     .arg(samples.size())
                     .arg(samples.empty() ? QStringLiteral("-") : Number(samples.front().Length))
                     .arg(samples.empty() ? QStringLiteral("-") : Number(samples.back().Length))
                     .arg(Number(deepest))
                     .arg(lengths.text(), depths.text(), values.text());
    }
    return lines;
}

// What the reader left out: the data lines that gave no sample, and the scans the
// header names against those the data block holds.
QString ReadCounts(const TGefImport &importer)
{
    const auto &scans = importer.ScanCounts();
    return QStringLiteral("  lines skipped %1, scans named %2 held %3")
        .arg(importer.SkippedDataLines())
        .arg(scans.Named())
        .arg(scans.Held);
}

// Opens the file as the open command does (read, derived signals, raw values, the
// filter when the preferences ask for it, derived values) from a link in a folder of
// its own, so nothing is written beside the original.
QStringList OpenedDigest(const QString &source, const TMainWindowState &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QFileInfo(source).fileName());
    if (!QFile::link(source, path))
        QFile::copy(source, path);
    TCpt sounding;
    TGefImport importer(path, &sounding);
    try {
        if (!importer.my_GEF_import())
            return {QStringLiteral("  not opened")};
        importer.CalcSignals();
        sounding.Calculate();
        if (state.ConstValues->f_filterbool)
            sounding.Filter(state.ConstValues->f_filterfactor);
        sounding.CalculateDerived();
    } catch (const std::exception &e) {
        return {QStringLiteral("  refused: ") + QString::fromUtf8(e.what())};
    }
    return QStringList{ReadCounts(importer)} + SignalLines(sounding);
}

// Opens a dissipation test by itself, as the open command does: its sounding (named
// by its parent line) is read first from the same folder, so every GEF file of the
// test's folder is linked beside it.
QStringList OpenedDissipationDigest(const QString &source)
{
    QTemporaryDir dir;
    const QDir folder = QFileInfo(source).dir();
    for (const QString &name : folder.entryList({QStringLiteral("*.gef")}, QDir::Files)) {
        if (!QFile::link(folder.filePath(name), dir.filePath(name)))
            QFile::copy(folder.filePath(name), dir.filePath(name));
    }
    TCpt sounding;
    TDissipation test(&sounding);
    TGefImport importer(dir.filePath(QFileInfo(source).fileName()), &sounding);
    try {
        if (!importer.my_GEF_ImportDisp(&test))
            return {QStringLiteral("  not opened: ") + importer.RefusalReason()};
    } catch (const std::exception &e) {
        return {QStringLiteral("  refused: ") + QString::fromUtf8(e.what())};
    }
    TDigest times, values, qcs;
    for (const TDispValue &sample : test.ValueList) {
        times.add(sample.Time);
        values.add(sample.Value);
        qcs.add(sample.QcValue);
    }
    return {QStringLiteral("  test %1 at %2 n=%3 time %4 value %5 qc %6")
                .arg(test.TestNumber, Number(test.Depth))
                .arg(test.ValueList.size())
                .arg(times.text(), values.text(), qcs.text())};
}

bool IsDissipationTest(const QString &path)
{
    TMyGefReader reader;
    reader.open_my_gef_to_read(path);
    const bool test = reader.IsDissipationReport();
    reader.close_my_gef_to_read();
    return test;
}

struct TGefFile {
    QString Name; // where it lies
    QString Path;
    bool DissipationTest = false;
};

// The soundings and dissipation tests, each under a name that says where it lies.
std::vector<TGefFile> GefFiles()
{
    std::vector<TGefFile> result;
    const std::pair<QString, QString> folders[] = {
        {QStringLiteral("samples/"), samples::qdir()},
        {QStringLiteral("tests/data/"), QStringLiteral(TARVANE_TEST_DATA_DIR)},
        {QStringLiteral("examples/"), QStringLiteral(TARVANE_SOURCE_DIR "/examples")},
    };
    for (const auto &[label, folder] : folders) {
        const QDir dir(folder);
        for (const QString &name : dir.entryList({QStringLiteral("*.gef")}, QDir::Files, QDir::Name))
            result.push_back({label + name, dir.filePath(name), IsDissipationTest(dir.filePath(name))});
    }
    return result;
}

QMap<QString, QStringList> ReadRecord()
{
    QMap<QString, QStringList> record;
    QFile file(RecordPath);
    if (!file.open(QIODevice::ReadOnly))
        return record;
    QString current;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QString text = QString::fromLatin1(line).trimmed();
        if (text.startsWith(QLatin1String("== "))) {
            current = text.mid(3);
            record[current];
        } else if (!text.isEmpty() && !current.isEmpty()) {
            record[current] << QStringLiteral("  ") + text;
        }
    }
    return record;
}

TEST(SampleDigest, EverySoundingOpensAsRecorded)
{
    SKIP_WITHOUT_SAMPLES();
    TScriptedMainWindow state;
    const auto files = GefFiles();
    ASSERT_GE(files.size(), 10u);
    const auto opened = [&state](const TGefFile &file) {
        return file.DissipationTest ? OpenedDissipationDigest(file.Path) : OpenedDigest(file.Path, state);
    };

    if (const char *recordTo = std::getenv("TARVANE_RECORD_DIGESTS"); recordTo && *recordTo) {
        QFile file(QString::fromLocal8Bit(recordTo));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QTextStream out(&file);
        for (const TGefFile &file : files)
            out << "== " << file.Name << "\n" << opened(file).join(QLatin1Char('\n')) << "\n";
        return;
    }

    const QMap<QString, QStringList> record = ReadRecord();
    ASSERT_FALSE(record.isEmpty()) << "no record at " << RecordPath.toStdString();
    for (const TGefFile &file : files) {
        ASSERT_TRUE(record.contains(file.Name)) << file.Name.toStdString() << " is not in the record";
        EXPECT_EQ(opened(file).join(QLatin1Char('\n')).toStdString(),
                  record.value(file.Name).join(QLatin1Char('\n')).toStdString())
            << file.Name.toStdString();
    }
}

} // namespace
