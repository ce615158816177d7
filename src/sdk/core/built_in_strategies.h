#pragma once

#include "sdk/wire/strategy_records.h"

/// After a failed login: ads, but no cash features.
ADStrategyResponseData FallbackStrategy();

/// With the `Test` setting: everything on, with the keys and units of the settings.
ADStrategyResponseData TestStrategy();
