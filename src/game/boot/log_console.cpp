/*
 * Collects log lines from any thread and shows them from the frame update. `Receive` only stores a
 * line and raises a flag under the lock; `OnUpdate` takes the flag, renews the count and, with the
 * panel open, hands a copy of the entries to the list. Rows then show a short form and pass their
 * stored text to the detail field.
 */
#include "game/boot/log_console.h"

#include "engine/canvas/controls/recycling_list.h"
#include "engine/canvas/text/text.h"
#include "engine/core/utf8.h"

namespace {

constexpr std::size_t longestEntry = 1200;
constexpr std::size_t longestRow = 96;

// Cuts by decoded characters, not bytes, so a multi-byte character is never split. The dots come
// on top of the limit: "abcdef" cut to 4 gives "abcd...".
std::string Shortened(std::string_view text, std::size_t characters) {
  const std::u32string decoded = Utf8::Decode(text);
  return Utf8::Encode(decoded.substr(0, characters)) + (decoded.size() > characters ? "..." : "");
}

}  // namespace

void LogConsole::OpenConsole() {
  opener->SetActive(false);
  panel->SetActive(true);
  ShowEntries(true);
}

void LogConsole::CloseConsole() {
  panel->SetActive(false);
  opener->SetActive(true);
}

void LogConsole::ClearConsole() {
  detailText->text.clear();
  const std::lock_guard guard(lock);
  entries.clear();
  hasChanged = true;
}

void LogConsole::OnWake() {
  Object().KeepAcrossScenes();
  sinkId = Log::AddSink([this](Log::Level level, std::string_view text) { Receive(level, text); });
}

void LogConsole::OnUpdate() {
  {
    // Held only for this block: `ShowEntries` locks the same mutex, which is not recursive.
    const std::lock_guard guard(lock);
    if (!std::exchange(hasChanged, false)) return;
    countText->text = fmt::format("LOG {}", entries.size());
  }
  // The flag is already used up here, but nothing is lost, since `OpenConsole` fills the list
  // itself.
  if (!panel->IsActive()) return;
  // It follows the log only while the reader has not scrolled back.
  const float hiddenBelow = list->content->Size().y - list->Object().Size().y - list->Offset().y;
  // Content of 1000 in a view of 300 at offset 700 hides 0, so the list follows; at offset 600 it
  // hides 100 and stays put.
  ShowEntries(hiddenBelow < 1);
}

void LogConsole::Receive(Log::Level level, std::string_view text) {
  const std::lock_guard guard(lock);
  entries.push_back({level, Shortened(text, longestEntry)});
  if (entries.size() > mostEntries) entries.pop_front();
  hasChanged = true;
}

void LogConsole::ShowEntries(bool toEnd) {
  {
    const std::lock_guard guard(lock);
    list->SetItems(std::vector(entries.begin(), entries.end()));
    list->totalCount = static_cast<int>(entries.size());
  }
  list->RefreshCells();
  if (toEnd) list->SetNormalizedPosition({0, 1});
}

void LogConsoleRow::ShowLogLine() { Object().GetAbove<LogConsole>()->detailText->text = text; }

bool LogConsoleRow::OnMessage(const Message& message) {
  return message.Call("ScrollCellContent", this, &LogConsoleRow::ScrollCellContent);
}

void LogConsoleRow::ScrollCellContent(const LogEntry& shown) {
  text = shown.text;
  label->text = Shortened(text, longestRow);
  // The level is the index, so its values must stay within the three colours.
  label->color = colors[static_cast<int>(shown.level)];
}
