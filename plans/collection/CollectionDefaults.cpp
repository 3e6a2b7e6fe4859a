#include "CloudPlanClient.h"
#include "CollectionDialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

class NoCloudClient final : public CloudPlanClient
{
public:
    int loggedIn() const override { return LoggedOut; }
    QList<QPointer<Plan>> plans() const override { return {}; }
    bool planListReceived() const override { return false; }
    bool parseInProgress() const override { return false; }
    bool saveCloudPlan(Plan *) override { return false; }
    bool updatePlanStatus(Plan *) override { return false; }
    int deleteCloudPlanByUuid(const QString &) override { return 0; }
    void saveUpdatedAtMap() override {}
    bool createLegacyDevice(const CloudDeviceInfo &, bool) override { return false; }
    void sendCachedActivities() override {}
    bool requestStandardTemplateData() override { return false; }
    bool requestCommunityTemplateData() override { return false; }
    QList<QPointer<Plan>> standardTemplates() const override { return {}; }
    QList<QPointer<Plan>> communityTemplates() const override { return {}; }
};

class DesktopDialogs final : public CollectionDialogs
{
public:
    QString getSaveFileName(const QString &title, const QString &proposedPath, const QString &filter) override
    {
        return QFileDialog::getSaveFileName(nullptr, title, proposedPath, filter);
    }
    QString getOpenFileName(const QString &title, const QString &folder, const QString &filter) override
    {
        return QFileDialog::getOpenFileName(nullptr, title, folder, filter);
    }
    QString getExistingDirectory(const QString &title, const QString &folder) override
    {
        return QFileDialog::getExistingDirectory(nullptr, title, folder, QFileDialog::ShowDirsOnly);
    }
    void information(const QString &title, const QString &text) override
    {
        QMessageBox::information(nullptr, title, text, QMessageBox::Ok);
    }
    void warning(const QString &title, const QString &text) override
    {
        QMessageBox::warning(nullptr, title, text, QMessageBox::Ok);
    }
    bool confirm(const QString &text, const QString &informativeText) override
    {
        QMessageBox box;
        box.setText(text);
        box.setInformativeText(informativeText);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Cancel);
        return box.exec() == QMessageBox::Yes;
    }
};

} // namespace

CloudPlanClient *CloudPlanClient::none()
{
    static NoCloudClient client;
    return &client;
}

CollectionDialogs *CollectionDialogs::standard()
{
    static DesktopDialogs dialogs;
    return &dialogs;
}
