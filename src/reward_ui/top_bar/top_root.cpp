/*
 * Runs a loop of box flights: a wait, a flight along a random path, and an ending that hides the
 * box and schedules the next wait. The start enters the loop through that same ending, and so does
 * a tap, which also opens the reward flow. While the earning switch is off, CheckEvent schedules
 * nothing and the loop rests until it is called again.
 */
#include "reward_ui/top_bar/top_root.h"

#include "engine/canvas/controls/button.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "reward_ui/flight/os_rp_ctr.h"
#include "reward_ui/top_bar/reward_box.h"
#include "sdk/analytics/thinking_analytics_manager.h"
#include "sdk/core/os_game_manager.h"
#include "ui/windows/ui_manager.h"

namespace {

constexpr char flightId[] = "EventUI_Box";
constexpr float timeBetweenFlights = 30;
constexpr float pauseAtStart = 1.5f;
constexpr float unitsPerSecond = 120;
constexpr float widestSwerve = 200;

Vec3 Swerved(Vec3 point) { return point + Vec3(0, Random::Range(-widestSwerve, widestSwerve), 0); }

}  // namespace

void TopRoot::CheckEvent() {
  if (!OSGameManager::I->EarningSwitch() || FlyRBNode->IsActive()) return;
  Log::Info("the flying box comes in {} s", timeBetweenFlights);
  Tweens::NewSequence().AppendInterval(timeBetweenFlights).AppendCallback(this, [this] { Fly(); });
}

void TopRoot::OnBtnClick(Button& button) {
  if (button.Object().name != Buttons::flyRbBtn) return;
  OSRpCtr::I->isBuyPop = true;
  Log::Info("the flying box was tapped");
  OpenRewardBox(*this, "飞行宝箱_奖励", "飞行宝箱");
  // The tween goes before the flight is ended by hand; left running, it would complete later and
  // end the flight a second time.
  Tweens::Kill(flightId);
  EndFlight();
  ThinkingAnalyticsManager::I->TrackFlyBoxClickEvent();
}

void TopRoot::OnStart() {
  UIManager::Instance->AddBtnListener(Object());
  EndFlight();
}

bool TopRoot::OnMessage(const Message& message) {
  return message.Call("OnBtnClick", this, &TopRoot::OnBtnClick);
}

std::vector<Vec3> TopRoot::DrawPath() const {
  const Vec3 start = Swerved(flyRBNodePos_1->LocalPosition());
  const Vec3 end = Swerved(flyRBNodePos_2->LocalPosition());
  // The middle swerves around the mean of ends that have already swerved: with ends at heights 100
  // and -100 it lies between -200 and 200.
  const Vec3 middle = Swerved((start + end) / 2.0f);
  return {start, Swerved((middle + start) / 2.0f), middle, Swerved((middle + end) / 2.0f), end};
}

void TopRoot::Fly() {
  const std::vector<Vec3> path = DrawPath();
  // A path of 1200 units takes 10 seconds, so longer paths do not mean faster boxes.
  const float duration = OSGameManager::CalculateTotalLength(path) / unitsPerSecond;
  FlyRBNode->SetLocalPosition(path.front());
  FlyRBNode->SetActive(true);
  Tweens::Path(FlyRBNode, {path.begin() + 1, path.end()}, duration, Space::Local)
      .Eased(boxCurve)
      .Delayed(pauseAtStart)
      .Id(flightId)
      .OnComplete(this, [this] { EndFlight(); });
}

void TopRoot::EndFlight() {
  FlyRBNode->SetActive(false);
  CheckEvent();
}
