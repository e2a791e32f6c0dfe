/*
 * Writes a fixed GEF sounding into the work folder and reads it back through the GEF import, then
 * runs the open routine's computations on it without updating depths.
 */
#include "fuzz/TemplateSounding.h"

#include "fuzz/FuzzTarget.h"
#include "gefio/gefimport.h"
#include "model/sounding.h"

#include <stdexcept>

namespace fuzz
{

namespace
{

// Eight rows at 0.02 m steps, matching LASTSCAN; rows five and six hold the void value -9999 in
// cone resistance and sleeve friction.
const char kTemplate[] = "#GEFID= 1, 1, 0\r\n"
                         "#FILEOWNER= Tarvane\r\n"
                         "#FILEDATE= 2024, 3, 5\r\n"
                         "#PROJECTID= CPT, 17\r\n"
                         "#COLUMN= 6\r\n"
                         "#COLUMNINFO= 1, m, penetration length, 1\r\n"
                         "#COLUMNINFO= 2, MPa, cone resistance, 2\r\n"
                         "#COLUMNINFO= 3, MPa, sleeve friction, 3\r\n"
                         "#COLUMNINFO= 4, %, friction ratio, 4\r\n"
                         "#COLUMNINFO= 5, MPa, pore pressure u2, 6\r\n"
                         "#COLUMNINFO= 6, deg, inclination, 8\r\n"
                         "#COLUMNVOID= 2, -9999\r\n"
                         "#COLUMNVOID= 3, -9999\r\n"
                         "#LASTSCAN= 8\r\n"
                         "#ZID= 31000, 0.5\r\n"
                         "#MEASUREMENTVAR= 1, 1000, mm2, cone tip area\r\n"
                         "#MEASUREMENTVAR= 2, 15000, mm2, sleeve area\r\n"
                         "#MEASUREMENTVAR= 3, 0.8, -, net area ratio\r\n"
                         "#MEASUREMENTVAR= 5, 80, mm, cone to sleeve centre\r\n"
                         "#PROCEDURECODE= GEF-CPT-Report, 1, 1, 0\r\n"
                         "#EOH=\r\n"
                         "0.00 0.50 0.010 2.0 0.01 0.1\r\n"
                         "0.02 0.80 0.012 1.5 0.02 0.2\r\n"
                         "0.04 1.20 0.015 1.2 0.03 0.3\r\n"
                         "0.06 2.50 0.020 0.8 0.05 0.2\r\n"
                         "0.08 -9999 0.022 0.9 0.04 0.4\r\n"
                         "0.10 3.10 -9999 0.7 0.06 0.5\r\n"
                         "0.12 4.00 0.030 0.7 0.08 0.6\r\n"
                         "0.14 3.50 0.028 0.8 0.07 0.7\r\n";

} // namespace

bool openTemplateSounding(TCpt &sounding, const TMainWindowState &state)
{
    // Subtracting one drops the terminating NUL, so the file ends at the last CRLF.
    const QString file =
        writeInput("template.gef", reinterpret_cast<const uint8_t *>(kTemplate), sizeof(kTemplate) - 1);
    TGefImport reader(file, &sounding);
    try {
        // A false result from the import counts as failure just as a thrown runtime_error does.
        if (!reader.my_GEF_import())
            return false;
        runComputations(reader, sounding, state, false);
    } catch (const std::runtime_error &) {
        return false;
    }
    return true;
}

} // namespace fuzz
