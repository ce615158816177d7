#pragma once

#include <string>

#include "engine/canvas/controls/control.h"
#include "engine/canvas/text/line_editor.h"
#include "engine/canvas/text/text.h"

/// One line that the player types into. A press starts the editing; Enter, Escape or a press elsewhere
/// ends it.
class InputField : public Control, public DragHandler {
 public:
  using Content = LineEditor::Content;

  InputField() { pressedTint = {}; }

  /// Shows the value; the caret and the selection take its colour. A line that is longer than the label
  /// scrolls, and is cut off at the rectangle of the label's parent.
  Ref<Text> label;
  /// Optional: shown while the value is empty.
  Ref<Graphic> placeholder;
  /// Optional: active while the field is being edited.
  Ref<SceneObject> focusMark;

  /// Both limit what the player enters, not what a script sets. A limit of 0 is none.
  Content contentType = Content::Any;
  int characterLimit = 0;

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& Value() const { return value; }

  /// Reports a change. Control characters are left out.
  void SetValue(std::string_view text);

  bool IsEditing() const { return editing->isOn; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnSelect(const SelectionEvent& event) override;
  void OnDeselect(const SelectionEvent& event) override;
  void OnKeyboard(const InputEvent& input) override;

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  struct Editing {
    bool isOn = false;
    /// The caret stays lit while the player is busy, and blinks from this time on.
    double lastAction = 0;
  };

  void ApplyKey(const InputEvent& input);
  void ApplyShortcut(const InputEvent& input);
  void TakeEditedValue();
  void EndEditing();
  void MoveCaretTo(Vec2 screenPoint, bool extendSelection);
  float EdgeBefore(int position);
  void Show();
  void ScrollToCaret();
  void ShowBar(Ref<Graphic>& bar, bool isShown, float from, float to, float alpha);

  std::string value;
  LineEditor editor;
  Transient<Editing> editing;
  /// How far the label is moved to the left.
  float scroll = 0;
  Ref<Graphic> caret;
  Ref<Graphic> selection;
};
