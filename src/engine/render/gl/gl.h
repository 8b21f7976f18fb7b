#pragma once

// The thin layer over OpenGL ES, for the engine's source files only. Use it only during `Phase::Draw`: in other frames
// there may be no context at all.

#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/texture.h"

namespace vandrel {

/// Owns one OpenGL object, which is made when it is first asked for.
template <auto Generate, auto Delete>
class GlObject {
 public:
  GlObject() = default;
  GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    std::swap(name, other.name);
    return *this;
  }
  ~GlObject() {
    if (name) Delete(1, &name);
  }

  GLuint Name() {
    if (!name) Generate(1, &name);
    return name;
  }

 private:
  GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

/// A program from assets/shaders/NAME.glsl. That one file holds both stages, under `#ifdef VERTEX` and
/// `#ifdef FRAGMENT`; it has no version or precision line, and may `#include "file"` from the same folder.
class ShaderProgram {
 public:
  /// Compiled on first use. `defines` are names separated by spaces. Throws `FatalError` if it does not compile.
  static ShaderProgram& Get(const std::string& name, const std::string& defines = "");

  ShaderProgram(const std::string& name, const std::string& defines);
  ShaderProgram(const ShaderProgram&) = delete;
  ~ShaderProgram() { glDeleteProgram(program); }

  GLuint Name() const { return program; }
  void Use() const { glUseProgram(program); }

  // These need the program to be in use, and pass over a uniform that it does not have.
  void Set(std::string_view uniform, int value) const { glUniform1i(Location(uniform), value); }
  void Set(std::string_view uniform, float value) const { glUniform1f(Location(uniform), value); }
  void Set(std::string_view uniform, Vec2 v) const { glUniform2f(Location(uniform), v.x, v.y); }
  void Set(std::string_view uniform, Vec3 v) const { glUniform3f(Location(uniform), v.x, v.y, v.z); }
  void Set(std::string_view uniform, Vec4 v) const { glUniform4f(Location(uniform), v.x, v.y, v.z, v.w); }
  void Set(std::string_view uniform, Color c) const { glUniform4f(Location(uniform), c.r, c.g, c.b, c.a); }
  void Set(std::string_view uniform, const Mat4& m) const { glUniformMatrix4fv(Location(uniform), 1, false, &m[0][0]); }
  /// -1 when there is none.
  GLint Location(std::string_view uniform) const;

 private:
  GLuint program;
  std::map<std::string, GLint, std::less<>> locations;
};

/// A texture's copy on the graphics card.
struct GpuTexture {
  /// Binds `texture` to that unit, uploading it if it is new or has changed.
  static GpuTexture& Bind(const Texture& texture, int unit = 0);

  GlTexture image;
  // For a `Format::Target` only.
  GlFramebuffer framebuffer;
  GlRenderbuffer depth;
};

}  // namespace vandrel
