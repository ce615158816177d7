#pragma once

#include <cstdint>
#include <memory>

#include "engine/async/task.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transient.h"

class Button;
class Sprite;
class Text;
struct RewardData;

namespace OrvixUI {
class UISwitchChild;
}

/// Shows what a reward box's video has paid, and may offer a second one. Its totals are only for show: the
/// balance has been credited by then.
class UIRBGainRedBag : public Component {
 public:
  /// The coins, whose label carries a rolling number, and their worth.
  Ref<SceneObject> trsGain;
  Ref<Text> txtGain;
  Ref<Text> txtMoney;

  /// The same for the "$" balance.
  Ref<SceneObject> trsFGain;
  Ref<Text> txtFGain;
  Ref<Text> txtFMoney;

  Ref<Text> txtVideoTip;
  Ref<SceneObject> trsGoBottom;
  Ref<Button> btnAd;
  std::shared_ptr<Sprite> spRB;
  std::shared_ptr<Sprite> spFRB;
  Ref<SceneObject> closeBtn;

  /// 0 without the offer of a second video, 1 with it.
  Ref<OrvixUI::UISwitchChild> uISwitchChild;
  int closeSource = 0;

  void Open(bool isTrue, int mCoinFGain);

  /// Flies what was gained to its balance.
  void Close();
  void BtnGain() { Close(); }

  /// Adds the last reward answer to the totals; one that cannot be read is logged and adds nothing.
  void RefreshTrueData();
  void RefreshData() { RefreshTrueData(); }
  void RefreshSwitchNode();
  void RefreshFalseData();

  int CoinFGain() const { return coinFGain; }
  void CheckShowFRBFristWithdraw() {}
  void BtnAd() {}
  /// The names that its builder gives the buttons whose presses it tells apart.
  struct Buttons {
    static constexpr char btnGain[] = "btnGain";
    static constexpr char btnAd[] = "btnAd";
    static constexpr char closeBtn[] = "closeBtn";
  };

  void OnBtnClick(Button& button);

 protected:
  void OnStart() override;
  bool OnMessage(const Message& message) override;

 private:
  Routine ShowLater(Ref<SceneObject> part, float seconds);
  Task<> WatchSecondVideo();
  void AddToTotals(const RewardData& reward);

  /// The last reward's coins.
  int coinGain = 0;
  int coinFGain = 0;
  std::int64_t udCoin = 0;
  double udAmount = 0;
  Transient<Routine> closeComing;
};
