/*
 * Builds the "Remark edit" dialog and moves values between its three edits and one of five remark
 * slots of a TSettings, picked by the combo box index. The Remarks table maps each index to three
 * member pointers, so storing and loading a slot needs no switch. Choosing a remark loads its
 * values into the edits. The edits are written back when the combo box gets the focus and when OK
 * is pressed, so the slot written is whichever one the box holds at that moment.
 */
#include "editor/RemarkEditDlg.h"

#include "model/SettingsXML.h"
#include "platform/RunTime.h"
#include "platform/Translation.h"
#include "platform/widgets/FormTexts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

namespace
{

// Must match the rows of Remarks and the items added to the combo box, since every index check
// below compares against it.
constexpr int RemarkCount = 5;

// One remark of the settings: its text, level and position fields.
struct TRemarkFields {
    // Member pointers applied to F_Settings with ->*; remark k sits in row k-1, so combo index 2
    // reaches the remarkondepth3 fields.
    QString TSettings::*Text;
    double TSettings::*Depth;
    int TSettings::*XPos;
};

const TRemarkFields Remarks[RemarkCount] = {
    {&TSettings::remarkondepth1, &TSettings::remarkondepth1_depth, &TSettings::remarkondepth1_xpos},
    {&TSettings::remarkondepth2, &TSettings::remarkondepth2_depth, &TSettings::remarkondepth2_xpos},
    {&TSettings::remarkondepth3, &TSettings::remarkondepth3_depth, &TSettings::remarkondepth3_xpos},
    {&TSettings::remarkondepth4, &TSettings::remarkondepth4_depth, &TSettings::remarkondepth4_xpos},
    {&TSettings::remarkondepth5, &TSettings::remarkondepth5_depth, &TSettings::remarkondepth5_xpos},
};

} // namespace

TRemarkEditDlg::TRemarkEditDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RemarkEditDlg"));
    setWindowTitle(i18n::N_("Remark edit"));

    auto *group = new QGroupBox(i18n::N_("Remark on depth"), this);
    RemarkNumberComboBox = new QComboBox(group);
    RemarkNumberComboBox->setObjectName(QStringLiteral("RemarkNumberComboBox"));
    for (int k = 1; k <= RemarkCount; ++k)
        RemarkNumberComboBox->addItem(i18n::_("Remark %1").arg(k));
    // Index -1 means no remark is chosen, so CheckRemarkSelection greys the edits and
    // UpdateSetings stores nothing until the user picks one.
    RemarkNumberComboBox->setCurrentIndex(-1);
    RemarkDepthEdit = new QLineEdit(group);
    RemarkDepthEdit->setObjectName(QStringLiteral("RemarkDepthEdit"));
    RemarkOnDepthEdit = new QLineEdit(group);
    RemarkOnDepthEdit->setObjectName(QStringLiteral("RemarkOnDepthEdit"));
    RemarkOnDepthEdit->setMinimumWidth(220);
    XposRemarkSpinEdit = new QSpinBox(group);
    XposRemarkSpinEdit->setObjectName(QStringLiteral("XposRemarkSpinEdit"));
    XposRemarkSpinEdit->setRange(1, 15);
    XposRemarkSpinEdit->setValue(1);

    auto *grid = new QGridLayout(group);
    grid->addWidget(new QLabel(i18n::N_("Select remark [1..5]"), group), 0, 0);
    grid->addWidget(RemarkNumberComboBox, 0, 1);
    grid->addWidget(new QLabel(i18n::N_("Level"), group), 1, 0);
    grid->addWidget(RemarkDepthEdit, 1, 1);
    grid->addWidget(new QLabel(i18n::N_("[m]"), group), 1, 2);
    grid->addWidget(new QLabel(i18n::N_("Remark"), group), 2, 0);
    grid->addWidget(RemarkOnDepthEdit, 2, 1, 1, 2);
    grid->addWidget(new QLabel(i18n::N_("X pos.:"), group), 3, 0);
    grid->addWidget(XposRemarkSpinEdit, 3, 1, Qt::AlignLeft);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(i18n::N_("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(i18n::N_("Cancel"), QDialogButtonBox::RejectRole);
    // OK goes through OKBtnClick so the shown values are stored before accept; Cancel only
    // rejects.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OKBtnClick(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Also fires when the index is set by code; each change reloads the edits from the newly
    // chosen slot and replaces whatever they showed.
    connect(RemarkNumberComboBox, &QComboBox::currentIndexChanged, this,
            [this] { RemarkNumberComboBoxChange(); });
    // The filter lets eventFilter see FocusIn on the box, which stores the edits into the remark
    // still chosen before the user can switch to another.
    RemarkNumberComboBox->installEventFilter(this);
    // Made anew for each use: shown in the program language of the moment.
    ShowFormTextsTranslated(this);
}

void TRemarkEditDlg::showEvent(QShowEvent *event)
{
    // The base call comes first so the window has its size and screen before it is centred.
    QDialog::showEvent(event);
    // In the middle of the screen, not over the window that opened it.
    if (const QScreen *shown = screen())
        move(shown->availableGeometry().center() - rect().center());
    // Greys or enables the edits for the current choice each time the dialog is shown.
    FormShow();
}

bool TRemarkEditDlg::eventFilter(QObject *watched, QEvent *event)
{
    // Every event, this one included, still passes on through the base filter unchanged.
    if (watched == RemarkNumberComboBox && event->type() == QEvent::FocusIn)
        RemarkNumberComboBoxEnter();
    return QDialog::eventFilter(watched, event);
}

void TRemarkEditDlg::FormShow()
{
    CheckRemarkSelection();
}

void TRemarkEditDlg::CheckRemarkSelection()
{
    // Only the index is checked, not F_Settings: without settings the edits are enabled but stores
    // do nothing.
    const bool chosen = RemarkNumberComboBox->currentIndex() >= 0;
    RemarkDepthEdit->setEnabled(chosen);
    RemarkOnDepthEdit->setEnabled(chosen);
    XposRemarkSpinEdit->setEnabled(chosen);
}

void TRemarkEditDlg::UpdateSetings()
{
    const int index = RemarkNumberComboBox->currentIndex();
    // Nothing is stored without settings, without a choice (-1) or for an index past the table.
    if (!F_Settings || index < 0 || index >= RemarkCount)
        return;
    const TRemarkFields &remark = Remarks[index];
    F_Settings->*remark.Text = RemarkOnDepthEdit->text();
    // A level that cannot be read with "." as decimal separator is stored as the default 0.
    F_Settings->*remark.Depth = rtl::StrToFloatDef(RemarkDepthEdit->text(), 0, QLatin1Char('.'));
    F_Settings->*remark.XPos = XposRemarkSpinEdit->value();
}

void TRemarkEditDlg::RemarkNumberComboBoxEnter()
{
    UpdateSetings();
    CheckRemarkSelection();
}

void TRemarkEditDlg::RemarkNumberComboBoxChange()
{
    // The enabled state is updated before the early return, so a change to -1 still greys the
    // edits.
    CheckRemarkSelection();
    const int index = RemarkNumberComboBox->currentIndex();
    if (!F_Settings || index < 0 || index >= RemarkCount)
        return;
    const TRemarkFields &remark = Remarks[index];
    RemarkOnDepthEdit->setText(F_Settings->*remark.Text);
    // Written with "." so the text reads back through the same separator in UpdateSetings.
    RemarkDepthEdit->setText(rtl::FloatToStr(F_Settings->*remark.Depth, QLatin1Char('.')));
    // The box holds 1 to 15: a stored 0 shows, and goes back, as 1.
    XposRemarkSpinEdit->setValue(F_Settings->*remark.XPos);
}

void TRemarkEditDlg::OKBtnClick()
{
    // Stores the shown values into the chosen slot, then closes with the Accepted result.
    UpdateSetings();
    accept();
}
