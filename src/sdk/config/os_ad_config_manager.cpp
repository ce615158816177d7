/*
 * Loads the settings asset on demand and keeps it; after a failed load `OSAdConfig` tries again at
 * the next call, while `Asset` throws.
 */
#include "sdk/config/os_ad_config_manager.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"

OSAdConfig* OSAdConfigManager::OSAdConfig() {
  if (!m_OSAdConfig) m_OSAdConfig = Resources::Load<::OSAdConfig>(::OSAdConfig::resourcePath);
  if (!m_OSAdConfig) Log::Error("OSAdConfig:m_OSAdConfig == null");
  return m_OSAdConfig.get();
}

OSAdConfig& OSAdConfigManager::Asset() {
  if (!OSAdConfig()) Resources::ThrowMissing(::OSAdConfig::resourcePath);
  return *m_OSAdConfig;
}
