import Zelmora.UI.Windows as ZMUIW

// The confirmation window of the Windows module, under the name that the
// screens importing this folder use.
ZMUIW.PlanConfirmationWindow {}
