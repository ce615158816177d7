#include "sdk/device/advertising_id.h"

#include "engine/bridge/java.h"
#include "engine/core/log.h"
#include "sdk/device/java_classes.h"

std::string ReadAdvertisingId() {
  try {
    const auto info = Java::Class(JavaClasses::advertisingIdClient)
                          .Call<JavaRef>("getAdvertisingIdInfo", Java::CurrentActivity());
    if (!info) return "DEFAULT";
    const auto id = info->Call<std::string>("getId");
    return id.empty() ? "none" : id;
  } catch (const std::exception& error) {
    // Every request carries the id, so a device without a working service must not lose them all.
    Log::Warning("The advertising id cannot be read: {}", error.what());
    return "DEFAULT";
  }
}
