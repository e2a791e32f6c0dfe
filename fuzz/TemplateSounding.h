// A small sounding every target that changes an open sounding starts from: length,
// cone resistance, sleeve friction, friction ratio, pore pressure and inclination at
// 2 cm, read from GEF text by the GEF import as the program opens a file.
#pragma once

#include <QString>

class TCpt;
class TMainWindowState;

namespace fuzz
{

// Reads the sounding into `sounding` and runs the open routine's computations;
// false when that fails, which means the template or the import broke.
bool openTemplateSounding(TCpt &sounding, const TMainWindowState &state);

} // namespace fuzz
