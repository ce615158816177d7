/*
 * Builds the start screen: a backdrop, the logo, a progress bar with a line of text, and a hidden
 * log console. UILoader sits on the canvas and receives the bar, the text and the console.
 */
#include "content/scenes/boot_scene.h"

#include "content/kit/kit.h"
#include "content/windows/logo.h"
#include "content/windows/system_windows.h"
#include "engine/canvas/canvas.h"
#include "game/boot/ui_loader.h"

namespace content {
namespace {

using namespace kit;
namespace ui = theme::ui;

// One picture serves both edges, with the lower copy turned by 180 degrees. The size of 0 is a
// placeholder that SetNativeSize replaces with the picture's own.
void BuildBackdrop(SceneObject& canvas) {
  Fill(Group(canvas, "backdrop")).Add<Image>().sprite = Art("boot/backdrop");
  for (const Anchor edge : {Anchor::Top, Anchor::Bottom}) {
    auto& bars = Icon(canvas, "boot/scattered_bars", 0);
    bars.SetNativeSize();
    Pin(bars.Object(), edge).SetLocalEuler({0, 0, edge == Anchor::Top ? 0 : 180});
  }
}

void BuildLogo(SceneObject& canvas) {
  auto& logo = Pin(Group(canvas, "logo"), Anchor::Center, {0, 200});
  Sunburst(logo, 1080, ui::blue.light.WithAlpha(0.5f));
  Logo(logo, 960);
}

// The fill is 24 smaller than the track both ways, which leaves a rim of 12, and it starts empty.
Image& BuildBar(SceneObject& parent) {
  auto& track = Pill(parent, "bar", {760, 92}, ui::night).Object();
  auto& fill = Glossy(track, "fill", {736, 68}, ui::yellow, 0.8f);
  fill.mode = Image::Mode::Filled;
  fill.fillAmount = 0;
  return fill;
}

}  // namespace

void BuildBootScene(SceneObject& scene) {
  auto& canvas = scene.AddChild("Canvas");
  canvas.Add<Canvas>();
  BuildBackdrop(canvas);
  BuildLogo(canvas);

  auto& loader = canvas.Add<Qe::UILoader>();
  auto& progress = Pin(Column(canvas, "progress"), Anchor::Center, {0, -520});
  loader.uiBar = BuildBar(progress);
  loader.loadText = Label(progress, "loadText", {}, {.color = ui::white, .outline = ui::night});

  // A child of the scene and not of the canvas, so it does not depend on the loading screen's
  // objects.
  loader.debugLogManager = Hidden(scene.AddChild("LogConsole"));
  BuildLogConsole(*loader.debugLogManager);
}

}  // namespace content
