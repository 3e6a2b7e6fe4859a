#pragma once

// The notices' QML module (version 1.0).
namespace NotifyQml {
inline constexpr char controllerNotificationsUri[] = "Zelmora.Controllers.ControllerNotifications";

// The notification window's position enum.
void registerQml();
} // namespace NotifyQml
