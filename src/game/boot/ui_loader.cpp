/*
 * Fills a loading bar by the clock, not by the real progress of the load. `AsyncLoading` starts
 * the load with activation held back, `Advance` moves the bar each frame, and `Complete` releases
 * the scene. `Complete` uses the operation that `AsyncLoading` stores, so the load must be started
 * first.
 */
#include "game/boot/ui_loader.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text/text.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "sdk/analytics/thinking_analytics_manager.h"
#include "sdk/config/os_ad_config_manager.h"
#include "sdk/core/os_game_manager.h"
#include "sdk/core/sdk_core.h"

namespace {

constexpr float full = 100;
constexpr float progressPerSecond = 50;

}  // namespace

Routine PacedLoader::AsyncLoading(std::string sceneName) {
  operation = Scenes::Load(sceneName);
  operation->allowActivation = false;
  co_await WaitUntil([this] { return operation->isDone; });
}

bool PacedLoader::Advance() {
  // At 50 per second the bar takes two seconds; the cap stops a long frame from passing 100.
  curProgressValue = std::min(curProgressValue + progressPerSecond * Clock::Delta(), full);
  loadText->text = fmt::format("Loading...{0}%", std::lrint(curProgressValue));
  uiBar->fillAmount = curProgressValue / full;
  return curProgressValue >= full;
}

void PacedLoader::Complete() {
  loadCompleted = true;
  operation->allowActivation = true;
}

void UILoader::OnUpdate() {
  // The flag is tested first, so the scene is released only once.
  if (!loadCompleted && Advance()) Complete();
}

void Qe::UILoader::OnStart() {
  const bool isDebug = OSAdConfigManager::I()->IsDebug();
  Log::SetEnabled(isDebug);
  debugLogManager->SetActive(isDebug);
  AsyncLoading("Game");
  SDKCore::I()->Init();
}

void Qe::UILoader::OnUpdate() {
  if (OSGameManager::I->isPauseGame || loadCompleted) return;
  // `Advance` comes first so that the bar keeps filling while the start is not yet allowed; a full
  // bar then waits at 100.
  if (!Advance() || !OSGameManager::I->isStartGame) return;
  Complete();
  ThinkingAnalyticsManager::I->TrackEnterGameSceneEvent();
}
