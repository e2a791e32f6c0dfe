// Small soundings and dissipation tests built in memory for the GEF writer tests.
#pragma once

#include "gefio/GefExport.h"
#include "model/ConstValues.h"
#include "model/MainWindowState.h"
#include "model/dissipation.h"
#include "model/factors.h"
#include "platform/TextFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <initializer_list>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include <ostream>

// Failures show texts as text.
inline void PrintTo(const QString &Text, std::ostream *os)
{
    *os << '"' << Text.toStdString() << '"';
}

namespace gef_export_test
{

// Appends a signal of the kind with samples (length, value); the depth of each sample
// is its length.
inline TSignal *AddSignal(TCpt &ACpt, TSignalIdent Ident, bool Stored,
                          std::initializer_list<std::pair<double, double>> Samples)
{
    auto signal = std::make_unique<TSignal>();
    signal->SignalIdent = Ident;
    signal->StoreInFile = Stored;
    for (const auto &[length, value] : Samples)
        signal->AddSignalValueGef(value, length, length);
    ACpt.IdentSet.set(Ident);
    return ACpt.AddSignal(std::move(signal));
}

// The header of the sounding most tests write: company constants to repair, a project
// name to replace, Dutch coordinates and levels.
inline void FillHeader(TCpt &ACpt)
{
    TConstValues &constants = *MainWindow->ConstValues;
    constants.setCompanyName(QStringLiteral("ACME"));
    constants.setCompanyNumber(QString());
    constants.setLandCode(QStringLiteral("x"));
    constants.setStandard(QStringLiteral("ISO 22476-1"));
    constants.setStandardbool(false);
    ACpt.ProjectName = QString();
    ACpt.JobNumber = QStringLiteral("P-17");
    ACpt.SoundingNr = QStringLiteral("CPT01");
    ACpt.ClientName = QStringLiteral("Client B.V.");
    ACpt.Location = QStringLiteral("Delft");
    ACpt.ConeNumber = QStringLiteral("C10-123");
    ACpt.CalibrationDate = QStringLiteral("2024-01-15");
    ACpt.CompanyName = QStringLiteral("Owner Ltd");
    ACpt.StartDate = rtl::EncodeDate(2024, 3, 5);
    ACpt.StartTime = rtl::EncodeTime(9, 7, 4, 0);
    ACpt.XYIDSystemCode = RD;
    ACpt.XID_EW = 155000;
    ACpt.YID_NS = 463000;
    ACpt.Zid = NAP;
    ACpt.GroundLevel = 1.234;
    ACpt.factors->MeasureVar3 = 0.8;
    ACpt.factors->MeasureVar4 = 0;
    ACpt.factors->MeasureVar5 = 8;
    ACpt.factors->MeasureVar12 = 0.4;
    ACpt.PenetrationLength = 25.37;
    ACpt.Application_class = Application_class_2;
    ACpt.CPT_Unit_name = QStringLiteral("Rig 7");
    ACpt.Unit_type = ut_Truck;
    ACpt.CapacityOfTheRig = 205;
    ACpt.Reaction_force = rf_Ballast;
    // BRO delivery dates; a new sounding has the day it was made.
    ACpt.MT105 = rtl::EncodeDate(2024, 2, 1);
    ACpt.MT107 = rtl::EncodeDate(2024, 2, 7);
    ACpt.MT112 = rtl::EncodeDate(2024, 3, 12);
    ACpt.MT113 = rtl::EncodeDate(2024, 3, 13);
    ACpt.MT114 = rtl::EncodeDate(2024, 3, 14);
    ACpt.ConeInformation->Channel1Cal().Area = 10;
    ACpt.ConeInformation->Channel2Cal().Area = 150;
}

// A test at 5 m with two samples.
inline std::unique_ptr<TDissipation> MakeTest(TCpt &ACpt, double Depth, const QString &Number)
{
    auto test = std::make_unique<TDissipation>(&ACpt);
    test->Depth = Depth;
    test->TestNumber = Number;
    test->ValueList.push_back({0, 0.3, 4.5});
    test->ValueList.push_back({10, 0.25, 4.4});
    return test;
}

inline QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline QStringList ReadLines(const QString &path)
{
    return textfile::splitLines(textfile::fromCp1252(ReadBytes(path)));
}

// The lines of a file that start with the text.
inline QStringList Starting(const QStringList &lines, const QString &start)
{
    QStringList found;
    for (const QString &line : lines)
        if (line.startsWith(start))
            found << line;
    return found;
}

// The lines after "#EOH="; none when the header has no end.
inline QStringList DataLines(const QStringList &lines)
{
    const qsizetype eoh = lines.indexOf(QStringLiteral("#EOH="));
    return eoh < 0 ? QStringList() : lines.mid(eoh + 1);
}

// Compares a written file with one of our fixtures byte for byte. After a deliberate
// change of the output, run the test once with TARVANE_REGENERATE_FIXTURES=1 to write
// the fixture anew, and review its diff before committing it.
inline void ExpectFixtureBytes(const QString &WrittenPath, const char *FixtureName)
{
    const QString fixture = QStringLiteral(TARVANE_TEST_DATA_DIR "/") + QLatin1String(FixtureName);
    const QByteArray written = ReadBytes(WrittenPath);
    if (qEnvironmentVariableIsSet("TARVANE_REGENERATE_FIXTURES")) {
        QFile file(fixture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(written);
    }
    EXPECT_EQ(written, ReadBytes(fixture)) << "compared with " << FixtureName;
}

// Makes a folder read-only for the life of the object. Permission bits do not stop
// root, so there the folder is made immutable when the system allows it; Active()
// tells whether writing into the folder really fails.
class ReadOnlyFolder
{
  public:
    explicit ReadOnlyFolder(const QString &Path) : F_Path(Path)
    {
        QFile::setPermissions(F_Path, QFile::ReadOwner | QFile::ExeOwner);
        if (!CanWrite())
            return;
        F_Immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), F_Path}) == 0;
    }
    ~ReadOnlyFolder()
    {
        if (F_Immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), F_Path});
        QFile::setPermissions(F_Path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool Active() const { return !CanWrite(); }

  private:
    bool CanWrite() const
    {
        QFile probe(QDir(F_Path).filePath(QStringLiteral("probe")));
        if (!probe.open(QIODevice::WriteOnly))
            return false;
        probe.close();
        probe.remove();
        return true;
    }

    QString F_Path;
    bool F_Immutable = false;
};

} // namespace gef_export_test
