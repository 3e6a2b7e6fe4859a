#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantList>

Q_DECLARE_LOGGING_CATEGORY(lcObjectListModel)

// The QML-facing side of every object list: QML and the properties that hand a
// list out only ever see this non-template base.
class QQmlObjectListModelBase : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit QQmlObjectListModelBase(QObject *parent = nullptr) : QAbstractListModel(parent) {}

public slots:
    virtual int size() const = 0;
    virtual int count() const = 0;
    virtual bool isEmpty() const = 0;
    virtual bool contains(QObject *item) const = 0;
    virtual int indexOf(QObject *item) const = 0;
    virtual int roleForName(const QByteArray &name) const = 0;
    virtual void clear() = 0;
    virtual void append(QObject *item) = 0;
    virtual void prepend(QObject *item) = 0;
    virtual void insert(int idx, QObject *item) = 0;
    virtual void move(int idx, int pos) = 0;
    virtual void remove(QObject *item) = 0;
    virtual void remove(int idx) = 0;
    virtual QObject *get(int idx) const = 0;
    virtual QObject *get(const QString &uid) const = 0;
    virtual QObject *getFirst() const = 0;
    virtual QObject *getLast() const = 0;
    virtual QVariantList toVarArray() const = 0;

protected slots:
    virtual void onItemPropertyChanged() = 0;

signals:
    void countChanged();
    void itemAdded(QObject *item);
};

// An ordered list of QObject items of class T with one role per property of T.
template <typename T>
class QQmlObjectListModel : public QQmlObjectListModelBase
{
public:
    explicit QQmlObjectListModel(QObject *parent = nullptr, const QByteArray &displayRole = QByteArray(),
                                 const QByteArray &uidRole = QByteArray())
        : QQmlObjectListModelBase(parent)
        , m_count(0)
        , m_uidRoleName(uidRole)
        , m_dispRoleName(displayRole)
        , m_metaObj(T::staticMetaObject)
    {
        static const QSet<QByteArray> reserved = {QByteArrayLiteral("id"), QByteArrayLiteral("index"),
                                                  QByteArrayLiteral("class"), QByteArrayLiteral("model"),
                                                  QByteArrayLiteral("modelData")};
        m_handler = metaObject()->method(metaObject()->indexOfMethod("onItemPropertyChanged()"));
        if (!m_dispRoleName.isEmpty())
            m_roles.insert(Qt::DisplayRole, QByteArrayLiteral("display"));
        m_roles.insert(QtObjectRole, QByteArrayLiteral("qtObject"));
        const int propCount = m_metaObj.propertyCount();
        for (int p = 0; p < propCount; ++p) {
            const int role = QtObjectRole + 1 + p;
            const QMetaProperty prop = m_metaObj.property(p);
            const QByteArray name(prop.name());
            if (reserved.contains(name)) {
                qCWarning(lcObjectListModel) << "Can't have" << name << "as a role name in"
                                             << qPrintable(QStringLiteral("QQmlObjectListModel<%1>")
                                                               .arg(QLatin1String(m_metaObj.className())));
                continue;
            }
            m_roles.insert(role, name);
            if (prop.hasNotifySignal())
                m_signalIdxToRole.insert(prop.notifySignalIndex(), role);
        }
    }

    ~QQmlObjectListModel() override { clear(); }

    static constexpr int QtObjectRole = Qt::UserRole; // 256

    // QAbstractItemModel
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        Q_UNUSED(parent)
        return int(m_items.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        T *item = itemAt(index.row());
        const QByteArray name = (role == Qt::DisplayRole) ? m_dispRoleName : m_roles.value(role, emptyBA());
        if (!item || name.isEmpty())
            return QVariant();
        if (role == QtObjectRole)
            return QVariant::fromValue(static_cast<QObject *>(item));
        return item->property(name.constData());
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role == QtObjectRole)
            return false;
        T *item = itemAt(index.row());
        const QByteArray name = (role == Qt::DisplayRole) ? m_dispRoleName : m_roles.value(role, emptyBA());
        if (!item || name.isEmpty())
            return false;
        return item->setProperty(name.constData(), value);
    }

    QHash<int, QByteArray> roleNames() const override { return m_roles; }

    // List interface
    int size() const override { return m_count; }
    int count() const override { return m_count; }
    bool isEmpty() const override { return m_items.isEmpty(); }
    bool contains(QObject *item) const override { return indexOf(item) >= 0; }

    int indexOf(QObject *item) const override
    {
        T *typed = qobject_cast<T *>(item);
        return typed ? int(m_items.indexOf(typed)) : -1;
    }
    int indexOf(T *item) const { return item ? int(m_items.indexOf(item)) : -1; }

    int roleForName(const QByteArray &name) const override { return m_roles.key(name, -1); }

    void clear() override
    {
        if (m_items.isEmpty())
            return;
        beginRemoveRows(QModelIndex(), 0, int(m_items.size()) - 1);
        const QList<T *> items = m_items;
        for (T *item : items)
            dereferenceItem(item);
        m_items.clear();
        endRemoveRows();
        updateCounter();
    }

    void append(QObject *item) override { insertAt(int(m_items.size()), item); }
    void prepend(QObject *item) override { insertAt(0, item); }

    // Appends several items in one row insertion (one itemAdded each, one countChanged).
    void append(const QList<T *> &items)
    {
        QList<T *> valid;
        valid.reserve(items.size());
        for (T *item : items) {
            if (item)
                valid.append(item);
        }
        if (valid.isEmpty())
            return;
        const int first = int(m_items.size());
        beginInsertRows(QModelIndex(), first, first + int(valid.size()) - 1);
        for (T *item : valid) {
            const bool alreadyListed = m_items.contains(item);
            m_items.append(item);
            referenceItem(item, alreadyListed);
            emit itemAdded(item);
        }
        endInsertRows();
        updateCounter();
    }

    void insert(int idx, QObject *item) override
    {
        if (idx < 0 || idx > m_items.size()) {
            qCWarning(lcObjectListModel) << "insert: position" << idx << "is outside 0 to" << m_items.size();
            return;
        }
        insertAt(idx, item);
    }

    void move(int idx, int pos) override
    {
        if (idx == pos)
            return;
        const int n = int(m_items.size());
        if (idx < 0 || idx >= n || pos < 0 || pos >= n) {
            qCWarning(lcObjectListModel) << "move: position" << idx << "or" << pos << "is outside 0 to" << n - 1;
            return;
        }
        const int lo = qMin(idx, pos);
        const int hi = qMax(idx, pos);
        beginMoveRows(QModelIndex(), hi, hi, QModelIndex(), lo);
        m_items.move(hi, lo);
        endMoveRows();
    }

    void remove(QObject *item) override
    {
        T *typed = qobject_cast<T *>(item);
        if (typed)
            remove(typed);
    }

    void remove(T *item)
    {
        if (!item)
            return;
        const int idx = int(m_items.indexOf(item));
        if (idx >= 0)
            removeAt(idx);
    }

    void remove(int idx) override
    {
        if (idx < 0 || idx >= m_items.size()) {
            qCWarning(lcObjectListModel) << "remove: position" << idx << "is outside 0 to" << m_items.size() - 1;
            return;
        }
        removeAt(idx);
    }

    QObject *get(int idx) const override
    {
        if (idx < 0 || idx >= m_items.size()) {
            qCWarning(lcObjectListModel) << "get: position" << idx << "is outside 0 to" << m_items.size() - 1;
            return nullptr;
        }
        return m_items.at(idx);
    }

    QObject *get(const QString &uid) const override { return m_uidIndex.value(uid, nullptr); }

    QObject *getFirst() const override
    {
        if (m_items.isEmpty()) {
            qCWarning(lcObjectListModel) << "getFirst: the list is empty";
            return nullptr;
        }
        return m_items.first();
    }

    QObject *getLast() const override
    {
        if (m_items.isEmpty()) {
            qCWarning(lcObjectListModel) << "getLast: the list is empty";
            return nullptr;
        }
        return m_items.last();
    }

    QVariantList toVarArray() const override
    {
        QVariantList list;
        list.reserve(m_items.size());
        for (T *item : m_items)
            list.append(QVariant::fromValue(item));
        return list;
    }

    // Typed access for the owning classes; the hot paths read through these.
    T *itemAt(int idx) const { return (idx >= 0 && idx < m_items.size()) ? m_items.at(idx) : nullptr; }
    const QList<T *> &items() const { return m_items; }

    static const QByteArray &emptyBA()
    {
        static const QByteArray empty;
        return empty;
    }
    static const QString &emptyStr()
    {
        static const QString empty;
        return empty;
    }

protected:
    void onItemPropertyChanged() override
    {
        T *item = qobject_cast<T *>(sender());
        const int row = item ? int(m_items.indexOf(item)) : -1;
        const int role = m_signalIdxToRole.value(senderSignalIndex(), -1);
        if (row >= 0 && role >= 0) {
            QList<int> roles{role};
            if (!m_dispRoleName.isEmpty() && m_roles.value(role) == m_dispRoleName)
                roles.append(Qt::DisplayRole);
            const QModelIndex idx = index(row, 0);
            emit dataChanged(idx, idx, roles);
        }
        if (item && role >= 0 && !m_uidRoleName.isEmpty() && m_roles.value(role) == m_uidRoleName)
            updateUidIndex(item);
    }

private:
    void insertAt(int idx, QObject *item)
    {
        T *typed = qobject_cast<T *>(item);
        if (!typed)
            return;
        const bool alreadyListed = m_items.contains(typed);
        beginInsertRows(QModelIndex(), idx, idx);
        m_items.insert(idx, typed);
        referenceItem(typed, alreadyListed);
        emit itemAdded(typed);
        endInsertRows();
        updateCounter();
    }

    void removeAt(int idx)
    {
        beginRemoveRows(QModelIndex(), idx, idx);
        T *item = m_items.takeAt(idx);
        // An item listed twice stays connected and alive while one row still shows it.
        if (!m_items.contains(item))
            dereferenceItem(item);
        endRemoveRows();
        updateCounter();
    }

    void referenceItem(T *item, bool alreadyListed)
    {
        if (!item->parent())
            item->setParent(this);
        if (!alreadyListed) {
            QObject *obj = item;
            connect(item, &QObject::destroyed, this, [this, obj]() { onItemDestroyed(obj); });
        }
        for (auto it = m_signalIdxToRole.cbegin(); it != m_signalIdxToRole.cend(); ++it)
            connect(item, m_metaObj.method(it.key()), this, m_handler, Qt::UniqueConnection);
        if (!m_uidRoleName.isEmpty())
            updateUidIndex(item);
    }

    void dereferenceItem(T *item)
    {
        QObject::disconnect(this, nullptr, item, nullptr);
        QObject::disconnect(item, nullptr, this, nullptr);
        if (!m_uidRoleName.isEmpty())
            dropUid(item);
        if (item->parent() == this || (parent() && item->parent() == parent()))
            item->deleteLater();
    }

    // A listed item deleted elsewhere: its rows go, it is not released again.
    void onItemDestroyed(QObject *obj)
    {
        for (int idx = int(m_items.size()) - 1; idx >= 0; --idx) {
            if (static_cast<QObject *>(m_items.at(idx)) != obj)
                continue;
            beginRemoveRows(QModelIndex(), idx, idx);
            m_items.removeAt(idx);
            endRemoveRows();
            updateCounter();
        }
        if (!m_uidRoleName.isEmpty()) {
            for (auto it = m_uidIndex.begin(); it != m_uidIndex.end();) {
                if (static_cast<QObject *>(it.value()) == obj)
                    it = m_uidIndex.erase(it);
                else
                    ++it;
            }
        }
    }

    void dropUid(T *item)
    {
        for (auto it = m_uidIndex.begin(); it != m_uidIndex.end();) {
            if (it.value() == item)
                it = m_uidIndex.erase(it);
            else
                ++it;
        }
    }

    void updateUidIndex(T *item)
    {
        dropUid(item);
        const QString key = item->property(m_uidRoleName.constData()).toString();
        if (!key.isEmpty())
            m_uidIndex.insert(key, item);
    }

    void updateCounter()
    {
        if (m_count != m_items.size()) {
            m_count = int(m_items.size());
            emit countChanged();
        }
    }

    int m_count;
    QByteArray m_uidRoleName;
    QByteArray m_dispRoleName;
    const QMetaObject &m_metaObj;
    QMetaMethod m_handler;
    QHash<int, QByteArray> m_roles;
    QHash<int, int> m_signalIdxToRole;
    QList<T *> m_items;
    QHash<QString, T *> m_uidIndex;
};
