// The export signal chooser: which boxes a sounding enables and pre-ticks, what ticking
// and unticking put into the chosen kinds, and what Ok and Cancel leave for the writers.
#include "editor/ExportSignalsDialog.h"

#include "exchange/SoundingTextExport.h"

#include "support/ScriptedMainWindow.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

namespace
{

using enum TSignalIdent;

// Each test gets a fresh sounding, settings and dialog. state is declared first, so it is built
// before the dialog and outlives it; the limit test reads its messages.
class ExportSoundingFormTest : public ::testing::Test
{
  protected:
    // Adds a signal of each kind with one sample at 0 m.
    void Give(std::initializer_list<TSignalIdent> kinds)
    {
        for (TSignalIdent kind : kinds) {
            auto signal = std::make_unique<TSignal>();
            signal->SignalIdent = kind;
            // The value 1 + Ord(kind) differs from kind to kind, so an exported column can be
            // matched to the signal it came from.
            signal->AddSignalValueGef(1.0 + Ord(kind), 0.0, 0.0);
            // The IdentSet bit is set alongside the signal. The temperature test shows that a set
            // bit alone, with no signal, is enough to enable a box.
            sounding.IdentSet.set(kind);
            sounding.AddSignal(std::move(signal));
        }
    }
    // The dialog bound to the sounding and its settings and pre-ticked from them.
    void Bind(int max = TExportSoundingForm::DefaultMax)
    {
        // Initiate comes first, so the ticking done by updateParameters knows which kinds the
        // sounding has. updateParameters also writes back to settings: the flag of a missing kind
        // is cleared, as the next tests show.
        form.Initiate(&sounding, &settings, max);
        form.updateParameters(settings);
    }
    // Reads the set of kinds the writers receive, not the boxes, so each test can check that ticks
    // and choice stay in step.
    bool Chosen(TSignalIdent kind) const { return form.Signals().test(kind); }

    TScriptedMainWindow state;
    TCpt sounding;
    TSettings settings;
    TExportSoundingForm form;
};

// A dialog that was never Initiated shows its captions and starts with no kinds chosen and a count
// of zero.
TEST_F(ExportSoundingFormTest, RowsAsTheUserSeesThem)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Choose parameters (signals)"));
    EXPECT_EQ(form.qcselect->text(), QStringLiteral("qc"));
    EXPECT_EQ(form.soilselect->text(), QStringLiteral("soil id"));
    EXPECT_EQ(form.IFAselect->text(), QStringLiteral("\u03A6"));
    EXPECT_EQ(form.GammaCheckBox->text(), QStringLiteral("\u0263\u0263"));
    EXPECT_EQ(form.deltalabel->text(), QStringLiteral("\u03B4"));
    EXPECT_EQ(form.rolabel1->text(), QStringLiteral("\u03C3"));
    EXPECT_EQ(form.rolabel2->text(), QStringLiteral("\u03C3"));
    EXPECT_EQ(form.OkButton->text(), QStringLiteral("Ok"));
    EXPECT_EQ(form.CancelButton->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(form.Signals().count(), 0u);
    EXPECT_EQ(form.PubNumber(), 0);
}

// Five kinds are present and three plot flags are set. Rf is present but its flag is false, so
// presence alone enables a box without ticking it.
TEST_F(ExportSoundingFormTest, PreTickedFromThePlotFlags)
{
    Give({qc, fs, Rf, u2, i_res});
    settings.qcplot = true;
    settings.fsplot = true;
    settings.rfplot = false;
    settings.uplot = true;
    settings.Iresplot = false;
    Bind();
    EXPECT_TRUE(form.qcselect->isChecked());
    EXPECT_TRUE(form.fsselect->isChecked());
    EXPECT_FALSE(form.rfselect->isChecked());
    EXPECT_TRUE(form.rfselect->isEnabled());
    EXPECT_TRUE(form.uselect->isChecked());
    // Setting the boxes from code chose their kinds as a click would.
    EXPECT_TRUE(Chosen(qc));
    EXPECT_TRUE(Chosen(fs));
    EXPECT_TRUE(Chosen(u2));
    EXPECT_FALSE(Chosen(Rf));
    // 3 = qc + fs + u2. u2 is the only pore pressure present, so uplot adds a single kind.
    EXPECT_EQ(form.PubNumber(), 3);
}

// Rf is absent, so its box is disabled and unticked. updateParameters writes rfplot back as false
// in the caller's settings, while qcplot survives because qc is present.
TEST_F(ExportSoundingFormTest, MissingKindDisablesItsBoxAndClearsItsFlag)
{
    Give({qc, fs});
    settings.rfplot = true;
    settings.qcplot = true;
    Bind();
    EXPECT_FALSE(form.rfselect->isEnabled());
    EXPECT_FALSE(form.rfselect->isChecked());
    EXPECT_FALSE(settings.rfplot);
    EXPECT_TRUE(settings.qcplot);
    EXPECT_FALSE(Chosen(Rf));
}

TEST_F(ExportSoundingFormTest, MagnetometerBoxesShareTheirFlag)
{
    // MagX is missing: its box clears the shared flag before "My" reads it.
    Give({qc, MagY, MagZ});
    // One flag serves the X, Y and Z boxes. MagY's box is enabled yet stays unticked, because the
    // boxes are handled in X, Y, Z order.
    settings.MagnetoXYZplot = true;
    Bind();
    EXPECT_FALSE(form.MxCheckBox->isEnabled());
    EXPECT_TRUE(form.MyCheckBox->isEnabled());
    EXPECT_FALSE(form.MyCheckBox->isChecked());
    EXPECT_FALSE(form.MzCheckBox->isChecked());
    // The shared flag is cleared in the settings as well, so the next Bind would tick none of the
    // three.
    EXPECT_FALSE(settings.MagnetoXYZplot);
    EXPECT_FALSE(Chosen(MagY));
}

// A sounding with a speed signal but no temperature leaves the temperature box disabled. The speed
// kind does not stand in for it.
TEST_F(ExportSoundingFormTest, TemperatureBoxFollowsTheTemperatureOnly)
{
    Give({qc, SoundingSpeed});
    settings.TemperaturePlot = true;
    Bind();
    EXPECT_FALSE(form.TemperatureCheckBox->isEnabled());

    // A second dialog on its own sounding and settings. Only the temperature bit is set, and no
    // signal is added.
    TCpt withTemperature;
    withTemperature.IdentSet.set(Temperature);
    TSettings other;
    other.TemperaturePlot = true;
    TExportSoundingForm second;
    second.Initiate(&withTemperature, &other, TExportSoundingForm::DefaultMax);
    second.updateParameters(other);
    EXPECT_TRUE(second.TemperatureCheckBox->isEnabled());
    EXPECT_TRUE(second.TemperatureCheckBox->isChecked());
    // vsselect stays disabled because SoundingSpeed is not in this sounding.
    EXPECT_FALSE(second.vsselect->isEnabled());
}

// One tick of Iresselect adds i_res and both axis kinds the sounding has. Unticking removes all
// three again.
TEST_F(ExportSoundingFormTest, InclinationAddsItsAxesWhenTheSoundingHasThem)
{
    Give({qc, i_res, i_x, i_y});
    Bind();
    // before absorbs whatever Bind pre-ticked from the default plot flags, so only the inclination
    // change is measured.
    const int before = form.PubNumber();
    form.Iresselect->setChecked(true);
    EXPECT_TRUE(Chosen(i_res));
    EXPECT_TRUE(Chosen(i_x));
    EXPECT_TRUE(Chosen(i_y));
    EXPECT_EQ(form.PubNumber(), before + 3);
    form.Iresselect->setChecked(false);
    EXPECT_FALSE(Chosen(i_res));
    EXPECT_FALSE(Chosen(i_x));
    EXPECT_FALSE(Chosen(i_y));
    EXPECT_EQ(form.PubNumber(), before);
}

// Without i_x and i_y in the sounding, the same tick adds i_res alone.
TEST_F(ExportSoundingFormTest, InclinationAloneWithoutAxes)
{
    Give({qc, i_res});
    Bind();
    form.Iresselect->setChecked(true);
    EXPECT_TRUE(Chosen(i_res));
    EXPECT_FALSE(Chosen(i_x));
    // i_res plus qc when the default settings have qcplot set: int(true) is 1, so the count is
    // then 2, otherwise 1.
    EXPECT_EQ(form.PubNumber(), 1 + int(settings.qcplot));
}

// Boxes that stand for several kinds add and remove them together. The soil box counts for three,
// and the su box for two.
TEST_F(ExportSoundingFormTest, MultiKindBoxesAddAndRemoveAllTheirKinds)
{
    Give({qc, soilfr, soilbq, soilavg, drmin, drmax, sumin, sumax});
    Bind();
    const int before = form.PubNumber();
    // The soil box adds soilfr, soilbq and soilavg at once, and unticking takes all three away.
    form.soilselect->setChecked(true);
    EXPECT_EQ(form.PubNumber(), before + 3);
    form.soilselect->setChecked(false);
    EXPECT_EQ(form.PubNumber(), before);
    for (TSignalIdent kind : {soilfr, soilbq, soilavg})
        EXPECT_FALSE(Chosen(kind)) << Ord(kind);

    // drselect adds drmin. drnonconsselect is ticked and unticked again, leaving drmax unchosen,
    // so the dr boxes end with one kind.
    form.drselect->setChecked(true);
    form.drnonconsselect->setChecked(true);
    form.drnonconsselect->setChecked(false);
    EXPECT_TRUE(Chosen(drmin));
    EXPECT_FALSE(Chosen(drmax));

    form.suselect->setChecked(true);
    EXPECT_TRUE(Chosen(sumin));
    EXPECT_TRUE(Chosen(sumax));
    // before + 3: drmin from the dr boxes, plus sumin and sumax from the single su box.
    EXPECT_EQ(form.PubNumber(), before + 3);
}

// uselect adds every pore pressure the sounding has, from one to three kinds, so its count depends
// on the sounding.
TEST_F(ExportSoundingFormTest, PorePressureBoxAddsThePorePressuresTheSoundingHas)
{
    struct Case {
        std::vector<TSignalIdent> present;
        std::vector<TSignalIdent> chosen;
    };
    // Each case lists the pore pressures present and those expected to be chosen. For example,
    // {u1, u3} gives two chosen kinds and a PubNumber of 2.
    const Case cases[] = {{{u1}, {u1}}, {{u2}, {u2}}, {{u3}, {u3}}, {{u1, u3}, {u1, u3}}};
    for (const Case &c : cases) {
        // Each case builds its own sounding, settings and dialog, so no choice carries over. The
        // signals get no samples, because only their presence counts.
        TCpt cpt;
        for (TSignalIdent kind : c.present) {
            auto signal = std::make_unique<TSignal>();
            signal->SignalIdent = kind;
            cpt.IdentSet.set(kind);
            cpt.AddSignal(std::move(signal));
        }
        TSettings own;
        own.uplot = true;
        TExportSoundingForm chooser;
        chooser.Initiate(&cpt, &own, TExportSoundingForm::DefaultMax);
        chooser.updateParameters(own);
        // uplot set and a pore pressure present: the box is enabled and pre-ticked.
        EXPECT_TRUE(chooser.uselect->isEnabled());
        EXPECT_TRUE(chooser.uselect->isChecked());
        for (TSignalIdent kind : {u1, u2, u3}) {
            const bool expected = std::find(c.chosen.begin(), c.chosen.end(), kind) != c.chosen.end();
            EXPECT_EQ(chooser.Signals().test(kind), expected) << Ord(kind);
        }
        // PubNumber matches the number of chosen pore kinds.
        EXPECT_EQ(chooser.PubNumber(), int(c.chosen.size()));
        chooser.uselect->setChecked(false);
        EXPECT_EQ(chooser.PubNumber(), 0);
        // Unticking the one box empties the choice, since no other kind was chosen.
        EXPECT_EQ(chooser.Signals().count(), 0u);
    }
}

// The limit is 2 and qc's pre-tick is switched off, so qc and fs fill the limit.
TEST_F(ExportSoundingFormTest, LimitLeavesAFurtherBoxUnticked)
{
    Give({qc, fs, Rf});
    settings.qcplot = false;
    // Bind(2) passes 2 as the maximum in place of DefaultMax.
    Bind(2);
    form.qcselect->setChecked(true);
    form.fsselect->setChecked(true);
    form.rfselect->setChecked(true);
    // The third tick is undone: the box is unticked again and Rf is not chosen.
    EXPECT_FALSE(form.rfselect->isChecked());
    EXPECT_FALSE(Chosen(Rf));
    EXPECT_EQ(form.PubNumber(), 2);
    // No message goes through the main window when a tick is refused.
    EXPECT_TRUE(state.messages().empty());
    // Below the limit again, unticking still removes.
    form.fsselect->setChecked(false);
    // After one untick, the count is back below the limit.
    EXPECT_FALSE(Chosen(fs));
    EXPECT_EQ(form.PubNumber(), 1);
}

// A second Initiate on another sounding rebinds Sounding() and resets ExportBool to false. It
// keeps the kinds and count chosen for the first sounding.
TEST_F(ExportSoundingFormTest, InitiateKeepsTheChoiceAndClearsExportBool)
{
    Give({qc, fs});
    settings.fsplot = true;
    Bind();
    form.SetExportBool(true);
    TCpt other;
    TSettings otherSettings;
    // other has no signals, yet the earlier choice survives. Initiate does not check the choice
    // against the new sounding.
    form.Initiate(&other, &otherSettings, TExportSoundingForm::DefaultMax);
    EXPECT_FALSE(form.ExportBool());
    EXPECT_TRUE(Chosen(qc));
    EXPECT_TRUE(Chosen(fs));
    EXPECT_EQ(form.PubNumber(), 2);
    EXPECT_EQ(form.Sounding(), &other);
}

// Shows the dialog modally and presses the button once it is up.
int ShowAndPress(TExportSoundingForm &form, QPushButton *button)
{
    // A zero-delay singleShot fires once exec's event loop is running, so the click reaches the
    // shown dialog. With button as context, the call is dropped if the button is gone.
    QTimer::singleShot(0, button, [button] { button->click(); });
    return form.exec();
}

// Cancel rejects the dialog and leaves ExportBool false, as Initiate set it.
TEST_F(ExportSoundingFormTest, CancelLeavesExportBoolFalse)
{
    Give({qc});
    Bind();
    // Any result other than Accepted passes.
    EXPECT_NE(ShowAndPress(form, form.CancelButton), QDialog::Accepted);
    EXPECT_FALSE(form.ExportBool());
}

// Only qc is ticked, because fsplot is false. Ok accepts and sets ExportBool, and Choice() hands
// the count and kind set to the text writer.
TEST_F(ExportSoundingFormTest, OkLetsTheWriterWriteTheChosenSignals)
{
    Give({qc, fs});
    settings.qcplot = true;
    settings.fsplot = false;
    Bind();
    EXPECT_EQ(ShowAndPress(form, form.OkButton), QDialog::Accepted);
    EXPECT_TRUE(form.ExportBool());
    // The choice is copied out of the dialog before the writer is called.
    const TExportSoundingForm::TChoice choice = form.Choice();
    EXPECT_EQ(choice.Count, 1);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("S.TXT"));
    // The writer takes the sounding and the chosen kinds, not the dialog.
    ASSERT_TRUE(textexport::ExportTabSeparated(path, sounding, choice.Signals, 1));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file ends with a header row and one data row: depth 0.00 and qc's sample as Give wrote
    // it, each cell tab-terminated, each line CRLF. fs is absent because it was not chosen.
    EXPECT_TRUE(bytes.endsWith("\r\nDepth\tqc\t\r\n0.00\t3.000000\t\r\n")) << bytes.toStdString();
}

// ExportIdat takes only the sounding, not the choice, and refuses one holding only qc and fs.
TEST_F(ExportSoundingFormTest, IdatIgnoresTheChoiceAndSaysWhatIsMissing)
{
    Give({qc, fs});
    Bind();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("S.TXT"));
    // Refused, and the check below shows no file was created at the path.
    EXPECT_EQ(textexport::ExportIdat(path, *form.Sounding()).Kind, exportfiles::TWriteResult::Refused);
    EXPECT_FALSE(QFileInfo::exists(path));
}

} // namespace
