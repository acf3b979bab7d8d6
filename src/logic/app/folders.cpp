/*
 * Keeps two absolute, cleaned folder paths and builds file names from them; entering a folder
 * changes working_ alone, not the process's current directory.
 */
#include "logic/app/folders.h"

#include "logic/app/sharedstate.h"

#include <QDir>
#include <QFileInfo>

namespace app
{

Folders::Folders(QString programFolder)
    : program_(QDir::cleanPath(QFileInfo(programFolder).absoluteFilePath()))
    , working_(program_)
{
}

bool Folders::enter(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QFileInfo info(folder);
    if (!info.isDir())
        return false;
    working_ = QDir::cleanPath(info.absoluteFilePath());
    return true;
}

bool Folders::enterSaveLocation(const QString& savePath)
{
    return enter(saveFolder(savePath));
}

QString Folders::saveFolder(const QString& savePath) const
{
    // Compared exactly; any other text is taken as a folder path.
    return savePath == kAppPath ? program_ : savePath;
}

QString Folders::inWorking(const QString& fileName) const
{
    return QDir(working_).filePath(fileName);
}

QString Folders::inProgram(const QString& fileName) const
{
    return QDir(program_).filePath(fileName);
}

} // namespace app
