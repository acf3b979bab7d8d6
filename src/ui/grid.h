#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QTableWidget>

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

// A read-only grid with one fixed header row and one fixed first column. Cells are addressed
// as (row, column) with row 0 the header row and column 0 the fixed column; the fixed cells
// are drawn in the fixed colour. The user can scroll and select cells but not edit them.
class Grid : public QTableWidget
{
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);

    // The number of rows, the header row included.
    void setRows(int rows);
    int rows() const { return rowCount() + 1; }
    int cols() const { return columnCount(); }

    // Sets the columns, their header texts and alignments, and makes each column as wide as
    // its header text in the grid's font. Set the font first.
    void setFormatString(const QString& format);
    QString formatString() const { return format_; }
    Qt::Alignment columnAlignment(int col) const;

    void setFixedColour(const QColor& colour);
    QColor fixedColour() const { return fixedColour_; }

    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);

    // The width the grid gives a column whose header is `header`.
    int widthForHeader(const QString& header) const;

private:
    void applyFixedColour();
    QTableWidgetItem* cellItem(int row, int col);

    QString format_;
    QList<GridColumn> columns_;
    QColor fixedColour_ { 0x00, 0xFF, 0xFF };
};

} // namespace ui
