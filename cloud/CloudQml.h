#pragma once

// The cloud client's QML module (version 1.0); the login dialog imports it
// for the request types.
namespace CloudQml {
inline constexpr char controllerParseServerUri[] = "Zelmora.Controllers.ControllerParseServer";

// The cloud client with its enums.
void registerQml();
} // namespace CloudQml
