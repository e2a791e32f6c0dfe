#include "editor/UxoExportDialog.h"

#include "platform/Translation.h"
#include "platform/widgets/FormTexts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

TUxoForm *UxoForm = nullptr;

namespace
{

constexpr int GridColumns = 6;
constexpr int MinimumGridWidth = 520;

} // namespace

TUxoForm::TUxoForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("UxoForm"));
    setWindowTitle(i18n::N_("Export UXO file"));
    auto *layout = new QVBoxLayout(this);

    MagCptsStringGrid = new QTableWidget(0, GridColumns, this);
    MagCptsStringGrid->setObjectName(QStringLiteral("MagCptsStringGrid"));
    MagCptsStringGrid->verticalHeader()->hide();
    // The heading row starts empty: the commands write the headings of the four
    // columns they use.
    MagCptsStringGrid->setHorizontalHeaderLabels(QStringList(GridColumns, QString()));
    MagCptsStringGrid->setMinimumSize(MinimumGridWidth, 220);
    layout->addWidget(MagCptsStringGrid);

    auto *boxes = new QHBoxLayout;
    MagResultantCheckBox = new QCheckBox(i18n::N_("Mag. Resultant"), this);
    MagXCheckBox = new QCheckBox(i18n::N_("Mag. X"), this);
    MagYCheckBox = new QCheckBox(i18n::N_("Mag. Y"), this);
    MagZCheckBox = new QCheckBox(i18n::N_("Mag. Z"), this);
    MagZCheckBox->setChecked(true);
    for (QCheckBox *box : {MagResultantCheckBox, MagXCheckBox, MagYCheckBox, MagZCheckBox}) {
        boxes->addWidget(box);
        connect(box, &QCheckBox::clicked, this, [this] { UpdateSaveButton(); });
    }
    boxes->addStretch();
    layout->addLayout(boxes);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    SaveButton = new QPushButton(i18n::N_("Save"), this);
    SaveButton->setEnabled(false);
    CancelButton = new QPushButton(i18n::N_("Cancel"), this);
    buttons->addWidget(SaveButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    // Enter ends the edit of a grid cell; it must not save the export as well.
    SaveButton->setAutoDefault(false);
    CancelButton->setAutoDefault(false);
    connect(SaveButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

int TUxoForm::RowCount() const
{
    return MagCptsStringGrid->rowCount() + 1;
}

void TUxoForm::SetRowCount(int count)
{
    MagCptsStringGrid->setRowCount(count > 1 ? count - 1 : 0);
}

QString TUxoForm::Cells(int col, int row) const
{
    const QTableWidgetItem *item =
        row == 0 ? MagCptsStringGrid->horizontalHeaderItem(col) : MagCptsStringGrid->item(row - 1, col);
    return item ? item->text() : QString();
}

void TUxoForm::SetCells(int col, int row, const QString &text)
{
    if (col < 0 || col >= GridColumns || row < 0 || row >= RowCount())
        return;
    if (row == 0)
        MagCptsStringGrid->setHorizontalHeaderItem(col, new QTableWidgetItem(text));
    else
        MagCptsStringGrid->setItem(row - 1, col, new QTableWidgetItem(text));
}

void TUxoForm::UpdateSaveButton()
{
    SaveButton->setEnabled(MagResultantCheckBox->isChecked() || MagXCheckBox->isChecked() ||
                           MagYCheckBox->isChecked() || MagZCheckBox->isChecked());
}

void TUxoForm::showEvent(QShowEvent *event)
{
    ShowFormTextsTranslated(this);
    FitColumns();
    UpdateSaveButton();
    QDialog::showEvent(event);
}

// The commands write the headings in the program language, often longer than the
// columns were made for, and the soundings' numbers (a registry's "CPT000000018687A"):
// each column takes at least its heading's and its cells' width, and the grid shows
// every column that has a heading without scrolling.
void TUxoForm::FitColumns()
{
    QHeaderView *headings = MagCptsStringGrid->horizontalHeader();
    int shown =
        2 * MagCptsStringGrid->frameWidth() + MagCptsStringGrid->verticalScrollBar()->sizeHint().width();
    for (int col = 0; col < GridColumns; ++col) {
        if (Cells(col, 0).isEmpty())
            continue;
        const int laidOut = headings->sectionSize(col);
        MagCptsStringGrid->resizeColumnToContents(col);
        headings->resizeSection(col, std::max(laidOut, headings->sectionSize(col)));
        shown += headings->sectionSize(col);
    }
    MagCptsStringGrid->setMinimumWidth(std::max(MinimumGridWidth, shown));
}
