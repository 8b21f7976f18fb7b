#pragma once

#include <array>

#include "framework/update_from_ex.h"
#include "player/skin_type.h"

namespace vandrel {

class Material;
class Renderer;

/// The player's look, which is two switches. The state picks one of three bodies by their objects' activity; the skin
/// replaces the deer on them, by switching its renderers.
class VMesh : public UpdateFromEx {
 public:
  /// Tiger, bear, you and giraffe.
  using SkinSets = std::array<Ref<Object>, 4>;

  VMesh() : UpdateFromEx(UpdateOrder::Static) {}

  Ref<Renderer> NormalSMR, RideSMR, HumanSMR, BreadSMR;
  /// Plain and flashing.
  std::array<std::shared_ptr<Material>, 2> AntlersMaterialSet;
  /// The usual ones, and those worn in space.
  std::array<Ref<Renderer>, 2> Antlers;
  /// Below the objects of `NormalSMR` and `HumanSMR`, so that they come and go with the state.
  SkinSets DLC_NormalSet, DLC_HumanSet;
  Event<SkinType> skinChanged;

  /// The place of a skin in `SkinSets`.
  static int SetIndex(SkinType skin) { return static_cast<int>(skin) - static_cast<int>(SkinType::Tiger); }

  SkinType CurrentSkinType() const { return _CurrentSkinType; }
  /// Changes no mesh.
  void SetCurrentSkinType(SkinType skin);
  /// Back to the deer; answers whether it was anything else.
  bool SkinReset(bool soundOn);
  void SkinChange_ByType(SkinType skin);
  void ChangeSkin_ByState();
  void AllMeshObjectHide();
  void AntlerFlash(bool flashing);
  void DeerMeshSetActive(bool active);
  void SkinSetActive_Index(int index, bool active);

 private:
  void OnStart() override;
  /// Shows the current skin.
  void Dress();

  SkinType _CurrentSkinType = SkinType::Deer;
};

}  // namespace vandrel
