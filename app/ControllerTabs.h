#pragma once

#include <QObject>
#include <QString>

// The name of the main window's visible tab.
class ControllerTabs : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentTab READ currentTab WRITE setCurrentTab NOTIFY currentTabChanged)

public:
    explicit ControllerTabs(QObject *parent = nullptr);

    QString currentTab() const { return m_currentTab; }
    void setCurrentTab(const QString &tab);

signals:
    void currentTabChanged();
    void showError(const QString &message);

private:
    QString m_currentTab;
};
