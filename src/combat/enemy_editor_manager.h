#pragma once

#include <map>
#include <optional>

#include "combat/disaster_enemy_struct.h"
#include "framework/singleton_behaviour.h"

namespace vandrel {

class InputField;
class SelectableButtonGroup;

/// What both editors of wave sizes are: a panel of two halves, a menu and a grid of counts, over the one saved set of
/// overrides.
class EnemyEditorPanel {
 public:
  using Counts = std::map<DisasterEnemyStruct, int>;

  /// `count` held within what a wave may have of that type.
  static int Limited(int count, EnemyType enemyType);

  Ref<class CanvasGroup> CanvasGroup;
  Ref<SelectableButtonGroup> EnemyEditorMenuGroup;
  Ref<SelectableButtonGroup> EnemyEditorContentsGroup;

  /// Pauses the game, with the menu half in focus.
  virtual void PanelOpen();
  void PanelClose();
  /// Moves the focus to the grid, or back to the menu.
  virtual void ChangeSettings(bool isContents);

  /// The player's override, or else `count`.
  virtual int Count(int count, DisasterLevel disasterLevel, EnemyType enemyType);
  /// These three save at once.
  void ValueChanged(DisasterLevel disasterLevel, EnemyType enemyType, int count);
  void Reset();
  void SetEnemyCountDictionary(Counts counts);
  const Counts& EnemyCountDictionary();

 protected:
  ~EnemyEditorPanel() = default;

  bool IsEitherHalfOpen() const;
  void Load();
  void SetupChangers();

 private:
  std::optional<Counts> _EnemyCountDictionary;
};

/// The editor that the waves ask.
class EnemyEditorManager : public SingletonBehaviour<EnemyEditorManager>, public EnemyEditorPanel {
 public:
  /// Over the grid and over the menu: each dims its half while the other has the focus.
  Ref<Object> editorCover;
  Ref<Object> editorButtonCover;

  static bool IsOpen() { return Instance() && Instance()->IsEitherHalfOpen(); }

  void PanelOpen() override;
  /// Does nothing unless the half being left is open.
  void ChangeSettings(bool isContents) override;
  void ReloadData();

 private:
  void ShowCovers(bool isContents);
};

/// A panel without covers, whose overrides count in the normal era only.
class EnemyEditorManagerFuture : public SingletonBehaviour<EnemyEditorManagerFuture>, public EnemyEditorPanel {
 public:
  static bool IsOpen() { return Instance() && Instance()->IsEitherHalfOpen(); }

  int Count(int count, DisasterLevel disasterLevel, EnemyType enemyType) override;
};

/// One count of the grid, on its input field.
class EnemyCountChanger : public Component {
 public:
  DisasterLevel disasterLevel = DisasterLevel::E;
  EnemyType enemyType = EnemyType::Other;

  InputField& inputField();
  /// Shows what the next wave would send.
  void Setup();
  /// Takes typed text: anything but a number counts as 0.
  void ValueChanged(std::string text);
  void SetValueText(int count);
  void SelectInputField();

 private:
  void OnEnable() override { Setup(); }
};

}  // namespace vandrel
