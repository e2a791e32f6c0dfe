#include "gefio/DispImport.h"

#include "gefio/ScratchSounding.h"

#include "model/CPTUtilRouts.h"
#include "model/dissipation.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"

#include <QFileInfo>
#include <algorithm>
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
// A line quoted in a reason is cut to this many characters: it names the line, the
// reason is no copy of it.
constexpr qsizetype kQuotedLength = 40;

QString Quoted(const QString &Line)
{
    return Line.size() <= kQuotedLength ? Line : Line.left(kQuotedLength) + QChar(0x2026);
}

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

    // The test's file is counted against the limits of the line readers before its
    // first line names the sounding to read: one past a limit, or of UTF-16 text, is
    // refused for that, with its sounding unread.
    F_RefusalReason.clear();
    qsizetype lines = 0;
    const auto count = [&lines](QByteArrayView) {
        ++lines;
        return true;
    };
    if (!textfile::forEachLine(DFileName, textfile::TBlankLines::AtTheEndDropped, count, &F_RefusalReason)) {
        F_RefusalReason = FieldFileReason(DFileName, F_RefusalReason);
        return false;
    }
    if (!ImportHeader() || !ImportDFile(lines))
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
    if (!textfile::readFirstLine(DFileName, named, &F_RefusalReason)) {
        F_RefusalReason = FieldFileReason(DFileName, F_RefusalReason);
        return false;
    }
    // A NUL byte would cut the sounding's name short where the file system takes it:
    // no file of this kind holds one, and the file is refused for it rather than read
    // beside a sounding of another name.
    if (named.contains(QChar(0))) {
        F_RefusalReason =
            i18n::_("%1 has a NUL byte in its first line, which no file of its kind has: it is not read.")
                .arg(QFileInfo(DFileName).fileName());
        return false;
    }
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
    if (!result)
        F_RefusalReason = AZqmImport->RefusalReason();
    F_Sounding->Calculate();
    F_Sounding->CalculateDerived();
    return result;
}

bool TDispImport::ImportDFile(qsizetype Lines)
{
    try {
        const double calibration = F_Sounding->ConeInformation->Channel3Cal().SingleCalValue;
        F_Dissipation->TestNumber = GetPPDNumberFromFName();
        // Each line is read as it comes, and only its sample kept.
        F_Dissipation->ValueList.reserve(std::size_t(std::max<qsizetype>(Lines - 2, 0)));
        qsizetype number = 0;
        bool read = true;
        double qcAtDepth = 0;
        const auto take = [&](QByteArrayView bytes) {
            if (++number == 1)
                return true;
            const QString line = textfile::fromCp1252(bytes);
            if (number == 2) {
                F_Dissipation->Depth = rtl::StrToFloatDef(Copy(line, kDepthColumn, kToEnd), 0);
                return true;
            }
            // Files often end in a blank line; it is no sample.
            if (line.isEmpty())
                return true;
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
            if (!rtl::TryStrToInt(timeText, time)) {
                F_RefusalReason =
                    i18n::_("%1, line %2: \"%3\" is no sample (a whole number of seconds, "
                            "\"|\" and a count)")
                        .arg(QFileInfo(DFileName).fileName(), QString::number(number), Quoted(line));
                return read = false;
            }
            // The cone resistance at the test depth is the same for every sample: the
            // sounding is searched for it once, not once per line.
            if (F_Dissipation->ValueList.empty()) {
                F_Dissipation->addValue(time, u);
                qcAtDepth = F_Dissipation->ValueList.back().QcValue;
            } else {
                F_Dissipation->ValueList.push_back({double(time), u, qcAtDepth});
            }
            return true;
        };
        if (!textfile::forEachLine(DFileName, textfile::TBlankLines::AtTheEndDropped, take,
                                   &F_RefusalReason)) {
            F_RefusalReason = FieldFileReason(DFileName, F_RefusalReason);
            return false;
        }
        if (!read)
            return false;
        // A test without a single sample is no test.
        if (F_Dissipation->ValueList.empty()) {
            F_RefusalReason = i18n::_("%1 holds no sample").arg(QFileInfo(DFileName).fileName());
            return false;
        }
        return true;
    } catch (const std::exception &e) {
        // The cone resistance at the test depth comes from the sounding, which may
        // lack the signals for it.
        F_RefusalReason = FieldFileReason(DFileName, QString::fromUtf8(e.what()));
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
    if (!QFileInfo(AFile).isFile() || !textfile::readFirstLine(AFile, line))
        return false;
    // A file saved as UTF-16 text ("Unicode" in Windows' editors) has a NUL byte beside
    // each letter of its first line: it is known by its letters, so that the reader
    // refuses it for what it is.
    line.remove(QChar(0));
    return line.contains(QLatin1String("Cpt :")) || line.contains(QLatin1String("Project filename ="));
}
