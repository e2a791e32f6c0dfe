// The main road's results, bit for bit: AZZ158 opened as the open command opens it
// (every field of every sample of every signal), all its standard sheets with every
// plot flag on (the command log of each page) and those pages as PDF (the decoded
// content stream of each page). Work that makes the road faster must leave all of
// them as recorded in tests/data/main_road_digests.txt.
//
// After a change that is meant to move them, record them anew with
//
//     TARVANE_RECORD_DIGESTS=$PWD/tests/data/main_road_digests.txt
//         build/tests/exchange_tests --gtest_filter='MainRoadDigest.*'
//
// and say in the commit what changed and why.
#include "exchange/SheetPageExport.h"
#include "model/ConstValues.h"
#include "support/MainRoad.h"
#include "support/RecordingPaintDevice.h"
#include "support/Samples.h"
#include "support/ScriptedMainWindow.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

#include <cstring>
#include <zlib.h>

namespace
{

// The recorded digests are read from this file under the test data folder, whose path is joined to
// the name at compile time.
const QString RecordPath = QStringLiteral(TARVANE_TEST_DATA_DIR "/main_road_digests.txt");
// The scan count the road is checked against: `CheckAcceptsTheFullRoad` shows that `RoadShortfall`
// gives an empty text for exactly this count and refuses one more.
constexpr int AzzScans = 2980;

// FNV-1a over bytes.
class TBitDigest
{
  public:
    // FNV-1a over 64 bits: each byte is XORed in and then multiplied by the FNV prime, so the
    // order of the bytes matters as much as their values.
    void add(const void *data, std::size_t size)
    {
        const auto *bytes = static_cast<const unsigned char *>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash ^= bytes[i];
            hash *= 1099511628211ULL;
        }
    }
    // A double is hashed through its in-memory bytes, so two values that differ in only the last
    // bit, or that are +0 and -0, give different digests, and the digest follows the host's byte
    // order.
    void add(double value) { add(&value, sizeof value); }
    // `size()` counts UTF-16 code units, so it is scaled by `sizeof(QChar)` to hash every byte of
    // the text.
    void add(const QString &text) { add(text.constData(), std::size_t(text.size()) * sizeof(QChar)); }
    void add(const QByteArray &bytes) { add(bytes.constData(), std::size_t(bytes.size())); }
    // Always 16 hex digits, zero-padded on the left, so every digest line in the record has the
    // same width.
    QString text() const { return QStringLiteral("%1").arg(hash, 16, 16, QLatin1Char('0')); }

  private:
    // Starts at the FNV-1a 64-bit offset basis; a digest that was given no bytes prints this
    // value.
    std::uint64_t hash = 14695981039346656037ULL;
};

// One line per signal in list order, giving the signal's ordinal, its sample count and a digest of
// seven fields of every sample in a fixed order. A sample that moves, or a field that changes in a
// single bit, changes the line.
QStringList SignalDigests(const TCpt &sounding)
{
    QStringList lines;
    for (const auto &signal : sounding.SignalList) {
        TBitDigest digest;
        for (const TValueRecord &s : signal->ValueList)
            for (double field : {s.Time, s.Length, s.Srcvalue1, s.Srcvalue2, s.RealValue, s.Value, s.Depth})
                digest.add(field);
        // Each line reads "signal <ordinal> n=<count> <digest>", so a changed sample count shows
        // up even before the digest is compared.
        lines << QStringLiteral("signal %1 n=%2 %3")
                     .arg(Ord(signal->SignalIdent))
                     .arg(signal->ValueList.size())
                     .arg(digest.text());
    }
    return lines;
}

// Every numeric field of each command is widened to double and hashed in a fixed order, then the
// three colours as QRgb, then the text and the font family. The command count leads the line.
QString CommandDigest(const RecordingPaintDevice &log)
{
    TBitDigest digest;
    for (const DrawCommand &c : log.commands()) {
        for (double v :
             {double(c.kind), c.p1.x(), c.p1.y(), c.p2.x(), c.p2.y(), c.penWidth, double(c.penStyle),
              double(c.brushStyle), double(c.pixelSize), double(c.points), double(c.bold), c.angle,
              c.textWidth, double(c.imageSize.width()), double(c.imageSize.height())})
            digest.add(v);
        // `rgba()` keeps the alpha channel, so a change in transparency alone also moves the
        // digest.
        for (const QColor &colour : {c.penColor, c.brushColor, c.textColor}) {
            const QRgb rgba = colour.rgba();
            digest.add(&rgba, sizeof rgba);
        }
        digest.add(c.text);
        digest.add(c.family);
    }
    return QStringLiteral("%1 commands %2").arg(log.commands().size()).arg(digest.text());
}

// Inflates a whole zlib stream into 64 KiB chunks. If `inflateInit` fails it returns an empty
// array, and if the data ends before the stream does it returns the marker "not inflated", which
// keeps partial output out of the digest.
QByteArray Inflate(const QByteArray &deflated)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return {};
    QByteArray out;
    char buffer[65536];
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(deflated.constData()));
    stream.avail_in = uInt(deflated.size());
    int status = Z_OK;
    // The loop runs only while `inflate` reports progress; the stream's end, a data error or input
    // exhausted early (`Z_BUF_ERROR`) all stop it.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        // What this call produced: the buffer size minus the room it left free.
        out.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? out : QByteArray("not inflated");
}

// The decoded content stream of each page, in page order.
QStringList PdfPageDigests(const QByteArray &pdf)
{
    QStringList lines;
    // Each page object refers to its content stream as "/Contents N 0 R", and the object number N
    // is captured.
    static const QRegularExpression contents(QStringLiteral(R"(/Contents\s+(\d+)\s+0\s+R)"));
    auto it = contents.globalMatch(QString::fromLatin1(pdf));
    while (it.hasNext()) {
        // The leading newline keeps "12 0 obj" from matching inside "112 0 obj".
        const QByteArray object = "\n" + it.next().captured(1).toLatin1() + " 0 obj";
        const qsizetype at = pdf.indexOf(object);
        const qsizetype streamAt = at < 0 ? -1 : pdf.indexOf("stream", at);
        if (streamAt < 0) {
            lines << QStringLiteral("pdf page without contents");
            continue;
        }
        // Six is the length of the keyword "stream". The end-of-line after it may be CR LF, LF
        // alone or CR alone, and none of it belongs to the data.
        qsizetype begin = streamAt + 6;
        if (pdf.at(begin) == '\r')
            ++begin;
        if (pdf.at(begin) == '\n')
            ++begin;
        const qsizetype end = pdf.indexOf("endstream", begin);
        const QByteArray decoded = Inflate(pdf.mid(begin, end - begin));
        TBitDigest digest;
        digest.add(decoded);
        // Each line gives the inflated size and the digest, e.g. "pdf page <bytes> bytes
        // <digest>".
        lines << QStringLiteral("pdf page %1 bytes %2").arg(decoded.size()).arg(digest.text());
    }
    return lines;
}

class MainRoadDigest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SAMPLES();
        // Every test in this fixture opens with `f_filterbool` set, and the recorded digests are
        // taken with it set.
        state.ConstValues->f_filterbool = true;
    }
    // `PaperSizeFlags` is global, so it is reset to its default after each test and no test starts
    // from another's paper.
    void TearDown() override { PaperSizeFlags = TPaperSizeFlags(); }

    TScriptedMainWindow state;
    QTemporaryDir dir;
};

TEST_F(MainRoadDigest, RoadSheetsAndPdfOfAzz158AsRecorded)
{
    TCpt sounding;
    ASSERT_TRUE(mainroad::Open(samples::qpath("AZZ158_gem_rotterdam.gef"), sounding, state));
    ASSERT_EQ(mainroad::RoadShortfall(sounding, AzzScans), QString());
    // Signals first, then sheet pages, then PDF pages; the record file holds the lines in the same
    // order.
    QStringList lines = SignalDigests(sounding);

    TSettings settings = mainroad::AllFlagsSettings();
    const QImage logo = mainroad::BuiltInLogo();
    PageStore store;
    mainroad::DrawAllSheets(sounding, settings, &logo, store);
    // The sheets must fill more than three pages.
    ASSERT_GT(store.PageCount(), 3);
    // Each stored page is replayed into a recording device, and its command log is digested.
    for (int page = 0; page < store.PageCount(); ++page)
        lines << QStringLiteral("page %1 ").arg(page + 1) +
                     CommandDigest(*RecordingPaintDevice::record(store, page));

    const QString pdf = dir.filePath(QStringLiteral("AZZ158.pdf"));
    const exportfiles::TWriteResult written = sheetexport::WritePdf(pdf, store);
    ASSERT_TRUE(written) << written.Message.toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList pdfLines = PdfPageDigests(file.readAll());
    // There must be exactly one content-stream line per stored page.
    EXPECT_EQ(pdfLines.size(), store.PageCount());
    lines << pdfLines;

    // With this variable set, the lines are written to the named file instead of being compared.
    const QByteArray recordTo = qgetenv("TARVANE_RECORD_DIGESTS");
    if (!recordTo.isEmpty()) {
        QFile out(QString::fromLocal8Bit(recordTo));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toLatin1());
        // The recording run ends as skipped, so it is never reported as a passing comparison.
        GTEST_SKIP() << "recorded into " << recordTo.constData();
    }
    QFile record(RecordPath);
    ASSERT_TRUE(record.open(QIODevice::ReadOnly)) << RecordPath.toStdString();
    // `SkipEmptyParts` drops the empty part after the final newline that the recording run writes.
    const QStringList recorded =
        QString::fromLatin1(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The whole list is compared, so an added or missing line fails as surely as a changed one.
    EXPECT_EQ(lines, recorded);
}

// A file the reader refuses (its header has no end, so no line is known to be data)
// opens with an empty road, which the benchmark's check must refuse to time.
TEST_F(MainRoadDigest, CheckRefusesAnEmptyRoad)
{
    QFile source(samples::qpath("AZZ158_gem_rotterdam.gef"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray text = source.readAll();
    const qsizetype at = text.indexOf("#EOH");
    ASSERT_GE(at, 0);
    // The replacement has the same length as the marker, so every other byte of the file stays
    // where it was.
    text.replace(at, 4, "#XOH");
    const QString path = dir.filePath(QStringLiteral("no_end_of_header.gef"));
    QFile copy(path);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(text);
    copy.close();

    TCpt sounding;
    // The result of the open is not asserted, because a refused file is the case under test.
    mainroad::Open(path, sounding, state);
    EXPECT_NE(mainroad::RoadShortfall(sounding, AzzScans), QString());
}

TEST_F(MainRoadDigest, CheckAcceptsTheFullRoad)
{
    TCpt sounding;
    ASSERT_TRUE(mainroad::Open(samples::qpath("AZZ158_gem_rotterdam.gef"), sounding, state));
    EXPECT_EQ(mainroad::RoadShortfall(sounding, AzzScans), QString());
    // One scan more than the file holds is refused, so the check is exact and not a lower bound.
    EXPECT_NE(mainroad::RoadShortfall(sounding, AzzScans + 1), QString());
}

} // namespace
