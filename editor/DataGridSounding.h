// The data editor's grid and the sounding it edits: which signals get a column, the
// column captions, the grid filled from a sounding and written back into it. The
// pressure columns (qc, fs, qc + fs) show MPa or kg/cm²; the sounding holds MPa.
#pragma once

#include "editor/DataGridCells.h"
#include "model/sounding.h"

#include <memory>
#include <vector>

enum class TActivePressureUnit { Mpa, kg_cmcm };

namespace data_grid
{

// kg/cm² per MPa.
constexpr double KgPerCm2PerMPa = 10.197162129779283;

// The grid's pressure columns hold kg/cm² while that unit is chosen.
bool IsPressureKind(TSignalIdent Kind);
// The column rule: a signal of the sounding gets a grid column.
bool HasColumn(const TCpt &Sounding, const TSignal &Signal);
// A column's caption: the signal's short caption with its unit in the plot language,
// or for a pressure in kg/cm² the caption of that unit.
QString ColumnCaption(const TSignal &Signal, TActivePressureUnit Unit, const QString &PlotLanguage);

// What the grid is made from, for a reset: the first signal (which gives the rows)
// and each column signal of the sounding, their samples shared with the sounding's
// until either is changed, and the lengths of the rows without a reading between
// them. The other signals and the header stay out.
std::unique_ptr<TCpt> GridSignalsCopy(const TCpt &Sounding);

// The whole grid from a sounding with at least one signal: a row per length of the
// first signal's samples (and of any column signal's own), a column per column signal.
// Answers the kind of signal of each column, column 1 first.
std::vector<TSignalIdent> ShowSounding(TDataGridCells &Cells, const TCpt &Sounding, TActivePressureUnit Unit,
                                       const QString &PlotLanguage);
// The pressure columns shown in the other unit.
void ConvertPressures(TDataGridCells &Cells, const TCpt &Sounding, TActivePressureUnit To,
                      const QString &PlotLanguage);
// The grid into the sounding. WrittenRows are the data rows the grid had when it was
// shown or last written: the signals without a column gain or lose as many samples as
// the grid has gained or lost rows since. Where the lengths moved, the penetration
// length (a first signal without a column) takes the grid's lengths, and a row without
// a reading is kept only where the rows it lay between kept their places and lengths.
// Reports its progress column by column.
void WriteSounding(const TDataGridCells &Cells, TCpt &Sounding, int WrittenRows, TActivePressureUnit Unit);

} // namespace data_grid
