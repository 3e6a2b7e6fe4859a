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
    // A longer text holding the last one can only take rows away: the rows
    // the last one refused stay refused without being read again.
    m_narrowing = !m_filterText.isEmpty() && text.contains(m_filterText, Qt::CaseInsensitive);
    if (!m_narrowing)
        m_refused.clear();
    m_filterText = text;
    emit filterTextChanged();
    invalidateFilter();
    m_narrowing = false;
}

void TargetFilterProxyModel::setSourceModel(QAbstractItemModel *model)
{
    m_searchTextRole = -1;
    m_refused.clear();
    for (const QMetaObject::Connection &c : std::as_const(m_sourceConnections))
        disconnect(c);
    m_sourceConnections.clear();
    // Any change of the source's rows or their texts makes the verdicts stale.
    if (model) {
        const auto forget = [this] { m_refused.clear(); };
        m_sourceConnections = {connect(model, &QAbstractItemModel::rowsInserted, this, forget),
                               connect(model, &QAbstractItemModel::rowsRemoved, this, forget),
                               connect(model, &QAbstractItemModel::rowsMoved, this, forget),
                               connect(model, &QAbstractItemModel::modelReset, this, forget),
                               connect(model, &QAbstractItemModel::layoutChanged, this, forget),
                               connect(model, &QAbstractItemModel::dataChanged, this, forget)};
    }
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
    if (m_narrowing && !sourceParent.isValid() && size_t(sourceRow) < m_refused.size() && m_refused[size_t(sourceRow)])
        return false;
    const bool accepted = matches(sourceRow, sourceParent);
    if (!sourceParent.isValid()) {
        if (m_refused.size() <= size_t(sourceRow))
            m_refused.resize(size_t(sourceRow) + 1, false);
        m_refused[size_t(sourceRow)] = !accepted;
    }
    return accepted;
}

bool TargetFilterProxyModel::matches(int sourceRow, const QModelIndex &sourceParent) const
{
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
