/*
 * Gathers images once at wake through the virtual `ChooseImages` and sets `grey` on them; the
 * subclass changes only the choice.
 */
#include "ui/effects/ui_image_gray.h"

#include "engine/scene/scene_object.h"

void UIImageGraySingle::SetIsGray(bool isGray) {
  for (const auto& image : images) {
    if (image) image->grey = isGray;
  }
}

void UIImageGraySingle::OnWake() {
  // Must come before `SetIsGray`, which works on this list.
  images = ChooseImages();
  SetIsGray(false);
}

std::vector<Ref<Image>> UIImageGraySingle::ChooseImages() const { return {Object().Get<Image>()}; }

std::vector<Ref<Image>> UIImageGray::ChooseImages() const {
  auto chosen = Object().GetAllBelow<Image>();
  for (const auto& exception : exitGrayArr) std::erase(chosen, exception);
  return chosen;
}
