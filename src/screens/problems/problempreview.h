#pragma once

#include "logic/problems/problemcheck.h"

#include <QWidget>

class QLabel;

namespace problems
{

struct ProblemFields;

// The problem in the editor's fields as the child will see it, in both kinds of practice:
// for reading the sentence with the kanji set in, for writing the kana sentence with the
// target in red. Below, what keeps the problem from being used, in red. A small window of
// its own that stands below the editor.
class ProblemPreview : public QWidget
{
    Q_OBJECT
public:
    explicit ProblemPreview(QWidget* parent);

    // Shows the problem of the four fields; `fault` is the reason it cannot be used (empty
    // when it can). A refusal told since the fields last changed stays shown instead.
    void showProblem(const ProblemFields& fields, const QString& fault);
    // Tells why what was just typed was refused, until the problem next changes.
    void showRefusal(const QString& reason);

    // The font of the two sentences (the quiz's face).
    void setSentenceFont(const QFont& font);

private:
    QLabel* lblyomu_caption;
    QLabel* lblmihonyomu;
    QLabel* lblkaku_caption;
    QLabel* lblmihonkaku;
    QLabel* lblcheck;
    ProblemFields shown_;
    bool refusal_shown_ = false;
};

} // namespace problems
