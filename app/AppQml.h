#pragma once

// The program's own QML modules (all version 1.0): the main controller with
// its enums, and the controllers of the screens.
namespace AppQml {
inline constexpr char windowControllerMainUri[] = "Zelmora.Controllers.WindowControllerMain";
inline constexpr char planWizardUri[] = "Zelmora.Controllers.PlanWizard";
inline constexpr char tabsUri[] = "Zelmora.Controllers.Tabs";
inline constexpr char controllerUiUri[] = "Zelmora.Controllers.ControllerUI";
inline constexpr char fontFileUri[] = "Zelmora.Utils.FontFile";

// The main controller, the plan wizard, the tabs, the interface scale and the
// resources' font files.
void registerQml();
} // namespace AppQml
