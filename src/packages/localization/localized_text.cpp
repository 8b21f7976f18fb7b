/*
 * Writes a translated term into the `Text` beside it, at construction, for a new term and whenever
 * the language or the sheets change.
 */
#include "packages/localization/localized_text.h"

#include "engine/ui/text.h"
#include "packages/localization/localization.h"

namespace vandrel {

LocalizedText::LocalizedText(std::string term, std::vector<std::string> arguments) {
  // This already writes to the `Text`, which must exist by now.
  SetTerm(std::move(term), std::move(arguments));
  Localization::Changed().Add(*this, &LocalizedText::Refresh);
}

void LocalizedText::SetTerm(std::string newTerm, std::vector<std::string> newArguments) {
  term = std::move(newTerm);
  arguments = std::move(newArguments);
  Refresh();
}

void LocalizedText::Refresh() { object.Get<Text>()->text = Localization::Translate(term, arguments); }

}  // namespace vandrel
