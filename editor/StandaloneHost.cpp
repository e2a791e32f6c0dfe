/*
 * Answers for the standalone host. Each answer forwards to the program-wide MainWindow state,
 * looked up at call time, so a state made later or replaced between tests is seen on the next
 * call. Without a state, the getters return fixed defaults and the setters and messages do
 * nothing.
 */
#include "editor/StandaloneHost.h"

TStandaloneHost &TStandaloneHost::Instance()
{
    // Function-local static: made on the first call, shared by every caller, destroyed at program
    // exit.
    static TStandaloneHost host;
    return host;
}

TPlotType TStandaloneHost::PlotType() const
{
    return MainWindow ? MainWindow->PlotType() : DutchPlot;
}

QString TStandaloneHost::CompanyLogoFile() const
{
    return MainWindow ? MainWindow->CompanyLogo : QString();
}

QString TStandaloneHost::ProjectFolder() const
{
    return MainWindow ? MainWindow->ProjectDir : QString();
}

bool TStandaloneHost::OptionChecked(TMainOption option) const
{
    // With no state, every option reads as unchecked.
    return MainWindow && MainWindow->OptionChecked(option);
}

TGefFileType TStandaloneHost::GefVariant() const
{
    return MainWindow ? MainWindow->GefFileType : GEFStandard;
}

bool TStandaloneHost::SavesAtClose() const
{
    // A close saves only while there is a state to ask the user with.
    return MainWindow != nullptr;
}

void TStandaloneHost::SetStatusText(const QString &text)
{
    if (MainWindow)
        MainWindow->SetStatusText(text);
}

void TStandaloneHost::SetDocumentName(const QString &name)
{
    if (MainWindow)
        MainWindow->SetDocumentName(name);
}

void TStandaloneHost::SetCorrectDepthEnabled(bool enabled)
{
    if (MainWindow)
        MainWindow->SetCorrectDepthEnabled(enabled);
}

void TStandaloneHost::ShowInformation(const QString &text)
{
    if (MainWindow)
        MainWindow->ShowInformation(text);
}

void TStandaloneHost::ShowError(const QString &text)
{
    if (MainWindow)
        MainWindow->ShowError(text);
}

TModalResult TStandaloneHost::ShowConfirmation(const QString &text, TMsgDlgButtons buttons)
{
    // mrNone when no dialog could be shown.
    return MainWindow ? MainWindow->ShowConfirmation(text, buttons) : mrNone;
}
