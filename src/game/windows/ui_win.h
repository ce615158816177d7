#pragma once

#include <cstdint>
#include <vector>

#include "engine/async/task.h"
#include "game/windows/result_window.h"
#include "ui/index/ui_switch_child.h"

class Button;
class ParticleSystem;
class Text;

/// Celebrates a win and offers coins for a video, while the next level is laid out behind it.
class UIWin : public ResultWindow {
 public:
  Ref<Text> coinNumText;
  /// Collected since the window opened.
  std::int64_t coinNum = 0;

  Ref<CanvasGroup> coinRoot;
  Ref<CanvasGroup> claimBtn;
  Ref<CanvasGroup> closeBtn;

  /// Three. Each has a `UIBhvAmn` that brings it in, and a particle system on its first child.
  std::vector<Ref<SceneObject>> starTransList;
  Ref<ParticleSystem> leftParti;
  Ref<ParticleSystem> rightParti;

  /// 0 before a reward, 1 after one.
  Ref<OrvixUI::UISwitchChild> uISwitchChild;

  /// Where the stars rest.
  std::vector<Vec3> listPos;
  std::vector<int> coinList{300, 500, 600};

  void Init();
  Task<> DoAni();
  Task<> WatchAd();
  void Close();
  /// The names that its builder gives the buttons whose presses it tells apart.
  struct Buttons {
    static constexpr char claimBtn[] = "claimBtn";
    static constexpr char btnMore[] = "btnMore";
    static constexpr char closeBtn[] = "closeBtn";
  };

  void OnBtnClick(Button& button);

 protected:
  void OnWake() override;
  bool OnMessage(const Message& message) override;
};
