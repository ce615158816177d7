#pragma once

#include "content/kit/kit.h"
#include "reward_ui/withdrawal/country/country_picture.h"
#include "reward_ui/withdrawal/page/ui_withdraw_cash_item.h"

// What several of the withdrawal's windows show.
namespace content {

/// Two to a row of a page.
inline constexpr Vec2 amountTileSize{482, 236};
/// From the edge of a card to what is on it.
inline constexpr float cardInset = 48;

/// One line that starts at the left.
Text& LeftLabel(SceneObject& parent, std::string name, kit::Words words, float width, int fontSize,
                Color color = theme::ui::ink);

/// A coin and, to its right, the label that it gives. The pair is the label's parent.
Text& CoinCount(SceneObject& parent, float width, int fontSize);

CountryPicture& PictureSlot(SceneObject& parent, std::string name, Vec2 size);

UIWithdrawCashItem& AmountTileLook(SceneObject& parent, std::string name);

/// At the right of a page's bar.
Button& HistoryButton(SceneObject& bar, std::string name);

/// A white strip along the bottom of a page's body, for its main button.
SceneObject& Footer(SceneObject& body);

/// The column that scrolls between `top` and the footer.
SceneObject& ScrollAboveFooter(SceneObject& body, float top, float spacing);

}  // namespace content
