#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QTableView>

namespace ui
{

// One column of a grid's format string: its header text and its alignment.
struct GridColumn {
    QString header;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool operator==(const GridColumn&) const = default;
};

// The columns of a format string: pieces separated by "|", each starting with an optional
// alignment character ("<" left, "^" centred, ">" right) followed by the header text. Spaces
// are part of the header text and so of the column's width.
QList<GridColumn> parseFormatString(const QString& format);

// A read-only grid that draws a table model below one fixed header row, with one fixed first
// column. The format string gives the columns' header texts and alignments; the model gives
// the cells. Cells are addressed as (row, column) with row 0 the header row, so row r shows
// row r - 1 of the model, and column 0 is the fixed column, drawn in the fixed colour. The
// user can scroll and select cells but not edit them, nor select the fixed ones.
class Grid : public QTableView
{
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);

    // Draws `model`, which keeps its data; the grid adds the header texts, alignments, the
    // fixed colour and read-only cells. model() gives the model as the grid draws it.
    void setModel(QAbstractItemModel* model) override;
    QAbstractItemModel* sourceModel() const;

    // The number of rows, the header row included.
    int rows() const;
    int cols() const;

    // Sets the columns, their header texts and alignments, and makes each column as wide as
    // its header text in the grid's font. Set the font first.
    void setFormatString(const QString& format);
    QString formatString() const { return format_; }
    Qt::Alignment columnAlignment(int col) const;

    void setFixedColour(const QColor& colour);
    QColor fixedColour() const { return fixedColour_; }

    // The text shown in a cell; row 0 is the header row.
    QString text(int row, int col) const;

    // The width the grid gives a column whose header is `header`.
    int widthForHeader(const QString& header) const;

private:
    void applyFixedColour();
    void applyColumns();

    class FormatProxy;
    class FlatHeader;
    FormatProxy* proxy_;
    QString format_;
    QList<GridColumn> columns_;
    QColor fixedColour_ { 0x00, 0xFF, 0xFF };
};

} // namespace ui
