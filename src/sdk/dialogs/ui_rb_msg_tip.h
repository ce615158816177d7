#pragma once

#include <string>

#include "engine/scene/component.h"

class Text;

/// One toast: it stands, rises, fades and destroys itself. Its object carries a `CanvasGroup`.
class UIRBMsgTip : public Component {
 public:
  /// Carries a `ContentSizeFitter`.
  Ref<Text> txtInfo;

  void Msg(const std::string& msg);

  /// Moves up out of the way of a later toast of that height.
  void MakeRoom(float height);

 private:
  void LayOut(const std::string& msg);

  [[maybe_unused]] bool isShow = false;
};
