#include "foundation/text/text_format.h"

#include "engine/core/log.h"
#include "foundation/text/number_text.h"

namespace {

std::string ToText(const std::string& text, std::string_view) { return text; }
std::string ToText(auto number, std::string_view format) { return NumberText::Format(number, format); }

std::string Fill(std::string_view placeholder, const FormatArguments& arguments) {
  const auto colon = placeholder.find(':');
  const int index = NumberText::Parse<int>(placeholder.substr(0, colon));
  if (index < 0 || index >= std::ssize(arguments)) throw std::invalid_argument("it has no argument");
  const auto format = colon == placeholder.npos ? "" : placeholder.substr(colon + 1);
  return std::visit([format](const auto& value) { return ToText(value, format); }, arguments[index].value);
}

}  // namespace

std::string FormatText(std::string_view format, const FormatArguments& arguments) {
  std::string text;
  std::size_t at = 0;
  try {
    for (; at < format.size(); ++at) {
      const auto rest = format.substr(at);
      if (rest[0] != '{' && rest[0] != '}') {
        text += rest[0];
      } else if (rest.starts_with("{{") || rest.starts_with("}}")) {
        text += format[at++];
      } else {
        const auto close = rest.find('}');
        if (close == 0 || close == rest.npos) throw std::invalid_argument("a brace stands alone");
        text += Fill(rest.substr(1, close - 1), arguments);
        at += close;
      }
    }
  } catch (const std::invalid_argument& error) {
    Log::Error("Bad placeholder at byte {} of \"{}\": {}", at, format, error.what());
    return std::string(format);
  }
  return text;
}
