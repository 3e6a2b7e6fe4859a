#pragma once

#include <QObject>
#include <QQmlParserStatus>

class SteadyTimer;

// QML's Timer on the steady clock: the same interval, running, repeat,
// start(), stop(), restart() and triggered(). QML's own Timer runs on the
// animation clock, which runs ahead of the wall clock when frames come fast
// and which a test cannot move; this one fires on the system's steady clock,
// or when a test moves its own.
class QmlSteadyTimer : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(bool repeat READ repeat WRITE setRepeat NOTIFY repeatChanged)

public:
    explicit QmlSteadyTimer(QObject *parent = nullptr);

    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool isRunning() const { return m_running; }
    void setRunning(bool running);
    bool repeat() const { return m_repeat; }
    void setRepeat(bool repeat);

    Q_INVOKABLE void start() { setRunning(true); }
    Q_INVOKABLE void stop() { setRunning(false); }
    Q_INVOKABLE void restart();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void triggered();
    void intervalChanged();
    void runningChanged();
    void repeatChanged();

private:
    void apply();
    void fire();

    SteadyTimer *m_timer;
    int m_interval = 1000;
    bool m_running = false;
    bool m_repeat = false;
    bool m_complete = false;
};
