// What the field-file targets share. Readers that need more than one file (a zero file
// and its one file, a dissipation file and its sounding) take them from one input: the
// parts are separated by the byte 0x1C (the ASCII file separator), which no field file
// holds. After a read the targets run what the open routine runs on a sounding.
#pragma once

#include "fuzz/FuzzTarget.h"
#include "model/ConeInformation.h"
#include "model/MainWindowState.h"
#include "model/factors.h"
#include "model/import.h"
#include "model/sounding.h"

#include <QByteArray>
#include <QFileInfo>
#include <QList>

#include <cstddef>
#include <cstdint>

namespace fuzz
{

constexpr char FileSeparator = '\x1C';

// The first Parts - 1 separators split the input; the last part keeps any further
// separator. Parts missing at the end are empty.
inline QList<QByteArray> splitInput(const uint8_t *data, size_t size, int Parts)
{
    QList<QByteArray> parts;
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    qsizetype start = 0;
    while (parts.size() < Parts - 1) {
        const qsizetype end = input.indexOf(FileSeparator, start);
        if (end < 0)
            break;
        parts << QByteArray(input.constData() + start, end - start);
        start = end + 1;
    }
    parts << QByteArray(input.constData() + start, input.size() - start);
    while (parts.size() < Parts)
        parts << QByteArray();
    return parts;
}

inline QString writeFile(const QString &FileName, const QByteArray &Bytes)
{
    return writeInput(FileName, reinterpret_cast<const uint8_t *>(Bytes.constData()), size_t(Bytes.size()));
}

// The program settings a field-file read depends on, from one byte of the input.
inline void takeSettingsFrom(TMainWindowState &State, uint8_t Byte)
{
    State.ConstValues->f_shiftfsbool = (Byte & 0x01) != 0;
    State.ConstValues->f_filterbool = (Byte & 0x02) != 0;
    State.ConstValues->f_filterfactor = 1 + ((Byte >> 5) & 0x03);
    State.SetPlotType((Byte & 0x04) != 0 ? InternationalPlot : DutchPlot);
    State.OpenZeroOneWithMagSignalsXYZ = (Byte & 0x08) != 0;
    State.SetOptionChecked(TMainOption::ConductivityModule, (Byte & 0x10) != 0);
}

// Tip and sleeve areas (mm²) from the cone, as the open routine sets them.
inline void areasFromCone(TCpt &Sounding)
{
    Sounding.factors->MeasureVar1 = Sounding.ConeInformation->Channel1Cal().Area * 100;
    Sounding.factors->MeasureVar2 = Sounding.ConeInformation->Channel2Cal().Area * 100;
}

} // namespace fuzz
