// The GEF writers: a sounding and its dissipation tests written as BRO-delivery GEF
// (the own line writer of MyGEF_routines) or as standard GEF (through the GEF library's
// C interface), and the tables they share: the GEF vocabulary of the signal kinds, the
// positioning-method codes, stop criteria and application classes.
//
// Both variants write the same columns: column 1 the penetration length of every
// sample of the sounding's first signal (one row per sample, plus a first row at 0 m
// when the data start deeper), then the signals stored in files, then the depth. Each
// signal's sample is put on the row of its own penetration length; a row where it has
// none holds the void value -9999, which its COLUMNVOID declares.
//
// A save writes complete files or nothing: every failure raises (EFileNotWritten, with
// the file and the reason, when a file could not be written or the library refused
// the record; EInOutError otherwise), and the file that was there keeps its bytes.
// Files are named as given, in the file system's spelling; only the texts inside a
// file are Windows-1252.
#pragma once

#include "model/MySysUtils.h"
#include "model/ProgramTypes.h"
#include "model/sounding.h"

#include <QString>
#include <exception>
#include <memory>
#include <vector>

class TDissipation;

// A sounding without a single sample: a file of it would have no data lines, and no
// reader (ours neither) opens such a file. Raised before anything is written; the
// text is translated, for the user.
class ENoSamplesToSave : public EInOutError
{
  public:
    using EInOutError::EInOutError;
};

// A GEF file that could not be written: the file and the reason (the system's, or the
// GEF library's when it refused the record), which the failed save names.
class EFileNotWritten : public EInOutError
{
  public:
    EFileNotWritten(const QString &FileName, const QString &Reason);
    const QString &FileName() const { return F_FileName; }
    const QString &Reason() const { return F_Reason; }

  private:
    QString F_FileName;
    QString F_Reason;
};

// "File could not be saved", the file and the reason, each on a line of its own: how
// every writer, GEF file or export, tells the user that a file was not written.
QString FileNotSavedText(const QString &FileName, const QString &Reason);

// The error text of a failed save: "File could not be saved", with the file and the
// reason on lines of their own where the user can act on them.
QString SaveFailureMessage(const std::exception &Failure);

// Why a sounding without a single sample is not written, translated: the GEF writers
// and every export give the user this one reason.
QString NoSamplesToSaveText();
// Why a dissipation test without a single sample is not exported, translated.
QString NoTestSamplesToSaveText();

// The dissipation tests of a sounding window, in the order of the sounding's
// ChildFileNames; an empty entry stands for a test that could not be read.
using TDissipationList = std::vector<std::unique_ptr<TDissipation>>;

// GEF vocabulary of a signal's kind: unit, quantity name and quantity number. A kind
// that never becomes a GEF column has empty texts and 0.
QString GetUnit(const TSignal &ASignal);
QString GetQuantityName(const TSignal &ASignal);
int GetQunatityNumber(const TSignal &ASignal);

// Translated stop-criterion text (MEASUREMENTVAR 17); index 0's text for any index
// outside 0 to 8.
QString GetStopCriteriaString(int Index);
// Application-class text (part of MEASUREMENTTEXT 6); the reader finds the class in it
// again, so it is the catalogues' file text, English in every language.
QString GetCptClassStr(TApplicationclass AClass);

// Number of data columns the writers write: the length column, each signal stored in
// files (the i_res signal too while an i_x signal exists; the single magnetometer axes
// not while a MagX2_X1_diff signal exists) whose kind has a GEF quantity, and the depth
// signal when there is one. The BRO-delivery file also keeps stored signals of other
// kinds, with empty column texts; this count is the standard file's.
int GetColCount(const TCpt &ACpt);
// Number of samples of the sounding's first signal, plus 1 for the row at 0 m.
int GetScanCount(const TCpt &ACpt, bool VoidRow);

// Names of the files the writers write. A CPT file keeps a name ending in ".GEF" (any
// letter case) unless the sounding is depth-corrected, which adds ".dc.GEF" to a name
// that does not already contain ".dc.GEF"; other names get ".GEF" added, the BRO
// variant ".dc.GEF" for a depth-corrected sounding. A dissipation file keeps a ".GEF"
// name and gets ".GEF" added otherwise.
QString BroCptFileName(const QString &FileName, bool DepthCorrected);
QString StandardCptFileName(const QString &FileName, bool DepthCorrected);
QString DispFileName(const QString &FileName);

class TExportGef
{
  public:
    // Variant: the GEF variant the program saves in. Each writer writes its own
    // variant; the BRO items of the header follow the program's variant.
    explicit TExportGef(TGefFileType AVariant) : Variant(AVariant) {}

    // Standard GEF through the GEF library. PPDList may be null.
    bool WriteGefFile(TCpt &ACpt, const QString &FileName, const TDissipationList *PPDList);
    // ParentFileName is the sounding's file as passed to WriteGefFile.
    bool WriteDispGefFile(const TDissipation &ADissipation, TCpt &ACpt, const QString &FileName,
                          const QString &ParentFileName);
    // BRO-delivery GEF with the own line writer.
    bool Write_my_GefFile(TCpt &ACpt, const QString &FileName, const TDissipationList *PPDList);
    bool Write_my_DispGefFile(const TDissipation &ADissipation, TCpt &ACpt, const QString &FileName,
                              const QString &ParentFileName);

    // Scan 1 of the library's data matrix as the row at 0 m: 0 in column 1, the void
    // value (and its COLUMNVOID) in columns 2 to Cols.
    void AddVoidRow(int Cols);

    // "Unfortunately unknown" for an empty text, the text itself otherwise (blanks too).
    static QString EmptyStrReplacement(const QString &CheckStr);
    // BRO codes of MEASUREMENTTEXT 42 and 43; empty for the unknown method.
    static QString GetVerPosMethodeStr(TMethVerPos AMethod);
    static QString GetHorPosMethodeStr(TMethHorPos AMethod);

    // Set by a CPT writer when the sounding's data start below 0 m; one instance serves
    // one save, so it is never set back.
    bool VoidRow = false;

  private:
    TGefFileType Variant;
};
