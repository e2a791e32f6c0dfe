/*
 * Builds the export settings dialog and turns the user's choices into results for its caller: a
 * folder, a sample step and the view-file-name flag. showEvent refills the interval combo from
 * F_CptDepthInterval and F_path on every showing, so callers set those two before showing the
 * dialog. OkButtonClick turns the typed centimetres into a step of whole samples and accepts. The
 * global pointer starts null.
 */
#include "shell/IntervalPathForm.h"

#include "platform/RunTime.h"
#include "platform/Translation.h"
#include "platform/widgets/FormTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using i18n::N_;

TIntervalPathForm *IntervalPathForm = nullptr;

TIntervalPathForm::TIntervalPathForm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(N_("Export settings"));
    auto *layout = new QVBoxLayout(this);

    DepthIntervalGroup = new QGroupBox(N_("Depth interval [cm]"), this);
    auto *groupLayout = new QVBoxLayout(DepthIntervalGroup);
    DepthIntervalComboBox = new QComboBox(DepthIntervalGroup);
    DepthIntervalComboBox->setObjectName(QStringLiteral("DepthIntervalComboBox"));
    // Editable, so any whole number of centimetres can be typed; OkButtonClick reads the text, not
    // the selected index.
    DepthIntervalComboBox->setEditable(true);
    groupLayout->addWidget(DepthIntervalComboBox);
    layout->addWidget(DepthIntervalGroup);

    auto *pathRow = new QGridLayout;
    pathRow->addWidget(new QLabel(N_("Select directory"), this), 0, 0, 1, 2);
    PathEdit = new QLineEdit(this);
    PathEdit->setObjectName(QStringLiteral("PathEdit"));
    // Read-only, so F_path changes only through the folder button.
    PathEdit->setReadOnly(true);
    PathEdit->setMinimumWidth(260);
    pathRow->addWidget(PathEdit, 1, 0);
    PathSpeedButton = new QToolButton(this);
    PathSpeedButton->setText(QStringLiteral("..."));
    pathRow->addWidget(PathSpeedButton, 1, 1);
    layout->addLayout(pathRow);

    ViewFileNameCheckBox = new QCheckBox(N_("View file name"), this);
    layout->addWidget(ViewFileNameCheckBox);

    auto *ok = new QPushButton(N_("Ok"), this);
    ok->setDefault(true);
    layout->addWidget(ok, 0, Qt::AlignRight);

    connect(PathSpeedButton, &QToolButton::clicked, this, &TIntervalPathForm::PathSpeedButtonClick);
    connect(ok, &QPushButton::clicked, this, &TIntervalPathForm::OkButtonClick);

    f_DepthInterval = 1;
    // F_path is still empty during construction; showEvent copies it again once callers have set
    // it.
    PathEdit->setText(F_path);
    ViewFileNameCheckBox->setChecked(false);
    F_ViewFileName = false;
}

// A sounding sampled at 0.5 cm or less gives 0 whole centimetres; the combo and the
// step then count in single centimetres, so no writer ever divides by zero.
int TIntervalPathForm::SamplingInterval() const
{
    return std::max(F_CptDepthInterval, 1);
}

void TIntervalPathForm::showEvent(QShowEvent *event)
{
    ShowFormTextsTranslated(this);
    const int n = SamplingInterval();
    DepthIntervalComboBox->clear();
    // With 2 cm sampling the list is 2, 4, 10, 20, 40. The 64-bit product keeps a large interval
    // from overflowing int.
    for (int factor : {1, 2, 5, 10, 20})
        DepthIntervalComboBox->addItem(rtl::IntToStr(std::int64_t(n) * factor));
    DepthIntervalComboBox->setCurrentIndex(0);
    DepthIntervalComboBox->setEditText(rtl::IntToStr(n));
    PathEdit->setText(F_path);
    QDialog::showEvent(event);
}

void TIntervalPathForm::PathSpeedButtonClick()
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, QString(), F_path, QFileDialog::ShowDirsOnly);
    // An empty result means the folder dialog was cancelled, so the old folder stays.
    if (folder.isEmpty())
        return;
    // A folder that already ends in '/' is not given a second one.
    F_path = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    PathEdit->setText(F_path);
}

void TIntervalPathForm::OkButtonClick()
{
    const int cm = rtl::StrToIntDef(DepthIntervalComboBox->currentText(), 1);
    // Half to even: 5 cm at 2 cm sampling is every 2nd sample. A typed interval of
    // half the sampling interval or less would give 0: take every sample instead.
    const auto step = rtl::Round(double(cm) / SamplingInterval());
    // Example: 40 cm at 2 cm sampling gives 20, so every 20th sample is written. The 64-bit clamp
    // comes before narrowing to int.
    f_DepthInterval = int(std::max<std::int64_t>(step, 1));
    F_ViewFileName = ViewFileNameCheckBox->isChecked();
    accept();
}
