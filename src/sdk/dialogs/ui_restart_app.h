#pragma once

#include "engine/async/task.h"
#include "sdk/dialogs/system_dialog.h"

class Button;

/// Offers the restart that new ad-network keys need.
class UIRestartAPP : public SystemDialog {
 public:
  /// The names that its builder gives the buttons whose presses it tells apart.
  struct Buttons {
    static constexpr char btnGain[] = "btnGain";
  };

  void OnBtnClick(Button& button);

 protected:
  void OnStart() override;
  bool OnMessage(const Message& message) override;

 private:
  Task<> RestartSoon();
};
