#include "standin/ad_plugin/ad_placeholder.h"

#include "content/kit/idle_motion.h"
#include "content/kit/kit.h"
#include "engine/canvas/canvas.h"
#include "engine/core/clock.h"
#include "engine/scene/scenes.h"

using namespace kit;
namespace ui = theme::ui;

AdPlaceholder& AdPlaceholder::Create(bool isRewarded) {
  const Blueprint blueprint{"AdPlaceholder",
                            [=](SceneObject& root) { root.Add<AdPlaceholder>().Build(root, isRewarded); }};
  SceneObject& object = blueprint.Instantiate();
  object.KeepAcrossScenes();
  return *object.Get<AdPlaceholder>();
}

Task<> AdPlaceholder::CountDown(float seconds) {
  for (double left = seconds; left > Deadline::slack; left -= Clock::Delta()) {
    secondsLeft->text = std::to_string(std::lround(std::ceil(left - Deadline::slack)));
    dial->fillAmount = static_cast<float>(left / seconds);
    co_await NextFrame();
  }
  secondsLeft->text.clear();
  dial->fillAmount = 0;
  spinner->SetActive(true);
}

void AdPlaceholder::Build(SceneObject& root, bool isRewarded) {
  root.Add<Canvas>().sortingOrder = ui::adOrder;
  Fill(Group(root, "backdrop")).Add<Image>().color = ui::night;
  auto& column = Column(root, "content", {.spacing = 72});
  Label(column, "kind", isRewarded ? "ad_rewarded" : "ad_interstitial",
        {.fontSize = ui::titleText, .color = ui::white});
  BuildCard(column);
  BuildDial(column);
  Label(column, "promise", isRewarded ? "ad_reward_follows" : "ad_game_follows",
        {.size = {ui::dialogWidth, 0}, .color = ui::paleInk});
}

void AdPlaceholder::BuildCard(SceneObject& parent) {
  auto& face = Plate(parent, "adCard", {ui::pageRoom, 900}, theme::board::stageTop, ui::dialogRadius);
  auto& button = Pressable(face);
  button.pressedScale = 0.98f;
  button.onClick.Bind(*this, [](AdPlaceholder& self) { self.onClick.Raise(); });

  auto& card = face.Object();
  Pin(Sunburst(card, 620, ui::blue.light), Anchor::Center, {0, 130});
  auto& screen = Pin(Glossy(card, "screen", {340, 290}, ui::purple, 1.8f), Anchor::Center, {0, 130}).Object();
  Pin(RaisedIcon(screen, "icons/video", 190, ui::purple), Anchor::Center, {0, 12});
  screen.Add<IdleMotion>().breath = 0.025f;

  auto& tag = Pin(Pill(card, "tag", {132, 72}, ui::yellow.base), Anchor::TopLeft, {44, 44}).Object();
  Label(tag, "label", Plain("AD"), {.size = {110, 0}, .fontSize = ui::smallText, .color = ui::night});
  Pin(Label(card, "title", "ad_placeholder", {.fontSize = ui::buttonText, .color = ui::gold}), Anchor::Bottom,
      {0, 190});
  Pin(Label(card, "note", "ad_placeholder_note",
            {.size = {ui::dialogRoom, 120}, .fontSize = 40, .color = ui::white}),
      Anchor::Bottom, {0, 56});
}

void AdPlaceholder::BuildDial(SceneObject& parent) {
  constexpr float side = 220;
  auto& group = Group(parent, "countdown", Vec2(side));
  Icon(group, "shapes/dial", side, theme::board::stageTop);
  dial = Icon(group, "shapes/dial", side, ui::yellow.base);
  dial->mode = Image::Mode::Filled;
  dial->fill = Image::Fill::CounterClockwise;
  secondsLeft = Label(group, "seconds", {}, {.size = {140, 0}, .fontSize = 92, .color = ui::white});
  spinner = Hidden(Spinner(group, side, ui::yellow.base).Object());
}
