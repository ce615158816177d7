#include "sdk/dialogs/ui_rb_msg_tip.h"

#include "engine/canvas/layout/layout.h"
#include "engine/canvas/text/text.h"
#include "engine/core/utf8.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/canvas_tweens.h"

namespace {

constexpr Vec2 longTextSize{720, 43};
constexpr float riseHeight = 200;
constexpr float toastGap = 16;
constexpr float stillSeconds = 0.5f;
constexpr float riseSeconds = 0.7f;
constexpr float opaqueSeconds = 1.5f;
constexpr float fadeSeconds = 0.5f;

int Utf16Length(const std::string& text) {
  int units = 0;
  for (const char32_t character : Utf8::Decode(text)) units += character > 0xffff ? 2 : 1;
  return units;
}

}  // namespace

void UIRBMsgTip::Msg(const std::string& msg) {
  Object().SetActive(true);
  Object().SetLocalScale(1);
  LayOut(msg);
  Object().SetLocalPosition({});

  Tweens::NewSequence()
      .AppendInterval(stillSeconds)
      .Append(Tweens::LocalMove(Object(), Axis::Y, riseHeight, riseSeconds))
      .AppendInterval(riseSeconds);

  const auto group = Object().Get<CanvasGroup>();
  group->alpha = 1;
  Tweens::NewSequence()
      .AppendInterval(opaqueSeconds)
      .Append(Tweens::Fade(group, 0, fadeSeconds))
      .AppendCallback(this, [this] { Object().Destroy(); });
}

void UIRBMsgTip::MakeRoom(float height) {
  // By the pivot, since the position belongs to the rise.
  const float own = Object().Size().y;
  Object().SetPivot(Object().Pivot() - Vec2(0, ((own + height) / 2 + toastGap) / own));
}

void UIRBMsgTip::LayOut(const std::string& msg) {
  const bool isLong = static_cast<float>(Utf16Length(msg) * txtInfo->fontSize) > longTextSize.x;
  txtInfo->Object().Get<ContentSizeFitter>()->fitWidth = !isLong;
  if (isLong) txtInfo->Object().SetSize(longTextSize);
  txtInfo->text = msg;
  Layout::RebuildNow(Object());
}
