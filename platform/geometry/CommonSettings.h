#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

// The main window's remembered state, shared with QML. Each setter emits
// only when the value changes.
class CommonSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loaded READ loaded WRITE setLoaded NOTIFY loadedChanged)
    Q_PROPERTY(QSize mainWindowSize READ mainWindowSize WRITE setMainWindowSize NOTIFY mainWindowSizeChanged)
    Q_PROPERTY(QPoint mainWindowPoint READ mainWindowPoint WRITE setMainWindowPoint NOTIFY mainWindowPointChanged)
    Q_PROPERTY(bool mainWindowMaximized READ mainWindowMaximized WRITE setMainWindowMaximized NOTIFY mainWindowMaximizedChanged)
    Q_PROPERTY(bool shouldShowWatcherInfo READ shouldShowWatcherInfo WRITE setShouldShowWatcherInfo NOTIFY shouldShowWatcherInfoChanged)

public:
    explicit CommonSettings(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    bool loaded() const { return m_loaded; }
    QSize mainWindowSize() const { return m_mainWindowSize; }
    QPoint mainWindowPoint() const { return m_mainWindowPoint; }
    bool mainWindowMaximized() const { return m_mainWindowMaximized; }
    bool shouldShowWatcherInfo() const { return m_shouldShowWatcherInfo; }

    void setLoaded(bool value)
    {
        if (value == m_loaded)
            return;
        m_loaded = value;
        emit loadedChanged(value);
    }
    void setMainWindowSize(const QSize &value)
    {
        if (value == m_mainWindowSize)
            return;
        m_mainWindowSize = value;
        emit mainWindowSizeChanged(value);
    }
    void setMainWindowPoint(const QPoint &value)
    {
        if (value == m_mainWindowPoint)
            return;
        m_mainWindowPoint = value;
        emit mainWindowPointChanged(value);
    }
    void setMainWindowMaximized(bool value)
    {
        if (value == m_mainWindowMaximized)
            return;
        m_mainWindowMaximized = value;
        emit mainWindowMaximizedChanged(value);
    }
    void setShouldShowWatcherInfo(bool value)
    {
        if (value == m_shouldShowWatcherInfo)
            return;
        m_shouldShowWatcherInfo = value;
        emit shouldShowWatcherInfoChanged(value);
    }

signals:
    void loadedChanged(bool loaded);
    void mainWindowSizeChanged(const QSize &mainWindowSize);
    void mainWindowPointChanged(const QPoint &mainWindowPoint);
    void mainWindowMaximizedChanged(bool mainWindowMaximized);
    void shouldShowWatcherInfoChanged(bool shouldShowWatcherInfo);

private:
    bool m_loaded = false;
    QSize m_mainWindowSize = QSize(-1, -1);
    QPoint m_mainWindowPoint = QPoint(0, 0);
    bool m_mainWindowMaximized = false;
    bool m_shouldShowWatcherInfo = false;
};
