// The measurement variables of a sounding: the values of the GEF header keyword
// MEASUREMENTVAR numbers 1 to 42 (cone and sleeve areas, net area ratios, distances,
// zero readings). MeasureVar5, the cone-to-sleeve distance, is held in centimetres
// although GEF files carry millimetres.
#pragma once

class TFactors
{
  public:
    // All 0 except the net area ratios (3, 4) and the two shifts (5, 42), which come
    // from the program constants.
    TFactors();

    // Cone and sleeve area in cm², rounded half to even.
    int getTipCm() const;
    int getSleeveCm() const;

    bool operator==(const TFactors &) const = default;

    double MeasureVar1 = 0;
    double MeasureVar2 = 0;
    double MeasureVar3 = 0;
    double MeasureVar4 = 0;
    double MeasureVar5 = 0;
    double MeasureVar6 = 0;
    double MeasureVar7 = 0;
    double MeasureVar8 = 0;
    double MeasureVar9 = 0;
    double MeasureVar10 = 0;
    double MeasureVar11 = 0;
    double MeasureVar12 = 0;
    double MeasureVar13 = 0;
    double MeasureVar14 = 0;
    double MeasureVar15 = 0;
    double MeasureVar16 = 0;
    double MeasureVar17 = 0;
    double MeasureVar18 = 0;
    double MeasureVar19 = 0;
    double MeasureVar20 = 0;
    double MeasureVar21 = 0;
    double MeasureVar22 = 0;
    double MeasureVar23 = 0;
    double MeasureVar24 = 0;
    double MeasureVar25 = 0;
    double MeasureVar26 = 0;
    double MeasureVar27 = 0;
    double MeasureVar28 = 0;
    double MeasureVar29 = 0;
    double MeasureVar30 = 0;
    double MeasureVar31 = 0;
    double MeasureVar32 = 0;
    double MeasureVar33 = 0;
    double MeasureVar34 = 0;
    double MeasureVar35 = 0;
    double MeasureVar36 = 0;
    double MeasureVar37 = 0;
    double MeasureVar38 = 0;
    double MeasureVar39 = 0;
    double MeasureVar40 = 0;
    double MeasureVar41 = 0;
    double MeasureVar42 = 0;
};
