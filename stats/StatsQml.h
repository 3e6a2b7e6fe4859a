#pragma once

// The statistics' QML modules (all version 1.0).
namespace StatsQml {
inline constexpr char controllerStatisticUri[] = "Zelmora.Controllers.ControllerStatistic";
inline constexpr char statisticTargetUri[] = "Zelmora.Controllers.StatisticTarget";

// The statistics controller and its rows.
void registerQml();
} // namespace StatsQml
