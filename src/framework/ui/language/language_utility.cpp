/*
 * Turns a language index or a system locale into something the localization package can use.
 * Indexes from callers and from the settings go through one lookup that falls back to entry 0, so
 * a number out of range still yields a listed name.
 */
#include "framework/ui/language/language_utility.h"

#include "framework/ui/settings/settings_manager.h"
#include "packages/localization/localization.h"

namespace vandrel {
namespace {

/// The first match counts, so a locale with a region comes before its bare language.
constexpr std::pair<std::string_view, int> kLocales[] = {
    {"en", 0}, {"ja", 1}, {"zh_TW", 2}, {"zh_HK", 2}, {"zh_MO", 2}, {"zh_Hant", 2},
    {"zh", 3}, {"ko", 4}, {"vi", 5},    {"id", 6},    {"th", 8},    {"ru", 9},
};

std::string_view NameOf(int index) { return LanguageUtility::LanguageList[LanguageUtility::Exists(index) ? index : 0]; }

}  // namespace

std::optional<int> LanguageUtility::IndexForLocale(std::string_view locale) {
  for (const auto& [tag, index] : kLocales) {
    // The tag must be the whole locale or be followed by an underscore. "zh_TW" matches its own
    // entry and gives 2, "zh_CN" gets past the regional entries to "zh" and gives 3, and "idx"
    // does not match "id".
    if (locale.starts_with(tag) && (locale.size() == tag.size() || locale[tag.size()] == '_')) return index;
  }
  return std::nullopt;
}

void LanguageUtility::SetLanguage(int index) { SetLanguage(NameOf(index)); }
void LanguageUtility::SetLanguage(std::string_view name) { Localization::SetCurrentLanguage(name); }

const TranslationSource& LanguageTextUtility::languageSource() { return Localization::Source(); }

std::string LanguageTextUtility::GetTermTextCurrentLanguage(std::string_view termName) {
  return languageSource().Find(termName, NameOf(SettingsManager::Current().Language)).value_or("");
}

}  // namespace vandrel
