/*
 * Registers methods of small Ear components under event names, raises the events and reads from a
 * shared string who was called and in what order. GlobalEvent passes typed arguments and holds a
 * name to one signature, while MessageCenter passes a list of loose values.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "foundation/events/global_event_listener.h"
#include "foundation/events/message_center.h"
#include "support/log_capture.h"

namespace {

using OrvixEvents::MessageCenter;

std::string heard;

struct Ear : Component {
  void Hear() { heard += Object().name; }
  void HearAndSilenceAll() { GlobalEvent::RemoveAll(); }
  void HearFrom(Ear& other, const std::string& text) { heard += other.Object().name + text; }
  void HearData(const MessageCenter::EventData& data) {
    heard += std::to_string(data.CorventToInt(0) + data.CorventToInt(1)) + data.CorventToString(2);
  }
};

struct EventBus : testing::Test {
  template <class... Values>
  static std::string Raise(Values&&... values) {
    GlobalEvent::Dispatcher("e", values...);
    // Takes the text and empties it, so the next Raise starts afresh; anything heard from a direct
    // Dispatcher call before it is included.
    return std::exchange(heard, {});
  }

  Ear* a = &SceneObject::Create("a").Add<Ear>();
  Ear* b = &SceneObject::Create("b").Add<Ear>();
  LogCapture log;
};

TEST_F(EventBus, RepeatsAListenerOnlyBesideOthersAndRemovesItsLastOccurrence) {
  // The second a is refused because a is the only listener so far; the last one is accepted
  // because b now stands beside it.
  for (Ear* ear : {a, a, b, a}) GlobalEvent::AddListener("e", ear, &Ear::Hear);
  EXPECT_EQ(Raise(), "aba");
  GlobalEvent::RemoveListener("e", a, &Ear::Hear);
  // This method was never added, so the call removes nothing although its target is listening.
  GlobalEvent::RemoveListener("e", a, &Ear::HearAndSilenceAll);
  EXPECT_EQ(Raise(), "ab");
}

TEST_F(EventBus, RemovingATargetTakesOnlyItsOwnListenersInEveryName) {
  for (Ear* ear : {a, b}) GlobalEvent::AddListener("e", ear, &Ear::Hear);
  for (Ear* ear : {b, a}) GlobalEvent::AddListener("f", ear, &Ear::Hear);
  GlobalEvent::RemoveTarget(a);
  GlobalEvent::Dispatcher("f");
  // One "b" comes from the direct raise of "f" and one from "e", so a is gone from both names.
  EXPECT_EQ(Raise(), "bb");
  GlobalEvent::RemoveTarget(b);
  GlobalEvent::AddListener("e", a, &Ear::HearFrom);
  EXPECT_EQ(Raise(b, "!"), "b!") << "an emptied name takes a listener of another signature";
}

TEST_F(EventBus, HoldsANameToOneSignatureUntilItsLastListenerGoes) {
  GlobalEvent::AddListener("e", a, &Ear::Hear);
  GlobalEvent::AddListener("e", b, &Ear::HearFrom);
  EXPECT_TRUE(log.Has("Linsten: e Error,You Must linsten Same Signed Function"));
  EXPECT_EQ(Raise(), "a");
  GlobalEvent::RemoveListener("e", a, &Ear::Hear);
  GlobalEvent::AddListener("e", b, &Ear::HearFrom);
  EXPECT_EQ(Raise(a, "!"), "a!");
  EXPECT_ANY_THROW(Raise(a, 1));
}

TEST_F(EventBus, CallsAListenerRemovedDuringTheRaiseButNotADestroyedOne) {
  GlobalEvent::AddListener("e", a, &Ear::HearAndSilenceAll);
  GlobalEvent::AddListener("e", b, &Ear::Hear);
  GlobalEvent::AddListener("e", a, &Ear::Hear);
  // The first listener clears the whole list during the raise. The last one is still called, but
  // b, destroyed beforehand, is passed over.
  b->Object().DestroyNow();
  EXPECT_EQ(Raise(), "a");
  EXPECT_EQ(Raise(), "");
}

TEST_F(EventBus, TheListenerComponentRelaysWhileEnabled) {
  auto& relay = a->Object().Add<OrvixEvents::GlobalEventListener>([](auto& made) { made.EVENT_NAME = "e"; });
  relay.events.Bind(*b, &Ear::Hear);
  EXPECT_EQ(Raise(), "b");
  relay.SetEnabled(false);
  EXPECT_EQ(Raise(), "");
}

TEST_F(EventBus, TheMessageCenterKeepsItsTwoKindsApart) {
  MessageCenter& center = *MessageCenter::I();
  center.On("k", {a, &Ear::HearData});
  // Without data the event goes to the other kind of listener, of which "k" has none, hence the
  // log.
  center.Emit("k");
  EXPECT_TRUE(log.Has("[emit]没有这个定义的事件:k"));
  // HearData adds 40 from the text and 2 from 2.5f, then appends True, which makes "42True".
  center.Emit("k", {"40", 2.5f, true});
  center.Off("k", {a, &Ear::HearData});
  center.Emit("k", {});
  EXPECT_EQ(heard, "42True");
}

}  // namespace
