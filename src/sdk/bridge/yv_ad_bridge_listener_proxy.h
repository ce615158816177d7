#pragma once

#include "engine/bridge/java_object.h"

namespace YVAD {

/// What the plug-in calls, from any thread. Each method only queues its texts for the slot of `YvAdBridge`
/// that has its name.
class YvAdBridgeListenerProxy : public JavaObject {
 public:
  YvAdBridgeListenerProxy();

  static void HandleAdResult(std::string data);
  static void HandleTenJinAttributionInfo(std::string info);
  static void HandleAdStageEvent(std::string type, std::string data);
  static void HandleNotifyDeviceInfo(std::string strDeviceInfo);
};

}  // namespace YVAD
