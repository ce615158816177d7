/*
 * Lifts the object's lower anchor by the banner's share of the screen height.
 */
#include "sdk/ads/banner_fit.h"

#include "engine/canvas/layout/layout.h"
#include "engine/input/screen.h"
#include "engine/scene/scene_object.h"

void BannerFit::Open() {
  constexpr float baseDpi = 160;
  constexpr float bannerHeight = 60;
  // At 320 dpi on a screen 2400 pixels high, the banner takes 320 / 160 * 60 = 120 pixels, a share
  // of 0.05.
  const float share = Screen::GetDevice().dpi / baseDpi * bannerHeight / Screen::Height();
  Object().SetAnchors({Object().AnchorMin().x, share}, Object().AnchorMax());
  Object().SetSizeDelta({});
  Object().SetAnchoredPosition({});
  Layout::RebuildNow(Object());
}
