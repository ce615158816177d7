#include "foundation/events/message_center.h"

#include <cmath>

#include "engine/core/log.h"
#include "foundation/events/event_target.h"
#include "foundation/text/number_text.h"
#include "foundation/text/strings.h"

namespace OrvixEvents {
namespace {

void Invoke(const std::map<std::string, std::vector<Listener>>& events, const std::string& key,
            const Arguments& arguments) {
  if (!events.contains(key)) return Log::Warning("[emit]没有这个定义的事件:{}", key);
  for (const Listener& action : std::vector(events.at(key))) action(arguments);
}

std::optional<std::string> AsText(const std::any& value) {
  if (const auto* text = std::any_cast<std::string>(&value)) return *text;
  if (const auto* text = std::any_cast<const char*>(&value)) return *text;
  return std::nullopt;
}

double AsNumber(const std::any& value) {
  if (!value.has_value()) return 0;
  if (const auto text = AsText(value)) return NumberText::Parse<double>(*text);
  if (const auto* flag = std::any_cast<bool>(&value)) return *flag;
  if (const auto* number = std::any_cast<int>(&value)) return *number;
  if (const auto* number = std::any_cast<std::int64_t>(&value)) return static_cast<double>(*number);
  if (const auto* number = std::any_cast<float>(&value)) return *number;
  return std::any_cast<double>(value);
}

}  // namespace

const std::any& MessageCenter::EventData::GetObject(int id) const {
  const std::any* params[] = {&param0, &param1, &param2, &param3, &param4};
  return *params[id >= 1 && id <= 4 ? id : 0];
}

std::string MessageCenter::EventData::CorventToString(int id) const {
  const std::any& value = GetObject(id);
  if (!value.has_value()) return {};
  if (const auto text = AsText(value)) return *text;
  if (const auto* flag = std::any_cast<bool>(&value)) return Strings::FromFlag(*flag);
  if (const auto* number = std::any_cast<float>(&value)) return NumberText::Format(*number);
  return NumberText::Format(AsNumber(value));
}

int MessageCenter::EventData::CorventToInt(int id) const {
  const std::any& value = GetObject(id);
  return NumberText::Parse<int>(AsText(value) ? *AsText(value)
                                              : NumberText::Format(std::nearbyint(AsNumber(value))));
}

float MessageCenter::EventData::CorventToFloat(int id) const {
  return static_cast<float>(AsNumber(GetObject(id)));
}

bool MessageCenter::EventData::CorventToBool(int id) const {
  const std::string word = Strings::ToLower(Strings::Trim(AsText(GetObject(id)).value_or("")));
  return word == "true" || (word != "false" && AsNumber(GetObject(id)) != 0);
}

void MessageCenter::On(const std::string& key, Listener action) {
  if (!action.Takes<>() && !action.Takes<EventData>()) {
    throw std::invalid_argument("An action must take an EventData or nothing.");
  }
  auto& actions = action.Takes<>() ? GetAddAction0(key) : GetAddAction1(key);
  actions.push_back(std::move(action));
}

void MessageCenter::Off(const std::string& key, const Listener& action) {
  auto& events = action.Takes<>() ? mDicEvents0 : mDicEvents1;
  if (!events.contains(key)) return Log::Warning("[off]没有这个定义的事件:{}", key);
  RemoveLast(events[key], action);
}

void MessageCenter::Emit(const std::string& key) { Invoke(mDicEvents0, key, {}); }

void MessageCenter::Emit(const std::string& key, const EventData& data) { Invoke(mDicEvents1, key, {data}); }

void MessageCenter::Remove(const std::string& key) {
  mDicEvents0.erase(key);
  mDicEvents1.erase(key);
}

void MessageCenter::ClearAll() {
  mDicEvents0.clear();
  mDicEvents1.clear();
}

}  // namespace OrvixEvents
