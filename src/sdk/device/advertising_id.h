#pragma once

#include <string>

/// Asks the platform anew: "DEFAULT" when it gives no information, has no such service or fails to answer,
/// "none" when the id is empty.
std::string ReadAdvertisingId();
