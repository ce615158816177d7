#include "foundation/i18n/components/asset_swappers.h"

#include "engine/audio/audio_source.h"
#include "engine/canvas/image.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace OrvixUtils::I18n {
namespace {

template <class Record, class Asset>
Asset Choose(const std::vector<Record>& records, LanguageCode language, const Asset& fallback) {
  for (const auto& [recordLanguage, asset] : records) {
    if (recordLanguage == language) return asset;
  }
  return fallback;
}

}  // namespace

bool I18NImage::Initialise() {
  _img = Object().Get<Image>();
  if (!_img) return ReportMissing("Image");
  if (!_defaultImage) _defaultImage = _img->sprite;
  return true;
}

void I18NImage::Follow(LanguageCode language) {
  if (_images.empty()) return;
  _img->sprite = Choose(_images, language, _defaultImage);
  if (sizeMode == SIZE_MODE::NONE || !_img->sprite) return;

  const Vec2 native = _img->sprite->Size();
  if (native.x <= 0 || native.y <= 0) {
    return Log::Warning("{}: the sprite {} has no size to take, so the image keeps its own", Object().name,
                        _img->sprite->Name());
  }
  const Vec2 old = Object().Size();
  _img->SetNativeSize();
  if (sizeMode == SIZE_MODE::KEEP_HEIGHT) Object().SetSize({native.x * old.y / native.y, old.y});
  if (sizeMode == SIZE_MODE::KEEP_WIDTH) Object().SetSize({old.x, native.y * old.x / native.x});
}

bool I18NSprite::Initialise() {
  _spriteRenderer = Object().Get<SpriteRenderer>();
  if (!_spriteRenderer) return ReportMissing("SpriteRenderer");
  if (!_defaultSprite) _defaultSprite = _spriteRenderer->sprite;
  return true;
}

void I18NSprite::Follow(LanguageCode language) {
  if (!_sprites.empty()) _spriteRenderer->sprite = Choose(_sprites, language, _defaultSprite);
}

bool I18NAudioSource::Initialise() {
  _audioSource = Object().Get<AudioSource>();
  if (!_audioSource) return ReportMissing("AudioSource");
  if (!_defaultClip) _defaultClip = _audioSource->clip;
  return true;
}

void I18NAudioSource::Follow(LanguageCode language) {
  if (!_clips.empty()) _audioSource->clip = Choose(_clips, language, _defaultClip);
}

}  // namespace OrvixUtils::I18n
