#pragma once

#include <QSortFilterProxyModel>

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

    QString m_filterText;
    mutable const QAbstractItemModel *m_roleSource = nullptr;
    mutable int m_searchTextRole = -1;
};
