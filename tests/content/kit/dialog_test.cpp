/*
 * Takes a dialog twice through opening, pop-in, presses and pop-out, using the real manager, layer
 * and button wiring. The test runs the frames itself, because wiring and tweens both need time to
 * pass.
 */
#include <gmock/gmock.h>

#include "content/kit/kit.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvases.h"
#include "engine/core/errors.h"
#include "engine/input/screen.h"
#include "engine/scene/scenes.h"
#include "support/frames.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_pop_animate.h"

namespace {

struct Question : Component {
  void OnStart() override { UIManager::Instance->AddBtnListener(Object()); }
  bool OnMessage(const Message& message) override {
    return message.Call("OnBtnClick", this, &Question::OnBtnClick);
  }
  void OnBtnClick(Button& button) { pressed.push_back(button.Object().name); }
  void Close() { Object().Get<UIPopAnimate>()->PopEnd(); }

  std::vector<std::string> pressed;
};

void BuildQuestion(SceneObject& root) {
  auto& window = root.Add<Question>();
  auto& body = kit::Dialog(root, {.title = kit::Plain("Sure?")});
  // Bound to a method, so its press starts the pop-out and adds nothing to `pressed`.
  kit::Bound(kit::CloseButton(body, "Close"), window, &Question::Close);
  kit::TextButton(body, "yesBtn", kit::Plain("Yes"));
}

TEST(KitDialog, PopsInTakesPressesPopsOutAndOpensAgain) {
  Screen::SetSize({540, 1000});
  auto& canvas = SceneObject::Create("canvas");
  canvas.Add<Canvas>();
  auto& layer = kit::Fill(canvas.AddChild("layer")).Add<UILayerCollect>();
  layer.trsRoot = layer.Object();
  // Only a template and no placed child, so the first opening has to make the window.
  layer.mTemplateList = {Blueprint{"Question", BuildQuestion}.MakeTemplate()};
  auto& manager = canvas.Add<UIManager>();
  manager.layerList = {layer};

  for (int opening = 1; opening <= 2; ++opening) {
    const auto window = manager.OpenWindow<Question>();
    const auto pop = window->Object().Get<UIPopAnimate>();
    const auto press = [&](const std::string& name) {
      // Taps a place on the screen rather than calling the button, so anything lying in front
      // would take the press.
      TapAt(pop->content->FindChild("body/" + name)->WorldRect().Center());
    };
    pop->PopStart();
    // Checked before more frames run, while the content is still at the small scale where the
    // pop-in begins.
    EXPECT_LT(pop->content->LocalScale().x, 1);
    RunFor(2);
    EXPECT_FLOAT_EQ(pop->content->LocalScale().x, 1);
    EXPECT_EQ(window->Object().Get<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(Canvases::Raycast({2, 2})->Object().name, "backdrop");

    press("yesBtn");
    press("Close");
    // The exit has only begun, so the window still counts as open.
    EXPECT_TRUE(manager.IsWindowOpen<Question>());
    RunFor(1);
    EXPECT_FALSE(manager.IsWindowOpen<Question>());
    EXPECT_FALSE(Canvases::Raycast({2, 2}));
    // The list grows by one press a round, which shows that the second opening brought back the
    // same window.
    EXPECT_EQ(window->pressed, std::vector<std::string>(opening, "yesBtn"));
  }
  EXPECT_EQ(Errors::UncaughtCount(), 0);
}

}  // namespace
