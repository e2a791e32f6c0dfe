#include "model/CPTUtilRouts.h"

#include "model/MySysUtils.h"
#include "platform/BWFileFinder.h"
#include "platform/TextFile.h"

#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using rtl::Copy;
using rtl::Pos;

namespace
{
// The program settings file may hold dates written with month names; they are read as
// English whatever the user's language.
const QStringList ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
} // namespace

rtl::TDateTime MyStr3ToDate(const QString &DateStr)
{
    rtl::TFormatSettings fs = rtl::DefaultFormatSettings();
    QString separator;
    if (DateStr.contains(QLatin1Char('.')))
        separator = QStringLiteral(".");
    else if (DateStr.contains(QLatin1Char('/')))
        separator = QStringLiteral("/");
    else if (DateStr.contains(QLatin1Char('-')))
        separator = QStringLiteral("-");
    else
        separator = fs.DateSeparator;

    QString rest = DateStr;
    const int first = Pos(separator, rest);
    const QString day = Copy(rest, 1, first - 1);
    rest = Copy(rest, first + 1, rest.size());
    const int second = Pos(separator, rest);
    QString month = Copy(rest, 1, second - 1);
    const QString year = Copy(rest, second + 1, rest.size());

    int monthNumber = 0;
    if (!rtl::TryStrToInt(month, monthNumber)) {
        for (int i = 0; i < ShortMonthNames.size(); ++i) {
            if (month.compare(ShortMonthNames.at(i), Qt::CaseInsensitive) == 0) {
                month = QString::number(i + 1);
                break;
            }
        }
    }

    fs.DateSeparator = QLatin1Char('-');
    fs.ShortDateFormat = QStringLiteral("dd/mm/yy");
    rtl::TDateTime date = 0;
    if (rtl::TryStrToDate(day + QLatin1Char('-') + month + QLatin1Char('-') + year, date, fs))
        return date;
    return 0;
}

// ---------------------------------------------------------------------------------------
// File routines

namespace
{

// The first line of a regular file; false for a folder or a file that cannot be read.
bool FirstLineOfFile(const QString &path, QString &line)
{
    return QFileInfo(path).isFile() && textfile::readFirstLine(path, line);
}

qsizetype NamePartStart(const QString &path)
{
    return std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/'))) + 1;
}

// The zero file a dissipation file's first line names, reduced to its name part.
QString NamedZeroFile(const QString &firstLine)
{
    static const QString kProjectFilename = QStringLiteral("Project filename =");
    QString named = firstLine;
    const bool projectLine = Pos(kProjectFilename, Copy(firstLine, 1, 19)) > 0;
    if (Pos(QStringLiteral("CPT :"), Copy(firstLine, 1, 5).toUpper()) > 0 && !projectLine)
        named = Copy(named, 7, named.size());
    if (projectLine)
        named = Copy(named, 20, named.size());
    return named.mid(NamePartStart(named));
}

// The number of a coordinate field, either decimal sign; nothing for an empty field
// or one that is no number.
std::optional<double> CoordinateValue(const QString &field)
{
    const double value = StrToFloatDef(field, std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(value))
        return std::nullopt;
    return value;
}

} // namespace

bool Is_it_APB_mag_file(const QString &AFile)
{
    if (!QFileInfo(AFile).isFile())
        return false;
    QString line;
    QString reason;
    if (!textfile::readFirstLine(AFile, line, &reason))
        throw EInOutError(QStringLiteral("Cannot read %1: %2").arg(AFile, reason).toStdString());
    return line.contains(QLatin1String("<APBTest xmlns:"));
}

QStringList GetPPDFileList(const QString &Zerofile)
{
    const QString zeroName = Zerofile.mid(NamePartStart(Zerofile));
    QStringList candidates;
    {
        TBWFileFinder finder;
        finder.SetPath(QFileInfo(Zerofile).absolutePath());
        finder.InSubFolders = false;
        finder.FileMask = QStringLiteral("*.D*");
        candidates = finder.SearchForFiles();
    }
    QStringList result;
    for (const QString &candidate : candidates) {
        QString line;
        // A folder named like a dissipation file, or a file that cannot be read, is no
        // test of this sounding.
        if (!FirstLineOfFile(candidate, line))
            continue;
        // A test saved as UTF-16 text, or with a NUL byte in its first line, is still
        // known by the sounding it names (as the file-kind test knows it), so that it
        // is refused with its reason rather than passed over.
        line.remove(QChar(0));
        if (line.startsWith(QStringLiteral("\u00FF\u00FE")) ||
            line.startsWith(QStringLiteral("\u00FE\u00FF")))
            line.remove(0, 2);
        if (NamedZeroFile(line) == zeroName)
            result << candidate;
    }
    return result;
}

QString GetOneFileName(const QString &OneFileName)
{
    const qsizetype dot = OneFileName.lastIndexOf(QLatin1Char('.'));
    if (dot < NamePartStart(OneFileName))
        return OneFileName + QLatin1Char('1');
    QString result = OneFileName;
    if (dot + 1 < result.size())
        result[dot + 1] = QLatin1Char('1');
    else
        result += QLatin1Char('1');
    return result;
}

std::map<QString, TXYZ> GetXYZcoors(const QString &AFileName, const QStringList &ASoundingNrs)
{
    std::map<QString, TXYZ> found;
    // A name of no file, or of a folder, holds no list; a pipe or a device is
    // refused below with what it is.
    const QFileInfo info(AFileName);
    if (!info.exists() || info.isDir() || ASoundingNrs.isEmpty())
        return found;
    const QSet<QString> wanted(ASoundingNrs.cbegin(), ASoundingNrs.cend());

    const auto takeLine = [&](QByteArrayView bytes) {
        // Most lines of a long list are other soundings': their number alone is
        // decoded and looked up.
        const qsizetype separatorAt = bytes.contains(';') ? bytes.indexOf(';') : bytes.indexOf(',');
        if (separatorAt < 0 || !wanted.contains(textfile::fromCp1252(bytes.first(separatorAt))))
            return true;
        const QString line = textfile::fromCp1252(bytes);
        const QChar separator = line.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
        const QStringList fields = line.split(separator);
        // A line without a separator has an empty number.
        const QString number = fields.size() > 1 ? fields[0] : QString();
        if (fields.size() < 4 || !wanted.contains(number) || found.count(number) > 0)
            return true;
        const std::optional<double> x = CoordinateValue(fields[1]);
        const std::optional<double> y = CoordinateValue(fields[2]);
        const std::optional<double> z = CoordinateValue(fields[3]);
        // A field that is no number would put the sounding at 0; such a line is no match.
        if (x && y && z)
            found[number] = {*x, *y, *z};
        // Read no further than the last sounding asked for.
        return found.size() < std::size_t(wanted.size());
    };
    // Line by line as the list is read: a list of hundreds of megabytes costs a piece
    // of it in memory, not its size; one past the limits of a list is refused.
    QString reason;
    if (!textfile::forEachLine(AFileName, textfile::TBlankLines::AllDropped, takeLine, &reason))
        throw EInOutError(QStringLiteral("Cannot read %1: %2").arg(AFileName, reason).toStdString());
    return found;
}

bool GetXYZcoor(double &X, double &Y, double &Z, const QString &AFileName, const QString &ASoundingNr)
{
    const std::map<QString, TXYZ> found = GetXYZcoors(AFileName, {ASoundingNr});
    const auto it = found.find(ASoundingNr);
    if (it == found.end())
        return false;
    X = it->second.X;
    Y = it->second.Y;
    Z = it->second.Z;
    return true;
}

QString GetSubmapStr(QString &AStr, QChar AChar)
{
    const qsizetype at = AStr.indexOf(AChar);
    if (at < 0)
        return AStr;
    const QString part = AStr.left(at);
    AStr.remove(0, at + 1);
    return part;
}
