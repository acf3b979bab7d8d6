#pragma once

#include <QPlainTextEdit>
#include <functional>

namespace problems
{

// The multi-line text box of a problem's sentence. Enter belongs to the screen (it presses
// the default button), and a line break pasted into the box is dropped, so the sentence is
// always one line. Holds at most a given number of characters of what the user types or
// pastes; a text that the program sets is shown whole.
class SentenceBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    SentenceBox(int limit, QWidget* parent = nullptr);

    int limit() const { return limit_; }
    QString text() const;
    // Sets the text from the program: not cut to the limit.
    void setFieldText(const QString& text);

    // A rule for what the user types or pastes: it gives the reason why a text cannot stand
    // in the field, or an empty text. An edit that makes a text keeping the rule break it is
    // undone and `refused` tells the reason; a text that the program sets is not judged.
    using Rule = std::function<QString(const QString&)>;
    void setRule(Rule rule) { rule_ = std::move(rule); }

signals:
    void refused(const QString& reason);

private:
    void fit();

    int limit_;
    QString accepted_;
    bool fitting_ = false;
    Rule rule_;
};

} // namespace problems
