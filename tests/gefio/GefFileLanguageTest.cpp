// A GEF file does not depend on the language it was written in: the texts the reader
// looks for (rig type, anchoring, application class) are written in English whatever
// the program speaks, while the writers' other texts follow the language.
#include "gefio/GefExport.h"

#include "GefExportTestSounding.h"
#include "gefio/gefimport.h"
#include "platform/Translation.h"
#include "support/ScriptedMainWindow.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace gef_export_test;

namespace
{

struct LanguageReset {
    ~LanguageReset() { i18n::UseLanguage(QStringLiteral("en")); }
};

// The sounding of a file: rig, anchoring and class to keep, an own reference level.
std::unique_ptr<TCpt> MakeSounding()
{
    auto sounding = std::make_unique<TCpt>();
    FillHeader(*sounding);
    sounding->Unit_type = ut_Truck;
    sounding->Reaction_force = rf_Anchoring;
    sounding->Application_class = Application_class_2;
    sounding->Zid = Own;
    sounding->ZidSystem = QStringLiteral("Site peg");
    AddSignal(*sounding, TSignalIdent::PenetrationLength_Signal, true, {{0, 0}, {0.02, 0.02}, {0.04, 0.04}});
    AddSignal(*sounding, TSignalIdent::qc, true, {{0, 1.5}, {0.02, 1.6}, {0.04, 1.7}});
    return sounding;
}

// The measurement text of that number, as its line stands in the file.
QString MeasurementText(const QStringList &lines, int number)
{
    const QStringList found = Starting(lines, QStringLiteral("#MEASUREMENTTEXT= %1,").arg(number));
    return found.isEmpty() ? QString() : found.first();
}

class GefFileLanguageTest : public ::testing::TestWithParam<TGefFileType>
{
  protected:
    GefFileLanguageTest() { state.GefFileType = GetParam(); }

    // Writes the sounding under the language and returns the CPT file written.
    QString SaveUnder(const char *language, TCpt &sounding)
    {
        i18n::UseLanguage(QString::fromLatin1(language));
        const QString fileName = dir.filePath(QStringLiteral("CPT01.GEF"));
        TExportGef exporter(state.GefFileType);
        if (GetParam() == GEF_Bro) {
            exporter.Write_my_GefFile(sounding, fileName, nullptr);
            return BroCptFileName(fileName, sounding.DepthCorrected);
        }
        exporter.WriteGefFile(sounding, fileName, nullptr);
        return StandardCptFileName(fileName, sounding.DepthCorrected);
    }

    TScriptedMainWindow state;
    QTemporaryDir dir;
    LanguageReset reset;
};

TEST_P(GefFileLanguageTest, SavedUnderGermanReadsBackInEveryLanguage)
{
    std::unique_ptr<TCpt> sounding = MakeSounding();
    const QString written = SaveUnder("de", *sounding);
    const QStringList lines = ReadLines(written);

    // The texts the reader looks for are English, their explanations German.
    EXPECT_EQ(MeasurementText(lines, 5),
              QStringLiteral("#MEASUREMENTTEXT= 5, Rig 7; Truck-based 20 Ton; Anchoring used, ") +
                  QString::fromUtf8("Sondiergerät"));
    EXPECT_EQ(MeasurementText(lines, 6),
              QStringLiteral("#MEASUREMENTTEXT= 6, ISO 22476-1 Application class 2, Norm und Klasse"));
    EXPECT_EQ(MeasurementText(lines, 8),
              QStringLiteral("#MEASUREMENTTEXT= 8, Site peg, Eigenes Bezugsniveau"));

    for (const char *language : {"fr", "en", "nl", "de"}) {
        i18n::UseLanguage(QString::fromLatin1(language));
        TCpt reread;
        TGefImport importer(written, &reread);
        ASSERT_TRUE(importer.my_GEF_import()) << language;
        EXPECT_EQ(reread.Unit_type, ut_Truck) << language;
        EXPECT_EQ(reread.Reaction_force, rf_Anchoring) << language;
        EXPECT_EQ(reread.Application_class, Application_class_2) << language;
        EXPECT_EQ(reread.CPT_Unit_name, QStringLiteral("Rig 7")) << language;
        EXPECT_EQ(reread.CapacityOfTheRig, 200) << language;
    }
}

// Saved again under another language, the standard text keeps one class text.
TEST_P(GefFileLanguageTest, StandardTextKeepsOneClassAcrossLanguages)
{
    std::unique_ptr<TCpt> sounding = MakeSounding();
    state.ConstValues->setStandardbool(true);
    sounding->TestStandardName = QStringLiteral("NEN-EN-ISO 22476-1");
    QString written = SaveUnder("de", *sounding);
    for (const char *language : {"fr", "nl", "en"}) {
        TCpt reread;
        TGefImport importer(written, &reread);
        ASSERT_TRUE(importer.my_GEF_import()) << language;
        written = SaveUnder(language, reread);
        const QString text6 = MeasurementText(ReadLines(written), 6);
        EXPECT_TRUE(
            text6.startsWith(QStringLiteral("#MEASUREMENTTEXT= 6, NEN-EN-ISO 22476-1 Application class 2, ")))
            << language << ": " << text6.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothWriters, GefFileLanguageTest, ::testing::Values(GEF_Bro, GEFStandard),
                         [](const auto &info) { return info.param == GEF_Bro ? "Bro" : "Standard"; });

} // namespace
