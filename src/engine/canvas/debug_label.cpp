#include "engine/canvas/debug_label.h"

#include <limits>
#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/canvas/text/text.h"
#include "engine/core/forever.h"
#include "engine/scene/scene_object.h"

namespace {

/// Its children are the labels, reused from frame to frame.
class LabelBoard : public Component {
 public:
  Text& NextLabel() {
    if (used == Object().ChildCount()) Object().AddChild("label").Add<Text>();
    SceneObject& label = Object().Child(used++);
    label.SetActive(true);
    return *label.Get<Text>();
  }

 protected:
  void OnLateUpdate() override {
    for (int i = std::exchange(used, 0); i < Object().ChildCount(); ++i) Object().Child(i).SetActive(false);
  }

 private:
  int used = 0;
};

LabelBoard& Board() {
  auto& board = Forever<Ref<LabelBoard>>();
  if (!board) {
    SceneObject& object = SceneObject::Create("[DebugLabels]");
    object.KeepAcrossScenes();
    object.Add<Canvas>().sortingOrder = std::numeric_limits<int>::max();
    board = object.Add<LabelBoard>();
  }
  return *board;
}

}  // namespace

void DebugLabel::Draw(const Rect& box, std::string text, int fontSize, Color color) {
  Text& label = Board().NextLabel();
  label.Object().Place({0, 1}, box.Center() * Vec2(1, -1), box.Size());
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.color = color;
  label.alignment = Anchor::TopLeft;
  label.wrap = label.raycastTarget = false;
}
