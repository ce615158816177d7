#include "sdk/dialogs/ui_rb_tips_ctr.h"

#include "foundation/i18n/i18n.h"
#include "sdk/dialogs/ui_rb_msg_tip.h"

void UIRBTipsCtr::ShowMsg(const std::string& msg) {
  goMsgTip->Instantiate(trsRoot).Get<UIRBMsgTip>()->Msg(msg);
}

void UIRBTipsCtr::ShowLocalised(const std::string& key) {
  if (I) I->ShowMsg(OrvixUtils::I18n::I18N::Instance()->GetValue(key));
}
