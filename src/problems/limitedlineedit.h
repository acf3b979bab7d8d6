#pragma once

#include <QLineEdit>

namespace problems {

// A one-line text box that holds at most a given number of characters of what the user types
// or pastes, and never a line break. A text that the program sets is shown whole, as it is.
class LimitedLineEdit : public QLineEdit {
    Q_OBJECT
public:
    LimitedLineEdit(int limit, QWidget* parent = nullptr);

    int limit() const { return limit_; }
    // Sets the text from the program: not cut to the limit.
    void setFieldText(const QString& text);

private:
    void fit(const QString& after);

    int limit_;
    QString accepted_;
    bool fitting_ = false;
};

} // namespace problems
