/*
 * Shows the recommended products, the first in the big bar and the others as rows. `Init` uses the
 * list held by `OSGameManager` or waits for `GetProductReferral`; on both ways
 * `ShowFirstAndListTheRest` splits `datas`, and `RefreshData` then builds rows from `products`.
 * Icons load independently and are announced by an event to which the rows listen.
 */
#include "reward_ui/referral/ui_pop_product_referral.h"

#include "engine/core/log.h"
#include "foundation/events/event_names.h"
#include "foundation/events/global_event.h"
#include "foundation/pools/scene_object_pool.h"
#include "reward_ui/referral/cell_referral_bar.h"
#include "sdk/client/http_handle.h"
#include "ui/windows/tranform_extend.h"
#include "ui/windows/ui_pop_animate.h"

namespace {

void RefreshIcons() { GlobalEvent::Dispatcher(OrvixEvents_OS::OSEvents::OnRefreshProductIcon); }

}  // namespace

Task<> UIPopProductReferral::Init() {
  Object().BringToFront();
  Object().Get<UIPopAnimate>()->PopStart();
  OSGameManager& rewards = *OSGameManager::I;
  rewards.NewPictureRound();
  if (rewards.productDataList) {
    if (!datas) datas = rewards.productDataList;
    ShowFirstAndListTheRest();
    Log::Info("rows {}, products {}, icons {}", products.size(), datas->products.size(),
              rewards.proList.size());
    // Fewer icons than products means that some are missing, as with 3 icons for 5 products; the
    // request then goes out for the whole list.
    if (rewards.proList.size() < datas->products.size()) LoadAllIcons();
  } else {
    // Without a token the request waits for good, and each opening would add another.
    if (fetch->IsRunning()) co_return;
    // Kept in a field so that the next opening can see that a request is still running.
    fetch = GetProductReferral();
    co_await *fetch;
  }
  RefreshData();
  // Rows made just now have missed the earlier events, so this lets them pick up icons that are
  // already cached.
  RefreshIcons();
}

void UIPopProductReferral::Close() { Object().Get<UIPopAnimate>()->PopEnd(); }

Task<> UIPopProductReferral::GetProductReferral() {
  const auto answer = co_await HttpHandleManager::I()->ProductReferral();
  if (!OSGameManager::I->HandlePublicResponse(answer, true)) co_return;
  datas = answer->data;
  if (!datas || datas->products.empty()) co_return;
  LoadAllIcons();
  ShowFirstAndListTheRest();
}

void UIPopProductReferral::RefreshData() {
  for (const auto& row : content->Children()) row->SetActive(false);
  TranformExtend::DestroyChildren(*content);
  for (const ProductReferralData& product : products) {
    SceneObject& row = preGo->Instantiate(content);
    DropCloneSuffix(row);
    row.SetActive(true);
    row.Get<CellReferralBar>()->Init(product);
  }
}

void UIPopProductReferral::StartLoadProductIcon(const std::string& iconURL, const std::string& key) {
  // The result is ignored: after a failure too, the rows just look in the cache again.
  OSGameManager::I->StartLoadProductIcon(iconURL, key, {this, [](bool, const auto&) { RefreshIcons(); }});
}

void UIPopProductReferral::ShowFirstAndListTheRest() {
  // Works on a copy, so `datas` keeps the first product and `LoadAllIcons` covers the big bar as
  // well. Five products give the bar and four rows.
  products = datas->products;
  Log::Info("ProductReferral  {}", products.size());
  // An empty list leaves the bar and the note as they were.
  if (products.empty()) return;
  bigBar->Init(products.front());
  products.erase(products.begin());
  bigBar->Object().SetActive(true);
  emptyNote->SetActive(false);
}

void UIPopProductReferral::LoadAllIcons() {
  for (const ProductReferralData& product : datas->products)
    StartLoadProductIcon(product.iconUrl, product.title);
}
