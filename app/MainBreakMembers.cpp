#include "app/MainBreakMembers.h"

#include "engine/breaks/BreakScreens.h"
#include "model/PlanProtectionHandler.h"

MainBreakMembers::MainBreakMembers(QObject *parent)
    : QObject(parent)
{
}

void MainBreakMembers::forwardBreakScreens(BreakScreens *screens)
{
    m_breakScreensForwarded = screens;
    if (!screens)
        return;
#define ZELMORA_BREAK_FORWARD_SIGNAL(Type, Arg, name, Name, none) \
    connect(screens, &BreakScreens::name##Changed, this, &MainBreakMembers::name##Changed);
    ZELMORA_BREAK_PROPERTIES(ZELMORA_BREAK_FORWARD_SIGNAL)
#undef ZELMORA_BREAK_FORWARD_SIGNAL
}

void MainBreakMembers::pausePlanBreakRequest(const QString &note)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->pausePlanBreakRequest(note);
}

void MainBreakMembers::skipPlanBreakRequest(const QString &note)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->skipPlanBreakRequest(note);
}

void MainBreakMembers::stopPlanBreak()
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->stopPlanBreak();
}

void MainBreakMembers::setPauseDuration(qint64 minutes)
{
    if (m_breakScreensForwarded)
        m_breakScreensForwarded->setPauseDuration(minutes);
}

#define ZELMORA_BREAK_FORWARD(Type, Arg, name, Name, none) \
    Type MainBreakMembers::name() const \
    { \
        return m_breakScreensForwarded ? m_breakScreensForwarded->name() : none; \
    } \
    void MainBreakMembers::set##Name(Arg value) \
    { \
        if (m_breakScreensForwarded) \
            m_breakScreensForwarded->set##Name(value); \
    }
ZELMORA_BREAK_PROPERTIES(ZELMORA_BREAK_FORWARD)
#undef ZELMORA_BREAK_FORWARD
