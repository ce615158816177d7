#pragma once

#include "sdk/core/os_game_manager.h"

/// The provider whose amounts the top bar points to; null until withdrawal info with one has arrived.
inline const PaymentProviders* FirstProvider() {
  const auto& info = OSGameManager::I->m_WithdrawalInfoResponseData;
  return info && info->data && !info->data->paymentProviders.empty() ? &info->data->paymentProviders.front()
                                                                     : nullptr;
}
