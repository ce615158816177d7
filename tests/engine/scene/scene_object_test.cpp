/*
 * Pins down how scene objects live, are copied, receive messages, change scenes and place
 * themselves. Many tests hang a Probe on an object: its callbacks append their names to the shared
 * list calls, and an action given to AddProbe runs inside one of them. RunFrames moves the clock
 * by sixtieths of a second, after which the list, the error count and the Ref handles are
 * compared. A Ref turns false once its object is destroyed, so it can be asked about objects that
 * may be gone.
 */
#include "engine/scene/scene_object.h"

#include <limits>

#include "engine/core/errors.h"
#include "engine/scene/event.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transient.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/near.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;

// Empties the list as it hands it over, so the next expectation sees just what came after.
std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

/// Notes its callbacks, and runs `act` in the one named `actsIn`.
struct Probe : Component {
  int order = 0;
  std::string actsIn;
  std::function<void(Probe&)> act;
  Ref<SceneObject> inside;
  Ref<SceneObject> outside;
  std::vector<Ref<Probe>> peers;
  Event<> onPoke;
  // Run-time state: a copy starts again from zero.
  Transient<int> pokes;

  // Writes the entry before it acts and touches nothing afterwards, because act may destroy this
  // very probe.
  void Note(const std::string& callback) {
    calls.push_back(Object().name + "." + callback);
    if (callback == actsIn) act(*this);
  }
  void Poke() { ++*pokes; }
  void Greet(SceneObject& sender) { Note("greet " + sender.name); }

  int WakeOrder() const override { return order; }
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  // Stops at the first name that fits. False lets the sender know that nothing here took the
  // message.
  bool OnMessage(const Message& message) override {
    return message.Call("Poke", this, &Probe::Poke) || message.Call("Greet", this, &Probe::Greet);
  }
};

// Fills the fields through the function given to Add, so they are set before the probe can wake
// and an action in wake is not missed.
Probe& AddProbe(SceneObject& object, std::string callback, std::function<void(Probe&)> act) {
  return object.Add<Probe>([&](Probe& probe) {
    probe.actsIn = std::move(callback);
    probe.act = std::move(act);
  });
}

TEST(Lifecycle, ASceneWakesInWakeOrderAndAnEarlyComponentCanKeepOthersAsleep) {
  Scenes::Register("Stage", [](SceneObject& scene) {
    scene.AddChild("plain").Add<Probe>();
    auto& layer = scene.AddChild("layer");
    layer.AddChild("window").Add<Probe>();
    // The order may be set after Add here, as a scene wakes once it is fully built. The smaller -1
    // wakes layer before plain, and window is switched off before its turn.
    AddProbe(layer, "wake", [](Probe& self) { self.Object().Child(0).SetActive(false); }).order = -1;
  });
  Scenes::Load("Stage");
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("layer.wake", "layer.enable", "plain.wake", "plain.enable",
                                       "layer.start", "plain.start", "layer.update", "plain.update"));

  Scenes::Find("layer")->Child(0).SetActive(true);
  EXPECT_THAT(TakeCalls(), ElementsAre("window.wake", "window.enable"));
}

TEST(Lifecycle, AnObjectMayDestroyItselfInAnyCallback) {
  for (const char* callback : {"wake", "enable", "start", "update", "disable", "destroy"}) {
    SCOPED_TRACE(callback);
    auto& parent = SceneObject::Create("parent");
    auto& object = parent.AddChild("a");
    const Ref<SceneObject> child = object.AddChild("child");
    const Ref<SceneObject> ref = object;
    // GetAbove begins at the object itself, so this destroys the probe's own object.
    AddProbe(object, callback, [](Probe& self) { self.Object().GetAbove<Probe>()->Object().DestroyNow(); });
    RunFrames();
    // No frame brings disable or destroy about by itself. Here the first DestroyNow sets them off,
    // and the action calls it again from within.
    if (ref) ref->DestroyNow();
    RunFrames();

    EXPECT_FALSE(ref || child);
    EXPECT_THROW(ref->SetActive(true), std::logic_error);
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_EQ(std::ranges::count(TakeCalls(), "a.destroy"), 1);
  }
  EXPECT_EQ(Errors::UncaughtCount(), 0);
}

TEST(Lifecycle, AChildMayDestroyItsParentWhileItIsDestroyedItself) {
  auto& parent = SceneObject::Create("parent");
  AddProbe(parent.AddChild("child"), "destroy", [&](Probe&) { parent.DestroyNow(); }).Object().DestroyNow();
  RunFrames();
  EXPECT_EQ(SceneObject::LiveCount(), 0);
}

TEST(Lifecycle, ADeferredDestructionWaitsAndAnOldReferenceNeverSeesANewObject) {
  const Ref<SceneObject> soon = SceneObject::Create("soon");
  const Ref<SceneObject> later = SceneObject::Create("later");
  soon->Destroy();
  later->Destroy(0.5f);
  EXPECT_TRUE(soon);
  RunFrames(29);
  // Made once the place of soon is free: the old handle must stay false and not point to the
  // newcomer. Half a second is 30 frames, so later is still there after 29.
  SceneObject::Create("takes the free slot");
  EXPECT_FALSE(soon);
  EXPECT_TRUE(later);
  RunFrames();
  EXPECT_FALSE(later);
}

TEST(Lifecycle, AnExceptionIsLoggedWithItsOriginAndTheFrameGoesOn) {
  const LogCapture log;
  AddProbe(SceneObject::Create("bad"), "update", [](Probe&) { throw std::runtime_error("boom"); });
  SceneObject::Create("good").Add<Probe>();
  RunFrames();
  EXPECT_TRUE(log.Has("OnUpdate of Probe: boom"));
  EXPECT_EQ(calls.back(), "good.update");
  EXPECT_EQ(Errors::UncaughtCount(), 1);
}

TEST(Cloning, ReferencesAndBoundEventsFollowTheCopyAndRunTimeStateDoesNot) {
  auto& stranger = SceneObject::Create("stranger");
  auto& source = SceneObject::CreateTemplate("source");
  auto& probe = source.Add<Probe>();
  auto& peer = source.AddChild("child").Add<Probe>();
  probe.inside = peer.Object();
  probe.outside = stranger;
  probe.peers = {peer, probe};
  probe.pokes = 7;
  // Bind is carried over to the copy and turned to the copy's own peer, while the listener from
  // Add stays behind. Raising the copy's event therefore pokes the copied peer alone.
  probe.onPoke.Bind(peer, &Probe::Poke);
  probe.onPoke.Add(&probe, &Probe::Poke);
  RunFrames();
  // A template sleeps and is not found; its copy wakes within Instantiate.
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_THAT(Scenes::FindAll<Probe>(), IsEmpty());

  auto& copy = source.Instantiate();
  EXPECT_EQ(calls.front(), "source(Clone).wake");
  const auto copied = copy.Get<Probe>();
  const auto copiedPeer = copy.Child(0).Get<Probe>();
  EXPECT_EQ(copied->inside, copy.Child(0));
  EXPECT_EQ(copied->outside, stranger);
  EXPECT_THAT(copied->peers, ElementsAre(copiedPeer, copied));

  copied->onPoke.Raise();
  EXPECT_EQ(*copiedPeer->pokes, 1);
  EXPECT_EQ(*copied->pokes, 0);
  EXPECT_EQ(*peer.pokes, 0);
  EXPECT_EQ(*probe.pokes, 7);
}

TEST(Messages, ReachTheirMethodsAtOnceUpwardOrLater) {
  const LogCapture log;
  auto& probe = SceneObject::Create("top").Add<Probe>();
  auto& row = probe.Object().AddChild("row");
  // The row has no component, so the message climbs to top. Send does not climb.
  row.SendUp({"Greet", row});
  EXPECT_EQ(calls.back(), "top.greet row");
  row.Send("Poke");
  EXPECT_TRUE(log.Has("Poke has no receiver on row"));

  probe.CallLater("Poke", 0.2f);
  // Takes back the 0.2 second call. The one for half a second comes in frame 30, although the
  // object is inactive by then.
  probe.CancelCalls("Poke");
  probe.CallLater("Poke", 0.5f);
  probe.Object().SetActive(false);
  RunFrames(29);
  EXPECT_EQ(*probe.pokes, 0);
  RunFrames();
  EXPECT_EQ(*probe.pokes, 1);
  probe.CallLater("Poke", std::numeric_limits<float>::quiet_NaN());
  RunFrames();
  EXPECT_EQ(*probe.pokes, 2) << "a call after no number of seconds would never come";
}

TEST(Scenes, AHeldLoadWaitsAndOnlyKeptObjectsOutliveIt) {
  Scenes::Register("Next", [](SceneObject& scene) { scene.AddChild("newcomer").Add<Probe>(); });
  const Ref<SceneObject> passing = SceneObject::Create("passing");
  SceneObject::Create("kept").KeepAcrossScenes();
  const auto load = Scenes::Load(0);
  load->allowActivation = false;
  RunFrames(5);
  EXPECT_TRUE(passing);
  EXPECT_THAT(calls, IsEmpty());

  load->allowActivation = true;
  RunFrames();
  EXPECT_EQ(Scenes::CurrentName(), "Next");
  EXPECT_FALSE(passing);
  EXPECT_TRUE(Scenes::Find("kept") && Scenes::Find("newcomer"));
  EXPECT_THROW(Scenes::Load("Nowhere"), std::invalid_argument);
}

TEST(Transform, ANewParentKeepsTheWorldPose) {
  auto& parent = SceneObject::Create("parent");
  parent.SetPosition({1, 2, 3});
  parent.SetEuler({0, 0, 90});
  parent.SetLocalScale(2);
  auto& child = SceneObject::Create("child");
  child.SetPosition({1, 6, 3});
  child.SetEuler({15, -30, 180});
  child.SetParent(parent);
  // The offset (0, 4, 0) turned back by 90 degrees is (4, 0, 0), and scale 2 halves it. An angle
  // of -30 reads as 330.
  EXPECT_THAT(child.LocalPosition(), Near(Vec3(2, 0, 0)));
  EXPECT_THAT(child.LocalScale(), Near(Vec3(0.5f)));
  EXPECT_THAT(child.Euler(), Near(Vec3(15, 330, 180)));
  // A parent below its own child would close a ring.
  EXPECT_THROW(parent.SetParent(child), std::logic_error);
}

TEST(Transform, AnchoredRectanglesFollowTheirParent) {
  auto& page = SceneObject::Create("page");
  auto& body = page.AddChild("body");
  auto& badge = body.AddChild("badge");
  body.Stretch({10, 20});
  badge.Place({1, 1}, {-30, -30}, {40, 40});
  page.SetSize({400, 600});
  // Margins of 10 and 20 on both sides leave 400 - 20 by 600 - 40. The badge hangs 30 inside the
  // upper right corner (190, 280), hence (160, 250).
  EXPECT_THAT(body.Size(), Near(Vec2(380, 560)));
  EXPECT_THAT(badge.Position(), Near(Vec3(160, 250, 0)));

  badge.SetLocalPosition({0, 0, 0});
  EXPECT_THAT(badge.AnchoredPosition(), Near(Vec2(-190, -280)));
}

}  // namespace
