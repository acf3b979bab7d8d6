#include "ui/worksheet/worksheet.h"

#include "logic/worksheet/worksheetlayout.h"
#include "ui/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace worksheet
{

namespace
{

const QColor kInk(0x20, 0x20, 0x20);
const QColor kGuide(0xB0, 0xB0, 0xB0);
const QColor kFaint(0xC8, 0xC8, 0xC8);
const QColor kTarget(0xE0, 0x00, 0x00);

// Millimetres on the page to the device's units, through the painter's transform.
class SheetPainter
{
public:
    SheetPainter(QPainter& painter, const SheetFaces& faces)
        : p_(painter)
        , faces_(faces)
    {
    }

    QFont font(const QString& family, double heightMm) const
    {
        QFont f(family);
        // Sizes in millimetres: the painter's unit is one millimetre.
        f.setPixelSize(std::max(1, int(heightMm * 10)));
        return f;
    }
    void text(const QRectF& mm, const QString& text, double heightMm,
        Qt::Alignment alignment = Qt::AlignCenter, const QColor& colour = kInk,
        const QString& family = {})
    {
        p_.save();
        p_.scale(0.1, 0.1);
        p_.setFont(font(family.isEmpty() ? faces_.text : family, heightMm));
        p_.setPen(colour);
        p_.drawText(tenths(mm), int(alignment), text);
        p_.restore();
    }
    void box(const QRectF& mm, double widthMm = 0.35, const QColor& colour = kInk)
    {
        p_.setPen(QPen(colour, widthMm));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(mm);
    }
    // An empty writing square with the dashed cross of its guides.
    void square(const QRectF& mm)
    {
        QPen dashed(kGuide, 0.25, Qt::DashLine);
        p_.setPen(dashed);
        p_.drawLine(QPointF(mm.center().x(), mm.top()), QPointF(mm.center().x(), mm.bottom()));
        p_.drawLine(QPointF(mm.left(), mm.center().y()), QPointF(mm.right(), mm.center().y()));
        box(mm, 0.4);
    }
    void line(const QPointF& a, const QPointF& b)
    {
        p_.setPen(QPen(kInk, 0.3));
        p_.drawLine(a, b);
    }

private:
    static QRectF tenths(const QRectF& mm)
    {
        return QRectF(mm.x() * 10, mm.y() * 10, mm.width() * 10, mm.height() * 10);
    }
    QPainter& p_;
    const SheetFaces& faces_;
};

void paintHeader(SheetPainter& s, const Worksheet& sheet, const QString& title)
{
    const HeaderLayout h = headerLayout();
    s.text(h.title, title + QStringLiteral("　") + sheet.setName, 7.0, Qt::AlignCenter);
    const QString date = sheet.date.isValid() ? QStringLiteral("%1ねん　%2がつ　%3にち")
                                                    .arg(sheet.date.year())
                                                    .arg(sheet.date.month())
                                                    .arg(sheet.date.day())
                                              : QStringLiteral("　　　ねん　　がつ　　にち");
    s.text(h.date, date, 5.0, Qt::AlignLeft | Qt::AlignVCenter);
    s.text(
        h.name, QStringLiteral("なまえ　") + sheet.learner, 5.0, Qt::AlignLeft | Qt::AlignVCenter);
    s.line(h.nameLine.topLeft(), h.nameLine.topRight());
}

void paintWritingPage(SheetPainter& s, const Worksheet& sheet, const SheetFaces& faces)
{
    paintHeader(s, sheet, QStringLiteral("かんじを　かこう"));
    for (int i = 0; i < sheet.problems.size() && i < kProblems; ++i) {
        const SheetProblem& problem = sheet.problems[i];
        const WritingRow row
            = writingRow(i, int(problem.sentence.size()), int(problem.answer.size()));
        s.text(row.number, QString::number(i + 1), 5.0);
        // One kana a cell, the target in red and underlined, as the writing practice shows it.
        for (qsizetype c = 0; c < row.sentence.size(); ++c) {
            const bool target
                = c >= problem.position - 1 && c < problem.position - 1 + problem.length;
            const QRectF cell = row.sentence[c];
            s.text(cell, problem.sentence.mid(c, 1), 7.0, Qt::AlignCenter, target ? kTarget : kInk);
            if (target)
                s.line(QPointF(cell.left() + 0.5, cell.bottom() + 0.6),
                    QPointF(cell.right() - 0.5, cell.bottom() + 0.6));
        }
        for (qsizetype k = 0; k < row.squares.size(); ++k) {
            s.square(row.squares[k]);
            const QString kanji = problem.answer.mid(k, 1);
            for (int c = 0; c < kTraceCopies; ++c) {
                const QRectF trace = row.trace[k * kTraceCopies + c];
                s.square(trace);
                s.text(trace, kanji, 8.4, Qt::AlignCenter, kFaint);
            }
            if (!faces.strokeOrder.isEmpty()) {
                s.box(row.strokeOrder[k], 0.25, kGuide);
                s.text(row.strokeOrder[k], kanji, 15.0, Qt::AlignCenter, kInk, faces.strokeOrder);
            }
        }
    }
}

void paintReadingPage(SheetPainter& s, const Worksheet& sheet)
{
    paintHeader(s, sheet, QStringLiteral("かんじを　よもう"));
    for (int i = 0; i < sheet.problems.size() && i < kProblems; ++i) {
        const SheetProblem& problem = sheet.problems[i];
        const bool usable = problem.position >= 1 && problem.length >= 1
            && problem.position - 1 + problem.length <= problem.sentence.size();
        const QString shown = usable ? problem.sentence.left(problem.position - 1) + problem.answer
                + problem.sentence.mid(problem.position - 1 + problem.length)
                                     : problem.sentence;
        const ReadingRow row = readingRow(i, int(shown.size()), std::max(1, problem.position),
            int(problem.answer.size()), problem.length);
        s.text(row.number, QString::number(i + 1), 5.0);
        for (qsizetype c = 0; c < row.sentence.size(); ++c)
            s.text(row.sentence[c], shown.mid(c, 1), 9.0);
        if (usable)
            s.box(row.readingBox, 0.4);
    }
}

} // namespace

SheetFaces installedFaces()
{
    SheetFaces faces;
    const QStringList families = QFontDatabase::families();
    faces.text = families.contains(QStringLiteral("Klee One"))
        ? QStringLiteral("Klee One")
        : QFontInfo(ui::makeFont(ui::kMincho, 12)).family();
    if (families.contains(QStringLiteral("KanjiStrokeOrders")))
        faces.strokeOrder = QStringLiteral("KanjiStrokeOrders");
    return faces;
}

bool paintWorksheet(QPagedPaintDevice& device, const Worksheet& sheet, const SheetFaces& faces)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    QPainter painter(&device);
    if (!painter.isActive())
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    // One unit of the painter is one millimetre of the page.
    painter.scale(device.width() / kPageWidth, device.height() / kPageHeight);
    SheetPainter s(painter, faces);
    paintWritingPage(s, sheet, faces);
    device.newPage();
    paintReadingPage(s, sheet);
    return painter.end();
}

bool writeWorksheetPdf(const QString& path, const Worksheet& sheet)
{
    // Through a temporary file renamed over any earlier one only when the PDF is complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter writer(&file);
        writer.setResolution(300);
        writer.setTitle(sheet.setName);
        writer.setCreator(QStringLiteral("もじぴよ"));
        if (!paintWorksheet(writer, sheet, installedFaces())) {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}

} // namespace worksheet
