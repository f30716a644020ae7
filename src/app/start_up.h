#pragma once

#include "app/device.h"

// The app's beginning and end, the same in the program and under playtest.
namespace app {

/// Tells the engine of the device and reads the settings. Throws if those are faulty.
void Prepare(const Device& device);
/// Loads the first scene. Throws if it is faulty.
void Start();
/// Lets everyone know, saves, and takes the app apart.
void Quit();

}  // namespace app
