#pragma once

// The plan collection's QML modules (all version 1.0).
namespace PlansQml {
inline constexpr char historyTargetUri[] = "Zelmora.WindowControllers.HistoryTarget";
inline constexpr char planTemplateUri[] = "Zelmora.WindowControllers.PlanTemplate";

// The recent targets' rows and the plan templates.
void registerQml();
} // namespace PlansQml
