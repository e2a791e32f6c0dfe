// The derived signals of an open sounding computed with measurement variables,
// sampling interval and the constants' shifts taken from the input: eight bytes
// each, as a double, so that not-a-number, infinities and values far beyond any
// cone (a sleeve 1e30 mm from the tip) all come along. Each computation must end
// quickly whatever the values.
#include "fuzz/FuzzTarget.h"
#include "fuzz/TemplateSounding.h"

#include "model/ConstValues.h"
#include "model/factors.h"
#include "model/sounding.h"
#include "support/ScriptedMainWindow.h"

#include <array>
#include <cstring>

namespace
{

class Doubles
{
  public:
    Doubles(const uint8_t *data, size_t size) : data_(data), size_(size) {}
    // The next eight bytes as a double; 0 once the input is used up.
    double next()
    {
        double value = 0;
        if (offset_ + sizeof value <= size_)
            std::memcpy(&value, data_ + offset_, sizeof value);
        offset_ += sizeof value;
        return value;
    }

  private:
    const uint8_t *data_;
    size_t size_;
    size_t offset_ = 0;
};

void setMeasurementVariables(TFactors &f, Doubles &in)
{
    for (double *variable :
         {&f.MeasureVar1,  &f.MeasureVar2,  &f.MeasureVar3,  &f.MeasureVar4,  &f.MeasureVar5,
          &f.MeasureVar6,  &f.MeasureVar7,  &f.MeasureVar8,  &f.MeasureVar9,  &f.MeasureVar10,
          &f.MeasureVar11, &f.MeasureVar12, &f.MeasureVar13, &f.MeasureVar14, &f.MeasureVar15,
          &f.MeasureVar16, &f.MeasureVar17, &f.MeasureVar18, &f.MeasureVar19, &f.MeasureVar20,
          &f.MeasureVar21, &f.MeasureVar22, &f.MeasureVar23, &f.MeasureVar24, &f.MeasureVar25,
          &f.MeasureVar26, &f.MeasureVar27, &f.MeasureVar28, &f.MeasureVar29, &f.MeasureVar30,
          &f.MeasureVar31, &f.MeasureVar32, &f.MeasureVar33, &f.MeasureVar34, &f.MeasureVar35,
          &f.MeasureVar36, &f.MeasureVar37, &f.MeasureVar38, &f.MeasureVar39, &f.MeasureVar40,
          &f.MeasureVar41, &f.MeasureVar42})
        *variable = in.next();
}

} // namespace

TARVANE_FUZZ_TARGET(derived_signals)
{
    auto state = fuzz::stateAnsweringFrom(nullptr, 0);
    TCpt sounding;
    if (fuzz::openTemplateSounding(sounding, *state)) {
        Doubles in(data, size);
        setMeasurementVariables(*sounding.factors, in);
        sounding.DepthInterval_cm = in.next();
        sounding.Waterlevel = in.next();
        // An interval of 0 is refused with an error the window shows.
        fuzz::refusingWithAReason<std::runtime_error>([&] {
            sounding.CalculateDerived();
            // A window redraw computes them once more, on a depth-corrected copy too.
            std::unique_ptr<TCpt> copy = sounding.clone();
            copy->CorrectDepth();
            copy->CalculateDerived();
        });
    }
    fuzz::clearWorkFolder();
}
