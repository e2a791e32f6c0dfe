// The cells of a sounding window's Data tab: the values of the shown signals at each
// row's length, copied when the table is filled and made into texts only when a cell
// is shown or read, each value in its signal's format and each length with three
// decimals. A table of a long sounding thus holds numbers, not millions of texts, and
// shows what the sounding held when it was filled, as a table of texts would.
#pragma once

#include "model/SampleRows.h"
#include "model/sounding.h"

#include <QString>
#include <cstdint>
#include <vector>

class TDataTableCells
{
  public:
    // `shown[0]` gives each row its length; column c (from 1) holds the samples of
    // `shown[c]` in `rows`.
    TDataTableCells(const std::vector<const TSignal *> &shown, const std::vector<TSampleRow> &rows);

    int Rows() const { return int(FLengths.size()); }
    // Column 0 the length, column c the value of the c-th shown signal after the
    // first; rows from 1. Empty where the signal has no sample at the row's length,
    // and outside the table.
    QString Text(int col, int row) const;

  private:
    std::size_t FValueColumns = 0;
    std::vector<double> FLengths;
    // Row after row, FValueColumns values each; FPresent says which stand for a sample.
    std::vector<double> FValues;
    std::vector<std::uint8_t> FPresent;
    std::vector<TFormatId> FFormats;
};
