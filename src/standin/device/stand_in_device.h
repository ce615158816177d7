#pragma once

#include "sdk/device/device_info.h"

/// What a phone would offer through the Java bridge. Main thread only.
namespace StandInDevice {

/// Registers the current activity with its relaunch, the advertising-id service and the browser. The ids
/// below are kept in `dataFolder`, or for the run alone without one.
void Install(const std::string& dataFolder = "");

/// This machine as a device record, not yet stamped.
DeviceInfo Describe();

/// Made up on first use and kept both beside the store and in it, so they stay the same for an install when
/// either is lost.
std::string AndroidId();
std::string AdvertisingId();

}  // namespace StandInDevice
