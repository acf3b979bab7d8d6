#include "ui/worksheet/worksheet.h"

#include "logic/problems/target.h"
#include "logic/worksheet/strokenumbers.h"
#include "logic/worksheet/worksheetlayout.h"
#include "ui/fonts.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

namespace worksheet
{

namespace
{

const QColor kInk(0x20, 0x20, 0x20);
const QColor kGuide(0xB0, 0xB0, 0xB0);
const QColor kFaint(0xC8, 0xC8, 0xC8);
const QColor kTarget(0xE0, 0x00, 0x00);
// The kanji's shape under its stroke numbers.
const QColor kShape(0xB8, 0xB8, 0xB8);
// How high the digits of a stroke number stand on the paper.
constexpr double kStrokeNumberHeight = 3.4;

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
    // `character` filling `square` with its em box, as a notebook square holds it.
    void glyph(const QRectF& square, const QString& character, const QColor& colour)
    {
        p_.save();
        p_.scale(0.1, 0.1);
        const QFont f = font(faces_.text, square.height());
        p_.setFont(f);
        p_.setPen(colour);
        const double side = square.height() * 10;
        const double advance = QFontMetricsF(f).horizontalAdvance(character);
        // The em box's top lies 0.88 em above the baseline.
        p_.drawText(QPointF(square.left() * 10 + (square.width() * 10 - advance) / 2,
                        square.top() * 10 + 0.88 * side),
            character);
        p_.restore();
    }
    // The face of numbers whose digits stand `inkHeightMm` high on the paper, in the painter's
    // tenths of a millimetre.
    static QFont numberFont(double inkHeightMm, const QString& family)
    {
        QFont f(family);
        f.setPixelSize(1000);
        const double ratio
            = QFontMetricsF(f).tightBoundingRect(QStringLiteral("0123456789")).height() / 1000;
        f.setPixelSize(std::max(1, int(std::ceil(inkHeightMm * 10 / std::max(0.3, ratio)))));
        return f;
    }
    // The size of `digits` in that face, in millimetres.
    static QSizeF numberSize(const QString& digits, double inkHeightMm, const QString& family)
    {
        return QFontMetricsF(numberFont(inkHeightMm, family)).tightBoundingRect(digits).size() / 10;
    }
    // `digits` centred on `centre`, in ink with a white rim so that they read over the grey
    // shape beneath them.
    void number(
        const QPointF& centre, const QString& digits, double inkHeightMm, const QString& family)
    {
        p_.save();
        p_.scale(0.1, 0.1);
        const QFont f = numberFont(inkHeightMm, family);
        const QRectF ink = QFontMetricsF(f).tightBoundingRect(digits);
        const QPointF origin = centre * 10 - ink.center();
        QPainterPath path;
        path.addText(origin, f, digits);
        p_.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(path);
        p_.setFont(f);
        p_.setPen(kInk);
        p_.drawText(origin, digits);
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

// The problem's target lies within its sentence.
bool targetWithin(const SheetProblem& problem)
{
    return problems::splitAtTarget(problem.sentence, problem.position, problem.length).has_value();
}

// The sentence as the child reads it, the kanji set in for the target; the sentence as it is
// when its target does not lie within it.
QString readSentence(const SheetProblem& problem)
{
    const auto split = problems::splitAtTarget(problem.sentence, problem.position, problem.length);
    return split ? split->before + problem.answer + split->after : problem.sentence;
}

// The stroke order of one kanji in its square: the kanji's shape in grey in the sheet's face,
// and the number of each stroke in ink where the stroke begins.
void paintStrokeOrder(SheetPainter& s, const QRectF& square, const QString& kanji,
    const strokes::Model& model, const QString& face)
{
    s.box(square, 0.25, kGuide);
    // The kanji's em box on the square, as the stroke data's grid of 0 to 255 lies on it.
    s.glyph(square, kanji, kShape);
    const auto at
        = [&square](const QPointF& p) { return square.topLeft() + p * (square.width() / 256.0); };
    QList<QLineF> strokes;
    QList<QSizeF> sizes;
    for (qsizetype n = 0; n < model.size(); ++n) {
        strokes << QLineF(at(model[n].start), at(model[n].end));
        // With a little room around the digits for their white rim.
        sizes << SheetPainter::numberSize(QString::number(n + 1), kStrokeNumberHeight, face)
                + QSizeF(0.6, 0.6);
    }
    const QList<QRectF> boxes = strokeNumberBoxes(square, strokes, sizes);
    for (qsizetype n = 0; n < boxes.size(); ++n)
        s.number(boxes[n].center(), QString::number(n + 1), kStrokeNumberHeight, face);
}

void paintWritingPage(SheetPainter& s, const Worksheet& sheet, const SheetFaces& faces)
{
    paintHeader(s, sheet, QStringLiteral("かんじを　かこう"));
    for (int i = 0; i < sheet.problems.size() && i < kProblems; ++i) {
        const SheetProblem& problem = sheet.problems[i];
        const int kanji = int(problem.answer.size());
        const WritingRow row = writingRow(i, int(problem.sentence.size()), kanji);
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
        for (qsizetype t = 0; t < row.trace.size(); ++t) {
            s.square(row.trace[t]);
            s.text(row.trace[t], problem.answer.mid(t % kanji, 1), 8.4, Qt::AlignCenter, kFaint);
        }
        for (int k = 0; k < kanji; ++k) {
            s.square(row.squares[k]);
            const QString character = problem.answer.mid(k, 1);
            const auto model = faces.strokes ? faces.strokes->strokesOf(character) : std::nullopt;
            if (model && !model->isEmpty())
                paintStrokeOrder(s, row.strokeOrder[k], character, *model, faces.text);
        }
    }
}

void paintReadingPage(SheetPainter& s, const Worksheet& sheet)
{
    paintHeader(s, sheet, QStringLiteral("かんじを　よもう"));
    for (int i = 0; i < sheet.problems.size() && i < kProblems; ++i) {
        const SheetProblem& problem = sheet.problems[i];
        const QString shown = readSentence(problem);
        const ReadingRow row = readingRow(i, int(shown.size()), std::max(1, problem.position),
            int(problem.answer.size()), problem.length);
        s.text(row.number, QString::number(i + 1), 5.0);
        for (qsizetype c = 0; c < row.sentence.size(); ++c)
            s.text(row.sentence[c], shown.mid(c, 1), 9.0);
        if (targetWithin(problem))
            s.box(row.readingBox, 0.4);
    }
}

// The teacher's page: each sentence with its kanji in, the reading of the kanji, and the kanji.
void paintAnswerPage(SheetPainter& s, const Worksheet& sheet)
{
    const HeaderLayout h = headerLayout();
    s.text(h.title, QStringLiteral("こたえ　") + sheet.setName, 7.0, Qt::AlignCenter);
    const AnswerRow headings = answerHeadings();
    s.text(headings.sentence, QStringLiteral("もんだい"), 4.5, Qt::AlignLeft | Qt::AlignVCenter);
    s.text(headings.reading, QStringLiteral("よみ"), 4.5, Qt::AlignLeft | Qt::AlignVCenter);
    s.text(headings.kanji, QStringLiteral("かんじ"), 4.5, Qt::AlignCenter);
    for (int i = 0; i < sheet.problems.size() && i < kProblems; ++i) {
        const SheetProblem& problem = sheet.problems[i];
        const AnswerRow row = answerRow(i);
        s.text(row.number, QString::number(i + 1), 5.0);
        s.text(row.sentence, readSentence(problem), 7.0, Qt::AlignLeft | Qt::AlignVCenter);
        const QString reading
            = problems::targetKana(problem.sentence, problem.position, problem.length);
        s.text(row.reading, reading, 7.0, Qt::AlignLeft | Qt::AlignVCenter, kTarget);
        s.text(row.kanji, problem.answer, 14.0, Qt::AlignCenter);
        s.line(QPointF(row.number.left(), problemBand(i).bottom()),
            QPointF(row.kanji.right(), problemBand(i).bottom()));
    }
}

} // namespace

SheetFaces installedFaces()
{
    SheetFaces faces;
    // By the face's name in any language (a Japanese locale lists Klee One as クレー One).
    const QString textbook = ui::listedFamily(ui::kTextbookFamily);
    faces.text = textbook.isEmpty() ? ui::installedFamily(ui::kMincho) : textbook;
    if (auto data = strokes::StrokeData::load(strokes::kKanjidrawData))
        faces.strokes = std::make_shared<const strokes::StrokeData>(std::move(*data));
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
    if (sheet.answers) {
        device.newPage();
        paintAnswerPage(s, sheet);
    }
    return painter.end();
}

std::optional<QByteArray> worksheetPdf(const Worksheet& sheet)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setTitle(sheet.setName);
        writer.setCreator(QStringLiteral("もじぴよ"));
        if (!paintWorksheet(writer, sheet, installedFaces()))
            return std::nullopt;
    }
    // The writer ends a complete file with its trailer and the end-of-file mark.
    if (!buffer.data().startsWith("%PDF-") || !buffer.data().trimmed().endsWith("%%EOF"))
        return std::nullopt;
    return buffer.data();
}

textfile::SaveResult writeWorksheetPdf(const QString& path, const Worksheet& sheet)
{
    const auto pdf = worksheetPdf(sheet);
    if (!pdf)
        return { textfile::SaveStatus::WriteFailed, QStringLiteral("PDFを作れませんでした。") };
    return textfile::writeAtomically(path, *pdf);
}

} // namespace worksheet
