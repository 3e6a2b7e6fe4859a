#pragma once

// The settings store's QML module (version 1.0); the settings page imports it
// under this name.
namespace StoreQml {
inline constexpr char controllerSettingsUri[] = "Zelmora.Controllers.ControllerSettings";

// The settings controller's enum holder and pointer type.
void registerQml();
} // namespace StoreQml
