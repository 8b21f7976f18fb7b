/*
 * Turns game state, chiefly distances, clocks and chance, into material properties. Each component
 * works alone: it reads its inputs anew on each update and writes the result to a material.
 * `DistanceScaling` needs its start to run first, since each frame adds to the size read there.
 */
#include "world/effects/shader_feeds.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "player/v_hitbox.h"
#include "player/vandrel_manager.h"

namespace vandrel {

// 0.25 becomes 2.5, then 2, then 0.2, whereas 0.75 goes up to 0.8.
float RoundToTenth(float value) { return std::nearbyint(value * 10) / 10; }

void PosToShader::UpdateMe() {
  const Ref<VandrelManager> player = VandrelManager::Instance();
  const bool invincible = player && player->VHitboxScript && player->VHitboxScript->IsInvincible;
  const Ref<Object>& target = invincible ? positionTargetTransform_Damaged : positionTargetTransform;
  if (!target) return;
  for (const Ref<Renderer>& renderer : RendererList) {
    if (renderer && renderer->SharedMaterial())
      renderer->SharedMaterial()->Set("_ObjectPosition", Vec4(target->Position(), 0));
  }
}

void TransparentShaderController::OnStart() {
  if (const Ref<Camera> camera = Camera::Main()) camTransform = camera->object;
}

void TransparentShaderController::UpdateMe() {
  if (!camTransform || !smeshRenderer) return;
  const float d = Distance(object.Position(), camTransform->Position());
  smeshRenderer->OwnMaterial().SetColor(d < tStartDistance ? Color(1, 1, 1, d / tStartDistance) : kWhite);
}

void DistanceScaling::OnStart() { initialSize = renderObject->SharedMaterial()->GetFloat("_LineSize"); }

void DistanceScaling::OnFrame() {
  dist = Distance(object.Position(), renderObject->object.Position());
  // `minDistance` only gates the growth, and the ratio is measured from zero: with limits of 2 and
  // 10 it is 0 at 1.9 and 0.2 at 2.
  normalizedDistance = dist < minDistance ? 0 : dist / maxDistance;
  scaledAmount = scalingAmount * normalizedDistance;
  scaledSize = initialSize + scaledAmount;
  renderObject->SharedMaterial()->Set("_LineSize", scaledSize);
}

void LightFlicker::OnFrame() {
  for (const auto& material : materials) {
    if (!material || !material->Has("_Emission")) continue;
    e = material->GetFloat("_Emission");
    // A threshold, not a rate: at 0.99 about one frame in a hundred passes, and a higher value
    // flickers less often.
    if (Random().Value() <= flickPercent) continue;
    e = e != emissive ? emissive : 0;
    material->Set("_Emission", e);
  }
}

void ScrollUV::OnFrame() {
  if (!meshRenderer || !meshRenderer->SharedMaterial()) return;
  // At a frequency of 3 the rounded value grows by 0.1 every 0.3 seconds, so a higher frequency
  // scrolls more slowly.
  offset = scrollSpeed * RoundToTenth(Time::Real() / static_cast<float>(frequency));
  meshRenderer->SharedMaterial()->textureOffset = offset;
}

void scroll_uv::OnFrame() {
  offset = scrollSpeed * RoundToTenth(Time::Now() / static_cast<float>(frequency));
  if (scrollMat) scrollMat->textureOffset = {offset, 0};
}

void GamingFlash::OnFrame() {
  // The click or touch that starts it only swaps the material; colours begin on a later frame.
  if (!started) {
    if (!Input::Mouse(MouseButton::Left).WasPressed() && Input::Touches().empty()) return;
    started = true;
    if (const Ref<SkinnedMeshRenderer> skin = object.Get<SkinnedMeshRenderer>()) skin->SetMaterial(material);
    return;
  }
  if (Time::Now() - lastFlash <= interval) return;
  lastFlash = Time::Now();
  if (material) material->SetColor(Color::FromHsv({Random().Value(), 1, Random().Value()}).WithAlpha(1));
}

}  // namespace vandrel
