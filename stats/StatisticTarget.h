#pragma once

#include <QObject>
#include <QString>

// One row of the statistics page: an application or a website with its
// focused and visible seconds and its number of sessions.
class StatisticTarget : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int focusTime READ focusTime WRITE setFocusTime NOTIFY focusTimeChanged)
    Q_PROPERTY(int visibleTime READ visibleTime WRITE setVisibleTime NOTIFY visibleTimeChanged)
    Q_PROPERTY(int launches READ launches WRITE setLaunches NOTIFY launchesChanged)
    Q_PROPERTY(int blocks READ blocks WRITE setBlocks NOTIFY blocksChanged)

public:
    explicit StatisticTarget(QObject *parent = nullptr) : QObject(parent) {}
    StatisticTarget(const QString &name, int dayNumber, const QString &processName, const QString &thirdText,
                    int focusTime, int visibleTime, int launches, int blocks, bool isWebsite,
                    QObject *parent = nullptr);
    StatisticTarget(const StatisticTarget *other, QObject *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &value);
    QString processName() const { return m_processName; }
    QString thirdText() const { return m_thirdText; }
    int focusTime() const { return m_focusTime; }
    void setFocusTime(int value);
    int visibleTime() const { return m_visibleTime; }
    void setVisibleTime(int value);
    int dayNumber() const { return m_dayNumber; }
    int launches() const { return m_launches; }
    void setLaunches(int value);
    int blocks() const { return m_blocks; }
    void setBlocks(int value);
    bool isWebsite() const { return m_isWebsite; }

signals:
    void nameChanged();
    void focusTimeChanged();
    void visibleTimeChanged();
    void launchesChanged();
    void blocksChanged();

private:
    QString m_name;
    QString m_processName;
    QString m_thirdText;
    int m_focusTime = 0;
    int m_visibleTime = 0;
    int m_dayNumber = 0;
    int m_launches = 0;
    int m_blocks = 0;
    bool m_isWebsite = false;
};
