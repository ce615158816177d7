#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/data/json.h"

// Records as JSON. A record is a struct that lists its fields once:
//
//     struct Reward : Answer { int coins = 0; std::optional<Offer> offer; };
//     BOOST_DESCRIBE_STRUCT(Reward, (Answer), (coins, offer))
//
// A field is a flag, number, enumeration (kept as its number), text, record or `Json`, or a vector or
// optional of these. Keys are the field names in order, those of base records first. An empty optional is
// written as its type's default, never as null. A record may have the hooks `void BeforeWrite() const` and
// `void AfterRead()`.

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

enum class Reading {
  /// Unknown keys are ignored, null counts as absent and an integer field drops a fraction.
  Lenient,
  /// Each of these is an error: for files that people write.
  Strict,
};

/// Calls `visit(name, field)` for each field, those of base records first.
template <class T, class Visit>
  requires Record<std::remove_const_t<T>>
void ForEachField(T& record, Visit&& visit) {
  namespace describe = boost::describe;
  using Fields =
      describe::describe_members<std::remove_const_t<T>, describe::mod_any_access | describe::mod_inherited>;
  boost::mp11::mp_for_each<Fields>([&](auto field) { visit(field.name, record.*field.pointer); });
}

namespace record_detail {

template <class T>
constexpr bool isVector = false;
template <class T>
constexpr bool isVector<std::vector<T>> = true;
template <class T>
constexpr bool isOptional = false;
template <class T>
constexpr bool isOptional<std::optional<T>> = true;

/// A value being read, with the way that led to it for error messages.
struct Source {
  const Json& json;
  Reading reading;
  const Source* parent = nullptr;
  std::string_view key;
  std::size_t index = 0;

  bool IsAbsent() const { return json.IsNull() && reading == Reading::Lenient; }
  const Json::List& Items() const;

  /// Fails for anything but an object and, when reading strictly, for a key that is not in `known`.
  void CheckKeys(const std::vector<std::string_view>& known) const;

  void Into(bool& value) const;
  void Into(int& value) const;
  void Into(std::int64_t& value) const;
  void Into(float& value) const;
  void Into(double& value) const;
  void Into(std::string& value) const;
  void Into(Json& value) const;
};

template <class T>
void Read(const Source& source, T& value) {
  if (source.IsAbsent()) return;
  if constexpr (Record<T>) {
    std::vector<std::string_view> names;
    ForEachField(value, [&](const char* name, auto&) { names.emplace_back(name); });
    source.CheckKeys(names);
    ForEachField(value, [&](const char* name, auto& field) {
      if (const Json* member = source.json.Find(name)) Read({*member, source.reading, &source, name}, field);
    });
    if constexpr (requires { value.AfterRead(); }) value.AfterRead();
  } else if constexpr (isVector<T>) {
    T items;
    for (const Json& json : source.Items()) {
      typename T::value_type item{};
      Read({json, source.reading, &source, {}, items.size()}, item);
      items.push_back(std::move(item));
    }
    value = std::move(items);
  } else if constexpr (isOptional<T>) {
    Read(source, value ? *value : value.emplace());
  } else if constexpr (std::is_enum_v<T>) {
    int number = 0;
    source.Into(number);
    value = static_cast<T>(number);
  } else {
    source.Into(value);
  }
}

}  // namespace record_detail

/// A record, or anything that can be a field of one, as a JSON value.
template <class T>
Json ToJsonValue(const T& value) {
  if constexpr (Record<T>) {
    if constexpr (requires(T record) { record.BeforeWrite(); }) value.BeforeWrite();
    Json object = Json::Object();
    ForEachField(value, [&](const char* name, const auto& field) { object[name] = ToJsonValue(field); });
    return object;
  } else if constexpr (record_detail::isVector<T>) {
    Json array = Json::Array();
    for (const typename T::value_type& item : value) array.Add(ToJsonValue(item));
    return array;
  } else if constexpr (record_detail::isOptional<T>) {
    return value ? ToJsonValue(*value) : ToJsonValue(typename T::value_type{});
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else {
    return value;
  }
}

template <class T>
std::string ToJson(const T& record) {
  return ToJsonValue(record).Text();
}

/// Lays `json` over `record`: fields whose keys are absent stay as they are, and a list is replaced whole.
/// Throws a `JsonError` that names the key, as in `"rows[2].name": expected a text`; the record may then
/// be partly changed.
template <class T>
void OverlayJson(const Json& json, T& record, Reading reading = Reading::Lenient) {
  if (json.IsNull()) throw JsonError("expected a value, not null");
  record_detail::Read({json, reading}, record);
}

template <class T>
T FromJsonValue(const Json& json, Reading reading = Reading::Lenient) {
  T record{};
  OverlayJson(json, record, reading);
  return record;
}

/// Throws `JsonError`, for the empty text too.
template <class T>
T FromJson(std::string_view text, Reading reading = Reading::Lenient) {
  return FromJsonValue<T>(Json::Parse(text), reading);
}
