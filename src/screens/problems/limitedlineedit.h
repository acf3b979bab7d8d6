#pragma once

#include <QLineEdit>
#include <functional>

namespace problems
{

// A one-line text box that holds at most a given number of characters of what the user types
// or pastes, and never a line break. A text that the program sets is shown whole, as it is.
class LimitedLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    LimitedLineEdit(int limit, QWidget* parent = nullptr);

    int limit() const { return limit_; }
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
    void fit(const QString& after);

    int limit_;
    QString accepted_;
    bool fitting_ = false;
    Rule rule_;
};

} // namespace problems
