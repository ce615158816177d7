/*
 * Loads the configuration and text tables on wake, picks a start language and then answers key
 * lookups. `Init` fills the tables before it asks `StartLanguage`, because the answer is checked
 * against them. Language changes pass through `setLanguage(LanguageCode)`, which updates the
 * current language, stores it and raises the events. Lookups read the current language first and
 * English second.
 */
#include "foundation/i18n/i18n.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/data/preferences.h"
#include "foundation/text/enum_text.h"
#include "foundation/text/strings.h"

namespace OrvixUtils::I18n {
namespace {

struct SystemLanguage {
  std::string_view localePrefix;
  std::string_view name;
  LanguageCode code;
  std::string_view loggedAs;
};

// The first match counts.
constexpr SystemLanguage systemLanguages[] = {
    {"fr_", "French", LanguageCode::FR, "FR"},
    {"de_", "German", LanguageCode::DE, "DE"},
    {"id_", "Indonesian", LanguageCode::ID, "ID"},
    {"ja_", "Japanese", LanguageCode::JP, "JP"},
    {"pt_", "Portuguese", LanguageCode::PT, "PT"},
    {"ru_", "Russian", LanguageCode::RU, "RU"},
    {"es_", "Spanish", LanguageCode::ES, "ES"},
    {"th_", "Thai", LanguageCode::TH, "TH"},
    {"zh_TW", "ChineseTraditional", LanguageCode::TW, "TW"},
    {"zh_HK", "ChineseTraditional", LanguageCode::TW, "TW"},
    {"zh_", "ChineseSimplified", LanguageCode::EN, "ZH"},
};

SystemLanguage DeviceLanguage() {
  const std::string& locale = Application::SystemLocale();
  for (const SystemLanguage& language : systemLanguages) {
    // The added "_" lets a bare code match: "fr" becomes "fr_". "zh_TW" becomes "zh_TW_" and meets
    // its own row before the shorter "zh_", so the longer prefixes must stay first in the table.
    if ((locale + "_").starts_with(language.localePrefix)) return language;
  }
  return {"", locale, LanguageCode::EN, "EN"};
}

}  // namespace

void I18N::OnWake() {
  Log::Info("自动初始化 I18N组件");
  Init();
}

void I18N::Init() {
  config = Resources::Require<I18nConfig>(I18nConfig::path);
  keepDebugLanguage = config->keepDebugLanguage;
  LangSave = config->langSave;
  // The word and list loaders keep texts that are already there, so a repeated `Init` must start
  // from empty tables. The loading order matters too: paragraphs replace words of the same key,
  // while lists yield to both.
  langs = {};
  if (config->langWordFile) langs.AddWords(*config->langWordFile);
  if (config->langSectionFile) langs.AddParagraphs(*config->langSectionFile);
  for (const auto& file : config->textFiles) langs.AddList(*file);

  const LanguageCode start = StartLanguage();
  if (!langs.Has(start))
    Log::Info("NOT SUPPORT LANG:{} USE:{} instead", EnumName(start), EnumName(defaultLang));
  try {
    // Whatever this call throws is logged, and the default language is set instead. An exception
    // from that second attempt leaves `Init`.
    setLanguage(langs.Has(start) ? start : defaultLang);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    setLanguage(defaultLang);
  }
}

LanguageCode I18N::StartLanguage() const {
  if (LangSave && Preferences::Has(GAME_LANG)) {
    // Reached only when saving is on and a language is stored; otherwise the device decides. This
    // is the configured default, whereas `defaultLang` in the next line is the class constant,
    // English.
    if (keepDebugLanguage) return config->defaultLang;
    return EnumFromName<LanguageCode>(Preferences::GetString(GAME_LANG)).value_or(defaultLang);
  }
  const SystemLanguage device = DeviceLanguage();
  Log::Info("本机语言是:{} >{}", device.name, device.loggedAs);
  return device.code;
}

void I18N::setLanguage(LanguageCode code) {
  Log::Info("自动设置当前语言:{}", EnumName(code));
  // With `keepDebugLanguage` the table check is skipped, so a language without a table can become
  // current; its lookups then fall through to English.
  if (keepDebugLanguage) {
    Log::Info("Using Game language,{}", EnumName(code));
  } else if (!langs.Has(code)) {
    Log::Error("Language {} not recognized! Using default language.", EnumName(code));
    code = defaultLang;
  }
  // Set before the events are raised, so that a listener that calls `GetValue` or `customFont`
  // already gets the new language. The events are raised even when the language stays the same.
  currentLang = code;
  Preferences::SetString(GAME_LANG, EnumName(code));
  OnLanguageChanged.Raise(code);
  if (useCustomFonts) OnFontChanged.Raise(customFont());
}

void I18N::setLanguage(const std::string& name) {
  const auto code = EnumFromName<LanguageCode>(name);
  if (!code) throw std::invalid_argument(fmt::format("\"{}\" is not a language code.", name));
  setLanguage(*code);
}

std::string I18N::GetValue(const std::string& key, const FormatArguments& parameters,
                           const std::string& defText) const {
  const std::string* stored = langs.Find(currentLang, key);
  // An empty key that the current language lacks gives an empty text, without a warning and
  // without `defText`.
  if (!stored && key.empty()) return {};
  if (!stored) stored = langs.Find(defaultLang, key);
  if (!stored) {
    Log::Warning("{}is not find", key);
    return defText;
  }
  // Line breaks are replaced before the parameters go in, so a backslash and "n" inside an
  // argument stay as they are. Without parameters the text is not formatted at all, and its braces
  // remain.
  const std::string text = Strings::ReplaceAll(*stored, "\\n", "\n");
  return parameters.empty() ? text : FormatText(text, parameters);
}

std::string I18N::GetValue(const std::string& tableName, const std::string& key,
                           const std::string& propertyName, const std::string& defText) const {
  // Builds the key that `LanguageTables::AddList` stores: table "item", key "5" and property
  // "name" give "item.5.name".
  const std::string text = GetValue(fmt::format("{}.{}.{}", tableName, key, propertyName));
  return text.empty() ? defText : text;
}

}  // namespace OrvixUtils::I18n
