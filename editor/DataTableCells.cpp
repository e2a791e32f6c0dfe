#include "editor/DataTableCells.h"

#include "model/MySysUtils.h"

TDataTableCells::TDataTableCells(const std::vector<const TSignal *> &shown,
                                 const std::vector<TSampleRow> &rows)
    : FValueColumns(shown.empty() ? 0 : shown.size() - 1)
{
    FFormats.reserve(FValueColumns);
    for (std::size_t s = 1; s < shown.size(); ++s)
        FFormats.push_back(shown[s]->FormatId);
    FLengths.reserve(rows.size());
    FValues.assign(rows.size() * FValueColumns, 0.0);
    FPresent.assign(rows.size() * FValueColumns, 0);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        FLengths.push_back(rows[r].Length);
        for (std::size_t c = 0; c < FValueColumns; ++c) {
            const int sample = rows[r].Samples[c + 1];
            if (sample < 0)
                continue;
            FValues[r * FValueColumns + c] = shown[c + 1]->ValueList[std::size_t(sample)].Value;
            FPresent[r * FValueColumns + c] = 1;
        }
    }
}

QString TDataTableCells::Text(int col, int row) const
{
    if (row < 1 || row > Rows() || col < 0 || std::size_t(col) > FValueColumns)
        return QString();
    const std::size_t r = std::size_t(row - 1);
    if (col == 0)
        return MyFormatFloatToStrFixedDotSap(FLengths[r], fi4_3);
    const std::size_t at = r * FValueColumns + std::size_t(col - 1);
    return FPresent[at] ? MyFormatFloatToStrFixedDotSap(FValues[at], FFormats[std::size_t(col - 1)])
                        : QString();
}
