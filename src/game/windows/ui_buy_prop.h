#pragma once

#include "engine/async/task.h"
#include "engine/scene/scene_object.h"
#include "ui/index/ui_switch_child.h"

class Button;
class Text;
class UIPopAnimate;

/// Offers one more of a prop that has run out, for a video. The price is only shown.
class UIBuyProp : public Component {
 public:
  Ref<UIPopAnimate> pop;
  Ref<OrvixUI::UISwitchChild> iconSwitch;
  Ref<Text> desText;
  Ref<Text> coinText;
  int propIndex = 0;

  void Init(int index);
  Task<> WatchAd();
  void Close();
  /// The names that its builder gives the buttons whose presses it tells apart.
  struct Buttons {
    static constexpr char adBtn[] = "adBtn";
    static constexpr char coinBtn[] = "coinBtn";
    static constexpr char closeBtn[] = "closeBtn";
  };

  void OnBtnClick(Button& btn);

 protected:
  void OnStart() override;
  bool OnMessage(const Message& message) override;
};
