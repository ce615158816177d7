#pragma once

#include "foundation/wake_order.h"
#include "sdk/core/os_game_manager.h"
#include "sdk/core/sdk_core.h"

/// For a play scene that may be entered without the boot screen: its windows need the reward layer.
class RewardLayerStarter : public Component {
 protected:
  int WakeOrder() const override { return WakeOrders::early; }
  void OnWake() override {
    if (!OSGameManager::I) SDKCore::I()->Init();
  }
};
