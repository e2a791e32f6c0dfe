// "Filter graph": the factor range, single and all windows, the switches and the reset.
#include "RecordingHost.h"
#include "SoundingFormFixture.h"

#include "editor/FilterDialog.h"
#include "model/ConstValues.h"

#include <QCheckBox>
#include <QComboBox>

using namespace sounding_form_test;

namespace
{

// qc with a spike in the middle of an even run: one filter pass flattens it.
std::unique_ptr<TCpt> SpikedSounding()
{
    // Nine qc samples 0.02 m apart, from 0.02 m to 0.18 m. All are 1 except index 4, which is 9.
    auto cpt = std::make_unique<TCpt>();
    cpt->FileName = QStringLiteral("spike.GEF");
    TSignal &qc = AddSignal(*cpt, TSignalIdent::qc, "qc [MPa]", fi4_3);
    for (int i = 0; i < 9; ++i) {
        const double value = i == 4 ? 9 : 1;
        qc.AddSignalValueGef(value, 0.02 * (i + 1), 0.02 * (i + 1));
        // Value and RealValue hold the same sample. The filter checks read Value only.
        qc.ValueList.back().RealValue = value;
    }
    return cpt;
}

// Reads the middle sample: 9 while it is untouched, below 9 once a filter pass has smoothed it.
double Spike(const TCpt *cpt)
{
    return cpt->getSignal(TSignalIdent::qc)->ValueList[4].Value;
}

// A window that counts its sheet redraws.
class CountingForm : public TSoundingForm
{
  public:
    using TSoundingForm::TSoundingForm;
    // Both sheet draws only count, so a test sees how many redraws the dialog caused without
    // building any sheets.
    void drawGraph() override { ++Redraws; }
    void drawGraph2() override { ++Redraws; }
    int Redraws = 0;
};

// Every test switches the qc filter on through the shared constants before a dialog is made.
class FilterDialogTest : public SoundingFormTest
{
  protected:
    void SetUp() override
    {
        SoundingFormTest::SetUp();
        // The switch test shows the dialog's qc box starts checked from this value.
        State.ConstValues->f_filterqc = true;
    }
    std::unique_ptr<CountingForm> Window(TSoundingFormHost *host = nullptr)
    {
        // Each window gets its own spiked sounding. The count is reset after loading, so only
        // redraws caused by the dialog are counted.
        auto form = std::make_unique<CountingForm>(host);
        form->sounding(SpikedSounding());
        form->Redraws = 0;
        return form;
    }
};

// 0 and 1001 are just outside 1..1000, and "x" and empty are not numbers. OK still closes the
// dialog as accepted, but both the sounding and its depth-corrected copy keep their spike.
TEST_F(FilterDialogTest, AFactorOutsideOneToThousandFiltersNothingAndStillCloses)
{
    // Each text gets a new window and dialog, so one run cannot change the next.
    for (const char *text : {"0", "1001", "x", ""}) {
        auto form = Window();
        TFilterDialog dialog;
        dialog.addSounding(form->fssounding(), form->SoundingCorectedDepth());
        dialog.filterfactor->setEditText(text);
        dialog.OKBtnClick();
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << text;
        EXPECT_EQ(Spike(form->fssounding()), 9) << text;
        EXPECT_EQ(Spike(form->SoundingCorectedDepth()), 9) << text;
    }
}

// Factor 10 is in range, and FilterFactor reads it back from the edit text. OK filters both
// soundings given to addSounding.
TEST_F(FilterDialogTest, FilterSingleFiltersTheSoundingAndItsCopy)
{
    auto form = Window();
    TFilterDialog dialog;
    dialog.addSounding(form->fssounding(), form->SoundingCorectedDepth());
    dialog.filterfactor->setEditText("10");
    EXPECT_EQ(dialog.FilterFactor(), 10);
    dialog.OKBtnClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_LT(Spike(form->fssounding()), 9);
    EXPECT_LT(Spike(form->SoundingCorectedDepth()), 9);
}

// Filter all goes through the windows handed over by SetSoundingForms. Each window's sounding is
// filtered and redrawn once, while every depth-corrected copy keeps its spike, including a's copy
// given to addSounding.
TEST_F(FilterDialogTest, FilterAllFiltersEverySoundingButNoCopyAndRedrawsEach)
{
    TRecordingHost host;
    auto a = Window(&host);
    auto b = Window(&host);
    auto c = Window(&host);
    host.Forms = {a.get(), b.get(), c.get()};
    TFilterDialog dialog;
    dialog.addSounding(a->fssounding(), a->SoundingCorectedDepth());
    // The host's windows reach the dialog only through SetSoundingForms.
    dialog.SetSoundingForms(host.SoundingForms());
    dialog.filterfactor->setEditText("10");
    dialog.Button2Click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    for (CountingForm *form : {a.get(), b.get(), c.get()}) {
        EXPECT_LT(Spike(form->fssounding()), 9);
        EXPECT_EQ(Spike(form->SoundingCorectedDepth()), 9);
        EXPECT_EQ(form->Redraws, 1);
    }
}

// Clicking a switch writes its constant at once. Cancel rejects the dialog without restoring the
// old value.
TEST_F(FilterDialogTest, ASwitchIsWrittenAtTheClickAndCancelKeepsIt)
{
    State.ConstValues->f_filter_ires = true;
    TFilterDialog dialog;
    EXPECT_TRUE(dialog.filterqccheck->isChecked());
    // The last three start unchecked whatever their switch says.
    EXPECT_FALSE(dialog.Filter_ires_CheckBox->isChecked());
    // The click unchecks the box and clears f_filterqc before any button is pressed.
    dialog.filterqccheck->click();
    EXPECT_FALSE(State.ConstValues->f_filterqc);
    dialog.CancelBtnClick();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(State.ConstValues->f_filterqc);
}

// Button1 resets the values filtered before: the spike comes back, the dialog stays shown, the
// status text is set and the window is redrawn once.
TEST_F(FilterDialogTest, ResetInitialValuesUndoesTheFilterAndStaysOpen)
{
    TRecordingHost host;
    auto form = Window(&host);
    host.Forms = {form.get()};
    TFilterDialog dialog;
    dialog.addSounding(form->fssounding(), form->SoundingCorectedDepth());
    dialog.SetSoundingForms(host.SoundingForms());
    // The sounding is filtered directly, not through the dialog, and the assertion confirms the
    // spike dropped.
    form->fssounding()->Filter(1);
    ASSERT_LT(Spike(form->fssounding()), 9);
    dialog.show();
    form->Redraws = 0;
    // The redraw count was zeroed just before, so the single redraw comes from this reset.
    dialog.Button1Click();
    EXPECT_EQ(Spike(form->fssounding()), 9);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(State.StatusText(), "Graph filtered");
    EXPECT_EQ(form->Redraws, 1);
}

} // namespace
