/*
 * Turns the JSON configuration into an `I18nConfig` whose language is a code and whose files are
 * loaded assets. `LoadAsset` parses the text into a `ConfigFile`, and `Resolve` then looks up each
 * name and path.
 */
#include "foundation/i18n/i18n_config.h"

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/core/resources.h"
#include "engine/data/record.h"
#include "foundation/text/enum_text.h"

namespace OrvixUtils::I18n {
namespace {

struct ConfigFile {
  std::string defaultLang = "EN";
  bool keepDebugLanguage = false;
  bool langSave = false;
  std::string langWordFile;
  std::string langSectionFile;
  std::vector<std::string> textFiles;
};
BOOST_DESCRIBE_STRUCT(ConfigFile, (),
                      (defaultLang, keepDebugLanguage, langSave, langWordFile, langSectionFile, textFiles))

I18nConfig Resolve(const ConfigFile& file) {
  const auto language = EnumFromName<LanguageCode>(file.defaultLang);
  // Thrown as a `JsonError` so that the handler in `LoadAsset` adds the file's path to the
  // message, as it does for parse errors.
  if (!language) throw JsonError("\"defaultLang\": expected a language code");
  I18nConfig config{*language, file.keepDebugLanguage, file.langSave,
                    Resources::Require<TextAsset>(file.langWordFile)};
  if (!file.langSectionFile.empty())
    config.langSectionFile = Resources::Require<TextAsset>(file.langSectionFile);
  for (const auto& table : file.textFiles) config.textFiles.push_back(Resources::Require<TextAsset>(table));
  return config;
}

}  // namespace

// The handler covers the whole body, `Resolve` included, but translates only `JsonError`. An
// absent file is no error here: it gives null.
std::shared_ptr<I18nConfig> I18nConfig::LoadAsset(const std::string& path) try {
  const auto text = Resources::ReadFile(path + ".json");
  return text ? std::make_shared<I18nConfig>(Resolve(FromJson<ConfigFile>(*text, Reading::Strict))) : nullptr;
} catch (const JsonError& error) {
  throw FatalError(fmt::format("{}: {}", Resources::FilePath(path + ".json"), error.what()));
}

}  // namespace OrvixUtils::I18n
