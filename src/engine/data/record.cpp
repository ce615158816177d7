/*
 * Reads single JSON values into fields and turns a failure into an error that names the value's
 * place. Each source points to its parent, so the path is put together only when something fails.
 * The parents must outlive their children, as they do while `Read` recurses.
 */
#include "engine/data/record.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace record_detail {
namespace {

// Built from the root down: "rows", then "rows[2]", then "rows[2].name". The parent's kind decides
// between index and key.
std::string PathOf(const Source& source) {
  if (!source.parent) return "";
  const std::string above = PathOf(*source.parent);
  if (source.parent->json.IsArray()) return fmt::format("{}[{}]", above, source.index);
  return fmt::format("{}{}{}", above, above.empty() ? "" : ".", source.key);
}

[[noreturn]] void Fail(const Source& source, const char* reason) {
  if (!source.parent) throw JsonError(reason);
  throw JsonError(fmt::format("{}: {}", Json(PathOf(source)).Text(), reason));
}

// `T` may be a reference, so lists and members are reached without a copy.
template <class T>
T Take(const Source& source, T (Json::*as)() const) {
  try {
    return (source.json.*as)();
  } catch (const JsonError& error) {
    Fail(source, error.what());
  }
}

template <class T>
T TakeWhole(const Source& source, T (Json::*as)() const) {
  // The double serves only the check for a fraction; the value itself is taken by `as`, so large
  // integers stay exact. 2.5 fails when strict and becomes 2 when lenient.
  const double number = Take(source, &Json::AsDouble);
  if (source.reading == Reading::Strict && number != std::trunc(number))
    Fail(source, "expected a whole number");
  return Take(source, as);
}

}  // namespace

const Json::List& Source::Items() const { return Take(*this, &Json::Items); }

void Source::CheckKeys(const std::vector<std::string_view>& known) const {
  const Json::Fields& members = Take(*this, &Json::Members);
  if (reading == Reading::Lenient) return;
  for (const auto& [name, member] : members) {
    // The temporary source makes this object the parent, so the message names the unknown key with
    // its full path.
    if (std::ranges::find(known, name) == known.end()) Fail({member, reading, this, name}, "unknown key");
  }
}

void Source::Into(bool& value) const { value = Take(*this, &Json::AsBool); }
void Source::Into(int& value) const { value = TakeWhole(*this, &Json::AsInt); }
void Source::Into(std::int64_t& value) const { value = TakeWhole(*this, &Json::AsLong); }
void Source::Into(float& value) const { value = Take(*this, &Json::AsFloat); }
void Source::Into(double& value) const { value = Take(*this, &Json::AsDouble); }
void Source::Into(std::string& value) const { value = Take(*this, &Json::AsString); }
// Merged, not assigned: members that the field already has and `json` lacks are kept.
void Source::Into(Json& value) const { value.Merge(json); }

}  // namespace record_detail
