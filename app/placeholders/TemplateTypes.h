#pragma once

// Stand-ins for the plan collection's template and recent-target types until
// the plan collection lands: the template holds its three texts, the recent
// target its name.
#include <QObject>
#include <QString>

class PlanTemplate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString data READ data CONSTANT)

public:
    explicit PlanTemplate(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
    PlanTemplate(const QString &name, const QString &description, const QString &data, QObject *parent)
        : QObject(parent), m_name(name), m_description(description), m_data(data)
    {
    }
    QString name() const { return m_name; }
    QString description() const { return m_description; }
    QString data() const { return m_data; }

private:
    QString m_name;
    QString m_description;
    QString m_data;
};

class HistoryTarget : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    explicit HistoryTarget(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
    QString name() const { return m_name; }

private:
    QString m_name;
};
