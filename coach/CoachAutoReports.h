#pragma once

#include <QDate>

class AnonymousUploader;

// The reports the coach asks for by itself, once a day or once a week, and
// the newest complete report on the server, announced at start. The coach
// owns it and forwards its members of the same names here.
class CoachAutoReports
{
public:
    explicit CoachAutoReports(AnonymousUploader &coach) : m_coach(coach) {}

    // The check of the automatic-report timer.
    void maybeAutoGenerateReport();
    void fetchLatestServerReport();
    // Both run flags cleared and today saved as the last automatic report
    // date: a run that failed counts as the run of its period.
    void endAutoRun(bool failed);
    // The run given up before its request went out: nothing is saved.
    void dropRun()
    {
        m_busy = false;
        m_request = false;
    }

    QDate lastAutoReportDate() const { return m_lastDate; }
    void setLastAutoReportDate(const QDate &date) { m_lastDate = date; }
    bool autoRunBusy() const { return m_busy; }

private:
    AnonymousUploader &m_coach;
    bool m_busy = false;
    bool m_request = false;
    QDate m_lastDate;
};
