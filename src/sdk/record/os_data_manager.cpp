#include "sdk/record/os_data_manager.h"

#include <fmt/core.h>
#include <unistd.h>

#include <climits>

#include "engine/core/random.h"
#include "foundation/tools/time_stamp.h"

namespace {

/// Local time in steps of 100 ns since the start of the year 1.
std::int64_t Ticks() {
  constexpr std::int64_t ticksBefore1970 = 621'355'968'000'000'000;
  constexpr std::int64_t ticksPerMillisecond = 10'000;
  return ticksBefore1970 + OrvixUtils::TimeStamp::Now() * ticksPerMillisecond;
}

std::string HostName() {
  char name[HOST_NAME_MAX + 1] = {};
  gethostname(name, HOST_NAME_MAX);
  return name;
}

}  // namespace

const std::string& OSDataManager::cid() {
  if (mData.cid.empty()) mData.cid = GetCid("");
  return mData.cid;
}

std::string OSDataManager::GetCid(const std::string&) {
  constexpr std::string_view alphabet = "qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM1234567890";
  std::string suffix(4, ' ');
  for (char& c : suffix) c = alphabet[Random::Range(0, static_cast<int>(alphabet.size()))];
  return fmt::format("homeId_{}_{}_{}", Ticks(), HostName(), suffix);
}
