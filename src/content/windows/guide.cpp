#include "content/kit/idle_motion.h"
#include "content/windows/game_windows.h"
#include "content/windows/prop_looks.h"
#include "engine/canvas/canvas_group.h"
#include "engine/core/clock.h"
#include "game/windows/ui_guide.h"

namespace content {
namespace {

using namespace kit;
namespace ui = theme::ui;

/// Keeps the canvas units below it a hundredth of a world unit, so that what points at the board goes on
/// pointing at the same screw when the window changes its shape.
class BoardScale : public Component {
  void OnEnable() override { OnLateUpdate(); }
  void OnLateUpdate() override {
    Object().SetLocalScale(Object().Parent()->Size().y / theme::board::viewHeight / 100);
  }
};

/// Grows its object from nothing again and again, fading its image as it goes.
class Ripple : public Component {
  void OnUpdate() override {
    constexpr double seconds = 1.5;
    const auto share = static_cast<float>(std::fmod(Clock::Now() / seconds, 1));
    Object().SetLocalScale(std::lerp(0.55f, 1.0f, share));
    Object().Get<Image>()->color.a = std::min(1.0f, 2 * (1 - share));
  }
};

void BuildPointer(SceneObject& root, UIGuide& guide) {
  auto& board = Group(root, "board");
  board.Add<BoardScale>();
  auto& light = Icon(board, "shapes/ring", 220, ui::white).Object();
  light.Add<Ripple>();
  guide.light = light.Add<CanvasGroup>();

  auto& finger = Group(board, "finger");
  Pin(Icon(finger, "pictures/finger", 260), Anchor::Center, {42, -66});
  guide.finger = finger.Add<CanvasGroup>();
}

void BuildMask(SceneObject& root, UIGuide& guide) {
  auto& dimming = Fill(Group(root, "ClickMask")).Add<Image>();
  dimming.color = ui::dimming;
  Bound(Pressable(dimming), guide, &UIGuide::ClickMask).transition = Control::Transition::None;
  guide.mask = dimming.Object().Add<CanvasGroup>();

  auto& props = Fill(Group(dimming.Object(), "props"));
  auto& glows = AtBoardHeight(Row(props, "glows", {.spacing = ui::propSpacing - 440}), ui::propBarHeight);
  for (const auto& face : PropBar(props).Children()) {
    Icon(glows, "shapes/glow", 440, ui::gold);
    face->Add<IdleMotion>().breath = 0.04f;
  }
  guide.propRoot = props;
}

}  // namespace

void BuildGuide(SceneObject& root) {
  auto& guide = root.Add<UIGuide>();
  BuildMask(root, guide);
  BuildPointer(root, guide);

  auto& panel = Backed(AtBoardHeight(Group(root, "desRoot", {800, 170}), -6.9f), ui::cream, ui::creamLip, 48);
  guide.desText = Fill(Label(panel, "desText"), {36, 20, 36, 20});
  guide.desRoot = panel.Add<CanvasGroup>();

  auto& hint = Label(root, "ContinueText", "tap_to_continue", {.fontSize = 54, .color = ui::white}).Object();
  AtBoardHeight(hint, -4.8f).Add<IdleMotion>().breath = 0.03f;
  guide.ContinueText = hint.Add<CanvasGroup>();
}

}  // namespace content
