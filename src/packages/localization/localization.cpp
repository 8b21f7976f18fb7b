/*
 * Loads the languages and their translation sheets, and looks up terms in the current language.
 * The state is shared by the whole process. Sheets are checked strictly as they are imported, so a
 * lookup can index a term's texts by language without checking again. Listeners hear of a change
 * after a successful reload or a switch of language.
 */
#include "packages/localization/localization.h"

#include "engine/core/process_state.h"
#include "engine/storage/assets.h"
#include "engine/ui/text.h"

namespace vandrel {
namespace {

/// The pieces between separators, without the space around them.
std::vector<std::string> Split(std::string_view text, char separator) {
  constexpr std::string_view kSpace = " \t\r";
  std::vector<std::string> pieces;
  // The `<=` keeps an empty last piece: "a|" gives "a" and "". Even an empty text gives one piece,
  // so callers may take the first.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    std::string_view piece = text.substr(start, end - start);
    piece.remove_prefix(std::min(piece.find_first_not_of(kSpace), piece.size()));
    // For a piece of nothing but space the search finds nothing, and adding 1 wraps round to 0,
    // which leaves it empty.
    pieces.emplace_back(piece.substr(0, piece.find_last_not_of(kSpace) + 1));
    start = end + 1;
  }
  return pieces;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // Steps over what it has put in, so a replacement that contains `from` is not replaced again.
  // `from` must not be empty.
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
}

TranslationSource ReadSheets() {
  std::vector<LanguageInfo> languages;
  ReadAssetInto("languages.json", languages);
  if (languages.empty()) throw FatalError("assets/languages.json: there is no language");
  // The order in languages.json is also the order of the texts on each sheet line.
  TranslationSource source(std::move(languages));
  for (const std::string& path : ListAssets("translations")) source.Import(ReadAsset(path), "assets/" + path);
  return source;
}

struct LocalizationState {
  // Must stay above `language`, which is initialised from it.
  TranslationSource source = ReadSheets();
  std::string language = source.Languages().front().name;
  Event<> changed;
};

LocalizationState& State() { return ProcessState<LocalizationState>(); }

}  // namespace

void TranslationSource::Import(std::string_view sheet, std::string_view file) {
  int number = 0;
  for (const std::string& line : Split(sheet, '\n')) {
    // Blank lines and remarks count too, so that errors give the line's true number in the file.
    ++number;
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> texts = Split(line, '|');
    const std::string term = texts.front();
    texts.erase(texts.begin());
    const auto fail = [&](std::string_view reason) {
      throw FatalError(fmt::format("{}:{}: \"{}\" {}", file, number, term, reason));
    };
    // With two languages a line needs a term and two texts, none of them empty.
    if (texts.size() != languages.size() || std::ranges::count(texts, "") > 0) {
      fail(fmt::format("needs one text for each of the {} languages", languages.size()));
    }
    // Sheets are split at real line breaks, so a text writes its own as a backslash and an n,
    // converted only after the split.
    for (std::string& text : texts) ReplaceAll(text, "\\n", "\n");
    // All sheets fill the same map, so a term may not appear twice even in different files.
    if (!terms.emplace(term, std::move(texts)).second) fail("is defined twice");
  }
}

std::optional<int> TranslationSource::LanguageIndex(std::string_view language) const {
  const auto found = std::ranges::find(languages, language, &LanguageInfo::name);
  return found == languages.end() ? std::nullopt : std::optional<int>(found - languages.begin());
}

std::vector<std::string> TranslationSource::Terms() const {
  std::vector<std::string> names;
  for (const auto& [name, texts] : terms) names.push_back(name);
  return names;
}

std::optional<std::string> TranslationSource::Find(std::string_view term, std::string_view language) const {
  const auto found = terms.find(term);
  const std::optional<int> index = LanguageIndex(language);
  return found != terms.end() && index ? std::optional(found->second[*index]) : std::nullopt;
}

const TranslationSource& Localization::Source() { return State().source; }

void Localization::Reload() {
  try {
    // The new source is built completely before it is assigned, so a faulty sheet leaves the old
    // translations in use, and listeners are not called.
    State().source = ReadSheets();
  } catch (const FatalError& error) {
    return LogError("The translations were kept as they were: {}", error.what());
  }
  State().changed();
}

bool Localization::HasLanguage(std::string_view name) { return Source().LanguageIndex(name).has_value(); }

const std::string& Localization::CurrentLanguage() { return State().language; }

void Localization::SetCurrentLanguage(std::string_view name) {
  const std::optional<int> index = Source().LanguageIndex(name);
  // An unknown or already current language changes nothing and raises no event.
  if (!index || name == CurrentLanguage()) return;
  State().language = name;
  Text::SetDefaultLanguage(Source().Languages()[*index].tag);
  // Comes last, so that listeners already find the new language in place.
  State().changed();
}

Event<>& Localization::Changed() { return State().changed; }

std::string Localization::Translate(std::string_view term, const std::vector<std::string>& arguments) {
  std::optional<std::string> text = Source().Find(term, CurrentLanguage());
  // A missing term is reported and shown as its own name, so the caller still has something to
  // display.
  if (!text) {
    ReportFault(nullptr, fmt::format("there is no term \"{}\"", term));
    return std::string(term);
  }
  // Doubled braces stand for literal ones, so the first argument replaces every "{0}" in the text.
  for (size_t i = 0; i < arguments.size(); ++i) ReplaceAll(*text, fmt::format("{{{}}}", i), arguments[i]);
  return *text;
}

}  // namespace vandrel
