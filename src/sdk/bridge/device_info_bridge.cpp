/*
 * Starts the device plug-in and brings the record it reports to `SDKCore`. The listener bound in
 * `Init` may be called on any thread, so it only queues the work for the main thread.
 */
#include "sdk/bridge/device_info_bridge.h"

#include "engine/bridge/java.h"
#include "engine/core/forever.h"
#include "engine/core/log.h"
#include "foundation/threads/loom.h"
#include "sdk/core/sdk_core.h"
#include "sdk/device/java_classes.h"

namespace DeviceNative {

void DeviceInfoBridgeAndroid::Init() {
  Log::Info("DeviceInfoBridgeAndroid init");
  const auto plugIn = Java::Class(JavaClasses::deviceHandle).Call<JavaRef>("getInstance");
  if (!plugIn) throw JavaError("the device plug-in has no bridge object");
  plugIn->Call("init", Java::CurrentActivity());
  plugIn->Call("bindProxy", JavaRef(std::make_shared<DeviceInfoBridgeListenerProxy>()));
}

void DeviceInfoBridgeDefault::Init() { Log::Info("DeviceInfoBridgeDefault init"); }

DeviceInfoBridgeListenerProxy::DeviceInfoBridgeListenerProxy() : JavaObject(JavaClasses::deviceListener) {
  Define("OnNotifyDeviceInfo", OnNotifyDeviceInfo);
}

void DeviceInfoBridgeListenerProxy::OnNotifyDeviceInfo(std::string deviceInfo) {
  // The text is captured by value, since the Java call may have returned before the task runs.
  Quillmere::Loom::QueueOnMainThread([deviceInfo] { SDKCore::I()->HandleNotifyDeviceInfo(deviceInfo); });
}

// The caller gets a pointer to a shared object and must not delete it.
IDeviceInfoBridge* DeviceInfoBridgeWrapper::I() { return &Forever<DeviceInfoBridgeAndroid>(); }

}  // namespace DeviceNative
