/*
 * Checks a table view whose columns come from one format string: pieces separated by `|`, each an
 * optional alignment character followed by the heading. The tests other than the parser's put a
 * standard item model into a grid, then set the format string, and read back texts, alignments,
 * widths or grabbed pixels. Two ways of counting rows run through them: the grid's own text() has
 * the headings as row 0, while indexes of grid.model() start at the first data row, so model row 0
 * is grid row 1. The first column is the fixed one, painted like the header and kept out of
 * selections.
 */
#include "testmain.h"
#include "ui/fonts.h"
#include "ui/grid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>

using ui::GridColumn;

// Lets a list of columns travel through the test table as a QVariant. The macro has to stand at
// global scope, outside the namespace below.
Q_DECLARE_METATYPE(QList<ui::GridColumn>)

namespace
{

// The ideographic space, as wide as a kanji. It counts as text in the headings just as the
// ordinary space does, and the two are not interchangeable because their widths differ.
const QChar kIdeo(0x3000);

QString ideo(int n)
{
    return QString(n, kIdeo);
}

QString spaces(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The records table's columns, as its headings are described one character at a time.
QList<GridColumn> recordsColumns()
{
    const Qt::Alignment c = Qt::AlignHCenter;
    // The heading grows to 21 characters: 4 spaces, six characters each followed by a space, 2
    // ideographic spaces and 3 ordinary ones. Building it with counted helpers makes visible how
    // many spaces of each kind are expected.
    QString content = spaces(4);
    for (const QString& ch : { QStringLiteral("学"), QStringLiteral("習"), QStringLiteral("し"),
             QStringLiteral("た"), QStringLiteral("内"), QStringLiteral("容") })
        content += ch + spaces(1);
    content += ideo(2) + spaces(3);
    // These headers carry no alignment character and are written independently of the format
    // string, so the parser is compared with something it did not produce. A change to either must
    // be made in the other.
    return {
        { QStringLiteral("回") + ideo(1) + QStringLiteral("数") + ideo(1), c },
        { ideo(2) + QStringLiteral("名") + ideo(4) + QStringLiteral("前") + ideo(3), c },
        { QStringLiteral("学習した日") + spaces(1), c },
        { QStringLiteral("学") + spaces(2) + QStringLiteral("年") + spaces(2), c },
        { content, c },
        { QStringLiteral("得") + ideo(1) + QStringLiteral("点") + spaces(3), Qt::AlignRight },
    };
}

// The two literals join with nothing between them, so the fourth column's two spaces before 年 are
// the ones that end the first literal.
const QString kRecordsFormat = QStringLiteral("^回　数　|^　　名　　　　前　　　|^学習した日 |^学  "
                                              "年  |^    学 習 し た 内 容 　　   |>得　点   ");

} // namespace

class TestGrid : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void columnsAsWideAsTheirHeaders();
    void headerDrawnAsItsStyleSheetDrewIt_data();
    void headerDrawnAsItsStyleSheetDrewIt();
    void fixedCellsAreCyan();
    void cellsAreAddressedWithTheHeaderAsRowZero();
    void cellsCannotBeEdited();
};

void TestGrid::parse_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QList<GridColumn>>("columns");

    QTest::newRow("records table") << kRecordsFormat << recordsColumns();
    // Only the first character of a piece is taken as its alignment. Spaces after it belong to the
    // heading: "^b " gives "b " and ">  c" gives "  c".
    QTest::newRow("three alignments") << QStringLiteral("<a|^b |>  c")
                                      << QList<GridColumn> { { QStringLiteral("a"), Qt::AlignLeft },
                                             { QStringLiteral("b "), Qt::AlignHCenter },
                                             { QStringLiteral("  c"), Qt::AlignRight } };
    // A piece without an alignment character is left-aligned and keeps its first character.
    QTest::newRow("no alignment character")
        << QStringLiteral("名前|^x")
        << QList<GridColumn> { { QStringLiteral("名前"), Qt::AlignLeft },
               { QStringLiteral("x"), Qt::AlignHCenter } };
    // An empty piece still makes a column: "|^" gives two with empty headings, the first
    // left-aligned by default and the second centred.
    QTest::newRow("empty pieces") << QStringLiteral("|^")
                                  << QList<GridColumn> { { QString(), Qt::AlignLeft },
                                         { QString(), Qt::AlignHCenter } };
    // An empty format gives no columns at all, not one with an empty heading.
    QTest::newRow("nothing") << QString() << QList<GridColumn> {};
}

void TestGrid::parse()
{
    QFETCH(QString, format);
    QFETCH(QList<GridColumn>, columns);
    QCOMPARE(ui::parseFormatString(format), columns);
}

void TestGrid::columnsAsWideAsTheirHeaders()
{
    ui::Grid grid;
    QStandardItemModel model(103, 6);
    grid.setFont(ui::makeFont(ui::kGothic, 9));
    grid.setModel(&model);
    grid.setFormatString(kRecordsFormat);
    // The heading row counts: 103 rows of the model and one of headings make 104. The columns stay
    // at 6, since the fixed column is the model's first.
    QCOMPARE(grid.rows(), 104);
    QCOMPARE(grid.cols(), 6);
    const QList<GridColumn> columns = recordsColumns();
    // Measured in the font set on the grid, so the widths agree only if the grid measured its
    // headings in that font too.
    const QFontMetrics metrics(grid.font());
    for (int c = 0; c < columns.size(); ++c) {
        QCOMPARE(grid.text(0, c), columns[c].header);
        QCOMPARE(grid.columnAlignment(c), columns[c].alignment);
        // Every column gets the same margin beside its header text: the spaces of the
        // headers make the differences between the widths.
        QCOMPARE(grid.columnWidth(c) - grid.columnWidth(0),
            metrics.horizontalAdvance(columns[c].header)
                - metrics.horizontalAdvance(columns[0].header));
        // The comparison above sees only differences between columns; this one rules out widths
        // that are all too small for their text.
        QVERIFY(grid.columnWidth(c) >= metrics.horizontalAdvance(columns[c].header));
    }
    // Counting a full-width character as two half-widths, column 4 takes 13 + 2 * 8 = 29 and
    // column 1 takes 2 * 11 = 22, though column 1 has more ideographic spaces.
    QVERIFY(grid.columnWidth(4) > grid.columnWidth(1));
}

void TestGrid::headerDrawnAsItsStyleSheetDrewIt_data()
{
    QTest::addColumn<QColor>("fixed");
    QTest::newRow("cyan") << QColor(0x00, 0xFF, 0xFF);
    QTest::newRow("yellow") << QColor(0xFF, 0xFF, 0x00);
}

void TestGrid::headerDrawnAsItsStyleSheetDrewIt()
{
    // The header row as the style sheet it had drew it (the records table's header): the
    // fixed colour, black text between the margins, grey lines on the right and at the bottom.
    QFETCH(QColor, fixed);
    QStandardItemModel model(3, 6);
    ui::Grid grid;
    grid.setFont(ui::makeFont(ui::kGothic, 9));
    grid.setModel(&model);
    grid.setFixedColour(fixed);
    grid.setFormatString(kRecordsFormat);
    grid.resize(640, 120);

    // The reference is a plain table view on the grid's own model, so it shows the same headings
    // with the same alignment. Font, heights and widths are copied from the grid, which leaves the
    // painting as the only thing to differ.
    QTableView sheet;
    sheet.setFont(grid.font());
    sheet.verticalHeader()->hide();
    sheet.setModel(grid.model());
    sheet.horizontalHeader()->setHighlightSections(false);
    // A minimum of one pixel keeps the view from widening a narrow section when the grid's widths
    // are copied below.
    sheet.horizontalHeader()->setMinimumSectionSize(1);
    // Without this, a heading that does not fit would be cut short with an ellipsis and its pixels
    // would differ.
    sheet.horizontalHeader()->setTextElideMode(Qt::ElideNone);
    sheet.horizontalHeader()->setFixedHeight(grid.horizontalHeader()->height());
    for (int c = 0; c < 6; ++c)
        sheet.setColumnWidth(c, grid.columnWidth(c));
    // The padding is the header margin of the grid's own style, not a fixed number, so the text
    // keeps the same distance from the edges under another style.
    sheet.horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; color: black;"
                       " border: none; border-right: 1px solid #808080;"
                       " border-bottom: 1px solid #808080; padding: 0px %2px; }")
            .arg(fixed.name())
            .arg(grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &grid)));
    sheet.resize(640, 120);

    // The right edge of the last section: its position plus its width. The empty part of the
    // header beyond it is left out of the comparison.
    const int width = grid.horizontalHeader()->sectionViewportPosition(5) + grid.columnWidth(5);
    const QRect sections(0, 0, width, grid.horizontalHeader()->height());
    const QImage drawn = grid.horizontalHeader()->grab(sections).toImage();
    const QImage bySheet = sheet.horizontalHeader()->grab(sections).toImage();
    // The loops read both images at the same coordinates, so their sizes have to agree first.
    QCOMPARE(drawn.size(), bySheet.size());
    // Counting every differing pixel makes a failure tell a stray pixel from a wholly different
    // header.
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            differing += drawn.pixel(x, y) != bySheet.pixel(x, y) ? 1 : 0;
    QCOMPARE(differing, 0);
    // In the margin of the first section: the fixed colour; its right and bottom lines grey.
    const auto at = [&drawn](int x, int y) {
        // Positions are given in widget coordinates and scaled to the image: at a ratio of 2 the
        // point (1, 1) is read at pixel (2, 2).
        return drawn.pixelColor(QPoint(x, y) * drawn.devicePixelRatio());
    };
    QCOMPARE(at(1, 1), fixed);
    // The line lies inside the section, on its last pixel column: a section of width w covers 0 to
    // w - 1. Reading at y = 1 stays clear of the bottom line.
    QCOMPARE(at(grid.columnWidth(0) - 1, 1), QColor(0x80, 0x80, 0x80));
    QCOMPARE(at(1, sections.height() - 1), QColor(0x80, 0x80, 0x80));
}

void TestGrid::fixedCellsAreCyan()
{
    ui::Grid grid;
    QStandardItemModel model(9, 3);
    grid.setFont(ui::makeFont(ui::kGothic, 9));
    grid.setModel(&model);
    grid.setFixedColour(QColor(0x00, 0xFF, 0xFF));
    grid.setFormatString(QStringLiteral("^回数|^名前|>得点"));
    grid.resize(300, 200);
    grid.show();
    const QImage image = grid.grab().toImage();
    const QRect header = grid.horizontalHeader()->geometry();
    // visualRect() answers in viewport coordinates, while the picture is of the whole grid. Moving
    // by the viewport's position makes up for the header above it.
    const QRect fixedCell
        = grid.visualRect(grid.model()->index(1, 0)).translated(grid.viewport()->pos());
    const QRect cell
        = grid.visualRect(grid.model()->index(1, 1)).translated(grid.viewport()->pos());
    const QColor cyan(0x00, 0xFF, 0xFF);
    auto colourNear = [&image](QPoint p) { return image.pixelColor(p * image.devicePixelRatio()); };
    QCOMPARE(colourNear(header.topLeft() + QPoint(1, 1)), cyan);
    // The last section is looked at as well as the first, so a header coloured only at its start
    // would not pass.
    const int lastSection = grid.horizontalHeader()->sectionViewportPosition(2);
    QCOMPARE(colourNear(header.topLeft() + QPoint(lastSection + 1, 1)), cyan);
    QCOMPARE(colourNear(fixedCell.topLeft() + QPoint(2, 2)), cyan);
    // The neighbour in the same row only has to be something other than the fixed colour; its
    // exact background is left open.
    QVERIFY(colourNear(cell.topLeft() + QPoint(2, 2)) != cyan);
}

void TestGrid::cellsAreAddressedWithTheHeaderAsRowZero()
{
    ui::Grid grid;
    QStandardItemModel model(4, 3);
    grid.setModel(&model);
    grid.setFormatString(QStringLiteral("^a|^名前|>c"));
    // Model row 0 is read back below as grid row 1, and model row 3 as grid row 4.
    model.setData(model.index(0, 0), QStringLiteral("1回目"));
    model.setData(model.index(3, 2), QStringLiteral("70点"));
    QCOMPARE(grid.text(0, 1), QStringLiteral("名前"));
    QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("名前"));
    QCOMPARE(grid.text(1, 0), QStringLiteral("1回目"));
    QCOMPARE(grid.text(4, 2), QStringLiteral("70点"));
    // The role's value can hold a vertical alignment too, so only the horizontal part is compared.
    QCOMPARE(
        grid.model()->index(3, 2).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
        int(Qt::AlignRight));
    QCOMPARE(grid.model()->headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).toInt()
            & Qt::AlignHorizontal_Mask,
        int(Qt::AlignRight));
    QCOMPARE(grid.rows(), 5);
    // The rows run from 0 to 4, so row 5 is past the end. It reads as an empty string, just like
    // the cell below that was never filled.
    QCOMPARE(grid.text(5, 1), QString());
    QCOMPARE(grid.text(2, 1), QString());
    // The model holds the data: what it changes, the grid shows.
    model.setData(model.index(1, 1), QStringLiteral("はなこ"));
    QCOMPARE(grid.text(2, 1), QStringLiteral("はなこ"));
    QCOMPARE(grid.sourceModel(), &model);
}

void TestGrid::cellsCannotBeEdited()
{
    ui::Grid grid;
    QStandardItemModel model(4, 2); // its own items are editable
    grid.setModel(&model);
    grid.setFormatString(QStringLiteral("^a|^b"));
    model.setData(model.index(0, 1), QStringLiteral("old"));
    grid.show();
    grid.setFocus();
    // The current cell is in column 1, outside the fixed column, so a refusal to edit is not owed
    // to the cell being fixed.
    grid.setCurrentIndex(grid.model()->index(0, 1));
    // Typing, F2 and a double click are the usual ways into an editor of an item view; each gets
    // its try before the check.
    QTest::keyClicks(grid.viewport(), QStringLiteral("new"));
    QTest::keyClick(grid.viewport(), Qt::Key_F2);
    QTest::mouseDClick(
        grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(0, 1)).center());
    // Qt's default delegate edits text in a QLineEdit placed inside the view, so finding none
    // means that no editor opened.
    QVERIFY(!grid.findChild<QLineEdit*>());
    // Had an editor been open after all, this text and Return would be committed and change the
    // cell, which the next check would see.
    QTest::keyClicks(grid.viewport(), QStringLiteral("x"));
    QTest::keyClick(grid.viewport(), Qt::Key_Return);
    QCOMPARE(grid.text(1, 1), QStringLiteral("old"));

    // The user selects cells of the records, never the fixed ones.
    grid.selectAll();
    const QModelIndexList selected = grid.selectionModel()->selectedIndexes();
    // Without this, an empty selection would pass the loop below unexamined.
    QVERIFY(!selected.isEmpty());
    for (const QModelIndex& index : selected)
        QVERIFY(index.column() != 0);
}

MOJIPIYO_TEST_MAIN(TestGrid)
#include "tst_grid.moc"
