#pragma once

#include "engine/render/sprite_collection.h"
#include "ui/index/index_widget.h"

/// Shows one sprite of a collection, chosen by name or by an index within a name.
class AtlasFrame : public IndexWidget {
 public:
  std::shared_ptr<const SpriteCollection> atlas;
  /// When set, a missing name leaves the shown sprite in place instead of clearing it.
  std::shared_ptr<Sprite> defaultSprite;
  /// Every "*" stands for the index.
  std::string atlasNameTemplate = "*";
  /// Not read.
  bool indexMode = false;
  int indexMax = 99999;

  const std::string& frameName() const { return _frameName; }
  void SetFrameName(std::string name);

  std::string GetNameFromTemplate(int index) const;

  /// Shows the sprite of that name. Gives that name, or for a missing one that of `defaultSprite` or none.
  std::string ResetImageSprite(const std::string& name);

  /// Up to but not including `max`.
  void SetRandomIndex(int min, int max);
  void SetRandomFrameName();

 protected:
  /// Null clears the picture.
  virtual void Show(std::shared_ptr<Sprite> sprite) = 0;

  int LastIndex() const override { return indexMax; }
  void Draw(int index) override { SetFrameName(GetNameFromTemplate(index)); }

 private:
  std::string _frameName;
};
