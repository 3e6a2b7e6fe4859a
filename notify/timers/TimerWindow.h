#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QScreen>
#include <QString>

// The model of one floating plan timer: where it sits, what it names and
// whether it is greyed. Every setter emits only on a real change, so a steady
// timer stays silent through the plan ticks.
class TimerWindow : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QScreen *displayScreen READ displayScreen NOTIFY displayScreenChanged)
    Q_PROPERTY(QPoint position READ position WRITE setPosition RESET resetPosition NOTIFY positionChanged)
    Q_PROPERTY(QString planId READ planId NOTIFY planIdChanged)
    Q_PROPERTY(QString icon READ icon NOTIFY iconChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(bool showAdditionalMessage READ showAdditionalMessage NOTIFY showAdditionalMessageChanged)
    Q_PROPERTY(QString additionalMessage READ additionalMessage NOTIFY additionalMessageChanged)
    Q_PROPERTY(int windowWidth READ windowWidth WRITE setWindowWidth RESET resetWindowWidth NOTIFY windowWidthChanged)
    Q_PROPERTY(int windowHeight READ windowHeight WRITE setWindowHeight RESET resetWindowHeight NOTIFY windowHeightChanged)
    Q_PROPERTY(bool greyScale READ greyScale NOTIFY greyScaleChanged)

public:
    static constexpr int DefaultWidth = 250;
    static constexpr int DefaultHeight = 80;

    explicit TimerWindow(QObject *parent = nullptr) : QObject(parent) {}

    QScreen *displayScreen() const { return m_displayScreen; }
    QPoint position() const { return m_position; }
    QString planId() const { return m_planId; }
    QString icon() const { return m_icon; }
    QString title() const { return m_title; }
    QString message() const { return m_message; }
    bool visible() const { return m_visible; }
    bool showAdditionalMessage() const { return m_showAdditionalMessage; }
    QString additionalMessage() const { return m_additionalMessage; }
    int windowWidth() const { return m_windowWidth; }
    int windowHeight() const { return m_windowHeight; }
    bool greyScale() const { return m_greyScale; }

    void setDisplayScreen(QScreen *screen);
    void setPosition(const QPoint &position);
    void resetPosition() { setPosition(QPoint(0, 0)); }
    void setPlanId(const QString &planId);
    void setIcon(const QString &icon);
    void setTitle(const QString &title);
    void setVisible(bool visible);
    void setShowAdditionalMessage(bool show);
    void setWindowWidth(int width);
    void resetWindowWidth() { setWindowWidth(DefaultWidth); }
    void setWindowHeight(int height);
    void resetWindowHeight() { setWindowHeight(DefaultHeight); }
    void setGreyScale(bool grey);

signals:
    void displayScreenChanged(QScreen *displayScreen);
    void positionChanged(const QPoint &position);
    void planIdChanged(const QString &planId);
    void iconChanged(const QString &icon);
    void titleChanged(const QString &title);
    void messageChanged(const QString &message);
    void visibleChanged(bool visible);
    void showAdditionalMessageChanged(bool showAdditionalMessage);
    void additionalMessageChanged(const QString &additionalMessage);
    void windowWidthChanged(int windowWidth);
    void windowHeightChanged(int windowHeight);
    void greyScaleChanged(bool greyScale);

private:
    // A screen that is unplugged reads as none.
    QPointer<QScreen> m_displayScreen;
    QPoint m_position = QPoint(0, 0);
    QString m_planId;
    QString m_icon;
    QString m_title;
    QString m_message;
    bool m_visible = false;
    bool m_showAdditionalMessage = false;
    QString m_additionalMessage;
    int m_windowWidth = DefaultWidth;
    int m_windowHeight = DefaultHeight;
    bool m_greyScale = false;
};
