#pragma once

#include <QObject>
#include <QScreen>
#include <QStringList>


// Tracks the screens and the primary screen and forwards their arrival and
// removal. The main controller owns one.
class ScreensManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QScreen *primaryScreen READ primaryScreen NOTIFY primaryScreenChanged)
    Q_PROPERTY(int screensCount READ screensCount NOTIFY screensCountChanged)

public:
    explicit ScreensManager(QObject *parent = nullptr);

    QScreen *primaryScreen() const { return m_primaryScreen; }
    int screensCount() const { return m_screensCount; }

    QList<QScreen *> screens() const;
    QScreen *screenByName(const QString &name) const;
    QStringList screenNames() const;

signals:
    void primaryScreenChanged(QScreen *primaryScreen);
    void screensCountChanged(int screensCount);
    void screenAdded(QScreen *screen);
    void screenRemoved(QScreen *screen);

private:
    void initConnections();
    void recount();
    void updatePrimaryScreen(QScreen *screen);

    QScreen *m_primaryScreen = nullptr;
    int m_screensCount = 0;
};
