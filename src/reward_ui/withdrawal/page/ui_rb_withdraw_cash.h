#pragma once

#include "engine/async/task.h"
#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"

class Button;
class UIFWithdrawCashRoot;
class UIWithdrawCashRootWithItems;

/// The withdrawal page. It stays hidden until the server has said what to show.
class UIRBWithdrawCash : public Component {
 public:
  Ref<UIWithdrawCashRootWithItems> uIWithdrawCashRootWithItems;

  /// Not in use.
  Ref<UIFWithdrawCashRoot> uIFWithdrawCashRoot;
  bool isSetGameIntro = false;
  bool isTrueOpen = true;
  bool isFalseOpen = true;

  /// Open and close the scene's page; they do nothing outside the play scene.
  static void OpenPage();
  static void ClosePage();

  static Color htmlToColor(const std::string& hex);

  /// `func` runs when the page has closed, and `action` after each good answer.
  void Open(Callback<> func = {}, Callback<> action = {});
  void Close();

  /// A failure leaves the page as it is.
  Task<> RefreshData();
  void ChangeCountryRefresh() { RefreshData(); }
  /// The names that its builder gives the buttons whose presses it tells apart.
  struct Buttons {
    static constexpr char BtnClose[] = "BtnClose";
    static constexpr char BtnRecord[] = "BtnRecord";
  };

  void OnBtnClick(Button& button);

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool OnMessage(const Message& message) override;

 private:
  void Leave();

  Callback<> m_func;
  Callback<> action1;
  /// The page waits for its first good answer.
  bool isStartPopAnimate = true;
  bool isClosed = false;
};
