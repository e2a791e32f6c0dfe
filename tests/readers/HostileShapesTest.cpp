// Files shaped to cost a reader seconds and gigabytes: each is made here, then read by
// every reader it could reach. Each is refused early, with a reason that names the file
// and the limit, or read, and a file just within a limit is still read.
#include "MalformedInput.h"

#include "exchange/APBTest.h"
#include "exchange/APB_MAG_XMLImport.h"
#include "gefio/BRSImport.h"
#include "gefio/DispImport.h"
#include "gefio/GefFileBytes.h"
#include "gefio/GeoTechImport.h"
#include "gefio/MyGEF_routines.h"
#include "gefio/ZqmImport.h"
#include "gefio/gefimport.h"
#include "model/CPTUtilRouts.h"
#include "model/ProgramSettings.h"
#include "model/SettingsXML.h"
#include "model/dissipation.h"
#include "platform/XlsxReader.h"
#include "platform/XmlFile.h"
#include "support/FieldFileLimits.h"
#include "support/NotRegularFiles.h"
#include "support/ScriptedMainWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>

namespace
{

const QByteArray kGefHeader = "#GEFID= 1, 1, 0\r\n#COLUMN= 2\r\n#COLUMNINFO= 1, m, penetration length, 1\r\n"
                              "#COLUMNINFO= 2, MPa, cone resistance, 2\r\n#LASTSCAN= 2\r\n";
const QByteArray kGefData = "#EOH=\r\n0.02 1.5\r\n0.04 1.6\r\n";

// A header line of a keyword and `length` characters in all.
QByteArray HeaderLine(qsizetype length)
{
    const QByteArray keyword = "#REMARK= ";
    return keyword + QByteArray(length - keyword.size(), 'x') + "\r\n";
}

// A sounding whose header, up to and with the line end of its "#EOH=" line, keeps
// `bytes` bytes (a CR LF is kept as one): remark lines fill it.
QByteArray HeaderOfBytes(qsizetype bytes)
{
    const auto kept = [](const QByteArray &text) { return text.size() - text.count("\r\n"); };
    const QByteArray endOfHeader = "#EOH=\r\n";
    QByteArray header = kGefHeader;
    qsizetype room = bytes - kept(header) - kept(endOfHeader);
    header.reserve(bytes + bytes / geffile::MaxHeaderLineLength + 64);
    while (room > 0) {
        // A line and its line end; the last one of ten characters or more.
        const qsizetype line = room <= geffile::MaxHeaderLineLength + 1
                                   ? room
                                   : std::min(geffile::MaxHeaderLineLength + 1, room - 10);
        header += HeaderLine(line - 1);
        room -= line;
    }
    return header + kGefData;
}

// Text repeated count times.
QByteArray Repeated(const QByteArray &text, qsizetype count)
{
    QByteArray bytes;
    bytes.reserve(text.size() * count);
    for (qsizetype i = 0; i < count; ++i)
        bytes += text;
    return bytes;
}

// Flat XML: the root and `count` empty elements, the cheapest nodes to write.
QByteArray FlatXml(const QByteArray &root, qsizetype count)
{
    QByteArray xml = "<?xml version=\"1.0\"?>\r\n<" + root + ">\r\n";
    xml.reserve(xml.size() + count * 4 + 16);
    for (qsizetype i = 0; i < count; ++i)
        xml += "<a/>";
    return xml + "</" + root.left(root.indexOf(' ')) + ">\r\n";
}

// A settings document of `bytes` bytes or a little less, its bulk flat elements or
// one text.
QByteArray SettingsFile(qint64 bytes, bool flat)
{
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Tarvane xmlns=\"Tarvane\">\r\n"
                            "<ProjectDir>";
    const QByteArray tail = "</ProjectDir><Taskbar>True</Taskbar></Tarvane>\r\n";
    const qsizetype room = qsizetype(bytes) - head.size() - tail.size();
    QByteArray bulk = flat ? QByteArray(room / 4 * 4, Qt::Uninitialized) : QByteArray(room, 'x');
    if (flat) {
        for (qsizetype i = 0; i < bulk.size(); i += 4)
            std::memcpy(bulk.data() + i, "<a/>", 4);
    }
    return head + bulk + tail;
}

// What a reader made of a file: nothing when it read it, else why it refused it.
using TOutcome = std::optional<QString>;

class HostileShapesTest : public ::testing::Test
{
  public:
    // A read refuses with an exception, or for the settings readers (which refuse
    // without one) with an error message; other messages a reader shows on the way
    // are no refusal.
    TOutcome Outcome(const std::function<void()> &read, bool refusesWithMessage)
    {
        TOutcome outcome;
        try {
            read();
        } catch (const std::exception &error) {
            outcome = QString::fromStdString(error.what());
        }
        for (const TScriptedMainWindow::Message &message : state.messages()) {
            if (!outcome && refusesWithMessage && message.Kind == TScriptedMainWindow::MessageKind::Error)
                outcome = message.Text;
        }
        state.clearMessages();
        return outcome;
    }
    TOutcome OpenWithGefReader(const QString &path)
    {
        return Outcome([&] { TMyGefReader().open_my_gef_to_read(path); }, false);
    }
    TOutcome ImportSounding(const QString &path)
    {
        return Outcome([&] { TGefImport(path, &sounding).my_GEF_import(); }, false);
    }
    TOutcome ImportDissipation(const QString &path)
    {
        return Outcome(
            [&] {
                TDissipation test(&sounding);
                TGefImport(path, &sounding).my_GEF_ImportDisp(&test);
            },
            false);
    }
    TOutcome Paste(const QString &path)
    {
        return Outcome([&] { TGefImport(QString(), &sounding).my_GEF_ImportExtended(path); }, false);
    }
    TOutcome ImportApb(const QString &path)
    {
        return Outcome([&] { TAPB_MAG_XMLImport(path, &sounding).import(); }, false);
    }
    TOutcome ReadSettings(const QString &path)
    {
        // A refused settings file is moved aside: the program settings read a copy
        // of their own, under the same name, and the next reader finds the file.
        const QString copy = folder.Path(QStringLiteral("settings/") + QFileInfo(path).fileName());
        QDir().mkpath(QFileInfo(copy).path());
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(path, copy));
        const TOutcome outcome = Outcome([&] { ReadProgramSettings(state, copy); }, true);
        EXPECT_EQ(QFile::exists(copy), !outcome.has_value());
        EXPECT_FALSE(ProgramSettingsFileRefused());
        return outcome;
    }
    TOutcome ReadPlotSettings(const QString &path)
    {
        return Outcome([&] { TSettings().importXML(path, nullptr); }, true);
    }
    // The field-file readers, into a sounding of their own; a read that returns
    // False without a reason is a refusal without one.
    TOutcome ImportFieldLog(const QString &path)
    {
        return Outcome(
            [&] {
                field = std::make_unique<TCpt>();
                if (!TBRSImport(path, field.get()).import())
                    throw std::runtime_error("not read");
            },
            false);
    }
    TOutcome ImportGeotech(const QString &path)
    {
        return Outcome(
            [&] {
                field = std::make_unique<TCpt>();
                TGeoTechImport(path, field.get()).import();
            },
            false);
    }
    // The path is the one file; its zero file lies beside it.
    TOutcome ImportZeroOne(const QString &path)
    {
        return Outcome(
            [&] {
                field = std::make_unique<TCpt>();
                if (!TZqmImport(folder.Path(QStringLiteral("S1.012")), path, field.get(), true).import())
                    throw std::runtime_error("not read");
            },
            false);
    }
    // The path is a zero-one dissipation file opened by itself; the zero file it names
    // lies beside it, and the one file is written beside it anew (the zero-one import
    // is given hostile ones).
    TOutcome ImportZeroOneDissipation(const QString &path)
    {
        folder.Write(QStringLiteral("S1.112"), DataFile("zero_one_cfip_sounding_with_dissipation/S1.112"));
        return Outcome(
            [&] {
                field = std::make_unique<TCpt>();
                test = std::make_unique<TDissipation>(field.get());
                TDispImport reader(path, field.get(), test.get());
                if (!reader.import())
                    throw std::runtime_error(reader.RefusalReason().isEmpty()
                                                 ? std::string("not read")
                                                 : reader.RefusalReason().toStdString());
            },
            false);
    }
    TOutcome ReadCoordinates(const QString &path)
    {
        return Outcome(
            [&] {
                field = std::make_unique<TCpt>();
                // A number no line has: the list is read to its end.
                const auto found = GetXYZcoors(path, {QStringLiteral("S12"), QStringLiteral("S99")});
                if (found.count(QStringLiteral("S12")) == 0)
                    throw std::runtime_error("S12 not found");
                // What the reader found stands for the samples of the others.
                field->XID_EW = found.at(QStringLiteral("S12")).X;
            },
            false);
    }

    // The samples of each signal of the sounding a field-file reader read, then those
    // of the dissipation test it read.
    std::vector<std::size_t> FieldSamples() const
    {
        std::vector<std::size_t> samples;
        for (const auto &signal : field->SignalList)
            samples.push_back(signal->ValueList.size());
        if (test)
            samples.push_back(test->ValueList.size());
        return samples;
    }

    // The samples of the records a field-file reader read: of the dissipation test, or
    // else of the sounding's first signal.
    std::size_t RecordsRead() const
    {
        if (test)
            return test->ValueList.size();
        return field->SignalList.empty() ? 0 : field->SignalList.front()->ValueList.size();
    }

    static QByteArray DataFile(const char *name)
    {
        QFile file(QStringLiteral(TARVANE_TEST_DATA_DIR "/") + QLatin1String(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return file.readAll();
    }

    TScriptedMainWindow state;
    TCpt sounding;
    std::unique_ptr<TCpt> field;
    std::unique_ptr<TDissipation> test;
    malformed::Folder folder;
};

TEST_F(HostileShapesTest, RefusedWithTheFileAndTheLimitOrRead)
{
    using TReader = TOutcome (HostileShapesTest::*)(const QString &);
    const std::vector<std::pair<const char *, TReader>> gefReaders = {
        {"the GEF reader", &HostileShapesTest::OpenWithGefReader},
        {"a sounding", &HostileShapesTest::ImportSounding},
        {"a dissipation test", &HostileShapesTest::ImportDissipation},
        {"a paste", &HostileShapesTest::Paste}};
    const std::vector<std::pair<const char *, TReader>> apbReader = {
        {"the APB import", &HostileShapesTest::ImportApb}};
    const std::vector<std::pair<const char *, TReader>> settingsReaders = {
        {"the program settings", &HostileShapesTest::ReadSettings},
        {"the plot settings", &HostileShapesTest::ReadPlotSettings}};
    const QString headerLimit = QString::number(geffile::MaxHeaderLineLength);
    const QString dataLimit = QString::number(geffile::MaxDataLineLength);
    const QString nodeLimit = QString::number(xmlfile::MaxSettingsNodes);
    struct Case {
        const char *what;
        QByteArray bytes;
        std::vector<std::pair<const char *, TReader>> readers;
        // Empty when the file is read; else what the reason names beside the file.
        QString limit;
    };
    const Case cases[] = {
        {"a long header line", kGefHeader + HeaderLine(8 << 20) + kGefData, gefReaders, headerLimit},
        {"a header line at the limit",
         kGefHeader + HeaderLine(geffile::MaxHeaderLineLength) + kGefData,
         gefReaders,
         {}},
        {"a header line one past the limit",
         kGefHeader + HeaderLine(geffile::MaxHeaderLineLength + 1) + kGefData, gefReaders, headerLimit},
        {"a long line without a newline", "#GEFID= 1, 1, 0\r\n" + QByteArray(8 << 20, '1'), gefReaders,
         headerLimit},
        {"a long data line without a newline", kGefHeader + kGefData + QByteArray(8 << 20, '1'), gefReaders,
         dataLimit},
        // Blank lines are not kept, nor counted against a limit: more of them than
        // the limits on lines allow are read as a file without them.
        {"blank lines after the scans",
         kGefHeader + kGefData + Repeated("\r\n", geffile::MaxDataLines + 1),
         gefReaders,
         {}},
        {"blank lines between the scans",
         kGefHeader + "#EOH=\r\n0.02 1.5\r\n" + Repeated(" \n", geffile::MaxDataLines + 1) + "0.04 1.6\r\n",
         gefReaders,
         {}},
        {"blank lines in the header",
         kGefHeader + Repeated("\r\n", geffile::MaxHeaderLines + 1) + kGefData,
         gefReaders,
         {}},
        {"more header lines than the limit",
         kGefHeader + Repeated("#R\n", geffile::MaxHeaderLines) + kGefData, gefReaders,
         QString::number(geffile::MaxHeaderLines)},
        {"a header larger than its limit",
         kGefHeader + Repeated(HeaderLine(geffile::MaxHeaderLineLength - 1), 1000) + kGefData, gefReaders,
         QStringLiteral("%1 MiB").arg(geffile::MaxHeaderBytes >> 20)},
        {"a header at its limit", HeaderOfBytes(geffile::MaxHeaderBytes), gefReaders, {}},
        {"a header one byte past its limit", HeaderOfBytes(geffile::MaxHeaderBytes + 1), gefReaders,
         QStringLiteral("%1 MiB").arg(geffile::MaxHeaderBytes >> 20)},
        {"more data lines than the limit", kGefHeader + kGefData + Repeated("1\n", geffile::MaxDataLines),
         gefReaders, QString::number(geffile::MaxDataLines)},
        {"a flat XML for the APB import",
         FlatXml("APBTest xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"", 2 << 20), apbReader,
         QStringLiteral("500000")},
        {"a flat settings file just under its limit", SettingsFile(xmlfile::MaxSettingsFileSize - 1024, true),
         settingsReaders, nodeLimit},
        {"a settings file of one text just under its limit",
         SettingsFile(xmlfile::MaxSettingsFileSize - 1024, false),
         settingsReaders,
         {}},
    };
    for (const Case &c : cases) {
        const QString path = folder.Write(QStringLiteral("hostile.gef"), c.bytes);
        for (const auto &[reader, read] : c.readers) {
            SCOPED_TRACE(std::string(c.what) + " through " + reader);
            const TOutcome outcome = (this->*read)(path);
            if (c.limit.isEmpty()) {
                EXPECT_FALSE(outcome.has_value()) << outcome.value_or(QString()).toStdString();
                continue;
            }
            ASSERT_TRUE(outcome.has_value());
            EXPECT_TRUE(outcome->contains(QFileInfo(path).fileName())) << outcome->toStdString();
            EXPECT_TRUE(outcome->contains(c.limit)) << outcome->toStdString();
        }
    }
}

// The field files and coordinate lists at each limit of the line readers, with records
// of their kind up to it, each read whole, and past a limit, each refused before a
// record is read with a reason naming the file and the limit; and padded with more
// blank lines after the data than a file may have lines, each read as without them
// (the blank lines are not kept, nor counted). A Geotech file of one long line is
// refused for its line, not for the number it does not hold.
TEST_F(HostileShapesTest, FieldFilesRefusedWithTheFileAndTheLimitOrRead)
{
    using TReader = TOutcome (HostileShapesTest::*)(const QString &);
    folder.Write(QStringLiteral("S1.012"), DataFile("zero_one_cfip_sounding_with_dissipation/S1.012"));
    const QByteArray longLine(textfile::MaxReadableLineLength + 1, '1');
    const QString lineLimit = QString::number(textfile::MaxReadableLineLength);
    const QString textLimit = QStringLiteral("%1 MiB").arg(textfile::MaxReadableTextBytes >> 20);
    const QByteArray fieldLog = DataFile("field_log_qc_fs_u2_and_one_dissipation_test.BRS");
    using textfile::TBlankLines;
    const struct {
        const char *reader;
        TReader read;
        QByteArray data;
        const char *name;
        // How the reader counts blank lines, and its records and where they go: one
        // line in a hundred toward the limit on lines (the others blank where they
        // count, or a comment; a one file's every line is a scan), as few as can be
        // toward the limit on text.
        TBlankLines blanks;
        fieldlimits::TShape shape;
        // Whether each record is a sample: the list's are other soundings'.
        bool samples = true;
    } readers[] = {
        // The data lines of a field log are those of its section "[Data]".
        {"the field log import",
         &HostileShapesTest::ImportFieldLog,
         fieldLog,
         "S1.BRS",
         TBlankLines::AllDropped,
         {fieldlimits::FieldLogRecord, fieldLog.indexOf("[PPDT]"), textfile::MaxReadableLineLength, 100,
          ";x"}},
        {"the Geotech import",
         &HostileShapesTest::ImportGeotech,
         DataFile("geotech_cone_header_and_three_records.cpt"),
         "S1.cpt",
         TBlankLines::AtTheEndDropped,
         {fieldlimits::GeotechRecord, -1, textfile::MaxReadableLineLength, 100}},
        {"the zero-one import",
         &HostileShapesTest::ImportZeroOne,
         DataFile("zero_one_cfip_sounding_with_dissipation/S1.112"),
         "S1.112",
         TBlankLines::AtTheEndDropped,
         {fieldlimits::ZeroOneRecord, -1, textfile::MaxReadableLineLength}},
        {"the zero-one dissipation import",
         &HostileShapesTest::ImportZeroOneDissipation,
         DataFile("zero_one_cfip_sounding_with_dissipation/S1.D01"),
         "S1.D01",
         TBlankLines::AtTheEndDropped,
         {fieldlimits::DissipationRecord, -1, textfile::MaxReadableLineLength, 100}},
        // A list's every line is read: its records are as quick.
        {"the coordinate list",
         &HostileShapesTest::ReadCoordinates,
         "S1;1;2;3\r\nS12;1000.5;2000;1.25\r\n",
         "list.csv",
         TBlankLines::AllDropped,
         {fieldlimits::CoordinateRecord, -1, textfile::MaxReadableLineLength},
         false},
    };
    for (const auto &r : readers) {
        // What the reader makes of the file as it is.
        test.reset();
        const QString path = folder.Write(QLatin1String(r.name), r.data);
        ASSERT_FALSE((this->*r.read)(path).has_value()) << r.reader;
        const std::vector<std::size_t> samples = FieldSamples();
        const std::size_t recordsBefore = RecordsRead();
        const double x = field->XID_EW;
        using fieldlimits::TLimit;
        const auto atTheLimit = [&r](TLimit limit, bool past) {
            return fieldlimits::AtTheLimit(r.data, r.blanks, limit, past, r.shape);
        };
        struct Case {
            const char *what;
            // The file, made as its case comes: several are of hundreds of megabytes.
            std::function<fieldlimits::TFile()> file;
            // Empty when the file is read; else what the reason names beside the file.
            QString limit;
            // When not empty, the file of the case before with this after it (File
            // unused): a file of hundreds of megabytes is written once.
            QByteArray appended = {};
        };
        const auto data = [&](const QByteArray &before, const QByteArray &after) {
            return [&r, before, after] { return fieldlimits::TFile{before + r.data + after}; };
        };
        const auto limited = [&](TLimit limit, bool past) { return [=] { return atTheLimit(limit, past); }; };
        const Case cases[] = {
            {"blank lines after the data", data({}, Repeated("\r\n", textfile::MaxReadableLines + 1)), {}},
            {"blank lines of blanks and tabs after the data", data({}, Repeated(" \t\n", 1 << 20)), {}},
            {"a line past the limit after the data", data({}, longLine + "\r\n"), lineLimit},
            {"a line past the limit before the data", data(longLine + "\r\n", {}), lineLimit},
            {"one long line", [] { return fieldlimits::TFile{QByteArray(8 << 20, '1')}; }, lineLimit},
            {"more lines than the limit", data({}, Repeated("1\n", textfile::MaxReadableLines)), "2000000"},
            {"as many lines as the limit", limited(TLimit::Lines, false), {}},
            {"one line past the limit", limited(TLimit::Lines, true), "2000000"},
            {"as much text as the limit", limited(TLimit::TextBytes, false), {}},
            {"one byte of text past the limit", {}, textLimit, "1\n"},
            {"a line as long as the limit", limited(TLimit::LineLength, false), {}},
            {"a line one character past the limit", limited(TLimit::LineLength, true), lineLimit},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) + " through " + r.reader);
            qsizetype records = 0;
            if (c.appended.isEmpty()) {
                const fieldlimits::TFile file = c.file();
                folder.Write(QLatin1String(r.name), file.Bytes);
                records = file.Records;
            } else {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::Append) && file.write(c.appended) == c.appended.size());
            }
            const TOutcome outcome = (this->*r.read)(path);
            if (c.limit.isEmpty()) {
                ASSERT_FALSE(outcome.has_value()) << outcome->toStdString();
                // Every record made a sample (the friction's last are shifted away).
                if (records > 0 && r.samples)
                    EXPECT_EQ(RecordsRead(), recordsBefore + std::size_t(records));
                else
                    EXPECT_EQ(FieldSamples(), samples);
                EXPECT_EQ(field->XID_EW, x);
                continue;
            }
            ASSERT_TRUE(outcome.has_value());
            EXPECT_TRUE(outcome->contains(QLatin1String(r.name))) << outcome->toStdString();
            EXPECT_TRUE(outcome->contains(c.limit)) << outcome->toStdString();
        }
    }
}

// A named pipe, a socket, /dev/zero and /dev/urandom named as the files each reader
// opens: each is refused at once, naming what it is, by every reader (the pipe would
// block the open for good, the devices never end, a socket cannot be opened at all).
TEST_F(HostileShapesTest, OnlyRegularFilesAreRead)
{
    const auto readLines = [](const QString &path) -> TOutcome {
        QStringList lines;
        QString reason;
        return textfile::readLines(path, lines, &reason) ? TOutcome() : TOutcome(reason);
    };
    const auto readWorkbook = [](const QString &path) -> TOutcome {
        xlsx::TXlsxSheet sheet;
        QString reason;
        return xlsx::ReadFirstWorksheet(path, sheet, &reason) ? TOutcome() : TOutcome(reason);
    };
    const std::vector<std::pair<const char *, std::function<TOutcome(const QString &)>>> readers = {
        {"the GEF reader", [this](const QString &path) { return OpenWithGefReader(path); }},
        {"a sounding", [this](const QString &path) { return ImportSounding(path); }},
        {"a dissipation test", [this](const QString &path) { return ImportDissipation(path); }},
        {"a paste", [this](const QString &path) { return Paste(path); }},
        {"the APB import", [this](const QString &path) { return ImportApb(path); }},
        {"the line reader of the field files", readLines},
        {"the field log import", [this](const QString &path) { return ImportFieldLog(path); }},
        {"the Geotech import", [this](const QString &path) { return ImportGeotech(path); }},
        {"the zero-one import", [this](const QString &path) { return ImportZeroOne(path); }},
        {"the coordinate list", [this](const QString &path) { return ReadCoordinates(path); }},
        {"the workbook import", readWorkbook},
    };
    // The zero file the zero-one import reads beside the one file.
    folder.Write(QStringLiteral("S1.012"), DataFile("zero_one_cfip_sounding_with_dissipation/S1.012"));
    const not_regular::Socket socket(folder.Path(QStringLiteral("socket.gef")).toStdString());
    ASSERT_TRUE(socket.bound());
    const std::pair<QString, QString> files[] = {
        {folder.Fifo(QStringLiteral("fifo.gef")), QStringLiteral("(a named pipe)")},
        {folder.Path(QStringLiteral("socket.gef")), QStringLiteral("(a socket)")},
        {folder.Link(QStringLiteral("zero.gef"), QStringLiteral("/dev/zero")), QStringLiteral("(a device)")},
        {folder.Link(QStringLiteral("urandom.gef"), QStringLiteral("/dev/urandom")),
         QStringLiteral("(a device)")},
    };
    for (const auto &[path, kind] : files) {
        for (const auto &[reader, read] : readers) {
            SCOPED_TRACE(path.toStdString() + " through " + reader);
            const TOutcome outcome = read(path);
            ASSERT_TRUE(outcome.has_value());
            EXPECT_TRUE(outcome->contains(QFileInfo(path).fileName() +
                                          QStringLiteral(" is not a regular file ") + kind))
                << outcome->toStdString();
        }
    }
}

// A field file or list saved as UTF-16 text ("Unicode" in Windows' editors, and its
// big-endian form), with or without its byte-order mark, is refused for what it is,
// not for a value its every other NUL byte hides.
TEST_F(HostileShapesTest, Utf16FieldFilesAreRefusedForWhatTheyAre)
{
    folder.Write(QStringLiteral("S1.012"), DataFile("zero_one_cfip_sounding_with_dissipation/S1.012"));
    const auto utf16 = [](const QByteArray &text, bool mark, bool bigEndian) {
        QByteArray bytes = !mark ? QByteArray() : bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
        for (const char c : text) {
            if (bigEndian)
                bytes.append('\0').append(c);
            else
                bytes.append(c).append('\0');
        }
        return bytes;
    };
    using TReader = TOutcome (HostileShapesTest::*)(const QString &);
    const struct {
        const char *reader;
        TReader read;
        QByteArray data;
        const char *name;
    } readers[] = {
        {"the field log import", &HostileShapesTest::ImportFieldLog,
         DataFile("field_log_qc_fs_u2_and_one_dissipation_test.BRS"), "S1.BRS"},
        {"the Geotech import", &HostileShapesTest::ImportGeotech,
         DataFile("geotech_cone_header_and_three_records.cpt"), "S1.cpt"},
        {"the zero-one import", &HostileShapesTest::ImportZeroOne,
         DataFile("zero_one_cfip_sounding_with_dissipation/S1.112"), "S1.112"},
        {"the zero-one dissipation import", &HostileShapesTest::ImportZeroOneDissipation,
         DataFile("zero_one_cfip_sounding_with_dissipation/S1.D01"), "S1.D01"},
        {"the coordinate list", &HostileShapesTest::ReadCoordinates, "S12;1000.5;2000;1.25\r\n", "list.csv"},
    };
    for (const auto &r : readers) {
        for (const bool bigEndian : {false, true}) {
            for (const bool mark : {true, false}) {
                SCOPED_TRACE(std::string(r.reader) + (bigEndian ? ", big-endian," : "") +
                             (mark ? " with" : " without") + " a byte-order mark");
                const QString path = folder.Write(QLatin1String(r.name), utf16(r.data, mark, bigEndian));
                const TOutcome outcome = (this->*r.read)(path);
                ASSERT_TRUE(outcome.has_value());
                EXPECT_TRUE(outcome->contains(QLatin1String(r.name) + QStringLiteral(" is UTF-16 text")))
                    << outcome->toStdString();
            }
        }
    }
}

} // namespace
