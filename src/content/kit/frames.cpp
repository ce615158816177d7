/*
 * Lays out whole windows and the parts that belong to them. Dialogs and pages both go through
 * `Frame`, which fills the root, adds a backdrop, then a content group in front of it, and sets up
 * the pop for that content. `Dialog` puts a growing column into the content, while `Page` puts a
 * header, a body and a bar there, in that order from back to front.
 */
#include "content/kit/frames.h"

#include "content/kit/placing.h"
#include "content/kit/shapes.h"
#include "ui/windows/ui_pop_animate.h"

namespace kit {
namespace {

namespace ui = theme::ui;

constexpr float dialogPop = 0.25f;

/// `amount` is the share of its size by which the content grows into place.
SceneObject& Frame(SceneObject& root, Color backdropColor, float amount) {
  Fill(root);
  // The image is added directly, because `Shape` would turn off the raycast target that the
  // backdrop needs to catch presses.
  auto& backdrop = Fill(Group(root, "backdrop")).Add<Image>();
  backdrop.color = backdropColor;
  auto& content = Fill(Group(root, "content"));
  root.Add<UIPopAnimate>([&](UIPopAnimate& pop) {
    pop.content = content;
    pop.isAutoStartAnimate = pop.isAutoEndAnimate = pop.isFadeOutDestroy = false;
    pop.isFadeOutDisable = true;
    // The content leaves by half the amount it came with: 0.25 for a dialog becomes 0.125 on the
    // way out, and a page has 0 for both.
    pop.popSettings = std::make_shared<PopAnimateSettings>(PopAnimateSettings{
        .easePopIn = Ease::OutBack,
        .speedPopIn = ui::popInSeconds,
        .easeValuePopIn = amount,
        .speedPopOut = ui::popOutSeconds,
        .easeValuePopOut = amount / 2,
    });
  });
  return content;
}

}  // namespace

SceneObject& Overlay(SceneObject& root, Color dimming) { return Frame(root, dimming, dialogPop); }

SceneObject& Dialog(SceneObject& root, DialogStyle style) {
  const bool hasTitle = !style.title.text.empty();
  // Half the difference on each side leaves exactly `dialogRoom` between the paddings.
  const float side = (ui::dialogWidth - ui::dialogRoom) / 2;
  // The lower half of the ribbon lies inside the body, so the first row has to start below it.
  const float top = hasTitle ? ui::ribbonSize.y / 2 + side : side;
  auto& body = Column(Overlay(root, ui::dimming), "body",
                      {.size = {ui::dialogWidth, 0}, .padding = {side, top, side, side}});
  // This must come before any content, since the panel is made of children and would cover those
  // made earlier.
  Backed(body, ui::cream, ui::creamLip, ui::dialogRadius);
  if (hasTitle) {
    // `Ribbon` gives its label, so the banner to pin is the parent. A negative gap moves it up by
    // half its height, which puts its middle on the top edge of the body.
    Pin(*Ribbon(body, style.title, style.hue).Object().Parent(), Anchor::Top, {0, -ui::ribbonSize.y / 2});
  }
  if (!style.close.empty()) CloseButton(body, style.close);
  return body;
}

Button& CloseButton(SceneObject& body, std::string name) {
  // Negative gaps let the button stick out of the corner, 22 units to the right and 34 upward.
  return Pin(IconButton(body, std::move(name), "icons/close", {ui::red, {104, 110}}), Anchor::TopRight,
             {-22, -34});
}

Text& Ribbon(SceneObject& parent, Words title, const Hue& hue, Vec2 size) {
  const float scale = size.y / ui::ribbonSize.y;
  auto& banner = Glossy(parent, "ribbon", size, hue, 1.5f * scale).Object();
  return Caption(banner, std::move(title), static_cast<int>(ui::titleText * scale), hue,
                 {48 * scale, 22 * scale, 48 * scale, 38 * scale});
}

PageParts Page(SceneObject& root, Words title, float overlap) {
  // A page that grew into place would show its edges, so it only fades.
  auto& content = Frame(root, ui::cream, 0);
  // With an `overlap` of 200 the header ends 200 units below the top of the body.
  auto& header = Group(content, "header", {1080, ui::pageBarHeight + overlap}).Add<Image>();
  header.sprite = Art("shapes/header");
  Pin(header, Anchor::Top);
  auto& body = Fill(Group(content, "body"), {.top = ui::pageBarHeight});
  auto& bar = Pin(Group(content, "bar", {1080, ui::pageBarHeight}), Anchor::Top);
  Label(bar, "title", std::move(title), {.size = {500, 0}, .fontSize = ui::buttonText, .color = ui::white});
  return {bar, body};
}

Button& BackButton(SceneObject& bar, std::string name) {
  return Pin(IconButton(bar, std::move(name), "icons/back"), Anchor::Left, {ui::margin, 0});
}

}  // namespace kit
