#pragma once

/// The platform's classes that the reward layer reaches through the Java bridge.
namespace JavaClasses {

inline constexpr const char* advertisingIdClient =
    "com.google.android.gms.ads.identifier.AdvertisingIdClient";
inline constexpr const char* browserBridge = "com.boltfall.player.BrowserBridge";

}  // namespace JavaClasses
