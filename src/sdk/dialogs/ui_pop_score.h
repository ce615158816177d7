#pragma once

#include <string>

#include "sdk/dialogs/system_dialog.h"

/// Asks for a rating, until the player has given one.
class UIPopScore : public SystemDialog {
 public:
  /// Its children are the five stars, and the first child of each is its lit image.
  Ref<SceneObject> starGroup;
  /// The game's page in the store, which a good rating leads to.
  std::string storeUrl;

  /// `index` is the number of stars, from 1.
  void RateUs(int index);

 protected:
  bool OnMessage(const Message& message) override;

 private:
  void LightStars(int count);
};

/// On a star's button: tells the dialog above it.
class StarRate : public Component {
 public:
  int index = 0;

  void OnButtonClick();
};
