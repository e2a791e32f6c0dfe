/*
 * Builds the fixed-layout question dialog and records which answer closed it. Every showing clears
 * the answer through InitImportRfForm, so the caller reads YesClicked, NoClicked and UseForAll
 * after exec returns. The buttons and the taken-over keys each set one flag and close the dialog
 * with accept or reject. The check box copies its state into F_UseForAll each time it is clicked.
 */
#include "platform/widgets/ImportRfForm.h"

#include "platform/Translation.h"
#include "platform/widgets/FormTexts.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

TImportRfForm::TImportRfForm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(i18n::N_("Information"));
    // This is the starting size for the English text; FitQuestion widens it to fit the question.
    setFixedSize(268, 91);
    QFont tahoma(QStringLiteral("Tahoma"));
    setFont(tahoma);

    Label1 = new QLabel(i18n::N_("Importing friction ratio (Rf) from GEF-file?"), this);
    Label1->setGeometry(15, 8, 239, 16);
    QFont labelFont = tahoma;
    labelFont.setPixelSize(13);
    Label1->setFont(labelFont);
    // The question is sized here and again in showEvent, after its text has been translated.
    FitQuestion();

    UseForallCheckBox = new QCheckBox(i18n::N_("Use for all"), this);
    UseForallCheckBox->setGeometry(15, 34, 239, 17);

    YesButton = new QPushButton(i18n::N_("Yes"), this);
    YesButton->setGeometry(15, 60, 113, 25);
    NoButton = new QPushButton(i18n::N_("No"), this);
    NoButton->setGeometry(142, 60, 113, 25);
    // Enter is No whichever button has the focus: no button presses itself on Enter.
    YesButton->setAutoDefault(false);
    NoButton->setAutoDefault(false);
    NoButton->setDefault(true);

    // Tab moves from No to Yes, then to the check box.
    setTabOrder(NoButton, YesButton);
    setTabOrder(YesButton, UseForallCheckBox);

    connect(YesButton, &QPushButton::clicked, this, &TImportRfForm::YesButtonClick);
    connect(NoButton, &QPushButton::clicked, this, &TImportRfForm::NoButtonClick);
    connect(UseForallCheckBox, &QCheckBox::clicked, this, &TImportRfForm::UseForallCheckBoxClick);
}

void TImportRfForm::InitImportRfForm()
{
    F_UseForAll = false;
    F_YesClicked = false;
    F_NoClicked = false;
    UseForallCheckBox->setChecked(false);
}

// Tahoma is rarely installed here, and the font that stands in for it is wider; other
// languages are longer too: the question must be read whole, so the form grows with it.
void TImportRfForm::FitQuestion()
{
    // The label is never narrower than the designed 239 pixels, and the 29 added below keeps the
    // 15-pixel left margin and a 14-pixel right one. A question whose size hint is 300 pixels wide
    // gives a 329-pixel form.
    const int questionWidth = std::max(239, Label1->sizeHint().width());
    Label1->resize(questionWidth, 16);
    setFixedSize(questionWidth + 29, 91);
}

void TImportRfForm::showEvent(QShowEvent *event)
{
    // The texts are translated first and then measured, because the fit uses the translated
    // question. The answer is cleared on every showing, so an earlier answer is never read again.
    ShowFormTextsTranslated(this);
    FitQuestion();
    InitImportRfForm();
    // The form is centred on the free area of the primary screen; without a screen it stays where
    // it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
    YesButton->setFocus();
}

void TImportRfForm::keyPressEvent(QKeyEvent *event)
{
    // Only plain keys and keypad keys are taken over; Ctrl+Enter and other modified keys go to
    // QDialog.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Escape:
            // click() emits the button's clicked signal, so the key answer runs the same slot as
            // the mouse: it sets the flag and closes.
            YesButton->click();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            NoButton->click();
            return;
        default:
            break;
        }
    }
    QDialog::keyPressEvent(event);
}

void TImportRfForm::YesButtonClick()
{
    F_YesClicked = true;
    accept();
}

void TImportRfForm::NoButtonClick()
{
    F_NoClicked = true;
    reject();
}

void TImportRfForm::UseForallCheckBoxClick()
{
    // This follows the box's state after the click, so a second click clears it again.
    F_UseForAll = UseForallCheckBox->isChecked();
}
