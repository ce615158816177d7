#pragma once

#include <map>
#include <memory>
#include <string>

class Mesh;
struct Shader;
struct Texture;

/// The driver's copies of our assets. For the renderer alone: all of it needs a current context.
namespace gl {

/// Owns one object of the driver.
class Handle {
 public:
  enum class Kind {
    Buffer,
    Texture,
    Framebuffer,
    Renderbuffer,
    VertexArray,
    Program,
    VertexStage,
    FragmentStage
  };

  explicit Handle(Kind kind);
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle();

  operator unsigned() const { return id; }

 private:
  Kind kind;
  unsigned id = 0;
};

/// Feeds the attribute at `location` with `floats` numbers from the bound buffer.
void SetAttribute(unsigned location, int floats, int stride, std::size_t offset, bool perInstance = false);

/// The attribute locations that prelude.glsl declares.
enum Attribute : unsigned { position, normal, uv, color, firstOfInstance };

class Program {
 public:
  /// Throws `FatalError` when the driver refuses the shader.
  explicit Program(const Shader& shader);

  void Use() const;

  /// -1, which the driver ignores, when the shader has no such uniform.
  int Uniform(const char* name) const;

  /// Sets each float uniform to its value here, or to 0, so none keeps that of another material.
  void SetFloats(const std::map<std::string, float>& values) const;

 private:
  Handle program{Handle::Kind::Program};
  std::map<std::string, int> floatUniforms;
};

class MeshCopy {
 public:
  explicit MeshCopy(const Mesh& mesh);

  void Bind() const;

 private:
  Handle layout{Handle::Kind::VertexArray};
  Handle vertices{Handle::Kind::Buffer};
  Handle indices{Handle::Kind::Buffer};
};

class TextureCopy {
 public:
  explicit TextureCopy(const Texture& texture);

  /// Uploads `texture` again when it has changed.
  void Bind(const Texture& texture);

 private:
  void Upload(const Texture& texture);

  Handle picture{Handle::Kind::Texture};
  int revision = 0;
};

/// One `Copy` for each `Asset` that was drawn and still lives.
template <class Asset, class Copy>
class Cache {
 public:
  Copy& Of(const std::shared_ptr<Asset>& asset) { return copies.try_emplace(asset, *asset).first->second; }

  void DropOrphans() {
    std::erase_if(copies, [](const auto& entry) { return entry.first.expired(); });
  }

  int Size() const { return static_cast<int>(copies.size()); }

 private:
  // Keyed by owner, not by address: a new asset may come to lie where a freed one lay.
  std::map<std::weak_ptr<Asset>, Copy, std::owner_less<>> copies;
};

}  // namespace gl
