#include "TargetFilterProxyModel.h"

#include "model/ModelQml.h"

#include <QtQml/qqml.h>

TargetFilterProxyModel::TargetFilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
}

void TargetFilterProxyModel::registerQml()
{
    qmlRegisterType<TargetFilterProxyModel>(ModelQml::targetModelsUri, 1, 0, "TargetFilterProxyModel");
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

void TargetFilterProxyModel::setSourceModel(QAbstractItemModel *model)
{
    m_searchTextRole = -1;
    QSortFilterProxyModel::setSourceModel(model);
}

// Looked up once per source, not once per row of every filter pass; a list
// model without the role yet is asked again, since it gains roles with rows.
int TargetFilterProxyModel::searchTextRole() const
{
    const QAbstractItemModel *source = sourceModel();
    if (source != m_roleSource || m_searchTextRole < 0) {
        m_roleSource = source;
        m_searchTextRole = source ? source->roleNames().key(QByteArrayLiteral("searchText"), -1) : -1;
    }
    return m_searchTextRole;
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
    const int role = searchTextRole();
    if (role < 0)
        return false;
    const QString text = idx.data(role).toString();
    return !text.isEmpty() && text.contains(m_filterText, Qt::CaseInsensitive);
}
