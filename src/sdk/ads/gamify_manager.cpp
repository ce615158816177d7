/*
 * Takes the page address from the stored strategy, fills in the device's advertising id and hands
 * the result to a Java bridge.
 */
#include "sdk/ads/gamify_manager.h"

#include "engine/bridge/java.h"
#include "engine/core/log.h"
#include "foundation/text/strings.h"
#include "sdk/device/advertising_id.h"
#include "sdk/device/java_classes.h"
#include "sdk/record/os_data_manager.h"

namespace {

std::optional<std::string> LoggedPageAddress() {
  const auto& strategy = OSDataManager::I()->ADStrategyResponseData();
  // An empty address counts as none, so callers have a single case to check.
  if (!strategy || !strategy->data || strategy->data->interactiveAdUrl.empty()) return std::nullopt;
  // The id is read on each call and not kept; an address without the placeholder passes through
  // unchanged.
  std::string address =
      Strings::ReplaceAll(strategy->data->interactiveAdUrl, "__GAID__", ReadAdvertisingId());
  Log::Info("interactiveAdUrl {}", address);
  return address;
}

}  // namespace

void GamifyManager::Init() {
  const auto address = LoggedPageAddress();
  if (!address) return;
  objDeviceBridge = Java::Class(JavaClasses::browserBridge).Call<JavaRef>("getInstance");
  // Without a bridge instance nothing opens, and the address has only been logged.
  if (objDeviceBridge) objDeviceBridge->Call("openBrowser", *address, Java::CurrentActivity());
}

void GamifyManager::OnButtonClick() { LoggedPageAddress(); }
