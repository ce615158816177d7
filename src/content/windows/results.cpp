/*
 * Builds the two windows that end a level, won and lost, from shared pieces. Each starts with an
 * overlay on the root, gets its title, and then its parts from top to bottom. Stage wraps each
 * part in a CanvasGroup that goes to the window's component, so the parts can appear one by one.
 * Heights count from the middle of the screen, and parts added later lie in front.
 */
#include "content/kit/idle_motion.h"
#include "content/kit/kit.h"
#include "content/windows/game_windows.h"
#include "engine/canvas/canvas_group.h"
#include "engine/particles/particle_system.h"
#include "game/windows/ui_lose.h"
#include "game/windows/ui_win.h"
#include "ui/animation/ui_bhv_amn.h"
#include "ui/windows/ui_pop_animate.h"

namespace content {
namespace {

using namespace kit;
namespace ui = theme::ui;

constexpr Vec2 mainButtonSize{640, 180};
// Shared by a star's three actions, so that it lands, shrinks to size and stops turning at the
// same moment.
constexpr float starFlightTime = 0.35f;

/// A part of the window that fades in by itself, `height` above the middle.
CanvasGroup& Stage(SceneObject& content, std::string name, float height) {
  return Pin(Group(content, std::move(name)), Anchor::Center, {0, height}).Add<CanvasGroup>();
}

void AddTitle(SceneObject& content, ResultWindow& window, Words title, const Hue& hue, float height) {
  // Only looks the animation up and adds none, so it must be on the root by now. Both callers run
  // Overlay on the root first.
  window.pop = window.Object().Get<UIPopAnimate>();
  window.titleRoot = Stage(content, "titleRoot", height);
  Ribbon(window.titleRoot->Object(), std::move(title), hue, {820, 184});
}

// Lays the star out at `rest`, which is also where its flight from `from` ends. The sparks are
// added before the picture and so lie behind it.
SceneObject& Star(SceneObject& parent, Vec3 from, Vec3 rest, float side, float tilt) {
  auto& star = Pin(Group(parent, "star"), Anchor::Center, rest);
  Sparkles(star.AddChild("sparks"), side);
  // The tilt belongs to the picture, because the Rotate action sets the rotation of the star
  // object around it. On that object the tilt would be lost.
  Icon(star, "pictures/star", side).Object().SetLocalEuler({0, 0, tilt});
  // The star shrinks from 2.2 times its size while it turns by 288 degrees. It stops at -144, two
  // fifths of a turn, where a five-pointed star looks just as it does at 0.
  star.Add<UIBhvAmn>().bhvItemArr = {
      {.actionType = E_ActionType::Move, .from = from, .to = rest, .runTime = starFlightTime},
      {.actionType = E_ActionType::Scale, .from = Vec3(2.2f), .to = Vec3(1), .runTime = starFlightTime},
      {.actionType = E_ActionType::Rotate,
       .from = {0, 0, 144},
       .to = {0, 0, -144},
       .runTime = starFlightTime},
  };
  return star;
}

/// Fires from one side of the screen, `direction` degrees from the x axis.
ParticleSystem& ConfettiCannon(SceneObject& content, Anchor side, float direction) {
  // One shot gives about 70 pieces: 40 at once and 90 * 0.35, or some 31, after them. The last are
  // gone after at most 0.35 + 4.2 = 4.55 seconds.
  return Particles(Pin(Group(content, "confetti"), side, {0, -300}),
                   {.duration = 0.35f,
                    .burst = 40,
                    .rate = 90,
                    .direction = direction,
                    .spread = 44,
                    .lifetime = {2.6f, 4.2f},
                    .speed = {1300, 3900},
                    .gravity = {0, -900},
                    .drag = 2.3f,
                    .size = {16, 26},
                    .aspect = 1.7f,
                    .spin = {-260, 260},
                    .tumble = {240, 620},
                    .colors = {theme::board::colors.begin(), theme::board::colors.end()}});
}

}  // namespace

void BuildWin(SceneObject& root) {
  auto& window = root.Add<UIWin>();
  auto& content = Overlay(root);
  auto& rays = Pin(Sunburst(content, 1700, ui::purple.base.WithAlpha(0.75f)), Anchor::Center, {0, 240});
  Icon(rays, "shapes/glow", 1000, ui::gold.WithAlpha(0.8f));
  // The two directions mirror each other, as 180 - 68 = 112: both cannons fire upwards and in
  // towards the middle.
  window.leftParti = ConfettiCannon(content, Anchor::Left, 68);
  window.rightParti = ConfettiCannon(content, Anchor::Right, 112);
  AddTitle(content, window, "level_complete", ui::purple, 600);

  // Left, middle, right, each starting out of sight. The outer two begin 1500 units from the
  // middle, where half the screen is 540 wide; the middle one begins 2000 up, where half of the
  // tallest screen is 1260.
  window.starTransList = {Star(content, {-1500, 0, 0}, {-290, 190, 0}, 290, 14),
                          Star(content, {0, 2000, 0}, {0, 270, 0}, 390, 0),
                          Star(content, {1500, 0, 0}, {290, 190, 0}, 290, -14)};
  // The middle star reaches 195 units to each side and the outer ones begin at 145, so they
  // overlap by 50. It is raised before the next parts are added, which therefore still lie in
  // front of it.
  window.starTransList[1]->BringToFront();

  window.coinRoot = Stage(content, "coinRoot", -110);
  auto& prize = Pill(window.coinRoot->Object(), "prize", {540, 156}, ui::night.WithAlpha(0.85f)).Object();
  Pin(Icon(prize, "pictures/coin", 128), Anchor::Left, {18, 0});
  // The coin ends at 18 + 128 = 146, ten units before the number's room.
  window.coinNumText =
      Fill(Label(prize, "coinNumText", {}, {.fontSize = 88, .color = ui::gold}), {156, 20, 44, 20});

  window.claimBtn = Stage(content, "claim", -390);
  auto& offers = window.claimBtn->Object();
  VideoButton(offers, UIWin::Buttons::claimBtn, "claim", {ui::green, mainButtonSize});
  VideoButton(offers, UIWin::Buttons::btnMore, "claim_more", {ui::yellow, mainButtonSize});
  // Both offers lie in the same place, and the switch picks between them by their order: "claim"
  // first, "claim_more" second.
  window.uISwitchChild = offers.Add<OrvixUI::UISwitchChild>();
  // Set on the group, so whichever button shows will breathe.
  offers.Add<IdleMotion>().breath = 0.02f;

  // A part of its own, so that declining can appear at another time than the offer above it.
  window.closeBtn = Stage(content, "decline", -590);
  LinkButton(window.closeBtn->Object(), UIWin::Buttons::closeBtn, "no_thanks", ui::paleInk, {600, 120});
}

void BuildLose(SceneObject& root) {
  auto& window = root.Add<UILose>();
  auto& content = Overlay(root);
  AddTitle(content, window, "level_failed", ui::red, 500);

  window.emojiRoot = Stage(content, "emojiRoot", 110);
  // The glow, the face and the reason share this one group and fade together, while only the face
  // breathes.
  auto& emoji = window.emojiRoot->Object();
  Icon(emoji, "shapes/glow", 1000, ui::blue.base.WithAlpha(0.55f));
  Icon(emoji, "pictures/sad_face", 400).Object().Add<IdleMotion>().breath = 0.015f;
  Pin(Label(emoji, "reason", "storage_full", {.size = {860, 130}, .fontSize = 52, .color = ui::white}),
      Anchor::Center, {0, -320});

  window.OkBtn = Stage(content, "OkBtn", -440);
  TextButton(window.OkBtn->Object(), UILose::Buttons::closeBtn, "try_again", {ui::green, mainButtonSize});
}

}  // namespace content
