#include "sdk/dialogs/system_dialog.h"

#include "engine/core/application.h"
#include "engine/scene/scene_object.h"
#include "ui/windows/ui_pop_animate.h"

void SystemDialog::Init() {
  Object().BringToFront();
  Object().Get<UIPopAnimate>()->PopStart();
}

void SystemDialog::Close() { Object().Get<UIPopAnimate>()->PopEnd(); }

void UIPopProhibit::Close() {
  SystemDialog::Close();
  Application::Quit();
}
