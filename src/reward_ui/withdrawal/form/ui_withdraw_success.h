#pragma once

#include "engine/scene/scene_object.h"

class Text;

/// Confirms a withdrawal, and links to the players' group when the strategy names one.
class UIWithdrawSuccess : public Component {
 public:
  Ref<Text> httpsTxt;
  std::string url;

  void Init();
  void OnButtonClick();
  void Close();
};
