#pragma once

/// The platform's classes that the reward layer reaches through the Java bridge.
namespace JavaClasses {

inline constexpr const char* advertisingIdClient =
    "com.google.android.gms.ads.identifier.AdvertisingIdClient";
inline constexpr const char* browserBridge = "com.boltfall.player.BrowserBridge";
inline constexpr const char* analytics = "com.boltfall.player.AnalyticsBridge";
inline constexpr const char* process = "android.os.Process";

inline constexpr const char* adBridge = "com.bridge.and.BreltBridge";
inline constexpr const char* adListener = "com.tool.myAd.listener.BreltAdBridgeListener";
inline constexpr const char* withdrawLayerListener = "com.bridge.and.listener.BreltBridgeListener";
inline constexpr const char* deviceHandle = "com.tool.deviceinfo.DeviceHandle";
inline constexpr const char* deviceListener = "com.tool.deviceinfo.listener.DeviceInfoListener";

}  // namespace JavaClasses
