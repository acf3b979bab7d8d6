#pragma once

#include <QListWidget>
#include <QString>

namespace ui
{

// A folder list: the folders from the root down to the current folder, each one step further
// in, then the current folder's subfolders. Double-clicking (or Enter on) a folder opens it;
// every change of the current folder, by the user or by setPath, emits pathChanged.
class FolderList : public QListWidget
{
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    QString path() const { return path_; }
    // Opens `folder`; returns false, and changes nothing, when it is not a readable folder.
    bool setPath(const QString& folder);

signals:
    void pathChanged(const QString& path);

private:
    void fill();
    QString path_;
};

} // namespace ui
