#pragma once

// The languages are listed in assets/languages.json. Every file in assets/translations/ is a sheet with one term a
// line: its name, then its text in each language in the order of that list, all separated by `|`. `\n` breaks a line,
// `{0}` stands for an argument, and a line that starts with `#` is a comment.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace vandrel {

struct LanguageInfo {
  /// In the language itself.
  std::string name;
  /// Such as "zh-TW".
  std::string tag;

  void Fields(auto& field) {
    field("name", name);
    field("tag", tag);
  }
};

/// Terms and their texts.
class TranslationSource {
 public:
  TranslationSource() = default;
  explicit TranslationSource(std::vector<LanguageInfo> languages) : languages(std::move(languages)) {}

  /// Adds the terms of a sheet. Throws `FatalError`, naming `file` and the line, for a term that is already known or
  /// lacks a language.
  void Import(std::string_view sheet, std::string_view file);

  const std::vector<LanguageInfo>& Languages() const { return languages; }
  /// By name; nothing for an unknown one.
  std::optional<int> LanguageIndex(std::string_view language) const;
  std::vector<std::string> Terms() const;
  /// Nothing when the term or the language is unknown.
  std::optional<std::string> Find(std::string_view term, std::string_view language) const;

 private:
  std::vector<LanguageInfo> languages;
  std::map<std::string, std::vector<std::string>, std::less<>> terms;
};

namespace Localization {

/// The packaged sheets, read on first use.
const TranslationSource& Source();
/// Reads them again and refreshes every text. A bad sheet is logged and changes nothing.
void Reload();

bool HasLanguage(std::string_view name);
/// The first language until another is set.
const std::string& CurrentLanguage();
/// An unknown name changes nothing.
void SetCurrentLanguage(std::string_view name);
/// Raised after the language or the sheets changed.
Event<>& Changed();

/// The term in the current language, with its arguments filled in. An unknown term is a fault, and answers its name.
std::string Translate(std::string_view term, const std::vector<std::string>& arguments = {});

}  // namespace Localization
}  // namespace vandrel
