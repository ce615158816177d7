/*
 * Turns text into a tree of variant-held values and back. Parsing feeds nlohmann's events to a
 * builder that keeps unfinished containers on its own stack; a finished one moves into its parent,
 * and the outermost becomes the result. Typed reads throw `JsonError` for a wrong kind, while
 * const lookups by key or index answer with a shared null, so they can be chained. Writing walks
 * the tree recursively and appends to one string.
 */
#include "engine/data/json.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace {

// Static, because the const lookups return it by reference and it must outlive the call.
const Json& Nothing() {
  static const Json nothing;
  return nothing;
}

// `Variant` is deduced with its constness, so the same check serves the const readers and the
// calls that change the value.
template <class T, class Variant>
auto& Expect(Variant& value, const char* kind) {
  auto* held = std::get_if<T>(&value);
  if (!held) throw JsonError(fmt::format("expected {}", kind));
  return *held;
}

[[noreturn]] void ThrowOutOfRange() { throw JsonError("the number is out of range"); }

// Without the `replace` handler, nlohmann's dump throws on bytes that are not UTF-8.
std::string Quoted(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// The double that prints with the same digits as the float.
double Widen(float number) {
  // 0.1f cast straight to double would print as 0.10000000149011612; going through the digits
  // "0.1" gives the double 0.1.
  const std::string digits = fmt::format("{}", number);
  double wide = number;
  std::from_chars(digits.data(), digits.data() + digits.size(), wide);
  return wide;
}

}  // namespace

/// Takes the parser's events. It never recurses or searches, so hostile text costs only its length.
class Json::Builder final : public nlohmann::json::json_sax_t {
 public:
  Json root;

  bool null() override { return Put(Json()); }
  bool boolean(bool flag) override { return Put(flag); }
  bool number_integer(std::int64_t number) override { return Put(number); }
  // The parser reports whole numbers without a minus sign here. Up to 9223372036854775807 they
  // stay integers; larger ones become doubles and may lose low digits.
  bool number_unsigned(std::uint64_t number) override {
    return std::in_range<std::int64_t>(number) ? Put(number) : Put(static_cast<double>(number));
  }
  bool number_float(double number, const std::string&) override { return Put(number); }
  bool string(std::string& text) override { return Put(std::move(text)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Enter(Object()); }
  bool start_array(std::size_t) override { return Enter(Array()); }
  bool end_object() override { return Leave(); }
  bool end_array() override { return Leave(); }

  bool key(std::string& name) override {
    // The null holds the place until `Put` fills in the value that follows. A repeated key gets a
    // second entry, which `Find` relies on.
    std::get<Fields>(open.back().value).emplace_back(std::move(name), Json());
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
    throw JsonError(fmt::format("not valid JSON at byte {}", position));
  }

 private:
  // The item's place follows from the innermost open container: the root when there is none, the
  // last key of an object, or the end of an array.
  bool Put(Json item) {
    if (open.empty()) {
      root = std::move(item);
    } else if (auto* fields = std::get_if<Fields>(&open.back().value)) {
      fields->back().second = std::move(item);
    } else {
      open.back().Add(std::move(item));
    }
    return true;
  }

  bool Enter(Json container) {
    // With 64 containers open, the next one throws. This also bounds the recursion of the methods
    // that later walk the tree.
    if (open.size() == deepestNesting) throw JsonError("the JSON is nested too deeply");
    open.push_back(std::move(container));
    return true;
  }

  bool Leave() {
    // The container is taken off the stack first, so that `Put` sees its parent. For {"a":[1]},
    // the list goes into "a", then the object into the root.
    Json done = std::move(open.back());
    open.pop_back();
    return Put(std::move(done));
  }

  List open;
};

Json::Json() = default;
Json::Json(float number) : value(Widen(number)) {}
Json::Json(double number) : value(number) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// `other` is a value of its own, so even a part of this very value can be assigned: it was copied
// or moved out before the old content goes.
Json& Json::operator=(Json other) noexcept {
  value = std::move(other.value);
  return *this;
}

Json Json::Array(List items) {
  Json array;
  array.value.emplace<List>(std::move(items));
  return array;
}

Json Json::Object(Fields fields) {
  Json object;
  object.value.emplace<Fields>(std::move(fields));
  return object;
}

Json Json::Parse(std::string_view text) {
  Builder builder;
  // The result needs no check, since `parse_error` throws instead of returning false.
  nlohmann::json::sax_parse(text, &builder);
  return std::move(builder.root);
}

std::string Json::Text() const {
  std::string text;
  AppendTo(text);
  return text;
}

void Json::AppendTo(std::string& text) const {
  // `std::exchange` yields the empty text for the first entry and a comma for each later one.
  const char* comma = "";
  if (IsObject()) {
    text += '{';
    for (const auto& [key, member] : Members()) {
      text += std::exchange(comma, ",") + Quoted(key) + ':';
      member.AppendTo(text);
    }
    text += '}';
  } else if (IsArray()) {
    text += '[';
    for (const Json& item : Items()) item.AppendTo(text += std::exchange(comma, ","));
    text += ']';
  } else if (IsString()) {
    text += Quoted(AsString());
  } else if (IsBool()) {
    text += AsBool() ? "true" : "false";
  } else if (IsInteger()) {
    text += std::to_string(AsLong());
  } else if (IsNumber() && std::isfinite(AsDouble())) {
    text += fmt::format("{}", AsDouble());
  } else {
    text += "null";
  }
}

bool Json::AsBool() const { return Expect<bool>(value, "true or false"); }
const std::string& Json::AsString() const { return Expect<std::string>(value, "a text"); }
const Json::List& Json::Items() const { return Expect<List>(value, "a list"); }
const Json::Fields& Json::Members() const { return Expect<Fields>(value, "an object"); }

double Json::AsDouble() const {
  return IsInteger() ? static_cast<double>(AsLong()) : Expect<double>(value, "a number");
}

float Json::AsFloat() const {
  const auto number = static_cast<float>(AsDouble());
  // A double beyond the float range, such as 1e39, becomes infinite in the cast.
  if (std::isinf(number)) ThrowOutOfRange();
  return number;
}

std::int64_t Json::AsLong() const {
  if (IsInteger()) return std::get<std::int64_t>(value);
  const double number = AsDouble();
  // Written as a negated comparison so that NaN is refused too. Converting a double outside the
  // integer's range would be undefined behaviour; 12.9 passes and becomes 12.
  if (!(std::abs(number) < 0x1p63)) ThrowOutOfRange();
  return static_cast<std::int64_t>(number);
}

int Json::AsInt() const {
  const std::int64_t number = AsLong();
  if (!std::in_range<int>(number)) ThrowOutOfRange();
  return static_cast<int>(number);
}

std::size_t Json::Size() const { return IsArray() ? Items().size() : IsObject() ? Members().size() : 0; }

const Json* Json::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  // Searched from the back, so the later of two equal keys is found first.
  for (auto member = Members().rbegin(); member != Members().rend(); ++member) {
    if (member->first == key) return &member->second;
  }
  return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
  const Json* member = Find(key);
  return member ? *member : Nothing();
}

const Json& Json::operator[](std::size_t index) const {
  return IsArray() && index < Size() ? Items()[index] : Nothing();
}

// The reference points into a vector, so adding another member to this object may invalidate it. A
// value that is neither null nor an object throws.
Json& Json::operator[](std::string_view key) {
  if (IsNull()) *this = Object();
  if (const Json* member = Find(key)) return const_cast<Json&>(*member);
  return Expect<Fields>(value, "an object").emplace_back(key, Json()).second;
}

void Json::Add(Json item) {
  if (IsNull()) *this = Array();
  Expect<List>(value, "a list").push_back(std::move(item));
}

// {"a":{"x":1},"b":2} overlaid with {"a":{"y":3},"b":null} becomes {"a":{"x":1,"y":3},"b":null}: a
// null replaces too. A missing key is first added as null and then replaced by a copy.
void Json::Merge(const Json& other) {
  if (IsObject() && other.IsObject()) {
    for (const auto& [key, member] : other.Members()) (*this)[key].Merge(member);
  } else {
    *this = other;
  }
}

bool Json::operator==(const Json& other) const {
  // Only a mixed pair goes through double, so 1 equals 1.0, while two integers are compared
  // exactly.
  if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger())
    return AsDouble() == other.AsDouble();
  return value == other.value;
}
