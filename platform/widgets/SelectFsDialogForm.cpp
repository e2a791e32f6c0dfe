#include "platform/widgets/SelectFsDialogForm.h"

#include "platform/Translation.h"
#include "platform/widgets/ChoiceDialogs.h"
#include "platform/widgets/FormTexts.h"
#include "platform/widgets/RadioGroup.h"

#include <QPushButton>

using i18n::N_;

TSelectFsDialogForm::TSelectFsDialogForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SelectFsDialogForm"));
    setWindowTitle(N_("Select fs area"));
    S15AreaRadioGroup = new TRadioGroup(N_("fs area"), {N_("225 cm²"), N_("200 cm²")}, this);
    S15AreaRadioGroup->SetItemIndex(0);
    Button1 = new QPushButton(N_("Use"), this);
    Button2 = new QPushButton(N_("Use for all"), this);
    Button1->setDefault(true);
    choice::LayOut(*this, S15AreaRadioGroup, nullptr, Button1, Button2);
    // The fs dialog keeps its size.
    choice::FixBorder(*this);

    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &TSelectFsDialogForm::Button2Click);
}

void TSelectFsDialogForm::showEvent(QShowEvent *event)
{
    ShowFormTextsTranslated(this);
    F_UseForAll = false;
    choice::CentreOnScreen(*this);
    QDialog::showEvent(event);
}

void TSelectFsDialogForm::keyPressEvent(QKeyEvent *event)
{
    if (!choice::EscapeClicks(event, Button2))
        QDialog::keyPressEvent(event);
}

void TSelectFsDialogForm::Button2Click()
{
    F_UseForAll = true;
    reject();
}
