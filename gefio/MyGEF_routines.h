// The program's own GEF reader (header questions by keyword and the fields of data
// lines) and its own GEF line writer, which the BRO-delivery files are written with.
//
// A GEF file is a header of "#KEYWORD= value" lines that ends with "#EOH=", followed
// by the data block, one scan per line, columns split by the COLUMNSEPARATOR (one
// blank when absent; a tab then counts as a blank), each line ended by the
// RECORDSEPARATOR, which the reader takes off. The reader keeps the whole file
// as one text (UTF-8 when its bytes are valid UTF-8 and not plain ASCII, else
// Windows-1252), its lines (ended by CR LF, LF or CR) and a read position; blank
// lines hold nothing and cost nothing kept (in the data block only their number). Every
// header question starts again at the first line, so questions come in any order; a
// question asked while data lines are being read loses the data position.
//
// Matching is deliberately loose, and callers rely on it: a key matches the first line
// that contains it anywhere, and the value is that line minus as many leading
// characters as the key has. The keys carry the blank GEF writes after "=" (header
// lines are brought to that form when read: "#LASTSCAN = 5" and "#LASTSCAN=5" read as
// "#LASTSCAN= 5"; a header line in double quotes reads as the text between them), and
// the key of column 1 also matches column 10's line (harmless: columns are listed in
// ascending order). Blanks and tabs around a value and around each comma-list item
// are no part of it.
#pragma once

#include "platform/RunTime.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// A data line that is not blank: where it starts in the text, how many characters it
// has, and which data line it is (from 0, the blank ones counted). A file is read
// only up to 1 GiB, so each fits in 32 bits.
struct TGefLineSpan {
    std::uint32_t Start = 0;
    std::uint32_t Length = 0;
    std::uint32_t Line = 0;
};

// A file as the own reader has read it: its text, the header lines in the form the
// keys are looked up in, and where each data line stands in the text (a sounding has
// thousands of them, which are read once each and need no copies). Copies share all.
struct TGefFileText {
    QString FileName;
    // The file decoded, line ends and all, but for its blank lines, which hold
    // nothing (geffile::ReadText).
    QString Text;
    // The lines up to and including the first "#EOH=" line (every line when there is
    // none), but for the blank ones.
    QStringList HeaderLines;
    // The data lines, the lines after the "#EOH=" line (null for none), that are not
    // blank, each without its record separator; shared, as it is never changed once
    // read. A blank data line has no place in it and reads as an empty line.
    std::shared_ptr<const std::vector<TGefLineSpan>> DataLines;
    // The data lines up to the last one that is not blank, blank ones counted.
    qsizetype DataLineTotal = 0;
    // The first line containing "#EOH=", -1 when there is none.
    qsizetype EndOfHeader = -1;
    qsizetype DataLineCount = 0;
    // The data lines that are not blank.
    qsizetype ScanLineCount = 0;
    qsizetype Characters = 0;
    bool HasNulCharacters = false;
};

class TMyGefReader
{
  public:
    TMyGefReader() = default;
    TMyGefReader(const TMyGefReader &) = delete;
    TMyGefReader &operator=(const TMyGefReader &) = delete;
    // An open file is let go with the object, on every path.
    ~TMyGefReader() = default;

    // --- Lifecycle and positioning -------------------------------------------------

    // Opens the file at its first line; EInOutError when it cannot be read.
    void open_my_gef_to_read(const QString &FileName);
    // Opens a file another reader has read (FileText), at its first line, without
    // reading it again.
    void open_my_gef_read_before(const TGefFileText &Text);
    // The open file as it was read, to open it again elsewhere.
    const TGefFileText &FileText() const { return F_Text; }
    // EInOutError when no file is open: callers close only what they opened.
    void close_my_gef_to_read();
    bool IsOpen() const { return F_Open; }

    // Rewinds and skips up to and including the first "#EOH=" line: True with the
    // next ReadLine giving the first data line; False when the file ends first.
    bool get_my_BeginData();
    // The next line; past the last line, empty lines. A data line comes without its
    // record separator (the declared RECORDSEPARATOR, or a "!" at its end), so its last
    // field is the value written there. The line is a view of the text
    // the reader holds: it stays while the file is open and no other is opened; a
    // caller that keeps it longer makes a QString of it.
    QStringView ReadLine();
    // The lines from the first data line to the last line that is not blank (0 for a
    // file without "#EOH="): what a LASTSCAN can really count. The read position stays.
    qsizetype DataLineCount() const;
    // The data lines that are not blank: the scans the file holds, whatever its
    // LASTSCAN says (a blank line holds no scan).
    qsizetype ScanLineCount() const { return F_Text.ScanLineCount; }

    // The value of the first header line containing Key (with a blank added when
    // AddBlank), without the blanks and tabs around it; empty when no line before
    // "#EOH=" has it.
    QString GetLineFromGef(const QString &Key, bool AddBlank);
    // Field ItemNr (from 0) of a comma list: what stands between its commas, without
    // blanks and tabs around it; empty when the list has no such field.
    static QString GetSubItem(const QString &Str, int ItemNr);
    // Field ItemNr (from 0) of a data line as a number, 0 when it is not one. When the
    // line has fewer separators the last field is given again.
    static double get_my_data(QStringView Line, int ItemNr, const QString &Separator);
    // Every field of a data line as get_my_data reads it, in one pass over the line
    // (never empty: a line without a separator is one field). Field k of a line is
    // element min(k, size - 1).
    static std::vector<double> get_my_data_fields(QStringView Line, const QString &Separator);
    // The fields of a data line as they stand: a field that is not a number (letters,
    // a number cut off at the end of a file) is NaN, and a missing one is not there.
    static std::vector<double> get_my_data_fields_as_written(QStringView Line, const QString &Separator);
    // The same into Fields (emptied first), for a reader of many lines that keeps one
    // list for all of them.
    static void ReadDataFieldsAsWritten(QStringView Line, const QString &Separator,
                                        std::vector<double> &Fields);
    // The data separator, blanks and tabs around it dropped; a tab when the value is
    // nothing but that, one blank when none is given.
    QString GetSeperatorStr();
    // The sampling interval in metres, and the step it was decided from.
    struct TSamplingInterval {
        double Interval = 0.02;
        // The first positive step of the first column from one scan to the next (a
        // step that is not positive, from a void or unreadable length or a length
        // repeated, is no step), or the next positive step when the first is over
        // 0.2 m; 0.02 when the file has no such step.
        double FirstStep = 0.02;
        // The first step lies more than 15 % off the sounding's typical step (the
        // median of the positive steps between the lengths from the scan the first
        // step starts at, void and unreadable lengths left out; the two compared in
        // whole micrometres), so it does not stand for the sounding: Interval is the
        // mean step from that scan on (the lengths' span over the scans less one),
        // which sums per scan to the right length. Otherwise Interval is the first
        // step.
        bool MeanStep = false;
    };
    // The sampling interval of a sounding's lengths: the first field of every data
    // line that holds a scan, in file order, as the open uses it (a length written
    // negative made positive where the open makes it so), a first row without data
    // left out; LengthVoid is column 1's void value (one of 0 is none: a sounding
    // starts there). The open gathers them as its column pass parses every line, so
    // no line is parsed twice.
    static TSamplingInterval SamplingIntervalOfLengths(const std::vector<double> &Lengths, double LengthVoid);

    // --- Header questions ------------------------------------------------------------

    QString get_my_projectid_type();
    QString get_my_testid();
    QString get_my_projectname();
    QString get_my_fileowner();
    QString get_my_companyid_naam();
    QString get_my_companyid_nummer();
    QString get_my_companyid_landcode();
    // 1980-01-01 when absent; rtl::EConvertError for an impossible date.
    rtl::TDateTime get_my_startdate();
    // Seconds rounded half to even; rtl::EConvertError for an impossible time of day.
    rtl::TDateTime get_my_starttime();
    rtl::TDateTime get_my_filedate();
    // A file may give its place more than once (a marine sounding: "#ZID= 00000,
    // 0.00" under its reference level, then "#ZID= 31000, -17.69"): the line in a
    // named system (a code other than 0) is taken over one with code 0, else the
    // first line. The GEF library takes the same line.
    int get_my_zid_hoogtetype();
    double get_my_zid_z();
    int get_my_xyid_kaarttype();
    double get_my_xyid_x();
    double get_my_xyid_y();
    // Child file n (from 1) with ".GEF" added unless it has that extension; empty
    // when there is no such child.
    QString get_my_child_reference(int n);
    int get_my_firstscan();
    int get_my_lastscan();
    int get_my_column();
    QString get_my_REPORTCODE();
    // Field 0 of "#PROCEDURECODE=", where GEF 1.0.0 files name their kind.
    QString get_my_PROCEDURECODE();
    // The kind of report the file is: its report code, or its procedure code when it
    // has no report code (GEF 1.0.0 files).
    QString ReportKind();
    // The file is a dissipation test ("GEF-DISS-Report" in its kind, any letter case).
    bool IsDissipationReport();
    // The file is a bore report ("GEF-BORE-Report", any letter case): layers, no scans.
    bool IsBoreReport();
    // The file is a CPT report of version 1.0.0, as the GEF library recognises one (the
    // version fields of a GEF-CPT-Report report code, else of a procedure code that
    // names a CPT report). Its lengths and depths may count downward as negative; the
    // library makes them positive on reading, and so does this program.
    bool IsVersion100CptReport();
    // Quantity number of column n (from 1); 1 when not readable, NoQuantity when the
    // column's line has no quantity field.
    int get_my_columninfo_nummer(int n);
    QString get_my_get_parent_reference();
    double get_my_parent_value();
    double get_my_Columnvoid(int n);
    // The highest n whose "#COLUMNINFO= n" key finds a header line, 0 when none does:
    // every column past it has no description (quantity 1, penetration length).
    int LastDescribedColumn();
    // Whether column n (from 1) has a COLUMNINFO line of its own (the number on the line
    // is n, not a longer number that begins with n's digits).
    bool HasColumnInfo(int n);
    // The quantity number on column n's own COLUMNINFO line; NoQuantity when the column
    // has no such line, or its line gives no whole number above 0 as quantity (where
    // get_my_columninfo_nummer gives 1, a penetration length).
    int DescribedQuantity(int n);
    // The number of characters of the file, line ends counted once: what a count
    // taken from the file can be checked against.
    qsizetype CharacterCount() const { return F_Text.Characters; }
    // A file with a NUL character is no text file (a binary file named ".gef").
    bool HasNulCharacters() const { return F_Text.HasNulCharacters; }
    bool HasEndOfHeader() const { return F_Text.EndOfHeader >= 0; }
    // -9999 when the variable is absent (callers take -9999 as absent).
    double get_my_measurementvar_waarde(int nr);
    QString get_my_measurementvar_grootheid(int nr);
    // Sub-field Subnr (from 1) of MEASUREMENTTEXT nr, blanks kept.
    QString get_my_measurementtext_tekst(int nr, int Subnr);

    // A measurement variable that the file does not give.
    static constexpr double AbsentMeasurementVar = -9999;
    // The quantity of a column whose COLUMNINFO names none; no signal has it.
    static constexpr int NoQuantity = 0;
    // The void value of a column without COLUMNVOID.
    static constexpr double NoColumnVoid = -10000000;

  private:
    void Rewind() { F_Position = 0; }
    // GetLineFromGef with the value as it stands.
    QString GetRawLineFromGef(const QString &Key, bool AddBlank);
    // The value of the place line of Key ("#ZID= ", "#XYID= "; see get_my_zid_z).
    QString GetPlaceLine(const QString &Key);
    qsizetype LineCount() const { return F_Text.HeaderLines.size() + F_Text.DataLineTotal; }
    bool AtEnd() const { return F_Position >= LineCount(); }
    // The header line at the read position, which moves past it; null at the end of
    // the header lines.
    const QString *NextHeaderLine();
    // Three comma fields of the key's value as year, month and day.
    rtl::TDateTime ExtractDate(const QString &Key);
    // GetLineFromGef of Stem followed by the number n, for the keys asked once per
    // column or child: a file may declare thousands of them, and a pass over the
    // header for each would take the square of its size.
    QString GetNumberedLine(const QString &Stem, int n);
    // The first header line of every key Stem + digits (see GetNumberedLine).
    const QHash<QString, qsizetype> &NumberedKeys(const QString &Stem);
    // GetNumberedLine for the keys that end in a comma after the number
    // ("#MEASUREMENTVAR= 1,", which must not find variable 13).
    QString GetNumberedCommaLine(const QString &Stem, int n);
    // The first header line of every key Stem + digits + ",": the whole run of digits
    // behind Stem, and only when a comma follows it.
    const QHash<QString, qsizetype> &NumberedCommaKeys(const QString &Stem);
    // What stands behind the key (KeyLength characters) on the line Keys gives for
    // Number, trimmed, with the read position where the line-by-line lookup leaves it.
    QString ValueOfKeyLine(const QHash<QString, qsizetype> &Keys, const QString &Number, int KeyLength);

    bool F_Open = false;
    TGefFileText F_Text;
    qsizetype F_Position = 0;
    // The data line ReadLine looks at first: the one it gives next when lines are
    // read in turn.
    std::size_t F_NextDataLine = 0;
    std::map<QString, QHash<QString, qsizetype>> F_NumberedKeys;
    std::map<QString, QHash<QString, qsizetype>> F_NumberedCommaKeys;
    // Where the first COLUMNINFO key of each column number stands (header line, and
    // where its number begins), by the whole number after the key.
    std::optional<QHash<int, std::pair<qsizetype, qsizetype>>> F_ColumnInfoLines;
    const QHash<int, std::pair<qsizetype, qsizetype>> &ColumnInfoLines();
    // What stands behind column n's own COLUMNINFO key (its number first); empty for
    // none.
    QString OwnColumnInfo(int n);
};

// The folder of a path, with its trailing delimiter ("" for a bare name).
QString GefFolderOf(const QString &Path);

// --- The own GEF line writer ------------------------------------------------------------
//
// One output file at a time: open_my_gef, the keyword lines in the order the file shall
// have, set_my_EOH, the data lines (write_my_gef_line), close_my_gef. Each routine
// formats its arguments into exactly one line, written in Windows-1252 with CR LF.
// Fields are joined by ", " and nothing is quoted: a comma inside a text reads back as
// two fields. A line break inside a text would split the line, so CR and LF are written
// as blanks.
//
// The lines go to a new file beside the target, which replaces the target only when
// close_my_gef completes it; a writer that fails midway calls discard_my_gef and the
// old file keeps its bytes. Any failure raises EInOutError (model/MySysUtils.h).

// The void value of the columns the own writer's files declare.
inline constexpr double My_void_value = -9999;

// Starts the file (replacing an existing one on close) with "#GEFID= 1, 1, 0".
void open_my_gef(const QString &filename);
// Completes the file and puts it in place of the target.
void close_my_gef();
// Drops the unfinished file; the target stays as it was. Nothing happens when no file
// is open, so failure paths may always call it.
void discard_my_gef();
// One line as it is (the data lines).
void write_my_gef_line(const QString &line);

// Fixed-point text of the line writer: rounded to at most Precision significant digits,
// then written with exactly Digits decimals and "." (the general form when the integer
// part needs more than Precision digits).
QString my_gef_fixed(double Value, int Precision, int Digits);

// "#PROJECTID= kind[, nummer[, subproject]]"; an empty nummer drops subproject too.
void set_my_projectid(const QString &kind, const QString &nummer, const QString &subproject);
void set_my_PROJECTNAME(const QString &projectnaam);
void set_my_TESTID(const QString &proefid);
void set_my_FILEOWNER(const QString &AStr);
void set_my_COMPANYID(const QString &naam, const QString &nummer, int landcode);
// Year as it comes, month and day with two digits.
void set_my_FILEDATE(rtl::TDateTime ADate);
void set_my_STARTDATE(rtl::TDateTime ADate);
// Each value of 9 or less with a leading "0".
void set_my_STARTTIME(int uur, int minuut, int seconde);
void set_my_PROCEDURECODE(const QString &code, int release, int versie, int update, const QString &isoref);
void set_my_REPORTCODE(const QString &code, int release, int versie, int update);
void set_my_child(int nr, const QString &reference, double value, const QString &unit_,
                  const QString &quantity, int qn, const QString &explanation);
void set_my_parent(const QString &ParentFileName, double Depth, const QString &unit_, const QString &quantity,
                   int qn, const QString &explanation);
// The accuracy only when it is not 0.
void set_my_ZID(int hoogtetype, double z, double epsz);
// The accuracies only when both are not 0.
void set_my_XYID(int kaarttype, double x, double y, double epsx, double epsy);
// toelichting2 only when it is not empty; an empty toelichting is an empty field.
void set_my_MEASUREMENTTEXT(int nr, const QString &tekst, const QString &toelichting,
                            const QString &toelichting2);
// The caller formats the value.
void set_my_MEASUREMENTVAR(int nr, const QString &waarde, const QString &eenheid, const QString &grootheid);
void set_my_COLUMN(int ColCount);
void set_my_COLUMNINFO(int nr, const QString &eenheid, const QString &grootheid, int nummer);
void set_my_COLUMNVOID(int nr, double kolomgeenwaarde);
void set_my_FIRSTSCAN(int eerstescan);
void set_my_LASTSCAN(int laatstescan);
void set_my_REPORTDATAFORMAT(const QString &format);
void set_my_EOH();
