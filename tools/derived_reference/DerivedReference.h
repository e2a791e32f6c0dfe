// The reference table of the derived signals of three real soundings: each sounding
// read and computed as the open routine does it (read, derived signals added, raw
// pipeline, filter when the constants switch it on, derived values), then every
// signal's value and depth at six penetration lengths of its cone resistance: the
// first and last sample and four between. Numbers are written as hex floats, so two
// tables are equal only when every value is equal bit for bit; the decimal form
// beside each is for the reader.
//
// The program-wide state must exist (tests and the tool use TScriptedMainWindow with
// no answers: the friction-ratio column of a file is not imported, so Rf is computed).
#pragma once

#include <QString>
#include <QStringList>

namespace derivedreference
{

// The soundings of the table, in the samples folder: one with u2 and inclination, one
// with inclination and a corrected depth, one with a pre-drill depth and no pore
// pressure.
const QStringList &SoundingNames();

// The table's lines for the soundings in SamplesDir. A sounding that cannot be read
// gives one line saying so, so the table still differs from a good one.
QStringList Lines(const QString &SamplesDir);

// A number as its exact hex float and its 17 significant digits, never by the locale.
QString Exact(double value);

} // namespace derivedreference
