#pragma once

// Stand-ins for the statistics page's controller and its per-target rows
// until the activity store lands: they hold nothing and save nothing.
#include <QObject>
#include <QString>

class ControllerStatistic : public QObject
{
    Q_OBJECT

public:
    explicit ControllerStatistic(QObject *parent = nullptr)
        : QObject(parent)
    {
        setObjectName(QStringLiteral("controllerStatistic"));
    }
    bool isSavingLocked() const { return false; }
    void saveHistory() { ++m_saves; }
    void saveExclusions() {}
    void loadExclusions() {}
    int saves() const { return m_saves; }

signals:
    void changed();

private:
    int m_saves = 0;
};

class StatisticTarget : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    StatisticTarget(const QString &name, QObject *parent)
        : QObject(parent), m_name(name)
    {
    }
    QString name() const { return m_name; }

private:
    QString m_name;
};
