#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/render/texture.h"

namespace vandrel {

enum class Blend { Opaque, Alpha, Additive };

/// How a surface is drawn. Things that share a mesh and a material are drawn together, so share them where you can.
///
/// Every property is a uniform of that name in the shader. The two stock shaders multiply the vertex colour by "_Color"
/// and "_MainTex". "unlit" takes the vertex alpha as opacity. "lit" takes it as glow (1 plain, 0.5 glows at night, 0
/// always glows), adds "_EmissionColor" while the keyword "_EMISSION" is on, and lets "_Emissive_Color" stand in for
/// the atmosphere's `nightGlow`.
class Material {
 public:
  using Value = std::variant<float, Vec4, Color, Mat4, std::shared_ptr<Texture>>;

  static std::shared_ptr<Material> Lit(Color color = kWhite, Blend blend = Blend::Opaque);
  /// Blended ones show both faces.
  static std::shared_ptr<Material> Unlit(Color color = kWhite, Blend blend = Blend::Opaque);
  /// A copy named like this one followed by "(Clone)".
  std::shared_ptr<Material> Clone() const;

  std::string name;
  /// A file in assets/shaders; surface.glsl there says what it is given.
  std::string shader = "lit";
  Blend blend = Blend::Opaque;
  bool doubleSided = false;
  /// Wins against a surface that it lies flat on.
  bool decal = false;
  /// Off for a marker that shows through walls.
  bool depthTest = true;
  /// Applied to the texture coordinates: scale first.
  Vec2 textureScale{1, 1};
  Vec2 textureOffset;

  bool Has(std::string_view property) const { return properties.contains(property); }
  void Set(const std::string& property, Value value) { properties[property] = std::move(value); }
  // A missing property reads as zero, white or null.
  float GetFloat(std::string_view property) const { return Get<float>(property); }
  Vec4 GetVector(std::string_view property) const { return Get<Vec4>(property); }
  Color GetColor(std::string_view property = "_Color") const { return Get<Color>(property); }
  std::shared_ptr<Texture> GetTexture(std::string_view property = "_MainTex") const {
    return Get<std::shared_ptr<Texture>>(property);
  }
  void SetColor(Color color) { Set("_Color", color); }
  void SetTexture(std::shared_ptr<Texture> texture) { Set("_MainTex", std::move(texture)); }

  /// A keyword is defined as a macro in the shader.
  void EnableKeyword(const std::string& keyword) { keywords.insert(keyword); }
  void DisableKeyword(const std::string& keyword) { keywords.erase(keyword); }
  bool HasKeyword(std::string_view keyword) const { return keywords.contains(keyword); }

  const auto& Properties() const { return properties; }
  const auto& Keywords() const { return keywords; }

 private:
  template <class T>
  T Get(std::string_view property) const {
    const auto found = properties.find(property);
    const T* value = found == properties.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T();
  }

  std::map<std::string, Value, std::less<>> properties;
  std::set<std::string, std::less<>> keywords;
};

/// The stock white shapes for particles, lines and marks.
enum class Stamp { Square, Glow, Disc, Ring, Star, Streak };

/// The shared unlit material that shows `stamp`. `Streak` is soft along its two long edges, for lines and trails.
std::shared_ptr<Material> StampMaterial(Stamp stamp, Blend blend = Blend::Alpha);

}  // namespace vandrel
