#include "sdk/dialogs/ui_pop_score.h"

#include "engine/canvas/image.h"
#include "engine/core/application.h"
#include "engine/scene/scene_object.h"
#include "sdk/dialogs/ui_rb_tips_ctr.h"
#include "sdk/record/os_data_manager.h"

namespace {

constexpr int leastGoodRating = 4;
constexpr int fillableStar = 4;

}  // namespace

void UIPopScore::RateUs(int index) {
  OSDataManager::I()->SetIsRate(true);
  LightStars(index);
  if (index >= leastGoodRating) {
    Application::OpenLink(storeUrl);
  } else {
    UIRBTipsCtr::ShowLocalised("thank_rate");
  }
  Close();
}

bool UIPopScore::OnMessage(const Message& message) {
  return message.Call("RateUs", this, &UIPopScore::RateUs);
}

void UIPopScore::LightStars(int count) {
  for (int star = 0; star < starGroup->ChildCount(); ++star) {
    SceneObject& lit = starGroup->Child(star).Child(0);
    lit.SetActive(star < count);
    if (star == fillableStar) lit.Get<Image>()->fillAmount = star < count ? 1 : 0;
  }
}

void StarRate::OnButtonClick() { Object().SendUp({"RateUs", index}); }
