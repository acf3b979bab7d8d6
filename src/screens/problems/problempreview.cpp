/*
 * Shows one problem as two sentences, the answer set in for reading and the target in red for
 * writing, with a line for faults beneath. The constructor builds the labels and grid; afterwards
 * showProblem fills all three texts, while showRefusal replaces only the bottom line and holds it
 * there until showProblem receives different fields.
 */
#include "screens/problems/problempreview.h"

#include "logic/problems/problemcheck.h"
#include "ui/fonts.h"
#include "ui/widgets.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>

namespace problems
{

ProblemPreview::ProblemPreview(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("picmihon"));
    setWindowTitle(QStringLiteral("見本（子どもに見える問題）"));
    ui::setBackground(this, QColor(0xFF, 0xFF, 0xFF));
    auto caption = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(ui::makeFont(ui::kPGothic, 10));
        return l;
    };
    lblyomu_caption = caption("lblyomu_caption", QStringLiteral("かんじをよむ"));
    lblkaku_caption = caption("lblkaku_caption", QStringLiteral("かんじをかく"));
    lblmihonyomu = new QLabel(this);
    lblmihonyomu->setObjectName(QStringLiteral("lblmihonyomu"));
    lblmihonyomu->setTextFormat(Qt::PlainText);
    lblmihonkaku = new QLabel(this);
    lblmihonkaku->setObjectName(QStringLiteral("lblmihonkaku"));
    // Only this label needs markup, for the red target, so whatever goes into it is HTML-escaped
    // first; the reading label is plain text and takes its sentence raw.
    lblmihonkaku->setTextFormat(Qt::RichText);
    lblcheck = new QLabel(this);
    lblcheck->setObjectName(QStringLiteral("lblcheck"));
    lblcheck->setFont(ui::makeFont(ui::kPGothic, 11));
    lblcheck->setWordWrap(true);
    ui::setTextColour(lblcheck, QColor(0xFF, 0x00, 0x00));
    setSentenceFont(ui::makeFont(ui::kMincho, 20.25));

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblyomu_caption, 0, 0);
    grid->addWidget(lblmihonyomu, 0, 1);
    grid->addWidget(lblkaku_caption, 1, 0);
    grid->addWidget(lblmihonkaku, 1, 1);
    grid->addWidget(lblcheck, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowMinimumHeight(0, 40);
    grid->setRowMinimumHeight(1, 40);
    grid->setRowMinimumHeight(2, 24);
}

void ProblemPreview::setSentenceFont(const QFont& font)
{
    lblmihonyomu->setFont(font);
    lblmihonkaku->setFont(font);
    // As tall from the start as with a sentence and two lines of a fault in it, so that the
    // window keeps the place it was given below the editor.
    for (QLabel* sentence : { lblmihonyomu, lblmihonkaku })
        sentence->setMinimumHeight(QFontMetrics(font).height());
    lblcheck->setMinimumHeight(2 * QFontMetrics(lblcheck->font()).lineSpacing());
}

void ProblemPreview::showProblem(const ProblemFields& fields, const QString& fault)
{
    // Compares with the fields of the last full showing: a repeated call with equal fields would
    // otherwise wipe the refusal at once. While it stands, a new fault for the same fields is not
    // shown either.
    if (refusal_shown_ && fields == shown_)
        return;
    refusal_shown_ = false;
    shown_ = fields;
    // A fault skips the split altogether, so the numbers are used only for a problem reported as
    // usable.
    const auto split = fault.isEmpty()
        ? splitAtTarget(fields.sentence, fieldValue(fields.position), fieldValue(fields.length))
        : std::nullopt;
    if (split) {
        // With before "A", target "B", after "C" and answer "X", the reading line shows "AXC" and
        // the writing line "ABC" with the B in red.
        lblmihonyomu->setText(split->before + fields.answer + split->after);
        lblmihonkaku->setText(split->before.toHtmlEscaped()
            + QStringLiteral("<span style=\"color:#ff0000\">") + split->target.toHtmlEscaped()
            + QStringLiteral("</span>") + split->after.toHtmlEscaped());
    } else {
        // Nothing to set in: the sentence as it stands.
        lblmihonyomu->setText(fields.sentence);
        lblmihonkaku->setText(fields.sentence.toHtmlEscaped());
    }
    lblcheck->setText(fault);
}

void ProblemPreview::showRefusal(const QString& reason)
{
    // shown_ stays as it was, so the next showProblem can tell whether the fields have changed
    // since.
    refusal_shown_ = true;
    lblcheck->setText(reason);
}

} // namespace problems
