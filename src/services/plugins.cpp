/*
 * Finds plug-ins in a list of folders, opens them and looks up their functions. The first request
 * for a name searches the folders and stores a library object, loaded or not. Later requests reuse
 * that object, so a plug-in added meanwhile is not noticed.
 */
#include "services/plugins.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ui
{

QStringList pluginFolders()
{
    // An installed program takes the plug-ins of its own installation first, wherever it was
    // installed to.
    const QString programFolder = QCoreApplication::applicationDirPath();
    return { programFolder, QDir(programFolder).filePath(QStringLiteral(MOJIPIYO_PLUGIN_FROM_BIN)),
        QStringLiteral(MOJIPIYO_PLUGIN_BUILD_DIR), QStringLiteral(MOJIPIYO_PLUGIN_INSTALL_DIR) };
}

QString findPlugin(const QString& name, const QStringList& folders)
{
    for (const QString& folder : folders) {
        // QDir takes an empty name as the current directory, which is not in the list.
        if (folder.isEmpty())
            continue;
        const QString path = QDir(folder).filePath(name);
        // The suffix is only for this check; QLibrary adds it again itself when loading.
        if (QFileInfo::exists(path + QStringLiteral(".so")))
            return path;
    }
    return {};
}

LibraryPlugins::LibraryPlugins(QStringList folders)
    : folders_(std::move(folders))
{
}

QFunctionPointer LibraryPlugins::resolve(const QString& name, const char* entry)
{
    auto found = libraries_.find(name);
    if (found == libraries_.end()) {
        auto library = std::make_unique<QLibrary>();
        const QString path = findPlugin(name, folders_);
        if (path.isEmpty())
            qWarning("mojipiyo: the plug-in %s is missing", qPrintable(name));
        else {
            library->setFileName(path);
            if (!library->load())
                qWarning("mojipiyo: %s", qPrintable(library->errorString()));
        }
        // Failures are stored too, so the search and its warning happen once per name.
        found = libraries_.emplace(name, std::move(library)).first;
    }
    QLibrary& library = *found->second;
    // This covers both a missing file, whose library never got a file name, and a failed load.
    if (!library.isLoaded())
        return nullptr;
    const QFunctionPointer function = library.resolve(entry);
    if (!function)
        qWarning("mojipiyo: the plug-in %s has no function %s", qPrintable(name), entry);
    return function;
}

} // namespace ui
