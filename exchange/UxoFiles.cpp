/*
 * Formats the parts of a UXO100 text file: numbers with a decimal comma, the two-digit date, the
 * fixed header of each variant and the key-072 data lines of one signal. The functions only return
 * strings. A caller joins a header and the data lines of each sounding into one list and hands it
 * to WriteUXO_File, which writes it once through textfile::writeLines. No state is kept between
 * calls, so they can come in any order.
 */
#include "exchange/UxoFiles.h"

#include "model/MySysUtils.h"
#include "platform/RunTime.h"
#include "platform/TextFile.h"

namespace
{

const QChar DecimalComma = QLatin1Char(',');
// Closes every data line with six empty fields after the track.
const QString SixTabs = QStringLiteral("\t\t\t\t\t\t");

} // namespace

QString FixedStrLength2(const QString &AStr)
{
    // Only one "0" is added, so an empty string gives "0" and strings of two or more characters
    // pass unchanged.
    return AStr.size() < 2 ? QLatin1Char('0') + AStr : AStr;
}

QString UxoNumberText(double value, int precision, int decimals)
{
    // Every UXO number goes through here, so each one carries DecimalComma instead of a point.
    return rtl::FloatToStrF(value, rtl::ffFixed, precision, decimals, DecimalComma);
}

QString UxoLengthText(double value)
{
    return UxoNumberText(value, 5, 3);
}

QString UxoValueText(double value)
{
    return UxoNumberText(value, 7, 2);
}

QString UxoOffsetText(const QString &cell)
{
    // An empty cell gives the bare "0", not "0,000". Any other cell is formatted as a length,
    // including one that holds no number.
    if (cell.isEmpty())
        return QStringLiteral("0");
    return UxoLengthText(StrToFloatDef(cell, 0));
}

QString UxoDateText(const TCpt &ACpt)
{
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0, msec = 0;
    rtl::DecodeDate(ACpt.StartDate, year, month, day);
    rtl::DecodeTime(ACpt.StartTime, hour, minute, second, msec);
    QString text;
    // The readers take six two-digit parts, whatever the century.
    const int twoDigitYear = (year % 100 + 100) % 100;
    // Example: month 3 becomes "03" and minute 45 stays "45". The six parts joined give twelve
    // digits.
    for (int part : {twoDigitYear, month, day, hour, minute, second})
        text += FixedStrLength2(QString::number(part));
    return text;
}

QStringList UxoHeaderLinesVallon(const TCpt &ACpt)
{
    // The date is computed once and used by both lines keyed [005].
    const QString date = UxoDateText(ACpt);
    return {
        QStringLiteral("[001]\tDateiKennung\tUXO100"),
        QStringLiteral("[002]\tProjektbezeichnung\t") + ACpt.ProjectName,
        QStringLiteral("[003]\tDienstleister\tKORMALEN 002"),
        QStringLiteral("[004]\tMessgehilfe\t"),
        QStringLiteral("[005]\tErstelldatum\t") + date,
        QStringLiteral("[006]\tAuswerter\t"),
        QStringLiteral("[005]\tErstelldatum\t") + date,
        QStringLiteral("[008]\tSoftware\t Tarvane "),
        QStringLiteral("[009]\tFeldname\t") + ACpt.JobNumber,
        QStringLiteral("[010]\tFeldtyp\tBohrloch"),
        QStringLiteral("[011]\tDatenquelle\tMirevo AD"),
        QStringLiteral("[012]\tFirmware/Software\t"),
        QStringLiteral("[013]\tDLG-Seriennr.\t"),
        QStringLiteral("[014]\tKalibrierdatum\t"),
        QStringLiteral("[015]\tDetektortyp \tMagneto cone"),
        QStringLiteral("[016]\tSeriennr.\t"),
        QStringLiteral("[017]\tSensortyp\t"),
        QStringLiteral("[018]\tSeriennr.\t"),
        QStringLiteral("[019]\tKalibrierdatum\t"),
        QStringLiteral("[020]\tSensoranzahl\t"),
        QStringLiteral(u"[021]\tMessgr\u00F6\u00DFe\tnT"),
        QStringLiteral("[022]\tMessbereich min\t"),
        QStringLiteral("[023]\tMessbereich max \t"),
        QStringLiteral(u"[024]\tDatenl\u00FCcke\t350001"),
        QStringLiteral("[025]\tPositionierung\tohne"),
        QStringLiteral("[026]\tMessgeschwindigkeit\t"),
        QStringLiteral("[027]\tKoordinatensystem\t"),
        QStringLiteral("[028]\tLokalkoordinaten\t"),
        QStringLiteral("[029]\tSensorabstand\t"),
        QStringLiteral("[030]\tDatenpunktabstand\t"),
        QStringLiteral("[041]\tSpaltenseparator\ttab"),
        QStringLiteral("[042]\tDezimalseparator\t,"),
        QStringLiteral("[043]\tKodierung\t"),
        QStringLiteral("[070]\tX [m]\tY [m]\tZ [m]\tWert [nT]\tSpur"),
        QStringLiteral("[071]\tx,xxx\tx,xxx\tx,xxx \tx,xx\tx"),
    };
}

QStringList UxoHeaderLinesSensys(const TCpt &ACpt, const QStringList &CptNumbers)
{
    QStringList lines{
        QStringLiteral("[001]UXO100"),
        QStringLiteral("[002]Projektbezeichnung\t") + ACpt.ProjectName,
        QStringLiteral("[003]"),
        QStringLiteral("[004]"),
        QStringLiteral("[005]") + UxoDateText(ACpt),
        QStringLiteral("[006]"),
        QStringLiteral("[008]Tarvane "),
        QStringLiteral("[009]Feldname\t") + ACpt.JobNumber,
        QStringLiteral("[010]Feldtyp\tBohrloch"),
        QStringLiteral("[011]Datenquelle\tMirevo AD"),
        QStringLiteral("[012]"),
        QStringLiteral("[013]"),
        QStringLiteral("[014]"),
        QStringLiteral("[015]Magneto cone"),
        QStringLiteral("[016]"),
        QStringLiteral("[017]3Achs-Messung"),
        QStringLiteral("[018]"),
        QStringLiteral("[019]"),
        QStringLiteral("[020]"),
        QStringLiteral("[021]nT"),
        QStringLiteral("[022]-100000"),
        QStringLiteral("[023]100000"),
        QStringLiteral("[024]200000"),
        QStringLiteral(u"[025]feste Spurl\u00E4nge"),
        QStringLiteral("[026]"),
        QStringLiteral("[027]"),
        QStringLiteral("[028]"),
        QStringLiteral("[029]"),
        QStringLiteral("[030]"),
        QStringLiteral("[031]Bohrlochtabelle SENSYS V1.0"),
        QStringLiteral("[031]###START###"),
    };
    for (qsizetype n = 0; n < CptNumbers.size(); ++n)
        lines << QStringLiteral("[031]%1\t%2").arg(n + 1).arg(CptNumbers[n]);
    lines << QStringLiteral("[031]###ENDE###") << QStringLiteral("[031]") << QStringLiteral("[041]tab")
          << QStringLiteral("[042],") << QStringLiteral("[043]")
          << QStringLiteral("[070]X [m]\tY [m]\tZ [m]\tWert [nT]\tSpur")
          << QStringLiteral("[071]x,xxx\tx,xxx\tx,xxx \tx,xx\tx");
    return lines;
}

QStringList UxoDataLinesVallon(const TSignal *ASignal, const QString &XOff, const QString &Track,
                               const QString &YOff)
{
    QStringList lines;
    if (!ASignal)
        return lines;
    for (TSampleList::const_reference sample : ASignal->ValueList)
        lines << QStringLiteral("[072]\t") + XOff + QLatin1Char('\t') + YOff + QLatin1Char('\t') +
                     UxoLengthText(-sample.Length) + QLatin1Char('\t') + UxoValueText(sample.Value) +
                     QLatin1Char('\t') + Track + SixTabs;
    return lines;
}

QStringList UxoDataLinesSensys(const TSignal *ASignal, const QString &XOff, int Track, const QString &YOff)
{
    QStringList lines;
    if (!ASignal)
        return lines;
    for (TSampleList::const_reference sample : ASignal->ValueList)
        lines << QStringLiteral("[072]") + XOff + QLatin1Char('\t') + YOff + QLatin1Char('\t') +
                     UxoLengthText(sample.Length) + QLatin1Char('\t') + UxoValueText(sample.Value) +
                     QLatin1Char('\t') + rtl::IntToStr(Track) + SixTabs;
    return lines;
}

exportfiles::TWriteResult WriteUXO_File(const QString &AFileName, const QStringList &ALines)
{
    QString reason;
    // The reason reported by textfile::writeLines follows the file name in the failure text.
    if (!textfile::writeLines(AFileName, ALines, &reason))
        return exportfiles::TWriteResult::FailureText(
            QStringLiteral("Cannot write %1: %2").arg(AFileName, reason));
    return exportfiles::TWriteResult::Done();
}
