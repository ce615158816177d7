/*
 * Builds a scene with a grid of cards, one widget on each, and takes a single picture of them all.
 * The walk loads a scene made by BuildBackdrop, and FillSheet then goes through the exhibits table
 * twice: once to lay out the cards, once to build a widget on the stage of each. Many exhibits
 * derive their durations from shotTime, so that the one picture catches them in the middle of a
 * movement; changing it shifts them together.
 */
#include "playtest/reports/widget_sheet.h"

#include "content/kit/kit.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/rect_mask.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/world_label.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "ui/animation/preset_tween.h"
#include "ui/animation/ui_button_tween.h"
#include "ui/animation/ui_group_animate.h"
#include "ui/bars/lagging_bars.h"
#include "ui/bars/ui_amount_bar.h"
#include "ui/bars/ui_animate_bar.h"
#include "ui/bars/ui_heart_bar.h"
#include "ui/bars/ui_progress_amount.h"
#include "ui/bars/ui_slider_pin.h"
#include "ui/effects/texture_scrollers.h"
#include "ui/effects/ui_group_fade.h"
#include "ui/effects/ui_image_fly_to.h"
#include "ui/effects/ui_image_gray.h"
#include "ui/frames/ui_frame_animate.h"
#include "ui/gadgets/steering_wheel.h"
#include "ui/gadgets/ui_button_slider.h"
#include "ui/index/ui_atlas_frame.h"
#include "ui/index/ui_color_index.h"
#include "ui/index/ui_frame_index.h"
#include "ui/index/ui_toggle.h"
#include "ui/layout/ui_circle_layout.h"
#include "ui/layout/ui_grid_pattern.h"
#include "ui/layout/ui_layout_fill.h"
#include "ui/rolling/ui_roll_number.h"
#include "ui/tabs/ui_drop_list.h"
#include "ui/tabs/ui_group_tab.h"
#include "ui/tabs/ui_page_view.h"
#include "ui/texts/ui_horse_race_lamp.h"
#include "ui/texts/ui_input_counter.h"
#include "ui/texts/ui_loading_dot.h"
#include "ui/texts/ui_text_spacing.h"
#include "ui/texts/ui_text_timer.h"
#include "ui/texts/ui_text_type.h"
#include "ui/timing/fps_watcher.h"
#include "ui/waves/sine_color.h"

namespace playtest {

namespace {

using namespace OrvixUI;
using namespace theme::ui;

/// The picture is taken this long after the widgets start, with their movements under way.
constexpr float shotTime = 0.7f;
// The number of exhibits must be a multiple of this, because FillSheet gets its rows by whole
// division.
constexpr int columns = 4;
constexpr float cellGap = 14;
constexpr float titleHeight = 130;
// Tracks and the layers above them share this size, so that a full layer covers its track exactly.
constexpr Vec2 barSize{200, 32};

/// Builds one widget around the middle of an active object.
using Exhibit = void (*)(SceneObject& stage);

Text& Writing(SceneObject& parent, std::string text, int size = smallText) {
  return kit::Label(parent, "text", kit::Plain(std::move(text)),
                    {{220, 0}, size, white, Anchor::Center, {}, true});
}

// Returns the row and not the tiles, since the widgets shown with it are added to the parent and
// work on its children.
SceneObject& Tiles(SceneObject& parent, int count, Vec2 size, Color color) {
  auto& row = kit::Row(parent, "tiles", {.spacing = 8});
  for (int i = 0; i < count; ++i) kit::Plate(row, "tile", size, color, 10);
  return row;
}

Image& Filled(Image& image) {
  image.mode = Image::Mode::Filled;
  return image;
}

Image& Track(SceneObject& parent) { return kit::Pill(parent, "track", barSize, night); }

// Starts white and lies under the track's object, so it moves with the track. The bars that use it
// are given their colours as fields of their own.
Image& Layer(const Image& track) { return Filled(kit::Pill(track.Object(), "layer", barSize, white)); }

// The texture holds one pixel for each of two stripes, and the uv range lays this pair side by
// side `repeats` times. With 8 repeats over a width of 200, as in ShowAnimateBar, a pair is 25
// wide.
RawImage& Stripes(SceneObject& parent, Vec2 size, float repeats) {
  auto& image = kit::Group(parent, "stripes", size).Add<RawImage>();
  image.texture = std::make_shared<Texture>(Texture{2, 1, {255, 182, 22, 255, 255, 226, 112, 255}, true});
  image.uvRect.max.x = repeats;
  return image;
}

UISwitchChild& Counting(SceneObject& row) {
  return row.Add<UISwitchChild>([](auto& widget) { widget.mode = UISwitchChild::MODE::DISPLAY_COUNT; });
}

// Reads the stage's place once, so the layout must be done and the scene's camera must exist. What
// is placed with it does not follow the stage afterwards.
Vec3 InWorld(const SceneObject& stage) { return Camera::Main()->ScreenToWorld({Vec2(stage.Position()), 10}); }

// Switches and pictures.

void ShowSwitchChild(SceneObject& stage) {
  auto& row = kit::Row(stage, "stars", {.spacing = 8});
  for (int i = 0; i < 3; ++i)
    kit::Icon(row, "icons/star", 64).Object().Add<UIColorIndex>().colors = {night, gold};
  auto& widget = Counting(row);
  widget.action = UISwitchChild::ACTION::COLOR_INDEX;
  // Set last, when the stars have their pair of colours and the switch knows that it acts on
  // these.
  widget.SetIndex(2);
}

void ShowFrameIndex(SceneObject& stage) {
  auto& widget = kit::Icon(stage, "pictures/coin", 110).Object().Add<UIFrameIndex>();
  // The icon starts as the coin, so the gift in the picture shows that index 1 took effect.
  widget.sprites = {kit::Art("pictures/coin"), kit::Art("pictures/gift")};
  widget.lockedSize = true;
  widget.SetIndex(1);
}

void ShowAtlasFrame(SceneObject& stage) {
  auto& widget = kit::Icon(stage, "pictures/coin", 110).Object().Add<UIAtlasFrame>();
  widget.atlas = std::make_shared<SpriteCollection>(
      SpriteCollection{{kit::Art("pictures/gift"), kit::Art("pictures/star")}});
  widget.lockedSize = true;
  // Looked up by the bare name, though the art was loaded as "pictures/star". The coin that the
  // icon starts with is not in the atlas.
  widget.SetFrameName("star");
}

void ShowOutlineColor(SceneObject& stage) {
  auto& label = Writing(stage, "Outline", bodyText);
  label.outlineWidth = 6;
  auto& widget = label.Object().Add<UIColorIndex>();
  widget.type = UIColorIndex::TYPE::Shadow;
  widget.colors = {blue.base, red.base};
  widget.SetIndex(1);
}

void ShowGray(SceneObject& stage) {
  auto& row = kit::Row(stage, "coins", {.spacing = 8});
  kit::Icon(row, "pictures/coin", 96);
  const Ref<Image> spared = kit::Icon(row, "pictures/coin", 96);
  // The second coin is named as an exception before the row turns gray, so that the picture shows
  // a gray coin beside a spared one.
  row.Add<UIImageGray>([&](auto& widget) { widget.exitGrayArr = {spared}; }).SetIsGray(true);
}

void ShowSineColor(SceneObject& stage) { kit::Icon(stage, "icons/star", 110).Object().Add<UISineColor>(); }

void ShowGroupFade(SceneObject& stage) {
  // The fade lasts 1.4 s, so the shot at 0.7 s finds it halfway.
  kit::Icon(stage, "pictures/gift", 110).Object().Add<UIGroupFade>().StartFade(0, 0, 2 * shotTime);
}

void ShowScrollImage(SceneObject& stage) {
  // Diagonal bands that meet across the edges, so that the scrolling picture shows no seam.
  constexpr char bands[] =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><rect width="64" height="64" )"
      R"(fill="#ffe270"/><polygon points="32,0 64,0 0,64 0,32" fill="#ffb616"/>)"
      R"(<polygon points="64,32 64,64 32,64" fill="#ffb616"/></svg>)";
  auto& image = kit::Group(stage, "bands", {100, 100}).Add<Image>();
  // On the left and right edges the band covers 32 to 64, and on the top and bottom edges too, so
  // each copy continues the one beside it.
  image.sprite = Sprite::FromSvg(bands, "bands");
  image.Object().Add<UIScrollImage>().velocity = {0.5f, 0};
}

void ShowFrameAnimate(SceneObject& stage) {
  auto& widget = kit::Icon(stage, "pictures/coin", 110).Object().Add<UIFrameAnimate>();
  const auto art = [](const char* name) { return kit::Art(std::string("pictures/") + name); };
  // The frame time is 0.7 / 1.5 = 0.467 s. The shot thus comes one and a half of these after the
  // start, in the middle of a frame and not at a change. The still entry comes first to make index
  // 1 a real choice.
  widget.aniDataList = {{"still", {art("coin")}},
                        {"turns", {art("coin"), art("gift"), art("star")}, shotTime / 1.5f}};
  widget.SetAniIndex(1);
}

// Animations.

void ShowGroupAnimate(SceneObject& stage) {
  auto& widget = Tiles(stage, 4, {44, 44}, gold).Add<UIGroupAnimate>();
  widget.animateType = UIGroupAnimate::AnimateType::Scale;
  // Four tiles start at 0, 0.2, 0.4 and 0.6 s, so at 0.7 s all are moving and each has come to a
  // different point.
  widget.offsetDelayTime = 0.2f;
}

void ShowPresetTween(SceneObject& stage) {
  auto& widget = kit::Icon(stage, "pictures/gift", 100).Object().Add<PresetTween>();
  widget.type = PresetTween::TweenType::JellyBounce;
  widget.power = 3;
  // Caught at the end of its first squash.
  widget.duration = shotTime / 0.33f;
  widget.RunTween();
}

void ShowButtonTween(SceneObject& stage) {
  auto& button = kit::TextButton(stage, "tap", kit::Plain("Tap"), {.size = {150, 76}});
  auto& widget = button.Object().Add<UIButtonTween>();
  widget.type = PresetTween::TweenType::PunchRotate;
  // Both times are 1.4 s. The press comes 0.1 s after the widget is built, which puts the shot 0.6
  // s into the swing.
  widget.duration = widget.blockTime = 2 * shotTime;
  // Pressed once it has started, so that the shot comes at a swing's far end.
  Tweens::NewSequence().AppendInterval(0.1f).AppendCallback(button, [&button] { button.onClick.Raise(); });
}

// Controls.

void ShowToggle(SceneObject& stage) {
  auto& box = kit::Plate(stage, "box", {84, 84}, white, 20).Object();
  auto& toggle = box.Add<Toggle>();
  // The tick starts hidden, so it is seen only if SetOn shows it; the mark must therefore be set
  // before that call.
  toggle.mark = kit::Hidden(kit::Icon(box, "icons/tick", 64, green.base)).Object();
  toggle.SetOn(true);
}

void ShowCyclingToggle(SceneObject& stage) {
  auto& track = kit::Pill(stage, "track", {200, 76}, night).Object();
  auto& widget = track.Add<UIToggle>();
  widget.handle = kit::Icon(track, "pictures/coin", 64);
  // The three states share one sprite and differ in place alone. The handle must be set before
  // this loop, which reads the sprite from it. Index 2 then puts the coin at 62, the right end.
  for (const float x : {-62, 0, 62}) widget.handleStates.push_back({{}, widget.handle->sprite, {x, 0, 0}});
  widget.SetIndex(2);
}

void ShowButtonSlider(SceneObject& stage) {
  auto& track = kit::Pressable(kit::Pill(stage, "track", {150, 76}, night)).Object();
  auto& knob = track.AddChild("knob");
  // Two discs lie on the knob, one for each position in localPosArr, and the switch on the knob
  // chooses between them.
  for (const Hue& hue : {slate, green}) kit::Icon(knob, "shapes/disc", 62, hue.base);
  auto& widget = track.Add<UIButtonSlider>();
  widget.sliderImage = knob.Add<UISwitchChild>();
  widget.localPosArr = {{-37, 0, 0}, {37, 0, 0}};
  // Calls the handler directly in place of a press, once the switch and the positions are set.
  widget.OnClick();
}

void ShowWheel(SceneObject& stage) {
  auto& wheel = kit::Icon(stage, "shapes/ring", 130, paleInk).Object();
  // A plain ring looks the same at every angle, so the spoke is what makes the turn of 35 visible.
  kit::Pill(wheel, "spoke", {120, 16}, paleInk);
  auto& widget = stage.Add<SteeringWheel>();
  widget.backGround = wheel;
  widget.targetAngle = 35;
}

void ShowCounter(SceneObject& stage) {
  auto& row = kit::Row(stage, "counter", {.spacing = 6});
  const auto button = [&](const char* sign) -> Button& {
    auto& plate = kit::Plate(row, "button", {56, 64}, blue.base, 14);
    // The sign must not catch the press that is meant for the plate beneath it.
    Writing(plate.Object(), sign).raycastTarget = false;
    return kit::Pressable(plate);
  };
  // The row places its children in the order they are made, so the minus button, the field and the
  // plus button have to be built in this order.
  row.Add<UIInputCounter>([&](auto& widget) {
       widget.buttonLeft = button("-");
       auto& box = kit::Plate(row, "field", {100, 64}, night, 14).Object();
       widget.numberField =
           box.Add<InputField>([&](auto& field) { field.label = kit::Fill(Writing(box, "")); });
       widget.buttonRight = button("+");
     })
      .SetCounter(42);
}

void ShowTabs(SceneObject& stage) {
  auto& widget = Tiles(stage, 3, {66, 60}, white).Add<UIGroupTab>();
  // Set before ToggleTab, because this function does the colouring: the chosen tab turns blue and
  // the others dark.
  widget.onRefreshCell = {
      widget, [](SceneObject& tab, bool on) { tab.Get<Image>()->color = on ? blue.base : night; }};
  widget.ToggleTab(1);
}

void ShowPages(SceneObject& stage) {
  auto& view = kit::Group(stage, "view", {200, 90});
  view.SetAnchoredPosition({0, 16});
  // The view is as large as one page, and the mask hides the pages beside it.
  view.Add<RectMask>();
  auto& content = view.AddChild("content");
  content.SetPivot({0, 0.5f});
  for (const Hue& hue : {red, purple, green}) {
    auto& page = kit::Plate(content, "page", {200, 90}, hue.base, 20).Object();
    // The page is already a child when the count is read, so the first one is called "Page 1".
    Writing(page, "Page " + std::to_string(content.ChildCount()));
  }
  auto& scroll = view.Add<ScrollRect>();
  scroll.content = content;
  scroll.horizontal = true;
  scroll.vertical = false;
  // The dots hang on the stage and not on the view, whose mask would cut them off. The view
  // reaches down to 16 - 45 = -29, and the dots begin at -52 + 10 = -42.
  auto& dots = Tiles(stage, 1, {20, 20}, white);
  dots.SetAnchoredPosition({0, -52});
  auto& widget = view.Add<UIPageView>();
  widget.content = content;
  widget.mPageHandle = dots.Add<UIPageHandle>();
  // Leaves the start to the InitPage call below, which needs the pages, the content and the handle
  // in place.
  widget.manualInit = true;
  widget.InitPage(1, content.ChildCount());
}

void ShowDropList(SceneObject& stage) {
  auto& panel = kit::Plate(stage, "panel", {200, 130}, night, 20);
  panel.Object().Add<RectMask>();
  for (int i = 0; i < 3; ++i)
    kit::Pin(Writing(panel.Object(), "Row " + std::to_string(i + 1), 26), Anchor::Top, {0, 4 + 42 * i});
  stage
      .Add<UIDropList>([&](auto& widget) {
        widget.contentArea = panel.Object();
        widget.m_Button = kit::Pressable(panel);
        // Closed, the list shows just its first row: 4 of margin and a row step of 42 make 46. The
        // mask hides the rows below until OnClick opens the list.
        widget.minSize = 46;
      })
      .OnClick();
}

// Texts.

void ShowRollNumber(SceneObject& stage) {
  auto& widget = Writing(stage, "", bodyText).Object().Add<UIRollNumber>();
  widget.valueType = UIRollNumber::VALUE_TYPE::THOUSAND_SEPARATOR;
  widget.ScrollTo(25000);
}

void ShowTimer(SceneObject& stage) {
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so each part of the time has something to
  // show.
  Writing(stage, "", bodyText).Object().Add<UITextTimer>().StartTimer(3725);
}

void ShowTyping(SceneObject& stage) {
  // With a letter every 0.7 / 6 = 0.117 s, about six of the ten are out at the shot. The size tag
  // opens after the second letter, so the text is caught with the tag still unclosed.
  UITextTypeUtility::TypeText(Writing(stage, ""), "Ty<size=52>pewriter</size>", shotTime / 6);
}

void ShowSpacing(SceneObject& stage) { Writing(stage, "WIDE").Object().Add<UITextSpacing>().Spacing = 26; }

void ShowDots(SceneObject& stage) { Writing(stage, "Loading").Object().Add<UILoadingDot>(); }

void ShowTicker(SceneObject& stage) {
  auto& slot = kit::Plate(stage, "slot", {220, 60}, night, 14).Object();
  slot.Add<RectMask>();
  for (const char* line : {"First", "Second", "Third"}) Writing(slot, line);
  // Showing and moving a line each take 0.7 / 2.9 = 0.24 s. The shot comes 2.9 such steps after
  // the start, shortly before the third one ends.
  slot.Add<UIHorseRaceLamp>(
      [](auto& widget) { widget.displayTime = widget.transitionTime = shotTime / 2.9f; });
}

// Bars.

void ShowAmountBar(SceneObject& stage) {
  auto& widget = stage.AddChild("bar").Add<UIAmountBar>();
  // Builds the same row twice, first the dark slots and then the green ones over them, and stores
  // each switch in the field its pointer names.
  for (const auto& [field, color] :
       {std::pair{&widget.amountSwitchChild, night}, {&widget.indexSwitchChild, green.base}}) {
    // The width is that of five slots, 5 * 34 + 4 * 8 = 202, to match the maximum set below. Eight
    // are built, and with alignment to the left the surplus ones lie past the right end, where the
    // switch keeps them hidden.
    auto& row =
        kit::Row(widget.Object(), "slots", {.size = {202, 56}, .spacing = 8, .alignment = Anchor::Left});
    for (int i = 0; i < 8; ++i) kit::Plate(row, "slot", {34, 56}, color, 10);
    *field = Counting(row);
  }
  widget.SetMaxCount(5);
  widget.SetCurCount(3);
}

void ShowAmountLerpBar(SceneObject& stage) {
  const Image& track = Track(stage);
  stage
      .Add<UIAmountLerpBar>([&](auto& widget) {
        // Two layers of equal size lie on one track, so that one can run ahead and the other trail
        // behind it in its own colour.
        widget.mColorBar1 = Layer(track);
        widget.mColorBar2 = Layer(track);
        widget.baseColor = green.base;
        widget.damageColor = red.base;
        widget.lerpSpeed = 1;
      })
      .progress = 0.4f;
}

void ShowSliceLerpBar(SceneObject& stage) {
  auto& track = Track(stage).Object();
  const auto layer = [&]() -> UISlicedProgressBar& {
    auto& bar = kit::Pill(track, "layer", barSize, white).Object().Add<UISlicedProgressBar>();
    // Puts the layer at -100, the left end of the track, from where it can grow to maxWidth. A
    // progress of 0.85 stands for 170 of the 200.
    bar.Object().SetAnchoredPosition({-barSize.x / 2, 0});
    bar.maxWidth = barSize.x;
    return bar;
  };
  stage.Add<UISliceLerpBar>([&](auto& widget) {
    widget.mBar1 = layer();
    widget.mBar2 = layer();
    widget.baseColor = blue.base;
    widget.startFillAnimate = true;
    widget.progress = 0.85f;
  });
}

void ShowHealthBar(SceneObject& stage) {
  auto& widget = stage.Add<UIProgressAmount>();
  widget.imageBg = Track(stage);
  widget.imageTop = Layer(*widget.imageBg);
  widget.colorBg = night;
  widget.colorDanger = red.dark;
  widget.colorHeal = gold;
  // Taken from the widget's own limit, so the bar stays at the edge of the danger range even if
  // that value changes.
  widget.progress = widget.dangerRange;
}

void ShowAnimateBar(SceneObject& stage) {
  // The plate is 12 larger than the bar each way, which leaves a border of 6 around the stripes.
  auto& fill = Stripes(kit::Plate(stage, "track", barSize + 12.0f, night, 8).Object(), barSize, 8);
  // With the pivot at the left end and the bar moved by half its width, the fill keeps its left
  // edge in place when it is shortened.
  fill.Object().SetPivot({0, 0.5f});
  fill.Object().SetAnchoredPosition({-barSize.x / 2, 0});
  stage.Add<UIAnimateBar>([&](auto& widget) { widget.m_barUI = fill; }).SetFillAmount(0.7f);
}

void ShowHearts(SceneObject& stage) {
  auto& row = kit::Row(stage, "hearts", {.spacing = 8});
  // Each heart is a dark star with a filled star on top, so the emptied part still shows its
  // shape. Half of three hearts is one and a half, which gives a full, a half and an empty one.
  for (int i = 0; i < 3; ++i)
    Filled(kit::Icon(kit::Icon(row, "icons/star", 64, night).Object(), "icons/star", 64));
  auto& widget = row.Add<UIHeartBar>();
  widget.SetHeartColor(red.base);
  widget.SetProgress(0.5f);
}

void ShowSliderPin(SceneObject& stage) {
  auto& track = Track(stage).Object();
  auto& slider = track.Add<Slider>();
  // The fill must be in place before SetValue, which sizes it. At 0.6 it ends 120 from the left of
  // the track, or 20 right of the middle, and there the pin belongs.
  slider.fillRect = kit::Fill(kit::Pill(track, "fill", barSize, purple.base)).Object();
  slider.SetValue(0.6f);
  kit::Icon(stage, "pictures/star", 60).Object().Add<UISliderPin>().slider = slider;
}

void ShowRawImage(SceneObject& stage) { Stripes(stage, {170, 100}, 4); }

// Layouts, and what is drawn in the world.

void ShowGridLayout(SceneObject& stage) {
  auto& grid = kit::Grid(stage, "grid", 4, {40, 36}, 8);
  // One cell serves as the pattern and FillChild makes up the number. Ten cells in four columns
  // give rows of 4, 4 and 2.
  kit::Plate(grid, "cell", {}, blue.base, 8);
  grid.Add<UILayoutFill>().FillChild(10);
}

void ShowCircle(SceneObject& stage) {
  // The layout arranges the stage's own children, so nothing but the rays may be put there. Eight
  // of them stand 360 / 8 = 45 degrees apart.
  for (int i = 0; i < 8; ++i) kit::Pill(stage, "ray", {14, 34}, gold);
  auto& widget = stage.Add<UICircleLayout>();
  widget.radius = 48;
  widget.lookAtToPivot = true;
}

void ShowPattern(SceneObject& stage) {
  kit::Plate(stage, "cell", {36, 36}, purple.base, 8);
  auto& widget = stage.Add<UIGridPattern>();
  widget.gridSize = 42;
  // A comma starts a new row and each 1 stands for a cell, which makes 3 + 5 + 1 = 9 copies of the
  // one built above. With a grid step of 42, cells of 36 leave gaps of 6.
  widget.LoadFromData("10101,11111,00100");
}

void ShowBurst(SceneObject& stage) {
  kit::Icon(stage, "pictures/coin", 40);
  stage.Add<OrvixBehaviour::BhvEasyPool>();
  auto& widget = stage.Add<UIImageFlyTo>();
  widget.spawnType = UIImageFlyTo::SpawnType::Explode;
  // Equal limits put all the coins on one circle. They are sent out at once and wait there for
  // shotTime, so the shot comes before they fly off.
  widget.radiusMin = widget.radiusMax = 50;
  widget.emitTime = 0;
  widget.moveDelayTime = shotTime;
  widget.Emit(7);
}

void ShowWorldLabel(SceneObject& stage) {
  // Stands in the world and not under the card, so it gets its place from the stage's position on
  // the screen. Its font size is in world units, hence the small number.
  auto& label = SceneObject::Create("label").Add<WorldLabel>();
  label.Object().SetPosition(InWorld(stage));
  label.text = "In the\n<color=#ffe27a>world</color>";
  label.fontSize = 4;
}

void ShowDebugLines(SceneObject& stage) {
  const auto corner = [center = InWorld(stage)](int index) {
    // Each corner is 144 degrees on from the last, so joining neighbours in this order draws a
    // five-pointed star. Corner 5 is at 720 degrees, the same place as corner 0, which closes it.
    const float angle = index * 4 * pi / 5;
    return center + Vec3(std::sin(angle), std::cos(angle), 0) * 0.65f;
  };
  // The lines last 1.4 s, twice the time until the shot, as they are drawn only once.
  for (int i = 0; i < 5; ++i) DebugLines::Draw(corner(i), corner(i + 1), green.light, 2 * shotTime);
}

// The name is both the title on the card and the key by which FillSheet finds the card again, so
// it must be unique. The order here is the order on the sheet, row by row.
constexpr std::pair<const char*, Exhibit> exhibits[] = {{"UISwitchChild", ShowSwitchChild},
                                                        {"UIFrameIndex", ShowFrameIndex},
                                                        {"UIAtlasFrame", ShowAtlasFrame},
                                                        {"UIColorIndex", ShowOutlineColor},
                                                        {"UIImageGray", ShowGray},
                                                        {"UISineColor", ShowSineColor},
                                                        {"UIGroupFade", ShowGroupFade},
                                                        {"UIScrollImage", ShowScrollImage},
                                                        {"UIFrameAnimate", ShowFrameAnimate},
                                                        {"UIGroupAnimate", ShowGroupAnimate},
                                                        {"PresetTween", ShowPresetTween},
                                                        {"UIButtonTween", ShowButtonTween},
                                                        {"Toggle", ShowToggle},
                                                        {"UIToggle", ShowCyclingToggle},
                                                        {"UIButtonSlider", ShowButtonSlider},
                                                        {"SteeringWheel", ShowWheel},
                                                        {"UIInputCounter", ShowCounter},
                                                        {"UIGroupTab", ShowTabs},
                                                        {"UIPageView", ShowPages},
                                                        {"UIDropList", ShowDropList},
                                                        {"UIRollNumber", ShowRollNumber},
                                                        {"UITextTimer", ShowTimer},
                                                        {"UITextType", ShowTyping},
                                                        {"UITextSpacing", ShowSpacing},
                                                        {"UILoadingDot", ShowDots},
                                                        {"UIHorseRaceLamp", ShowTicker},
                                                        {"UIAmountBar", ShowAmountBar},
                                                        {"UIHeartBar", ShowHearts},
                                                        {"UIAmountLerpBar", ShowAmountLerpBar},
                                                        {"UISliceLerpBar", ShowSliceLerpBar},
                                                        {"UIProgressAmount", ShowHealthBar},
                                                        {"UISliderPin", ShowSliderPin},
                                                        {"UIAnimateBar", ShowAnimateBar},
                                                        {"RawImage", ShowRawImage},
                                                        {"GridLayout", ShowGridLayout},
                                                        {"UICircleLayout", ShowCircle},
                                                        {"UIGridPattern", ShowPattern},
                                                        {"UIImageFlyTo", ShowBurst},
                                                        {"WorldLabel", ShowWorldLabel},
                                                        {"DebugLines", ShowDebugLines}};

void BuildBackdrop(SceneObject& scene) {
  auto& camera = scene.AddChild("Camera").Add<Camera>();
  // The size is measured from the middle of the view to its edge, hence half the height.
  camera.orthographicSize = theme::board::viewHeight / 2;
  camera.background = theme::board::stageTop;
  auto& canvas = scene.AddChild("Canvas").Add<Canvas>().Object();
  canvas.Add<FPSWatcher>();
  kit::Pin(kit::Label(canvas, "title", kit::Plain("Widgets"), {.fontSize = titleText, .color = white}),
           Anchor::Top, {0, 24});
}

void FillSheet(SceneObject& canvas) {
  // Forty exhibits in 4 columns make 10 rows. A remainder would be dropped here, and the rows
  // would no longer fit the height.
  const Vec2 counts(columns, std::size(exhibits) / columns);
  // Takes off the title strip and one extra gap, shares out the rest, and then takes one gap from
  // each cell. Across a width of 1080 this gives (1080 - 14) / 4 - 14 = 252.5.
  const Vec2 cell = (canvas.Size() - Vec2(cellGap, cellGap + titleHeight)) / counts - cellGap;
  auto& grid = kit::Pin(kit::Grid(canvas, "sheet", columns, cell, cellGap), Anchor::Bottom, {0, cellGap});
  for (const auto& [name, show] : exhibits) {
    // The cards let the world show through.
    auto& card = kit::Plate(grid, name, cell, theme::board::panel).Object();
    kit::Pin(kit::Label(card, "name", kit::Plain(name), {{cell.x - 16, 0}, 24, paleInk}), Anchor::Bottom,
             {0, 8});
    auto& stage = card.AddChild("stage");
    // Raised a little to leave room for the name at the bottom of the card.
    stage.SetAnchoredPosition({0, 16});
  }
  // Some exhibits need their place on the screen.
  Layout::RebuildNow(grid);
  for (const auto& [name, show] : exhibits) show(*grid.FindChild(name)->FindChild("stage"));
}

}  // namespace

void WalkWidgetSheet(Driver& game, const Shoot& shoot) {
  game.UntilPlayable();
  Scenes::Register("WidgetSheet", BuildBackdrop);
  // The canvas is looked up next and has to be the new scene's, so the load must be done first.
  // The lambda keeps the handle of the load while the game goes on.
  game.WaitFor([load = Scenes::Load("WidgetSheet")] { return load->isDone; });
  FillSheet(Scenes::FindFirst<Canvas>()->Object());
  // Counted from the moment the exhibits are built; the durations above rely on nothing coming
  // between the two.
  game.Wait(shotTime);
  shoot("widgets");
}

}  // namespace playtest
