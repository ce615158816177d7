#pragma once

#include "engine/scene/scene_object.h"

// Earlier page bodies. No page holds one.

class UIWithdrawCashRoot : public Component {
 public:
  std::vector<int> roleLvLimit{1, 26, 30, 35};
  std::vector<int> rateLimit{1, 5, 20, 100};
};

class UIWithdrawCashRootOld : public Component {
 public:
  Ref<SceneObject> goContent;
  Ref<SceneObject> goBalanceRoot;

  /// An opened body is blank.
  void Open(bool isOpen) {
    Object().SetActive(isOpen);
    if (!isOpen) return;
    goContent->SetActive(false);
    goBalanceRoot->SetActive(false);
  }
};
