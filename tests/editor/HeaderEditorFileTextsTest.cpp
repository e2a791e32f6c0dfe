// Words that are both in the header editor and in the GEF files: under German the
// editor shows them in German while the file of the same sounding holds the English
// its reader looks for.
#include "RecordingHost.h"
#include "SoundingFormFixture.h"

#include "editor/HeaderEditor.h"
#include "gefio/GefExport.h"
#include "gefio/gefimport.h"
#include "model/factors.h"
#include "platform/TextFile.h"
#include "platform/Translation.h"
#include "platform/widgets/StringGrid.h"

#include <QComboBox>
#include <QFile>

using namespace sounding_form_test;

namespace
{

// Runs under German. The sounding has its own coordinate system and reference level, a named rig,
// a crawler type and anchoring, so the saved measurement texts mix names, English terms and German
// captions.
class HeaderEditorFileTextsTest : public SoundingFormTest
{
  protected:
    void SetUp() override
    {
        SoundingFormTest::SetUp();
        // The language is switched before the editor is built, so its captions and items are
        // German from the start.
        i18n::UseLanguage(QStringLiteral("de"));
        Cpt = MakeSounding(InFolder(QStringLiteral("CPT01.GEF")));
        Cpt->factors = std::make_shared<TFactors>();
        Cpt->ConeInformation = std::make_shared<TConeInfoObject>();
        Cpt->CPT_Unit_name = QStringLiteral("Rig 3");
        Cpt->Unit_type = ut_Crawler_based;
        Cpt->CapacityOfTheRig = 150;
        Cpt->Reaction_force = rf_Anchoring;
        Cpt->Application_class = Application_class_2;
        Cpt->Zid = Own;
        Cpt->ZidSystem = QStringLiteral("Peg 1");
        Cpt->XYIDSystemCode = OwnC;
        Cpt->XYIDSystem = QStringLiteral("Grid 4");
        Form = std::make_unique<TCPTHeaderDockForm>();
        // CPTHeaderDockForm points at this editor during the test. TearDown clears it before the
        // editor is reset, so it never points at a freed editor.
        CPTHeaderDockForm = Form.get();
        Form->SetHost(&Host);
        Form->SetSounding(Cpt.get());
        Form->SetSetting(&Settings);
        Form->InitCPTInfo();
    }
    void TearDown() override
    {
        CPTHeaderDockForm = nullptr;
        Form.reset();
        // English again, so later tests start in it.
        i18n::UseLanguage(QStringLiteral("en"));
        SoundingFormTest::TearDown();
    }

    // The line of the measurement text in the file the writer of the variant makes.
    QString SavedMeasurementText(TGefFileType variant, int number)
    {
        // The variant picks the writer and the file name. GEF_Bro uses Write_my_GefFile and the
        // Bro name; the others use WriteGefFile and the standard name. Both names also depend on
        // DepthCorrected.
        State.GefFileType = variant;
        TExportGef exporter(State.GefFileType);
        const QString fileName = InFolder(QStringLiteral("CPT01.GEF"));
        if (variant == GEF_Bro) {
            exporter.Write_my_GefFile(*Cpt, fileName, nullptr);
            Written = BroCptFileName(fileName, Cpt->DepthCorrected);
        } else {
            exporter.WriteGefFile(*Cpt, fileName, nullptr);
            Written = StandardCptFileName(fileName, Cpt->DepthCorrected);
        }
        QFile file(Written);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << Written.toStdString();
        // The number is followed by a comma, so text 5 cannot match a line for text 50.
        const QString start = QStringLiteral("#MEASUREMENTTEXT= %1,").arg(number);
        // The file is decoded as cp1252 before the lines are split, and the first matching line is
        // returned.
        for (const QString &line : textfile::splitLines(textfile::fromCp1252(file.readAll())))
            if (line.startsWith(start))
                return line;
        // An empty string means no such line, which fails the comparison that uses it.
        return {};
    }

    TRecordingHost Host;
    std::unique_ptr<TCPTHeaderDockForm> Form;
    std::unique_ptr<TCpt> Cpt;
    TSettings Settings;
    QString Written; // the file the last save wrote
};

TEST_F(HeaderEditorFileTextsTest, TheFormSpeaksGermanTheFileKeepsItsEnglish)
{
    // The editor shows German captions and items for the own system, the own level, the rig type
    // and the last stop criterion.
    EXPECT_EQ(Form->HeaderStringGrid->Cells(0, 18), "Eigenes Koordinatensystem");
    EXPECT_EQ(Form->HeaderStringGrid->Cells(0, 20), "Eigenes Bezugsniveau");
    EXPECT_EQ(Form->CoorSysComboBox->currentText(), "Eigenes Koordinatensystem");
    EXPECT_EQ(Form->Type_CPT_rigComboBox->currentText(), "Auf Raupenfahrwerk");
    EXPECT_EQ(Form->StopCriteriaComboBox->itemText(9), QString::fromUtf8("Andere, nämlich:"));

    // Both file variants must hold the same texts and read back alike.
    for (TGefFileType variant : {GEF_Bro, GEFStandard}) {
        // The rig type and anchoring stay English; the explanations are German.
        EXPECT_EQ(SavedMeasurementText(variant, 5),
                  QString::fromUtf8(
                      "#MEASUREMENTTEXT= 5, Rig 3; Crawler based 15 Ton; Anchoring used, Sondiergerät"))
            << variant;
        // Text 8 holds the name of the own reference system followed by the German caption of the
        // own level.
        EXPECT_EQ(SavedMeasurementText(variant, 8), "#MEASUREMENTTEXT= 8, Peg 1, Eigenes Bezugsniveau")
            << variant;

        // The file reads back under another language.
        i18n::UseLanguage(QStringLiteral("fr"));
        // The reader gets no language hint of its own. Under French it still finds the English rig
        // type and anchoring and restores their enum values.
        TCpt reread;
        TGefImport importer(Written, &reread);
        ASSERT_TRUE(importer.my_GEF_import()) << variant;
        EXPECT_EQ(reread.Unit_type, ut_Crawler_based) << variant;
        EXPECT_EQ(reread.Reaction_force, rf_Anchoring) << variant;
        // Back to German for the next variant.
        i18n::UseLanguage(QStringLiteral("de"));
    }
}

} // namespace
