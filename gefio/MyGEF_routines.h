// The program's own GEF reader: header questions by keyword and the fields of data
// lines. The GEF library is only used to write.
//
// A GEF file is a header of "#KEYWORD= value" lines that ends with "#EOH=", followed
// by the data block, one scan per line, columns split by the COLUMNSEPARATOR (one
// blank when absent; a tab then counts as a blank). The reader keeps the whole file
// as lines (Windows-1252, CR LF or LF) and a read position. Every header question
// starts again at the first line, so questions come in any order; a question asked
// while data lines are being read loses the data position.
//
// Matching is deliberately loose, and callers rely on it: a key matches the first line
// that contains it anywhere, and the value is that line minus as many leading
// characters as the key has. The keys carry the blank GEF writes after "=" (header
// lines are brought to that form when read: "#LASTSCAN = 5" and "#LASTSCAN=5" read as
// "#LASTSCAN= 5"), and the key of column 1 also matches column 10's line (harmless:
// columns are listed in ascending order).
#pragma once

#include "platform/RunTime.h"

#include <QString>
#include <QStringList>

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
    // EInOutError when no file is open: callers close only what they opened.
    void close_my_gef_to_read();
    bool IsOpen() const { return F_Open; }

    // Rewinds and skips up to and including the first "#EOH=" line: True with the
    // next ReadLine giving the first data line; False when the file ends first.
    bool get_my_BeginData();
    // The next line; past the last line, empty lines.
    QString ReadLine();
    // The lines from the first data line to the last line that is not blank (0 for a
    // file without "#EOH="): what a LASTSCAN can really count. The read position stays.
    qsizetype DataLineCount() const;

    // The value of the first header line containing Key (with a blank added when
    // AddBlank); empty when no line before "#EOH=" has it.
    QString GetLineFromGef(const QString &Key, bool AddBlank);
    // Field ItemNr (from 0) of a comma list: each skipped field takes the character
    // after its comma with it (the blank GEF writes there). Blanks are kept.
    static QString GetSubItem(const QString &Str, int ItemNr);
    // Field ItemNr (from 0) of a data line as a number, 0 when it is not one. When the
    // line has fewer separators the last field is given again.
    static double get_my_data(const QString &Line, int ItemNr, const QString &Separator);
    // The data separator; one blank when none is given.
    QString GetSeperatorStr();
    // The step of the first column between the first data lines, in metres.
    double get_my_depthInterval(const QString &Separator);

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
    // Quantity number of column n (from 1); 1 when not readable, NoQuantity when the
    // column's line has no quantity field.
    int get_my_columninfo_nummer(int n);
    QString get_my_get_parent_reference();
    double get_my_parent_value();
    double get_my_Columnvoid(int n);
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
    bool AtEnd() const { return F_Position >= F_Lines.size(); }
    // Three comma fields of the key's value as year, month and day.
    rtl::TDateTime ExtractDate(const QString &Key);

    bool F_Open = false;
    QStringList F_Lines;
    qsizetype F_Position = 0;
};

// The folder of a path, with its trailing delimiter ("" for a bare name).
QString GefFolderOf(const QString &Path);
