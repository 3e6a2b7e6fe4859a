#include "TargetFilterProxyModel.h"

#include "model/ModelQml.h"

#include <QtQml/qqml.h>

#include <algorithm>
#include <numeric>

namespace {
// The runs of changed rows told one by one, from the top: enough for what a
// view shows, so that it keeps and reuses its rows. The rest is told as one
// removal and one insertion: following thousands of small ranges costs a
// view far more (and a reset more still: it would build its rows anew).
constexpr size_t kMaxRuns = 64;

// Rows only the old list holds (old positions begin..end-1), or rows only
// the new one holds (its positions begin..end-1, to go in before old `at`).
struct Run {
    bool insert;
    int at;
    int begin;
    int end;
};
} // namespace

TargetFilterProxyModel::TargetFilterProxyModel(QObject *parent)
    : QAbstractProxyModel(parent)
{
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
    // A longer text holding the last one can only take rows away: only the
    // rows kept so far are read again.
    const bool narrowing = !m_filterText.isEmpty() && text.contains(m_filterText, Qt::CaseInsensitive);
    m_filterText = text;
    emit filterTextChanged();
    applyRows(filtered(narrowing ? m_rows : allSourceRows(0, sourceModel() ? sourceModel()->rowCount() - 1 : -1)));
}

void TargetFilterProxyModel::setSourceModel(QAbstractItemModel *model)
{
    beginResetModel();
    for (const QMetaObject::Connection &c : std::as_const(m_sourceConnections))
        disconnect(c);
    m_sourceConnections.clear();
    m_searchTextRole = -1;
    QAbstractProxyModel::setSourceModel(model);
    if (model) {
        using M = QAbstractItemModel;
        using P = TargetFilterProxyModel;
        m_sourceConnections = {
            connect(model, &M::rowsAboutToBeRemoved, this, &P::sourceRowsAboutToBeRemoved),
            connect(model, &M::rowsRemoved, this, &P::sourceRowsRemoved),
            connect(model, &M::rowsInserted, this, &P::sourceRowsInserted),
            connect(model, &M::dataChanged, this, &P::sourceDataChanged),
            connect(model, &M::modelAboutToBeReset, this, &P::sourceResetBegins),
            connect(model, &M::modelReset, this, &P::sourceResetEnds),
            connect(model, &M::layoutAboutToBeChanged, this, &P::sourceResetBegins),
            connect(model, &M::layoutChanged, this, &P::sourceResetEnds),
            connect(model, &M::rowsAboutToBeMoved, this, &P::sourceResetBegins),
            connect(model, &M::rowsMoved, this, &P::sourceResetEnds),
            connect(model, &QObject::destroyed, this, [this] {
                beginResetModel();
                m_rows.clear();
                endResetModel();
            }),
        };
    }
    m_rows = filtered(allSourceRows(0, model ? model->rowCount() - 1 : -1));
    endResetModel();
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
    return proxyRow >= 0 && size_t(proxyRow) < m_rows.size() ? m_rows[size_t(proxyRow)] : -1;
}

bool TargetFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_filterText.isEmpty())
        return true;
    const QAbstractItemModel *source = sourceModel();
    const int role = searchTextRole();
    if (!source || role < 0)
        return false;
    const QString text = source->index(sourceRow, 0, sourceParent).data(role).toString();
    return !text.isEmpty() && text.contains(m_filterText, Qt::CaseInsensitive);
}

std::vector<int> TargetFilterProxyModel::allSourceRows(int first, int last) const
{
    std::vector<int> rows(size_t(std::max(0, last - first + 1)));
    std::iota(rows.begin(), rows.end(), first);
    return rows;
}

std::vector<int> TargetFilterProxyModel::filtered(const std::vector<int> &candidates) const
{
    if (m_filterText.isEmpty())
        return candidates;
    std::vector<int> kept;
    for (const int row : candidates) {
        if (filterAcceptsRow(row, QModelIndex()))
            kept.push_back(row);
    }
    return kept;
}

void TargetFilterProxyModel::applyRows(std::vector<int> rows)
{
    const std::vector<int> &old = m_rows;
    // The runs of rows only the old list or only the new one holds, from
    // the top, as the view shows them.
    std::vector<Run> runs;
    size_t i = 0;
    size_t j = 0;
    while ((i < old.size() || j < rows.size()) && runs.size() < kMaxRuns) {
        if (i < old.size() && j < rows.size() && old[i] == rows[j]) {
            ++i;
            ++j;
        } else if (j == rows.size() || (i < old.size() && old[i] < rows[j])) {
            const size_t start = i;
            while (i < old.size() && (j == rows.size() || old[i] < rows[j]))
                ++i;
            runs.push_back({false, int(start), int(start), int(i)});
        } else {
            const size_t start = j;
            while (j < rows.size() && (i == old.size() || rows[j] < old[i]))
                ++j;
            runs.push_back({true, int(i), int(start), int(j)});
        }
    }
    // Below them, the rest as one removal and one insertion between the
    // rows that stay at the end.
    size_t suffix = 0;
    while (i + suffix < old.size() && j + suffix < rows.size() && old[old.size() - 1 - suffix] == rows[rows.size() - 1 - suffix])
        ++suffix;
    if (old.size() > i + suffix)
        runs.push_back({false, int(i), int(i), int(old.size() - suffix)});
    if (rows.size() > j + suffix)
        runs.push_back({true, int(old.size() - suffix), int(j), int(rows.size() - suffix)});
    // From the last run back, so each run's place among the old rows holds.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        if (run->insert) {
            beginInsertRows(QModelIndex(), run->at, run->at + run->end - run->begin - 1);
            m_rows.insert(m_rows.begin() + run->at, rows.begin() + run->begin, rows.begin() + run->end);
            endInsertRows();
        } else {
            beginRemoveRows(QModelIndex(), run->begin, run->end - 1);
            m_rows.erase(m_rows.begin() + run->begin, m_rows.begin() + run->end);
            endRemoveRows();
        }
    }
}

std::pair<int, int> TargetFilterProxyModel::positionsOf(int first, int last) const
{
    const auto from = std::lower_bound(m_rows.begin(), m_rows.end(), first);
    const auto to = std::upper_bound(from, m_rows.end(), last);
    return {int(from - m_rows.begin()), int(to - m_rows.begin())};
}

void TargetFilterProxyModel::sourceRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid() || m_resetting)
        return;
    const auto [from, to] = positionsOf(first, last);
    if (from == to)
        return;
    beginRemoveRows(QModelIndex(), from, to - 1);
    m_rows.erase(m_rows.begin() + from, m_rows.begin() + to);
    endRemoveRows();
}

void TargetFilterProxyModel::sourceRowsRemoved(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid() || m_resetting)
        return;
    const int count = last - first + 1;
    for (auto it = std::lower_bound(m_rows.begin(), m_rows.end(), first); it != m_rows.end(); ++it)
        *it -= count;
}

void TargetFilterProxyModel::sourceRowsInserted(const QModelIndex &parent, int first, int last)
{
    if (parent.isValid() || m_resetting)
        return;
    const int count = last - first + 1;
    const auto at = std::lower_bound(m_rows.begin(), m_rows.end(), first);
    for (auto it = at; it != m_rows.end(); ++it)
        *it += count;
    const std::vector<int> kept = filtered(allSourceRows(first, last));
    if (kept.empty())
        return;
    const int position = int(at - m_rows.begin());
    beginInsertRows(QModelIndex(), position, position + int(kept.size()) - 1);
    m_rows.insert(m_rows.begin() + position, kept.begin(), kept.end());
    endInsertRows();
}

void TargetFilterProxyModel::sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    if (topLeft.parent().isValid() || m_resetting || !topLeft.isValid() || !bottomRight.isValid())
        return;
    const int first = topLeft.row();
    const int last = bottomRight.row();
    // A changed text may bring a row in or take it out.
    if (!m_filterText.isEmpty()) {
        const auto [from, to] = positionsOf(first, last);
        std::vector<int> rows(m_rows.begin(), m_rows.begin() + from);
        const std::vector<int> kept = filtered(allSourceRows(first, last));
        rows.insert(rows.end(), kept.begin(), kept.end());
        rows.insert(rows.end(), m_rows.begin() + to, m_rows.end());
        applyRows(std::move(rows));
    }
    const auto [from, to] = positionsOf(first, last);
    if (from < to)
        emit dataChanged(index(from, topLeft.column()), index(to - 1, bottomRight.column()), roles);
}

void TargetFilterProxyModel::sourceResetBegins()
{
    if (m_resetting)
        return;
    m_resetting = true;
    beginResetModel();
}

void TargetFilterProxyModel::sourceResetEnds()
{
    if (!m_resetting)
        return;
    const QAbstractItemModel *source = sourceModel();
    m_rows = filtered(allSourceRows(0, source ? source->rowCount() - 1 : -1));
    m_resetting = false;
    endResetModel();
}

QModelIndex TargetFilterProxyModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || size_t(row) >= m_rows.size() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex TargetFilterProxyModel::parent(const QModelIndex &) const
{
    return {};
}

int TargetFilterProxyModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TargetFilterProxyModel::columnCount(const QModelIndex &parent) const
{
    const QAbstractItemModel *source = sourceModel();
    return parent.isValid() || !source ? 0 : source->columnCount();
}

bool TargetFilterProxyModel::hasChildren(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_rows.empty();
}

QModelIndex TargetFilterProxyModel::mapToSource(const QModelIndex &proxyIndex) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!source || !proxyIndex.isValid() || proxyIndex.model() != this || size_t(proxyIndex.row()) >= m_rows.size())
        return {};
    return source->index(m_rows[size_t(proxyIndex.row())], proxyIndex.column());
}

QModelIndex TargetFilterProxyModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid() || sourceIndex.parent().isValid() || sourceIndex.model() != sourceModel())
        return {};
    const auto it = std::lower_bound(m_rows.begin(), m_rows.end(), sourceIndex.row());
    if (it == m_rows.end() || *it != sourceIndex.row())
        return {};
    return index(int(it - m_rows.begin()), sourceIndex.column());
}
