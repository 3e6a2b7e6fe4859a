#pragma once

#include <QObject>
#include <QString>

// A ready-made plan: name, a sentence beside it and a complete plan string
// with id. The values never change after creation.
class PlanTemplate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    Q_PROPERTY(QString data READ data NOTIFY dataChanged)

public:
    explicit PlanTemplate(QObject *parent = nullptr) : QObject(parent) {}
    PlanTemplate(const QString &name, const QString &description, const QString &data, QObject *parent)
        : QObject(parent), m_name(name), m_description(description), m_data(data)
    {
    }

    QString name() const { return m_name; }
    QString description() const { return m_description; }
    QString data() const { return m_data; }

signals:
    void nameChanged(const QString &value);
    void descriptionChanged(const QString &value);
    void dataChanged(const QString &value);

private:
    QString m_name;
    QString m_description;
    QString m_data;
};
