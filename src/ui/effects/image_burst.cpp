/*
 * Runs each burst as a routine that takes images one by one and gives each a sequence: spawn
 * motion, pause, flight and whatever `EndWay` adds. The routine's `Emission` and the landing
 * callbacks share one `State`, since images may land after the routine is gone. Whichever finishes
 * last reports the end: the last landing through `OnLanded`, or the emission through `OnEmptied`.
 */
#include "ui/effects/image_burst.h"

#include "engine/canvas/canvas.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace {

constexpr float spawnSeconds = 0.3f;
constexpr float spawnSecondsSpread = 0.2f;
constexpr int jumpPower = 300;

}  // namespace

/// Of one burst. It outlives the emission, which ends with it when the burst's object is hidden.
struct ImageBurst::Emission {
  explicit Emission(ImageBurst& burst) : burst(&burst) {}
  Emission(const Emission&) = delete;
  Emission& operator=(const Emission&) = delete;

  // Runs however the routine ends: count reached, no image left, or cut short. With images still
  // under way it only clears `isEmitting`, which lets the last landing close the burst.
  ~Emission() {
    if (state->inFlight == 0 && burst) burst->OnEmptied();
    state->isEmitting = false;
  }

  struct State {
    int inFlight = 0;
    bool isEmitting = true;
  };

  Ref<ImageBurst> burst;
  std::shared_ptr<State> state = std::make_shared<State>();
};

void ImageBurst::Emit(int count, float seconds) {
  startPosition = Object().Position();
  // Without a target object the images fly to the world's origin.
  Emit(targetObject ? targetObject->Position() : Vec3(), count, seconds);
}

void ImageBurst::Emit(Vec3 endPos, int count, float seconds) {
  if (!IsActiveAndEnabled()) return;
  targetPosition = endPos;
  FlyToDelay(count == 0 ? emitCount : count, seconds == 0 ? duration : seconds);
}

void ImageBurst::Emit(Vec3 startPos, Vec3 endPos, int count, float seconds, EmitCallback callback) {
  if (!IsActiveAndEnabled()) return;
  onParticleEmit = std::move(callback);
  startPosition = startPos;
  emitCount = count;
  duration = seconds;
  // Passes no count or seconds, so the fields just written apply, even where they are 0.
  Emit(endPos);
}

Routine ImageBurst::FlyToDelay(int count, float seconds) {
  const Emission emission(*this);
  const auto _flyNum = emission.state;
  for (int i = 0; i < count; ++i) {
    const Ref<SceneObject> image = TakeImage();
    if (!image) co_return;
    image->SetPosition(startPosition);
    onParticleEmit(*image, i, count);
    // Read after the callback, so a scale that the callback sets becomes the rest scale.
    const Vec3 restScale = image->LocalScale();
    image->SetLocalScale(0);
    image->BringToFront();
    // Comes before the first image too; the image waits at scale 0.
    if (emitTime > 0) co_await Delay(emitTime);

    const Sequence way = Tweens::NewSequence();
    AddSpawn(way, *image, restScale, static_cast<float>(i) / count);
    way.Append(Flight(*image, seconds).Delayed(moveDelayTime));
    EndWay(way, *image, seconds);
    // Counted after the wait, so a burst cut short during it does not expect a landing from this
    // image.
    ++_flyNum->inFlight;
    way.Id(image).OnComplete(this, [this, image, restScale, _flyNum] {
      Tweens::Kill(image);
      image->SetLocalScale(restScale);
      // None in flight is not enough: with a long `emitTime`, one image can land before the next
      // sets out.
      OnLanded(*image, --_flyNum->inFlight == 0 && !_flyNum->isEmitting);
    });
  }
}

void ImageBurst::AddSpawn(const Sequence& way, SceneObject& image, Vec3 restScale, float shareOfBurst) const {
  if (spawnType == SpawnType::Liner) return image.SetLocalScale(restScale);
  const bool drops = spawnType == SpawnType::Drop;
  const float radius = Random::Range(radiusMin, radiusMax) * Canvas::ScaleFactor();
  const float seconds = spawnSeconds + Random::Range(-spawnSecondsSpread, spawnSecondsSpread);
  // Four images explode at 0, 90, 180 and 270 degrees, and drop at 0, 22.5, 45 and 67.5. The share
  // stays below 1, so the last never falls on the first.
  const float angle = (drops ? pi / 2 : 2 * pi) * shareOfBurst;
  const Vec3 spot = startPosition + radius * Vec3(std::cos(angle), std::sin(angle), 0);
  // Runs beside the sequence rather than in it, so the image grows while it moves.
  Tweens::Scale(image, drops ? Vec3(1) : restScale, seconds).Eased(Ease::OutBack);
  way.Append(
      drops ? Tweens::Jump(image, spot, jumpPower * Canvas::ScaleFactor(), 1, seconds).Eased(Ease::OutBounce)
            : Tweens::Move(image, spot, seconds));
}

Tween ImageBurst::Flight(SceneObject& image, float seconds) const {
  if (moveType == MoveType::Liner) return Tweens::Move(image, targetPosition, seconds);
  // A negative power bends the path the other way, which spreads the images to both sides.
  const float power = Random::Range(-jumpPower, jumpPower) * Canvas::ScaleFactor();
  return Tweens::Jump(image, targetPosition, power, 1, seconds);
}
