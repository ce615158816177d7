#pragma once

#include <string>
#include <vector>

#include "engine/canvas/controls/control.h"
#include "engine/canvas/text/text.h"

/// One choice out of a list that opens in front of everything. A press beside the open list closes it and
/// reaches nothing else.
class Dropdown : public Control, public ClickHandler {
 public:
  /// Shows the chosen option.
  Ref<Text> caption;

  /// A hidden child with the list's background. It is sized and placed below the dropdown, or above it where
  /// there is more room.
  Ref<SceneObject> list;

  /// A hidden row, cloned for each option: a child of `list`, or of the content of a `ScrollRect` in it. Its
  /// first `Text` takes the option; its child "mark", if it has one, shows on the chosen row only.
  Ref<SceneObject> rowTemplate;

  /// Between the rows and the list's edge, and between the list and the dropdown.
  float listPadding = 12;
  Event<int> onValueChanged;

  const std::vector<std::string>& Options() const { return options; }
  void AddOptions(const std::vector<std::string>& more);

  /// Also sets the value back to 0, without reporting it.
  void ClearOptions();

  int Value() const { return value; }

  /// Clamps to the options, and reports a change.
  void SetValue(int index);

  bool IsOpen() const { return static_cast<bool>(blocker); }
  void Open();
  void Close();

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnDisable() override;

 private:
  void ShowCaption();
  void AddRow(int index);
  void AddBlocker();
  void PlaceList();

  std::vector<std::string> options;
  int value = 0;
  std::vector<Ref<SceneObject>> rows;
  Ref<SceneObject> blocker;
};
