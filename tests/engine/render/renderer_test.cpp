/*
 * Checks the renderer by drawing small scenes and reading back single pixels and the counts in
 * LastFrame. Tests build objects through Square or by hand, Draw them with or without an overlay
 * list, and compare colours at world or picture coordinates. A smaller z is nearer to the viewer,
 * and picture rows count from the bottom. Upload counts and the choice to redraw depend on earlier
 * draws, so the order of draws within a test matters.
 */
#include "engine/render/renderer.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvases.h"
#include "engine/core/errors.h"
#include "engine/particles/canvas_particles.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "support/drawing.h"

namespace {

constexpr int black = 0, red = 0xff0000, green = 0x00ff00, blue = 0x0000ff;

// Wider than the game, so that everything is also checked beside bars.
struct RendererTest : DrawingTest {
  RendererTest() : DrawingTest({300, 320}) {}
};

// The colour goes into the tint and not into the material, so squares of different colours can
// still share a draw call. The object owns the returned component.
MeshRenderer& Square(Vec3 position, int rgb, int queue = RenderQueue::solid) {
  SceneObject& object = SceneObject::Create("square");
  object.SetPosition(position);
  auto& square = object.Add<MeshRenderer>();
  square.mesh = Mesh::Quad();
  square.material = Material::Make("plain", queue);
  square.tint = Color::Hex(rgb);
  return square;
}

// Two RGBA pixels with the upper row first: bytes 0 to 3 are red, 4 to 7 blue.
std::shared_ptr<Texture> RedOverBlue() {
  return std::make_shared<Texture>(Texture{1, 2, {255, 0, 0, 255, 0, 0, 255, 255}});
}

// The v coordinate runs against y, because a texture's first row is its upper one. The clip holds
// the lower and upper corner in picture pixels.
DrawList WholeScreen(std::shared_ptr<Texture> texture, Rect clip, Color color = {}) {
  return {{{{0, 0}, {0, 1}, color},
           {{180, 0}, {1, 1}, color},
           {{180, 320}, {1, 0}, color},
           {{0, 320}, {0, 0}, color}},
          {0, 1, 2, 0, 2, 3},
          {{std::move(texture), clip, 0, 6}}};
}

// Depth settles solid squares, whatever their queue. Blended ones cover each other in drawing
// order, by queue first and then from far to near, so with queues blended and blended + 2 the
// farther green square comes last and is seen.
TEST_F(RendererTest, DepthAndQueueDecideWhatIsInFront) {
  constexpr int solid = RenderQueue::solid, blended = RenderQueue::blended;
  const struct {
    const char* name;
    int nearQueue, farQueue, shown;
  } cases[] = {{"solid by depth", solid, solid, red},
               {"solid by depth whatever the queue", solid, solid + 1, red},
               {"blended by depth", blended, blended, red},
               {"blended by queue first", blended, blended + 2, green},
               {"solid hides blended", solid, blended, red}};
  for (const auto& c : cases) {
    auto& nearer = Square({2, 3, -1}, red, c.nearQueue);
    auto& farther = Square({2, 3, 1}, green, c.farQueue);
    Draw();
    EXPECT_EQ(PixelAtWorld({2, 3}), c.shown) << c.name;
    nearer.Object().DestroyNow();
    farther.Object().DestroyNow();
  }
}

TEST_F(RendererTest, LikeMeshesShareACallAndUnseenOnesCostNothing) {
  Square({-2, 0, 0}, red);
  auto& middle = Square({0, 0, 1}, 0xffffff);
  Square({4.9f, 0, 2}, blue).material = middle.material;
  Square({50, 0, 0}, red);
  Square({0, 2, 0}, red).SetEnabled(false);
  Square({0, 4, 0}, red).Object().SetActive(false);
  Draw();
  EXPECT_EQ(renderer.LastFrame().drawCalls, 1);
  EXPECT_EQ(renderer.LastFrame().triangles, 6);
  EXPECT_EQ(PixelAtWorld({-2, 0}), red);

  // Parts this square from the material it shares with the blue one, which therefore keeps its
  // colour. The materials now differ, and that costs a second call.
  middle.OwnMaterial().color = Color::Hex(green);
  Draw();
  EXPECT_EQ(renderer.LastFrame().drawCalls, 2);
  EXPECT_EQ(PixelAtWorld({0, 0}), green);
  EXPECT_EQ(PixelAtWorld({4.45f, 0}), blue);
}

TEST_F(RendererTest, SlantedEdgesAreSmoothed) {
  Square({}, blue).Object().SetEuler({0, 0, 20});
  Draw();
  std::set<int> shades;
  for (int x = 70; x < 110; ++x) shades.insert(Pixel({x, 170}));
  EXPECT_GT(shades.size(), 2u);
}

TEST_F(RendererTest, OverlayIsUprightClippedAndBlendedOverTheWorld) {
  Square({0, 0, -20}, green);
  // The lower bound of the clip is inside and the upper one outside: columns 40 to 119 are drawn.
  // The bound of 1e9 must be cut to the picture's height.
  Draw(WholeScreen(RedOverBlue(), {{40, 10}, {120, 1e9f}}));
  EXPECT_EQ(picture.width, 180);
  EXPECT_EQ(Pixel({40, 319}), red);
  EXPECT_EQ(Pixel({119, 10}), blue);
  for (const Vec2 outside : {Vec2(39, 100), Vec2(120, 100), Vec2(60, 9)}) EXPECT_EQ(Pixel(outside), black);

  Draw(WholeScreen(nullptr, {{0, 0}, {180, 320}}, Color::Hex(red, 0.2f)));
  // A fifth of red over four fifths of green: 255 * 0.2 = 0x33 and 255 * 0.8 = 0xcc.
  EXPECT_EQ(PixelAtWorld({0, 0}), 0x33cc00);
  EXPECT_EQ(Pixel({60, 300}), 0x330000);
}

TEST_F(RendererTest, UploadsFollowTheirOwners) {
  const Rect all{{0, 0}, {180, 320}};
  Draw(WholeScreen(nullptr, all));
  const int before = renderer.LastFrame().uploadedAssets;

  auto texture = RedOverBlue();
  auto& square = Square({}, red);
  // A copy that the square alone owns, so that the reset below really ends the mesh.
  square.mesh = std::make_shared<Mesh>(*Mesh::Quad());
  Draw(WholeScreen(texture, all));
  // Swaps red and green of the upper pixel. Touch makes the renderer upload the texture again in
  // place of the old one, so the count stays at one texture and one mesh above the baseline.
  std::swap(texture->pixels[0], texture->pixels[1]);
  texture->Touch();
  Draw(WholeScreen(texture, all));
  EXPECT_EQ(Pixel({5, 315}), green);
  EXPECT_EQ(renderer.LastFrame().uploadedAssets, before + 2);

  texture.reset();
  square.mesh.reset();
  Draw();
  EXPECT_EQ(renderer.LastFrame().uploadedAssets, before);
}

TEST_F(RendererTest, SpritesAndParticlesShowInTheWorld) {
  SceneObject& picture = SceneObject::Create("sprite");
  // A texture pixel makes a hundredth of a unit, so 1 by 2 pixels at scale 200 cover 2 by 4 units:
  // x from -1 to 1, y from -2 to 2.
  picture.SetLocalScale(200);
  picture.Add<SpriteRenderer>().sprite = Sprite::FromTexture(RedOverBlue());
  SceneObject& effect = SceneObject::Create("effect");
  effect.SetPosition({3, 5, 0});
  effect.Add<ParticleSystem>().settings = {.burst = 1, .colors = {Color::Hex(green)}};
  Draw();
  EXPECT_EQ(PixelAtWorld({0.9f, 1.9f}), red);
  EXPECT_EQ(PixelAtWorld({-0.9f, -1.9f}), blue);
  EXPECT_EQ(PixelAtWorld({1.1f, 0}), black);
  EXPECT_EQ(PixelAtWorld({3, 5}), green);
}

TEST_F(RendererTest, CanvasParticlesShowOnTheCanvasAlone) {
  SceneObject& effect = SceneObject::Create("canvas").Add<Canvas>().Object().AddChild("effect");
  // At this width six canvas units make a pixel. As a point of the world, the place is in view too.
  effect.SetPosition({4, 6, 0});
  // The 36 units make 6 pixels around (4, 6), so the particle covers columns 1 to 6 and rows 3 to
  // 8.
  effect.Add<CanvasParticles>().System().settings = {.burst = 1, .size = {36}, .colors = {Color::Hex(green)}};
  Draw();
  EXPECT_EQ(renderer.LastFrame().drawCalls, 0);
  DrawList overlay;
  Canvases::Paint(overlay);
  Draw(overlay);
  EXPECT_EQ(Pixel({6, 8}), green);
  EXPECT_EQ(Pixel({7, 8}), black);
}

// The cases go on from one another, so their order counts. Those that expect nothing to be drawn
// read the picture already there.
TEST_F(RendererTest, DrawsAgainWhatChangedAtOnceAndNothingWhenNothingDid) {
  using Drawn = Renderer::Drawn;
  auto& square = Square({-2, 0, 0}, red);
  SceneObject& sprite = SceneObject::Create("sprite");
  sprite.SetPosition({4, 4, 0});
  sprite.SetLocalScale(40);
  const auto texture = RedOverBlue();
  auto& picture = sprite.Add<SpriteRenderer>();
  picture.sprite = Sprite::FromTexture(texture);
  // Drawn as it is, not through a copy of the sprite's.
  picture.OwnMaterial().texture = texture;
  const DrawList leftHalf = WholeScreen(nullptr, {{0, 0}, {40, 320}}, Color::Hex(green));
  Draw();

  const struct {
    const char* name;
    std::function<void()> change;
    // A reference, since the last check tells by the address whether leftHalf was on top.
    const DrawList& overlay;
    Drawn drawn;
    Vec2 where;
    int shown;
  } cases[] = {
      {"nothing", [] {}, {}, Drawn::nothing, {-2, 0}, red},
      {"a tween moves the square",
       [&] { Tweens::Move(square.Object(), Axis::X, 2, 1.0f / 60); },
       {},
       Drawn::world,
       {2, 0},
       red},
      {"where it was", [] {}, {}, Drawn::nothing, {-2, 0}, black},
      {"the sprite beside its way", [] {}, {}, Drawn::nothing, {4, 4.2f}, red},
      {"its material is tinted",
       [&] { square.OwnMaterial().color = Color::Hex(0x808080); },
       {},
       Drawn::world,
       {2, 0},
       0x800000},
      {"a texture is painted over",
       [&] {
         std::swap(texture->pixels[0], texture->pixels[2]);
         texture->Touch();
       },
       {},
       Drawn::world,
       {4, 4.2f},
       blue},
      {"two moves far apart",
       [&] {
         // One frame long, so the Draw of this case finishes the move.
         Tweens::Move(square.Object(), Axis::X, -2, 1.0f / 60);
         Tweens::Move(sprite, Axis::Y, -6, 1.0f / 60);
       },
       {},
       Drawn::world,
       {-2, 0},
       0x800000},
      {"the other move", [] {}, {}, Drawn::nothing, {4, -5.8f}, blue},
      {"between them", [] {}, {}, Drawn::nothing, {2, 0}, black},
      {"the overlay alone", [] {}, leftHalf, Drawn::overlay, {-4, 0}, green},
      {"the world beside it", [] {}, leftHalf, Drawn::nothing, {-2, 0}, 0x800000},
      {"the world under it again", [] {}, {}, Drawn::overlay, {-4, 0}, black},
      {"the window lost its picture", [&] { renderer.Forget(); }, {}, Drawn::world, {-2, 0}, 0x800000},
  };
  for (const auto& c : cases) {
    c.change();
    Draw(c.overlay);
    EXPECT_EQ(renderer.LastFrame().drawn, c.drawn) << c.name;
    EXPECT_EQ(PixelAtWorld(c.where), c.shown) << c.name;
    // Square and sprite take a call each, leftHalf a third. A frame that drew nothing still
    // reports the calls behind its picture.
    EXPECT_EQ(renderer.LastFrame().drawCalls, 2 + (&c.overlay == &leftHalf)) << c.name;
  }
}

TEST_F(RendererTest, AMissingOrBrokenShaderIsFatal) {
  // An unknown name fails at once, but source that does not compile fails at the first Draw, in an
  // error that names the shader.
  EXPECT_THROW(Material::Make("absent"), FatalError);
  Square({}, red).material->shader = std::make_shared<Shader>(Shader{"broken", "void main() { nonsense; }"});
  EXPECT_THAT([&] { Draw(); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr("broken")));
}

}  // namespace
