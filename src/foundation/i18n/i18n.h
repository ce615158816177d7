#pragma once

#include "engine/scene/event.h"
#include "foundation/i18n/i18n_config.h"
#include "foundation/i18n/i18n_fonts.h"
#include "foundation/i18n/language_tables.h"
#include "foundation/singleton/singleton_component.h"
#include "foundation/text/text_format.h"
#include "foundation/wake_order.h"

namespace OrvixUtils::I18n {

/// Turns keys into texts of the current language. A scene carries it on an object named "[I18N]".
class I18N : public SingletonComponent<I18N> {
 public:
  using LanguageChange = Event<LanguageCode>;
  using FontChange = Event<const I18NFonts*>;

  static constexpr char GAME_LANG[] = "game_language";
  static constexpr LanguageCode defaultLang = LanguageCode::EN;

  static inline LanguageChange OnLanguageChanged;

  /// Follows `OnLanguageChanged`, but only with `useCustomFonts`. The record may be null.
  static inline FontChange OnFontChanged;

  bool useCustomFonts = false;
  std::vector<I18NFonts> langFonts;

  LanguageCode gameLang() const { return currentLang; }

  /// The record of the current language; null without one, or without `useCustomFonts`.
  const I18NFonts* customFont() const { return useCustomFonts ? currentCustomFont() : nullptr; }

  /// Stores the choice at once.
  void setLanguage(LanguageCode code);

  /// Throws for a name that is no code.
  void setLanguage(const std::string& name);

  /// The text in the current language, else in English, with "\n" made a line break. A key that neither has
  /// is logged and gives `defText`.
  std::string GetValue(const std::string& key, const std::string& defText = "") const {
    return GetValue(key, {}, defText);
  }

  /// With its placeholders filled: `GetValue("level", {12})`.
  std::string GetValue(const std::string& key, std::initializer_list<FormatArgument> parameters) const {
    return GetValue(key, parameters, "");
  }
  std::string GetValue(const std::string& key, const FormatArguments& parameters,
                       const std::string& defText) const;

  /// A text of a list table; `defText` also stands in for an empty one.
  std::string GetValue(const std::string& tableName, const std::string& key, const std::string& propertyName,
                       const std::string& defText) const;
  std::string GetValue(const std::string& tableName, int id, const std::string& propertyName,
                       const std::string& defText) const {
    return GetValue(tableName, std::to_string(id), propertyName, defText);
  }

  /// In the current language itself.
  bool HasKey(const std::string& key) const { return langs.Find(currentLang, key) != nullptr; }

  /// Builds the tables and chooses the start language. Runs when the component wakes.
  void Init();

 protected:
  int WakeOrder() const override { return WakeOrders::early; }
  void OnWake() override;

 private:
  LanguageCode StartLanguage() const;
  const I18NFonts* currentCustomFont() const { return FindFonts(langFonts, currentLang); }

  static inline std::shared_ptr<I18nConfig> config;

  bool keepDebugLanguage = false;
  bool LangSave = false;
  LanguageTables langs;
  LanguageCode currentLang = defaultLang;
};

}  // namespace OrvixUtils::I18n
