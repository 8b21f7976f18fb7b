/*
 * Builds the three panels that open over the title and connects their buttons to the TitleManager.
 * Each builder stores its panel in the manager's fields, through which the panels are later shown
 * and hidden. AddTitleDialogs must therefore run before CloseTitleDialogs, which follows those
 * references without checking them. The callbacks hold the manager by reference, so it has to
 * outlive the buttons.
 */
#include "content/screens/title/title_dialogs.h"

#include "content/screens/kit/menu_kit.h"
#include "framework/save/erase_data.h"

namespace vandrel {
namespace {

void DeleteDataDialog(Object& screen, TitleManager& title) {
  const Dialog dialog = AddDialog(screen, "Delete Data Panel", "title.delete", 680);
  AddLabel(dialog.body, "title.deleteQuestion", RowPlace(110));
  // The harmless answer comes first, since that is where the cursor goes.
  Object& answers = AddRow(dialog.body, "Answers");
  AddButton(answers, "Keep Data", "common.cancel", [&title] { title.ShowDeleteDataPanel(false); });
  // The erase function is itself the callback, so nothing here asks a second time or closes the
  // panel. The face is taken as an Image to recolour it and its shadow, which is the same red at
  // 0.7.
  Image& erase =
      *AddButton(answers, "Erase Data", "title.delete", EraseData::StaticEraseDataAll, {.icon = "Bin", .primary = true})
           .face.As<Image>();
  erase.color = Theme::Danger;
  erase.shadow.color = Theme::Danger * 0.7f;
  title.panel_DeleteData = dialog.root;
}

void HintDialog(Object& screen, TitleManager& title) {
  const Dialog dialog = AddDialog(screen, "Hint Mask", "title.hints", 820);
  // Only the first pair spells out its type; the others take theirs from it.
  for (const auto& [icon, term] :
       {std::pair{"Neck", "title.hintNeck"}, {"Siren", "title.hintWreck"}, {"Horse", "title.hintRide"}}) {
    Object& hint = AddGroup(dialog.body, "Hint", RowPlace(80));
    AddIcon(hint, icon, Place::At(Anchor::Left, {8, 0}, {64, 64}), Theme::Accent);
    AddLabel(hint, term, Place::Inset(96, 0, 0, 0), {.align = Anchor::Left});
  }
  title.forumLinkText =
      AddButton(dialog.body, "Forum", "title.forum", [&title] { title.OnOpenHint(); }, {.icon = "Speech"}).object;

  Object& footer = AddRow(dialog.body, "Footer");
  title.hinttoggle = AddWideToggle(AddFormRow(footer, "Hint Reminder", "title.hintOff", kSwitchWidth), "Hint Toggle");
  // The listener drops the new value and merely reports that the toggle changed.
  title.hinttoggle->changed.Add(title, [&title](bool) { title.onHintToggleChange(); });
  AddButton(footer, "Close Hints", "common.close", [&title] { title.OnClickHint(false); }, {.primary = true});
  // The mask is the whole dialog and the hint panel just its body. Hiding and closing below go by
  // the mask.
  title.panel_Mask = dialog.root;
  title.panel_Hint = dialog.body;
}

void AgeDialog(Object& screen, TitleManager& title) {
  const Dialog dialog = AddDialog(screen, "Age Panel", "title.age", 720);
  AddLabel(dialog.body, "title.ageNotice", RowPlace(170));
  AddButton(dialog.body, "Close Age", "common.ok", [&title] { title.OnClickCadpa(false); }, {.primary = true});
  title.panel_Cadpa = dialog.root;
}

}  // namespace

void AddTitleDialogs(Object& screen, TitleManager& title) {
  DeleteDataDialog(screen, title);
  HintDialog(screen, title);
  AgeDialog(screen, title);
  // The builders fill these references, so this comes last.
  for (const Ref<Object>& panel : {title.panel_DeleteData, title.panel_Mask, title.panel_Cadpa})
    panel->SetActive(false);
}

// The first two handlers run only for a panel that is open. OnClickCadpa(false) runs on every
// call, so it must cope with a panel that is already hidden.
void CloseTitleDialogs(TitleManager& title) {
  if (title.panel_DeleteData->ActiveSelf()) title.ShowDeleteDataPanel(false);
  if (title.panel_Mask->ActiveSelf()) title.OnClickHint(false);
  title.OnClickCadpa(false);
}

}  // namespace vandrel
