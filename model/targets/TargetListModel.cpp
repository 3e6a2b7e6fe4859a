#include "TargetListModel.h"

#include "model/ModelQml.h"

#include <QtQml/qqml.h>

TargetListModel::TargetListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void TargetListModel::registerQml()
{
    qmlRegisterType<TargetListModel>(ModelQml::targetModelsUri, 1, 0, "TargetListModel");
}

int TargetListModel::count() const
{
    return rowCount();
}

TargetListHandler *TargetListModel::handler() const
{
    return m_handler.data();
}

void TargetListModel::setHandler(TargetListHandler *h)
{
    if (h == m_handler.data())
        return;
    if (m_handler)
        disconnect(m_handler.data(), nullptr, this, nullptr);
    beginResetModel();
    m_handler = h;
    endResetModel();
    if (h) {
        connect(h, &TargetListHandler::changed, this, &TargetListModel::onHandlerChanged);
        connect(h, &QObject::destroyed, this, &TargetListModel::onHandlerDestroyed);
    }
    emit handlerChanged();
    emit countChanged();
}

void TargetListModel::onHandlerDestroyed()
{
    // The guarded pointer is already null; show the empty table.
    beginResetModel();
    m_handler.clear();
    endResetModel();
    emit handlerChanged();
    emit countChanged();
}

bool TargetListModel::isBlock() const
{
    return m_isBlock;
}

void TargetListModel::setIsBlock(bool b)
{
    if (b == m_isBlock)
        return;
    beginResetModel();
    m_isBlock = b;
    endResetModel();
    emit isBlockChanged();
    emit countChanged();
}

QStringList TargetListModel::typeOptions() const
{
    return m_typeOptions;
}

void TargetListModel::setTypeOptions(const QStringList &options)
{
    if (options == m_typeOptions)
        return;
    m_typeOptions = options;
    emit typeOptionsChanged();
}

bool TargetListModel::hasRow(int row) const
{
    return m_handler && row >= 0 && row < m_handler->getTargetListCount(m_isBlock);
}

QString TargetListModel::getType(int row) const
{
    return hasRow(row) ? m_handler->getTargetType(m_isBlock, row) : QString();
}

QString TargetListModel::getValue(int row) const
{
    return hasRow(row) ? m_handler->getTargetName(m_isBlock, row) : QString();
}

int TargetListModel::getMatchType(int row) const
{
    return hasRow(row) ? m_handler->getMatchType(m_isBlock, row) : 0;
}

void TargetListModel::updateTarget(int row, const QString &type, const QString &value)
{
    if (!hasRow(row))
        return;
    if (type == getType(row) && value == getValue(row))
        return;
    m_updating = true;
    m_handler->updateTarget(m_isBlock, row, type, value);
    m_updating = false;
    const QModelIndex idx = index(row, 0);
    emit dataChanged(idx, idx, {TypeRole, ValueRole, SearchTextRole});
}

void TargetListModel::setMatchType(int row, int matchType)
{
    if (!hasRow(row) || matchType == getMatchType(row))
        return;
    m_updating = true;
    m_handler->setMatchType(m_isBlock, row, matchType);
    m_updating = false;
    const QModelIndex idx = index(row, 0);
    emit dataChanged(idx, idx, {MatchTypeRole});
}

void TargetListModel::removeTarget(int row)
{
    if (!hasRow(row))
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_updating = true;
    m_handler->removeTarget(m_isBlock, row);
    m_updating = false;
    endRemoveRows();
    emit countChanged();
}

QStringList TargetListModel::matchTypeOptions() const
{
    return {tr("Contains"), tr("Exact"), tr("Starts With"), tr("Ends With"), tr("Regex")};
}

void TargetListModel::onHandlerChanged()
{
    if (m_updating)
        return;
    beginResetModel();
    endResetModel();
    emit countChanged();
}

int TargetListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_handler)
        return 0;
    return m_handler->getTargetListCount(m_isBlock);
}

QVariant TargetListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.column() != 0 || !hasRow(index.row()))
        return {};
    const int row = index.row();
    switch (role) {
    case TypeRole:
        return getType(row);
    case ValueRole:
        return getValue(row);
    case MatchTypeRole:
        return QString::number(getMatchType(row));
    case SearchTextRole:
        return getType(row) + QLatin1Char(' ') + getValue(row);
    case IconRole:
        return QStringLiteral("qrc:/resources/icons/list_entry_remove_icon.svg");
    default:
        return {};
    }
}

QHash<int, QByteArray> TargetListModel::roleNames() const
{
    return {
        {TypeRole, "type"},
        {ValueRole, "value"},
        {MatchTypeRole, "matchType"},
        {SearchTextRole, "searchText"},
        {IconRole, "icon"},
    };
}
