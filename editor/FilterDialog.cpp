/*
 * Builds the filter dialog. Its check boxes write program-wide filter switches on each click, and
 * its buttons run the sounding filter with the typed factor. addSounding must bind the active
 * sounding before the dialog is shown; otherwise the dialog closes itself. SetSoundingForms
 * supplies the windows that "Filter all cpt's" walks and that the reset uses for redraw and
 * status. Filter failures are swallowed per sounding, so one failing sounding does not stop the
 * rest.
 */
#include "editor/FilterDialog.h"

#include "editor/StandaloneHost.h"
#include "editor/formsounding.h"
#include "model/ConstValues.h"
#include "model/MainWindowState.h"
#include "model/sounding.h"
#include "platform/RunTime.h"
#include "platform/Translation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

using i18n::_;

namespace
{
// The range FilterFactor accepts; anything outside it becomes 0, meaning "do not filter".
constexpr int MinFactor = 1;
constexpr int MaxFactor = 1000;

// Filter errors are not the user's to see: the sheets redraw what there is.
void FilterQuietly(TCpt *cpt, int factor)
{
    if (!cpt)
        return;
    // Only std::exception is swallowed; anything else thrown still leaves the call.
    try {
        cpt->Filter(factor);
    } catch (const std::exception &) {
    }
}
} // namespace

TFilterDialog::TFilterDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FilterDialog"));
    setWindowTitle(_("Filter graph"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(_("Choose filter factor:"), this));
    filterfactor = new QComboBox(this);
    filterfactor->setEditable(true);
    // Editable, so factors other than the listed ones can be typed.
    filterfactor->addItems({"1", "2", "3", "4", "5", "10"});
    filterfactor->setEditText(QStringLiteral("1"));
    layout->addWidget(filterfactor);
    layout->addWidget(new QLabel(_("Choose signals to filter:"), this));

    TConstValues &values = *MainWindow->ConstValues;
    const struct {
        QCheckBox **box;
        const char *caption;
        bool *setting;
        bool preset;
    } checks[] = {
        {&filterqccheck, "qc", &values.f_filterqc, true},
        {&filterfscheck, "fs", &values.f_filterfs, true},
        {&filterucheck, "u", &values.f_filteru, true},
        {&filterqstqtcheck, "Qst/Qt", &values.f_filterqstqt, true},
        // These three start unchecked whatever their switch says; a click sets it.
        {&Filter_ires_CheckBox, "I res", &values.f_filter_ires, false},
        {&IRes_MAVG_CheckBox, i18n::N_("I res. moving average filter"), &values.f_filter_ires_MAVG, false},
        {&Mag_AMVG_CheckBox, i18n::N_("Magneto moving average filter"), &values.f_filter_magneto_MAVG, false},
    };
    for (const auto &check : checks) {
        *check.box = new QCheckBox(_(check.caption), this);
        (*check.box)->setChecked(check.preset && *check.setting);
        bool *setting = check.setting;
        QCheckBox *box = *check.box;
        // clicked, not toggled: only a user's click writes the switch, never the preset made just
        // above.
        connect(box, &QCheckBox::clicked, this, [box, setting] { *setting = box->isChecked(); });
        layout->addWidget(box);
    }

    auto *buttons = new QHBoxLayout;
    OKBtn = new QPushButton(_("Filter single"), this);
    OKBtn->setDefault(true);
    Button2 = new QPushButton(_("Filter all cpt's"), this);
    Button1 = new QPushButton(_("Reset initial values"), this);
    CancelBtn = new QPushButton(_("Cancel"), this);
    for (QPushButton *button : {OKBtn, Button2, Button1, CancelBtn})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
}

void TFilterDialog::addSounding(TCpt *ASounding, TCpt *SoundingCorectedDepth)
{
    F_Sounding = ASounding;
    F_SoundingCorectedDepth = SoundingCorectedDepth;
}

void TFilterDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Deferred to the event loop, so the show completes before the dialog rejects itself.
    if (!F_Sounding)
        QTimer::singleShot(0, this, [this] { reject(); });
}

int TFilterDialog::FilterFactor() const
{
    int factor = 0;
    // Example: "5" gives 5, while "0", "1001" and "2.5" all give 0.
    if (!rtl::TryStrToInt(filterfactor->currentText(), factor) || factor < MinFactor || factor > MaxFactor)
        return 0;
    return factor;
}

void TFilterDialog::OKBtnClick()
{
    // An invalid factor skips filtering, but the dialog still closes as accepted.
    if (const int factor = FilterFactor()) {
        FilterQuietly(F_Sounding, factor);
        FilterQuietly(F_SoundingCorectedDepth, factor);
    }
    accept();
}

void TFilterDialog::Button2Click()
{
    const int factor = FilterFactor();
    // Every window is redrawn, even when the factor is invalid and nothing was filtered.
    for (TSoundingForm *form : FForms) {
        if (factor)
            FilterQuietly(form->fssounding(), factor);
        form->RedrawSheets();
    }
    accept();
}

void TFilterDialog::Button1Click()
{
    // Resets every signal of both bound soundings. Unlike the other buttons, the dialog stays open
    // afterwards.
    for (TCpt *cpt : {F_Sounding, F_SoundingCorectedDepth})
        if (cpt)
            for (const auto &signal : cpt->SignalList)
                signal->Reset();
    if (!FForms.isEmpty())
        FForms.front()->RedrawSheets();
    // With no windows listed, the status text goes to the standalone host.
    TSoundingFormHost &program = FForms.isEmpty() ? TStandaloneHost::Instance() : FForms.front()->Program();
    program.SetStatusText(QStringLiteral("Graph filtered"));
}

void TFilterDialog::CancelBtnClick()
{
    reject();
}
