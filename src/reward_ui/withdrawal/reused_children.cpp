/*
 * Clones only the children that are lacking, so repeating a call with the same count creates
 * nothing.
 */
#include "reward_ui/withdrawal/reused_children.h"

#include "ui/layout/children.h"

void ShowReusedChildren(SceneObject& parent, const SceneObject& source, int count) {
  while (parent.ChildCount() < count) source.Instantiate(parent).name = source.name;
  Children::ShowFirst(parent, count);
}
