/*
 * Builds and runs the "New CPT" dialog. The constructor lays out an editable interval box, a
 * length edit and a grid of signal ticks, and TranslateTexts sets the captions both then and on
 * every show. Button1Click is the only place entries are stored: it shows a refusal line when the
 * interval or the length is not positive, and otherwise copies the numbers and ticks into the
 * fields the getters return before it accepts. Because the form is kept, those fields change only
 * on an accepted Ok.
 */
#include "shell/NewCptForm.h"

#include "platform/RunTime.h"
#include "platform/Translation.h"
#include "platform/widgets/FormTexts.h"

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

namespace
{
// Ticked at the start, and the choice until "Ok" is first pressed: qc and Qt.
const TSignalChoice FirstSignals = {true, false, false, false, false, true};
} // namespace

TNewCptForm::TNewCptForm(QWidget *parent) : QDialog(parent), TSignalBoxes(FirstSignals)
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
    // Editable, so any interval can be typed; the list only offers values, and "20" matches the
    // initial f_DepthInterval.
    DepthIntervalComboBox->addItems({"1", "2", "5", "10", "20"});
    DepthIntervalComboBox->setCurrentText(QStringLiteral("20"));
    (new QVBoxLayout(FIntervalGroup))->addWidget(DepthIntervalComboBox);

    FLengthGroup = new QGroupBox(this);
    PenLengthEdit = new QLineEdit(QStringLiteral("5"), FLengthGroup);
    PenLengthEdit->setObjectName(QStringLiteral("PenLengthEdit"));
    (new QVBoxLayout(FLengthGroup))->addWidget(PenLengthEdit);

    FSignalsGroup = new QGroupBox(this);
    auto *signalsLayout = new QGridLayout(FSignalsGroup);
    MakeSignalBoxes(FSignalsGroup, FirstSignals);
    QcPlusFsCheckBox = new QCheckBox(QStringLiteral("qc + fs"), FSignalsGroup);
    QcPlusFsCheckBox->setObjectName(QStringLiteral("QcPlusFsCheckBox"));
    // Four to a column.
    int index = 0;
    // Each cell comes from the running index: row index % 4, column index / 4. Six signal boxes
    // fill rows 0-3 of column 0 and rows 0-1 of column 1, and qc + fs lands at index 6, which is
    // row 2 of column 1.
    for (QCheckBox *box : SignalBoxes()) {
        signalsLayout->addWidget(box, index % 4, index / 4);
        ++index;
    }
    signalsLayout->addWidget(QcPlusFsCheckBox, index % 4, index / 4);

    FRefusal = new QLabel(this);
    FRefusal->setObjectName(QStringLiteral("Refusal"));
    // Hidden until an Ok is refused; an accepted Ok hides it again.
    FRefusal->hide();
    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Default button, so Enter in the edits presses Ok.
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
    KeepTitleWhole(this);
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
        // MakeManualSounding divides 100 by the interval, so 0 must not get through.
        FRefusal->setText(_("The depth interval and the penetration length must be greater than 0."));
        FRefusal->show();
        return;
    }
    FRefusal->hide();
    // Stored only after the check, so a refused press leaves the last accepted interval, length
    // and ticks for the getters and for the next showing.
    f_PenLength = length;
    f_DepthInterval = interval;
    TakeSignalBoxes();
    f_QcPlusFs_abool = QcPlusFsCheckBox->isChecked();
    accept();
}
