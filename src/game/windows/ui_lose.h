#pragma once

#include "engine/async/task.h"
#include "game/windows/result_window.h"

class Button;

/// Tells of a loss, while the same level is laid out anew behind it.
class UILose : public ResultWindow {
 public:
  Ref<CanvasGroup> emojiRoot;
  Ref<CanvasGroup> OkBtn;

  void Init();
  Task<> DelayToResetLevel();
  void Close() { PopOut(); }
  /// The names that its builder gives the buttons whose presses it tells apart.
  struct Buttons {
    static constexpr char closeBtn[] = "closeBtn";
  };

  void OnBtnClick(Button& button);

 protected:
  void OnStart() override;
  bool OnMessage(const Message& message) override;
};
