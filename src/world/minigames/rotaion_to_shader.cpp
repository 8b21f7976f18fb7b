#include "world/minigames/rotaion_to_shader.h"

#include "engine/render/mesh_renderer.h"

namespace vandrel {

void RotaionToShader::SetupSkin(bool isDeer) {
  skinDeer->SetEnabled(isDeer);
  skinDog->SetEnabled(!isDeer);
}

void RotaionToShader::OnLateFrame() {
  const Quat rotation = object.Rotation();
  for (const Ref<MeshRenderer>& piece : {skinDeer, skinDog}) {
    if (!piece) continue;
    // A piece's material may be shared with what is cut along with it.
    Material& material = piece->SharedMaterial() ? *piece->SharedMaterial() : piece->OwnMaterial();
    material.Set("_Plane1Reverse", static_cast<float>(plane1Reverse));
    material.Set("_Plane2Reverse", static_cast<float>(plane2Reverse));
    material.Set("_Plane3Reverse", static_cast<float>(plane3Reverse));
    material.Set("_Normal1", Vec4(rotation * kRight, 0));
    material.Set("_Normal2", Vec4(rotation * kUp, 0));
    material.Set("_Normal3", Vec4(rotation * kForward, 0));
    // The planes meet where the piece's own origin is, at the cube's centre however the cell has turned.
    material.Set("_Center", Vec4(piece->object.Position(), 1));
  }
}

}  // namespace vandrel
