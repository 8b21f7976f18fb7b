/*
 * Starts the boss track and puts a middle run of child objects in name order, by sorting a list
 * and writing the places back.
 */
#include "framework/ui/credits_sort.h"

#include "framework/ui/bgm_manager.h"

namespace vandrel {

void CreditsSort::OnWake() {
  BGMManager::PlayBGM_BossDeer();
  Initialize();
}

void CreditsSort::Initialize() {
  Refs<Object> lines = targetParent->Children();
  const int closingLine = static_cast<int>(lines.size()) - 1;
  // Ten lines with a start of 2 sort places 2 to 8; an empty parent returns here.
  if (startIndex < 0 || startIndex >= closingLine) return;
  std::ranges::stable_sort(lines.begin() + startIndex, lines.begin() + closingLine, {},
                           [](const Ref<Object>& line) { return line->Name(); });
  for (int i = startIndex; i < closingLine; ++i) lines[i]->SetSiblingIndex(i);
}

}  // namespace vandrel
