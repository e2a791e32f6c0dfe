// Base of every reader of a sounding file. A reader fills its target sounding in
// `import`; CalcSignals then adds the derived signals that the measured ones allow,
// each with placeholder samples at the positions of the cone resistance, for
// TCpt::CalculateDerived to fill.
#pragma once

#include "model/sounding.h"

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
