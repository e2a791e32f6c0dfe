#include "exchange/XlsxExport.h"

#include "exchange/ExportFiles.h"
#include "exchange/XlsxImport.h"
#include "platform/RegularFile.h"
#include "platform/RunTime.h"
#include "platform/SafeFileWriter.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"
#include "platform/VectorState.h"
#include "platform/XlsxReader.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <limits>
#include <locale.h>
#include <optional>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <xlsxwriter.h>

namespace xlsxexport
{

namespace
{

using i18n::_;

constexpr int MaxSheetNameLength = 31;
using xlsx::MaxCellTextLength;
// Colour index 36 (light yellow) and 3 (red) of Excel's standard palette.
constexpr lxw_color_t HeadFill = 0xFFFF99;
constexpr lxw_color_t LabelColour = 0xFF0000;
constexpr int HeadRotation = 45;
// Excel's widest column.
constexpr double MaxColumnWidth = 255;
// The progress position once the header sheet is written.
constexpr int HeaderDoneProgress = 14;

// The folder libxlsxwriter keeps its temporary files in (the rows of each sheet while
// it is written, then each part of the package): that of TMPDIR, else /tmp, the first
// ones it tries.
QString TemporaryFolder()
{
    const QString folder = qEnvironmentVariable("TMPDIR");
    return folder.isEmpty() ? QStringLiteral("/tmp") : folder;
}

QString TemporaryFilesText(const QString &folder, int error)
{
    return _("The temporary files of the workbook cannot be written in the folder %1: %2")
        .arg(folder, QString::fromLocal8Bit(std::strerror(error)));
}

// Why a file of `bytes` cannot be made in the folder; empty when it can. The room is
// taken and given back at once.
QString TemporaryFolderFault(const QString &folder, off_t bytes)
{
    const QByteArray path = QFile::encodeName(folder);
    int handle = ::open(path.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (handle < 0 && errno == EOPNOTSUPP) {
        // A file system without unnamed files.
        QByteArray name = path + "/tarvane-workbook-XXXXXX";
        handle = ::mkostemp(name.data(), O_CLOEXEC);
        if (handle >= 0)
            ::unlink(name.constData());
    }
    if (handle < 0)
        return TemporaryFilesText(folder, errno);
    const int error = ::posix_fallocate(handle, 0, std::max<off_t>(bytes, 1));
    ::close(handle);
    return error == 0 ? QString() : TemporaryFilesText(folder, error);
}

// What the temporary folder must hold at the start: a few pages of rows.
constexpr off_t FirstTemporaryBytes = 64 * 1024;

THeaderValue Text(const QString &text)
{
    THeaderValue v;
    v.Kind = THeaderValue::Text;
    v.TextValue = text;
    return v;
}

// The number Excel made of the value's text in the program format.
THeaderValue Number(double value)
{
    THeaderValue v;
    v.Kind = THeaderValue::Number;
    v.NumberValue = rtl::StrToFloatDef(rtl::FloatToStr(value), value);
    return v;
}

THeaderValue ReferenceLevel(TZidLevel Zid)
{
    const QString text = ReferenceLevelText(Zid);
    return text.isEmpty() ? THeaderValue() : Text(text);
}

// Rows 1 to 12, which both header sheets share.
std::vector<THeaderRow> CommonHeaderRows(const TCpt &s)
{
    return {
        {_("Client Name"), Text(s.ClientName)},
        {_("Job Number"), Text(s.JobNumber)},
        {_("Sounding Number"), Text(s.SoundingNr)},
        {_("Cone Number"), Text(s.ConeNumber)},
        {_("Location"), Text(s.Location)},
        {_("Operator"), Text(s.Operator)},
        {_("Date"), Text(rtl::DateToStr(s.StartDate))},
        {_("Start Time"), Text(rtl::TimeToStr(s.StartTime))},
        {_("Time at penetration"), Text(rtl::TimeToStr(s.LowestPointTime))},
        {_("End Time"), Text(rtl::TimeToStr(s.EndTime))},
        {_("Water level"), Number(s.Waterlevel)},
        {_("Reference level"), ReferenceLevel(s.Zid)},
    };
}

QString FileNameOnly(const QString &path)
{
    return textfile::fileNamePart(path);
}

QByteArray Utf8(const QString &text)
{
    return text.left(MaxCellTextLength).toUtf8();
}

// The width Excel's AutoFit gives a column, in characters of the default font: the
// longest text plus a little room, wider for bold, and for a head turned 45 degrees
// only the part of it that lies across the column.
class TColumnWidth
{
  public:
    void Text(const QString &text, bool bold = false, bool rotated = false)
    {
        double chars = text.size() * (bold ? 1.1 : 1.0);
        if (rotated)
            chars = chars * std::cos(HeadRotation * M_PI / 180.0) + 1.0;
        FChars = std::max(FChars, chars);
    }
    void Number(double value) { Text(rtl::FloatToStr(value).left(11)); }
    double Width() const { return FChars <= 0 ? LXW_DEF_COL_WIDTH : std::min(MaxColumnWidth, FChars + 1.3); }

  private:
    double FChars = 0;
};

// libxlsxwriter formats numbers with the C library's printf, whose decimal separator
// follows the process locale: under a comma-decimal locale it would write "0,3" into
// the workbook, which no reader takes for a number. While it writes, this thread alone
// uses the "C" numeric rules; the process locale is left as it is.
class TCNumbersOnThisThread
{
  public:
    TCNumbersOnThisThread()
        : FC(newlocale(LC_NUMERIC_MASK, "C", duplocale(LC_GLOBAL_LOCALE))), FOld(FC ? uselocale(FC) : nullptr)
    {
    }
    ~TCNumbersOnThisThread()
    {
        if (FC) {
            uselocale(FOld);
            freelocale(FC);
        }
    }
    TCNumbersOnThisThread(const TCNumbersOnThisThread &) = delete;
    TCNumbersOnThisThread &operator=(const TCNumbersOnThisThread &) = delete;

  private:
    locale_t FC;
    locale_t FOld;
};

// The rows of the data sheet and the progress steps of its cells: one a value, but
// for the second column (the first two columns count as one).
struct TDataShape {
    explicit TDataShape(const std::vector<TDataColumn> &columns)
    {
        for (const TDataColumn &column : columns)
            Rows = std::max(Rows, column.Values.size());
        StepsPerRow = int(columns.size() > 1 ? columns.size() - 1 : columns.size());
    }
    int CellSteps() const { return int(Rows) * StepsPerRow; }

    std::size_t Rows = 0;
    int StepsPerRow = 0;
};

// The progress of one workbook on its way: its cells written, the package closed
// (every part packed) and the package read back. The caller counts in the steps of
// the cells (14 once the header sheet is written, then one a value, the last position
// 14 + the cells' steps); the cells take the first part of that way and packing and
// the check the rest, in about the shares of the time they take, so that the bar is
// full only when the workbook is.
class TStagedProgress
{
  public:
    TStagedProgress(const TProgressPosition &report, int cellSteps) : FReport(report), FCellSteps(cellSteps)
    {
    }

    void HeaderDone() { Report(HeaderDoneProgress); }
    // `step` of the cells' steps done.
    void Cells(int step) { Along(CellsShare * step / std::max(FCellSteps, 1)); }
    void Packing(double done) { Along(CellsShare + PackingShare * std::clamp(done, 0.0, 1.0)); }
    void Checking(double done)
    {
        Along(CellsShare + PackingShare + (1 - CellsShare - PackingShare) * std::clamp(done, 0.0, 1.0));
    }
    void Done() { Report(HeaderDoneProgress + FCellSteps); }

  private:
    static constexpr double CellsShare = 0.3;
    static constexpr double PackingShare = 0.3;

    // The last position is left for Done.
    void Along(double share)
    {
        Report(HeaderDoneProgress + std::min(int(share * FCellSteps), FCellSteps - 1));
    }
    void Report(int position)
    {
        if (!FReport || position <= FLast)
            return;
        FLast = position;
        FReport(position);
    }

    TProgressPosition FReport;
    int FCellSteps;
    int FLast = 0;
};

// Closes the workbook, packing its parts into the file, on a thread of its own while
// this one moves the progress: packing tells nothing of how far it is, and takes about
// as long as writing the cells took (`cellsSeconds`). The estimate slows as it nears
// the end and never reaches it; the stage ends when the packing does.
lxw_error CloseShowingProgress(lxw_workbook *workbook, double cellsSeconds, TStagedProgress &progress)
{
    using namespace std::chrono;
    std::future<lxw_error> closed = std::async(std::launch::async, [workbook] {
        // The numeric rules are the thread's own: the last row and the column widths
        // are written here.
        const TCNumbersOnThisThread cNumbers;
        return workbook_close(workbook);
    });
    const auto start = steady_clock::now();
    const double expected = std::max(cellsSeconds, 0.05);
    while (closed.wait_for(milliseconds(50)) != std::future_status::ready) {
        const double elapsed = duration<double>(steady_clock::now() - start).count();
        progress.Packing(1 - std::exp(-1.5 * elapsed / expected));
    }
    progress.Packing(1);
    return closed.get();
}

// The workbook file being written; the open workbook is freed when it goes.
//
// Each row goes out to the sheet's file when the next one starts, instead of every
// cell being held until the workbook closes: a sounding of 200,000 scans and all its
// signals would hold several hundred megabytes. Texts are then kept in their cells
// rather than in a shared list, which every reader takes; rows must come top to
// bottom.
class TWorkbookWriter
{
  public:
    TWorkbookWriter(const QString &path, const QString &temporaryFolder)
        : FTemporaryFolder(temporaryFolder),
          FFolderBytes(QFile::encodeName(temporaryFolder)), FOptions{.constant_memory = LXW_TRUE,
                                                                     .tmpdir = FFolderBytes.data(),
                                                                     .use_zip64 = LXW_FALSE},
          FWorkbook(workbook_new_opt(QFile::encodeName(path).constData(), &FOptions))
    {
    }
    ~TWorkbookWriter()
    {
        if (FWorkbook)
            workbook_close(FWorkbook);
    }
    TWorkbookWriter(const TWorkbookWriter &) = delete;
    TWorkbookWriter &operator=(const TWorkbookWriter &) = delete;

    // False with the reason when any step fails.
    bool Write(const TWorkbook &book, TStagedProgress &progress, QString &reason)
    {
        if (!FWorkbook) {
            reason = _("The workbook cannot be created");
            return false;
        }
        // The data sheet first: tab order Data, Header, as Excel's Sheets.Add left it.
        lxw_worksheet *data = workbook_add_worksheet(FWorkbook, Utf8(book.DataSheetName).constData());
        lxw_worksheet *header = workbook_add_worksheet(FWorkbook, Utf8(book.HeaderSheetName).constData());
        if (!data || !header) {
            // A sheet also fails when the file of its rows cannot be made.
            reason = TemporaryFolderFault(FTemporaryFolder, FirstTemporaryBytes);
            if (reason.isEmpty())
                reason = _("The sheet names cannot be used: ") + book.DataSheetName + QStringLiteral(", ") +
                         book.HeaderSheetName;
            return false;
        }
        worksheet_activate(data);
        if (!WriteHeader(header, book.Header, reason))
            return false;
        progress.HeaderDone();
        const auto cellsStart = std::chrono::steady_clock::now();
        if (!WriteData(data, book.Data, progress, reason))
            return false;
        const double cellsSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - cellsStart).count();
        lxw_workbook *const workbook = std::exchange(FWorkbook, nullptr);
        const lxw_error closed = CloseShowingProgress(workbook, cellsSeconds, progress);
        if (closed != LXW_NO_ERROR) {
            reason = PackingFault();
            if (reason.isEmpty())
                reason = QString::fromUtf8(lxw_strerror(closed));
            return false;
        }
        return true;
    }

    // Why the package could not be made in the temporary folder, when that is why:
    // packing copies the rows' file into the data sheet's part beside it, so the
    // folder needs room for it twice (and a little for the other parts). Empty when
    // the folder has that room.
    QString PackingFault() const
    {
        return TemporaryFolderFault(FTemporaryFolder, 2 * FRowsBytes + FirstTemporaryBytes);
    }

  private:
    lxw_format *HeadBlockFormat(bool red)
    {
        lxw_format *f = workbook_add_format(FWorkbook);
        format_set_bg_color(f, HeadFill);
        format_set_pattern(f, LXW_PATTERN_SOLID);
        format_set_border(f, LXW_BORDER_THIN);
        format_set_bold(f);
        if (red)
            format_set_font_color(f, LabelColour);
        return f;
    }

    static bool Check(lxw_error error, QString &reason)
    {
        if (error == LXW_NO_ERROR)
            return true;
        reason = QString::fromUtf8(lxw_strerror(error));
        return false;
    }

    static bool WriteNumber(lxw_worksheet *sheet, lxw_row_t row, lxw_col_t col, double value,
                            lxw_format *format, QString &reason)
    {
        // A value that is not a number (a void) has no form in a workbook: the cell
        // stays empty.
        if (!std::isfinite(value))
            return format ? Check(worksheet_write_blank(sheet, row, col, format), reason) : true;
        return Check(worksheet_write_number(sheet, row, col, value, format), reason);
    }

    bool WriteHeader(lxw_worksheet *sheet, const std::vector<THeaderRow> &rows, QString &reason)
    {
        lxw_format *label = HeadBlockFormat(true);
        lxw_format *value = HeadBlockFormat(false);
        TColumnWidth widthA;
        TColumnWidth widthB;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const lxw_row_t row = lxw_row_t(i);
            const THeaderRow &r = rows[i];
            if (!Check(worksheet_write_string(sheet, row, 0, Utf8(r.Label).constData(), label), reason))
                return false;
            widthA.Text(r.Label, true);
            switch (r.Value.Kind) {
            case THeaderValue::Empty:
                if (!Check(worksheet_write_blank(sheet, row, 1, value), reason))
                    return false;
                break;
            case THeaderValue::Text:
                if (!Check(worksheet_write_string(sheet, row, 1, Utf8(r.Value.TextValue).constData(), value),
                           reason))
                    return false;
                widthB.Text(r.Value.TextValue.left(MaxCellTextLength), true);
                break;
            case THeaderValue::Number:
                if (!WriteNumber(sheet, row, 1, r.Value.NumberValue, value, reason))
                    return false;
                widthB.Number(r.Value.NumberValue);
                break;
            }
        }
        return Check(worksheet_set_column(sheet, 0, 0, widthA.Width(), nullptr), reason) &&
               Check(worksheet_set_column(sheet, 1, 1, widthB.Width(), nullptr), reason);
    }

    // Row by row, as the workbook is built: a row is written out once the next one
    // starts.
    bool WriteData(lxw_worksheet *sheet, const std::vector<TDataColumn> &columns, TStagedProgress &progress,
                   QString &reason)
    {
        lxw_format *head = workbook_add_format(FWorkbook);
        format_set_bg_color(head, HeadFill);
        format_set_pattern(head, LXW_PATTERN_SOLID);
        format_set_border(head, LXW_BORDER_THIN);
        format_set_bold(head);
        format_set_rotation(head, HeadRotation);
        std::vector<TColumnWidth> widths(columns.size());
        for (std::size_t c = 0; c < columns.size(); ++c) {
            widths[c].Text(columns[c].Head, true, true);
            if (!Check(
                    worksheet_write_string(sheet, 0, lxw_col_t(c), Utf8(columns[c].Head).constData(), head),
                    reason))
                return false;
        }
        const TDataShape shape(columns);
        int step = 0;
        for (std::size_t k = 0; k < shape.Rows; ++k) {
            errno = 0;
            for (std::size_t c = 0; c < columns.size(); ++c) {
                if (k >= columns[c].Values.size())
                    continue;
                const double value = columns[c].Values[k];
                if (!WriteNumber(sheet, lxw_row_t(k + 1), lxw_col_t(c), value, nullptr, reason))
                    return false;
                if (std::isfinite(value))
                    widths[c].Number(value);
            }
            if (RowsFileFailed(sheet, reason))
                return false;
            progress.Cells(step += shape.StepsPerRow);
        }
        if (FILE *rows = sheet->optimize_tmpfile) {
            errno = 0;
            fflush(rows);
            if (RowsFileFailed(sheet, reason))
                return false;
            FRowsBytes = std::max<off_t>(ftello(rows), 0);
        }
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (!Check(worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), widths[c].Width(), nullptr),
                       reason))
                return false;
        }
        return true;
    }

    // The rows go to a file in the temporary folder, which libxlsxwriter writes without
    // looking whether the writes landed: a full disk would show only later, as a
    // package that does not read back. The failure is caught here, with its reason.
    bool RowsFileFailed(lxw_worksheet *sheet, QString &reason) const
    {
        FILE *rows = sheet->optimize_tmpfile;
        if (!rows || !ferror(rows))
            return false;
        reason = TemporaryFilesText(FTemporaryFolder, errno ? errno : EIO);
        return true;
    }

    QString FTemporaryFolder;
    QByteArray FFolderBytes;
    lxw_workbook_options FOptions;
    lxw_workbook *FWorkbook;
    // The size of the data sheet's rows in their temporary file.
    off_t FRowsBytes = 0;
};

// A file without a name, in memory, for the workbook to be built in: libxlsxwriter
// writes only to a path, and a file with a name beside the target would stay behind
// when the program is killed. Its path is the process's own link to it.
class TUnnamedFile
{
  public:
    TUnnamedFile() : FHandle(memfd_create("workbook", MFD_CLOEXEC)) {}
    ~TUnnamedFile()
    {
        if (FHandle >= 0)
            ::close(FHandle);
    }
    TUnnamedFile(const TUnnamedFile &) = delete;
    TUnnamedFile &operator=(const TUnnamedFile &) = delete;

    bool IsOpen() const { return FHandle >= 0; }
    // The path for the libraries that open files by name; never shown to the user.
    QString Path() const { return QStringLiteral("/proc/self/fd/%1").arg(FHandle); }
    // Writes everything written into it to `target`, a piece at a time; false with
    // the reason (which names no path) when it cannot be read or written.
    bool CopyTo(SafeFileWriter &target, QString &reason) const
    {
        QFile file;
        if (!file.open(FHandle, QIODevice::ReadOnly) || !file.seek(0)) {
            reason = _("The workbook built in memory cannot be read: ") + file.errorString();
            return false;
        }
        constexpr qint64 PieceBytes = 1 << 20;
        while (!file.atEnd()) {
            const QByteArray piece = file.read(PieceBytes);
            if (file.error() != QFileDevice::NoError) {
                reason = _("The workbook built in memory cannot be read: ") + file.errorString();
                return false;
            }
            if (!target.write(piece)) {
                reason = target.errorString();
                return false;
            }
        }
        return true;
    }

  private:
    int FHandle;
};

// The complete package reads back: every part the reader needs is there and whole,
// every cell of the data sheet within what the format allows. The import's own
// limits are not those of the export: a sounding of 200,000 scans and all its
// signals is more than the import reads, and still a workbook. The reason names no
// path: the caller names the user's file.
bool ReadsBack(const QString &path, std::size_t rows, TStagedProgress &progress, QString &reason)
{
    QString error;
    int lastRow = 0;
    const auto onCell = [&](int row, int, const xlsx::TXlsxCell &) {
        if (row == lastRow)
            return;
        lastRow = row;
        progress.Checking(double(row) / double(rows + 1));
    };
    if (xlsx::CheckFirstWorksheet(path, &error, onCell))
        return true;
    reason = _("The workbook written does not read back: ") + error;
    return false;
}

} // namespace

QString GetExcelColStr(int ColNum)
{
    return xlsx::ColumnLetters(ColNum);
}

QString SheetName(const QString &Prefix, const QString &FilePath)
{
    QString name = (Prefix + FileNameOnly(FilePath)).left(MaxSheetNameLength);
    for (QChar &c : name) {
        if (QStringLiteral("[]:*?/\\").contains(c))
            c = QLatin1Char('_');
    }
    // Excel also refuses a name that ends in an apostrophe.
    if (name.endsWith(QLatin1Char('\'')))
        name[name.size() - 1] = QLatin1Char('_');
    return name;
}

QString ReferenceLevelText(TZidLevel Zid)
{
    switch (Zid) {
    case NAP:
        return QStringLiteral("NAP (31000)");
    case LLWS:
        return QStringLiteral("Low Low Water Spring (00001)");
    case OstL:
        return QStringLiteral("Ostend Level (32000)");
    case TAW:
        return QStringLiteral("TAW (32001)");
    case NNULL:
        return QStringLiteral("Normal Null (49000)");
    case Own:
        break;
    }
    return QString();
}

std::vector<THeaderRow> SoundingHeaderRows(const TCpt &s)
{
    std::vector<THeaderRow> rows = CommonHeaderRows(s);
    rows.push_back({_("Ground level"), Number(s.GroundLevel)});
    rows.push_back({_("Coordinate N-S"), Number(s.YID_NS)});
    rows.push_back({_("Coordinate E-W"), Number(s.XID_EW)});
    rows.push_back({_("Pre Drill"), Number(s.PreDrill)});
    rows.push_back({_("Penetration Length"), Number(s.PenetrationLength)});
    rows.push_back({_("Remarks"), Text(s.Remark)});
    return rows;
}

std::vector<THeaderRow> DissipationHeaderRows(const TCpt &s, const TDissipation &test)
{
    std::vector<THeaderRow> rows = CommonHeaderRows(s);
    rows.push_back({_("Ground level"), Number(s.GroundLevel)});
    rows.push_back({_("Pre Drill"), Number(s.PreDrill)});
    rows.push_back({_("Penetration Length"), Number(s.PenetrationLength)});
    rows.push_back({_("Remarks"), Text(s.Remark)});
    rows.push_back({_("Dissipation test file"), Text(FileNameOnly(test.DFileName))});
    rows.push_back({_("Dissipation  test number"), Text(test.TestNumber)});
    rows.push_back({_("Depth"), Number(test.Depth)});
    rows.push_back({_("CPT file"), Text(FileNameOnly(s.FileName))});
    return rows;
}

QString DataColumnHead(const TSignal &ASignal)
{
    QString head = ASignal.SignalUnitStr;
    const bool u1 = ASignal.SignalIdent == TSignalIdent::u1;
    if (!u1 && ASignal.SignalIdent != TSignalIdent::u3)
        return head;
    const QString symbol = u1 ? QStringLiteral("u1") : QStringLiteral("u3");
    if (xlsximport::SymbolOfHeading(head) == symbol)
        return head;
    const QString plain = QStringLiteral("(u)");
    if (const qsizetype at = head.indexOf(plain); at >= 0)
        return head.replace(at, plain.size(), QLatin1Char('(') + symbol + QLatin1Char(')'));
    // A caption of another reader: its symbol goes first, where the import looks.
    return QLatin1Char('(') + symbol + QStringLiteral(") ") + head;
}

std::vector<TDataColumn> SoundingDataColumns(const TCpt &s, const TSignalSet &Signals, int interval)
{
    const std::size_t step = interval < 1 ? 1 : std::size_t(interval);
    std::vector<TDataColumn> columns{{_("Length") + QStringLiteral(" [m]"), {}},
                                     {_("Depth") + QStringLiteral(" [m]"), {}}};
    if (s.SignalList.empty())
        return columns;
    // The first signal of the list gives the rows even when it is not chosen, so the
    // sheet keeps the sounding's lengths; the chosen signals add theirs.
    std::vector<const TSignal *> columnSignals{s.SignalList.front().get()};
    for (const auto &signal : s.SignalList) {
        if (!Signals.test(signal->SignalIdent))
            continue;
        columnSignals.push_back(signal.get());
        columns.push_back({DataColumnHead(*signal), {}});
    }
    const exportfiles::TExportTable table(columnSignals);
    // A signal without a sample at a row's length leaves its cell out.
    constexpr double NoCell = std::numeric_limits<double>::quiet_NaN();
    for (std::size_t row = 0; row < table.RowCount(); row += step) {
        columns[0].Values.push_back(table.Length(row));
        columns[1].Values.push_back(table.Depth(row));
        for (std::size_t c = 1; c < columnSignals.size(); ++c)
            columns[c + 1].Values.push_back(table.Value(row, c).value_or(NoCell));
    }
    return columns;
}

std::vector<TDataColumn> DissipationDataColumns(const TDissipation &test)
{
    std::vector<TDataColumn> columns{{QStringLiteral("Time [sec]"), {}},
                                     {QStringLiteral("U [MPa]"), {}},
                                     {QStringLiteral("qc [MPa]"), {}}};
    for (const TDispValue &v : test.ValueList) {
        columns[0].Values.push_back(v.Time);
        columns[1].Values.push_back(v.Value);
        columns[2].Values.push_back(v.QcValue);
    }
    return columns;
}

TWorkbook SoundingWorkbook(const TCpt &s, const TSignalSet &Signals, int interval)
{
    vectorstate::ClearUpperState();
    return {SheetName(QStringLiteral("Header "), s.FileName), SheetName(QStringLiteral("Data "), s.FileName),
            SoundingHeaderRows(s), SoundingDataColumns(s, Signals, interval)};
}

TWorkbook DissipationWorkbook(const TCpt &s, const TDissipation &test)
{
    vectorstate::ClearUpperState();
    return {SheetName(QStringLiteral("Header "), test.DFileName),
            SheetName(QStringLiteral("Data "), test.DFileName), DissipationHeaderRows(s, test),
            DissipationDataColumns(test)};
}

int SoundingProgressMax(const TCpt &s, int interval, int PubNumber)
{
    const int step = interval < 1 ? 1 : interval;
    const double samples = s.SignalList.empty() ? 0.0 : double(s.SignalList.front()->ValueList.size());
    return int(rtl::Round(samples / step)) * (PubNumber + 1) + 15;
}

QString SheetRowsRefusal(std::size_t dataRows)
{
    if (dataRows < SheetRowLimit)
        return QString();
    return _("The data sheet would take %1 rows, a heading row and one row per exported sample, and a "
             "worksheet holds at most %2 rows.")
        .arg(dataRows + 1)
        .arg(SheetRowLimit);
}

QString SoundingRowsRefusal(const TCpt &ASounding, const TSignalSet &Signals, int interval)
{
    // Every sample of a signal has a row of its own: the rows are at least those of the
    // signal with most of the first one and the chosen ones.
    std::size_t samples = 0;
    for (std::size_t s = 0; s < ASounding.SignalList.size(); ++s) {
        const TSignal &signal = *ASounding.SignalList[s];
        if (s == 0 || Signals.test(signal.SignalIdent))
            samples = std::max(samples, signal.ValueList.size());
    }
    const std::size_t step = interval < 1 ? 1 : std::size_t(interval);
    const QString refusal = SheetRowsRefusal((samples + step - 1) / step);
    if (refusal.isEmpty())
        return refusal;
    return refusal + QLatin1Char(' ') + _("Export the sounding with a larger depth interval.");
}

bool WriteWorkbook(const QString &FileName, const TWorkbook &Workbook, const TProgressPosition &Progress,
                   QString *ErrorText)
{
    const TDataShape shape(Workbook.Data);
    TStagedProgress progress(Progress, shape.CellSteps());
    // What cannot be written is refused before any of it is.
    const QString folder = TemporaryFolder();
    QString reason = SheetRowsRefusal(shape.Rows);
    if (reason.isEmpty())
        regularfile::MayWriteOver(FileName, reason);
    if (reason.isEmpty())
        reason = TemporaryFolderFault(folder, FirstTemporaryBytes);
    const TUnnamedFile built;
    bool ok = reason.isEmpty() && built.IsOpen();
    if (reason.isEmpty() && !ok)
        reason = QString::fromLocal8Bit(std::strerror(errno));
    std::optional<TWorkbookWriter> writer;
    if (ok) {
        const TCNumbersOnThisThread cNumbers;
        ok = writer.emplace(built.Path(), folder).Write(Workbook, progress, reason);
    }
    if (ok && !ReadsBack(built.Path(), shape.Rows, progress, reason)) {
        // A part cut short where the temporary folder ran out of room.
        if (const QString fault = writer->PackingFault(); !fault.isEmpty())
            reason = fault;
        ok = false;
    }
    // The one safe way every file is written: complete or not at all.
    SafeFileWriter file(FileName);
    if (ok && (!file.open() || !built.CopyTo(file, reason) || !file.commit())) {
        if (reason.isEmpty())
            reason = file.errorString();
        ok = false;
    }
    if (ok) {
        progress.Done();
        return true;
    }
    if (ErrorText)
        *ErrorText = reason;
    return false;
}

exportfiles::TWriteResult ExportWorkbook(const QString &FileName, const TWorkbook &Workbook,
                                         const TProgressPosition &Progress)
{
    QString reason;
    if (WriteWorkbook(FileName, Workbook, Progress, &reason))
        return exportfiles::TWriteResult::Done();
    return exportfiles::TWriteResult::Failure(FileName, reason);
}

} // namespace xlsxexport
