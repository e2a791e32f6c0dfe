/*
 * Answers for a host without a main window of its own. Each answer forwards to the program-wide
 * MainWindow state when it exists; otherwise it falls back to a fixed value or does nothing.
 * Standalone returns one function-local host that adds empty answers for the window list, the
 * ribbon and the dock calls.
 */
#include "editor/SoundingFormHost.h"

// These answers are what a host without a main window of its own gives: the
// program-wide state's, read at the moment of asking (tests make a new state for
// each test), or nothing when there is none.

TPlotType TSoundingFormHost::PlotType() const
{
    // Falls back to DutchPlot when there is no state.
    return MainWindow ? MainWindow->PlotType() : DutchPlot;
}

QString TSoundingFormHost::CompanyLogoFile() const
{
    return MainWindow ? MainWindow->CompanyLogo : QString();
}

QString TSoundingFormHost::ProjectFolder() const
{
    return MainWindow ? MainWindow->ProjectDir : QString();
}

bool TSoundingFormHost::OptionChecked(TMainOption option) const
{
    // Short-circuit: with no state, every option reads as unchecked.
    return MainWindow && MainWindow->OptionChecked(option);
}

TGefFileType TSoundingFormHost::GefVariant() const
{
    return MainWindow ? MainWindow->GefFileType : GEFStandard;
}

bool TSoundingFormHost::SavesAtClose() const
{
    // Saving at close depends only on whether the state exists.
    return MainWindow != nullptr;
}

void TSoundingFormHost::SetStatusText(const QString &text)
{
    if (MainWindow)
        MainWindow->SetStatusText(text);
}

void TSoundingFormHost::SetDocumentName(const QString &name)
{
    if (MainWindow)
        MainWindow->SetDocumentName(name);
}

void TSoundingFormHost::SetCorrectDepthEnabled(bool enabled)
{
    if (MainWindow)
        MainWindow->SetCorrectDepthEnabled(enabled);
}

void TSoundingFormHost::ShowInformation(const QString &text)
{
    if (MainWindow)
        MainWindow->ShowInformation(text);
}

void TSoundingFormHost::ShowError(const QString &text)
{
    if (MainWindow)
        MainWindow->ShowError(text);
}

TModalResult TSoundingFormHost::ShowConfirmation(const QString &text, TMsgDlgButtons buttons)
{
    // mrNone tells the caller that no button was pressed because there was nothing to ask with.
    return MainWindow ? MainWindow->ShowConfirmation(text, buttons) : mrNone;
}

namespace
{

class TStandaloneHost : public TSoundingFormHost
{
  public:
    // An empty list and a null active window, so callers that walk the open windows do nothing.
    QList<TSoundingForm *> SoundingForms() const override { return {}; }
    TSoundingForm *ActiveSoundingForm() const override { return nullptr; }
    void ShowSettings(const TSettings &) override {}
    void SetSignalBoxItems(const QStringList &) override {}
    void SetSignalBoxText(int, const QString &) override {}
    void ShowInLeftDockPanel(TDockClient *) override {}
};

} // namespace

TSoundingFormHost &TSoundingFormHost::Standalone()
{
    // Function-local static, made on first use and shared by every caller until program exit.
    static TStandaloneHost host;
    return host;
}
