#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace ui
{

// What an open or save dialog is asked to show. `filter` is written as the program writes
// it: description and pattern pairs joined by "|" ("漢字問題１年|*.ka1|漢字問題ファイル|*.kam").
struct FileRequest {
    QString folder;
    QString filter;
    QString fileName;
    QString defaultExtension; // save only: added when the user types none
    bool confirmOverwrite = false; // save only: ask before replacing a file
};

struct FontChoice {
    QString face;
    bool bold = false;
    bool italic = false;
};

// A colour as 0xAARRGGBB (what QColor::rgba() gives), so that the interface needs no Qt Gui.
using Rgba = quint32;

// The standard dialogs. Each returns nothing when the user cancels it.
class Dialogs
{
public:
    virtual ~Dialogs() = default;
    virtual std::optional<QString> openFile(const FileRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileRequest& request) = 0;
    virtual std::optional<Rgba> chooseColor(Rgba initial) = 0;
    virtual std::optional<FontChoice> chooseFont(const FontChoice& preset) = 0;
};

// "a|*.x|b|*.y" as Qt writes it: "a (*.x);;b (*.y)".
QString qtFileFilter(const QString& filter);

} // namespace ui
