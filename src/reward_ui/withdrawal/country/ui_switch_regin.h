#pragma once

#include "engine/async/task.h"
#include "engine/scene/scene_object.h"
#include "sdk/wire/user_records.h"
#include "sdk/wire/withdrawal_records.h"

/// Lets the player choose the country that pays out. It is opened hidden, and `Init` shows it.
class UISwitchRegin : public Component {
 public:
  /// The template of the rows, and their parent.
  Ref<SceneObject> itemPre;
  Ref<SceneObject> content;

  std::string curCountryCode;
  std::string curToChangeCountryCode;
  ChangeCountryListData changeCountryListData;
  /// The player's own country is in the list.
  bool isOn = false;
  /// Gone once the window is destroyed.
  Owner cancellationToken1;

  /// Only `GetWithdrawalInfoResponseData` adds to it.
  std::vector<WithdrawalInfoResponseData> withdrawalInfoResponseDatas;
  /// Not in use.
  ChangeCountryData changeCountryData;

  void Init(const ChangeCountryListData& countries, const std::string& countryCode);
  void ReceiveMessage(const std::string& code) { curToChangeCountryCode = code; }
  void OnButtonClickConfirm();
  void Close();

  /// After a failure it does not end before `token` is gone.
  Task<> GetWithdrawalInfoResponseData(Owner token);

 protected:
  bool OnMessage(const Message& message) override;

 private:
  void Preselect();
  Task<> ChangeCountry();

  /// Tells an answer whether the window that asked for it is still the one on screen.
  int timesClosed = 0;
};
