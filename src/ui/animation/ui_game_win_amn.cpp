/*
 * Starts the screen's own clip and then lets that clip's messages drive the rest: the items'
 * clips, their tweens and the hiding of the screen.
 */
#include "ui/animation/ui_game_win_amn.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween_player.h"

void UIGameWinAmn::Open() {
  Object().Get<ClipPlayer>()->Play();
  for (const auto& item : {amnWx, amnRB}) {
    // Sampling puts the pose on the item, and stopping holds it there until the "AmnItem" cue
    // plays the clip.
    item->Play();
    item->Sample();
    item->Stop();
  }
}

void UIGameWinAmn::AmnItem() {
  for (const auto& item : {amnWx, amnRB}) item->Play();
}

void UIGameWinAmn::TweenItem() {
  for (const auto& item : {amnWx, amnRB}) item->Object().Get<TweenPlayer>()->Play();
}

void UIGameWinAmn::Close() { Object().SetActive(false); }

bool UIGameWinAmn::OnMessage(const Message& message) {
  return message.Call("AmnItem", this, &UIGameWinAmn::AmnItem) ||
         message.Call("TweenItem", this, &UIGameWinAmn::TweenItem) ||
         message.Call("Close", this, &UIGameWinAmn::Close);
}
