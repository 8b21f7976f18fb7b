/*
 * Applies a language to the localization, then to the settings, and last to the selector's label
 * and logo. Waking runs this whole path with the stored index, while enabling only redraws from
 * the settings.
 */
#include "framework/ui/language/localize_english.h"

#include "engine/input/input.h"
#include "framework/save/save_data_manager.h"
#include "framework/ui/language/language_utility.h"
#include "framework/ui/settings/settings_manager.h"

namespace vandrel {

void VDropDown::SetValue(int index) {
  if (index >= 0 && index < std::ssize(labels)) label->text = labels[index]->text;
  buttonPanrent->SetActive(false);
}

void LocalizeEnglish::OnWake() {
  SaveDataManager::Instance()->Save(SaveKeyUtility::FirstLocalize, true);
  const int index = SettingsManager::Current().Language;
  Log("言語index ; {}", index);
  SetLanguage(index);
}

void LocalizeEnglish::OnEnable() { Show(SettingsManager::Current().Language); }

void LocalizeEnglish::SetLanguage(int index) {
  // The fallback is the language of a default-constructed Settings, which must itself be a listed
  // index because LanguageList is read with it below.
  if (!LanguageUtility::Exists(index)) index = Settings().Language;
  LanguageUtility::SetLanguage(index);
  Log("{}に設定", LanguageUtility::LanguageList[index]);
  if (Settings* settings = SettingsManager::DSettings()) settings->Language = index;
  SettingsManager::Save();
  Show(index);
}

void LocalizeEnglish::Show(int index) {
  dropdown->SetValue(index);
  const bool traditional = index == LanguageUtility::kTraditionalChinese;
  const bool simplified = index == LanguageUtility::kSimplifiedChinese;
  // Exactly one of the three logos ends up active: index 2 shows the traditional one, 3 the
  // simplified one, and 0 or 1 the normal one.
  logo_C_Tra->SetActive(traditional);
  logo_C_Sim->SetActive(simplified);
  logo_Normal->SetActive(!traditional && !simplified);
}

void LocalizeCommand::UpdateMe() {
  if (Input::KeyState(Key::Num1).WasPressed()) Localize_English();
  if (Input::KeyState(Key::Num2).WasPressed()) Localize_Japanese();
}

}  // namespace vandrel
