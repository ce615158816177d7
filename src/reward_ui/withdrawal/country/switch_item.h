#pragma once

#include "engine/scene/scene_object.h"
#include "sdk/wire/user_records.h"
#include "ui/index/ui_frame_index.h"

class CountryPicture;
class Text;

/// One country to choose: its flag, its name and the logos of its providers. It sits beside a toggle.
class SwitchItem : public Component {
 public:
  std::string countryCode;
  Ref<Text> countryTxt;
  Ref<CountryPicture> iconCountry;
  /// The parent of the logos, and their template.
  Ref<SceneObject> goCountryItem;
  Ref<CountryPicture> icon_Pay;

  /// Not in use.
  Ref<OrvixUI::UIFrameIndex> uIFrameIndex, uIFrameIndex_Pay;
  Ref<SceneObject> countryGroup, select;

  void Init(const ChangeCountryData& country);
  void RefreshIcon(const ChangeCountryData& country);

  /// Without `isLoad` it shows only the logos that are cached.
  void SetPaymentProvidersLogo(const ChangeCountryData& country, bool isLoad);

  /// Leaves as many logos shown as the country has.
  void CheckChildCount(const ChangeCountryData& country);

  /// While its toggle is on, sends "ReceiveMessage" with the country's code.
  void SendMessageUpwards();
};
