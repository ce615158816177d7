#pragma once

#include "engine/bridge/java_object.h"

// The bridge to a plug-in that only delivers the device record, for a build without the ad plug-in.
namespace DeviceNative {

class IDeviceInfoBridge {
 public:
  virtual ~IDeviceInfoBridge() = default;
  virtual void Init() = 0;
};

class DeviceInfoBridgeAndroid final : public IDeviceInfoBridge {
 public:
  void Init() override;
};

/// Only writes to the log.
class DeviceInfoBridgeDefault final : public IDeviceInfoBridge {
 public:
  void Init() override;
};

class DeviceInfoBridgeListenerProxy : public JavaObject {
 public:
  DeviceInfoBridgeListenerProxy();

  /// Any thread.
  static void OnNotifyDeviceInfo(std::string deviceInfo);
};

struct DeviceInfoBridgeWrapper {
  static IDeviceInfoBridge* I();
};

struct DeviceInfoBridge {
  static void Init() { DeviceInfoBridgeWrapper::I()->Init(); }
};

}  // namespace DeviceNative
