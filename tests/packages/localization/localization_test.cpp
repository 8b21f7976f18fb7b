/*
 * Checks the translation table, its text format and the labels that show it. The first test goes
 * through every term in every language and typesets it, so a bad entry is named in the failure.
 * The others import a small sheet by hand and switch the language under a hidden label.
 */
#include "packages/localization/localization.h"

#include <regex>
#include <set>

#include "engine/ui/text.h"
#include "engine/ui/text/typesetter.h"
#include "packages/localization/localized_text.h"
#include "support/widget_test.h"

namespace vandrel {
namespace {

using LocalizationTest = WidgetTest;

// Collects marks such as {0} as a set, so languages may order or repeat them differently: "{0} of
// {1}" and "{1}: {0}" count as equal.
std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex kPlaceholder(R"(\{\d\})");
  return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), {}};
}

TEST_F(LocalizationTest, EveryTermHasAllTenLanguagesWithTheSameArgumentsAndNoMissingGlyph) {
  const TranslationSource& source = Localization::Source();
  ASSERT_EQ(source.Languages().size(), 10u);
  ASSERT_FALSE(source.Terms().empty());
  for (const std::string& term : source.Terms()) {
    const std::set<std::string> arguments = Placeholders(source.Find(term, "English").value());
    for (const LanguageInfo& language : source.Languages()) {
      const std::string text = source.Find(term, language.name).value();
      const TextBlock block = Typeset({.text = text, .language = language.tag, .fontSize = 20, .room = Vec2(kFit)});
      EXPECT_EQ(Placeholders(text), arguments) << term << " in " << language.name;
      // Glyph id 0 is what a font gives for a character it lacks, so a single one fails the term.
      EXPECT_TRUE(!block.glyphs.empty() && std::ranges::count(block.glyphs, 0u, &PlacedGlyph::id) == 0)
          << term << " in " << language.name;
    }
  }
}

TEST(TranslationSourceTest, ReadsASheetAndRefusesGapsAndRepeats) {
  TranslationSource source({{"One", "a"}, {"Two", "b"}});
  // Covers a comment, a blank line, CRLF line ends and padded cells. The backslash and n in the
  // cell are two characters that must become one line break.
  source.Import("# note\r\n\r\nhello | hi\\nthere |  yo \r\n", "sheet");
  EXPECT_EQ(source.Find("hello", "One"), "hi\nthere");
  EXPECT_EQ(source.Find("hello", "Two"), "yo");
  EXPECT_FALSE(source.Find("hello", "Three") || source.Find("bye", "One"));
  // A missing cell, an empty cell, one cell too many, and a term that the import above has already
  // added.
  for (const char* bad : {"bye | only", "bye | | second", "bye | 1 | 2 | 3", "hello | 1 | 2"}) {
    EXPECT_THROW(source.Import(bad, "sheet"), FatalError) << bad;
  }
}

TEST_F(LocalizationTest, LabelsFollowTheLanguageEvenWhileHidden) {
  Text& label = AddRect(screen, "Label").object.Add<Text>();
  label.object.Add<LocalizedText>("common.yes");
  label.object.SetActive(false);
  EXPECT_EQ(label.text, "Yes");
  Localization::SetCurrentLanguage("Русский");
  // No language has this name, so the previous choice must stay in force.
  Localization::SetCurrentLanguage("Deerish");
  EXPECT_EQ(label.text, "Да");

  // The unknown term is reported as one fault, yet the call still answers with the term itself.
  expectedFaults = 1;
  EXPECT_EQ(Localization::Translate("no.such.term"), "no.such.term");
}

}  // namespace
}  // namespace vandrel
