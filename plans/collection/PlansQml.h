#pragma once

// The plan collection's QML modules (all version 1.0).
namespace PlansQml {
inline constexpr char historyTargetUri[] = "Zelmora.WindowControllers.HistoryTarget";
inline constexpr char planTemplateUri[] = "Zelmora.WindowControllers.PlanTemplate";
// The kinds of recent targets, read in QML as WindowControllerMain.INSTALLED and the others.
inline constexpr char recentTargetKindsUri[] = "Zelmora.WindowControllers.Main";

// The recent targets' rows and kinds, and the plan templates.
void registerQml();
} // namespace PlansQml
