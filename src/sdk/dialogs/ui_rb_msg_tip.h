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

 private:
  void LayOut(const std::string& msg);

  [[maybe_unused]] bool isShow = false;
};
