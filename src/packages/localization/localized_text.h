#pragma once

#include "engine/core/component.h"

namespace vandrel {

/// Keeps the `Text` on its object showing a term in the current language, also while the object is inactive. Add it
/// after the `Text`.
class LocalizedText : public Component {
 public:
  explicit LocalizedText(std::string term, std::vector<std::string> arguments = {});

  const std::string& Term() const { return term; }
  void SetTerm(std::string newTerm, std::vector<std::string> newArguments = {});

 private:
  void Refresh();

  std::string term;
  std::vector<std::string> arguments;
};

}  // namespace vandrel
