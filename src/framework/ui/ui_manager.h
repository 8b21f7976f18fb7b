#pragma once

#include <map>

#include "engine/ui/canvas.h"
#include "framework/singleton_behaviour.h"
#include "framework/ui/menu/selectable_button_parent.h"
#include "framework/ui/ui_animation.h"
#include "packages/bars/value_bar.h"
#include "world/zone_type.h"

namespace vandrel {

/// The HUD of a play scene, on its canvas. Whatever owns a situation shows that situation's panel.
class UIManager : public SingletonSerializedBehaviour<UIManager> {
 public:
  /// Switches the HUD, the health bar and the touch controls together. Off also releases the latched touch buttons.
  static void CanvasEnabled(bool enabled);
  /// Hides the panels at once, whatever `flag` says.
  static void SetActive(bool flag, const Refs<UIAnimation>& panels);

  /// Shows the zone's caution and offers its action; (false, `Other`) when the player has left every zone.
  void ZoneButtonActive(bool active, ZoneType zone);

  Ref<vandrel::Canvas> Canvas;
  Ref<SelectableButtonParent> MenuParent;
  Ref<vandrel::FadeIn> FadeIn;

  Ref<vandrel::Canvas> DeerHPBarCanvas;
  /// In percent. An `IconRow` on the same object shows it as hearts.
  Ref<ValueBar> HPBar;
  Ref<UIAnimation> DiedPanel;
  /// The offer on the death panel to keep the equipment.
  Ref<UIAnimation> WeaponSaveButton;

  /// The neck's aim mark.
  Ref<Image> ShotTargetImage;
  /// Its children are the rocket pods' target marks.
  Ref<Object> MissileTargetParent;
  Ref<UIAnimation> TargetRobo;
  /// The ring that fills while equipment is being taken off.
  Ref<Image> UnequipTimer;

  // Prompts.
  Ref<UIAnimation> MenuGuid, RideButton, GetOffButton, HaveButton, GetUpButton, ZoneButton, EquipButton, UnequipButton;
  Ref<UIAnimation> RoboButton, CamDistanceButton, BeDeerButton, JumpButton, UpDownButton, FlightUnitButton;
  Ref<UIAnimation> DragonFlyButton, SushiExplodeButton, CivilButtonsPanel;

  // Notices.
  Ref<UIAnimation> CautionZone_Reset, CautionZone_Dog, CautionZone_TimeTravel;
  Ref<UIAnimation> EnemyEditorVoice, DevelopperComment, UnderDevMark;
  Ref<UiRect> CivilPanel;
  Refs<Object> CivilDeerifyTexts;
  std::map<ZoneType, Ref<Object>> ZoneImages;

  // Shown from the start.
  Ref<UIAnimation> TutorialPanel, ThirilLevel;

 private:
  void OnWake() override;
};

}  // namespace vandrel
