#include "platform/widgets/ProgressForm.h"

#include "platform/Translation.h"

#include <QEvent>
#include <QProgressBar>
#include <QVBoxLayout>

TProgressForm::TProgressForm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(i18n::_("Progress"));
    auto *layout = new QVBoxLayout(this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->installEventFilter(this);
    layout->addWidget(ProgressBar1);
    resize(360, 60);
}

// The bar covers most of the form, so a click on it counts as a click on the form.
bool TProgressForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        Cancel = true;
    return QDialog::eventFilter(watched, event);
}

void TProgressForm::mousePressEvent(QMouseEvent *event)
{
    Cancel = true;
    QDialog::mousePressEvent(event);
}
