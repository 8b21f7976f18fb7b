/*
 * Picks the shader variant for a surface, the sky or the clouds, makes it current and sends its
 * uniforms. Each public function calls `Use` first, because setting a uniform acts on the program
 * in use, then `SetView` for the values they share, then adds its own. Uniforms that a program
 * lacks are passed over, so `SetView` can send the same set to all of them.
 */
#include "engine/render/gl/uniforms.h"

#include "engine/render/gl/gl.h"

namespace vandrel {
namespace {

/// A uniform rather than a macro, so that switching it on does not stop the game to compile a shader.
constexpr std::string_view kEmission = "_EMISSION";

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

const ShaderProgram& Use(const std::string& shader, const std::string& defines = "") {
  const ShaderProgram& program = ShaderProgram::Get(shader, defines);
  program.Use();
  return program;
}

// Keywords come out of a sorted set, so the order of enabling them does not matter. A textured
// material with keyword "FOO" in a view with shadows gives "FOO TEXTURED SHADOWS ".
std::string DefinesFor(const View& view, const Material& material, bool pointLit) {
  std::string defines;
  for (const std::string& keyword : material.Keywords()) {
    if (keyword != kEmission) defines += keyword + " ";
  }
  if (material.GetTexture()) defines += "TEXTURED ";
  if (view.worldToShadow && material.shader != "unlit") defines += "SHADOWS ";
  if (pointLit) defines += "POINT_LIGHTS ";
  return defines;
}

// Expects at most `View::kMaxPointLights` lights, the fixed size of both arrays.
void SetPointLights(const ShaderProgram& program, const View& view) {
  std::array<Vec4, View::kMaxPointLights> places, colors;
  for (size_t i = 0; i < view.pointLights.size(); ++i) {
    // The fourth component carries the inverse of the range, 0.1 for a range of 10.
    places[i] = {view.pointLights[i].position, 1 / view.pointLights[i].range};
    colors[i] = {view.pointLights[i].light, 0};
  }
  glUniform4fv(program.Location("pointPlaces"), places.size(), &places[0].x);
  glUniform4fv(program.Location("pointColors"), colors.size(), &colors[0].x);
}

void SetView(const ShaderProgram& program, const View& view) {
  const Air& air = view.air;
  program.Set("worldToClip", view.worldToClip);
  program.Set("eye", view.eye.position);
  program.Set("time", Time::Now());
  program.Set("toSun", view.toSun);
  program.Set("sunlight", view.sunlight);
  program.Set("ambientSky", Rgb(air.ambientSky));
  program.Set("ambientGround", Rgb(air.ambientGround));
  program.Set("zenith", Rgb(air.zenith));
  program.Set("horizon", Rgb(air.horizon));
  // The dot product of this plane with a world position is its share of fog. With fog from 20 to
  // 120, a point 70 ahead gets (70 - 20) / 100 = 0.5. The divisor is at least 1, so equal start
  // and end do not divide by zero.
  const Vec4 fogPlane(view.forward, -Dot(view.forward, view.eye.position) - air.fogStart);
  program.Set("fogPlane", view.fog ? fogPlane / Max(air.fogEnd - air.fogStart, 1) : Vec4());
  if (view.worldToShadow) {
    // Moves clip space, -1 to 1, into the 0 to 1 of texture coordinates and stored depth: -1
    // becomes 0 and 1 stays 1.
    program.Set("worldToShadow", Compose(Vec3(0.5f), {}, Vec3(0.5f)) * *view.worldToShadow);
    program.Set("shadowTexel", view.shadowTexel);
    program.Set("shadowMap", kShadowUnit);
  }
}

}  // namespace

void UseMaterial(const View& view, const Material& material, bool pointLit) {
  const ShaderProgram& program = Use(material.shader, DefinesFor(view, material, pointLit));
  SetView(program, view);
  if (pointLit) SetPointLights(program, view);
  // A program keeps its uniforms between uses, so a material without this property would otherwise
  // show the last one's colour. The loop over the properties comes later and overrides these
  // defaults.
  program.Set("_Color", kWhite);
  program.Set("_Emissive_Color", view.air.nightGlow);
  const bool emits = material.HasKeyword(kEmission) && material.Has("_EmissionColor");
  program.Set("emission", emits ? Rgb(material.GetColor("_EmissionColor")) : kZero);
  program.Set("uvTransform", Vec4(material.textureScale, material.textureOffset));
  // Additive surfaces fade to black in fog, since adding the horizon's colour would brighten what
  // is behind them.
  program.Set("fogColor", material.blend == Blend::Additive ? kZero : Rgb(view.air.horizon));
  program.Set("leastOpacity", material.blend == Blend::Opaque ? 1.f : 0.f);

  // Units are handed out from 0 in order of property name. A material may have at most seven
  // textures, units 0 to 6, before it reaches `kShadowUnit`.
  int unit = 0;
  for (const auto& [name, property] : material.Properties()) {
    std::visit(
        [&]<class T>(const T& value) {
          if constexpr (!std::is_same_v<T, std::shared_ptr<Texture>>) {
            program.Set(name, value);
          } else if (value) {
            // A null texture takes no unit.
            GpuTexture::Bind(*value, unit);
            program.Set(name, unit++);
          }
        },
        property);
  }
}

void UseSky(const View& view) {
  const Air& air = view.air;
  const ShaderProgram& program = Use("sky", air.stars > 0 ? "STARS" : "");
  SetView(program, view);
  // This element is 0 in a perspective projection and 1 in an orthographic one.
  const bool flat = view.projection[3][3] != 0;
  // In perspective the inverse is the half-width of the view at distance 1: an element of 2 gives
  // 0.5.
  program.Set("viewRight", view.eye.right * (flat ? 1 : 1 / view.projection[0][0]));
  program.Set("viewUp", view.eye.up * (flat ? 1 : 1 / view.projection[1][1]));
  program.Set("viewForward", view.forward);
  program.Set("sunDirection", Normalized(air.sunDirection));
  program.Set("moonDirection", Normalized(air.moonDirection));
  program.Set("sunColor", Rgb(air.sunColor));
  program.Set("stars", air.stars);
  program.Set("groundless", air.groundless ? 1.f : 0.f);
}

void UseClouds(const View& view) {
  const ShaderProgram& program = Use("clouds");
  SetView(program, view);
  program.Set("turn", Compose(kZero, AngleAxis(view.air.cloudYaw, kUp)));
  program.Set("cloudLight", Rgb(view.air.cloudLight));
  program.Set("cloudShade", Rgb(view.air.cloudShade));
}

}  // namespace vandrel
