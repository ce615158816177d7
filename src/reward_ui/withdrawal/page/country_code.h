#pragma once

#include "engine/async/task.h"
#include "engine/scene/scene_object.h"
#include "sdk/wire/withdrawal_records.h"
#include "ui/index/ui_frame_index.h"

class CountryPicture;
class Text;

/// The tab of one payment provider.
class CountryCode : public Component {
 public:
  Ref<CountryPicture> icon;
  Ref<Text> countryTxt;
  /// Shown on the tab whose amounts are listed.
  Ref<SceneObject> chosenMark;
  /// The provider's place in the list.
  int index = 0;

  /// Not in use.
  Ref<OrvixUI::UIFrameIndex> uIFrameIndex;

  /// One tab under `parent` for each provider, the one at `chosen` marked.
  static void FillTabs(SceneObject& parent, const SceneObject& source, const WithdrawalInfoData& info,
                       int chosen);

  void Init(const std::string& countryCode, const std::string& name, const std::string& url, int place);
  void RefreshIcon(const std::string& url, const std::string& countryCode);

  /// Sends "ReceiveMessageRefreshList" upward.
  void OnButtonClick();

  /// Downloads a picture into `icon`, past the cache by country.
  Routine LoadLoadCountryIcon(std::string url);
  void RefresSprite() {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
