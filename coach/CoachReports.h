#pragma once

#include <QJsonArray>
#include <QString>

class AnonymousUploader;

// The coaching reports kept in ai_coach_reports.json: the current report and
// its renderings, deletion and the export as PDF. The coach owns it and
// forwards its members of the same names here; it works on the coach's
// reports and sends the server's delete through the coach's connection.
class CoachReports
{
public:
    explicit CoachReports(AnonymousUploader &coach) : m_coach(coach) {}

    QString reportsFilePath() const;
    void loadReports();
    void saveReports();
    void showReport(int index);
    void previousReport();
    void nextReport();
    QString currentReportId() const;
    QString currentFeedback() const;
    QJsonArray currentActions() const;
    QString insightText() const;
    QString insightHtml() const;
    void deleteCurrentReport();
    void deleteAllReports();
    QString proposedPdfPath(const QString &folder) const;
    void exportToPdf();
    bool writePdf(const QString &path) const;

private:
    void clearCurrent();
    void sendSoftDelete(const QString &reportId);

    AnonymousUploader &m_coach;
};
