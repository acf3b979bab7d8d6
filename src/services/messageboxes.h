#pragma once

#include <QString>
#include <QStringList>

namespace ui
{

enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

// Joins prompt lines the way the program's messages do: one carriage return between lines.
QString joinLines(const QStringList& lines);

// Modal message boxes: a prompt, a title, OK or Yes and No, no icon.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    virtual Answer show(const QString& prompt, const QString& title, Buttons buttons) = 0;

    void ok(const QString& prompt, const QString& title) { show(prompt, title, Buttons::Ok); }
    bool yes(const QString& prompt, const QString& title)
    {
        return show(prompt, title, Buttons::YesNo) == Answer::Yes;
    }
};

} // namespace ui
