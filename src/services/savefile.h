#pragma once

#include <QString>
#include <functional>

namespace ui
{

class Dialogs;
class MessageBoxes;

// A file the teacher keeps (a CSV table, a PDF worksheet), saved where the save dialog says.
struct SaveRequest {
    QString filter; // as the program writes it: "CSVファイル|*.csv"
    QString fileName; // the name the dialog suggests
    QString extension; // added when the user types none: "csv"
    QString failure; // the message when the file cannot be written
    QString title; // that message's title
};

// Asks with the save dialog (in the documents folder, the home folder where there is none,
// asking before replacing a file) and writes the file there with `write`, which must replace
// any earlier file whole or leave it as it was, and gives why it could not write (an empty
// text when it wrote). A file that cannot be written is reported with the request's message
// and, on the next line, that reason. Nothing is written when the dialog is cancelled. True
// when the file was written.
bool saveWithDialog(Dialogs& dialogs, MessageBoxes& messages, const SaveRequest& request,
    const std::function<QString(const QString& path)>& write);

} // namespace ui
