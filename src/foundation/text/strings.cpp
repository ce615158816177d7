#include "foundation/text/strings.h"

#include <stdexcept>

namespace Strings {
namespace {

char Upper(char letter) { return letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter; }
char Lower(char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; }

}  // namespace

std::string Trim(std::string_view text) {
  constexpr std::string_view whiteSpace = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(whiteSpace);
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(whiteSpace) - first + 1));
}

std::string ToLower(std::string text) {
  for (char& letter : text) letter = Lower(letter);
  return text;
}

std::string ToUpper(std::string text) {
  for (char& letter : text) letter = Upper(letter);
  return text;
}

std::string Capitalise(std::string text) {
  if (!text.empty()) text[0] = Upper(text[0]);
  return text;
}

std::string ReplaceAll(std::string text, std::string_view piece, std::string_view replacement) {
  if (piece.empty()) throw std::invalid_argument("The piece to replace must not be empty.");
  for (auto at = text.find(piece); at != text.npos; at = text.find(piece, at + replacement.size())) {
    text.replace(at, piece.size(), replacement);
  }
  return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char byte : text) {
    if (byte == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += byte;
    }
  }
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    if (&piece != &pieces.front()) text += separator;
    text += piece;
  }
  return text;
}

}  // namespace Strings
