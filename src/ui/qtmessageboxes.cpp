/*
 * Asks or tells the user something in a modal Qt box with plain text, and turns the button pressed
 * into an Answer.
 */
#include "ui/qtmessageboxes.h"

#include "services/messagetext.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace ui
{

Answer QtMessageBoxes::show(const QString& prompt, const QString& title, Buttons buttons)
{
    QString text = prompt;
    // Pairs go first: "a\r\nb" becomes "a\rb", while replacing the line feed first would leave two
    // breaks. fitMessage thus gets one character per break.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(QChar(10), QChar(13));
    text = fitMessage(text);
    text.replace(QChar(13), QChar(10));

    QMessageBox box(
        QMessageBox::NoIcon, title, text, QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    if (buttons == Buttons::Ok) {
        QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
        box.exec();
        return Answer::Ok;
    }
    QPushButton* yesButton = box.addButton(QStringLiteral("はい"), QMessageBox::YesRole);
    QPushButton* noButton = box.addButton(QStringLiteral("いいえ"), QMessageBox::NoRole);
    box.setDefaultButton(yesButton);
    // Escape or closing the box counts as いいえ, so the answer is then No.
    box.setEscapeButton(noButton);
    box.exec();
    return box.clickedButton() == yesButton ? Answer::Yes : Answer::No;
}

} // namespace ui
