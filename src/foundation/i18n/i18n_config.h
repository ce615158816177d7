#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/text_asset.h"
#include "foundation/i18n/language_code.h"

namespace OrvixUtils::I18n {

struct I18nConfig {
  static constexpr char path[] = "i18n/I18nConfig";

  /// Reads a JSON file in which languages are code names and files are asset paths. A bad one is fatal.
  static std::shared_ptr<I18nConfig> LoadAsset(const std::string& path);

  LanguageCode defaultLang = LanguageCode::EN;

  /// Starts in `defaultLang` whatever language is saved.
  bool keepDebugLanguage = false;

  /// Starts in the language saved by the last run, not in the device's.
  bool langSave = false;

  /// The formats are told at `LanguageTables`. Only the word table is required.
  std::shared_ptr<TextAsset> langWordFile;
  std::shared_ptr<TextAsset> langSectionFile;
  std::vector<std::shared_ptr<TextAsset>> textFiles;
};

}  // namespace OrvixUtils::I18n
