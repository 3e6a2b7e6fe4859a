#pragma once

class WindowControllerMain;

// The fixed sample plans of the screenshots: every rule, every timing mode
// and every status, with a few targets each. Added to the main controller's
// plan list; the plan tick does not run, so the statuses stay as set.
namespace SamplePlans {
void populate(WindowControllerMain &main);
}
