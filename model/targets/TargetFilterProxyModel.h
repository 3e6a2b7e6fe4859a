#pragma once

#include <QSortFilterProxyModel>

#include <vector>

// Filters any model with a "searchText" role by the text the user types.
class TargetFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged)

public:
    explicit TargetFilterProxyModel(QObject *parent = nullptr);

    static void registerQml();

    QString filterText() const;
    void setFilterText(const QString &text);

    Q_INVOKABLE int sourceIndex(int proxyRow) const;

    void setSourceModel(QAbstractItemModel *model) override;

signals:
    void filterTextChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int searchTextRole() const;
    bool matches(int sourceRow, const QModelIndex &sourceParent) const;

    QString m_filterText;
    mutable const QAbstractItemModel *m_roleSource = nullptr;
    mutable int m_searchTextRole = -1;
    // The source rows the present text refused, by row; empty when unknown.
    mutable std::vector<bool> m_refused;
    bool m_narrowing = false;
    QList<QMetaObject::Connection> m_sourceConnections;
};
