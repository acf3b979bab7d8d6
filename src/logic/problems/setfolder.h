#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

namespace problems
{

// The problem set files of a folder: the names of its files (or links to files) whose names
// end in ".ka1" in any case and do not begin with a dot, in natural order (numbers by their value,
// "2ようび.ka1" before "10たしざん.ka1"). Whether a file can be read is found out when it is
// opened. One pass over the folder, with no look-up per file when the folder itself says what each
// entry is.
QStringList setFileNames(const QString& folder);

// The sets of a folder as a list of one column, for the list that shows them: row i's text is
// the i-th name. Read only; it holds the names and nothing per row, so ten thousand sets cost
// one list of names.
class SetFileList : public QAbstractListModel
{
public:
    explicit SetFileList(QObject* parent = nullptr);

    // Puts `names` in place of the list (a reset: nothing stays chosen).
    void setNames(QStringList names);
    const QStringList& names() const { return names_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QStringList names_;
};

} // namespace problems
