#include "sdk/dialogs/ui_restart_app.h"

#include "engine/canvas/controls/button.h"
#include "sdk/device/restart_app_manager.h"
#include "ui/windows/ui_manager.h"

void UIRestartAPP::OnBtnClick(Button& button) {
  if (button.Object().name != Buttons::btnGain) return;
  Close();
  RestartSoon();
}

void UIRestartAPP::OnStart() { UIManager::Instance->AddBtnListener(Object()); }

bool UIRestartAPP::OnMessage(const Message& message) {
  return message.Call("OnBtnClick", this, &UIRestartAPP::OnBtnClick);
}

Task<> UIRestartAPP::RestartSoon() {
  co_await Delay(1000ms);
  RestartAPPManager::RestartAndroidProcess();
}
