#include <gtest/gtest.h>

#include "foundation/singleton/singleton.h"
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

struct Counted : OrvixUtils::Singleton<Counted> {
  ~Counted() { ++ended; }
  static inline int ended = 0;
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

TEST(SingletonComponent, ANestedServiceObjectIsTakenOutOfItsTreeAlone) {
  SceneObject& board = SceneObject::Create("Board");
  board.SetPosition({5, 0, 0});
  SceneObject& nested = board.AddChild("[Adopted]");
  nested.SetLocalPosition({1, 0, 0});
  const Ref<Adopted> placed = nested.Add<Adopted>();
  const Ref<SceneObject> boardRef = board;
  ASSERT_EQ(Adopted::Instance(), placed);
  EXPECT_FALSE(placed->Object().Parent());
  EXPECT_EQ(placed->Object().Position().x, 6) << "it stays where it stood";

  Scenes::Register("Next", [](SceneObject&) {});
  Scenes::Load("Next");
  RunFrames(2);
  EXPECT_TRUE(placed);
  EXPECT_FALSE(boardRef) << "the object that held it goes with its scene";
}

TEST(Singleton, ForgettingLeavesTheOldInstanceUsable) {
  Counted* const first = Counted::Instance();
  EXPECT_EQ(Counted::I(), first);
  Counted::Destroy();
  EXPECT_EQ(Counted::ended, 0) << "a caller may still hold it";
  EXPECT_NE(Counted::Instance(), first);

  const Tuning* const asset = Tuning::Instance();
  Tuning::Destroy();
  EXPECT_EQ(asset->source, "defaults");
  EXPECT_NE(Tuning::Instance(), asset);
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
