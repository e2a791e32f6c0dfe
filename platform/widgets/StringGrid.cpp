#include "platform/widgets/StringGrid.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>

#include <algorithm>

namespace
{

// Paints the corner button of the table as a heading with the corner text.
class CornerPainter : public QObject
{
  public:
    CornerPainter(QAbstractButton *button, const QString *text)
        : QObject(button), FButton(button), FText(text)
    {
        button->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != FButton || event->type() != QEvent::Paint)
            return false;
        QStyleOptionHeader option;
        option.initFrom(FButton);
        option.state |= QStyle::State_Enabled;
        option.rect = FButton->rect();
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.text = *FText;
        option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        QPainter painter(FButton);
        FButton->style()->drawControl(QStyle::CE_Header, &option, &painter, FButton);
        return true;
    }

  private:
    QAbstractButton *FButton;
    const QString *FText;
};

} // namespace

TStringGrid::TStringGrid(QWidget *parent) : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    SetColWidth(0, FFixedColWidth);
    if (auto *corner = findChild<QAbstractButton *>())
        new CornerPainter(corner, &FCorner);
}

void TStringGrid::SetColCount(int count)
{
    setColumnCount(std::max(1, count) - 1);
}

void TStringGrid::SetRowCount(int count)
{
    setRowCount(std::max(1, count) - 1);
}

QTableWidgetItem *TStringGrid::HeaderItem(bool horizontal, int section)
{
    QTableWidgetItem *item = horizontal ? horizontalHeaderItem(section) : verticalHeaderItem(section);
    if (!item) {
        item = new QTableWidgetItem;
        if (horizontal)
            setHorizontalHeaderItem(section, item);
        else
            setVerticalHeaderItem(section, item);
    }
    return item;
}

QString TStringGrid::Cells(int col, int row) const
{
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        return QString();
    if (col == 0 && row == 0)
        return FCorner;
    const QTableWidgetItem *found = row == 0   ? horizontalHeaderItem(col - 1)
                                    : col == 0 ? verticalHeaderItem(row - 1)
                                               : item(row - 1, col - 1);
    return found ? found->text() : QString();
}

void TStringGrid::SetCells(int col, int row, const QString &text)
{
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        return;
    if (col == 0 && row == 0) {
        FCorner = text;
        if (auto *corner = findChild<QAbstractButton *>())
            corner->update();
        return;
    }
    if (row == 0 || col == 0) {
        HeaderItem(row == 0, row == 0 ? col - 1 : row - 1)->setText(text);
        return;
    }
    if (QTableWidgetItem *existing = item(row - 1, col - 1))
        existing->setText(text);
    else
        setItem(row - 1, col - 1, new QTableWidgetItem(text));
}

int TStringGrid::DefaultColWidth() const
{
    return horizontalHeader()->defaultSectionSize();
}

void TStringGrid::SetDefaultColWidth(int width)
{
    horizontalHeader()->setDefaultSectionSize(width);
    for (int c = 0; c < columnCount(); ++c)
        horizontalHeader()->resizeSection(c, width);
}

int TStringGrid::ColWidth(int col) const
{
    return col == 0 ? FFixedColWidth : columnWidth(col - 1);
}

void TStringGrid::SetColWidth(int col, int width)
{
    if (col == 0) {
        FFixedColWidth = width;
        verticalHeader()->setFixedWidth(width);
    } else
        setColumnWidth(col - 1, width);
}
