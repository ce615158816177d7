#include <gtest/gtest.h>

#include "foundation/singleton/singleton_asset.h"
#include "foundation/singleton/singleton_component.h"
#include "support/frames.h"

namespace {

struct Adopted : OrvixUtils::SingletonComponent<Adopted> {};
struct Local : OrvixUtils::SceneComponent<Local> {};
struct Missing : OrvixUtils::SingletonComponent<Missing> {};

struct AlwaysMade : Quillmere::SingletonComponent<AlwaysMade> {
  void OnWake() override { sawItself = Instance() == this; }
  bool sawItself = false;
};

struct Tuning : OrvixUtils::SingletonAsset<Tuning> {
  std::string source = "defaults";
};

TEST(SingletonComponent, EachKindFindsAndKeepsItsObjectAsPromised) {
  const Ref<Adopted> placed = SceneObject::Create("[Adopted]").Add<Adopted>();
  SceneObject::Create("[AlwaysMade]");
  SceneObject::Create("[Missing]");
  EXPECT_EQ(Adopted::Instance(), placed);
  EXPECT_FALSE(Missing::Instance()) << "an object of the name is found, and it lacks the component";
  const auto made = AlwaysMade::Instance();
  const auto local = Local::Instance();
  EXPECT_TRUE(made->sawItself);

  Scenes::Register("Next", [](SceneObject&) {});
  Scenes::Load("Next");
  RunFrames(2);
  EXPECT_TRUE(placed && made && !local);

  placed->Object().DestroyNow();
  EXPECT_EQ(Adopted::Instance()->Object().name, "[Adopted]");
}

TEST(SingletonAsset, PrefersThePhoneVariant) {
  EXPECT_EQ(Tuning::Instance()->source, "defaults");
  for (const std::string path : {"config/Tuning", "config/Tuning_Android"}) {
    const auto asset = std::make_shared<Tuning>();
    asset->source = path;
    Resources::Register<Tuning>(path, [asset] { return asset; });
    Tuning::Destroy();
    EXPECT_EQ(Tuning::Instance()->source, path);
  }
}

}  // namespace
