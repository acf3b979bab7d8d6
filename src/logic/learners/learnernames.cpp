/*
 * Holds the learner names as a flat Qt list model and wraps each change in the begin and end calls
 * that keep attached views in step.
 */
#include "logic/learners/learnernames.h"

namespace learners
{

LearnerNames::LearnerNames(QObject* parent)
    : QAbstractListModel(parent)
{
}

// Rows of a flat list have no children, so a valid parent counts none.
int LearnerNames::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant LearnerNames::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return names_[index.row()];
}

QString LearnerNames::nameAt(int row) const
{
    return names_.value(row);
}

bool LearnerNames::contains(const QString& name) const
{
    return names_.contains(name, Qt::CaseSensitive);
}

void LearnerNames::setNames(const QStringList& names)
{
    beginResetModel();
    names_ = names;
    endResetModel();
}

void LearnerNames::append(const QString& name)
{
    beginInsertRows({}, count(), count());
    names_ << name;
    endInsertRows();
}

void LearnerNames::removeAt(int row)
{
    // A row outside the list is ignored, since beginRemoveRows needs a range that exists.
    if (row < 0 || row >= count())
        return;
    beginRemoveRows({}, row, row);
    names_.removeAt(row);
    endRemoveRows();
}

} // namespace learners
