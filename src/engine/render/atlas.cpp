#include "engine/render/atlas.h"

#include <cstring>
#include <map>
#include <optional>

#include "engine/core/forever.h"

namespace Atlas {
namespace {

constexpr int firstSide = 1024;
constexpr int largestSide = 4096;
/// Each picture's edge is repeated once around it, so that filtering never reaches a neighbour.
constexpr int padding = 1;
/// Running full this soon after a fresh start means that one screen needs more room.
constexpr int crowdedFrames = 60;
/// How many pages' worth of pixels the pictures that are too large for the page may take.
constexpr int loosePages = 2;

struct Shelf {
  int top = 0;
  int height = 0;
  int used = 0;
};

struct State {
  std::map<Key, TextureRegion> regions;
  /// The one being filled: the main page or, once that is full, a strip that lasts out the frame.
  std::shared_ptr<Texture> page;
  std::shared_ptr<Texture> mainPage;
  std::vector<Shelf> shelves;
  int side = firstSide;
  std::int64_t loosePixels = 0;
  bool isFull = false;
  std::int64_t framesInUse = 0;
  float scale = 0;
  std::uint32_t lastOwner = 0;
};

State& Cache() { return Forever<State>(); }

std::optional<glm::ivec2> Reserve(int width, int height) {
  State& cache = Cache();
  for (Shelf& shelf : cache.shelves) {
    const bool suits = shelf.height >= height && shelf.height <= height + height / 3 + 4;
    if (!suits || shelf.used + width > cache.side) continue;
    shelf.used += width;
    return glm::ivec2(shelf.used - width, shelf.top);
  }
  const int top = cache.shelves.empty() ? 0 : cache.shelves.back().top + cache.shelves.back().height;
  const int shelfHeight = (height + 3) / 4 * 4;
  if (top + shelfHeight > cache.page->height) return std::nullopt;
  cache.shelves.push_back({top, shelfHeight, width});
  return glm::ivec2(0, top);
}

std::shared_ptr<Texture> NewPage(int width, int height) {
  auto page = std::make_shared<Texture>(Texture{.width = width, .height = height});
  page->pixels.resize(static_cast<std::size_t>(width) * height * 4);
  return page;
}

// The main page is used again and the strip is low, since the driver doubles what each of them costs.
void StartPage() {
  State& cache = Cache();
  if (!cache.mainPage || cache.mainPage->width != cache.side)
    cache.mainPage = NewPage(cache.side, cache.side);
  cache.page = cache.page ? NewPage(cache.side, cache.side / 3) : cache.mainPage;
  cache.shelves.clear();
}

void CopyPadded(const Texture& picture, Texture& page, glm::ivec2 corner) {
  for (int y = -padding; y < picture.height + padding; ++y) {
    const int row = std::clamp(y, 0, picture.height - 1);
    for (int x = -padding; x < picture.width + padding; ++x) {
      const int column = std::clamp(x, 0, picture.width - 1);
      std::memcpy(page.At(corner.x + x, corner.y + y), picture.At(column, row), 4);
    }
  }
  page.Touch();
}

TextureRegion Pack(const Texture& picture) {
  State& cache = Cache();
  const auto reserve = [&] { return Reserve(picture.width + 2 * padding, picture.height + 2 * padding); };
  auto place = cache.page ? reserve() : std::nullopt;
  if (!place) {
    // What this frame has drawn already keeps the full page alive.
    cache.isFull = cache.isFull || cache.page;
    StartPage();
    place = reserve();
  }
  const glm::ivec2 corner = *place + padding;
  CopyPadded(picture, *cache.page, corner);
  const Vec2 size(picture.width, picture.height);
  const Vec2 side(cache.page->width, cache.page->height);
  return {cache.page, {Vec2(corner) / side, (Vec2(corner) + size) / side}, size};
}

TextureRegion KeepLoose(Texture picture) {
  State& cache = Cache();
  cache.loosePixels += std::int64_t{picture.width} * picture.height;
  if (cache.loosePixels > std::int64_t{loosePages} * cache.side * cache.side) cache.isFull = true;
  const Vec2 size(picture.width, picture.height);
  return {.texture = std::make_shared<Texture>(std::move(picture)), .size = size};
}

}  // namespace

std::uint32_t NewOwner() { return ++Cache().lastOwner; }

const TextureRegion* Find(Key key) {
  const auto found = Cache().regions.find(key);
  return found == Cache().regions.end() ? nullptr : &found->second;
}

const TextureRegion& Add(Key key, Texture picture, Vec2 offset) {
  TextureRegion& region = Cache().regions[key];
  if (picture.pixels.empty()) return region;
  const int side = Cache().side;
  const bool isLarge = picture.height > side / 4 || picture.width > side / 2;
  region = isLarge ? KeepLoose(std::move(picture)) : Pack(picture);
  region.offset = offset;
  return region;
}

const TextureRegion& White() {
  if (const TextureRegion* white = Find({})) return *white;
  return Add({}, {.width = 1, .height = 1, .pixels = {255, 255, 255, 255}});
}

void BeginFrame(float canvasScale) {
  State& cache = Cache();
  ++cache.framesInUse;
  const bool isCrowded = cache.isFull && cache.framesInUse < crowdedFrames;
  const bool startingOverHelps = cache.isFull && !(isCrowded && cache.side == largestSide);
  if (canvasScale == cache.scale && !startingOverHelps) return;
  const int side = canvasScale != cache.scale ? firstSide : cache.side * (isCrowded ? 2 : 1);
  cache = {.mainPage = cache.mainPage, .side = side, .scale = canvasScale, .lastOwner = cache.lastOwner};
}

void StartOver() { Cache().scale = 0; }

}  // namespace Atlas
