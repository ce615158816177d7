/*
 * Decodes small pictures, including damaged and costly ones, and rasterises sprites into the
 * shared atlas. One drawing, half red and half translucent blue, serves most cases, and PixelAt
 * reads its colours back. Limits are tested from both sides, so that tightening one by mistake
 * shows as well as loosening it.
 */
#include "engine/render/picture.h"

#include <gmock/gmock.h>

#include "engine/render/sprite.h"
#include "support/hostile_pictures.h"

namespace {

using testing::ElementsAre;

// stroke-width stands before width, so a search for the bare word would find the wrong size. The
// slice values add up to 1 + 3 and 2 + 4, the border sum expected below.
constexpr auto halfRed = R"(<svg stroke-width="3" width="40" height="20" data-slice="1 2 3 4">
  <rect width="20" height="20" fill="#f00"/><rect x="20" width="20" height="20" fill="#00f" opacity="0.5"/></svg>)";

std::vector<int> PixelAt(const Texture& texture, Vec2 uv) {
  // Coordinates must stay below 1, as 1 would land past the last pixel.
  const glm::ivec2 at(uv * Vec2(texture.width, texture.height));
  const auto* pixel = &texture.pixels[(at.y * texture.width + at.x) * 4];
  return {pixel, pixel + 4};
}

TEST(Picture, DecodesPremultipliedAndSurvivesPng) {
  const auto drawn = Picture::Decode(halfRed);
  ASSERT_TRUE(drawn);
  // At half opacity the blue is stored already multiplied, as 127 and not 255.
  EXPECT_THAT(PixelAt(*drawn, {0.75f, 0.5f}), ElementsAre(0, 0, 127, 127));
  const auto again = Picture::Decode(Picture::EncodePng(*drawn));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->width, 40);
  EXPECT_EQ(again->pixels, drawn->pixels);
}

TEST(Picture, RefusesWhatIsDamagedOrTooLarge) {
  const std::string png = Picture::EncodePng(*Picture::Decode(halfRed));
  // The limit is one less than the width of 40.
  EXPECT_FALSE(Picture::Decode(png, 39));
  EXPECT_FALSE(Picture::Decode(halfRed, 39));
  for (const std::string& bytes : {std::string(), std::string("<html>404</html>"), png.substr(0, 50),
                                   std::string("\xff\xd8\xff"), std::string("<svg width=")}) {
    EXPECT_FALSE(Picture::Decode(bytes)) << bytes;
  }
}

// Each is refused before its cost grows, for what reading it in full would take.
TEST(Picture, RefusesAFileMadeToBeCostlyToRead) {
  using namespace HostilePictures;
  // Exactly as many scans as allowed must still be read.
  const auto grey = Picture::Decode(RepeatedScans(16, Picture::mostScans));
  ASSERT_TRUE(grey);
  EXPECT_THAT(PixelAt(*grey, {0.5f, 0.5f}), ElementsAre(128, 128, 128, 255));
  EXPECT_TRUE(Picture::Decode(PackedTexts(Picture::mostSideChunks, 1000)));
  EXPECT_FALSE(Picture::Decode(RepeatedScans(256, 1000)));
  EXPECT_FALSE(Picture::Decode(PackedTexts(100, 1 << 20)));
}

// What 16 rows of 16 grey pixels need, plain (a filter byte to a row) and in the seven passes of interlacing.
TEST(Picture, ReadsPixelsOnlyUpToWhatTheRowsNeed) {
  using HostilePictures::EndlessPixels;
  // Plain rows need 16 * (16 + 1) = 272 bytes. Interlacing splits the same 256 pixels into 30
  // shorter rows, each with its filter byte: 286. One byte less or more is refused.
  for (const auto& [inflated, isInterlaced, isRead] : {std::tuple{272, false, true},
                                                       {286, true, true},
                                                       {271, false, false},
                                                       {273, false, false},
                                                       {287, true, false}}) {
    const auto decoded = Picture::Read(EndlessPixels(16, inflated, isInterlaced));
    EXPECT_EQ(decoded.texture != nullptr, isRead) << inflated << " " << decoded.error;
    if (decoded.texture) EXPECT_THAT(PixelAt(*decoded.texture, {0.5f, 0.5f}), ElementsAre(0, 0, 0, 255));
  }
  // Two megabytes that open to two gigabytes, also behind a second header that would have them all needed.
  const std::string endless = EndlessPixels(1024, std::uint64_t{2} << 30);
  for (const std::string& png : {endless, HostilePictures::SecondHeader(endless, 65535)})
    EXPECT_EQ(Picture::Read(png).error, "the picture holds more pixels than its rows need");
}

TEST(Sprite, IsRasterisedToWholePixelsAtTheScaleAskedFor) {
  for (const auto& sprite : {Sprite::FromSvg(halfRed), Sprite::FromTexture(Picture::Decode(halfRed))}) {
    const TextureRegion& region = sprite->Rasterise(0.43f);
    // 40 * 0.43 = 17.2 and 20 * 0.43 = 8.6 are rounded to the nearest pixel.
    EXPECT_EQ(region.size, Vec2(17, 9));
    EXPECT_EQ(region.texture, Atlas::White().texture);
    // The small step back from the edge keeps the sample inside the region, in its last row.
    EXPECT_THAT(PixelAt(*region.texture, {region.uv.min.x, region.uv.max.y - 1e-4f}),
                ElementsAre(255, 0, 0, 255));
  }
  EXPECT_EQ(Sprite::FromSvg(halfRed)->Border().Sum(), Vec2(4, 6));
}

TEST(Atlas, GrowsUntilOneScreenFitsOnePage) {
  std::vector<std::shared_ptr<Sprite>> sprites(100);
  for (auto& sprite : sprites) sprite = Sprite::FromSvg(halfRed);
  const auto drawsFromOnePage = [&] {
    Atlas::BeginFrame(1);
    const auto page = Atlas::White().texture;
    // Counting visits every sprite, so the atlas learns what the whole screen needs. Stopping at
    // the first one on another page would leave the rest unasked.
    return std::count_if(sprites.begin(), sprites.end(),
                         [&](auto& s) { return s->Rasterise(4).texture != page; }) == 0;
  };
  // The first frame spills onto another page, and the next BeginFrame makes room for all hundred
  // on one.
  EXPECT_FALSE(drawsFromOnePage());
  EXPECT_TRUE(drawsFromOnePage());
}

}  // namespace
