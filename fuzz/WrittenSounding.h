// The GEF writer targets: the input is opened as a GEF sounding (as the gef_import
// target does), the sounding is written by one of the writers into the work folder,
// and the written file is opened again.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>

class TCpt;
class TExportGef;

namespace fuzz
{

// Writes the sounding to the given name; returns the name the writer used.
using SoundingWriter = std::function<QString(TExportGef &, TCpt &, const QString &)>;

void writeAndReadBack(const uint8_t *data, size_t size, const SoundingWriter &write);

} // namespace fuzz
