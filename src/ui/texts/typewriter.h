#pragma once

#include <string>
#include <vector>

namespace OrvixUI {

/// Walks through a text one character at a time. Rich-text tags and eight-character tags such as "[ff0000]"
/// come whole; "[speed=0.5]" sets the seconds a character from there on, and is left out.
class Typewriter {
 public:
  static constexpr float usualSpeed = 0.05f;

  Typewriter(std::string text, float speed) : rest(std::move(text)), speed(speed) {}

  static std::string WithoutSpeedTags(std::string text);

  /// False when no character is left.
  bool TypeNext();

  /// All that is typed so far, with its open tags closed.
  std::string Shown() const;
  float Speed() const { return speed; }

 private:
  /// Each is false when the rest starts with no such tag.
  bool TakeSquareTag();
  bool TakeOpeningTag();
  bool TakeClosingTag();

  bool Open(std::string name, std::size_t bytes);
  void Take(std::size_t bytes);

  std::string rest;
  std::string _currentText;
  std::vector<std::string> openTags;
  float speed;
};

}  // namespace OrvixUI
