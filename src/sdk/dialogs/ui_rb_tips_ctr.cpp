#include "sdk/dialogs/ui_rb_tips_ctr.h"

#include "engine/scene/scene_object.h"
#include "foundation/i18n/i18n.h"
#include "sdk/dialogs/ui_rb_msg_tip.h"

void UIRBTipsCtr::ShowMsg(const std::string& msg) {
  const auto earlier = trsRoot->GetAllBelow<UIRBMsgTip>();
  auto& toast = goMsgTip->Instantiate(trsRoot);
  toast.Get<UIRBMsgTip>()->Msg(msg);
  // A refusal brings two at once: the server's reason, and the caller's own.
  for (const auto& other : earlier) other->MakeRoom(toast.Size().y);
}

void UIRBTipsCtr::ShowLocalised(const std::string& key) {
  if (I) I->ShowMsg(OrvixUtils::I18n::I18N::Instance()->GetValue(key));
}
