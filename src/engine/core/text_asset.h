#pragma once

#include <memory>
#include <string>

/// The contents of a text file of the asset folder.
struct TextAsset {
  /// Text files come with many endings, so this path includes its own.
  static std::shared_ptr<TextAsset> LoadAsset(const std::string& path);

  /// The file's name without folder and ending.
  std::string name;
  std::string text;
};
