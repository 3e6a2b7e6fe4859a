#pragma once

#include "watcher/WindowInfoData.h"

#include <QDialog>
#include <QLabel>
#include <QList>
#include <QLoggingCategory>
#include <QTimer>

#include <functional>
#include <memory>

class QCloseEvent;
class QHBoxLayout;
class QQmlEngine;
class QSplitter;
class QTableWidget;

Q_DECLARE_LOGGING_CATEGORY(lcDialogTrayIcon)

// What the Helper window reads of the main controller.
class HelperWindowHost
{
public:
    virtual ~HelperWindowHost() = default;
    // Copies of the records of every tracked window.
    virtual QList<WindowInfoData> getOpenWindows() const = 0;
    // The target window's id; 0 when there is none.
    virtual quintptr getTargetWindowIDNative() const = 0;
    virtual WindowInfoData targetWindowInfo() const = 0;
    virtual WindowInfoData browserWindowInfo() const = 0;
    virtual QString appVersion() const = 0;
    // The Helper entry of the tray and the window itself follow this.
    virtual void shouldDisplayAction(bool display) = 0;
};

// A value label that copies its text to the clipboard on a left click.
class ClickableLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

// The Helper window: the windows the watcher tracks, with the details of the
// one selected (or of the target window), and three minute counters kept in
// the day's usage file Usage.data whether or not the window is shown.
// GUI thread only.
class DialogTrayIcon : public QDialog
{
    Q_OBJECT

public:
    // One labelled row of the details pane.
    struct InfoWidget {
        QWidget *container = nullptr;
        QHBoxLayout *layout = nullptr;
        QLabel *nameLabel = nullptr;
        QLabel *sideLabel = nullptr;
        ClickableLabel *valueLabel = nullptr;
    };
    static constexpr int DetailRows = 9;

    explicit DialogTrayIcon(HelperWindowHost *host);
    ~DialogTrayIcon() override;

    void setup();
    // The window's colours follow the theme's roles, read in an engine of
    // its own that `setUpEngine` prepares as every engine of the program;
    // made when the window first shows.
    void setThemeEngineSetup(std::function<void(QQmlEngine &)> setUpEngine) { m_themeEngineSetup = std::move(setUpEngine); }
    void show();
    void hide();
    void retranslateUi();
    void updateDetailWidgets(const WindowInfoData &record);
    void updateDetailWidgetsFromActive();
    void updateTime();
    QString statsTodayPath() const;
    void saveScreenTime();
    void loadActivity();

    int activeMinutes() const { return m_activeMinutes; }
    int idleMinutes() const { return m_idleMinutes; }
    int activeTodayMinutes() const { return m_activeTodayMinutes; }
    QTableWidget *windowTable() const { return m_table; }
    const InfoWidget &headerRow() const { return m_header; }
    const InfoWidget &detailRow(int index) const { return m_details[index]; }
    QLabel *countersLabel() const { return m_countersLabel; }
    QTimer &updateTimer() { return m_updateTimer; }
    QTimer &countersTimer() { return m_countersTimer; }

public slots:
    void updateDialog();
    void updateTimeCounters();
    void onTableSelectionChanged();

private slots:
    void applyThemeColors();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    InfoWidget makeRow(QWidget *parent, bool header);
    void followTheme();

    HelperWindowHost *m_host;
    QTimer m_updateTimer;
    QTimer m_countersTimer;
    int m_activeMinutes = 0;
    int m_idleMinutes = 0;
    int m_activeTodayMinutes = 0;
    QSplitter *m_splitter = nullptr;
    QTableWidget *m_table = nullptr;
    InfoWidget m_header;
    InfoWidget m_details[DetailRows];
    QWidget *m_countersBar = nullptr;
    QLabel *m_countersLabel = nullptr;
    std::function<void(QQmlEngine &)> m_themeEngineSetup;
    std::unique_ptr<QQmlEngine> m_themeEngine;
    std::unique_ptr<QObject> m_themeColors;
};
