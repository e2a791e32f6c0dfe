#include "shell/NewCptForm.h"

#include "platform/RunTime.h"
#include "platform/Translation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using i18n::_;

TNewCptForm::TNewCptForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NewCptForm"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xCC, 0xCF, 0xF9));
    setPalette(palette);
    setAutoFillBackground(true);

    FIntervalGroup = new QGroupBox(this);
    DepthIntervalComboBox = new QComboBox(FIntervalGroup);
    DepthIntervalComboBox->setObjectName(QStringLiteral("DepthIntervalComboBox"));
    DepthIntervalComboBox->setEditable(true);
    DepthIntervalComboBox->addItems({"1", "2", "5", "10", "20"});
    DepthIntervalComboBox->setCurrentText(QStringLiteral("20"));
    (new QVBoxLayout(FIntervalGroup))->addWidget(DepthIntervalComboBox);

    FLengthGroup = new QGroupBox(this);
    PenLengthEdit = new QLineEdit(QStringLiteral("5"), FLengthGroup);
    PenLengthEdit->setObjectName(QStringLiteral("PenLengthEdit"));
    (new QVBoxLayout(FLengthGroup))->addWidget(PenLengthEdit);

    FSignalsGroup = new QGroupBox(this);
    auto *signalsLayout = new QGridLayout(FSignalsGroup);
    const auto check = [&](QCheckBox *&box, const char *name, const char *text, bool checked, int index) {
        box = new QCheckBox(QString::fromLatin1(text), FSignalsGroup);
        box->setObjectName(QString::fromLatin1(name));
        box->setChecked(checked);
        signalsLayout->addWidget(box, index % 4, index / 4);
    };
    check(qccheck, "qccheck", "qc", true, 0);
    check(fscheck, "fscheck", "fs", false, 1);
    check(ucheck, "ucheck", "u", false, 2);
    check(irescheck, "irescheck", "I res", false, 3);
    check(QstCheck, "QstCheck", "Qst", false, 4);
    check(QtCheck, "QtCheck", "Qt", true, 5);
    check(QcPlusFsCheckBox, "QcPlusFsCheckBox", "qc + fs", false, 6);

    FRefusal = new QLabel(this);
    FRefusal->setObjectName(QStringLiteral("Refusal"));
    FRefusal->hide();
    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FIntervalGroup);
    layout->addWidget(FLengthGroup);
    layout->addWidget(FSignalsGroup);
    layout->addWidget(FRefusal);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
    TranslateTexts();
}

void TNewCptForm::TranslateTexts()
{
    setWindowTitle(_("New CPT"));
    FIntervalGroup->setTitle(_("Depth interval [cm]"));
    FLengthGroup->setTitle(_("Penetration length [m]"));
    FSignalsGroup->setTitle(_("Signals"));
    Button1->setText(_("Ok"));
}

void TNewCptForm::showEvent(QShowEvent *event)
{
    TranslateTexts();
    QDialog::showEvent(event);
}

void TNewCptForm::Button1Click()
{
    const double length = rtl::StrToFloatDef(PenLengthEdit->text(), 20);
    const double interval = rtl::StrToFloatDef(DepthIntervalComboBox->currentText(), 5);
    // Zero samples per metre, or none at all, make no sounding to type values into.
    if (interval <= 0 || length <= 0) {
        FRefusal->setText(_("The depth interval and the penetration length must be greater than 0."));
        FRefusal->show();
        return;
    }
    FRefusal->hide();
    f_PenLength = length;
    f_DepthInterval = interval;
    f_qcbool = qccheck->isChecked();
    f_fsbool = fscheck->isChecked();
    f_ubool = ucheck->isChecked();
    f_iresbool = irescheck->isChecked();
    f_qstbool = QstCheck->isChecked();
    f_qt_abool = QtCheck->isChecked();
    f_QcPlusFs_abool = QcPlusFsCheckBox->isChecked();
    accept();
}
