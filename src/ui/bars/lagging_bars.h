#pragma once

#include "engine/canvas/image.h"
#include "ui/bars/ui_sliced_progress_bar.h"

namespace OrvixUI {

/// Two layers: the settled one, and behind it one that shows a gain or a loss until the first has caught up.
class LaggingBar : public Component {
 public:
  /// Not read.
  Ref<Image> mBgBar;
  Color baseColor;
  /// Fills up from empty, instead of waking full.
  bool startFillAnimate = false;
  float progress = 1;
  float lerpSpeed = 2;

  void ForceSetProgress(float value);

  /// Shows fields that were set by hand.
  void OnValidate();

 protected:
  virtual void SetFills(float change, float settled) = 0;
  virtual Image& ChangeImage() = 0;
  virtual Image& SettledImage() = 0;
  virtual Color ChangeColor(bool isRising) const = 0;

  void OnWake() override;
  void OnUpdate() override;

 private:
  float _progress = 0;
};

/// On two filled images.
class UIAmountLerpBar : public LaggingBar {
 public:
  UIAmountLerpBar() { baseColor = {0, 0, 0, 0}; }

  /// The change and the settled part.
  Ref<Image> mColorBar1;
  Ref<Image> mColorBar2;
  Color damageColor{0, 0, 0, 0};
  Color healColor{0, 0, 0, 0};

 protected:
  void SetFills(float change, float settled) override;
  Image& ChangeImage() override { return *mColorBar1; }
  Image& SettledImage() override { return *mColorBar2; }
  Color ChangeColor(bool isRising) const override { return isRising ? healColor : damageColor; }
};

/// On two width bars with an image each.
class UISliceLerpBar : public LaggingBar {
 public:
  /// The change and the settled part.
  Ref<UISlicedProgressBar> mBar1;
  Ref<UISlicedProgressBar> mBar2;
  Color decreaseColor;
  Color increseColor;

 protected:
  void SetFills(float change, float settled) override;
  Image& ChangeImage() override;
  Image& SettledImage() override;
  Color ChangeColor(bool isRising) const override { return isRising ? increseColor : decreaseColor; }

 private:
  Ref<Image> mImageBar1;
  Ref<Image> mImageBar2;
};

}  // namespace OrvixUI
