/*
 * Attaches localised components to labels, images, sprites, audio sources and nodes, switches the
 * language through the shared I18N, and checks that each target follows. The fixture supplies an
 * object for the components and a way to make labels. Several tests also switch back, or on to a
 * language without an entry, to show that a component returns to its first look instead of
 * building on the last one.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text/text.h"
#include "engine/core/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_label.h"
#include "foundation/i18n/components/asset_swappers.h"
#include "foundation/i18n/components/i18n_node.h"
#include "foundation/i18n/components/i18n_rich_text.h"
#include "foundation/i18n/components/i18n_text.h"
#include "foundation/i18n/components/i18n_text_mesh.h"
#include "foundation/i18n/i18n.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/near.h"

namespace {

using namespace OrvixUtils::I18n;
using enum LanguageCode;

struct Localised : testing::Test {
  static void Speak(LanguageCode language) { I18N::Instance()->setLanguage(language); }

  template <class Label>
  static Label& NewLabel(const char* text) {
    // The text is set while the label is being added, so it is in place before a caller adds the
    // component that takes its key from it.
    return SceneObject::Create("Label").Add<Label>([text](Label& label) { label.text = text; });
  }

  SceneObject& object = SceneObject::Create("Localised");
};

TEST_F(Localised, LabelsAndTheirClonesFollowTheLanguage) {
  auto& plain = NewLabel<Text>("$tab_Completed");
  plain.Object().Add<I18NText>();
  auto& rich = NewLabel<Text>("ignored");
  // The custom key wins over the label's own text, and the spaces around it do not count.
  rich.Object().Add<I18NRichText>([](auto& made) { made._customKey = " tab_Completed "; });
  auto& inWorld = NewLabel<WorldLabel>("tab_Completed");
  inWorld.Object().Add<I18NTextMesh>();
  RunFrames();
  // By now the label shows "Completed" and no longer its key, so the clone can follow the language
  // only if the key was carried over with it.
  const auto clone = plain.Object().Instantiate().Get<Text>();
  const auto all = [&] { return std::vector{plain.text, rich.text, inWorld.text, clone->text}; };
  EXPECT_EQ(all(), std::vector<std::string>(4, "Completed"));

  // An inactive label must change too, so that it does not show the old language when it comes
  // back.
  plain.Object().SetActive(false);
  Speak(ZH);
  EXPECT_EQ(all(), std::vector<std::string>(4, "已完成"));
}

TEST_F(Localised, FontRecordsApplyToTheFirstLookAndAreUndone) {
  const auto manager = I18N::Instance();
  manager->useCustomFonts = true;
  manager->langFonts = {
      {.lang = RU, .customFontSizeOffset = true, .fontSizeOffsetPercent = -15, .customAlignment = true},
      {.lang = PT,
       .customFontSizeOffset = true,
       .fontSizeOffsetPercent = 33,
       .customAlignment = true,
       .alignment = Anchor::Top}};
  auto& shared = NewLabel<Text>("");
  shared.fontSize = 30;
  shared.alignment = Anchor::Right;
  shared.Object().Add<I18NText>();
  auto& own = NewLabel<Text>("");
  own.Object().Add<I18NText>([](I18NText& made) {
    made._dontOverwrite = true;
    made._fonts = {{.lang = PT, .customFontSizeOffset = true, .fontSizeOffsetPercent = 50}};
  });

  // The offset is cut to a whole number before it is added: 30 * -15% = -4.5 gives 26, and 30 *
  // 33% = 9.9 gives 39. PT starts from 30 again, not from the 26 of RU. The Top in the PT record
  // leaves the label at Right.
  const std::tuple<LanguageCode, int, Anchor, int> cases[] = {
      {RU, 26, Anchor::Left, 40}, {PT, 39, Anchor::Right, 60}, {EN, 30, Anchor::Right, 40}};
  for (const auto& expected : cases) {
    Speak(std::get<0>(expected));
    // The second label ignores the manager's records: RU leaves it at 40, and its own PT record
    // adds 50% to make 60.
    EXPECT_EQ(std::tuple(manager->gameLang(), shared.fontSize, shared.alignment, own.fontSize), expected);
  }
}

TEST_F(Localised, ANodeShowsTheChildNamedForTheLanguage) {
  // The names differ in case from the codes EN and JP and are still matched.
  for (const char* name : {"en", "Jp"}) object.AddChild(name);
  object.Add<I18NNode>();
  EXPECT_TRUE(object.Child(0).IsActive() && !object.Child(1).IsActive());
  Speak(JP);
  EXPECT_TRUE(!object.Child(0).IsActive() && object.Child(1).IsActive());
}

TEST_F(Localised, AssetsAreSwappedAndFallBackToTheFirst) {
  const auto square = Sprite::FromSvg(R"(<svg width="10" height="10"/>)");
  const auto wide = Sprite::FromSvg(R"(<svg width="30" height="10"/>)");
  const auto clip = Resources::Load<AudioClip>("audio/se/win");
  object.SetSize({50, 50});
  object.Add<Image>().sprite = square;
  object.Add<SpriteRenderer>().sprite = square;
  object.Add<AudioSource>();
  object.Add<I18NImage>([&](I18NImage& made) {
    made._images = {{RU, wide}};
    made.sizeMode = I18NImage::SIZE_MODE::KEEP_HEIGHT;
  });
  object.Add<I18NSprite>()._sprites = {{RU, wide}};
  object.Add<I18NAudioSource>()._clips = {{RU, clip}};

  Speak(RU);
  // At a kept height of 50, the 30 by 10 picture becomes 50 * 30 / 10 = 150 wide. PT has no entry,
  // so the square returns.
  EXPECT_THAT(object.Size(), Near(Vec2(150, 50)));
  EXPECT_EQ(object.Get<SpriteRenderer>()->sprite, wide);
  EXPECT_EQ(object.Get<AudioSource>()->clip, clip);
  Speak(PT);
  EXPECT_THAT(object.Size(), Near(Vec2(50, 50)));
  EXPECT_EQ(object.Get<SpriteRenderer>()->sprite, square);
}

TEST_F(Localised, AnImageOfNoWidthOrHeightKeepsItsRectangle) {
  using enum I18NImage::SIZE_MODE;
  const LogCapture log;
  // A picture's file may say so, whatever pixels it carries.
  const auto picture = [](int width, int height) {
    return Sprite::FromTexture(std::make_shared<Texture>(width, height, std::vector<std::uint8_t>(4)));
  };
  const auto flat = picture(30, 0), thin = picture(0, 10);
  object.SetSize({50, 40});
  object.Add<Image>();
  auto& image = object.Add<I18NImage>();
  // Each picture lacks the side its mode depends on: keeping the height would divide by a height
  // of 0, keeping the width by a width of 0, and the native size would itself be 0 wide.
  for (const auto& [sprite, mode] : {std::pair{flat, KEEP_HEIGHT}, {thin, KEEP_WIDTH}, {thin, NATIVE_SIZE}}) {
    image._images = {{RU, sprite}};
    image.sizeMode = mode;
    Speak(RU);
    // Going back to EN makes the next RU a change of language again, so the new sprite and mode
    // are tried.
    Speak(EN);
    EXPECT_EQ(object.Size(), Vec2(50, 40));
  }
  EXPECT_TRUE(log.Has("has no size"));
}

}  // namespace
