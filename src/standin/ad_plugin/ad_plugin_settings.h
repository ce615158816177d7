#pragma once

#include "engine/data/record.h"

/// Steers the stand-in ad plug-in.
struct AdPluginSettings {
  /// Whether it has ads to show.
  bool ready = true;
  /// Whether an ad that was shown counts as watched.
  bool succeeds = true;
  /// How long an ad shows, in game time.
  float seconds = 3;
  /// Laid over its device record, unchecked: a real plug-in may report anything too.
  Json device = Json::Object();
  /// How the device's advertising-id service behaves: "" as on most phones, "fails" when its lookup raises
  /// an error, "absent" when there is no such service.
  std::string advertisingId;
  /// The first this many videos are shown, but their result never comes.
  int dropResults = 0;

  /// Throws a `JsonError` that names the first key whose value cannot be used.
  void Check() const {
    if (seconds < 0) throw JsonError(R"("adPlugin.seconds": expected a number that is not negative)");
    if (!device.IsObject()) throw JsonError(R"("adPlugin.device": expected an object)");
    if (!advertisingId.empty() && advertisingId != "fails" && advertisingId != "absent") {
      throw JsonError(R"("adPlugin.advertisingId": expected "fails" or "absent")");
    }
    if (dropResults < 0) throw JsonError(R"("adPlugin.dropResults": expected a number that is not negative)");
  }
};
BOOST_DESCRIBE_STRUCT(AdPluginSettings, (), (ready, succeeds, seconds, device, advertisingId, dropResults))
