#include "ui/grid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>

namespace ui
{

QList<GridColumn> parseFormatString(const QString& format)
{
    QList<GridColumn> columns;
    if (format.isEmpty())
        return columns;
    for (const QString& piece : format.split(QLatin1Char('|'))) {
        GridColumn column;
        column.header = piece;
        if (!piece.isEmpty()) {
            const QChar first = piece.front();
            if (first == QLatin1Char('<') || first == QLatin1Char('^')
                || first == QLatin1Char('>')) {
                column.alignment = first == QLatin1Char('<') ? Qt::AlignLeft
                    : first == QLatin1Char('^')              ? Qt::AlignHCenter
                                                             : Qt::AlignRight;
                column.header = piece.mid(1);
            }
        }
        columns << column;
    }
    return columns;
}

Grid::Grid(QWidget* parent)
    : QTableWidget(parent)
{
    // Row 0 is the horizontal header, which stays in view while the rows scroll; column 0
    // is an ordinary column of unselectable cells in the fixed colour.
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setTextElideMode(Qt::ElideNone);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    applyFixedColour();
}

void Grid::setRows(int rows)
{
    setRowCount(qMax(0, rows - 1));
    for (int r = 1; r < this->rows(); ++r)
        cellItem(r, 0);
}

Qt::Alignment Grid::columnAlignment(int col) const
{
    return col >= 0 && col < columns_.size() ? columns_[col].alignment : Qt::AlignLeft;
}

int Grid::widthForHeader(const QString& header) const
{
    // The text itself and the margins every cell and header section keeps on both sides.
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    return QFontMetrics(font()).horizontalAdvance(header) + 2 * margin;
}

void Grid::setFormatString(const QString& format)
{
    format_ = format;
    columns_ = parseFormatString(format);
    setColumnCount(int(columns_.size()));
    const QFontMetrics metrics(font());
    verticalHeader()->setDefaultSectionSize(metrics.height() + 4);
    horizontalHeader()->setFixedHeight(metrics.height() + 4);
    for (int c = 0; c < columns_.size(); ++c) {
        auto* item = new QTableWidgetItem(columns_[c].header);
        item->setTextAlignment(columns_[c].alignment | Qt::AlignVCenter);
        setHorizontalHeaderItem(c, item);
        setColumnWidth(c, widthForHeader(columns_[c].header));
    }
    for (int r = 1; r < rows(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* cell = item(r - 1, c))
                cell->setTextAlignment(columnAlignment(c) | Qt::AlignVCenter);
    for (int r = 1; r < rows(); ++r)
        cellItem(r, 0);
}

void Grid::setFixedColour(const QColor& colour)
{
    fixedColour_ = colour;
    applyFixedColour();
    for (int r = 1; r < rows(); ++r)
        if (QTableWidgetItem* cell = item(r - 1, 0))
            cell->setBackground(fixedColour_);
}

void Grid::applyFixedColour()
{
    horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; color: black;"
                       " border: none; border-right: 1px solid #808080;"
                       " border-bottom: 1px solid #808080; padding: 0px %2px; }")
            .arg(fixedColour_.name())
            .arg(style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this)));
}

QTableWidgetItem* Grid::cellItem(int row, int col)
{
    if (row < 1 || row >= rows() || col < 0 || col >= columnCount())
        return nullptr;
    QTableWidgetItem* cell = item(row - 1, col);
    if (!cell) {
        cell = new QTableWidgetItem;
        cell->setTextAlignment(columnAlignment(col) | Qt::AlignVCenter);
        if (col == 0) {
            cell->setFlags(Qt::ItemIsEnabled);
            cell->setBackground(fixedColour_);
        } else {
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
        setItem(row - 1, col, cell);
    }
    return cell;
}

QString Grid::text(int row, int col) const
{
    if (row == 0) {
        const QTableWidgetItem* header = horizontalHeaderItem(col);
        return header ? header->text() : QString();
    }
    const QTableWidgetItem* cell = row >= 1 && row < rows() ? item(row - 1, col) : nullptr;
    return cell ? cell->text() : QString();
}

void Grid::setText(int row, int col, const QString& text)
{
    if (row == 0) {
        if (QTableWidgetItem* header = horizontalHeaderItem(col))
            header->setText(text);
        return;
    }
    if (QTableWidgetItem* cell = cellItem(row, col))
        cell->setText(text);
}

} // namespace ui
