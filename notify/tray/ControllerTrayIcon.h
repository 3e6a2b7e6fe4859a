#pragma once

#include <QLoggingCategory>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>

class QAction;

Q_DECLARE_LOGGING_CATEGORY(lcControllerTrayIcon)

// The program's icon in the desktop's system tray, with its menu: open the
// main window, show or hide the Helper window, quit. It acts through its
// signals, which the main controller connects, and stores one setting:
// whether the Helper window is shown. Clicks on the icon wait until the
// program is ready. GUI thread only.
class ControllerTrayIcon : public QSystemTrayIcon
{
    Q_OBJECT

public:
    static constexpr const char *QuitReason = "User chose Quit from tray";

    explicit ControllerTrayIcon(QObject *parent = nullptr);
    ~ControllerTrayIcon() override;

    // Sets the Helper entry's check mark and stores it; emits nothing.
    void setShouldDisplayAction(bool display);
    void enableWindowInfoAction(bool enable);
    void fillContextMenu();
    void showTrayIcon();

    QMenu *menu() const { return m_menu; }
    QAction *helperAction() const { return m_helperAction; }
    bool isReady() const { return m_ready; }
    bool shouldDisplayAction() const;
    bool windowInfoActionEnabled() const;
    // Whether the desktop has a tray that shows the icon, asked anew each time.
    Q_INVOKABLE bool trayAvailable() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

public slots:
    void onAppReady();
    void onTrayIconActivated(QSystemTrayIcon::ActivationReason reason);

protected:
    // The menu's entries take the language the application switches to.
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void requestShutdownApp(const QString &reason);
    void showApplication();
    void displayWatcherInfo(bool show);
    void appReady();

private:
    void retranslateMenu();

    QPointer<QMenu> m_menu;
    QAction *m_openAction = nullptr;
    QAction *m_helperAction = nullptr;
    QAction *m_quitAction = nullptr;
    bool m_ready = false;
};
