#pragma once

#include <QLibrary>
#include <QStringList>
#include <map>
#include <memory>

namespace ui
{

// The program's plug-ins: shared objects built next to the program and installed into its
// library folder, each the one part of the program linked with a large Qt module (Qt
// Multimedia, Qt Charts, Qt Print Support), so that the program opens that module only when
// it is first used.
class Plugins
{
public:
    virtual ~Plugins() = default;
    // The function `entry` of the plug-in `name` (its file name without ".so"), opening the
    // plug-in first; nullptr when the plug-in is missing, cannot be opened or lacks the
    // function. A plug-in once opened stays open until the program ends.
    virtual QFunctionPointer resolve(const QString& name, const char* entry) = 0;
};

// Where the program looks for its plug-ins, in order: its own folder, the library folder of
// the installation it was started from, the build folder and the installed library folder.
QStringList pluginFolders();

// The path (without ".so") of the plug-in `name` in the first of `folders` that holds it;
// empty when none does.
QString findPlugin(const QString& name, const QStringList& folders);

// The plug-ins opened with QLibrary from the first of `folders` that holds them.
class LibraryPlugins : public Plugins
{
public:
    explicit LibraryPlugins(QStringList folders = pluginFolders());
    QFunctionPointer resolve(const QString& name, const char* entry) override;

private:
    QStringList folders_;
    // The libraries opened or tried, by plug-in name; a failed one is not tried again.
    std::map<QString, std::unique_ptr<QLibrary>> libraries_;
};

} // namespace ui
