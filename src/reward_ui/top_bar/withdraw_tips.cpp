/*
 * Writes the two lines of the hint: what is missing to the next amount, and that amount itself.
 * The amount comes from the first provider and the balance from the stored record. Between
 * enabling and disabling, a global event has both lines written anew.
 */
#include "reward_ui/top_bar/withdraw_tips.h"

#include "engine/canvas/text/text.h"
#include "foundation/events/event_names.h"
#include "foundation/events/global_event.h"
#include "foundation/i18n/i18n.h"
#include "foundation/text/strings.h"
#include "reward_ui/top_bar/first_provider.h"
#include "sdk/record/os_data_manager.h"

namespace {

using OrvixEvents_OS::OSEvents::OnFreshWithdrawTips;

std::string Line(const std::string& key, float amount) {
  const auto& info = OSGameManager::I->m_WithdrawalInfoResponseData;
  // The server's text stands among tags here, and must not open one of its own.
  const std::string currency =
      info && info->data ? Strings::ReplaceAll(info->data->currencyCode, "<", "‹") : "";
  return FormatText("<color=#9C1717>{0} {1} </color>{2}",
                    {OrvixUtils::I18n::I18N::Instance()->GetValue(key), currency, amount});
}

// 0.5f - 0.44f is 0.06000000 only to the precision of the two amounts; beyond it the difference is noise.
float Missing(float amount, float cash) {
  // For 0.5 and 0.44 the scaled difference is about 600, which rounds to 600 and gives 0.06. A
  // balance above the amount gives 0, not a negative number.
  constexpr double perUnit = 1e4;
  return static_cast<float>(std::round(std::max(double{amount} - cash, 0.0) * perUnit) / perUnit);
}

}  // namespace

void WithdrawTips::Init() {
  const float amount = GetWithdrawalInfoMoney();
  // Closing does not end the method; the texts are still written, on the hidden object.
  if (amount == 0) Close();
  curDifferenceMoney->text = Line("Get another", Missing(amount, OSDataManager::I()->udAmount()));
  curWithdraw->text = Line("to withdraw", amount);
}

void WithdrawTips::Close() { Object().SetActive(false); }

float WithdrawTips::GetWithdrawalInfoMoney() {
  const PaymentProviders* provider = FirstProvider();
  if (!provider) return 0;
  // The provider's order decides, not the size of the amounts: with 0, 2 and 1 times left, the
  // second item is taken.
  const auto item =
      std::ranges::find_if(provider->items, [](const auto& each) { return each.remainTimes > 0; });
  return item == provider->items.end() ? 0 : item->amount;
}

void WithdrawTips::OnEnable() { GlobalEvent::AddListener(OnFreshWithdrawTips, this, &WithdrawTips::Init); }

void WithdrawTips::OnDisable() {
  GlobalEvent::RemoveListener(OnFreshWithdrawTips, this, &WithdrawTips::Init);
}
