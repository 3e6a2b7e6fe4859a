#include "model/PlanEventRecorder.h"

namespace {

class DroppingRecorder final : public PlanEventRecorder
{
public:
    void saveEvent(const QString &, const QString &, Plan *, const QString &, const QString &, const QString &,
                   const QString &) override
    {
    }
    void savePlanEvent(const QString &, Plan *, const QString &) override {}
};

DroppingRecorder g_dropping;
PlanEventRecorder *g_installed = nullptr;
int g_quiet = 0;

} // namespace

PlanEventRecorder *PlanEventRecorder::instance()
{
    return g_installed && g_quiet == 0 ? g_installed : &g_dropping;
}

PlanEventRecorder::Quiet::Quiet()
{
    ++g_quiet;
}

PlanEventRecorder::Quiet::~Quiet()
{
    --g_quiet;
}

void PlanEventRecorder::install(PlanEventRecorder *recorder)
{
    g_installed = recorder;
}
