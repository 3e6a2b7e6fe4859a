#pragma once

#include "model/targets/TargetListHandler.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>

// One side (block or allow) of a TargetListHandler as a table for the screens.
class TargetListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(TargetListHandler *handler READ handler WRITE setHandler NOTIFY handlerChanged)
    Q_PROPERTY(bool isBlock READ isBlock WRITE setIsBlock NOTIFY isBlockChanged)
    Q_PROPERTY(QStringList typeOptions READ typeOptions WRITE setTypeOptions NOTIFY typeOptionsChanged)

public:
    enum Roles {
        TypeRole = Qt::UserRole + 1,
        ValueRole,
        MatchTypeRole,
        SearchTextRole,
        IconRole,
    };
    Q_ENUM(Roles)

    explicit TargetListModel(QObject *parent = nullptr);

    static void registerQml();

    int count() const;
    TargetListHandler *handler() const;
    void setHandler(TargetListHandler *h);
    bool isBlock() const;
    void setIsBlock(bool b);
    QStringList typeOptions() const;
    void setTypeOptions(const QStringList &options);

    Q_INVOKABLE QString getType(int row) const;
    Q_INVOKABLE QString getValue(int row) const;
    Q_INVOKABLE int getMatchType(int row) const;
    Q_INVOKABLE void updateTarget(int row, const QString &type, const QString &value);
    Q_INVOKABLE void setMatchType(int row, int matchType);
    Q_INVOKABLE void removeTarget(int row);
    Q_INVOKABLE QStringList matchTypeOptions() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    void handlerChanged();
    void isBlockChanged();
    void typeOptionsChanged();

private slots:
    void onHandlerChanged();
    void onHandlerDestroyed();

private:
    bool hasRow(int row) const;

    // Guarded: a plan removed by a sync deletes its handlers under the model.
    QPointer<TargetListHandler> m_handler;
    bool m_isBlock = true;
    bool m_updating = false;
    QStringList m_typeOptions;
};
