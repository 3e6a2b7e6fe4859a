#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QString>

// One interface language; `value` and `text` follow `locale` and
// `localeName` for the settings page's object-list combo box.
class Language : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString locale READ locale NOTIFY localeChanged)
    Q_PROPERTY(QString localeName READ localeName NOTIFY localeNameChanged)
    Q_PROPERTY(QString localePath READ localePath NOTIFY localePathChanged)
    Q_PROPERTY(QString value READ value NOTIFY valueChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    explicit Language(QObject *parent = nullptr);
    Language(const QString &locale, const QString &localeName, const QString &localePath, QObject *parent = nullptr);

    QString locale() const { return m_locale; }
    QString localeName() const { return m_localeName; }
    QString localePath() const { return m_localePath; }
    QString value() const { return m_value; }
    QString text() const { return m_text; }

    void setLocale(const QString &locale);
    void setLocaleName(const QString &localeName);
    void setLocalePath(const QString &localePath);
    void setValue(const QString &value);
    void setText(const QString &text);

signals:
    void localeChanged(const QString &locale);
    void localeNameChanged(const QString &localeName);
    void localePathChanged(const QString &localePath);
    void valueChanged(const QString &value);
    void textChanged(const QString &text);

private:
    QString m_locale;
    QString m_localeName;
    QString m_localePath;
    QString m_value;
    QString m_text;
};

// The language list as QML reads it: count, get(index) and one role per
// property. It owns its entries. (A stand-in for the generic object list
// model, with the same roles and reading interface.)
class LanguageListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit LanguageListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_items.size()); }
    int size() const { return count(); }
    Q_INVOKABLE Language *get(int index) const;
    void append(Language *item);
    const QList<Language *> &items() const { return m_items; }

signals:
    void countChanged();

private:
    QList<Language *> m_items;
};
