#pragma once

#include "engine/async/task.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transient.h"
#include "sdk/wire/withdrawal_records.h"
#include "ui/index/ui_frame_index.h"
#include "ui/index/ui_switch_child.h"

class CountryPicture;
class Dropdown;
class InputField;
class Text;

/// Asks for what the provider needs to know of the payee, and sends the withdrawal.
class UIRBWithdraw : public Component {
 public:
  /// The children of `accountTypeRoot`: four kinds of account, of which one is shown, and the rest. Child 0
  /// of a row is its label.
  enum Row { TextRow, PhoneRow, EmailRow, NumberRow, FullNameRow, DocumentTypeRow, DocumentIdRow };

  Ref<Text> rnBalanceMoney;
  Ref<Text> rnBalanceCoin;
  Ref<CountryPicture> icon;
  Ref<Text> payName;
  /// What is being withdrawn.
  Ref<Text> amountText;

  Ref<SceneObject> accountTypeRoot;
  /// The prefix in the phone number's row.
  Ref<Text> phoneNum;
  Ref<InputField> fullName;
  Ref<Dropdown> dropdown;
  /// In the document number's row. Its children are rows of the four kinds.
  Ref<OrvixUI::UISwitchChild> uISwitchChild;

  /// Not in use.
  Ref<InputField> name, accountNo, email;
  Ref<OrvixUI::UIFrameIndex> uIFrameIndex;
  std::string m_fullName;

  /// The row for an `inputType`; that of text for an unknown one.
  static int GetInputTypeNum(const std::string& inputType);

  /// `customWithdrawalAmount` is 0 for a fixed amount.
  void Init(const Text& balanceMoney, const Text& balanceCoin, const PaymentProviders& provider,
            const PaymentProviderItem& item, const std::string& countryCode, int customWithdrawalAmount);

  /// Takes the document type from the dropdown.
  void GetRequestValue();

  /// Gathers the texts for the request. True when a field that is shown is empty.
  bool CheckInputText();

  void OnButtonClickWithdrawal();
  void BtnWithdrawalRecord();

  /// With `isTrue` the success window follows.
  void Close(bool isTrue);

 private:
  void ShowRows();
  void ShowDocumentRows(const Document& document);
  bool IsShown(Row row) const { return accountTypeRoot->Child(row).IsActive(); }
  WithdrawalRequestData Request() const;
  Task<> Withdraw();
  Task<> FailAfterAWhile();

  PaymentProviders paymentProviders;
  PaymentProviderItem paymentProviderItem;
  int customAmount = 0;
  int m_inputTypeNum = TextRow;

  std::string accountNoStr;
  std::string documentType;
  std::string documentId;

  Transient<Task<>> submission;
  bool isClosed = false;
  /// Tells an answer whether the form that sent it is still the one on screen.
  int timesOpened = 0;
};
