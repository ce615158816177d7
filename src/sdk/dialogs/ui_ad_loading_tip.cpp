#include "sdk/dialogs/ui_ad_loading_tip.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "sdk/dialogs/ui_rb_tips_ctr.h"

namespace {

constexpr float patienceSeconds = 30;

}  // namespace

void UIAdLoadingTip::Open(bool isAutoClose) {
  if (isOpen) return;
  isOpen = true;
  _isAutoClose = isAutoClose;
  Object().SetActive(true);
  Object().BringToFront();
  time = 0;
  Log::Info("The loading overlay opens");
}

void UIAdLoadingTip::Close() {
  isOpen = false;
  _isAutoClose = false;
  Object().SetActive(false);
}

void UIAdLoadingTip::OnUpdate() {
  if (!_isAutoClose) return;
  time += Clock::Delta();
  if (time < patienceSeconds) return;
  time = 0;
  ++timesGivenUp;
  UIRBTipsCtr::ShowLocalised("adErr");
  Close();
}
