/*
 * Shows one folder's place in the tree as an indented list. Each item carries its absolute path in
 * Qt::UserRole, which activation hands to setPath; that checks the folder, stores it and has fill
 * rebuild every row from path_ before pathChanged goes out.
 */
#include "ui/folderlist.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>

namespace ui
{

FolderList::FolderList(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The path is taken out of the item as a string first, since fill deletes the item in clear().
    connect(this, &QListWidget::itemActivated, this,
        [this](QListWidgetItem* item) { setPath(item->data(Qt::UserRole).toString()); });
}

bool FolderList::setPath(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable())
        return false;
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    path_ = clean;
    fill();
    emit pathChanged(path_);
    return true;
}

void FolderList::fill()
{
    clear();
    QFileIconProvider icons;
    const QIcon closed = icons.icon(QFileIconProvider::Folder);
    QStringList chain;
    QDir dir(path_);
    chain.prepend(dir.absolutePath());
    while (dir.cdUp())
        chain.prepend(dir.absolutePath());

    // For /usr/share the chain gets 0, 2 and 4 spaces; depth ends at 3, so subfolders get 6.
    int depth = 0;
    QListWidgetItem* current = nullptr;
    for (const QString& folder : chain) {
        // fileName() is empty for the root, so its path is shown instead.
        const QString name = folder == QLatin1String("/") ? folder : QFileInfo(folder).fileName();
        auto* item = new QListWidgetItem(closed, QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setData(Qt::UserRole, folder);
        current = item;
        ++depth;
    }
    const auto subfolders
        = QDir(path_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name);
    for (const QFileInfo& sub : subfolders) {
        auto* item = new QListWidgetItem(
            closed, QString(depth * 2, QLatin1Char(' ')) + sub.fileName(), this);
        item->setData(Qt::UserRole, sub.absoluteFilePath());
    }
    // Making a row current does not activate it, so setPath is not entered again.
    if (current)
        setCurrentItem(current);
}

} // namespace ui
