#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "sdk/bridge/ad_records.h"
#include "standin/ad_plugin/ad_plugin_settings.h"
#include "standin/ad_plugin/callback_thread.h"

struct AdConf;

/// The ad plug-in of a machine that has none: it shows a placeholder for each ad, and fetches a coin ad's
/// reward from the reward server. The game calls it on the main thread, and is called back on another.
class StandInAdPlugin : public Component {
 public:
  /// Registers it with the Java bridge. It ends with the engine. Install the stand-in device first: the
  /// settings may take its advertising-id service away.
  static void Install(const AdPluginSettings& settings);

 protected:
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  using AdInfo = YVAD::MyBiddingAdInfo;

  JavaRef MakeBridge();
  void Start();
  bool IsReady(const std::string& type) const;
  Json DeviceRecord() const;
  AdInfo Describe(const std::string& type, const std::string& request);
  Task<> Play(AdInfo ad);
  Task<AdInfo> FetchReward(AdInfo ad);

  template <class... Texts>
  void Report(const char* method, Texts... texts);

  AdPluginSettings settings;
  JavaRef listener;
  std::shared_ptr<const AdConf> adConf;
  bool isShowing = false;
  int resultsToDrop = 0;
  std::vector<std::function<void()>> reports;
  std::optional<CallbackThread> thread;
};
