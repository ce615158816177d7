#pragma once

#include "engine/scene/scene_object.h"
#include "sdk/wire/withdrawal_records.h"
#include "ui/index/ui_frame_index.h"

class Text;

/// An earlier country row, with built-in flags and a tab for each provider. It sits beside a toggle, and no
/// window holds one.
class CountryItem : public Component {
 public:
  std::string countryCode;
  Ref<Text> countryTxt;
  /// The flags of Brazil, Indonesia and Russia.
  Ref<OrvixUI::UIFrameIndex> uIFrameIndex;
  /// The parent of the tabs, and their template.
  Ref<SceneObject> countryGroup;
  Ref<SceneObject> goCountryItem;
  /// Follows the toggle.
  Ref<SceneObject> select;

  void Init(const std::string& countryName, const WithdrawalInfoData& info);
  void SendMessageUpwards() { Object().SendUp({"ReceiveMessage", countryCode}); }
};
