#pragma once

#include "sdk/device/device_info.h"

/// What a phone would offer through the Java bridge. Main thread only.
namespace StandInDevice {

/// Registers the current activity with its relaunch, the advertising-id service and the browser.
void Install();

/// This machine as a device record, not yet stamped.
DeviceInfo Describe();

/// Made up on first use and kept among the preferences, so they stay the same for an install.
std::string AndroidId();
std::string AdvertisingId();

}  // namespace StandInDevice
