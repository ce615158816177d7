/*
 * Drives tabs, pages, button groups and a folding list with simulated taps and drags. Callbacks
 * collect what a widget reports, and the checks compare that list, the children's active flags or
 * their positions with the expected outcome. Several widgets work in pairs: the page view keeps
 * its dots in step, and a button group passes the tapped child's name to a display list.
 */
#include "ui/tabs/ui_button_group.h"
#include "ui/tabs/ui_display_list.h"
#include "ui/tabs/ui_drop_list.h"
#include "ui/tabs/ui_group_tab.h"
#include "ui/tabs/ui_page_view.h"
#include "ui_fixture.h"

namespace {

using namespace OrvixUI;
using testing::ElementsAre;
using Tabs = UiFixture;

TEST_F(Tabs, ReportChangesAndFollowTheirPlace) {
  auto& row = Row(3);
  auto& tabs = row.Add<UIGroupTab>();
  std::vector<int> changes;
  tabs.onTabChange.Add({}, [&](int index) { changes.push_back(index); });
  tabs.onRefreshCell = {{}, [](SceneObject& tab, bool selected) { tab.tag = selected ? "on" : ""; }};
  RunFrames();
  tabs.Init();
  tabs.ToggleTab(-3);
  // Bringing the first tab to the front makes it the last child, so the tap below hits the former
  // tab 0. It must report 2, its present place.
  row.Child(0).BringToFront();
  Tap(row.Child(2));
  EXPECT_EQ(row.Child(2).tag, "on");
  // ForceToggle reports again although tab 2 is already selected, which gives the second 2 in the
  // list.
  tabs.ForceToggle(2);
  tabs.ToggleTab(99);
  EXPECT_EQ(row.Child(2).tag, "");
  tabs.SetInteractable(false);
  Tap(row.Child(0));
  // The request for -3 reported nothing, 99 was cut to 3, one past the last index, and the tap on
  // the disabled tabs left no entry.
  EXPECT_THAT(changes, ElementsAre(2, 2, 3));
}

TEST_F(Tabs, PagesSnapAfterADragAndFollowTheirDots) {
  auto& view = Box(root, {400, 400}, {0, 500});
  auto& content = view.AddChild("content");
  // With the pivot on its left edge, the content grows to the right and its first page stays in
  // place.
  content.SetPivot({0, 0.5f});
  auto& scroll = view.Add<ScrollRect>();
  scroll.content = content;
  scroll.horizontal = true;
  scroll.vertical = false;
  auto& pages = view.Add<UIPageView>();
  pages.content = content;
  pages.cellTemplate = SceneObject::CreateTemplate("cell");
  pages.cellTemplateFillCount = 5;
  auto& dots = Row(2);
  pages.mPageHandle = dots.Add<UIPageHandle>();
  RunFrames();
  // The row started with two dots; three more were made to match the five pages.
  EXPECT_EQ(Shown(dots), "11111");

  // A page is 200 pixels wide.
  for (const auto& [pixels, page] : {std::pair{16, 1}, {64, 2}, {90, 1}, {130, 2}, {-64, 0}}) {
    // Every case starts from page 1. Tapping dot 0 first makes the tap on dot 1 a real change even
    // when the last case ended there.
    Tap(dots.Child(0));
    Tap(dots.Child(1));
    RunFor(0.3);
    const Vec2 from = view.Position(), to = from - Vec2(pixels, 0);
    Pull(from, to);
    Point(InputEvent::Kind::PointerUp, to);
    // The page settles after the release. A drag of 16 does not turn it and 64 turns it by one
    // either way, while 90 and 130, 45 % and 65 % of a page, end on the nearest page.
    RunFor(0.6);
    EXPECT_EQ(pages.page(), page) << pixels;
    EXPECT_THAT(content.Child(page).Position(), Near(view.Position(), 0.01f));
    EXPECT_EQ(dots.Child(page).Get<Image>()->color.a, 1);
  }
  pages.InitPage(2, 3);
  // Surplus dots are hidden, not destroyed. The position is checked without running a frame, so
  // InitPage has to place the content at once.
  EXPECT_EQ(Shown(dots), "11100");
  EXPECT_THAT(content.Child(2).Position(), Near(view.Position(), 0.01f));
}

TEST_F(Tabs, ADotPunchedAgainAndAgainComesBackToItsOwnSize) {
  auto& dots = Row(2);
  dots.Child(0).SetLocalScale(0.8f);
  auto& handle = dots.Add<UIPageHandle>();
  // Three frames are too few for a punch to finish, so the next one starts from a distorted scale.
  // Each dot must return to the size it had before the first punch, 0.8 or 1.
  for (const int index : {0, 0, 1, 0}) {
    handle.ForceToggle(index);
    RunFrames(3);
  }
  EXPECT_NE(dots.Child(0).LocalScale(), Vec3(0.8f));
  RunFor(1);
  EXPECT_THAT(dots.Child(0).LocalScale(), Near(Vec3(0.8f)));
  EXPECT_THAT(dots.Child(1).LocalScale(), Near(Vec3(1)));
}

TEST_F(Tabs, GroupsAndListsKnowTheirChildrenByName) {
  auto& row = Row(3);
  auto& group = row.Add<UIButtonGroup>();
  auto& list = row.Add<UIDisplayList>();
  group.mode = UIButtonGroup::Mode::Name;
  group.OnButtonDown.Add({}, [&](std::string name) { list.SetDisplay(name); });
  Tap(row.Child(1));
  EXPECT_EQ(Shown(row), "010");
  list.SetDisplay(std::vector<int>{});
  EXPECT_FALSE(list.GetDisplayFirst());
}

TEST_F(Tabs, DropListIgnoresClicksWhileItFolds) {
  auto& panel = Box(root, {200, 500});
  std::vector<bool> states;
  panel.Add<UIDropList>([&](UIDropList& list) {
    list.contentArea = panel;
    list.m_Button = panel.Add<Button>();
    list.onChangeDisplay.Add({}, [&](bool wasOpen) { states.push_back(wasOpen); });
  });
  for (const float height : {500, 128}) {
    // The second tap falls into the running animation. If it counted, states would hold four
    // entries. The event passes the state before the tap: false when opening to 500, true when
    // folding to 128.
    Tap(panel);
    Tap(panel);
    RunFor(0.5);
    EXPECT_EQ(panel.Size(), Vec2(200, height));
  }
  EXPECT_THAT(states, ElementsAre(false, true));
}

}  // namespace
