#include <cstdint>
#include <cstdlib>

#include "engine/core/log.h"
#include "fuzz/targets.h"

// libFuzzer owns the command line, so the target's name comes in FUZZ_TARGET.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const char* const name = std::getenv("FUZZ_TARGET");
  static const auto target = FuzzTargets().at(name ? name : "");
  Log::SetEnabled(false);
  target({data, data + size});
  return 0;
}
