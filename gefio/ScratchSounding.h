// The field-file readers fill a sounding step by step, and a file can turn out to be
// unreadable halfway. They read into a scratch sounding and hand it to their target
// only when the whole file was read, so a failed read leaves the target as it was.
#pragma once

#include "model/sounding.h"

#include <memory>

namespace scratch
{

// A copy of the target, signals included, that shares nothing with it: the readers go
// on from what a caller set before the read (the options of the open command, the
// position of the last line read) and leave the rest as it was.
std::unique_ptr<TCpt> SoundingFor(const TCpt &Target);

// Moves what was read onto the target. The target's cone, measurement variables and
// list of dissipation files keep their objects, which copies of the sounding share,
// and take over the scratch's contents.
void MoveInto(TCpt &Scratch, TCpt &Target);

// For the length of a read, points a reader's sounding at a scratch copy of its
// target; Commit moves what was read onto the target. Without Commit (a read that
// returns False or throws) the target stays as it was.
class TRead
{
  public:
    explicit TRead(TCpt *&ReaderSounding)
        : F_ReaderSounding(ReaderSounding), F_Target(ReaderSounding), F_Scratch(SoundingFor(*ReaderSounding))
    {
        F_ReaderSounding = F_Scratch.get();
    }
    ~TRead() { F_ReaderSounding = F_Target; }
    TRead(const TRead &) = delete;
    TRead &operator=(const TRead &) = delete;

    void Commit() { MoveInto(*F_Scratch, *F_Target); }

  private:
    TCpt *&F_ReaderSounding;
    TCpt *const F_Target;
    const std::unique_ptr<TCpt> F_Scratch;
};

} // namespace scratch
