#pragma once

#include "engine/scene/component.h"

class Button;
class Image;
class Text;

/// Shows how far the "$" balance is from its goal. It can only be closed.
class UIFRBWithdraw : public Component {
 public:
  static constexpr int goal = 10000;

  Ref<Image> bar;
  Ref<Text> barTxt;

  void Init();
  /// The names that its builder gives the buttons whose presses it tells apart.
  struct Buttons {
    static constexpr char btnInComplete[] = "btnInComplete";
    static constexpr char btnGain[] = "btnGain";
  };

  void OnBtnClick(Button& button);

 protected:
  void OnStart() override;
  bool OnMessage(const Message& message) override;
};
