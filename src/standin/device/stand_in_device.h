#pragma once

#include <string>

/// What a phone would offer through the Java bridge. Main thread only.
namespace StandInDevice {

/// Registers the current activity, the advertising-id service and the browser.
void Install();

/// Made up on first use and kept among the preferences, so they stay the same for an install.
std::string AndroidId();
std::string AdvertisingId();

}  // namespace StandInDevice
