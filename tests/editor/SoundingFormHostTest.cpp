// A sounding window asks its host, not the program-wide state, for the plot type, the
// logo, the options and the GEF variant, and tells it the status, the document name
// and its messages; a window without a host falls back to the program-wide state.
#include "RecordingHost.h"
#include "SoundingFormFixture.h"

#include <QCloseEvent>

namespace
{

using namespace sounding_form_test;

// A host that answers for itself and records what the window tells it.
class TAnsweringHost : public TRecordingHost
{
  public:
    TPlotType Plot = InternationalPlot;
    bool Preliminary = true;
    QStringList Told;

    TPlotType PlotType() const override { return Plot; }
    bool OptionChecked(TMainOption option) const override
    {
        return option == TMainOption::Preliminary && Preliminary;
    }
    void SetStatusText(const QString &text) override { Told << "status: " + text; }
    void SetDocumentName(const QString &name) override { Told << "document: " + name; }
    void SetCorrectDepthEnabled(bool enabled) override
    {
        Told << QStringLiteral("correct depth: %1").arg(enabled);
    }
    void ShowInformation(const QString &text) override { Told << "information: " + text; }
    void ShowError(const QString &text) override { Told << "error: " + text; }
    TModalResult ShowConfirmation(const QString &text, TMsgDlgButtons) override
    {
        Told << "confirmation: " + text;
        return mrNo;
    }
};

class CountingSoundingForm : public TSoundingForm
{
  public:
    using TSoundingForm::TSoundingForm;
    void drawGraph() override { ++Standard; }
    void drawGraph2() override { ++PageLayout; }
    int Standard = 0;
    int PageLayout = 0;
};

class SoundingFormHostTest : public SoundingFormTest
{
};

TEST_F(SoundingFormHostTest, TheWindowAsksAndTellsItsHost)
{
    TAnsweringHost host;
    CountingSoundingForm form(&host);
    host.Forms = {&form};
    // The program-wide state says otherwise: the host's answers count.
    State.SetPlotType(DutchPlot);
    State.SetOptionChecked(TMainOption::Preliminary, false);

    form.sounding(MakeSounding(InFolder("S1.GEF")));
    EXPECT_TRUE(form.Settings.DraftPlot);
    EXPECT_GE(form.PageLayout, 1);
    EXPECT_EQ(form.Standard, 0);
    EXPECT_TRUE(host.Told.contains("document: S1.GEF"));

    host.Told.clear();
    form.FormActivate();
    EXPECT_EQ(host.Told, (QStringList{"document: S1.GEF", "correct depth: 1"}));

    host.Told.clear();
    form.ChangeHeaderProjectButtonClick();
    EXPECT_EQ(host.Told, QStringList{"information: There is just one CPT-file opened"});

    host.Plot = DutchPlot;
    form.RedrawSheets();
    EXPECT_EQ(form.Standard, 1);
    EXPECT_TRUE(State.messages().empty());
    EXPECT_TRUE(State.StatusTexts.empty());
}

TEST_F(SoundingFormHostTest, ClosingAskAndReportThroughTheHost)
{
    TAnsweringHost host;
    CountingSoundingForm form(&host);
    host.Forms = {&form};
    form.sounding(MakeSounding(InFolder("S1.GEF")));
    host.Told.clear();
    // Not saved: the settings file is written beside the sounding all the same.
    form.close();
    ASSERT_EQ(host.Told.size(), 3);
    EXPECT_TRUE(host.Told[0].startsWith("confirmation: Closing CPT "));
    EXPECT_EQ(host.Told[1], "status: File closed");
    EXPECT_EQ(host.Told[2], "document: ");
    EXPECT_TRUE(State.messages().empty());
}

TEST_F(SoundingFormHostTest, WithoutAHostTheProgramWideStateAnswers)
{
    CountingSoundingForm form;
    State.SetPlotType(InternationalPlot);
    form.sounding(MakeSounding(InFolder("S1.GEF")));
    EXPECT_GE(form.PageLayout, 1);
    EXPECT_EQ(State.DocumentName(), "S1.GEF");
    form.ChangeHeaderProjectButtonClick();
    EXPECT_EQ(State.texts(TScriptedMainWindow::MessageKind::Information),
              std::vector<QString>{"There is just one CPT-file opened"});
}

} // namespace
