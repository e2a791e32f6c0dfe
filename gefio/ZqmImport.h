// The reader of zero-one field files. A sounding is two text files side by side: the
// zero file ("*.0*") holds the header, the cone and its calibrations; the one file (the
// extension's first character "1") holds one line of raw digitiser counts per depth
// step. The samples keep the raw counts; TCpt::Calculate turns them into values with
// the calibrations read here.
//
// Zero file, standard layout, by line number (columns 1-based): the label fills
// columns 1 to 19, the value runs from column 20.
//    1 client (the line must contain "Client")   2 job number   3 cone text
//    4 pre-drilled depth   5 cone kind letter   7 start date and time   8 start time
//    9 location   10 sounding number   11 ground level
//   13..15 calibration of channels 1..3 from column 17, in tenths
//   16 calibration of channel 5 from column 17, in hundredths
//   18..23 inclination slopes at 0, 5, 10, 15, 20 and 25 degrees
// Converted layout (first line exactly "CONVERTED"), values from column 20:
//    2 job number   3 job description   4 location   6 sounding number   7 cone text
//    8 pre-drilled depth   11 cone kind letter   12 number of channels   13 start date
//   14 ground level   15 water level   16..18 calibrations of channels 1..3 as written
//   19..24 inclination slopes
// Anywhere: the first line containing "Operator" gives the operator from character 17.
//
// One file: integer fields each closed by "|"; field N is channel N. Electrical cones
// give one line per centimetre. Disc cones give a step every 20 cm, written as two
// (double disc) or three (triple disc) lines, each feeding one signal.
#pragma once

#include "model/import.h"

#include <QString>
#include <QStringList>

// What is read of a zero file: its lines up to the last one any layout numbers, and
// what is looked for in all of them.
struct TZeroFileLines {
    static constexpr qsizetype Numbered = 32;
    QStringList Lines;
    bool GeoPoint = false;
    QString Operator;
};

class TZqmImport : public TImport
{
  public:
    // Reads nothing yet. With StoreFirstDataLine_at_zero_cm the first data line lies
    // at penetration length 0, else one step below the sounding's length.
    TZqmImport(const QString &AFilenameZeroFile, const QString &AFilenameOneFile, TCpt *ASounding,
               bool StoreFirstDataLine_at_zero_cm);

    // Reads both files into the sounding. False for a zero file that is neither layout,
    // a missing one file, or a disc cone whose signals are fewer than the lines of its
    // step, with the reason in RefusalReason. Throws EInOutError for a zero file, or a
    // one file that is there, that cannot be read (its reason names the file, and the
    // limit of the line readers passed or the system's words), and rtl::EConvertError
    // for a start time (line 8) or channel count that is no number (naming the file
    // and the line). The sounding changes only when both files were read.
    bool import() override;
    // Why the last import gave False, in the user's words and naming the file; empty
    // when it did not.
    const QString &RefusalReason() const { return F_RefusalReason; }

    // --- The steps of import, public for their tests ---------------------------------
    bool ImportZeroFile();
    bool ImportConvertedZeroFile();
    bool ImportOneFile();
    bool ImportDiscOneFile(TConeType Sort);
    void AddDiscDigitiserLine(const QString &Line, int Pos, int SignalNr);
    // The start date (and time) text "dd-mm-yyyy  hh:nn:ss".
    static double ExtractDateTime(const QString &TimeDate);
    // "KL1W.1234" → cone type "KL1W", serial "1234"; without "." the whole text is
    // the type and the serial stays.
    static void SplitConeFilename(TCpt &ASounding, const QString &FileName);
    // Tip and sleeve areas (cm²) from the cone type; an unknown type asks the
    // sleeve-area question.
    static void ExtractConeAreas(TCpt &ASounding);
    static TZQMConeSignals ExtractZQMConeSignalsFromZQM(const QString &Str, bool GeoPointFile);
    // Upper-cases TempStr and removes an "H" that ends the type part (before the
    // first "."): such a cone has a hydraulic sensor.
    static bool GetHydraulicSensor(QString &TempStr);
    // GeoPoint cones write their 0-degree slope starting with "0".
    static bool IsGeoPointFile(const QString &AFilenameZeroFile);
    TSignal *Create_Depth_Signal();

  private:
    bool ImportBoth();
    // Keep the reason and give False.
    bool RefuseZeroFile();
    bool RefuseMissingOneFile();
    // The steps on what was read of the zero file.
    bool ImportConvertedZeroFile(const TZeroFileLines &zero);

    QString F_FilenameZeroFile;
    QString F_FilenameOneFile;
    bool F_StoreFirstDataLine_at_zero_cm;
    QString F_RefusalReason;
};

// A reason the line readers (textfile::forEachLine) gave for Path, naming the file:
// theirs lead with its name already (a limit, UTF-16 text, no regular file); the
// system's words for a file that could not be opened or read ("No such file or
// directory") do not, and are led by "<name> could not be read: ".
QString FieldFileReason(const QString &Path, const QString &Reason);

// True when the file exists and its first line holds "Client Name       :".
bool Is_it_a_zeroFile(const QString &AFile);

// Field `Position` (from 1) of a digitiser line: the text before the next "|" after
// Position - 1 fields. 0 when that text is not an integer or has no closing "|";
// Position 0 reads the first field.
int GetValueFromDigitiserLine(const QString &Line, int Position);
// The number of "|" in the line: the field of the sample time.
int GetTimepos(const QString &Line);
// The field a signal reads: ch1..ch8 give 1..8, timepos the last field, others 0.
int ChannelIDToDataStringPos(TSignalSource SigSource, const QString &Line);
