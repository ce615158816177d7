#pragma once

#include <vector>

#include "engine/canvas/image.h"

/// Greys out its object's image. It wakes in colour.
class UIImageGraySingle : public Component {
 public:
  void SetIsGray(bool isGray);

 protected:
  void OnWake() override;
  virtual std::vector<Ref<Image>> ChooseImages() const;

 private:
  std::vector<Ref<Image>> images;
};

/// The same for all images that are shown on and below its object as it wakes.
class UIImageGray : public UIImageGraySingle {
 public:
  /// These keep their colour, however many there are.
  std::vector<Ref<Image>> exitGrayArr;

 protected:
  std::vector<Ref<Image>> ChooseImages() const override;
};
