#pragma once

#include <array>
#include <optional>

#include "framework/singleton_behaviour.h"

namespace vandrel {

class TranslationSource;

namespace LanguageUtility {

/// In the order of the settings; the names are those of assets/languages.json.
inline constexpr std::array<std::string_view, 10> LanguageList{"English", "日本語",     "繁體中文",         "简体中文",
                                                               "한국어",  "Tiếng Việt", "bahasa Indonesia", "हिन्दी",
                                                               "ภาษาไทย", "Русский"};
inline constexpr int kTraditionalChinese = 2;
inline constexpr int kSimplifiedChinese = 3;

inline bool Exists(int index) { return index >= 0 && index < std::ssize(LanguageList); }
/// The language that a first run picks for a system locale such as "zh_TW"; never Hindi.
std::optional<int> IndexForLocale(std::string_view locale);

/// An index out of range stands for the first language.
void SetLanguage(int index);
/// An unknown name changes nothing.
void SetLanguage(std::string_view name);

}  // namespace LanguageUtility

class LanguageTextUtility : public SingletonBehaviour<LanguageTextUtility> {
 public:
  static const TranslationSource& languageSource();
  /// In the language of the settings; empty for an unknown term.
  static std::string GetTermTextCurrentLanguage(std::string_view termName);
};

}  // namespace vandrel
