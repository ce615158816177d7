/*
 * Draws world batches and overlay lists through OpenGL ES, using cached driver copies of shaders,
 * meshes and textures. Both kinds of drawing pass through `Apply`, which sets the program, its
 * uniforms and the state that a material needs. `DrawWorld` leaves the scissor as it finds it, so
 * it stays within the part chosen by `FrameTarget::BeginWorld`. `DrawOverlay` sets a scissor for
 * each batch and leaves the last one on.
 */
#include "engine/render/gl/device.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include <glm/ext/matrix_clip_space.hpp>

namespace gl {
namespace {

void Enable(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void Clip(const Rect& pixels, Vec2 screenSize) {
  const auto snap = [&](Vec2 point) { return glm::ivec2(glm::round(glm::clamp(point, {}, screenSize))); };
  // The corners are rounded, not the size, so areas that share an edge leave no gap: 10.4 to 20.6
  // becomes 10 to 21.
  const glm::ivec2 corner = snap(pixels.min);
  // A negative size is an error to the driver, so an inverted area becomes an empty one.
  const glm::ivec2 size = glm::max(snap(pixels.max) - corner, 0);
  glEnable(GL_SCISSOR_TEST);
  glScissor(corner.x, corner.y, size.x, size.y);
}

template <class T>
void Stream(GLenum target, const Handle& buffer, const std::vector<T>& data) {
  glBindBuffer(target, buffer);
  glBufferData(target, data.size() * sizeof(T), data.data(), GL_STREAM_DRAW);
}

}  // namespace

Device::Device()
    : white(std::make_shared<Texture>(Texture{1, 1, {255, 255, 255, 255}})),
      overlayMaterial(Material::Make("overlay", RenderQueue::blended)) {
  using Vertex = DrawList::Vertex;
  // The vertex array records the attributes and their buffer, so `DrawOverlay` only has to refill
  // that buffer.
  glBindVertexArray(overlayLayout);
  glBindBuffer(GL_ARRAY_BUFFER, overlayVertices);
  SetAttribute(position, 2, sizeof(Vertex), offsetof(Vertex, position));
  SetAttribute(uv, 2, sizeof(Vertex), offsetof(Vertex, uv));
  SetAttribute(color, 4, sizeof(Vertex), offsetof(Vertex, color));
  // Expects colours already multiplied by their alpha: half-clear white arrives as 0.5 and over
  // black gives 0.5 + 0 * 0.5.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
}

void Device::DropOrphans() {
  meshes.DropOrphans();
  textures.DropOrphans();
  programs.DropOrphans();
}

void Device::DrawWorld(const std::vector<WorldList::Batch>& batches, const Mat4& worldToClip) {
  constexpr unsigned vectorsPerInstance = sizeof(WorldList::Instance) / sizeof(Vec4);
  glEnable(GL_DEPTH_TEST);
  for (const WorldList::Batch& batch : batches) {
    Apply(*batch.material, worldToClip);
    meshes.Of(batch.mesh).Bind();
    Stream(GL_ARRAY_BUFFER, instances, batch.instances);
    // Attributes are recorded in the vertex array and from the buffer bound at that moment, so the
    // mesh is bound and the instances streamed first.
    for (unsigned i = 0; i < vectorsPerInstance; ++i) {
      SetAttribute(firstOfInstance + i, 4, sizeof(WorldList::Instance), i * sizeof(Vec4), true);
    }
    glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->TriangleCount() * 3, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.instances.size()));
  }
}

void Device::DrawOverlay(const DrawList& list, Vec2 screenSize) {
  if (list.batches.empty()) return;
  glDisable(GL_DEPTH_TEST);
  Apply(*overlayMaterial, glm::ortho(0.0f, screenSize.x, 0.0f, screenSize.y));
  glBindVertexArray(overlayLayout);
  Stream(GL_ARRAY_BUFFER, overlayVertices, list.vertices);
  // The index buffer's binding belongs to the vertex array, so `overlayLayout` must be bound
  // before this.
  Stream(GL_ELEMENT_ARRAY_BUFFER, overlayIndices, list.indices);
  for (const DrawList::Batch& batch : list.batches) {
    Bind(batch.texture);
    Clip(batch.clip, screenSize);
    // The driver wants the start in bytes: index 6 lies at byte 24.
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstIndex * sizeof(GLuint)));
  }
}

void Device::Apply(const Material& material, const Mat4& worldToClip) {
  const Program& program = programs.Of(material.shader);
  const Color paint = material.color;
  program.Use();
  glUniformMatrix4fv(program.Uniform("worldToClip"), 1, GL_FALSE, &worldToClip[0][0]);
  glUniform4f(program.Uniform("materialColor"), paint.r, paint.g, paint.b, paint.a);
  glUniform2f(program.Uniform("textureOffset"), material.textureOffset.x, material.textureOffset.y);
  program.SetFloats(material.floats);
  Bind(material.texture);
  Enable(GL_BLEND, material.IsBlended());
  // Pictures and particles are seen from both sides.
  Enable(GL_CULL_FACE, !material.IsBlended());
  Enable(GL_SAMPLE_ALPHA_TO_COVERAGE, material.cutsOut);
  // Blended surfaces are still tested against solid ones but do not hide each other. `BeginWorld`
  // turns writing on again before it clears.
  glDepthMask(!material.IsBlended());
}

void Device::Bind(const std::shared_ptr<Texture>& texture) {
  const auto& shown = texture ? texture : white;
  textures.Of(shown).Bind(*shown);
}

}  // namespace gl
