#pragma once

// The plan model's QML modules (all version 1.0); the screens import them
// under these names.
namespace ModelQml {
inline constexpr char planUri[] = "Zelmora.Common.Plan";
inline constexpr char planEnumsUri[] = "Zelmora.Models.Plan";
inline constexpr char planRuleHandlerUri[] = "Zelmora.Common.PlanRuleHandler";
inline constexpr char planRuleEnumsUri[] = "Zelmora.Models.PlanRuleHandler";
inline constexpr char planScheduleEnumsUri[] = "Zelmora.Models.PlanScheduleHandler";
inline constexpr char planProtectionEnumsUri[] = "Zelmora.Models.PlanProtectionHandler";
inline constexpr char targetListHandlerUri[] = "Zelmora.Common.TargetListHandler";
inline constexpr char targetModelsUri[] = "Zelmora.Models.Common";
inline constexpr char timeLineUri[] = "Zelmora.Utils.TimeLine";
inline constexpr char timeLineIntervalUri[] = "Zelmora.Utils.TimeLineInterval";

// The plan, its handlers, the target lists and the time line, with their enum holders.
void registerQml();
} // namespace ModelQml
