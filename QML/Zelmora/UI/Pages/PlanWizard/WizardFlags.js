.pragma library
.import Zelmora.Models.Plan 1.0 as ZMMFP

// The two flags that restrict a wizard page. A plan runs unless it is
// undefined, stopped or expired; a running plan of an account without
// accountability partners may only become stricter.
function planIsRunning(plan) {
    if (!plan)
        return false
    const status = plan.planStatus
    return status !== ZMMFP.planStatus.Undefined && status !== ZMMFP.planStatus.Disabled
            && status !== ZMMFP.planStatus.Expired
}

function hardenOnly(plan, cloud) {
    return planIsRunning(plan) && !(cloud && cloud.hasPartners)
}
