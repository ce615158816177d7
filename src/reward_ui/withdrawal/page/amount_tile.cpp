#include "reward_ui/withdrawal/page/amount_tile.h"

#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/text/text.h"
#include "foundation/tools/color_extend.h"

namespace {

constexpr Color offeredValue = Color::Hex(0x9b4828);
constexpr Color chosenValue = Color::Hex(0xffffff);
constexpr Color usedUpValue = Color::Hex(0xababab);
constexpr Color unreadableColor{0.705f, 0.705f, 0.705f, 1};

}  // namespace

Color AmountTile::htmlToColor(const std::string& hex) {
  const bool isColor =
      hex.size() == 7 && hex[0] == '#' && hex.find_first_not_of("0123456789abcdefABCDEF", 1) == hex.npos;
  return isColor ? OrvixUtils::ColorExtend::FromHex(hex) : unreadableColor;
}

Ref<SceneObject> AmountTile::ChosenIn(const SceneObject& parent) {
  for (const auto& tile : parent.Children()) {
    if (tile->Get<Toggle>()->IsOn()) return tile;
  }
  return {};
}

Toggle& AmountTile::GetToggle() const { return *Object().Get<Toggle>(); }

void AmountTile::GrayState(bool isGray) {
  txtValue->color = isGray ? usedUpValue : offeredValue;
  GetToggle().interactable = !isGray;
}

void AmountTile::RefrshColor() { txtValue->color = GetToggle().IsOn() ? chosenValue : offeredValue; }
