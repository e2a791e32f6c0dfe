// The road a user takes most often, measured in-process: opening AZZ158 (the
// report-code look, the import, raw and filtered signals, derived signals), and
// beside it a plain strtod pass over the same data block; drawing all standard
// sheets with every plot flag on into a page store; writing those pages as PDF
// and as JPEG; the open road per scan from 1,000 to 200,000 scans; the peak
// memory of a child process that opens a sounding of 100,000 scans; AZZ158's
// first open in a fresh process; the open road in a child whose GUI is up and has
// drawn beside one without a GUI, each against its plain parse, and the vector state
// at the entry of the numeric work there; the workbook export of a sounding of
// 200,000 scans with every signal, read back row for row, and the refusal of one of
// 1,100,000 scans, more than a sheet holds; and the hostile files (an
// xlsx zip bomb, a workbook of cells of a mebibyte of text, an oversized settings
// file, a long coordinate list, a GEF file with one long header line, one with a long
// line without a newline, GEF files of a few scans and 25 to 500 MB of blank lines
// in the header, between the scans or after them, one of 10,000 header lines of
// 19,999 characters, one of 200 MB of data lines of 19,999 characters, one whose
// header is as large as a header is read, a named pipe, /dev/zero and /dev/urandom
// named as GEF files, a flat XML given to the APB import, settings files just under
// their limit, the field files (field log, Geotech, zero-one, zero-one dissipation)
// and a coordinate list with 100 MB of blank lines after their data, and with records
// of their kind up to each limit of the line readers and one past it, a Geotech file
// of one line of 500 MB), each in a child of its own. Figures beside their targets (the counters named
// target_...); no time is judged here.
#include "BenchRun.h"
#include "LargeGefFile.h"
#include "exchange/APB_MAG_XMLImport.h"
#include "exchange/SheetPageExport.h"
#include "exchange/XlsxExport.h"
#include "gefio/BRSImport.h"
#include "gefio/DispImport.h"
#include "gefio/GeoTechImport.h"
#include "gefio/MyGEF_routines.h"
#include "gefio/ZqmImport.h"
#include "gefio/gefimport.h"
#include "model/CPTUtilRouts.h"
#include "model/ConstValues.h"
#include "model/ProgramSettings.h"
#include "model/dissipation.h"
#include "platform/MemoryReuse.h"
#include "platform/VectorState.h"
#include "platform/XlsxReader.h"
#include "platform/XmlFile.h"
#include "support/FieldFileLimits.h"
#include "support/MainRoad.h"
#include "support/ManyColumnsGef.h"
#include "support/SampleFolder.h"
#include "support/ScriptedMainWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <zip.h>

namespace
{

using namespace benchrun;

constexpr const char *Azz158 = "AZZ158_gem_rotterdam.gef";
constexpr int Azz158Scans = 2980;
constexpr long MemoryScans = 100000;

using Clock = std::chrono::steady_clock;

bool SkipWithoutSamples(benchmark::State &state)
{
    if (samples::present())
        return false;
    state.SkipWithError(samples::missingText().c_str());
    return true;
}

// The state the open road consults: the filter on, as a user who filters has it.
TScriptedMainWindow &State()
{
    static TScriptedMainWindow *state = [] {
        auto *made = new TScriptedMainWindow;
        made->ConstValues->f_filterbool = true;
        return made;
    }();
    return *state;
}

// A plain parse of the same numbers: every field of the data block through strtod.
double PlainParse(const std::string &text)
{
    const size_t eoh = text.find("#EOH");
    const char *p = text.c_str() + text.find('\n', eoh) + 1;
    double sum = 0;
    while (*p != '\0') {
        char *end = nullptr;
        const double value = std::strtod(p, &end);
        if (end == p)
            ++p;
        else {
            sum += value;
            p = end;
        }
    }
    return sum;
}

std::string ReadWhole(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    return whole.str();
}

// (b) One iteration: a fresh sounding and importer, the whole road, all freed.
void BM_OpenRoadAzz158(benchmark::State &state)
{
    if (SkipWithoutSamples(state))
        return;
    const QString path = QString::fromStdString(samples::path(Azz158));
    {
        TCpt sounding;
        mainroad::Open(path, sounding, State());
        const QString shortfall = mainroad::RoadShortfall(sounding, Azz158Scans);
        if (!shortfall.isEmpty()) {
            state.SkipWithError(shortfall.toStdString().c_str());
            return;
        }
    }
    const Clock::time_point roadStart = Clock::now();
    for (auto _ : state) {
        auto sounding = std::make_unique<TCpt>();
        benchmark::DoNotOptimize(mainroad::Open(path, *sounding, State()));
        benchmark::DoNotOptimize(sounding->SignalList.size());
    }
    const double road = std::chrono::duration<double>(Clock::now() - roadStart).count();

    // The plain parse, read from disk each time as the road reads it, as often.
    const std::string file = samples::path(Azz158);
    const Clock::time_point plainStart = Clock::now();
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i)
        benchmark::DoNotOptimize(PlainParse(ReadWhole(file)));
    const double plain = std::chrono::duration<double>(Clock::now() - plainStart).count();
    state.counters["plain_us"] = plain / double(state.iterations()) * 1e6;
    state.counters["road/plain"] = road / plain;
    state.counters["target_us"] = 1000;
}
BENCHMARK(BM_OpenRoadAzz158)->Unit(benchmark::kMicrosecond);

// The open road on a long sounding (the largest sample's rows repeated up to the
// scan count), reported per scan: a road that grows faster than its file shows
// here as a per-scan time that rises with the count.
void BM_OpenRoadPerScan(benchmark::State &state)
{
    if (SkipWithoutSamples(state))
        return;
    const long scans = Scaled(long(state.range(0)));
    const benchfiles::LargeGefFile file(scans);
    if (file.bytes() == 0) {
        state.SkipWithError("the sample could not be turned into a large file");
        return;
    }
    const QString path = QString::fromStdString(file.path());
    for (auto _ : state) {
        auto sounding = std::make_unique<TCpt>();
        benchmark::DoNotOptimize(mainroad::Open(path, *sounding, State()));
        benchmark::DoNotOptimize(sounding->SignalList.size());
    }
    state.counters["us_per_scan"] = benchmark::Counter(
        double(scans) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["target_us_per_scan"] = 1.2;
}
BENCHMARK(BM_OpenRoadPerScan)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

// The open road on a file of length, qc, fs and many more qc columns over twelve
// scans, reported per column: each column is a signal, and a road that compares each
// signal with those before it shows here as a per-column time that rises with the
// count. 30,000 columns should open well within a second.
void BM_OpenRoadPerColumn(benchmark::State &state)
{
    const int more = int(Scaled(long(state.range(0))));
    const std::string path = benchrun::ScratchFolder() + "/columns" + std::to_string(more) + ".gef";
    {
        std::ofstream out(path, std::ios::binary);
        const QByteArray text = manycolumns::GefFile(more);
        out.write(text.constData(), text.size());
    }
    for (auto _ : state) {
        auto sounding = std::make_unique<TCpt>();
        benchmark::DoNotOptimize(mainroad::Open(QString::fromStdString(path), *sounding, State()));
        benchmark::DoNotOptimize(sounding->SignalList.size());
    }
    state.counters["us_per_column"] = benchmark::Counter(
        double(more + 3) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["target_us_per_column"] = 30;
}
// (Past some 60,000 columns a data line is longer than the reader takes from any GEF
// file, and the file is refused.)
BENCHMARK(BM_OpenRoadPerColumn)->Arg(2000)->Arg(10000)->Arg(30000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The sounding of (b), opened once for the drawing benchmarks.
TCpt *OpenedAzz158()
{
    static std::unique_ptr<TCpt> sounding = [] {
        auto made = std::make_unique<TCpt>();
        if (!mainroad::Open(QString::fromStdString(samples::path(Azz158)), *made, State()) ||
            !mainroad::RoadShortfall(*made, Azz158Scans).isEmpty())
            made.reset();
        return made;
    }();
    return sounding.get();
}

const QImage &Logo()
{
    static const QImage logo = mainroad::BuiltInLogo();
    return logo;
}

// (c) All standard sheets of AZZ158, every plot flag on, A4, from ground level.
void BM_AllSheetsAzz158(benchmark::State &state)
{
    if (SkipWithoutSamples(state))
        return;
    TCpt *sounding = OpenedAzz158();
    if (sounding == nullptr) {
        state.SkipWithError("AZZ158 did not open completely");
        return;
    }
    int pages = 0;
    for (auto _ : state) {
        TSettings settings = mainroad::AllFlagsSettings();
        PageStore store;
        mainroad::DrawAllSheets(*sounding, settings, &Logo(), store);
        pages = store.PageCount();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_AllSheetsAzz158)->Unit(benchmark::kMillisecond);

// The pages of (c), drawn once.
const PageStore *Azz158Pages()
{
    static std::unique_ptr<PageStore> store = [] {
        auto made = std::make_unique<PageStore>();
        if (TCpt *sounding = OpenedAzz158()) {
            TSettings settings = mainroad::AllFlagsSettings();
            mainroad::DrawAllSheets(*sounding, settings, &Logo(), *made);
        }
        return made;
    }();
    return store->PageCount() > 0 ? store.get() : nullptr;
}

// (d) Those pages as one PDF.
void BM_PdfAzz158(benchmark::State &state)
{
    if (SkipWithoutSamples(state))
        return;
    const PageStore *store = Azz158Pages();
    if (store == nullptr) {
        state.SkipWithError("no pages to write");
        return;
    }
    const QString file = QString::fromStdString(ScratchFolder() + "/AZZ158.pdf");
    for (auto _ : state) {
        const exportfiles::TWriteResult written = sheetexport::WritePdf(file, *store);
        if (!written) {
            state.SkipWithError(written.Message.toStdString().c_str());
            return;
        }
    }
    state.counters["pages"] = store->PageCount();
    state.counters["kB"] = double(std::filesystem::file_size(ScratchFolder() + "/AZZ158.pdf")) / 1e3;
}
BENCHMARK(BM_PdfAzz158)->Unit(benchmark::kMillisecond);

// (d) Those pages as JPEG, reported per page.
void BM_JpegAzz158(benchmark::State &state)
{
    if (SkipWithoutSamples(state))
        return;
    const PageStore *store = Azz158Pages();
    if (store == nullptr) {
        state.SkipWithError("no pages to write");
        return;
    }
    const QString file = QString::fromStdString(ScratchFolder() + "/AZZ158.jpg");
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        const exportfiles::TWriteResult written = sheetexport::WriteJpgPages(file, *store, {});
        if (!written) {
            state.SkipWithError(written.Message.toStdString().c_str());
            return;
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["pages"] = store->PageCount();
    state.counters["ms_per_page"] = seconds * 1e3 / double(state.iterations()) / store->PageCount();
}
BENCHMARK(BM_JpegAzz158)->Unit(benchmark::kMillisecond);

// What a child (this program started again) measured of its one piece of work.
struct ChildFigures {
    long peakBytes = -1;    // the process's peak resident memory
    double cpuSeconds = -1; // the CPU time of the work alone
    long keptBytes = -1;    // its resident memory after the work, where it says
    bool ok = false;
};

// Starts this program again as a child that does `kind` on the file (or, without
// one, nothing) and reports its own figures. The child reports its own peak: the
// ru_maxrss that wait4 gives would start from this process's size, as a spawned
// child shares its memory until it starts anew, and the difference of two
// children would then measure this process instead.
ChildFigures RunChild(const std::string &kind, const std::string &file)
{
    const std::string report = FreshChildReport();
    std::vector<std::string> arguments = {ChildOption, kind, report};
    if (!file.empty())
        arguments.push_back(file);
    ChildFigures figures;
    if (!RunSelf(std::move(arguments)))
        return figures;
    long peakKiB = -1;
    long keptKiB = -1;
    std::ifstream(report) >> peakKiB >> figures.cpuSeconds >> keptKiB;
    figures.peakBytes = peakKiB < 0 ? -1 : peakKiB * 1024L;
    figures.keptBytes = keptKiB < 0 ? -1 : keptKiB * 1024L;
    figures.ok = peakKiB >= 0;
    return figures;
}

long ChildPeakBytes(const std::string &file)
{
    const ChildFigures figures = RunChild("open", file);
    return figures.ok ? figures.peakBytes : -1;
}

// (e) The memory a sounding of 100,000 scans takes after the road.
void BM_RoadMemory100kScans(benchmark::State &state)
{
    if (SkipWithoutSamples(state))
        return;
    static const benchfiles::LargeGefFile file(Scaled(MemoryScans));
    if (file.bytes() == 0) {
        state.SkipWithError("the sample could not be turned into a large file");
        return;
    }
    long road = 0, nothing = 0;
    for (auto _ : state) {
        road = ChildPeakBytes(file.path());
        nothing = ChildPeakBytes({});
        if (road < 0 || nothing < 0) {
            state.SkipWithError("the child that opens the large file failed");
            return;
        }
    }
    const double bytes = double(road - nothing);
    state.counters["MB"] = bytes / 1e6;
    state.counters["bytes_per_scan"] = bytes / double(file.scans());
    state.counters["times_file"] = bytes / double(file.bytes());
    state.counters["target_times_file"] = 10;
}
BENCHMARK(BM_RoadMemory100kScans)->Unit(benchmark::kMillisecond)->Iterations(3);

// A user's first open: AZZ158's road in a fresh process (nothing of it warm in
// the heap or the caches), beside the plain parse in a fresh process. CPU time of
// the work alone, medians of the children of each iteration.
void BM_FirstOpenAzz158(benchmark::State &state)
{
    if (SkipWithoutSamples(state))
        return;
    const std::string file = samples::path(Azz158);
    std::vector<double> road, plain;
    for (auto _ : state) {
        const ChildFigures opened = RunChild("first-open", file);
        const ChildFigures parsed = RunChild("plain", file);
        if (!opened.ok || !parsed.ok) {
            state.SkipWithError("a child of the first open failed");
            return;
        }
        road.push_back(opened.cpuSeconds);
        plain.push_back(parsed.cpuSeconds);
    }
    state.counters["road_ms"] = Median(road) * 1e3;
    state.counters["plain_ms"] = Median(plain) * 1e3;
    state.counters["road/plain"] = Median(road) / Median(plain);
    state.counters["target_road/plain"] = 3;
}
BENCHMARK(BM_FirstOpenAzz158)->Unit(benchmark::kMillisecond)->Iterations(5);

// What a child that ran the open road beside Qt, or without it, measured.
struct BesideQtFigures {
    double roadUs = -1;         // the open road of AZZ158, median of the runs
    double plainUs = -1;        // the plain parse of the same file, median of the runs
    int upperInUseAfterQt = -1; // the vector state Qt left: 1 in use, 0 clean, -1 not reported
    int upperInUseAtEntry = -1; // the same at the entry of the numeric work
    double libmAsLeftNs = -1;   // the fixed libm loop, per step, in the state Qt left
    double libmAtEntryNs = -1;  // the same after the entry's clearing
    double libmCleanNs = -1;    // the same after a vzeroupper of its own
    bool ok = false;
};

BesideQtFigures RunBesideQtChild(const std::string &kind, const std::string &file)
{
    const std::string report = FreshChildReport();
    BesideQtFigures figures;
    if (!RunSelf({ChildOption, kind, report, file}))
        return figures;
    std::ifstream in(report);
    in >> figures.roadUs >> figures.plainUs >> figures.upperInUseAfterQt >> figures.upperInUseAtEntry >>
        figures.libmAsLeftNs >> figures.libmAtEntryNs >> figures.libmCleanNs;
    figures.ok = bool(in) && figures.roadUs > 0 && figures.plainUs > 0;
    return figures;
}

// (b) beside Qt: the open road of AZZ158 in a process whose GUI is up and has drawn
// (the sheets of AZZ158 drawn and a page painted into an image, as the window does)
// and in one without a GUI, each against the plain parse in the same process. Some
// processors make every SSE instruction pay a penalty once Qt and the C library left
// the upper halves of the vector registers in use; the road clears them at its entry
// and must stay as near its plain parse beside Qt as without it. CPU times.
void BM_OpenRoadAzz158BesideQt(benchmark::State &state)
{
    if (SkipWithoutSamples(state))
        return;
    const std::string file = samples::path(Azz158);
    std::vector<double> guiRatio, plainRatio, guiRoad, plainRoad, load;
    for (auto _ : state) {
        load.push_back(LoadAverage());
        const BesideQtFigures gui = RunBesideQtChild("road-beside-qt", file);
        const BesideQtFigures alone = RunBesideQtChild("road-without-qt", file);
        if (!gui.ok || !alone.ok) {
            state.SkipWithError("a child of the road beside Qt failed");
            return;
        }
        guiRoad.push_back(gui.roadUs);
        plainRoad.push_back(alone.roadUs);
        guiRatio.push_back(gui.roadUs / gui.plainUs);
        plainRatio.push_back(alone.roadUs / alone.plainUs);
    }
    state.counters["qt_road_us"] = Median(guiRoad);
    state.counters["qt_road/plain"] = Median(guiRatio);
    state.counters["no_qt_road_us"] = Median(plainRoad);
    state.counters["no_qt_road/plain"] = Median(plainRatio);
    state.counters["target_road/plain"] = 1.5;
    state.counters["load_avg"] = Median(load);
}
BENCHMARK(BM_OpenRoadAzz158BesideQt)->Unit(benchmark::kMillisecond)->Iterations(5);

// The vector state at the entry of the numeric work after Qt has drawn: a fixed loop
// of log and pow timed as Qt left the state, after the clearing the entries do, and
// after a vzeroupper of its own. Clean at the entry: the second as fast as the third.
void BM_LibmLoopAtTheEntryAfterQtDrew(benchmark::State &state)
{
    if (SkipWithoutSamples(state))
        return;
    const std::string file = samples::path(Azz158);
    std::vector<double> asLeft, atEntry, clean, load;
    int inUseAfterQt = -1, inUseAtEntry = -1;
    for (auto _ : state) {
        load.push_back(LoadAverage());
        const BesideQtFigures gui = RunBesideQtChild("road-beside-qt", file);
        if (!gui.ok) {
            state.SkipWithError("the child beside Qt failed");
            return;
        }
        asLeft.push_back(gui.libmAsLeftNs);
        atEntry.push_back(gui.libmAtEntryNs);
        clean.push_back(gui.libmCleanNs);
        inUseAfterQt = std::max(inUseAfterQt, gui.upperInUseAfterQt);
        inUseAtEntry = std::max(inUseAtEntry, gui.upperInUseAtEntry);
    }
    state.counters["as_left_ns"] = Median(asLeft);
    state.counters["at_entry_ns"] = Median(atEntry);
    state.counters["after_vzeroupper_ns"] = Median(clean);
    state.counters["at_entry/after_vzeroupper"] = Median(atEntry) / Median(clean);
    state.counters["upper_in_use_after_qt"] = inUseAfterQt;
    state.counters["upper_in_use_at_entry"] = inUseAtEntry;
    state.counters["load_avg"] = Median(load);
}
BENCHMARK(BM_LibmLoopAtTheEntryAfterQtDrew)->Unit(benchmark::kMillisecond)->Iterations(5);

// A workbook of one sheet at path, of the sheet's XML and (when not empty) shared
// strings; the path, or empty when it cannot be written.
std::string PackWorkbook(const std::string &path, std::string sheet, std::string strings)
{
    int error = 0;
    zip_t *zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (zip == nullptr)
        return {};
    const std::string stringsRelationship =
        strings.empty()
            ? std::string()
            : R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>)";
    // The zip library reads the parts when it closes the package.
    std::vector<std::pair<const char *, std::string>> parts = {
        {"_rels/.rels",
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
        {"xl/workbook.xml",
         R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)" +
             stringsRelationship + "</Relationships>"},
        {"xl/worksheets/sheet1.xml", std::move(sheet)}};
    if (!strings.empty())
        parts.emplace_back("xl/sharedStrings.xml", std::move(strings));
    for (const auto &[name, content] : parts) {
        zip_source_t *source = zip_source_buffer(zip, content.data(), content.size(), 0);
        if (source == nullptr || zip_file_add(zip, name, source, ZIP_FL_OVERWRITE) < 0) {
            zip_discard(zip);
            return {};
        }
    }
    return zip_close(zip) == 0 ? path : std::string();
}

// A workbook whose shared strings unpack to far more than a sounding holds (one
// text repeated), packed as a zip bomb is; the reader must refuse it.
std::string MakeXlsxBomb(const std::string &folder, size_t unpackedBytes)
{
    const std::string piece = "<si><t>x</t></si>";
    std::string strings = R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)";
    strings.reserve(unpackedBytes + 64);
    while (strings.size() < unpackedBytes)
        strings += piece;
    strings += "</sst>";
    return PackWorkbook(
        folder + "/bomb.xlsx",
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c></row></sheetData></worksheet>)",
        std::move(strings));
}

// A workbook whose sheet unpacks to 250 cells of 1 MiB of text each (2 in a quick
// run), every part below its limit: refused at the first text longer than a cell
// holds.
std::string MakeXlsxTextBomb(const std::string &folder)
{
    const std::string cell =
        R"(<c t="inlineStr"><is><t>)" + std::string(std::size_t(1) << 20, 'x') + "</t></is></c>";
    std::string sheet =
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1">)";
    for (long i = 0; i < std::max(Scaled(250), 2L); ++i)
        sheet += cell;
    sheet += "</row></sheetData></worksheet>";
    return PackWorkbook(folder + "/textbomb.xlsx", std::move(sheet), {});
}

// A settings file of `bytes`: a valid document whose one element holds the bulk.
std::string MakeLargeSettingsFile(const std::string &folder, size_t bytes)
{
    const std::string path = folder + "/Tarvane.xml";
    std::ofstream out(path, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Tarvane xmlns=\"Tarvane\">\r\n<ProjectDir>";
    out << std::string(bytes, 'x');
    out << "</ProjectDir><Taskbar>True</Taskbar></Tarvane>\r\n";
    return out ? path : std::string();
}

// A settings file of about `bytes` whose bulk is flat empty elements.
std::string MakeFlatSettingsFile(const std::string &folder, size_t bytes)
{
    const std::string path = folder + "/TarvaneFlat.xml";
    std::ofstream out(path, std::ios::binary);
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Tarvane xmlns=\"Tarvane\">\r\n";
    const std::string tail = "<ProjectDir/><Taskbar>True</Taskbar></Tarvane>\r\n";
    out << head;
    std::string bulk;
    for (size_t i = 0; i + 4 <= bytes - head.size() - tail.size(); i += 4)
        bulk += "<a/>";
    out << bulk << tail;
    return out ? path : std::string();
}

// A GEF file whose header has one line of `bytes`, with a newline after it or none.
std::string MakeLongLineGefFile(const std::string &folder, size_t bytes, bool newline)
{
    const std::string path = folder + (newline ? "/LongHeaderLine.gef" : "/NoNewline.gef");
    std::ofstream out(path, std::ios::binary);
    out << "#GEFID= 1, 1, 0\r\n#REMARK= " << std::string(bytes, 'x');
    if (newline)
        out << "\r\n#COLUMN= 2\r\n#LASTSCAN= 1\r\n#EOH=\r\n0.02 1.5\r\n";
    return out ? path : std::string();
}

// Where a file's blank lines stand.
enum class TBlankPlace { Header, BetweenScans, AfterScans };

// A sounding of three scans with `bytes` of blank lines in its header, between its
// first and second scans or after its scans: each blank line costs nothing kept, so
// it opens as quickly as without them.
std::string MakeBlankLinesGefFile(const std::string &folder, size_t bytes, TBlankPlace place)
{
    const char *name = place == TBlankPlace::Header         ? "/BlankHeader"
                       : place == TBlankPlace::BetweenScans ? "/BlankBetween"
                                                            : "/BlankData";
    const std::string path = folder + name + std::to_string(bytes >> 20) + ".gef";
    std::ofstream out(path, std::ios::binary);
    const std::string blank(std::min(bytes, size_t(1) << 20), '\n');
    const auto blanks = [&] {
        for (size_t written = 0; written < bytes; written += blank.size())
            out << blank;
    };
    out << "#GEFID= 1, 1, 0\r\n#COLUMN= 2\r\n#COLUMNINFO= 1, m, penetration length, 1\r\n"
           "#COLUMNINFO= 2, MPa, cone resistance, 2\r\n#LASTSCAN= 3\r\n";
    if (place == TBlankPlace::Header)
        blanks();
    out << "#EOH=\r\n0.02 1.5\r\n";
    if (place == TBlankPlace::BetweenScans)
        blanks();
    out << "0.04 1.6\r\n0.06 1.7\r\n";
    if (place == TBlankPlace::AfterScans)
        blanks();
    return out ? path : std::string();
}

// A sounding of about `bytes` whose data lines have 19,999 characters each (a length
// and 4,999 columns), every line within the limit.
std::string MakeLongDataLinesGefFile(const std::string &folder, size_t bytes)
{
    const std::string path = folder + "/LongDataLines" + std::to_string(bytes >> 20) + ".gef";
    std::ofstream out(path, std::ios::binary);
    constexpr int Columns = 5000;
    // A length of four characters and 19,995 of values.
    std::string values;
    for (int c = 2; c < Columns; ++c)
        values += " 1.5";
    values += " 15";
    const long scans = std::max(long(bytes / (4 + values.size() + 2)), 1L);
    out << "#GEFID= 1, 1, 0\r\n#COLUMN= " << Columns << "\r\n#COLUMNINFO= 1, m, penetration length, 1\r\n"
        << "#LASTSCAN= " << scans << "\r\n#EOH=\r\n";
    for (long scan = 1; scan <= scans; ++scan) {
        const int centimetres = int(scan % 100);
        out << scan / 100 % 10 << '.' << centimetres / 10 << centimetres % 10 << values << "\r\n";
    }
    return out ? path : std::string();
}

// A sounding whose header (its line ends counted once) has `bytes` bytes, of lines
// of 19,999 characters and a shorter last one before "#EOH=", ended by LF.
std::string MakeHeaderOfBytesGefFile(const std::string &folder, size_t bytes)
{
    const std::string path = folder + "/Header" + std::to_string(bytes) + ".gef";
    std::ofstream out(path, std::ios::binary);
    const std::string first = "#GEFID= 1, 1, 0\n#COLUMN= 2\n#LASTSCAN= 1\n";
    const std::string last = "#EOH=\n";
    size_t room = bytes - first.size() - last.size();
    out << first;
    const std::string line = "#REMARK= " + std::string(19999 - 9, 'x') + "\n";
    for (; room >= line.size() + 11; room -= line.size())
        out << line;
    out << "#REMARK= " << std::string(room - 10, 'x') << '\n' << last << "0.02 1.5\n";
    return out ? path : std::string();
}

// A GEF file whose header has `lines` lines of 19,999 characters, each within the
// line limit, the header as a whole far above its own.
std::string MakeWideHeaderGefFile(const std::string &folder, long lines)
{
    const std::string path = folder + "/WideHeader.gef";
    std::ofstream out(path, std::ios::binary);
    const std::string line = "#REMARK= " + std::string(19999 - 9, 'x') + "\r\n";
    out << "#GEFID= 1, 1, 0\r\n";
    for (long i = 0; i < lines; ++i)
        out << line;
    out << "#COLUMN= 2\r\n#LASTSCAN= 1\r\n#EOH=\r\n0.02 1.5\r\n";
    return out ? path : std::string();
}

// A named pipe named as a GEF file (no one writes to it), or a link to a device.
std::string MakeSpecialGefFile(const std::string &folder, const char *name, const char *device)
{
    const std::string path = folder + "/" + name;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    if (device == nullptr)
        return ::mkfifo(path.c_str(), 0600) == 0 ? path : std::string();
    std::filesystem::create_symlink(device, path, ignored);
    return ignored ? std::string() : path;
}

// An XML file for the APB import of `bytes`: its root and flat empty elements.
std::string MakeFlatApbFile(const std::string &folder, size_t bytes)
{
    const std::string path = folder + "/flat.xml";
    std::ofstream out(path, std::ios::binary);
    out << "<APBTest xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" TestNr=\"1\">";
    std::string bulk;
    for (size_t i = 0; i + 4 <= bytes; i += 4)
        bulk += "<a/>";
    out << bulk << "</APBTest>";
    return out ? path : std::string();
}

// A coordinate list of `bytes` in which no open sounding has a line.
std::string MakeCoordinateList(const std::string &folder, size_t bytes)
{
    const std::string path = folder + "/coordinates.txt";
    std::ofstream out(path, std::ios::binary);
    size_t written = 0;
    for (long i = 0; written < bytes; ++i) {
        const std::string line = "N" + std::to_string(i) + ";155000.25;463000.5;-1.25\r\n";
        out << line;
        written += line.size();
    }
    return out ? path : std::string();
}

// A file of the project's own test data.
std::string TestData(const char *name)
{
    std::ifstream in(std::string(TARVANE_TEST_DATA_DIR "/") + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The field files a reader is benchmarked on: the kind the child reads, the file's
// name, its data (the zero-one one file, whose zero file is written beside it; the
// zero-one dissipation file, whose zero and one files are), the records of its kind
// and where they go in it (fieldlimits::AtTheLimit), and how its reader counts blank
// lines.
struct TFieldFile {
    const char *kind;
    const char *name;
    std::string data;
    fieldlimits::TRecordOf record;
    qsizetype at = -1;
    textfile::TBlankLines blanks = textfile::TBlankLines::AtTheEndDropped;
};

const TFieldFile &FieldFile(long index)
{
    using textfile::TBlankLines;
    static const std::string fieldLog = TestData("field_log_qc_fs_u2_and_one_dissipation_test.BRS");
    static const TFieldFile files[] = {
        // A field log's records are the lines of its section "[Data]"; an INI file
        // leaves out every blank line, as the list does.
        {"field-log", "BlankAfter.BRS", fieldLog, fieldlimits::FieldLogRecord,
         qsizetype(fieldLog.find("[PPDT]")), TBlankLines::AllDropped},
        {"geotech", "BlankAfter.cpt", TestData("geotech_cone_header_and_three_records.cpt"),
         fieldlimits::GeotechRecord},
        {"zero-one", "S1.112", TestData("zero_one_cfip_sounding_with_dissipation/S1.112"),
         fieldlimits::ZeroOneRecord},
        {"coordinates-read", "BlankAfter.csv", "S0;155000.25;463000.5;-1.25\r\nS1;155001;463001;-1.5\r\n",
         fieldlimits::CoordinateRecord, -1, TBlankLines::AllDropped},
        {"dissipation", "S1.D01", TestData("zero_one_cfip_sounding_with_dissipation/S1.D01"),
         fieldlimits::DissipationRecord},
    };
    return files[index];
}
constexpr long FieldFiles = 5;

// The zero-one files a field file of its kind is read beside: the zero file of a one
// file, the zero and one files of a dissipation file.
void WriteFilesBeside(const std::string &folder, const TFieldFile &field)
{
    const std::string kind = field.kind;
    for (const char *name : {"S1.012", "S1.112"})
        if (kind == "dissipation" || (kind == "zero-one" && std::string(name) == "S1.012"))
            std::ofstream(folder + "/" + name, std::ios::binary)
                << TestData((std::string("zero_one_cfip_sounding_with_dissipation/") + name).c_str());
}

// A field file with `bytes` of blank lines after its data: no line of them is kept
// or counted, so it reads as quickly as without them.
std::string MakeBlankLinesFieldFile(const std::string &folder, const TFieldFile &field, size_t bytes)
{
    WriteFilesBeside(folder, field);
    const std::string path = folder + "/" + field.name;
    std::ofstream out(path, std::ios::binary);
    out << field.data;
    const std::string blank(std::min(bytes, size_t(1) << 20), '\n');
    for (size_t written = 0; written < bytes; written += blank.size())
        out << blank;
    return !field.data.empty() && out ? path : std::string();
}

// A Geotech file of one line of `bytes` digits, refused for its line.
std::string MakeOneLineGeotechFile(const std::string &folder, size_t bytes)
{
    const std::string path = folder + "/OneLine.cpt";
    std::ofstream out(path, std::ios::binary);
    const std::string digits(std::min(bytes, size_t(1) << 20), '1');
    for (size_t written = 0; written < bytes; written += digits.size())
        out << digits;
    return out ? path : std::string();
}

// What a hostile file must come to: refused within a second (the workbook and the
// settings file), or read through with memory that does not grow with the file (the
// coordinate list, whose every line must be read to find none of the soundings).
enum class THostileTarget { RefusedWithinASecond, ReadWithinASecond, Streamed };

// The hostile files: each refused (or, for the coordinate list, read) in a child
// of its own, timed and with its peak memory beside that of a child that does
// nothing.
void HostileFile(benchmark::State &state, const char *kind, const std::string &file, THostileTarget target,
                 double targetMegabytes = 300)
{
    if (file.empty()) {
        state.SkipWithError("the hostile file could not be made");
        return;
    }
    std::vector<double> seconds, megabytes, kept;
    for (auto _ : state) {
        const ChildFigures work = RunChild(kind, file);
        const ChildFigures nothing = RunChild("open", {});
        if (!work.ok || !nothing.ok) {
            state.SkipWithError("the child with the hostile file failed");
            return;
        }
        seconds.push_back(work.cpuSeconds);
        megabytes.push_back(double(work.peakBytes - nothing.peakBytes) / 1e6);
        if (work.keptBytes >= 0)
            kept.push_back(double(work.keptBytes - nothing.peakBytes) / 1e6);
    }
    // A named pipe or a device has no size of its own.
    std::error_code noSize;
    const std::uintmax_t size = std::filesystem::file_size(file, noSize);
    state.counters["file_MB"] = noSize ? 0 : double(size) / 1e6;
    state.counters["cpu_s"] = Median(seconds);
    state.counters["MB"] = Median(megabytes);
    // What the read keeps (the sounding, the test): the peak should come near it.
    if (!kept.empty())
        state.counters["kept_MB"] = Median(kept);
    if (target == THostileTarget::Streamed) {
        // A megabyte for a file of hundreds: the file is not held.
        state.counters["target_MB"] = 1;
    } else {
        state.counters["target_s"] = 1;
        state.counters["target_MB"] = targetMegabytes;
    }
}

void BM_HostileXlsxBomb(benchmark::State &state)
{
    static const std::string file =
        MakeXlsxBomb(ScratchFolder(), std::max(size_t(Scaled(900)) << 20, size_t(33) << 20));
    HostileFile(state, "xlsx", file, THostileTarget::RefusedWithinASecond);
}
BENCHMARK(BM_HostileXlsxBomb)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HostileXlsxTextBomb(benchmark::State &state)
{
    static const std::string file = MakeXlsxTextBomb(ScratchFolder());
    HostileFile(state, "xlsx", file, THostileTarget::RefusedWithinASecond);
}
BENCHMARK(BM_HostileXlsxTextBomb)->Unit(benchmark::kMillisecond)->Iterations(5);

constexpr long ExportScans = 200000;

// The workbook export of a sounding of 200,000 scans with every signal (about 22
// columns), in a child: the CPU time of the export (built, checked by reading it
// back, written) and its peak memory beside that of a child that only opens the
// sounding, and the workbook's size. The child reads the written workbook back and
// compares it row for row with the sounding's columns.
void BM_XlsxExportLongSounding(benchmark::State &state)
{
    if (SkipWithoutSamples(state))
        return;
    static const benchfiles::LargeGefFile file(Scaled(ExportScans));
    if (file.bytes() == 0) {
        state.SkipWithError("the sample could not be turned into a large file");
        return;
    }
    std::vector<double> seconds, megabytes;
    for (auto _ : state) {
        const ChildFigures exported = RunChild("xlsx-export", file.path());
        const ChildFigures opened = RunChild("open", file.path());
        if (!exported.ok || !opened.ok) {
            state.SkipWithError("the child that exports the long sounding failed");
            return;
        }
        seconds.push_back(exported.cpuSeconds);
        megabytes.push_back(double(exported.peakBytes - opened.peakBytes) / 1e6);
    }
    state.counters["scans"] = double(file.scans());
    state.counters["cpu_s"] = Median(seconds);
    state.counters["export_MB"] = Median(megabytes);
    state.counters["workbook_MB"] = double(std::filesystem::file_size(file.path() + ".xlsx")) / 1e6;
}
BENCHMARK(BM_XlsxExportLongSounding)->Unit(benchmark::kMillisecond)->Iterations(1);

// The workbook export of a sounding of 1,100,000 scans, more than a sheet holds rows:
// refused, naming the limit, before any workbook is built (the command's check, from
// the samples), and, were the command's check passed by, by the writer before any
// cell is written (the workbook's columns built first). Wall-clock milliseconds of
// each refusal, in-process.
void BM_XlsxExportMoreScansThanASheetHolds(benchmark::State &state)
{
    constexpr int Scans = 1100000;
    static const std::unique_ptr<TCpt> sounding = [] {
        auto cpt = std::make_unique<TCpt>();
        cpt->FileName = QStringLiteral("/field/LONG.GEF");
        TGefImport reader(QString(), cpt.get());
        TSignal *qc = reader.Create_qc();
        for (int i = 0; i < Scans; ++i)
            qc->AddSignalValueGef(5, 0.01 * i, 0.01 * i);
        return cpt;
    }();
    const TSignalSet qcOnly = TSignalSet().set(TSignalIdent::qc);
    const QString out = QString::fromStdString(ScratchFolder() + "/long.xlsx");
    std::vector<double> checkMs, writerMs;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        const QString refusal = xlsxexport::SoundingRowsRefusal(*sounding, qcOnly, 1);
        checkMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        start = std::chrono::steady_clock::now();
        QString reason;
        const bool written =
            xlsxexport::WriteWorkbook(out, xlsxexport::SoundingWorkbook(*sounding, qcOnly, 1), {}, &reason);
        writerMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (refusal.isEmpty() || written || reason.isEmpty()) {
            state.SkipWithError("the sounding was not refused");
            return;
        }
    }
    state.counters["scans"] = Scans;
    state.counters["check_ms"] = Median(checkMs);
    state.counters["writer_ms"] = Median(writerMs);
    state.counters["target_s"] = 1;
}
BENCHMARK(BM_XlsxExportMoreScansThanASheetHolds)->Unit(benchmark::kMillisecond)->Iterations(3);

// The child's export of the sounding with every signal as the workbook `out`, then
// its read back: true when every cell of the data sheet is the value of its column
// and row (to the 16 digits the workbook keeps), and no other cell is there.
bool ExportAndReadBack(const TCpt &sounding, const QString &out, double &cpu)
{
    TSignalSet every;
    for (const auto &signal : sounding.SignalList)
        every.set(signal->SignalIdent);
    const double start = ProcessCpuSeconds();
    const xlsxexport::TWorkbook book = xlsxexport::SoundingWorkbook(sounding, every, 1);
    QString reason;
    int lastPosition = 0;
    // The export's CPU time when the progress first reached each quarter of the way.
    const int maximum = xlsxexport::SoundingProgressMax(sounding, 1, int(every.count()));
    double quarterCpu[4] = {};
    int quarter = 0;
    const auto progress = [&](int position) {
        lastPosition = position;
        while (quarter < 4 && position >= maximum * (quarter + 1) / 4 - 1)
            quarterCpu[quarter++] = ProcessCpuSeconds() - start;
    };
    if (!xlsxexport::WriteWorkbook(out, book, progress, &reason)) {
        std::fprintf(stderr, "the export failed: %s\n", reason.toLocal8Bit().constData());
        return false;
    }
    cpu = ProcessCpuSeconds() - start;
    std::size_t expected = 0;
    for (const xlsxexport::TDataColumn &column : book.Data)
        expected += 1 + std::size_t(std::count_if(column.Values.begin(), column.Values.end(),
                                                  [](double v) { return std::isfinite(v); }));
    std::size_t matched = 0, wrong = 0;
    const bool read =
        xlsx::CheckFirstWorksheet(out, &reason, [&](int row, int column, const xlsx::TXlsxCell &cell) {
            const std::size_t c = std::size_t(column - 1);
            if (c >= book.Data.size()) {
                ++wrong;
            } else if (row == 1) {
                (cell.TextValue == book.Data[c].Head ? matched : wrong) += 1;
            } else {
                const std::size_t r = std::size_t(row - 2);
                // The workbook keeps 16 significant digits of a value; some need 17.
                const bool same = r < book.Data[c].Values.size() && cell.Kind == xlsx::TXlsxCell::Number &&
                                  std::abs(cell.NumberValue - book.Data[c].Values[r]) <=
                                      std::abs(book.Data[c].Values[r]) * 1e-15;
                (same ? matched : wrong) += 1;
            }
        });
    std::fprintf(stderr,
                 "%zu rows, %zu columns, %zu cells matched, %zu wrong of %zu; progress up to %d of %d, a "
                 "quarter, half, three quarters and all of it after %.1f, %.1f, %.1f and %.1f s of the "
                 "export's %.1f s CPU\n",
                 book.Data.empty() ? std::size_t(0) : book.Data.front().Values.size(), book.Data.size(),
                 matched, wrong, expected, lastPosition, maximum, quarterCpu[0], quarterCpu[1], quarterCpu[2],
                 quarterCpu[3], cpu);
    return read && wrong == 0 && matched == expected;
}

void BM_HostileSettingsFile(benchmark::State &state)
{
    static const std::string file = MakeLargeSettingsFile(
        ScratchFolder(), std::max(size_t(Scaled(10)) << 20, size_t(xmlfile::MaxSettingsFileSize) + 1));
    HostileFile(state, "settings", file, THostileTarget::RefusedWithinASecond);
}
BENCHMARK(BM_HostileSettingsFile)->Unit(benchmark::kMillisecond)->Iterations(5);

// A settings file just under its size limit, of flat elements: refused for them.
void BM_HostileSettingsJustUnderTheLimit(benchmark::State &state)
{
    static const std::string file =
        MakeFlatSettingsFile(ScratchFolder(), size_t(xmlfile::MaxSettingsFileSize) - 1024);
    HostileFile(state, "settings", file, THostileTarget::RefusedWithinASecond);
}
BENCHMARK(BM_HostileSettingsJustUnderTheLimit)->Unit(benchmark::kMillisecond)->Iterations(5);

// A settings file just under its size limit whose bulk is one text: read.
void BM_HostileSettingsTextJustUnderTheLimit(benchmark::State &state)
{
    static const std::string file =
        MakeLargeSettingsFile(ScratchFolder(), size_t(xmlfile::MaxSettingsFileSize) - 1024);
    HostileFile(state, "settings-read", file, THostileTarget::ReadWithinASecond);
}
BENCHMARK(BM_HostileSettingsTextJustUnderTheLimit)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HostileGefHeaderLine(benchmark::State &state)
{
    static const std::string file =
        MakeLongLineGefFile(ScratchFolder(), std::max(size_t(Scaled(100)) << 20, size_t(1) << 20), true);
    HostileFile(state, "gef", file, THostileTarget::RefusedWithinASecond);
}
BENCHMARK(BM_HostileGefHeaderLine)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HostileGefLineWithoutNewline(benchmark::State &state)
{
    static const std::string file =
        MakeLongLineGefFile(ScratchFolder(), std::max(size_t(Scaled(50)) << 20, size_t(1) << 20), false);
    HostileFile(state, "gef", file, THostileTarget::RefusedWithinASecond);
}
BENCHMARK(BM_HostileGefLineWithoutNewline)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HostileGefBlankLinesAfterTheScans(benchmark::State &state)
{
    const std::string file = MakeBlankLinesGefFile(
        ScratchFolder(), size_t(std::max(Scaled(state.range(0)), 1L)) << 20, TBlankPlace::AfterScans);
    HostileFile(state, "gef-read", file, THostileTarget::ReadWithinASecond);
}
BENCHMARK(BM_HostileGefBlankLinesAfterTheScans)
    ->Arg(25)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_HostileGefBlankLinesBetweenTheScans(benchmark::State &state)
{
    const std::string file = MakeBlankLinesGefFile(
        ScratchFolder(), size_t(std::max(Scaled(state.range(0)), 1L)) << 20, TBlankPlace::BetweenScans);
    HostileFile(state, "gef-read", file, THostileTarget::ReadWithinASecond);
}
BENCHMARK(BM_HostileGefBlankLinesBetweenTheScans)
    ->Arg(100)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_HostileGefBlankLinesInTheHeader(benchmark::State &state)
{
    const std::string file = MakeBlankLinesGefFile(
        ScratchFolder(), size_t(std::max(Scaled(state.range(0)), 1L)) << 20, TBlankPlace::Header);
    HostileFile(state, "gef-read", file, THostileTarget::ReadWithinASecond);
}
BENCHMARK(BM_HostileGefBlankLinesInTheHeader)
    ->Arg(25)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// 200 MB of long data lines, all kept: read with little beside the text it keeps
// (two bytes a character).
void BM_HostileGefLongDataLines(benchmark::State &state)
{
    static const std::string file =
        MakeLongDataLinesGefFile(ScratchFolder(), std::max(size_t(Scaled(200)) << 20, size_t(1) << 20));
    HostileFile(state, "gef-read", file, THostileTarget::ReadWithinASecond);
    state.counters["target_MB"] = 2.5 * state.counters["file_MB"];
}
BENCHMARK(BM_HostileGefLongDataLines)->Unit(benchmark::kMillisecond)->Iterations(3);

// A header of the largest size read.
void BM_HostileGefHeaderAtItsLimit(benchmark::State &state)
{
    static const std::string file = MakeHeaderOfBytesGefFile(ScratchFolder(), size_t(16) << 20);
    HostileFile(state, "gef-read", file, THostileTarget::ReadWithinASecond);
}
BENCHMARK(BM_HostileGefHeaderAtItsLimit)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HostileGefWideHeader(benchmark::State &state)
{
    static const std::string file = MakeWideHeaderGefFile(ScratchFolder(), std::max(Scaled(10000), 1000L));
    HostileFile(state, "gef", file, THostileTarget::RefusedWithinASecond);
}
BENCHMARK(BM_HostileGefWideHeader)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HostileGefNamedPipe(benchmark::State &state)
{
    static const std::string file = MakeSpecialGefFile(ScratchFolder(), "fifo.gef", nullptr);
    HostileFile(state, "gef", file, THostileTarget::RefusedWithinASecond);
}
BENCHMARK(BM_HostileGefNamedPipe)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HostileGefDevZero(benchmark::State &state)
{
    static const std::string file = MakeSpecialGefFile(ScratchFolder(), "zero.gef", "/dev/zero");
    HostileFile(state, "gef", file, THostileTarget::RefusedWithinASecond);
}
BENCHMARK(BM_HostileGefDevZero)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HostileGefDevUrandom(benchmark::State &state)
{
    static const std::string file = MakeSpecialGefFile(ScratchFolder(), "urandom.gef", "/dev/urandom");
    HostileFile(state, "gef", file, THostileTarget::RefusedWithinASecond);
}
BENCHMARK(BM_HostileGefDevUrandom)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HostileApbFlatXml(benchmark::State &state)
{
    static const std::string file =
        MakeFlatApbFile(ScratchFolder(), std::max(size_t(Scaled(10)) << 20, size_t(4) << 20));
    HostileFile(state, "apb", file, THostileTarget::RefusedWithinASecond);
}
BENCHMARK(BM_HostileApbFlatXml)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HostileCoordinateList(benchmark::State &state)
{
    static const std::string file = MakeCoordinateList(ScratchFolder(), size_t(Scaled(270)) << 20);
    HostileFile(state, "coordinates", file, THostileTarget::Streamed);
}
BENCHMARK(BM_HostileCoordinateList)->Unit(benchmark::kMillisecond)->Iterations(5);

// The field log, Geotech, zero-one, dissipation and coordinate readers on their data
// and 100 MB of blank lines: read within a second in less than 100 MB.
void BM_HostileFieldFileBlankLines(benchmark::State &state)
{
    const TFieldFile &field = FieldFile(state.range(0));
    state.SetLabel(field.kind);
    const std::string file =
        MakeBlankLinesFieldFile(ScratchFolder(), field, size_t(std::max(Scaled(100), 1L)) << 20);
    HostileFile(state, field.kind, file, THostileTarget::ReadWithinASecond, 100);
}
BENCHMARK(BM_HostileFieldFileBlankLines)
    ->DenseRange(0, FieldFiles - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A Geotech file of one line of 500 MB: refused for its line as reading reaches it.
void BM_HostileGeotechOneLine(benchmark::State &state)
{
    static const std::string file =
        MakeOneLineGeotechFile(ScratchFolder(), size_t(std::max(Scaled(500), 1L)) << 20);
    HostileFile(state, "geotech-refused", file, THostileTarget::RefusedWithinASecond, 100);
}
BENCHMARK(BM_HostileGeotechOneLine)->Unit(benchmark::kMillisecond)->Iterations(3);

// A field file of the reader's data brought to a limit of the line readers with
// records of its kind, or one past it (fieldlimits::AtTheLimit); the zero-one files
// it is read beside. The records added, or -1 when the file could not be made.
qsizetype MakeFieldFileAtTheLimit(const std::string &path, const TFieldFile &field, fieldlimits::TLimit limit,
                                  bool past)
{
    WriteFilesBeside(std::filesystem::path(path).parent_path().string(), field);
    const fieldlimits::TFile made = fieldlimits::AtTheLimit(
        QByteArray::fromStdString(field.data), field.blanks, limit, past, {field.record, field.at});
    std::ofstream out(path, std::ios::binary);
    out.write(made.Bytes.constData(), made.Bytes.size());
    return !field.data.empty() && out ? made.Records : -1;
}

// The field log, Geotech, zero-one, dissipation and coordinate readers on their data
// with records of their kind up to each limit of the line readers (the lines, the text,
// a line's length), read, and one past it, refused: each read within two seconds in
// no more memory than the sounding it keeps needs, and refused within a second in
// less than 300 MB. A quick run leaves out the files at the limit on text, of 256 MiB
// each, and the reads of those at the limit on lines.
void BM_HostileFieldFileAtTheLimits(benchmark::State &state)
{
    const TFieldFile &field = FieldFile(state.range(0));
    const auto limit = fieldlimits::TLimit(state.range(1));
    const bool past = state.range(2) != 0;
    static const char *const limitNames[] = {"lines", "text", "line length"};
    state.SetLabel(std::string(field.kind) + ", " + limitNames[state.range(1)] +
                   (past ? ", one past" : ", at"));
    if (limit == fieldlimits::TLimit::TextBytes && Scaled(100) < 100) {
        state.SkipWithError("a quick run makes no file of 256 MiB");
        return;
    }
    if (limit == fieldlimits::TLimit::Lines && !past && Scaled(100) < 100) {
        state.SkipWithError("a quick run reads no file of 2,000,000 records");
        return;
    }
    const std::string file = ScratchFolder() + "/" + field.name;
    const qsizetype records = MakeFieldFileAtTheLimit(file, field, limit, past);
    const std::string kind = past ? "refused-" + std::string(field.kind) : std::string(field.kind);
    HostileFile(state, kind.c_str(), records < 0 ? std::string() : file,
                past ? THostileTarget::RefusedWithinASecond : THostileTarget::ReadWithinASecond);
    state.counters["records"] = double(records);
    state.counters["target_s"] = past ? 0.5 : 2;
    std::filesystem::remove(file);
}
BENCHMARK(BM_HostileFieldFileAtTheLimits)
    ->ArgsProduct({benchmark::CreateDenseRange(0, FieldFiles - 1, 1), {0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A fixed loop of log and pow, the functions the derived signals spend most time
// in; nanoseconds per step, the best of a few rounds (other programs share the
// machine).
double LibmLoopNs()
{
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        constexpr int Steps = 200000;
        volatile double sum = 0;
        const double start = ProcessCpuSeconds();
        for (int i = 1; i <= Steps; ++i) {
            const double x = 1.0 + i * 1e-6;
            sum = sum + std::log(x) + std::pow(x, 1.3);
        }
        best = std::min(best, (ProcessCpuSeconds() - start) / Steps * 1e9);
    }
    return best;
}

int InUseFigure(std::optional<bool> inUse)
{
    return inUse.has_value() ? int(*inUse) : -1;
}

void ClearWithVzeroupper()
{
#if defined(__x86_64__) || defined(__i386__)
    if (__builtin_cpu_supports("avx"))
        __asm__ volatile("vzeroupper" ::: "memory");
#endif
}

// The child of the road beside Qt (argv[2] "road-beside-qt") or without it: the
// program's heap, the GUI up and drawn when beside Qt, then the open road of AZZ158
// and its plain parse, each timed over many runs; the loop of log and pow in the
// state Qt left, after the entry's clearing and after a vzeroupper of its own.
int BesideQtChild(int argc, char **argv)
{
    if (argc < 5)
        return 1;
    const bool besideQt = std::string(argv[2]) == "road-beside-qt";
    const char *report = argv[3];
    const std::string file = argv[4];
    const QString path = QString::fromLocal8Bit(argv[4]);
    KeepFreedMemoryForReuse();
    // Without the GUI the program's core still runs (its folders, its catalogues).
    const std::unique_ptr<QCoreApplication> application =
        besideQt ? std::make_unique<QGuiApplication>(argc, argv)
                 : std::make_unique<QCoreApplication>(argc, argv);
    TScriptedMainWindow &state = State();
    TCpt drawn;
    if (!mainroad::Open(path, drawn, state) || !mainroad::RoadShortfall(drawn, Azz158Scans).isEmpty())
        return 1;
    if (besideQt) {
        TSettings settings = mainroad::AllFlagsSettings();
        PageStore store;
        const QImage logo = mainroad::BuiltInLogo();
        mainroad::DrawAllSheets(drawn, settings, &logo, store);
        benchmark::DoNotOptimize(sheetexport::JpgPageImage(store, 0).pixel(0, 0));
    }
    const int inUseAfterQt = InUseFigure(vectorstate::UpperStateInUse());
    const double asLeft = LibmLoopNs();
    vectorstate::ClearUpperState();
    const int inUseAtEntry = InUseFigure(vectorstate::UpperStateInUse());
    const double atEntry = LibmLoopNs();
    ClearWithVzeroupper();
    const double clean = LibmLoopNs();

    // CPU time: the machine is shared, and waiting for a core is not the road's.
    constexpr int Runs = 41;
    std::vector<double> road, plain;
    for (int run = 0; run < Runs; ++run) {
        const double roadStart = ProcessCpuSeconds();
        {
            TCpt sounding;
            benchmark::DoNotOptimize(mainroad::Open(path, sounding, state));
        }
        const double plainStart = ProcessCpuSeconds();
        benchmark::DoNotOptimize(PlainParse(ReadWhole(file)));
        const double end = ProcessCpuSeconds();
        road.push_back((plainStart - roadStart) * 1e6);
        plain.push_back((end - plainStart) * 1e6);
    }
    return (std::ofstream(report) << Median(road) << ' ' << Median(plain) << ' ' << inUseAfterQt << ' '
                                  << inUseAtEntry << ' ' << asLeft << ' ' << atEntry << ' ' << clean << '\n')
               ? 0
               : 1;
}

// The child of the benchmarks above: the same start as the benchmarks, then its
// work on the file when one is named; writes its peak memory (KiB) and the CPU
// time of the work into the report file. Exits 0 when the work went as it must.
int Child(int argc, char **argv)
{
    if (argc < 4)
        return 1;
    const std::string kind = argv[2];
    const char *report = argv[3];
    const char *file = argc > 4 ? argv[4] : nullptr;
    KeepFreedMemoryForReuse();
    QGuiApplication application(argc, argv);
    TScriptedMainWindow &state = State();
    double cpu = 0;
    // The resident memory after the work, where the work says.
    long kept = -1;
    const auto reportFigures = [&] {
        return (std::ofstream(report) << OwnMemoryKiB("VmHWM:") << ' ' << cpu << ' ' << kept << '\n') ? 0 : 1;
    };
    if (file == nullptr)
        return reportFigures();
    const QString path = QString::fromLocal8Bit(file);
    const double start = ProcessCpuSeconds();
    if (kind == "open" || kind == "first-open") {
        TCpt sounding;
        if (!mainroad::Open(path, sounding, state))
            return 1;
        cpu = ProcessCpuSeconds() - start;
        if (kind == "open") {
            const TSignal *qc = sounding.getSignal(TSignalIdent::qc);
            // The first row of each repetition of the sample has no cone resistance.
            const long scans = Scaled(MemoryScans);
            if (qc == nullptr || long(qc->ValueList.size()) < scans - scans / 100) {
                std::fprintf(stderr, "the road made %zu qc samples of %ld scans\n",
                             qc ? qc->ValueList.size() : size_t(0), scans);
                return 1;
            }
        }
        return reportFigures();
    }
    if (kind == "plain") {
        benchmark::DoNotOptimize(PlainParse(ReadWhole(file)));
        cpu = ProcessCpuSeconds() - start;
        return reportFigures();
    }
    if (kind == "xlsx") {
        xlsx::TXlsxSheet sheet;
        QString reason;
        const bool read = xlsx::ReadFirstWorksheet(path, sheet, &reason);
        cpu = ProcessCpuSeconds() - start;
        return read ? 1 : reportFigures();
    }
    if (kind == "xlsx-export") {
        TCpt sounding;
        if (!mainroad::Open(path, sounding, state))
            return 1;
        // Beside the sounding, in the benchmark's own folder.
        return ExportAndReadBack(sounding, path + QStringLiteral(".xlsx"), cpu) ? reportFigures() : 1;
    }
    if (kind == "settings") {
        // A refused settings file is moved aside: the child reads a second name of it
        // in a folder of its own, so that the next round finds the file where it was.
        const QString own = path + QStringLiteral(".child");
        QDir(own).removeRecursively();
        const QString second = own + QStringLiteral("/Tarvane.xml");
        if (!QDir().mkpath(own) || ::link(file, QFile::encodeName(second).constData()) != 0)
            return 1;
        ReadProgramSettings(state, second);
        cpu = ProcessCpuSeconds() - start;
        const bool refused = !state.messages().empty();
        state.clearMessages();
        QDir(own).removeRecursively();
        return refused ? reportFigures() : 1;
    }
    if (kind == "settings-read") {
        ReadProgramSettings(state, path);
        cpu = ProcessCpuSeconds() - start;
        return state.messages().empty() ? reportFigures() : 1;
    }
    if (kind == "gef") {
        bool refused = false;
        try {
            TMyGefReader().open_my_gef_to_read(path);
        } catch (const std::exception &) {
            refused = true;
        }
        cpu = ProcessCpuSeconds() - start;
        return refused ? reportFigures() : 1;
    }
    if (kind == "gef-read") {
        TMyGefReader reader;
        reader.open_my_gef_to_read(path);
        cpu = ProcessCpuSeconds() - start;
        // Every scan of the file, and no more.
        const qsizetype scans = reader.ScanLineCount();
        return scans > 0 && scans == reader.get_my_lastscan() ? reportFigures() : 1;
    }
    if (kind == "apb") {
        bool refused = false;
        try {
            TCpt sounding;
            TAPB_MAG_XMLImport(path, &sounding).import();
        } catch (const std::exception &) {
            refused = true;
        }
        cpu = ProcessCpuSeconds() - start;
        state.clearMessages();
        return refused ? reportFigures() : 1;
    }
    if (kind == "coordinates") {
        const auto found = GetXYZcoors(path, {QStringLiteral("S1"), QStringLiteral("S2")});
        cpu = ProcessCpuSeconds() - start;
        return found.empty() ? reportFigures() : 1;
    }
    if (kind == "coordinates-read") {
        // S2 has no line: the list is read to its end.
        const auto found = GetXYZcoors(path, {QStringLiteral("S1"), QStringLiteral("S2")});
        cpu = ProcessCpuSeconds() - start;
        return found.size() == 1 ? reportFigures() : 1;
    }
    if (kind == "field-log" || kind == "geotech" || kind == "zero-one" || kind == "dissipation") {
        TCpt sounding;
        TDissipation test(&sounding);
        bool read = false;
        if (kind == "field-log")
            read = TBRSImport(path, &sounding).import();
        else if (kind == "geotech")
            read = TGeoTechImport(path, &sounding).import();
        else if (kind == "zero-one")
            read = TZqmImport(QFileInfo(path).path() + QStringLiteral("/S1.012"), path, &sounding, true)
                       .import();
        else
            read = TDispImport(path, &sounding, &test).import() && !test.ValueList.empty();
        cpu = ProcessCpuSeconds() - start;
        // What the sounding and the test keep, the memory freed on the way handed back.
        malloc_trim(0);
        kept = OwnMemoryKiB("VmRSS:");
        return read && !sounding.SignalList.empty() && !sounding.SignalList.front()->ValueList.empty()
                   ? reportFigures()
                   : 1;
    }
    if (kind.starts_with("refused-")) {
        // A field file past a limit of the line readers: refused for the limit.
        QString reason;
        const std::string reader = kind.substr(std::strlen("refused-"));
        try {
            TCpt sounding;
            TDissipation test(&sounding);
            if (reader == "field-log")
                TBRSImport(path, &sounding).import();
            else if (reader == "geotech")
                TGeoTechImport(path, &sounding).import();
            else if (reader == "zero-one")
                TZqmImport(QFileInfo(path).path() + QStringLiteral("/S1.012"), path, &sounding, true)
                    .import();
            else if (reader == "dissipation") {
                TDispImport refused(path, &sounding, &test);
                if (!refused.import())
                    reason = refused.RefusalReason();
            } else
                GetXYZcoors(path, {QStringLiteral("S1"), QStringLiteral("S2")});
        } catch (const std::exception &e) {
            reason = QString::fromUtf8(e.what());
        }
        cpu = ProcessCpuSeconds() - start;
        return reason.contains(QStringLiteral("which no file of its kind has")) ? reportFigures() : 1;
    }
    if (kind == "geotech-refused") {
        QString reason;
        try {
            TCpt sounding;
            TGeoTechImport(path, &sounding).import();
        } catch (const std::exception &e) {
            reason = QString::fromUtf8(e.what());
        }
        cpu = ProcessCpuSeconds() - start;
        // Refused for the line, not for a number the line does not hold.
        return reason.contains(QStringLiteral("a line longer than")) ? reportFigures() : 1;
    }
    return 1;
}

} // namespace

// A missing sample folder skips the benchmarks, unless the run requires the
// samples (CI), where it fails.
int main(int argc, char **argv)
{
    benchrun::DefaultToOffscreen();
    if (argc >= 3 && std::string(argv[1]) == benchrun::ChildOption &&
        (std::string(argv[2]) == "road-beside-qt" || std::string(argv[2]) == "road-without-qt"))
        return BesideQtChild(argc, argv);
    if (argc >= 2 && std::string(argv[1]) == benchrun::ChildOption)
        return Child(argc, argv);
    if (benchrun::SamplesRequiredButMissing())
        return 1;
    // The program's heap, as the program sets it at its start.
    KeepFreedMemoryForReuse();
    QGuiApplication application(argc, argv);
    // The program-wide state exists before any sounding does.
    State();
    if (!benchrun::MakeScratchFolder())
        return 1;
    // The GEF library's temporary files go there too.
    setenv("TMP", benchrun::ScratchFolder().c_str(), 1);
    return benchrun::RunBenchmarks(argc, argv);
}
