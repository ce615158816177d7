/*
 * Adds a sprite to the world list as one quad, scaled to the sprite's size: 200 by 50 sprite units
 * make 2 by 0.5 in the object's space.
 */
#include "engine/render/sprite_renderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/sprite.h"
#include "engine/render/world_list.h"
#include "engine/scene/scene_object.h"

SpriteRenderer::SpriteRenderer() { material = Material::Make("sprite", RenderQueue::blended); }

Vec2 SpriteRenderer::LocalSize() const { return sprite ? sprite->Size() / spriteUnitsPerUnit : Vec2(); }

void SpriteRenderer::AddTo(WorldList& list) const {
  if (!sprite || !material) return;
  const TextureRegion picture = material->texture ? TextureRegion{material->texture} : sprite->Rasterise(1);
  // The copy takes the picture's texture and leaves the shared material alone. Such copies can
  // still share a batch, since `WorldList` also compares materials by value.
  const auto shown = std::make_shared<Material>(*material);
  shown->texture = picture.texture;
  const Mat4 toWorld = glm::scale(Object().WorldMatrix(), Vec3(LocalSize(), 1));
  list.Add(Mesh::Quad(), shown, {toWorld, tint, {Vec4(picture.uv.min, picture.uv.max)}});
}
