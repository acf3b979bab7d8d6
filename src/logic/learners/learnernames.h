#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace learners
{

// The learner names of the learner dialog, in the order of the learner list file, new
// learners at the end (not sorted). The list box draws them; the dialog changes them only
// through the functions below. Read-only for the view.
class LearnerNames : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit LearnerNames(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const QStringList& names() const { return names_; }
    int count() const { return int(names_.size()); }
    // The name of `row`, or an empty text outside the list.
    QString nameAt(int row) const;
    // Whether the list holds exactly this name (character by character).
    bool contains(const QString& name) const;

    void setNames(const QStringList& names);
    void append(const QString& name);
    void removeAt(int row);
    void clear() { setNames({}); }

private:
    QStringList names_;
};

} // namespace learners
