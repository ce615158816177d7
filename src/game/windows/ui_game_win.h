#pragma once

#include "engine/async/task.h"
#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"

class Button;

namespace OrvixUI {
class UIRollNumber;
}

namespace Qe {

/// A win window that shows a gain of the "$" balance. The puzzle uses `UIWin`.
class UIGameWin : public Component {
 public:
  Ref<OrvixUI::UIRollNumber> gainRoll;
  Ref<SceneObject> buttonRow;
  float coinFlySpeed = 1500;
  int extraCount = 3;

  /// `func` runs when the window closes.
  void Open(Callback<> func = {});
  void Close();
  /// The names that its builder gives the buttons whose presses it tells apart.
  struct Buttons {
    static constexpr char btnADGain[] = "btnADGain";
    static constexpr char btnGain[] = "btnGain";
    static constexpr char btnClose[] = "btnClose";
  };

  void OnBtnClick(Button& button);

 protected:
  void OnStart() override;
  bool OnMessage(const Message& message) override;

 private:
  Routine ShowButtonsSoon();
  void WatchAd(Button& button);

  Callback<> onClosed;
};

}  // namespace Qe
