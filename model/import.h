// Base of every reader of a sounding file. A reader fills its target sounding in
// `import`; CalcSignals then adds the derived signals that the measured ones allow,
// each with placeholder samples at the positions of the cone resistance, for
// TCpt::CalculateDerived to fill.
#pragma once

#include "model/sounding.h"

#include <QString>

class TImport
{
  public:
    TImport(const TImport &) = delete;
    TImport &operator=(const TImport &) = delete;
    virtual ~TImport();

    // Reads the reader's file into the sounding; True on success.
    virtual bool import() = 0;
    // Adds the derived signals. Run once per sounding, after import and before
    // TCpt::Calculate: a second run adds a second set.
    virtual void CalcSignals();
    // After the samples of another sounding were appended to the first qc signal:
    // extends the derived signals with placeholder samples to match.
    void FillDerivedSignalsAfterCPTPast();

  protected:
    // The sounding stays the caller's.
    explicit TImport(TCpt *ASounding) : F_Sounding(ASounding) {}

    TCpt *F_Sounding;
};

// Before a sounding file is read: lets the program keep, for reuse, as much freed
// memory as reading it, its computations and its sheets take, so that they and
// the next open of its size reuse pages instead of faulting fresh ones in.
void KeepMemoryForOpening(const QString &AFile);
