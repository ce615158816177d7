/*
 * Fills one row with a product and opens its download link. `Init` has to come first: until then
 * `RefreshIcon` and `OnButtonClick` do nothing. The icon arrives separately, as an enabled row
 * answers each `OnRefreshProductIcon` by looking its product up in the cache of `OSGameManager`.
 */
#include "reward_ui/referral/cell_referral_bar.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text/text.h"
#include "engine/core/application.h"
#include "engine/web/web.h"
#include "foundation/events/event_names.h"
#include "foundation/events/global_event.h"
#include "sdk/ads/game_ad.h"

using OrvixEvents_OS::OSEvents::OnRefreshProductIcon;

void CellReferralBar::Init(const ProductReferralData& product) {
  // Marks the row as refilled, which is how `LoadLoadCountryIcon` notices that its picture comes
  // too late.
  ++productsShown;
  productReferralData = product;
  name->text = product.title;
  description->text = product.desc;
}

void CellReferralBar::RefreshIcon() {
  if (!productReferralData) return;
  const auto& icons = OSGameManager::I->proList;
  // The key is the title, the same one that `UIPopProductReferral` loads icons under. A miss keeps
  // the present picture until the next event.
  if (const auto cached = icons.find(productReferralData->title); cached != icons.end())
    icon->sprite = cached->second;
}

void CellReferralBar::OnButtonClick() {
  if (productReferralData) Application::OpenLink(productReferralData->downloadUrl);
}

Task<> CellReferralBar::WatchAd() {
  if (co_await GameAd::ShowAd(true, false)) OnButtonClick();
}

Routine CellReferralBar::LoadLoadCountryIcon(std::string url, std::string /*countryCode*/,
                                             OSGameManager::IconCallback action) {
  const int askedFor = productsShown;
  const auto sprite = Sprite::FromTexture((co_await Web::DownloadPicture(url)).texture, url);
  // If the download began at a count of 1 and the row has since been refilled, making it 2, the
  // picture is not put in; `action` still receives it.
  if (sprite && askedFor == productsShown) icon->sprite = sprite;
  action(sprite != nullptr, sprite);
}

void CellReferralBar::OnEnable() {
  GlobalEvent::AddListener(OnRefreshProductIcon, this, &CellReferralBar::RefreshIcon);
}

void CellReferralBar::OnDisable() {
  GlobalEvent::RemoveListener(OnRefreshProductIcon, this, &CellReferralBar::RefreshIcon);
}

bool CellReferralBar::OnMessage(const Message& message) {
  return message.Call("ScrollCellContent", this, &CellReferralBar::ScrollCellContent);
}
