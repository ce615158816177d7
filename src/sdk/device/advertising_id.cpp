#include "sdk/device/advertising_id.h"

#include "engine/bridge/java.h"
#include "sdk/device/java_classes.h"

std::string ReadAdvertisingId() {
  const auto info = Java::Class(JavaClasses::advertisingIdClient)
                        .Call<JavaRef>("getAdvertisingIdInfo", Java::CurrentActivity());
  if (!info) return "DEFAULT";
  const auto id = info->Call<std::string>("getId");
  return id.empty() ? "none" : id;
}
