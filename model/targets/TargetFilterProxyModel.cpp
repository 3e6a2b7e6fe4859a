#include "TargetFilterProxyModel.h"

#include <QtQml/qqml.h>

TargetFilterProxyModel::TargetFilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
}

void TargetFilterProxyModel::registerQml()
{
    qmlRegisterType<TargetFilterProxyModel>("Zelmora.Models.Common", 1, 0, "TargetFilterProxyModel");
}

QString TargetFilterProxyModel::filterText() const
{
    return m_filterText;
}

void TargetFilterProxyModel::setFilterText(const QString &text)
{
    if (text == m_filterText)
        return;
    m_filterText = text;
    emit filterTextChanged();
    invalidateFilter();
}

int TargetFilterProxyModel::sourceIndex(int proxyRow) const
{
    const QModelIndex source = mapToSource(index(proxyRow, 0));
    return source.isValid() ? source.row() : -1;
}

bool TargetFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_filterText.isEmpty())
        return true;
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return false;
    const QModelIndex idx = source->index(sourceRow, 0, sourceParent);
    if (!idx.isValid())
        return false;
    const QHash<int, QByteArray> roles = source->roleNames();
    const int role = roles.key(QByteArrayLiteral("searchText"), -1);
    if (role < 0)
        return false;
    const QString text = idx.data(role).toString();
    return !text.isEmpty() && text.contains(m_filterText, Qt::CaseInsensitive);
}
