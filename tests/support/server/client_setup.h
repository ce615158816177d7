#pragma once

#include "sdk/config/server_config.h"

/// Readies the reward-server client without the rest of the game: settings, the platform's stand-ins and a
/// device record. Called again, it points a fresh client at another server and keeps the reward record.
void SetUpClient(const ServerConfig& server);
