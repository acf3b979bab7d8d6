#pragma once

#include <QPlainTextEdit>

namespace problems {

// The multi-line text box of a problem's sentence. Enter belongs to the screen (it presses
// the default button), and a line break pasted into the box is dropped, so the sentence is
// always one line. Holds at most a given number of characters of what the user types or
// pastes; a text that the program sets is shown whole.
class SentenceBox : public QPlainTextEdit {
    Q_OBJECT
public:
    SentenceBox(int limit, QWidget* parent = nullptr);

    int limit() const { return limit_; }
    QString text() const;
    // Sets the text from the program: not cut to the limit.
    void setFieldText(const QString& text);

private:
    void fit();

    int limit_;
    QString accepted_;
    bool fitting_ = false;
};

} // namespace problems
