#pragma once

#include <QString>

namespace app
{

// The program's folder, where all of its own files live, and the working folder that the
// program enters before it opens files by bare name.
class Folders
{
public:
    explicit Folders(QString programFolder);

    const QString& program() const { return program_; }
    const QString& working() const { return working_; }

    // Enters a folder; returns false, and stays where it was, when it does not exist.
    bool enter(const QString& folder);
    bool enterProgram() { return enter(program_); }
    // Enters the save location: the program's folder for "app_path", else the folder named.
    bool enterSaveLocation(const QString& savePath);

    // A bare file name in the working folder, or in the program's folder.
    QString inWorking(const QString& fileName) const;
    QString inProgram(const QString& fileName) const;

    // The folder that a save location names: the program's folder for "app_path".
    QString saveFolder(const QString& savePath) const;

private:
    QString program_;
    QString working_;
};

} // namespace app
