#include "ui/grid.h"

#include <QBrush>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QPainter>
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

// The model as the grid draws it: header texts and alignments from the format string, the
// fixed column in the fixed colour and unselectable, no cell editable.
class Grid::FormatProxy : public QIdentityProxyModel
{
public:
    explicit FormatProxy(Grid* grid)
        : QIdentityProxyModel(grid)
        , grid_(grid)
    {
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && section >= 0 && section < grid_->columns_.size()) {
            if (role == Qt::DisplayRole)
                return grid_->columns_[section].header;
            if (role == Qt::TextAlignmentRole)
                return int(grid_->columnAlignment(section) | Qt::AlignVCenter);
        }
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::TextAlignmentRole)
            return int(grid_->columnAlignment(index.column()) | Qt::AlignVCenter);
        if (role == Qt::BackgroundRole && index.column() == 0)
            return QBrush(grid_->fixedColour_);
        return QIdentityProxyModel::data(index, role);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        return index.column() == 0 ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    void refreshHeaders() { headerDataChanged(Qt::Horizontal, 0, qMax(0, columnCount() - 1)); }
    void refreshCells()
    {
        if (rowCount() > 0 && columnCount() > 0)
            dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }

private:
    Grid* grid_;
};

// The header row: each section flat in the fixed colour with a grey line on its right and at
// its bottom, the header text in black between the margins every cell keeps. Painted here
// rather than by a style sheet, which costs milliseconds to set up and to draw.
class Grid::FlatHeader : public QHeaderView
{
public:
    explicit FlatHeader(Grid* grid)
        : QHeaderView(Qt::Horizontal, grid)
        , grid_(grid)
    {
        // As the table view's own header: a click selects the column.
        setSectionsClickable(true);
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        if (!rect.isValid())
            return;
        painter->save();
        painter->fillRect(rect, grid_->fixedColour_);
        const QColor line(0x80, 0x80, 0x80);
        painter->fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), line);
        painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), line);
        const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
        const QVariant alignment
            = model()->headerData(logicalIndex, Qt::Horizontal, Qt::TextAlignmentRole);
        painter->setPen(Qt::black);
        painter->setFont(font());
        painter->drawText(rect.adjusted(margin, 0, -1 - margin, -1),
            alignment.isValid() ? alignment.toInt() : int(Qt::AlignLeft | Qt::AlignVCenter),
            model()->headerData(logicalIndex, Qt::Horizontal, Qt::DisplayRole).toString());
        painter->restore();
    }

private:
    Grid* grid_;
};

Grid::Grid(QWidget* parent)
    : QTableView(parent)
    , proxy_(new FormatProxy(this))
{
    setHorizontalHeader(new FlatHeader(this));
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
    QTableView::setModel(proxy_);
    connect(proxy_, &QAbstractItemModel::modelReset, this, &Grid::applyColumns);
    connect(proxy_, &QAbstractItemModel::columnsInserted, this, &Grid::applyColumns);
}

void Grid::setModel(QAbstractItemModel* model)
{
    proxy_->setSourceModel(model);
    applyColumns();
}

QAbstractItemModel* Grid::sourceModel() const
{
    return proxy_->sourceModel();
}

int Grid::rows() const
{
    return proxy_->rowCount() + 1;
}

int Grid::cols() const
{
    return proxy_->columnCount();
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
    const QFontMetrics metrics(font());
    verticalHeader()->setDefaultSectionSize(metrics.height() + 4);
    horizontalHeader()->setFixedHeight(metrics.height() + 4);
    applyColumns();
    proxy_->refreshHeaders();
    proxy_->refreshCells();
}

void Grid::applyColumns()
{
    for (int c = 0; c < columns_.size() && c < proxy_->columnCount(); ++c)
        setColumnWidth(c, widthForHeader(columns_[c].header));
}

void Grid::setFixedColour(const QColor& colour)
{
    fixedColour_ = colour;
    applyFixedColour();
    proxy_->refreshCells();
}

void Grid::applyFixedColour()
{
    horizontalHeader()->viewport()->update();
}

QString Grid::text(int row, int col) const
{
    if (row == 0)
        return proxy_->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
    return proxy_->data(proxy_->index(row - 1, col), Qt::DisplayRole).toString();
}

} // namespace ui
