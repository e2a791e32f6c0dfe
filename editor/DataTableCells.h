// The cells of a sounding window's Data tab: the values of the shown signals at each
// row's length, made into texts only when a cell is shown or read, each value in its
// signal's format and each length with three decimals. A table of a long sounding thus
// holds no texts, and shows what the sounding held when it was filled, as a table of
// texts would: it keeps copies of the signals' sample lists, which share the samples
// with the sounding until the sounding changes them.
#pragma once

#include "model/SampleRows.h"
#include "model/sounding.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class TDataTableCells
{
  public:
    // `shown[0]` gives each row its length; column c (from 1) holds the samples of
    // `shown[c]`. The rows are those of SampleRowsByLength; where every sample of the
    // others finds its row among the samples of `shown[0]` (the usual case, voids
    // leaving gaps), row r is sample r of `shown[0]` and no rows need to be gathered.
    // No rows when `shown[0]` has no samples.
    explicit TDataTableCells(const std::vector<const TSignal *> &shown);
    // The same with the rows given: column c holds the samples of `shown[c]` in `rows`.
    TDataTableCells(const std::vector<const TSignal *> &shown, const std::vector<TSampleRow> &rows);

    int Rows() const { return int(FRows); }
    // Column 0 the length, column c the value of the c-th shown signal after the
    // first; rows from 1. Empty where the signal has no sample at the row's length,
    // and outside the table.
    QString Text(int col, int row) const;
    // Texts of the column among which is the widest it shows, without making the text
    // of every row: those of its smallest and its largest number (in a fixed format a
    // number's text is the longer the further the number lies from zero).
    QStringList WidestTexts(int col) const;

  private:
    // Where a value column's samples stand among the rows (from 0). Samples fill the
    // rows in their order but for a few voids, so the rows without a sample are
    // kept rather than the sample of every row.
    struct TPlaces {
        // Ascending, up to the row of the last sample: row r holds sample r minus the
        // number of gaps before it, if that is one of the samples placed.
        std::vector<std::int32_t> Gaps;
        std::int64_t Placed = 0;
        // Where the samples do not stand in their order: each row's sample, -1 none.
        std::vector<std::int32_t> SampleOf;
    };
    // `sampleOf(r)` the sample of row r or -1.
    template <typename SampleOf> static TPlaces PlacesOf(std::size_t rows, SampleOf sampleOf);
    // The sample of column c (from 1) in row r (from 0), -1 none.
    std::int64_t SampleAt(std::size_t c, std::size_t r) const;

    void TakeSignals(const std::vector<const TSignal *> &shown);
    void TakeRows(const std::vector<TSampleRow> &rows);

    // The sample lists of the shown signals, `shown[0]` first.
    std::vector<TSampleList> FSamples;
    std::vector<TFormatId> FFormats;
    std::size_t FRows = 0;
    // Each row's length; empty when row r is sample r of `shown[0]`.
    std::vector<double> FLengths;
    // Per value column (column c at c - 1).
    std::vector<TPlaces> FPlaces;
};
