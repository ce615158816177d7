/*
 * Runs a reader over arbitrary bytes and throws `std::logic_error` when its results contradict
 * each other. Records and tables are checked by writing what was read, reading that back and
 * writing it again: the two written texts must match, while the raw input need not. Refusals that
 * a reader may make are swallowed by `Accepts`; other exceptions leave the target and end the run
 * as a failure. `PluginMessage` keeps one game alive between inputs.
 */
#include "fuzz/targets.h"

#include "content/levels/level_data.h"
#include "engine/canvas/text/text_layout.h"
#include "engine/core/forever.h"
#include "engine/data/crypto.h"
#include "engine/render/picture.h"
#include "engine/web/web.h"
#include "foundation/csv/csv_table.h"
#include "foundation/i18n/language_tables.h"
#include "foundation/records/time_data.h"
#include "foundation/text/text_format.h"
#include "game/record/data_manager.h"
#include "playtest/driver.h"
#include "reward_ui/balance/frb_data.h"
#include "sdk/client/redaction.h"
#include "sdk/core/os_game_manager.h"
#include "sdk/core/sdk_core.h"
#include "sdk/device/device_info.h"
#include "sdk/record/os_data_save.h"
#include "sdk/wire/protocol.h"

namespace {

/// False when `read` refuses its input in the way it should: by throwing a `Refusal`.
template <class Refusal, class Read>
bool Accepts(Read read) {
  // Only a `Refusal` or a type derived from it counts as refusing; anything else thrown passes
  // through to the fuzzer.
  try {
    read();
    return true;
  } catch (const Refusal&) {
    return false;
  }
}

void Demand(bool holds, const char* fault) {
  if (!holds) throw std::logic_error(fault);
}

template <class Record>
void ReadRecord(const Json& json) {
  std::string written;
  if (!Accepts<JsonError>([&] { written = ToJson(FromJsonValue<Record>(json)); })) return;
  // Outside `Accepts` on purpose: the text was written by our own writer, so even a `JsonError`
  // here is a failure.
  Demand(ToJson(FromJson<Record>(written)) == written, "a record does not read back as it was written");
}

template <class... Records>
void ReadAsEach(const std::string& text) {
  Json json;
  // Parsed once for all the record types. Text that is not JSON ends here, whereas one type
  // refusing the value does not keep the next from trying it.
  if (!Accepts<JsonError>([&] { json = Json::Parse(text); })) return;
  (ReadRecord<Records>(json), ...);
}

void ServerAnswer(const std::string& bytes) {
  constexpr char key[] = "c3RhbmQtaW4ta2V5LTAwMQ==";
  Demand(Protocol::Unseal(Protocol::Seal(bytes, key), key) == bytes, "a sealed text does not open as it was");
  // The same bytes again, now as if they were the sealed text. The result is dropped, since only
  // the manner of failing matters.
  Accepts<CryptoError>([&] { Protocol::Unseal(bytes, key); });
  WithoutToken(bytes);
  ReadAsEach<LoginResponseData, ChangeCountryResponseListData, RewardResponseData, WithdrawalResponseData,
             WithdrawalRecordResponseData, WithdrawalInfoResponseData, ADStrategyResponseData,
             ProductReferralResponseData>(bytes);
}

void StoredRecord(const std::string& bytes) {
  ReadAsEach<DataSave, OSDataSave, TimeData, FRBData, FRBAccountDataSave>(bytes);
}

/// Into a running game, as the main-thread queue would hand them over.
void PluginMessage(const std::string& bytes) {
  // Booted by the first input only. What earlier inputs did to the game stays, so a failure may
  // depend on the ones before it.
  static playtest::Driver& game = []() -> playtest::Driver& {
    auto& booted = Forever<std::optional<playtest::Driver>>().emplace(playtest::Setup{.level = 2});
    booted.UntilPlayable();
    return booted;
  }();
  SDKCore& core = *SDKCore::I();
  core.HandleAdResult(bytes);
  // The length picks the event, so that both are reached without spending a byte: 4 bytes give
  // "show", 5 give "click".
  core.HandleAdStageEvent(bytes.size() % 2 == 0 ? "show" : "click", bytes);
  core.ChandleTenjinAttributionInfo(bytes);
  ReadAsEach<DeviceInfo>(bytes);
  // One step after the messages, so that a fault which shows only when the game moves on is met
  // with this input.
  game.Step();
}

void Csv(const std::string& bytes) {
  using OrvixUtils::EasyCSV::CsvTable;
  const std::string written = CsvTable("first", bytes).GetData(CsvTable::LineBreak::LF);
  // Compared with the first writing, not with `bytes`, which may have other line breaks.
  Demand(CsvTable("second", written).GetData(CsvTable::LineBreak::LF) == written,
         "a table does not read back as it was written");

  OrvixUtils::I18n::LanguageTables tables;
  const TextAsset file{"fuzzed", bytes};
  // Nothing is caught here: these three must take any text without throwing.
  tables.AddWords(file);
  tables.AddParagraphs(file);
  tables.AddList(file);
}

void LevelFile(const std::string& bytes) {
  Accepts<std::runtime_error>([&] { LevelData::Parse(bytes); });
}

/// As the network hands them over: only PNG and JPEG files are decoded, within the bounds on their work.
void PictureFile(const std::string& bytes) {
  if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xff\xd8")) return;
  const auto [texture, error] = Picture::Read(bytes, Web::largestPictureSide);
  // Exactly one of the two must be there. With a texture and no error this is `false != true`,
  // which holds; with both it is `false != false`, which fails.
  Demand(!texture != error.empty(), "a picture is both read and refused, or neither");
  if (!texture) return;
  Demand(texture->width >= 1 && texture->height >= 1 && texture->width <= Web::largestPictureSide &&
             texture->height <= Web::largestPictureSide,
         "a picture is read at a size it may not have");
  // Starting from a `std::size_t` keeps the whole product out of `int`. A 3 by 2 picture must have
  // 24 entries.
  Demand(texture->pixels.size() == std::size_t{4} * texture->width * texture->height,
         "a picture's pixels do not fill it");
}

void RichText(const std::string& bytes) {
  const auto layout = TextLayout::Make(bytes, *Font::Default(), {.shrinkTo = 12, .box = {300, 120}});
  for (const PlacedGlyph& glyph : layout.glyphs) {
    // One sum checks three numbers, because a NaN or an infinity in any of them leaves the sum not
    // finite.
    Demand(std::isfinite(glyph.position.x + glyph.position.y + glyph.size), "a glyph has no place");
  }
}

}  // namespace

const std::map<std::string, void (*)(const std::string&)>& FuzzTargets() {
  // Built on the first call and kept, so the returned reference stays valid. The caller looks
  // names up with `at`, which throws for a name that is not listed here.
  static const std::map<std::string, void (*)(const std::string&)> targets = {
      {"csv", Csv},
      {"level_file", LevelFile},
      {"picture", PictureFile},
      {"plugin_message", PluginMessage},
      {"rich_text", RichText},
      {"server_answer", ServerAnswer},
      {"stored_record", StoredRecord},
  };
  return targets;
}
