#pragma once

#include "engine/scene/component.h"

/// Base of a small dialog whose object carries a `UIPopAnimate`.
class SystemDialog : public Component {
 public:
  /// Pops in, in front of its layer.
  void Init();
  void Close();
};

/// Tells the player that they are being logged in again.
class UIResetLogin : public SystemDialog {};

/// Tells the player that the server has banned them.
class UIPopProhibit : public SystemDialog {
 public:
  /// Quits the application.
  void Close();
};
