// The own GEF line writer of MyGEF_routines: one keyword line per routine, into the
// unit's one output file.
#include "gefio/MyGEF_routines.h"

#include "gefio/GefExport.h"
#include "model/MySysUtils.h"
#include "platform/SafeFileWriter.h"
#include "platform/TextFile.h"

#include <memory>

using rtl::IntToStr;

namespace
{

// The unit's one output file, written beside the target and put in its place only
// when complete, so the target is never seen half written.
std::unique_ptr<SafeFileWriter> AGEFFile;

// Separator between the fields of every keyword line: a comma and one blank, as in "#COLUMNINFO=
// 3, m, Diepte, 1".
const QString kSep = QStringLiteral(", ");

// Marked noreturn so that OpenFile can end without a return on the path where no file is open.
[[noreturn]] void Fail(const QString &what)
{
    throw EInOutError(what.toStdString());
}

// Every write and every close goes through here, so a call made before open_my_gef, or after
// close_my_gef or discard_my_gef, throws "File not open" instead of using an empty pointer.
SafeFileWriter &OpenFile()
{
    if (!AGEFFile)
        Fail(QStringLiteral("File not open"));
    return *AGEFFile;
}

// Carriage returns and line feeds inside a value become blanks, so one call always gives exactly
// one line of the file. The text goes out in Windows-1252 with a CR LF ending. A failed write
// throws EFileNotWritten with the writer's file name and error text.
void WriteLine(const QString &line)
{
    QString text = line;
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QByteArray bytes = textfile::toCp1252(text) + "\r\n";
    SafeFileWriter &file = OpenFile();
    if (!file.write(bytes))
        throw EFileNotWritten(file.fileName(), file.errorString());
}

// Builds "#KEY= fields", so WriteKeyword("COLUMN", "3") writes "#COLUMN= 3". The blank after the
// equals sign matches the keys the reader looks for, such as "#COLUMNINFO= ".
void WriteKeyword(const char *keyword, const QString &fields)
{
    WriteLine(QLatin1Char('#') + QLatin1String(keyword) + QStringLiteral("= ") + fields);
}

// Pads single digits with a leading zero: 7 gives "07" and 12 gives "12".
QString TwoDigits(int value)
{
    return value <= 9 ? QLatin1Char('0') + IntToStr(value) : IntToStr(value);
}

// The year is written unpadded, while month and day are padded to two digits. The written form is
// "year, 03, 07" for the seventh day of the third month.
QString DateFields(rtl::TDateTime ADate)
{
    int year = 0, month = 0, day = 0;
    rtl::DecodeDate(ADate, year, month, day);
    return IntToStr(year) + kSep + TwoDigits(month) + kSep + TwoDigits(day);
}

} // namespace

// Digits is the number of decimals written, so a call with a value of 1.5, a Precision of 4 and
// Digits of 2 gives "1.50".
QString my_gef_fixed(double Value, int Precision, int Digits)
{
    return rtl::FloatToStrF(Value, rtl::ffFixed, Precision, Digits);
}

// An unfinished earlier file is dropped first, and its target stays as it was. The new writer
// becomes the unit's file only once it has opened, so a failed open leaves no file open. GEFID is
// always the first line written.
void open_my_gef(const QString &filename)
{
    discard_my_gef();
    auto file = std::make_unique<SafeFileWriter>(filename);
    if (!file->open())
        throw EFileNotWritten(filename, file->errorString());
    AGEFFile = std::move(file);
    WriteKeyword("GEFID", QStringLiteral("1, 1, 0"));
}

// The name and error text are taken before the reset, because the reset destroys the writer. The
// unit's file is released whether or not the commit succeeded, and only after that is a failure
// thrown.
void close_my_gef()
{
    SafeFileWriter &file = OpenFile();
    const bool ok = file.commit();
    const QString reason = file.errorString();
    const QString name = file.fileName();
    AGEFFile.reset();
    if (!ok)
        throw EFileNotWritten(name, reason);
}

// Does nothing when no file is open.
void discard_my_gef()
{
    // Without commit the new file goes and the target stays as it was.
    AGEFFile.reset();
}

// For lines that have no routine of their own. The text is written as given, apart from the
// line-break replacement in WriteLine.
void write_my_gef_line(const QString &line)
{
    WriteLine(line);
}

// The subproject is written only after a number, so the fields keep their places: ("X", "", "S")
// writes just "#PROJECTID= X".
void set_my_projectid(const QString &kind, const QString &nummer, const QString &subproject)
{
    QString fields = kind;
    if (!nummer.isEmpty()) {
        fields += kSep + nummer;
        if (!subproject.isEmpty())
            fields += kSep + subproject;
    }
    WriteKeyword("PROJECTID", fields);
}

void set_my_PROJECTNAME(const QString &projectnaam)
{
    WriteKeyword("PROJECTNAME", projectnaam);
}

void set_my_TESTID(const QString &proefid)
{
    WriteKeyword("TESTID", proefid);
}

void set_my_FILEOWNER(const QString &AStr)
{
    WriteKeyword("FILEOWNER", AStr);
}

void set_my_COMPANYID(const QString &naam, const QString &nummer, int landcode)
{
    WriteKeyword("COMPANYID", naam + kSep + nummer + kSep + IntToStr(landcode));
}

void set_my_FILEDATE(rtl::TDateTime ADate)
{
    WriteKeyword("FILEDATE", DateFields(ADate));
}

void set_my_STARTDATE(rtl::TDateTime ADate)
{
    WriteKeyword("STARTDATE", DateFields(ADate));
}

// Each field has two digits: (9, 5, 0) writes "09, 05, 00".
void set_my_STARTTIME(int uur, int minuut, int seconde)
{
    WriteKeyword("STARTTIME", TwoDigits(uur) + kSep + TwoDigits(minuut) + kSep + TwoDigits(seconde));
}

void set_my_PROCEDURECODE(const QString &code, int release, int versie, int update, const QString &isoref)
{
    WriteKeyword("PROCEDURECODE", code + kSep + IntToStr(release) + kSep + IntToStr(versie) + kSep +
                                      IntToStr(update) + kSep + isoref);
}

void set_my_REPORTCODE(const QString &code, int release, int versie, int update)
{
    WriteKeyword("REPORTCODE",
                 code + kSep + IntToStr(release) + kSep + IntToStr(versie) + kSep + IntToStr(update));
}

// The value is written with two decimals.
void set_my_child(int nr, const QString &reference, double value, const QString &unit_,
                  const QString &quantity, int qn, const QString &explanation)
{
    WriteKeyword("CHILD", IntToStr(nr) + kSep + reference + kSep + my_gef_fixed(value, 4, 2) + kSep + unit_ +
                              kSep + quantity + kSep + IntToStr(qn) + kSep + explanation);
}

void set_my_parent(const QString &ParentFileName, double Depth, const QString &unit_, const QString &quantity,
                   int qn, const QString &explanation)
{
    WriteKeyword("PARENT", ParentFileName + kSep + my_gef_fixed(Depth, 5, 2) + kSep + unit_ + kSep +
                               quantity + kSep + IntToStr(qn) + kSep + explanation);
}

// The height has three decimals. Its accuracy is added only when it is not zero.
void set_my_ZID(int hoogtetype, double z, double epsz)
{
    QString fields = IntToStr(hoogtetype) + kSep + my_gef_fixed(z, 7, 3);
    if (epsz != 0)
        fields += kSep + my_gef_fixed(epsz, 7, 3);
    WriteKeyword("ZID", fields);
}

// Both accuracies are written only when both are non-zero. If either one is zero, neither is
// written.
void set_my_XYID(int kaarttype, double x, double y, double epsx, double epsy)
{
    QString fields = IntToStr(kaarttype) + kSep + my_gef_fixed(x, 9, 3) + kSep + my_gef_fixed(y, 9, 3);
    if (epsx != 0 && epsy != 0)
        fields += kSep + my_gef_fixed(epsx, 9, 3) + kSep + my_gef_fixed(epsy, 9, 3);
    WriteKeyword("XYID", fields);
}

// The second explanation is added only when it is not empty.
void set_my_MEASUREMENTTEXT(int nr, const QString &tekst, const QString &toelichting,
                            const QString &toelichting2)
{
    QString fields = IntToStr(nr) + kSep + tekst + kSep + toelichting;
    if (!toelichting2.isEmpty())
        fields += kSep + toelichting2;
    WriteKeyword("MEASUREMENTTEXT", fields);
}

void set_my_MEASUREMENTVAR(int nr, const QString &waarde, const QString &eenheid, const QString &grootheid)
{
    WriteKeyword("MEASUREMENTVAR", IntToStr(nr) + kSep + waarde + kSep + eenheid + kSep + grootheid);
}

void set_my_COLUMN(int ColCount)
{
    WriteKeyword("COLUMN", IntToStr(ColCount));
}

void set_my_COLUMNINFO(int nr, const QString &eenheid, const QString &grootheid, int nummer)
{
    WriteKeyword("COLUMNINFO", IntToStr(nr) + kSep + eenheid + kSep + grootheid + kSep + IntToStr(nummer));
}

// The void value is written with six decimals.
void set_my_COLUMNVOID(int nr, double kolomgeenwaarde)
{
    WriteKeyword("COLUMNVOID", IntToStr(nr) + kSep + my_gef_fixed(kolomgeenwaarde, 5, 6));
}

void set_my_FIRSTSCAN(int eerstescan)
{
    WriteKeyword("FIRSTSCAN", IntToStr(eerstescan));
}

void set_my_LASTSCAN(int laatstescan)
{
    WriteKeyword("LASTSCAN", IntToStr(laatstescan));
}

void set_my_REPORTDATAFORMAT(const QString &format)
{
    WriteKeyword("REPORTDATAFORMAT", format);
}

// Written without a blank after the equals sign. This line ends the header, and the reader stops
// looking for keys at it.
void set_my_EOH()
{
    WriteLine(QStringLiteral("#EOH="));
}
