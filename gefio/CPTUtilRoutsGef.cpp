#include "gefio/CPTUtilRoutsGef.h"

#include "gefio/MyGEF_routines.h"
#include "platform/TextFile.h"

#include <QFileInfo>

TCPTFileType GetFileType(const QString &AFile)
{
    QString firstLine;
    // The project tree meets folders named like soundings ("S1.D") and files it may
    // not read; neither is a sounding.
    if (!QFileInfo(AFile).isFile() || !textfile::readFirstLine(AFile, firstLine))
        return Unknown;
    if (firstLine == QLatin1String("CONVERTED") || firstLine.startsWith(QLatin1String("Client")))
        return CPT0_1;
    if (firstLine.startsWith(QLatin1String("Cpt")) || firstLine.startsWith(QLatin1String("Project filename")))
        return PPD0_1;

    TMyGefReader reader;
    reader.open_my_gef_to_read(AFile);
    // GEF 1.0.0 files name their kind in the procedure code, and writers differ in
    // letter case ("GEF-CPT-REPORT").
    const QString reportCode = reader.ReportKind();
    reader.close_my_gef_to_read();
    if (reportCode.compare(QLatin1String("GEF-DISS-Report"), Qt::CaseInsensitive) == 0)
        return GEF_PPD;
    if (reportCode.compare(QLatin1String("GEF-CPT-Report"), Qt::CaseInsensitive) == 0)
        return GEF;
    return Unknown;
}
