/*
 * Turns a LevelData into scene objects and registers the templates that they draw on.
 * RegisterLevelPieces has to run before a level is built, since BuildLevel looks up the screw set
 * and the storage hole by paths registered there. MakeLevelConfig wraps BuildLevel in one function
 * per level number. Under the level's root go the board of bars, the row of boxes, the storage row
 * and a limit far below; screws are made here just as templates, one per colour.
 */
#include "content/levels/level_template.h"

#include "content/board/board_look.h"
#include "content/theme.h"
#include "engine/core/resources.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "game/play/level_config.h"
#include "game/puzzle/bar_item.h"
#include "game/puzzle/box_controller.h"
#include "game/puzzle/box_item.h"
#include "game/puzzle/hole_box.h"
#include "game/puzzle/hole_storage_controller.h"
#include "game/puzzle/hole_storage_item.h"
#include "game/puzzle/level_controller.h"
#include "game/puzzle/mask_object.h"
#include "game/puzzle/piece_templates.h"
#include "game/puzzle/screw_item.h"

namespace content {
namespace {

using namespace theme::board;

constexpr int screwLayer = 1;
constexpr int limitLayer = 2;
// Bars take this plus their data layer, so the 8 layers of LevelData::mostLayers use 8 to 15 and
// stay apart from screwLayer and limitLayer.
constexpr int firstBarLayer = 8;

constexpr Vec3 rootPosition{0, 3, 0};

// From the root. The rows stand in front of every layer of bars, so that no flight passes behind one.
constexpr Vec3 boardPosition{0, -5.1f, 0};
constexpr Vec3 storagePosition{-2, 2.3f, -8};
constexpr Vec3 boxRowPosition{0, 5.6f, -8};
constexpr int startingStorageHoles = 5;

// Far enough down that the longest bar is out of sight when its lower end touches it.
constexpr Vec3 limitPosition{0, -36, 0};
constexpr Vec3 limitSize{400, 10, 40};

// A screw's collider stands clear of its own bar's, and behind that of a bar one layer up.
constexpr Vec3 screwTouchSize{0.7f, 0.7f, 0.2f};
constexpr Vec3 screwTouchCentre{0, 0, -barWidth / 2 - 0.05f};

constexpr char screwsPath[] = "DataSoScrew";
constexpr char storageHolePath[] = "HoleStorageItem";

SceneObject& AddChildAt(SceneObject& parent, std::string name, Vec3 position) {
  SceneObject& child = parent.AddChild(std::move(name));
  child.SetLocalPosition(position);
  return child;
}

// The body is kinematic and its collision mask is empty, so a screw neither falls nor pushes the
// bars; its box is there to be touched.
ScrewItem& BuildScrew(SceneObject& root, TypeColor color) {
  root.layer = screwLayer;
  look::Screw(root, static_cast<int>(color));
  auto& body = root.Add<RigidBody>();
  body.isKinematic = true;
  body.collidesWith = 0;
  auto& touch = root.Add<BoxCollider>();
  touch.size = screwTouchSize;
  touch.center = screwTouchCentre;

  auto& screw = root.Add<ScrewItem>();
  screw._typeColor = color;
  screw._hingJoint = root.Add<HingeJoint>();
  return screw;
}

// As deep as it is wide: bars of a layer then always push each other apart within their plane.
void AddBarBody(SceneObject& bar, float length) {
  auto& body = bar.Add<RigidBody>();
  body.staysInPlane = true;
  // The mask is made from bar.layer, which must be set before this call. A bar meets its own layer
  // and the limit, and falls past bars of other layers.
  body.collidesWith = MaskOf(bar.layer) | MaskOf(limitLayer);
  // The full length, since each round end adds half a barWidth beyond its centre.
  body.mass = length + barWidth;
  body.gravityScale = 3;
  body.linearDamping = 0.35f;
  body.angularDamping = 0.93f;
  body.friction = 0.25f;
  body.bounciness = 0.35f;

  // The box spans the two end centres, and a sphere at each centre rounds it off.
  bar.Add<BoxCollider>().size = {length, barWidth, barWidth};
  for (const float end : {-length / 2, length / 2}) {
    auto& cap = bar.Add<SphereCollider>();
    cap.center = {end, 0, 0};
    cap.radius = barWidth / 2;
  }
}

void BuildBar(SceneObject& board, const BarData& data, const LevelData& level) {
  // The bar object is scaled below, so its own length is divided by that scale first. Ends 6 apart
  // at scale 0.75 give 8 here, and 8 * 0.75 is 6 again; without this the ends would leave their
  // places.
  const float length = data.Length() / level.scale;
  // Taking the maximum needs at least one bar, which holds because BuildLevel calls this from its
  // loop over them.
  const int frontLayer = std::ranges::max(level.bars, {}, &BarData::layer).layer;
  const Vec2 along = data.to - data.from;
  auto& bar = AddChildAt(board, "Bar", {data.At(0.5f), -layerSpacing * static_cast<float>(data.layer)});
  // The bar is built along x and then turned: from (-2, -3) to (-2, 3) gives (0, 6), which is 90
  // degrees.
  bar.SetLocalEuler({0, 0, glm::degrees(std::atan2(along.y, along.x))});
  bar.SetLocalScale(level.scale);
  bar.layer = firstBarLayer + data.layer;
  bar.Add<BarItem>();
  AddBarBody(bar, length);

  std::vector<float> offsets = data.holes;
  // Shares become distances from the bar's middle: at length 6, shares 0, 0.5 and 1 give -3, 0 and
  // 3.
  for (float& offset : offsets) offset = (offset - 0.5f) * length;
  look::Bar(bar, length, offsets, data.wood, frontLayer - data.layer);
  for (const float offset : offsets) {
    auto& hole = AddChildAt(bar, "Hole", {offset, 0, 0});
    hole.Add<MaskObject>().maskObj = {look::HoleRim(hole)};
  }
}

// Three slots, for the three screws that a box stands for, lie evenly about its middle. The lid
// and the puff are children that BoxItem keeps hold of.
BoxItem& BuildBox(SceneObject& root, TypeColor color) {
  look::Box(root, static_cast<int>(color));
  for (const float x : {-slotSpacing, 0.0f, slotSpacing}) {
    auto& slot = AddChildAt(root, "Slot", {x, 0, 0});
    slot.SetLocalEuler({0, 180, 0});
    slot.Add<HoleBox>();
  }
  auto& box = root.Add<BoxItem>();
  box._typeColor = color;
  box._lid = root.AddChild("Lid");
  look::Lid(*box._lid, static_cast<int>(color));
  box.sp = look::LidPuff(root.AddChild("Puff"));
  return box;
}

void BuildStorageRow(SceneObject& root) {
  auto& row = root.Add<HoleStorageController>();
  row._spacingX = storageSpacing;
  row.holeTemplate = Resources::LoadTemplate(storageHolePath)->Get<HoleStorageItem>();
  for (int i = 0; i < startingStorageHoles; ++i) {
    row._holes.push_back(row.holeTemplate->Object().Instantiate(root).Get<HoleStorageItem>());
  }
  // Comes last, when the starting holes are already in the list.
  row.AutoFitterHorizontal();
}

}  // namespace

// The complement of one layer, so screws and bars of any layer still count while the wide limit
// does not.
LayerMask TappableLayers() { return ~MaskOf(limitLayer); }

void BuildLevel(SceneObject& root, const LevelData& level) {
  root.SetLocalPosition(rootPosition);
  auto& controller = root.Add<LevelController>();
  controller._typeColors = level.boxes;
  controller._screwController = root.Add<ScrewController>();
  controller._screwController->DataSOScrew = Resources::Require<DataSoScrew>(screwsPath);

  auto& board = AddChildAt(root, "Bars", boardPosition);
  for (const BarData& bar : level.bars) BuildBar(board, bar, level);

  auto& boxRow = AddChildAt(root, "BoxController", boxRowPosition);
  controller._boxController = boxRow.Add<BoxController>();
  for (const TypeColor color : level.boxes) {
    // Keeps the order of level.boxes, which is the order in which boxes open.
    controller._boxController->_listBoxes.emplace_back(BuildBox(boxRow.AddChild("Box"), color));
  }

  BuildStorageRow(AddChildAt(root, "HoleStorageController", storagePosition));

  auto& limit = AddChildAt(root, "Limit", limitPosition);
  limit.tag = BarItem::limitTag;
  limit.layer = limitLayer;
  limit.Add<BoxCollider>().size = limitSize;
}

std::shared_ptr<LevelConfig> MakeLevelConfig() {
  auto config = std::make_shared<LevelConfig>();
  for (int number = 1; number <= LevelConfig::templateCount; ++number) {
    // The number is captured by value, as the loop variable is gone when this runs. Loading inside
    // the function puts off reading the file, and any error in it, until the level is built.
    const auto build = [number](SceneObject& root) { BuildLevel(root, LevelData::Load(number)); };
    config->levels.push_back({"Level_" + std::to_string(number), build});
  }
  return config;
}

void RegisterLevelPieces() {
  Resources::RegisterTemplate("YuanZhu", look::Peg);
  Resources::RegisterTemplate(storageHolePath, [](SceneObject& hole) {
    look::StorageHole(hole);
    hole.Add<HoleStorageItem>();
  });
  Resources::Register<DataSoScrew>(screwsPath, [] {
    auto screws = std::make_shared<DataSoScrew>();
    // Goes through the colours by index, so the entries stand in the order of TypeColor.
    for (int index = 0; index < std::ssize(colorNames); ++index) {
      const auto color = static_cast<TypeColor>(index);
      screws->_listScrewModel.push_back({color, BuildScrew(SceneObject::CreateTemplate("Screw"), color)});
    }
    return screws;
  });
}

}  // namespace content
