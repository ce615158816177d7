/*
 * Passes the ad counters through to the reward record, so this object keeps no copy of them that
 * could differ.
 */
#include "sdk/ads/ad_config.h"

#include "engine/core/resources.h"
#include "engine/data/preferences.h"
#include "sdk/record/os_data_manager.h"

namespace {

int NextLevel() { return Preferences::GetInt("next_level"); }

}  // namespace

void AdConfig::Init() {
  // When nothing loads, the earlier `Config` stays; if that is null, the getters fall back to the
  // defaults.
  if (auto asset = Resources::Load<GameAdConfig>(GameAdConfig::resourcePath)) Config = std::move(asset);
}

int AdConfig::PassLvNotShowADNum() const { return OSDataManager::I()->PassLvNotShowADNum(); }

void AdConfig::SetPassLvNotShowADNum(int count) { OSDataManager::I()->SetPassLvNotShowADNum(count); }

int AdConfig::FailNum() const { return OSDataManager::I()->FailNum_Ad(); }

void AdConfig::SetFailNum(int count) {
  // With a lock of 5, a count set at level 5 is dropped silently and one at level 6 is stored.
  // That goes for setting it to zero too.
  if (NextLevel() > m_ADLockNum) OSDataManager::I()->SetFailNum_Ad(count);
}

int AdConfig::ResetNum() const { return OSDataManager::I()->ResetNum_Ad(); }

void AdConfig::SetResetNum(int count) {
  if (NextLevel() > m_ADLockNum) OSDataManager::I()->SetResetNum_Ad(count);
}

bool AdConfig::IsCanShowPassLv() const {
  return m_NowPassLvNeedFailNum >= ShowPassLvNeedFailNum && NextLevel() != 1;
}
