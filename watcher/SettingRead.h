#pragma once

#include "store/controller/ControllerSettings.h"

// A setting of the settings controller a reader was handed. A reader on its
// own (in a test, or before the main controller wires it) has none and takes
// orElse: the check off unless said otherwise.
template <typename T>
T readSetting(const ControllerSettings *settings, T (ControllerSettings::*get)() const, T orElse = T())
{
    return settings ? (settings->*get)() : orElse;
}
