#pragma once

#include <QAbstractProxyModel>

#include <vector>

// Filters any model with a "searchText" role by the text the user types.
// The rows kept are a flat, ordered list of source rows: a new text is
// judged in one pass and the view is told in a few large row ranges, not
// one range per run of dropped rows.
class TargetFilterProxyModel : public QAbstractProxyModel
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

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;

signals:
    void filterTextChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const;

private:
    int searchTextRole() const;
    // The kept rows among `candidates` (ascending source rows).
    std::vector<int> filtered(const std::vector<int> &candidates) const;
    std::vector<int> allSourceRows(int first, int last) const;
    // Moves the kept rows to `rows`, told as row removals and insertions.
    void applyRows(std::vector<int> rows);
    // The kept rows of the source rows first..last: a range of positions.
    std::pair<int, int> positionsOf(int first, int last) const;

    void sourceRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void sourceRowsRemoved(const QModelIndex &parent, int first, int last);
    void sourceRowsInserted(const QModelIndex &parent, int first, int last);
    void sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);
    void sourceResetBegins();
    void sourceResetEnds();

    QString m_filterText;
    mutable const QAbstractItemModel *m_roleSource = nullptr;
    mutable int m_searchTextRole = -1;
    std::vector<int> m_rows; // the source rows shown, ascending
    bool m_resetting = false;
    QList<QMetaObject::Connection> m_sourceConnections;
};
