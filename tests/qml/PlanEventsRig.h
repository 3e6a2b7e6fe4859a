#pragma once

#include "app/WindowControllerMain.h"
#include "model/PlanEventRecorder.h"
#include "support/LogCapture.h"

#include <QObject>
#include <QProcess>
#include <QStringList>

#include <memory>

// What the plans page's Qt Quick runners give their cases besides the
// controllers: the events the screens record and the stop reasons of the
// plans' "stop" events, kept on their way to the main controller's event
// recorder, and xdotool on the test's display.
class PlanEventsRig : public QObject, public PlanEventRecorder
{
    Q_OBJECT

public:
    explicit PlanEventsRig(WindowControllerMain *main) : m_main(main) { PlanEventRecorder::install(this); }
    ~PlanEventsRig() override { PlanEventRecorder::install(m_main); }

    void saveEvent(const QString &type, const QString &details, Plan *plan, const QString &extra1,
                   const QString &extra2, const QString &extra3, const QString &extra4) override
    {
        m_main->saveEvent(type, details, plan, extra1, extra2, extra3, extra4);
    }
    void savePlanEvent(const QString &event, Plan *plan, const QString &reason) override
    {
        if (event == QLatin1String("stop"))
            m_stopReasons << reason;
        m_main->savePlanEvent(event, plan, reason);
    }

    // From now on the events the screens record, and the stop reasons.
    Q_INVOKABLE void recordEvents()
    {
        m_log.reset();
        m_log = std::make_unique<LogCapture>();
        m_stopReasons.clear();
    }
    // The recorded events ("name | data | plan") that begin with the name.
    Q_INVOKABLE QStringList events(const QString &name) const
    {
        QStringList found;
        for (const QString &line : m_log ? m_log->lines() : QStringList()) {
            if (line.startsWith(name + QLatin1String(" |")) || line == name)
                found << line;
        }
        return found;
    }
    Q_INVOKABLE QStringList stopReasons() const { return m_stopReasons; }
    // Runs xdotool on the test's display and waits for it.
    Q_INVOKABLE bool xdotool(const QStringList &arguments)
    {
        QProcess process;
        process.start(QStringLiteral("xdotool"), arguments);
        return process.waitForFinished(10000) && process.exitCode() == 0;
    }

protected:
    WindowControllerMain *m_main;

private:
    std::unique_ptr<LogCapture> m_log;
    QStringList m_stopReasons;
};
