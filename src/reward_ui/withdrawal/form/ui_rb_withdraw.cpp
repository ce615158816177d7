/*
 * Collects the account details for one provider and one amount, and submits the withdrawal.
 * Opening the form shows the rows that the provider's parameters call for; pressing the button
 * reads the shown rows, refuses an incomplete form and starts a task. The task is held in one
 * place, so a second press while it runs only brings back the loading overlay. With the earning
 * switch off, the task sends nothing and ends in a message.
 */
#include "reward_ui/withdrawal/form/ui_rb_withdraw.h"

#include <algorithm>
#include <map>

#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/data/preferences.h"
#include "foundation/events/event_names.h"
#include "foundation/events/global_event.h"
#include "reward_ui/withdrawal/cash_text.h"
#include "reward_ui/withdrawal/country/country_picture.h"
#include "reward_ui/withdrawal/form/ui_withdraw_success.h"
#include "reward_ui/withdrawal/history/ui_withdraw_record.h"
#include "sdk/analytics/thinking_analytics_manager.h"
#include "sdk/client/http_handle.h"
#include "sdk/core/under_loading.h"
#include "sdk/dialogs/ui_rb_tips_ctr.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_pop_animate.h"

namespace {

namespace Events = OrvixEvents_OS::OSEvents;

// The mark of a field that the provider wants; with any other value the name or document rows stay
// hidden.
constexpr char required[] = "t";
constexpr float shortestVainWait = 2, longestVainWait = 5;
constexpr float coinsPerRevenueUnit = 1'000'000;

// Keyed by currency code, not by country code.
const std::map<std::string, std::string> phonePrefixes{{"IDR", "+62"}, {"BRL", "+55"}, {"RUB", "+7"}};

void ShowLabelled(SceneObject& row, const std::string& label) {
  // The label has to be the first child of its row.
  row.Child(0).Get<Text>()->text = label;
  row.SetActive(true);
}

const std::string& TextIn(const SceneObject& row) { return row.GetBelow<InputField>(Search::All)->Value(); }

void ReportCash(int coins, bool succeeded) {
  // 500,000 coins are reported as 0.5.
  const float revenue = static_cast<float>(coins) / coinsPerRevenueUnit;
  Log::Info("Withdrawal revenue {}", revenue);
  ThinkingAnalyticsManager::I->TrackCashEvent(Preferences::GetInt("next_level"), revenue, succeeded);
}

}  // namespace

// The result picks a child of the account rows and also a child of the document switch, so both
// must keep these rows in the same order. An unknown type gets the plain text row.
int UIRBWithdraw::GetInputTypeNum(const std::string& inputType) {
  if (inputType == "PHONE_NUMBER") return PhoneRow;
  if (inputType == "EMAIL") return EmailRow;
  return inputType == "NUMBER" ? NumberRow : TextRow;
}

void UIRBWithdraw::Init(const Text& balanceMoney, const Text& balanceCoin, const PaymentProviders& provider,
                        const PaymentProviderItem& item, const std::string& countryCode,
                        int customWithdrawalAmount) {
  // Marks a new opening, so that an answer still awaited from an earlier one does not close this
  // form.
  ++timesOpened;
  isClosed = false;
  Object().Get<UIPopAnimate>()->PopStart();
  Object().BringToFront();
  paymentProviders = provider;
  paymentProviderItem = item;
  customAmount = customWithdrawalAmount;

  rnBalanceMoney->text = balanceMoney.text;
  rnBalanceCoin->text = balanceCoin.text;
  // Only a logo that the page has already downloaded: the form is no place to wait for one.
  icon->ShowLogo(provider.logoUrl, countryCode, false);
  // Without a cached logo the icon is switched off and the name stands alone.
  icon->Object().SetActive(icon->sprite != nullptr);
  payName->text = provider.name;
  // A custom amount above 0 takes the place of the item's own: with an item of 0.5 and a custom
  // 20, the form shows 20.
  amountText->text =
      customAmount > 0 ? CashText(item.currencyCode, customAmount) : CashText(item.currencyCode, item.amount);
  const auto prefix = phonePrefixes.find(item.currencyCode);
  // Else the prefix of the last currency shown would stand before a number that has none.
  phoneNum->text = prefix == phonePrefixes.end() ? "" : prefix->second;
  ShowRows();
}

void UIRBWithdraw::GetRequestValue() {
  const auto& types = paymentProviders.inputParams.document.documentType;
  // The dropdown's value is a place in this list, because the options were added in the same
  // order. An empty list keeps the row hidden, so the lookup is not reached without an entry.
  documentType = IsShown(DocumentTypeRow) ? types.at(dropdown->Value()).requestValue : "";
}

bool UIRBWithdraw::CheckInputText() {
  GetRequestValue();
  // A hidden row counts as empty, so an id typed for another provider is not sent.
  documentId = IsShown(DocumentIdRow) ? TextIn(*uISwitchChild->GetCurrentChild()) : "";
  accountNoStr = TextIn(accountTypeRoot->Child(m_inputTypeNum));
  // True means that something is missing. The account number is always needed, the name and the
  // document id only while their rows are shown.
  return accountNoStr.empty() || (IsShown(FullNameRow) && fullName->Value().empty()) ||
         (IsShown(DocumentIdRow) && documentId.empty());
}

void UIRBWithdraw::OnButtonClickWithdrawal() {
  // The flag is set as soon as closing begins, so a press during the closing animation is ignored.
  if (isClosed) return;
  // Any other answer closes the overlay too, so the button can be reached while a withdrawal is under way.
  if (submission->IsRunning()) return OSGameManager::I->OpenLoading();
  if (CheckInputText()) return UIRBTipsCtr::ShowLocalised("verify_your_account");
  *submission = OSGameManager::I->EarningSwitch() ? Withdraw() : FailAfterAWhile();
}

void UIRBWithdraw::BtnWithdrawalRecord() { UIManager::Instance->OpenWindow<UIWithdrawRecord>(false)->Init(); }

void UIRBWithdraw::Close(bool isTrue) {
  isClosed = true;
  // The success window waits for the closing animation, and only a close with true opens it.
  Object().Get<UIPopAnimate>()->PopEnd({this, [isTrue] {
                                          if (isTrue)
                                            UIManager::Instance->OpenWindow<UIWithdrawSuccess>()->Init();
                                        }});
}

void UIRBWithdraw::ShowRows() {
  const InputParams& wanted = paymentProviders.inputParams;
  Log::Info("The form asks for {}", ToJson(wanted));
  // The rows serve every provider, and the last one may have shown more of them than this one
  // wants.
  for (const auto& row : accountTypeRoot->Children()) row->SetActive(false);
  m_inputTypeNum = GetInputTypeNum(wanted.accountNo.inputType);
  ShowLabelled(accountTypeRoot->Child(m_inputTypeNum), wanted.accountNo.displayText);
  if (wanted.fullName.require == required)
    ShowLabelled(accountTypeRoot->Child(FullNameRow), wanted.fullName.displayText);
  if (wanted.document.require == required) ShowDocumentRows(wanted.document);
  // Comes last, since the document type is read only from a row that is already shown.
  GetRequestValue();
}

void UIRBWithdraw::ShowDocumentRows(const Document& document) {
  if (document.documentId) {
    // The index is set first, because the label then goes to whichever child is current.
    uISwitchChild->SetIndex(GetInputTypeNum(document.documentId->inputType));
    ShowLabelled(*uISwitchChild->GetCurrentChild(), document.documentId->displayText);
    accountTypeRoot->Child(DocumentIdRow).SetActive(true);
  }
  // Options left from the last provider would shift the places, and the dropdown's value would no
  // longer match the list of types.
  dropdown->ClearOptions();
  for (const DocumentType& type : document.documentType) dropdown->AddOptions({type.showName});
  accountTypeRoot->Child(DocumentTypeRow).SetActive(!document.documentType.empty());
}

// Relies on CheckInputText having just stored the account number, document type and document id;
// only the name is read from its field here.
WithdrawalRequestData UIRBWithdraw::Request() const {
  return {.withdrawalType = paymentProviderItem.type,
          .accountNo = accountNoStr,
          // A name typed for another provider is not this one's to have.
          .fullName = IsShown(FullNameRow) ? fullName->Value() : "",
          .documentType = documentType,
          .documentId = documentId,
          .customWithdrawalAmount = customAmount,
          .paymentProviderId = paymentProviders.id,
          .paymentProviderItemId = paymentProviderItem.id};
}

Task<> UIRBWithdraw::Withdraw() {
  // Both are taken before the wait, since the form may be opened for another item before the
  // answer comes, and the report has to carry the coins of this withdrawal.
  const int opening = timesOpened, coins = paymentProviderItem.coin;
  OSGameManager::I->OpenLoading();
  // The form's own toast tells of the failure.
  const auto answer = co_await UnderLoading(HttpHandleManager::I()->Withdrawal(Request()), "");
  const bool succeeded = OSGameManager::I->HandlePublicResponse(answer, true);
  if (succeeded) {
    UIRBTipsCtr::ShowLocalised("Withdrawal_successful");
    // Sent even if the form has been closed meanwhile, as the withdrawal went through all the
    // same.
    GlobalEvent::Dispatcher(Events::ChangeCountryRefresh);
    // The count tells whether the form was opened again, the flag whether it is closed. Opened as
    // 2 and reopened as 3 during the wait, the form is left alone.
    if (opening == timesOpened && !isClosed) Close(true);
  } else {
    UIRBTipsCtr::I->ShowMsg("Withdrawal fail");
  }
  ReportCash(coins, succeeded);
  // The next press reads the rows afresh, so these values are not needed beyond this submission.
  accountNoStr = documentId = documentType = "";
}

// Runs while the earning switch is off: no request is sent and no cash event is reported. The
// overlay stays for a random time between 2 and 5, and then the message appears.
Task<> UIRBWithdraw::FailAfterAWhile() {
  OSGameManager::I->OpenLoading();
  co_await Delay(Random::Range(shortestVainWait, longestVainWait));
  OSGameManager::I->CloseLoading();
  UIRBTipsCtr::ShowLocalised("adErr");
}
