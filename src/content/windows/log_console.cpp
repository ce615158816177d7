/*
 * Lays out the log console on a canvas of its own, with a small pill that opens it and a hidden
 * panel. The panel stacks a bar with the title and buttons, the list of lines, and a box for the
 * text of one line. Presses go straight to methods of LogConsole, except those on a line, which go
 * to its LogConsoleRow. The list and the box share their measures, so a change to one height moves
 * both.
 */
#include "game/boot/log_console.h"

#include "content/kit/kit.h"
#include "content/windows/system_windows.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/recycling_list.h"
#include "engine/canvas/rect_mask.h"

namespace content {
namespace {

using namespace kit;
namespace ui = theme::ui;

constexpr float side = 24;
constexpr float barHeight = 170;
constexpr float detailHeight = 440;
constexpr int lineText = 28;
constexpr Color rowColor = theme::board::storage;

// Makes the one row that serves the list as its template, which is why it is returned hidden.
SceneObject& BuildRow(SceneObject& parent) {
  auto& face = Plate(parent, "ShowLogLine", {0, 84}, rowColor, 16);
  auto& row = face.Object().Add<LogConsoleRow>();
  row.colors = {ui::white, ui::gold, ui::red.light};
  row.label = Fill(Label(face.Object(), "label", {}, {.fontSize = lineText, .alignment = Anchor::Left}),
                   {20, 4, 20, 4});
  // Rows are nearly as wide as the screen: a hundredth of 1032 units already pulls one in by about
  // 10.
  Bound(Pressable(face), row, &LogConsoleRow::ShowLogLine).pressedScale = 0.99f;
  return Hidden(face.Object());
}

RecyclingList& BuildList(SceneObject& panel) {
  // Leaves 170 units for the bar above and 440 + 2 * 24 = 488 below: the detail box, the gap under
  // it and an equal gap over it.
  auto& view = Fill(Group(panel, "lines"), {side, barHeight, side, detailHeight + 2 * side});
  view.Add<Image>().color = ui::clear;
  view.Add<RectMask>();
  auto& list = view.Add<RecyclingList>();
  list.content = view.AddChild("content");
  // Anchored along the view's top edge with the pivot at the top, the content takes the view's
  // width and grows downwards as lines are added.
  list.content->SetAnchors({0, 1}, {1, 1});
  list.content->SetPivot({0.5f, 1});
  list.rowTemplate = BuildRow(*list.content);
  list.spacing = 6;
  return list;
}

}  // namespace

void BuildLogConsole(SceneObject& root) {
  root.Add<Canvas>().sortingOrder = ui::consoleOrder;
  auto& console = root.Add<LogConsole>();

  auto& opener = Pin(Pill(root, "OpenConsole", {140, 56}, ui::dimming), Anchor::BottomLeft, {8, 8});
  Bound(Pressable(opener), console, &LogConsole::OpenConsole);
  console.opener = opener.Object();
  console.countText =
      Label(*console.opener, "count", {}, {.size = {120, 0}, .fontSize = 24, .color = ui::paleInk});

  // Starts hidden, so at first only the opener is on the screen.
  auto& panel = Hidden(Fill(Group(root, "panel")));
  panel.Add<Image>().color = ui::night;
  console.panel = panel;
  auto& bar = Pin(Group(panel, "bar", {1080, barHeight}), Anchor::Top);
  // Plain passes a text to show as it stands, where other windows give a key such as
  // "level_failed".
  Label(bar, "title", Plain("Log"), {.size = {400, 0}, .fontSize = ui::buttonText, .color = ui::white});
  Bound(Pin(TextButton(bar, "ClearConsole", Plain("Clear"), {ui::blue, {220, 110}}), Anchor::Left, {side, 0}),
        console, &LogConsole::ClearConsole);
  Bound(Pin(IconButton(bar, "CloseConsole", "icons/close", {ui::red, {104, 110}}), Anchor::Right, {side, 0}),
        console, &LogConsole::CloseConsole);
  console.list = BuildList(panel);

  auto& detail = Plate(panel, "detail", {1080 - 2 * side, detailHeight}, rowColor);
  console.detailText = Fill(
      Label(Pin(detail, Anchor::Bottom, {0, side}).Object(), "text", Plain("Press a line to read it here."),
            {.fontSize = lineText, .color = ui::paleInk, .alignment = Anchor::TopLeft}),
      Insets::All(side));
}

}  // namespace content
