/*
 * Shows a table of scores as a coloured grid whose columns are sized from their headings.
 * showTable puts a BandColours proxy between the table and the view, which turns the table's band
 * role into background colours, while table_ keeps pointing at the table itself for its headings.
 * fitColumns runs at once and again after each reset of the table.
 */
#include "screens/records/overviewview.h"

#include "logic/records/overviewtable.h"

#include <QColor>
#include <QHeaderView>
#include <QIdentityProxyModel>

namespace records
{

namespace
{

// The table's bands as the cells' colours.
class BandColours : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::BackgroundRole) {
            // A cell without a band gets an invalid value, which leaves the background to the
            // view.
            const QVariant band = QIdentityProxyModel::data(index, OverviewTable::BandRole);
            return band.isValid() ? bandColour(ScoreBand(band.toInt())) : QVariant();
        }
        // Fixed to black, so the text stays readable on the pale bands even when the palette's own
        // text colour is light.
        if (role == Qt::ForegroundRole)
            return QColor(0x00, 0x00, 0x00);
        return QIdentityProxyModel::data(index, role);
    }
};

// Room beside a text in a cell or a heading.
constexpr int kPadding = 16;
constexpr int kLeastWidth = 80;
constexpr int kRowHeight = 58;

} // namespace

QColor bandColour(ScoreBand band)
{
    switch (band) {
    case ScoreBand::High:
        return QColor(0xA8, 0xE6, 0xA0);
    case ScoreBand::Middle:
        return QColor(0xFF, 0xEE, 0x99);
    case ScoreBand::Low:
        return QColor(0xFF, 0xB8, 0xC0);
    case ScoreBand::None:
        break;
    }
    return QColor(0xFF, 0xFF, 0xFF);
}

OverviewView::OverviewView(QWidget* parent)
    : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(true);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
}

void OverviewView::showTable(OverviewTable* table)
{
    table_ = table;
    auto* colours = new BandColours(this);
    colours->setSourceModel(table);
    // Fetched before setModel replaces it. A view does not own its model, so the earlier proxy
    // would otherwise live as long as the view; the parent test spares a model that belongs to
    // someone else.
    QAbstractItemModel* old = model();
    setModel(colours);
    if (old && old->parent() == this)
        old->deleteLater();
    connect(table, &QAbstractItemModel::modelReset, this, &OverviewView::fitColumns);
    fitColumns();
}

void OverviewView::fitColumns()
{
    if (!table_)
        return;
    const QFontMetrics cells(font());
    const QFontMetrics headings(horizontalHeader()->font());
    // The least width of every column: a widest cell text of 70 pixels gives 70 + 16 = 86, more
    // than 80. A heading of 100 pixels then widens its own column to 116.
    const int least = std::max(
        kLeastWidth, cells.horizontalAdvance(OverviewTable::widestCellText()) + kPadding);
    QHeaderView* header = horizontalHeader();
    for (int c = 0; c < table_->columnCount(); ++c) {
        const QString name = table_->headerData(c, Qt::Horizontal).toString();
        header->resizeSection(c, std::max(least, headings.horizontalAdvance(name) + kPadding));
    }
}

} // namespace records
