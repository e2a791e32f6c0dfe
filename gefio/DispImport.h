// The reader of zero-one dissipation files ("*.D*", e.g. S1.D01): pore pressure
// recorded against time while the cone stood still. The file lies beside the
// sounding's zero and one files:
//   line 1   "Cpt : S1.012" or "Project filename = C:\old\S1.012": the zero file;
//            only its file-name part counts, looked for beside the dissipation file
//   line 2   a 7-character label, then the test depth in metres
//   line 3.. time|count| (further fields are not read)
// The count is a raw reading of channel 3, so the sounding's calibration is needed: a
// sounding that has not been read yet is read first.
#pragma once

#include "gefio/ZqmImport.h"
#include "model/import.h"

#include <QString>
#include <memory>

class TDissipation;

class TDispImport : public TImport
{
  public:
    // Reads nothing yet; the test's DFileName becomes ADFileName. The sounding and the
    // test stay the caller's.
    TDispImport(const QString &ADFileName, TCpt *ASounding, TDissipation *ADissipation);
    ~TDispImport() override;

    // The sounding when its signal list is empty, then the test. Errors of the
    // sounding's zero file pass to the caller (see TZqmImport::import). The sounding
    // and the test change only when both were read.
    bool import() override;

    // The zero and one file named in line 1; reads the sounding unless it has signals.
    bool ImportHeader();
    // Depth, test number and samples, each line read as it comes from a file of Lines
    // lines (counted before). False for a time that is not an integer or a file
    // without a sample line; empty lines are passed over.
    bool ImportDFile(qsizetype Lines);
    // The extension without its dot and first letter: ".D01" gives "01".
    QString GetPPDNumberFromFName() const;
    // Why the last import gave False, in the user's words and naming the file (and the
    // line where there is one): the test's file could not be read (past a limit of the
    // line readers, UTF-16 text, larger than 1 GiB, no regular file, a NUL byte in its
    // first line), its sounding was refused (TZqmImport::RefusalReason), a line is no
    // sample, or it holds none. Empty when it was read, and where the sounding's zero
    // file threw (the error's text then names it).
    const QString &RefusalReason() const { return F_RefusalReason; }

    QString DFileName;
    TDissipation *F_Dissipation;
    // The reader of the sounding, made by ImportHeader; import drops it again when it
    // read into a sounding of its own.
    std::unique_ptr<TZqmImport> AZqmImport;

  private:
    QString F_RefusalReason;
};

// True when the file exists and its first line holds "Cpt :" or "Project filename =",
// also where the file is UTF-16 text (which the reader then refuses, saying so).
bool CheckIf_is_D_file(const QString &AFile);
