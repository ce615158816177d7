#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// Text that is not JSON, or a value of the wrong kind. The message never quotes a value: it may be secret.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A JSON value whose objects keep their keys in order.
///
///     Json answer = Json::Object({{"ok", true}, {"names", names}});
///     answer["rows"].Add(12);
///     Json::Parse(text)["rows"][0].AsInt();
class Json {
 public:
  using List = std::vector<Json>;
  using Fields = std::vector<std::pair<std::string, Json>>;

  static constexpr int deepestNesting = 64;

  Json();
  Json(std::nullptr_t) : Json() {}
  template <std::same_as<bool> Flag>
  Json(Flag flag) : value(flag) {}
  template <std::integral Whole>
    requires(!std::same_as<Whole, bool>)
  Json(Whole number) : value(static_cast<std::int64_t>(number)) {}
  /// Keeps the float's own short form: 0.1f is written as 0.1.
  Json(float number);
  Json(double number);
  Json(std::string text);
  Json(std::string_view text) : Json(std::string(text)) {}
  Json(const char* text) : Json(std::string(text)) {}
  template <class T>
  Json(const std::vector<T>& items) : Json(Array(List(items.begin(), items.end()))) {}
  template <class T>
  Json(const std::optional<T>& item) : Json(item ? Json(*item) : Json()) {}

  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(Json) noexcept;
  ~Json();

  static Json Array(List items = {});
  static Json Object(Fields fields = {});

  /// Throws `JsonError` for anything but one whole value, nested at most `deepestNesting` deep.
  static Json Parse(std::string_view text);

  /// Compact, on one line. Bytes that are not UTF-8 become U+FFFD; a number that is not finite becomes null.
  std::string Text() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
  bool IsBool() const { return std::holds_alternative<bool>(value); }
  bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
  bool IsString() const { return std::holds_alternative<std::string>(value); }
  bool IsArray() const { return std::holds_alternative<List>(value); }
  bool IsObject() const { return std::holds_alternative<Fields>(value); }

  // Each throws `JsonError` for another kind of value or a number out of range. Integers drop a fraction.
  bool AsBool() const;
  int AsInt() const;
  std::int64_t AsLong() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsString() const;
  const List& Items() const;
  const Fields& Members() const;

  /// Items of an array or members of an object; else 0.
  std::size_t Size() const;

  /// Null when there is no such member. Of a key that parsed text gave twice, the last counts.
  const Json* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }

  /// A null value when there is no such member or item.
  const Json& operator[](std::string_view key) const;
  const Json& operator[](std::size_t index) const;

  /// Adds the member when it is missing. A null value turns into an object first.
  Json& operator[](std::string_view key);

  /// Appends an item. A null value turns into an array first.
  void Add(Json item);

  /// Lays `other` over this value: objects member by member at any depth, all else by replacing.
  void Merge(const Json& other);

  /// Numbers compare by value; objects by their members in order.
  bool operator==(const Json& other) const;

 private:
  class Builder;

  void AppendTo(std::string& text) const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Fields> value;
};
