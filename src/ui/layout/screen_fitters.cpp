/*
 * Two ways to keep a rectangle clear of screen edges: one picks fixed margins by screen shape or
 * device model, the other turns the reported safe area into anchors.
 */
#include "ui/layout/screen_fitters.h"

#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "engine/scene/scene_object.h"

namespace OrvixUI {

namespace {

// Offsets move the edges along the axes, so the top needs a negative value to move inward.
constexpr UISafeArea::EdgeRect notchMargins{.top = -52, .bottom = 34};
constexpr std::string_view notchedModels[] = {"iPhone10,3", "iPhone10,6", "iPhone11,8", "iPhone11,2",
                                              "iPhone11,6"};

void LogRect(std::string_view what, const Rect& rect) {
  Log::Info("{}: x {}, y {}, width {}, height {}", what, rect.min.x, rect.min.y, rect.Width(), rect.Height());
}

}  // namespace

void UISafeArea::UpdateContent() {
  // Overwrites `edgeRect` each time, so margins set from outside are lost.
  edgeRect = IsIPhoneX() ? notchMargins : EdgeRect{};
  Object().SetOffsets({edgeRect.left, edgeRect.bottom}, {edgeRect.right, edgeRect.top});
}

bool UISafeArea::IsIPhoneX() {
  // A screen of 1080 by 2160 gives exactly 0.5 and counts as tall.
  return GetScreenRatioVertical() <= 0.5f || std::ranges::count(notchedModels, Screen::GetDevice().model) > 0;
}

float UISafeArea::GetScreenRatioVertical() { return Screen::Width() / Screen::Height(); }

void FitDropWater::Refsh() {
  const Rect safe = Screen::SafeArea();
  // Anchors are shares of the screen: a safe area from 120 to 2280 on a height of 2400 gives 0.05
  // and 0.95.
  Object().SetAnchors(safe.min / Screen::Size(), safe.max / Screen::Size());
}

float FitDropWater::safeAreaHight() { return Screen::SafeArea().Height(); }

float FitDropWater::safeAreaY() { return Screen::SafeArea().min.y; }

void FitDropWater::OnStart() {
  LogRect("Safe area", Screen::SafeArea());
  for (const Rect& cutout : Screen::GetDevice().cutouts) LogRect("Cutout", cutout);
  Refsh();
}

}  // namespace OrvixUI
