#include "reward_ui/withdrawal/form/ui_withdraw_success.h"

#include "engine/canvas/text/text.h"
#include "engine/core/application.h"
#include "sdk/record/os_data_manager.h"
#include "ui/windows/ui_pop_animate.h"

void UIWithdrawSuccess::Init() {
  Object().BringToFront();
  Object().Get<UIPopAnimate>()->PopStart();
  const auto& strategy = OSDataManager::I()->ADStrategyResponseData();
  if (strategy && strategy->data) url = strategy->data->groupLink;
  httpsTxt->text = url;
  httpsTxt->Object().SetActive(!url.empty());
}

void UIWithdrawSuccess::OnButtonClick() { Application::OpenLink(url); }

void UIWithdrawSuccess::Close() { Object().Get<UIPopAnimate>()->PopEnd(); }
