/*
 * Turns one line of text into calls on the `Driver` and a JSON answer. `RunCommand` wraps the line
 * in a `Call`, takes the first word as the name and looks up its handler, which reads its own
 * arguments from the same stream, so the order of the reads is the order of the words. A failure
 * of the usual kind becomes an answer with "ok" false, and the next line can still be run; a
 * `FatalError` goes on to the caller.
 */
#include "playtest/commands.h"

#include <map>
#include <sstream>

#include "engine/core/errors.h"
#include "engine/data/preferences.h"
#include "foundation/text/number_text.h"
#include "playtest/bot.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"

namespace playtest {
namespace {

/// One command under way: it reads its words from the left and fills in its answer.
struct Call {
  std::string Word() {
    std::string word;
    if (!(words >> word)) throw std::runtime_error("an argument is missing");
    return word;
  }

  // Skips white space first, so blanks at the end of a line do not count as another word.
  bool HasMore() { return !(words >> std::ws).eof(); }

  /// All after the one space that follows the last word.
  std::string Rest() {
    std::string rest;
    // Only one separator is dropped: after `type 0`, two spaces and an `a`, the text is a space
    // and the `a`. With nothing left it is empty, not an error.
    std::getline(words.ignore(), rest);
    return rest;
  }

  int Whole() { return NumberText::Parse<int>(Word()); }
  double Number() { return NumberText::Parse<double>(Word()); }
  // Braces evaluate from left to right, so x is read before y.
  Vec2 Point() { return {Number(), Number()}; }

  Driver& game;
  std::istringstream words;
  Json answer = Json::Object({{"ok", true}});
};

const std::map<std::string, void (*)(Call&)> commands = {
    {"wait", [](Call& call) { call.game.Wait(call.Number()); }},
    {"until",
     [](Call& call) {
       // Read in a statement of its own, since the arguments of one call have no fixed order of
       // evaluation.
       const std::string name = call.Word();
       call.game.Until(name, call.HasMore() ? call.Number() : Driver::patience);
     }},
    {"press", [](Call& call) { call.game.Press(call.Rest()); }},
    {"press-text", [](Call& call) { call.game.PressText(call.Rest()); }},
    {"tap", [](Call& call) { call.game.Tap(call.Point()); }},
    {"drag",
     [](Call& call) {
       const Vec2 from = call.Point();
       call.game.Drag(from, call.Point());
     }},
    {"type",
     [](Call& call) {
       const int index = call.Whole();
       call.game.Type(index, call.Rest());
     }},
    {"state", [](Call& call) { call.answer.Merge(call.game.State()); }},
    {"pref", [](Call& call) { call.answer["value"] = Preferences::AsText(call.Rest()); }},
    {"autoplay", [](Call& call) { call.answer["result"] = NameOf(Autoplay(call.game)); }},
    {"monkey",
     [](Call& call) {
       const int actions = call.Whole();
       const std::string pace = call.HasMore() ? call.Word() : "";
       if (!pace.empty() && pace != "hasty") throw std::runtime_error("the pace is \"hasty\" or none");
       Monkey monkey(call.game, pace.empty() ? Monkey::Pace::Plain : Monkey::Pace::Hasty);
       const auto tell = [&] {
         const Watchdog::Tally& tally = monkey.Tallied();
         call.answer.Merge(
             Json::Object({{"won", tally.won}, {"lost", tally.lost}, {"unfair", tally.unfair}}));
       };
       try {
         for (int left = actions; left > 0; --left) monkey.Act();
       } catch (const std::runtime_error&) {
         // The tally goes into the answer before the error leaves, as `RunCommand` keeps what is
         // already there.
         tell();
         throw;
       }
       tell();
     }},
    {"shot", [](Call& call) { call.game.Shot(call.Rest()); }},
};

}  // namespace

Json RunCommand(Driver& game, const std::string& line) {
  Call call{game, std::istringstream(line)};
  try {
    // A blank line gives an empty name, which is answered as an unknown command.
    const std::string name = call.HasMore() ? call.Word() : "";
    const auto command = commands.find(name);
    if (command == commands.end()) throw std::runtime_error("there is no command \"" + name + "\"");
    command->second(call);
    return call.answer;
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& error) {
    // With what the command had found before it failed.
    call.answer.Merge(Json::Object({{"ok", false}, {"error", error.what()}}));
    return call.answer;
  }
}

}  // namespace playtest
