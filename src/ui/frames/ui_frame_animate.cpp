/*
 * Steps an image through the sprites of a chosen clip. A changed index copies its clip into
 * `curAniData`, a changed name is first looked up to find that index, and `OnUpdate` moves on
 * whenever `speed` seconds have gathered.
 */
#include "ui/frames/ui_frame_animate.h"

#include <utility>

#include "engine/canvas/image.h"
#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "ui/index/index_widget.h"

namespace OrvixUI {

void UIFrameAnimate::SetAniIndex(int index) {
  if (std::exchange(_aniIndex, index) == index || aniDataList.empty()) return;
  // An index out of range plays the nearest clip, but `_aniIndex` keeps the number given: 9 among
  // 3 clips plays the last and still reads 9.
  curAniData = ClampedEntry(aniDataList, index);
  _aniName = curAniData->name;
  ShowFrame();
}

void UIFrameAnimate::SetAniName(const std::string& name) {
  if (std::exchange(_aniName, name) == name) return;
  const auto clip = std::ranges::find(aniDataList, name, &AniData::name);
  if (clip != aniDataList.end()) SetAniIndex(clip - aniDataList.begin());
}

void UIFrameAnimate::OnUpdate() {
  if (!curAniData) return;
  timer += Clock::Delta();
  if (timer < curAniData->speed) return;
  timer = 0;
  ++curFrameIndex;
  ShowFrame();
}

void UIFrameAnimate::ShowFrame() {
  const auto& sprites = curAniData->sprites;
  const auto image = Object().Get<Image>();
  // The remainder brings the running count into this clip: a count of 7 with 3 sprites shows
  // sprite 1.
  if (image && !sprites.empty()) image->sprite = sprites[curFrameIndex % sprites.size()];
}

}  // namespace OrvixUI
