#pragma once

#include <memory>
#include <vector>

#include "foundation/i18n/components/language_follower.h"

class AudioClip;
class AudioSource;
class Image;
class Sprite;
class SpriteRenderer;

// Each swapper gives the component beside it the asset of the current language's first record, else the
// default, which is that component's own unless set. Without any record it changes nothing.
namespace OrvixUtils::I18n {

struct I18NSprites {
  LanguageCode language = LanguageCode::EN;
  std::shared_ptr<Sprite> image;
};

struct I18NSounds {
  LanguageCode language = LanguageCode::EN;
  std::shared_ptr<AudioClip> clip;
};

struct I18NStrings {
  LanguageCode language = LanguageCode::EN;
  std::string text;
};

class I18NImage : public LanguageFollower {
 public:
  /// The last two give the rectangle the new sprite's proportions.
  enum class SIZE_MODE { NONE, NATIVE_SIZE, KEEP_HEIGHT, KEEP_WIDTH };

  SIZE_MODE sizeMode = SIZE_MODE::NONE;
  std::shared_ptr<Sprite> _defaultImage;
  std::vector<I18NSprites> _images;

 protected:
  bool Initialise() override;
  void Follow(LanguageCode language) override;

 private:
  Ref<Image> _img;
};

class I18NSprite : public LanguageFollower {
 public:
  std::shared_ptr<Sprite> _defaultSprite;
  std::vector<I18NSprites> _sprites;

 protected:
  bool Initialise() override;
  void Follow(LanguageCode language) override;

 private:
  Ref<SpriteRenderer> _spriteRenderer;
};

/// Does not start the source.
class I18NAudioSource : public LanguageFollower {
 public:
  std::shared_ptr<AudioClip> _defaultClip;
  std::vector<I18NSounds> _clips;

 protected:
  bool Initialise() override;
  void Follow(LanguageCode language) override;

 private:
  Ref<AudioSource> _audioSource;
};

}  // namespace OrvixUtils::I18n
