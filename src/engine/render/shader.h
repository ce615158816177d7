#pragma once

#include <memory>
#include <string>

/// The GLSL text of one file of assets/shaders. prelude.glsl in that folder says what a shader is given.
struct Shader {
  std::string name;
  std::string source;

  /// Throws `FatalError` when there is no shader of that name.
  static std::shared_ptr<Shader> Named(const std::string& name);

  static std::shared_ptr<Shader> LoadAsset(const std::string& path);
};
