#pragma once

#include <string>

/// Asks the platform anew: "DEFAULT" when it gives no information, "none" when the id is empty. Throws
/// `JavaError`.
std::string ReadAdvertisingId();
