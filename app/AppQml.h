#pragma once

// The program's own QML modules (all version 1.0): the main controller with
// its enums, and the controllers of the screens.
namespace AppQml {
inline constexpr char windowControllerMainUri[] = "Zelmora.Controllers.WindowControllerMain";
inline constexpr char planWizardUri[] = "Zelmora.Controllers.PlanWizard";
inline constexpr char tabsUri[] = "Zelmora.Controllers.Tabs";
inline constexpr char controllerUiUri[] = "Zelmora.Controllers.ControllerUI";

// The main controller, the plan wizard, the tabs and the interface scale.
void registerQml();
} // namespace AppQml
