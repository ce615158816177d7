/*
 * Runs the coin bursts that fly to the top bar's balances. Windows reach the live object through
 * `I`, set on waking, while the pool of burst containers is built later, in `OnStart`, and the
 * targets, parent and canvas come from outside. `FlyItem` takes a container, sets up its
 * `UIRBFlyItem` and emits; each landing then sends the event that refreshes the matching balance,
 * and the end of the burst destroys the container.
 */
#include "reward_ui/flight/os_rp_ctr.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_names.h"
#include "foundation/events/global_event.h"
#include "foundation/text/text_format.h"
#include "foundation/tools/my_random.h"
#include "sdk/core/reward_ui_slots.h"
#include "ui/pools/pool_factory.h"

namespace {

namespace Events = OrvixEvents_OS::OSEvents;
using Tag = OSRpCtr::E_FlyItemTag;

constexpr char poolName[] = "uiRBFlyItem";
constexpr int poolLimit = 5;
constexpr float smallestSpread = 20;
constexpr float widestSpread = 150;
constexpr float flightTime = 1;
constexpr Vec3 aboveWindowCentre{0, 150, 0};

// Runs for each coin that lands, so listeners must bear several calls during one burst.
void Announce(Tag tag) {
  if (tag == Tag::RB) GlobalEvent::Dispatcher(Events::OnFreshRealMoneyNum);
  if (tag == Tag::FRB) GlobalEvent::Dispatcher(Events::FRB_Refresh);
}

// Not only the template: the coins made in advance would keep its old picture.
void ShowOnEveryCoin(const SceneObject& container, const std::shared_ptr<Sprite>& sprite) {
  for (const auto& coin : container.Children()) {
    const auto image = coin->GetBelow<Image>(Search::All);
    image->sprite = sprite;
    // The size still belongs to the template's picture until it is reset from the new sprite.
    image->SetNativeSize();
  }
}

}  // namespace

void OSRpCtr::FlyItem(Vec3 posBegin, Vec3 posEnd, Ref<SceneObject> parent,
                      const std::shared_ptr<Sprite>& sprite, UIRBFlyItem::SpawnType spawnType,
                      E_FlyItemTag flyTag) {
  if (!*poolFactory || !parent) return Log::Warning("No coins fly before the top bar has started");
  const Ref<SceneObject> container = (*poolFactory)->GetObjectFromPool(poolName, poolLimit);
  if (!container) return;
  container->SetParent(parent);
  container->SetLocalPosition({});
  // Set after the parent, whose own scale counts towards the world scale. It has to be 1 because
  // `UIRBFlyItem::Get` already multiplies each coin by the canvas's scale factor.
  container->SetWorldScale(Vec3(1));

  UIRBFlyItem& burst = *container->Get<UIRBFlyItem>();
  if (!burst.IsActiveAndEnabled()) return container->Destroy();
  burst.spawnType = spawnType;
  burst.radiusMin = smallestSpread;
  burst.radiusMax = widestSpread;
  burst.onActEnd = {this, [flyTag](SceneObject&) { Announce(flyTag); }};
  // Also called when a burst ends with no coin under way, so the container goes in that case too.
  burst.onAllActEnd = {container, [container](SceneObject&) { container->Destroy(); }};
  if (sprite) ShowOnEveryCoin(*container, sprite);
  if (flyTag == Tag::RB || flyTag == Tag::FRB) {
    AudioManager::Instance()->Play(flyTag == Tag::RB ? "CoinFly" : "MoneyFly", 1, true);
  }
  burst.Emit(posBegin, posEnd, OrvixUtils::MyRandom::Range(5, 8), flightTime);
}

void OSRpCtr::FlyCoinsFrom(const SceneObject& window, const std::shared_ptr<Sprite>& sprite) {
  if (!trsRedBagRoot) return Log::Warning("No coins fly before the balance has started");
  // The offset is in canvas units and the position in world units: at a scale factor of 2 the
  // coins start 300 above the window's centre.
  FlyItem(window.Position() + aboveWindowCentre * Canvas::ScaleFactor(), trsRedBagRoot->Position(),
          trsEffectRoot, sprite, UIRBFlyItem::SpawnType::Explode, Tag::RB);
}

std::string OSRpCtr::GetPosition(Ref<Button> /*button*/) {
  const Vec2 pointer = Input::PointerPosition();
  const SceneObject& canvas = canvasGame->Object();
  // Turns y over, since the pointer counts from the bottom: on a canvas 1920 high at a scale of
  // 0.5, a pointer y of 200 becomes 960 - 200 = 760.
  lastC = FormatText("{0},{1}", {pointer.x, canvas.Size().y * canvas.LocalScale().y - pointer.y});
  Log::Info("pointer ({}, {}) lastC {}", pointer.x, pointer.y, lastC);
  return lastC;
}

void OSRpCtr::IsShowRp(bool isShown) {
  for (const auto& doll : {rpdoll, frpdoll}) {
    if (doll && !doll->IsActive()) doll->SetActive(isShown);
  }
}

void OSRpCtr::OnWake() {
  I = this;
  // Looks `I` up at each call instead of capturing `this`, and answers with an empty string until
  // the canvas is set.
  RewardUiSlots::tapPosition = [] { return I && I->canvasGame ? I->GetPosition() : ""; };
}

void OSRpCtr::OnEnable() { GlobalEvent::AddListener(Events::OnFreshIsShowRp, this, &OSRpCtr::IsShowRp); }

void OSRpCtr::OnStart() {
  poolFactory = std::make_shared<PoolFactory>(Object(), "Pool");
  (*poolFactory)->CreatePool(poolName, 1);
}

void OSRpCtr::OnDisable() { GlobalEvent::RemoveListener(Events::OnFreshIsShowRp, this, &OSRpCtr::IsShowRp); }
