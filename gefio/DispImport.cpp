#include "gefio/DispImport.h"

#include "gefio/ScratchSounding.h"

#include "model/CPTUtilRouts.h"
#include "model/dissipation.h"
#include "platform/TextFile.h"

#include <QFileInfo>
#include <limits>

using rtl::Copy;
using rtl::Pos;

namespace
{

constexpr int kToEnd = std::numeric_limits<int>::max();
// The depth follows a label of 7 characters.
constexpr int kDepthColumn = 8;
// Lengths of the two labels of line 1, the blank after them included.
constexpr int kCptLabelLength = 6;      // "Cpt : "
constexpr int kProjectLabelLength = 19; // "Project filename = "

} // namespace

TDispImport::TDispImport(const QString &ADFileName, TCpt *ASounding, TDissipation *ADissipation)
    : TImport(ASounding), DFileName(ADFileName), F_Dissipation(ADissipation)
{
    F_Dissipation->DFileName = ADFileName;
}

TDispImport::~TDispImport() = default;

bool TDispImport::import()
{
    // The test, and a sounding not read before, are read into scratch objects and
    // handed over only when both were read: a failed read leaves them as they were.
    TCpt *const sounding = F_Sounding;
    TDissipation *const test = F_Dissipation;
    std::unique_ptr<TCpt> readSounding;
    if (sounding->SignalList.empty()) {
        readSounding = scratch::SoundingFor(*sounding);
        F_Sounding = readSounding.get();
    }
    TDissipation readTest(F_Sounding);
    readTest.DFileName = test->DFileName;
    readTest.UMax = test->UMax;
    readTest.UMin = test->UMin;
    F_Dissipation = &readTest;
    struct Restore {
        TDispImport &Reader;
        TCpt *Sounding;
        TDissipation *Test;
        QString SoundingFile;
        bool Read = false;
        ~Restore()
        {
            // The sounding reader must not outlive the scratch sounding it reads into.
            if (Reader.F_Sounding != Sounding)
                Reader.AZqmImport.reset();
            Reader.F_Sounding = Sounding;
            Reader.F_Dissipation = Test;
            // A sounding read before is only named by the header.
            if (!Read)
                Sounding->SetOneFileName(SoundingFile);
        }
    } restore{*this, sounding, test, sounding->OneFileName()};

    if (!ImportHeader() || !ImportDFile())
        return false;
    restore.Read = true;
    if (readSounding)
        scratch::MoveInto(*readSounding, *sounding);
    test->ValueList = std::move(readTest.ValueList);
    test->Depth = readTest.Depth;
    test->TestNumber = readTest.TestNumber;
    test->UMax = readTest.UMax;
    test->UMin = readTest.UMin;
    return true;
}

bool TDispImport::ImportHeader()
{
    if (!QFileInfo(DFileName).isFile())
        return false;
    QString named;
    if (!textfile::readFirstLine(DFileName, named))
        return false;
    rtl::Delete(named, 1,
                Copy(named, 1, 3).toUpper().contains(QLatin1String("CPT")) ? kCptLabelLength
                                                                           : kProjectLabelLength);
    // The line names the zero file as it lay on the machine that wrote it, often a
    // Windows path ("C:\old\S1.012"); the sounding is the one beside this file.
    const QString folder = QFileInfo(DFileName).path();
    const QString zeroFile = folder + QLatin1Char('/') + textfile::fileNamePart(named);
    const QString oneFile = GetOneFileName(zeroFile);
    F_Sounding->SetOneFileName(zeroFile);
    AZqmImport = std::make_unique<TZqmImport>(zeroFile, oneFile, F_Sounding, true);
    if (!F_Sounding->SignalList.empty())
        return true;
    const bool result = AZqmImport->import();
    F_Sounding->Calculate();
    F_Sounding->CalculateDerived();
    return result;
}

bool TDispImport::ImportDFile()
{
    try {
        QStringList lines;
        if (!textfile::readLines(DFileName, lines))
            return false;
        F_Dissipation->Depth = rtl::StrToFloatDef(Copy(lines.value(1), kDepthColumn, kToEnd), 0);
        F_Dissipation->TestNumber = GetPPDNumberFromFName();
        const double calibration = F_Sounding->ConeInformation->Channel3Cal().SingleCalValue;
        int samples = 0;
        double qcAtDepth = 0;
        for (int i = 2; i < lines.size(); ++i) {
            const QString &line = lines[i];
            // Files often end in a blank line; it is no sample.
            if (line.isEmpty())
                continue;
            const int bar = Pos(QStringLiteral("|"), line);
            const QString timeText = Copy(line, 1, bar - 1);
            QString valueText = Copy(line, bar + 1, kToEnd);
            const int nextBar = Pos(QStringLiteral("|"), valueText);
            if (nextBar > 0)
                valueText = Copy(valueText, 1, nextBar - 1);
            const double u = rtl::StrToFloatDef(valueText, 0) * calibration / 10;
            if (u > F_Dissipation->UMax)
                F_Dissipation->UMax = u;
            if (u < F_Dissipation->UMin)
                F_Dissipation->UMin = u;
            int time = 0;
            if (!rtl::TryStrToInt(timeText, time))
                return false;
            // The cone resistance at the test depth is the same for every sample: the
            // sounding is searched for it once, not once per line.
            if (samples == 0) {
                F_Dissipation->addValue(time, u);
                qcAtDepth = F_Dissipation->ValueList.back().QcValue;
            } else {
                F_Dissipation->ValueList.push_back({double(time), u, qcAtDepth});
            }
            ++samples;
        }
        // A test without a single sample is no test.
        return samples > 0;
    } catch (const std::exception &) {
        // The cone resistance at the test depth comes from the sounding, which may
        // lack the signals for it.
        return false;
    }
}

QString TDispImport::GetPPDNumberFromFName() const
{
    const QString name = QFileInfo(DFileName).fileName();
    const int dot = static_cast<int>(name.lastIndexOf(QLatin1Char('.')));
    if (dot < 0)
        return QString();
    // The extension with its dot, less its first two characters.
    return Copy(name.mid(dot), 3, kToEnd);
}

bool CheckIf_is_D_file(const QString &AFile)
{
    QString line;
    return QFileInfo(AFile).isFile() && textfile::readFirstLine(AFile, line) &&
           (line.contains(QLatin1String("Cpt :")) || line.contains(QLatin1String("Project filename =")));
}
