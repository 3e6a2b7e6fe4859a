#include "app/Language.h"

#include <QMetaProperty>

namespace {
constexpr int ObjectRole = Qt::UserRole; // 256, then one role per property
}

Language::Language(QObject *parent)
    : QObject(parent)
{
    connect(this, &Language::localeChanged, this, &Language::setValue);
    connect(this, &Language::localeNameChanged, this, &Language::setText);
}

Language::Language(const QString &locale, const QString &localeName, const QString &localePath, QObject *parent)
    : Language(parent)
{
    setLocale(locale);
    setLocaleName(localeName);
    setLocalePath(localePath);
}

#define ZELMORA_LANGUAGE_SETTER(setter, member, signal) \
    void Language::setter(const QString &v)           \
    {                                                  \
        if (member == v)                               \
            return;                                    \
        member = v;                                    \
        emit signal(v);                                \
    }

ZELMORA_LANGUAGE_SETTER(setLocale, m_locale, localeChanged)
ZELMORA_LANGUAGE_SETTER(setLocaleName, m_localeName, localeNameChanged)
ZELMORA_LANGUAGE_SETTER(setLocalePath, m_localePath, localePathChanged)
ZELMORA_LANGUAGE_SETTER(setValue, m_value, valueChanged)
ZELMORA_LANGUAGE_SETTER(setText, m_text, textChanged)
#undef ZELMORA_LANGUAGE_SETTER

LanguageListModel::LanguageListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int LanguageListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant LanguageListModel::data(const QModelIndex &index, int role) const
{
    Language *item = index.isValid() ? get(index.row()) : nullptr;
    if (!item)
        return QVariant();
    if (role == ObjectRole)
        return QVariant::fromValue(static_cast<QObject *>(item));
    const int property = role - ObjectRole - 1;
    const QMetaObject &meta = Language::staticMetaObject;
    if (property < 0 || property >= meta.propertyCount())
        return QVariant();
    return meta.property(property).read(item);
}

QHash<int, QByteArray> LanguageListModel::roleNames() const
{
    QHash<int, QByteArray> roles{{ObjectRole, QByteArrayLiteral("qtObject")}};
    const QMetaObject &meta = Language::staticMetaObject;
    for (int i = 0; i < meta.propertyCount(); ++i)
        roles.insert(ObjectRole + 1 + i, meta.property(i).name());
    return roles;
}

Language *LanguageListModel::get(int index) const
{
    return index >= 0 && index < count() ? m_items.at(index) : nullptr;
}

void LanguageListModel::append(Language *item)
{
    if (!item)
        return;
    if (!item->parent())
        item->setParent(this);
    beginInsertRows(QModelIndex(), count(), count());
    m_items.append(item);
    endInsertRows();
    emit countChanged();
}
