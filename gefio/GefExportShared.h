// What the BRO-delivery and the standard GEF writers of GefExport share: the columns
// and rows of the data block, the header values both variants derive the same way,
// and the repairs a save makes to the program constants and the sounding. Internal to
// the GefExport unit.
#pragma once

#include "gefio/GefExport.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace gefexport
{

// One data column: the signal it comes from (null for column 1, the penetration
// length of the rows) and its COLUMNINFO fields.
struct TColumn {
    const TSignal *Signal = nullptr;
    QString Unit;
    QString Name;
    int Number = 0;
};

// The data block of a CPT file: a row for every length of the sounding's first signal
// and of the column signals (lengths within half a millimetre are one row), each
// signal's samples on the rows of their own lengths, a void on the others.
struct TDataBlock {
    std::vector<TColumn> Columns;
    // The penetration length of each row.
    std::vector<double> RowLengths;
    // Per column from the second, the sample's value on each row, or none for a void.
    std::vector<std::vector<std::optional<double>>> Cells;
    // Per column from the second: whether any of its rows is a void (the row at 0 m
    // is counted by the caller).
    std::vector<bool> HasGap;

    int RowCount() const { return int(RowLengths.size()); }
};

// The variants differ in two points: the BRO-delivery file keeps stored signals of
// kinds without a GEF quantity (with empty column texts), and announces column 1 as
// penetration length whatever the sounding has.
enum class TVariant { Bro, Standard };

// The sounding's first signal; ENoSamplesToSave when it has none, before anything is
// written.
const TSignal &FirstSignal(const TCpt &ACpt);
// True when the first sample of the first signal lies below 0 m.
bool DataStartBelowZero(const TCpt &ACpt);
// The columns and the sample on each of their rows; ENoSamplesToSave when there is not
// one row. Reports its progress (platform/Progress.h), column by column.
TDataBlock MakeDataBlock(const TCpt &ACpt, TVariant Variant);

// The part of a CPT file's save that makes its data block; the rest writes the file.
inline constexpr double DataBlockShare = 0.3;

// How many rows a writer's loop goes between two reports of its progress: a report is
// cheap, but not free at a million rows per column.
inline constexpr int RowsPerReport = 4096;

// The country code written in COMPANYID: the constants' land code, 31 when it is no
// integer. With Repair, as the CPT files do, the constants are mended as well: "31" for
// a bad land code, "Company name" and "Company number" for empty texts.
int CompanyLandCode(bool Repair);

// The fields of a COMPANYID line.
struct TCompanyId {
    QString Name;
    QString Number;
    int LandCode = 0;
};
// The company a file names: the one of the preferences; while they still hold the
// placeholder texts (or nothing), the file's own company that the sounding was read
// with, so a save does not put "Company name, Company number" in place of the
// contractor. Repair as for CompanyLandCode.
TCompanyId CompanyId(const TCpt &ACpt, bool Repair);
// The text of FILEOWNER, where the reader takes the sounding's operator from: the
// operator, or the company while no operator is known.
QString FileOwner(const TCpt &ACpt);
// MEASUREMENTVAR 12 rounded half to even, after a code of 0 became 4 in the sounding.
int MeasureVar12Code(TCpt &ACpt);
// The translated text of a MEASUREMENTVAR 12 code of the CPT file; empty for codes
// outside 0 to 4.
QString MeasureVar12Text(int Code);

int ZidCode(TZidLevel Level);
int XYIDCode(TCoordinateLevel Level);

// CHILD line i (from 1): the dissipation file's name and the test's depth.
struct TChild {
    QString Reference;
    double Depth = 0;
};
std::vector<TChild> Children(const TCpt &ACpt, const TDissipationList *PPDList);

// MEASUREMENTTEXT lines of the CPT file from 1 to 114 (the BRO items only when the
// program writes the BRO variant, Variant GEF_Bro). Dates of the BRO items are the year as the text and
// month and day as two explanations.
struct TMeasurementText {
    int Number = 0;
    QString Text;
    QString Explanation;
    QString Explanation2;
};
std::vector<TMeasurementText> MeasurementTexts(const TCpt &ACpt, TGefFileType Variant);

// MEASUREMENTVAR lines of the CPT file, in the BRO file's order. Digits is the number
// of decimals the own writer writes.
struct TMeasurementVar {
    int Number = 0;
    double Value = 0;
    int Digits = 0;
    QString Unit;
    QString Quantity;
};
// Standard: variables 20 to 30 also when 0, 31 to 35 with translated quantities.
std::vector<TMeasurementVar> MeasurementVars(TCpt &ACpt, TVariant Variant);

// The rig text of MEASUREMENTTEXT 5.
QString RigText(const TCpt &ACpt);
// The standard text of MEASUREMENTTEXT 6, its application class appended.
QString StandardText(const TCpt &ACpt);

} // namespace gefexport
