#pragma once

// The platform's QML modules (all version 1.0); the screens import them under
// these names.
namespace PlatformQml {
inline constexpr char utilsFunctionsUri[] = "Zelmora.Utils.Functions";
inline constexpr char commonSettingsUri[] = "Zelmora.WindowControllers.CommonSettings";
inline constexpr char platformEnumsUri[] = "Zelmora.Models.Platform";
inline constexpr char steadyTimerUri[] = "Zelmora.Utils.SteadyTimer";

// The internal clock's type, the window state, the system enum and the
// screens' timer on the steady clock.
void registerQml();
} // namespace PlatformQml
