/*
 * Implements the program-wide state: the global MainWindow pointer, the item lists of the choice
 * questions, setters that only store values for the shell's overrides to extend, and the stored
 * answers of the readers' questions. Each Select function calls its pure virtual Ask hook only
 * while its "Use for all" flag is clear and otherwise returns the answer kept from before.
 * BeginOpenCommand clears the per-command flags so the next Open asks again.
 */
#include "model/MainWindowState.h"

#include "platform/Translation.h"

TMainWindowState *MainWindow = nullptr;

const QStringList TMainWindowState::FsAreaItems = {QStringLiteral("225 cm²"), QStringLiteral("200 cm²")};
const QStringList TMainWindowState::MagnetoFullScaleItems = {
    QStringLiteral("100.000 nT"), QStringLiteral("250.000 nT"), QStringLiteral("GP digital magneto cone")};
const QStringList TMainWindowState::TemperatureSensorItems = {QStringLiteral("Geopoint conus"),
                                                              QStringLiteral("KRxCFPTxy temperature sensor")};

TMainWindowState::TMainWindowState() : ConstValues(std::make_unique<TConstValues>())
{
    // Code that runs while the derived main window is still being made reads the
    // state already.
    MainWindow = this;
}

TMainWindowState::~TMainWindowState()
{
    // A state made later takes the pointer over; only the instance still registered clears it, so
    // destroying an older one leaves the newer pointer in place.
    if (MainWindow == this)
        MainWindow = nullptr;
}

void TMainWindowState::SetPlotType(TPlotType value)
{
    F_PlotType = value;
}

bool TMainWindowState::OptionChecked(TMainOption option) const
{
    // F_Options has one entry per TMainOption value in declaration order, so MovingAverage and
    // CorrectDepth start checked and the other three unchecked.
    return F_Options[static_cast<int>(option)];
}

void TMainWindowState::SetOptionChecked(TMainOption option, bool checked)
{
    F_Options[static_cast<int>(option)] = checked;
}

TLanguageType TMainWindowState::MyGetCurrentLanguage() const
{
    const QString code = i18n::GetCurrentLanguage();
    if (code == QLatin1String("nl"))
        return TLanguageType::nl;
    if (code == QLatin1String("de"))
        return TLanguageType::de;
    if (code == QLatin1String("fr"))
        return TLanguageType::fr;
    if (code == QLatin1String("es"))
        return TLanguageType::es;
    if (code == QLatin1String("it"))
        return TLanguageType::it;
    // Any other code, an empty one included, counts as English.
    return TLanguageType::en;
}

void TMainWindowState::SwitchLanguage(const QString &code)
{
    i18n::UseLanguage(code);
}

void TMainWindowState::SetStatusText(const QString &text)
{
    F_StatusText = text;
}

void TMainWindowState::SetWaterOrCollapseText(const QString &text)
{
    F_WaterOrCollapseText = text;
}

void TMainWindowState::SetDocumentName(const QString &name)
{
    F_DocumentName = name;
}

void TMainWindowState::SetCorrectDepthEnabled(bool enabled)
{
    F_CorrectDepthEnabled = enabled;
}

void TMainWindowState::SetFileDialogsFolder(const QString &folder)
{
    F_FileDialogsFolder = folder;
}

// Does nothing in this class; writing the file is left to the shell's override.
void TMainWindowState::SaveProgramSettings() {}

void TMainWindowState::Savesettingsasdefault1Click()
{
    ShowInformation(i18n::_("There is no CPT-file opened"));
}

int TMainWindowState::SelectFsArea(const QString &caption)
{
    // The dialog is preset with the last answer, and the new answer replaces it; once UseForAll
    // comes back true, later calls return the stored index without asking.
    if (!F_FsAreaUseForAll) {
        F_FsArea = AskFsArea(caption, F_FsArea);
        F_FsAreaUseForAll = F_FsArea.UseForAll;
    }
    return F_FsArea.ItemIndex;
}

TChoiceAnswer TMainWindowState::SelectMagnetoFullScale()
{
    if (!F_MagnetoFullScaleUseForAll) {
        F_MagnetoFullScale = AskMagnetoFullScale(F_MagnetoFullScale);
        F_MagnetoFullScaleUseForAll = F_MagnetoFullScale.UseForAll;
    }
    TChoiceAnswer answer = F_MagnetoFullScale;
    answer.UseForAll = F_MagnetoFullScaleUseForAll;
    return answer;
}

int TMainWindowState::SelectTemperatureSensor()
{
    if (!F_TemperatureSensorUseForAll) {
        F_TemperatureSensor = AskTemperatureSensor(F_TemperatureSensor);
        F_TemperatureSensorUseForAll = F_TemperatureSensor.UseForAll;
    }
    return F_TemperatureSensor.ItemIndex;
}

bool TMainWindowState::ImportFrictionRatio()
{
    // With "Use for all" remembered, the last Yes is returned again without a question.
    if (F_ImportRfUseForAll)
        return F_ImportRfYesClicked;
    // Showing the question starts from a cleared answer.
    InitImportRfForm();
    const TChoiceAnswer answer = AskImportRf();
    F_ImportRfUseForAll = answer.UseForAll;
    // ItemIndex -1 sets neither flag, so the result is false, the same as for No.
    F_ImportRfYesClicked = answer.ItemIndex == 0;
    F_ImportRfNoClicked = answer.ItemIndex == 1;
    return F_ImportRfYesClicked;
}

void TMainWindowState::InitImportRfForm()
{
    F_ImportRfUseForAll = false;
    F_ImportRfYesClicked = false;
    F_ImportRfNoClicked = false;
}

void TMainWindowState::BeginOpenCommand()
{
    ClearFsAreaUseForAll();
    InitImportRfForm();
    // The option is copied now; toggling it later during the command does not change this copy.
    OpenZeroOneWithMagSignalsXYZ = OptionChecked(TMainOption::Magnetometer);
}
