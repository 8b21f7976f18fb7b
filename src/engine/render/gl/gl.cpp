/*
 * Builds shader programs and uploads textures when they are first needed. `Get` keeps one program
 * for each pair of name and defines; its constructor compiles both stages from a single source
 * file, links them and records where the uniforms are. `Bind` uploads a texture only while it is
 * not marked as uploaded, and prepares a framebuffer for those that are drawn into. All of it
 * needs a current OpenGL context.
 */
#include "engine/render/gl/gl.h"

#include <sstream>

#include "engine/core/process_state.h"
#include "engine/storage/assets.h"

namespace vandrel {
namespace {

constexpr int kLongestReport = 2048;

struct Programs {
  std::map<std::pair<std::string, std::string>, ShaderProgram> byNameAndDefines;
};

std::string ReadWithIncludes(const std::string& file) {
  constexpr std::string_view kInclude = "#include \"";
  std::istringstream lines(ReadAsset("shaders/" + file));
  std::string source;
  for (std::string line; std::getline(lines, line); source += '\n') {
    const bool includes = line.starts_with(kInclude);
    // For `#include "a.glsl"` the last quote is at 16 and the prefix is 10 long, which leaves the
    // 6 characters of the name. The directive must start its line, and includes must not form a
    // cycle.
    source += includes ? ReadWithIncludes(line.substr(kInclude.size(), line.rfind('"') - kInclude.size())) : line;
  }
  return source;
}

void AttachStage(GLuint program, GLenum stage, const std::string& name, const std::string& defines) {
  // GLSL ES requires the version line to come first, so shader files must not contain their own.
  std::string source = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
  std::istringstream words(defines + (stage == GL_VERTEX_SHADER ? " VERTEX" : " FRAGMENT"));
  // Defines "A B" give the vertex stage A, B and VERTEX, which is how one file serves both stages.
  for (std::string word; words >> word;) source += "#define " + word + "\n";
  source += ReadWithIncludes(name + ".glsl");

  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  char report[kLongestReport] = "";
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  glGetShaderInfoLog(shader, kLongestReport, nullptr, report);
  glAttachShader(program, shader);
  // Only marks the shader for deletion; it lives on while attached to the program.
  glDeleteShader(shader);
  if (!compiled) throw FatalError(fmt::format("assets/shaders/{}.glsl does not compile: {}", name, report));
}

void MakeTarget(GpuTexture& gpu, int width, int height) {
  GLint previous = 0;
  // A texture may be bound in the middle of drawing, so the caller's framebuffer is put back at
  // the end.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindRenderbuffer(GL_RENDERBUFFER, gpu.depth.Name());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.image.Name(), 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gpu.depth.Name());
  const GLfloat nothing[4] = {};
  // The image was allocated without data, so its content is undefined until cleared.
  glClearBufferfv(GL_COLOR, 0, nothing);
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

}  // namespace

ShaderProgram& ShaderProgram::Get(const std::string& name, const std::string& defines) {
  // Constructs only when the pair is new. Map entries stay in place, so returned references
  // survive later additions. The defines are compared as text: "A B" and "B A" are two programs.
  return ProcessState<Programs>().byNameAndDefines.try_emplace({name, defines}, name, defines).first->second;
}

ShaderProgram::ShaderProgram(const std::string& name, const std::string& defines) : program(glCreateProgram()) {
  for (GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) AttachStage(program, stage, name, defines);
  glLinkProgram(program);
  GLint linked = 0, count = 0;
  char text[kLongestReport] = "";
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  glGetProgramInfoLog(program, kLongestReport, nullptr, text);
  if (!linked) throw FatalError(fmt::format("assets/shaders/{}.glsl does not link: {}", name, text));

  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, i, kLongestReport, nullptr, &size, &type, text);
    const std::string uniform = text;
    // OpenGL reports an array as `name[0]`; cutting at the bracket lets it be found by its plain
    // name.
    locations[uniform.substr(0, uniform.find('['))] = glGetUniformLocation(program, text);
  }
}

GLint ShaderProgram::Location(std::string_view uniform) const {
  const auto found = locations.find(uniform);
  // OpenGL silently ignores values set at location -1, so a uniform that the compiler dropped does
  // no harm.
  return found == locations.end() ? -1 : found->second;
}

GpuTexture& GpuTexture::Bind(const Texture& texture, int unit) {
  // A changed copy of a texture must not overwrite the original's picture.
  if (!texture.gpu || (!texture.uploaded && texture.gpu.use_count() > 1)) texture.gpu = std::make_shared<GpuTexture>();
  GpuTexture& gpu = *texture.gpu;
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, gpu.image.Name());
  // Even when nothing is uploaded, the unit has been made active and the texture bound to it.
  if (std::exchange(texture.uploaded, true)) return gpu;

  const bool alpha = texture.format == Texture::Format::Alpha, target = texture.format == Texture::Format::Target;
  // A target gets no mipmaps, since drawing into it would leave the smaller levels out of date.
  const bool mipmaps = texture.filter == Texture::Filter::Mipmaps && !target;
  // Rows are tightly packed: one of 5 alpha texels is 5 bytes, where the default alignment of 4
  // would read 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, texture.width, texture.height, 0, alpha ? GL_RED : GL_RGBA,
               GL_UNSIGNED_BYTE, target ? nullptr : texture.bytes.data());
  if (alpha) {
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
      // Alpha textures read as white with the stored byte as alpha: 0.5 gives (1, 1, 1, 0.5).
      glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  }
  const GLint filter = texture.filter == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  // Must be set even without mipmaps, because OpenGL's default filter expects them and the texture
  // would count as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
  for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  // Comes after `glTexImage2D`, as the framebuffer needs an image that already has its size.
  if (target) MakeTarget(gpu, texture.width, texture.height);
  return gpu;
}

}  // namespace vandrel
