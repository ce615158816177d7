/*
 * Feeds I18N small in-memory tables, or the real word table, and checks which language it starts
 * in, what its lookups return and what it logs about bad data. StartWith registers a config and
 * then takes the instance, which answers from that config's words, sections and row tables. The
 * last test reads the shipped words.csv directly through CsvTable and holds it to rules that
 * translators can easily break.
 */
#include "foundation/i18n/i18n.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/application.h"
#include "engine/core/resources.h"
#include "engine/data/preferences.h"
#include "foundation/csv/csv_table.h"
#include "support/log_capture.h"

namespace {

using namespace OrvixUtils::I18n;
using enum LanguageCode;

std::shared_ptr<TextAsset> File(const char* name, const char* text) {
  return std::make_shared<TextAsset>(TextAsset{name, text});
}

Ref<I18N> StartWith(I18nConfig config) {
  // The loader captures the config by value, since it may be called after StartWith has returned.
  Resources::Register<I18nConfig>(I18nConfig::path,
                                  [config] { return std::make_shared<I18nConfig>(config); });
  return I18N::Instance();
}

TEST(I18N, StartsInTheSavedLanguageElseInTheDevices) {
  const struct {
    const char *saved, *locale, *expected;
  } cases[] = {{"RU", "pt_BR", "RU"},    {"ru", "pt_BR", "EN"},    {nullptr, "pt_BR.UTF-8", "PT"},
               {nullptr, "zh_CN", "EN"}, {nullptr, "zh_TW", "TW"}, {nullptr, "C", "EN"},
               {nullptr, "de", "DE"}};
  for (const auto& [saved, locale, expected] : cases) {
    // Init stores the language it chose, which would otherwise count as the saved one in the next
    // round.
    Preferences::DeleteAll();
    if (saved) Preferences::SetString("game_language", saved);
    Application::SetHost({.systemLocale = locale});
    I18N::Instance()->Init();
    EXPECT_EQ(Preferences::GetString("game_language"), expected) << locale;
  }
  EXPECT_EQ(I18N::Instance()->GetValue("tab_Completed"), "Completed")
      << "a language without texts shows English";
}

TEST(I18N, LooksTextsUpInAllThreeKindsOfTable) {
  // The tables hold deliberate conflicts. The second "x" loses to the first, the "^a" section wins
  // over the word of that key, and the second row with ID 7 loses to the first. The backslash and
  // n in the text of "x" become a real line break.
  const auto i18n = StartWith({
      .langWordFile =
          File("words", "key,EN,ZH\n,notes,\nblank,Some,\nx,x{0}\\n,甲{0}\nx,late,late\n^a,old,旧\n"),
      .langSectionFile = File("paragraphs", "^a\r\nEN\tHello\tnote\rZH\t你好\n"),
      .textFiles = {File("items", "id,key,name\n,,EN\n7,sword,Sword\n7,,Copy\n")},
  });
  EXPECT_EQ(i18n->GetValue("x", {"a"}), "xa\n");
  EXPECT_EQ(i18n->GetValue("^a"), "Hello");
  i18n->setLanguage("ZH");
  EXPECT_EQ(i18n->GetValue("x", {2.5f}), "甲2.5");
  EXPECT_EQ(i18n->GetValue("^a"), "你好");
  // A blank translation stays blank; the English "Some" does not stand in for it.
  EXPECT_EQ(i18n->GetValue("blank"), "");
  EXPECT_EQ(i18n->GetValue("unknown"), "");
  EXPECT_EQ(i18n->GetValue("items", 7, "name", "none"), "Sword");
  EXPECT_EQ(i18n->GetValue("items", "sword", "name", "none"), "Sword");
  EXPECT_FALSE(i18n->HasKey("items.7.name"));
}

TEST(I18N, LogsMalformedDataWithItsPlaceAndKeepsTheRest) {
  LogCapture log;
  const auto i18n = StartWith({
      .langWordFile = File("words", "key,XX,EN\n\nshort\nok,?,Fine {1},extra\n"),
      .langSectionFile = File("paragraphs", "^a\nno tab\nEN\tKept"),
      .textFiles = {File("items", "id,name")},
  });
  // Rows are counted from 1 with the header included: row 1 has the unknown XX, row 3 too few
  // cells and row 4 one too many. The items table ends before its row 2.
  for (const char* place :
       {"words, row 1", "words, row 3", "words, row 4", "paragraphs, row 2", "items, row 2"}) {
    EXPECT_TRUE(log.Has(place)) << place;
  }
  // One argument fills only {0}, so {1} stays as written.
  EXPECT_EQ(i18n->GetValue("ok", {1}), "Fine {1}");
  EXPECT_EQ(i18n->GetValue("^a"), "Kept");
}

std::multiset<std::string> Placeholders(const std::string& text) {
  std::multiset<std::string> found;
  for (auto at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) {
    // The closing brace is left out, so "{0} of {1}" gives "{0" and "{1". A multiset also counts
    // repeats but ignores their order, which may differ between languages.
    found.insert(text.substr(at, text.find('}', at) - at));
  }
  return found;
}

TEST(WordTable, EveryKeyStandsOnceWithSixTextsOfEqualPlaceholders) {
  const OrvixUtils::EasyCSV::CsvTable table("words", Resources::Require<TextAsset>("i18n/words.csv")->text);
  const auto& rows = table.RawDataList();
  ASSERT_EQ(rows.at(0), (std::vector<std::string>{"key", "EN", "ZH", "ID", "PT", "MA", "RU"}));
  std::set<std::string> keys;
  // Texts to check start at the third row; the header and the row below it are passed over.
  for (const auto& row : std::span(rows).subspan(2)) {
    SCOPED_TRACE(row[0]);
    EXPECT_TRUE(keys.insert(row[0]).second) << "the key stands twice";
    ASSERT_EQ(row.size(), rows[0].size()) << "a text with a comma needs quotes";
    for (const std::string& text : std::span(row).subspan(1)) {
      EXPECT_NE(text, "");
      EXPECT_EQ(Placeholders(text), Placeholders(row[1])) << text;
    }
  }
  // Code asks for these by name, and a missing one would only show as an empty text.
  for (const char* key : {"adErr", "ad_load_failed", "Get another", "to withdraw", "withdraw_count",
                          "no_coins", "Withdrawal_items", "thank_rate", "verify_your_account",
                          "Withdrawal_successful", "tab_Reviewing", "tab_Completed", "addBoxProp", "hintProp",
                          "addProp", "Click the screw to recycle", "Use props to", "Recycle all screws"}) {
    EXPECT_TRUE(keys.contains(key)) << key;
  }
}

}  // namespace
