/*
 * Lets the player override how many enemies of each type a wave sends. A typed count is parsed,
 * limited, shown and stored under its disaster level and type, and the whole set is saved on each
 * change. Waves and grid fields read through Count, which falls back to the usual number when no
 * override exists. Each panel loads its copy of the set on first use and shares later changes with
 * the other panel.
 */
#include "combat/enemy_editor_manager.h"

#include <charconv>

#include "engine/ui/widgets/input_field.h"
#include "framework/save/save_data_manager.h"
#include "framework/time_scale_manager.h"
#include "framework/ui/menu/selectable_button_group.h"
#include "framework/ui/menu/selectable_button_parent.h"
#include "world/enemy_manager.h"
#include "world/era_manager.h"

namespace vandrel {
namespace {

// Outer spaces and leading plus signs are dropped, and the rest must be a whole number: " +12 "
// gives 12, while "12a" gives 0. Empty text and numbers too large for an int also give 0, because
// from_chars then leaves `count` untouched. "-5" passes as -5 and is raised to 0 by Limited.
int ParseCount(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" +"), text.size()));
  text = text.substr(0, text.find_last_not_of(' ') + 1);
  int count = 0;
  const char* end = text.data() + text.size();
  return std::from_chars(text.data(), end, count).ptr == end ? count : 0;
}

}  // namespace

// Clamps to a ceiling per type: 120 becomes 99 for Sheep but 10 for a type without its own case.
int EnemyEditorPanel::Limited(int count, EnemyType enemyType) {
  switch (enemyType) {
    case EnemyType::Sheep:
      return std::clamp(count, 0, 99);
    case EnemyType::Car_Panda:
      return std::clamp(count, 0, 50);
    case EnemyType::Rabbit:
      return std::clamp(count, 0, 20);
    default:
      return std::clamp(count, 0, 10);
  }
}

void EnemyEditorPanel::PanelOpen() {
  ShowCanvasGroup(*CanvasGroup, true);
  // The qualified call bypasses the override in EnemyEditorManager, which would return early here
  // if the grid half is not already open.
  EnemyEditorPanel::ChangeSettings(false);
  TimeScaleManager::ToZero();
}

void EnemyEditorPanel::PanelClose() {
  ShowCanvasGroup(*CanvasGroup, false);
  EnemyEditorMenuGroup->Close();
  EnemyEditorContentsGroup->Close();
  TimeScaleManager::ToOne();
}

void EnemyEditorPanel::ChangeSettings(bool isContents) {
  (isContents ? EnemyEditorMenuGroup : EnemyEditorContentsGroup)->Close();
  (isContents ? EnemyEditorContentsGroup : EnemyEditorMenuGroup)->Open();
}

bool EnemyEditorPanel::IsEitherHalfOpen() const {
  return EnemyEditorMenuGroup->IsOpen() || EnemyEditorContentsGroup->IsOpen();
}

int EnemyEditorPanel::Count(int count, DisasterLevel disasterLevel, EnemyType enemyType) {
  const Counts& overrides = EnemyCountDictionary();
  const auto found = overrides.find({disasterLevel, enemyType});
  // A stored 0 is a real override and sends none, unlike a missing entry. Only overrides are
  // limited; the usual `count` passes through as it is.
  return found == overrides.end() ? count : Limited(found->second, enemyType);
}

void EnemyEditorPanel::ValueChanged(DisasterLevel disasterLevel, EnemyType enemyType, int count) {
  // Edits a copy, since the accessor hands out a const reference and storing must go through the
  // setter to be saved and shared.
  Counts overrides = EnemyCountDictionary();
  overrides[{disasterLevel, enemyType}] = count;
  SetEnemyCountDictionary(std::move(overrides));
}

void EnemyEditorPanel::Reset() {
  Log("リセット");
  SetEnemyCountDictionary({});
  // Must follow the clearing, so that the fields read the usual counts again.
  SetupChangers();
}

const EnemyEditorPanel::Counts& EnemyEditorPanel::EnemyCountDictionary() {
  // An unset optional means not loaded yet. An empty map is a loaded set without overrides and is
  // not loaded again.
  if (!_EnemyCountDictionary) {
    Log("EnemyCountDictionary初期化");
    Load();
  }
  return *_EnemyCountDictionary;
}

void EnemyEditorPanel::SetEnemyCountDictionary(Counts counts) {
  _EnemyCountDictionary = std::move(counts);
  Log("セーブ");
  SaveDataManager::Instance()->Save(SaveKeyUtility::EnemyCountDictionary, *_EnemyCountDictionary);
  // A scene may hold both panels over the one saved set: the other one must not go on answering from, and later save
  // again, the copy it loaded before.
  const auto panels = {static_cast<EnemyEditorPanel*>(EnemyEditorManager::Instance().Get()),
                       static_cast<EnemyEditorPanel*>(EnemyEditorManagerFuture::Instance().Get())};
  for (EnemyEditorPanel* other : panels) {
    // A panel that has not loaded yet is skipped, as its first read will load the saved set.
    if (other && other != this && other->_EnemyCountDictionary) other->_EnemyCountDictionary = _EnemyCountDictionary;
  }
}

void EnemyEditorPanel::Load() {
  _EnemyCountDictionary = SaveDataManager::Instance()->Load(SaveKeyUtility::EnemyCountDictionary, Counts());
}

void EnemyEditorPanel::SetupChangers() {
  for (const auto& changer : EnemyEditorContentsGroup->object.GetAllInChildren<EnemyCountChanger>()) changer->Setup();
}

void EnemyEditorManager::PanelOpen() {
  EnemyEditorPanel::PanelOpen();
  ShowCovers(false);
}

void EnemyEditorManager::ChangeSettings(bool isContents) {
  // The covers change only together with the focus, so a refused switch leaves both as they were.
  if (!(isContents ? EnemyEditorMenuGroup : EnemyEditorContentsGroup)->IsOpen()) return;
  EnemyEditorPanel::ChangeSettings(isContents);
  ShowCovers(isContents);
}

void EnemyEditorManager::ReloadData() {
  // Replaces the copy in memory even if one was loaded, then refreshes the fields from it.
  Load();
  SetupChangers();
}

void EnemyEditorManager::ShowCovers(bool isContents) {
  editorCover->SetActive(!isContents);
  editorButtonCover->SetActive(isContents);
}

int EnemyEditorManagerFuture::Count(int count, DisasterLevel disasterLevel, EnemyType enemyType) {
  return EraManager::CurrentEra() == EraType::Normal ? EnemyEditorPanel::Count(count, disasterLevel, enemyType) : count;
}

InputField& EnemyCountChanger::inputField() { return *object.Get<InputField>(); }

void EnemyCountChanger::Setup() {
  const int usual = EnemyManager::SpawnList()[disasterLevel].EnemySpawnCount(enemyType);
  SetValueText(EnemyEditorManager::Instance()->Count(usual, disasterLevel, enemyType));
}

void EnemyCountChanger::ValueChanged(std::string text) {
  // Limited before it is shown and stored, so the field and the saved set agree: 75 typed for
  // Rabbit becomes 20 in both.
  const int count = EnemyEditorPanel::Limited(ParseCount(text), enemyType);
  SetValueText(count);
  EnemyEditorManager::Instance()->ValueChanged(disasterLevel, enemyType, count);
}

void EnemyCountChanger::SetValueText(int count) { inputField().SetValue(std::to_string(count)); }

void EnemyCountChanger::SelectInputField() { inputField().Focus(); }

}  // namespace vandrel
