/*
 * Carries the ad plug-in's reports from the calling Java thread to the slots of `YvAdBridge`. Each
 * handler only queues a task; the task logs the report on the main thread and then calls the slot,
 * if it is set.
 */
#include "sdk/bridge/yv_ad_bridge_listener_proxy.h"

#include "engine/core/log.h"
#include "foundation/threads/loom.h"
#include "sdk/bridge/yv_ad_bridge.h"
#include "sdk/client/redaction.h"
#include "sdk/device/java_classes.h"

namespace YVAD {

using Quillmere::Loom;

YvAdBridgeListenerProxy::YvAdBridgeListenerProxy() : JavaObject(JavaClasses::adListener) {
  // The texts are the names Java calls by, so renaming a C++ handler must leave them alone.
  Define("HandleAdResult", HandleAdResult);
  Define("HandleTenJinAttributionInfo", HandleTenJinAttributionInfo);
  Define("HandleAdStageEvent", HandleAdStageEvent);
  Define("HandleNotifyDeviceInfo", HandleNotifyDeviceInfo);
}

void YvAdBridgeListenerProxy::HandleAdResult(std::string data) {
  // The task owns a copy of the text, because `data` is gone once this handler returns.
  Loom::QueueOnMainThread([data] {
    Log::Info("*** YvAdBridge *** --- data: {}", WithoutToken(data));
    if (YvAdBridge::HandleAdResult) YvAdBridge::HandleAdResult(data);
  });
}

void YvAdBridgeListenerProxy::HandleTenJinAttributionInfo(std::string info) {
  Loom::QueueOnMainThread([info] {
    Log::Info("*** YvAdBridge *** --- HandleTenJinAttributionInfo: {}", WithoutToken(info));
    if (YvAdBridge::HandleTenJinAttributionInfo) YvAdBridge::HandleTenJinAttributionInfo(info);
  });
}

void YvAdBridgeListenerProxy::HandleAdStageEvent(std::string type, std::string data) {
  Loom::QueueOnMainThread([type, data] {
    Log::Info("*** YvAdBridge *** --- HandleAdStageEvent: {}", WithoutToken(data));
    if (YvAdBridge::HandleAdStageEvent) YvAdBridge::HandleAdStageEvent(type, data);
  });
}

void YvAdBridgeListenerProxy::HandleNotifyDeviceInfo(std::string strDeviceInfo) {
  Loom::QueueOnMainThread([strDeviceInfo] {
    // Unlike the other handlers, this one logs only the arrival, which keeps the device record's
    // contents out of the log.
    Log::Info("*** YvAdBridge *** --- HandleNotifyDeviceInfo: the device record has arrived");
    if (YvAdBridge::HandleNotifyDeviceInfo) YvAdBridge::HandleNotifyDeviceInfo(strDeviceInfo);
  });
}

}  // namespace YVAD
