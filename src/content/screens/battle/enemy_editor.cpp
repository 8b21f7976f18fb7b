#include "combat/enemy_editor_manager.h"
#include "content/screens/battle/battle_screens.h"
#include "content/screens/kit/menu_kit.h"
#include "engine/ui/widgets/input_field.h"
#include "framework/ui/menu/menu_manager.h"
#include "framework/ui/menu/selectable_button_group.h"
#include "world/enemy_manager.h"

namespace vandrel {
namespace {

constexpr DisasterLevel kLevels[] = {DisasterLevel::D, DisasterLevel::C, DisasterLevel::B, DisasterLevel::A};
constexpr int kColumns = std::size(kLevels);
constexpr float kCellWidth = 92;
constexpr float kMenuWidth = 230;
constexpr float kGridHeight = 500;
constexpr float kCellGap = 6;

/// Every type that some wave lists, in order of first appearance.
std::vector<EnemyType> ListedTypes() {
  std::vector<EnemyType> types;
  for (const DisasterLevel level : kLevels) {
    for (const EnemySpawnCount& entry : EnemyManager::SpawnList()[level].EnemySpawnCountList) {
      if (std::ranges::count(types, entry.enemyType) == 0) types.push_back(entry.enemyType);
    }
  }
  return types;
}

void AddCell(Object& row, DisasterLevel level, EnemyType type) {
  Object& cell = AddGroup(row, "Cell", Place::Sized(kCellWidth, 0));
  InputField& field = AddInputField(cell, fmt::format("{} at {}", EnumName(type), EnumName(level)), {});
  field.lengthLimit = 3;
  auto& changer = field.object.Add<EnemyCountChanger>();
  changer.disasterLevel = level;
  changer.enemyType = type;
  field.editEnded.Add(changer, &EnemyCountChanger::ValueChanged);

  SelectableButton& entry = MakeSelectable(cell);
  entry.nextUp = -kColumns;
  entry.nextDown = kColumns;
  entry.nextLeft = -1;
  entry.nextRight = 1;
  entry.ChoosedEvent.Add(changer, &EnemyCountChanger::SelectInputField);
}

void FillGrid(Object& grid) {
  Object& heading = AddRow(grid, "Levels", RowPlace(36), kCellGap);
  AddLabel(heading, "hud.level", {}, {.size = Theme::SmallSize, .color = Theme::FaintInk, .align = Anchor::Right});
  for (const DisasterLevel level : kLevels) {
    AddIcon(heading, fmt::format("Level{}", EnumName(level)), Place::Sized(kCellWidth, 30), Theme::Accent);
  }
  for (const EnemyType type : ListedTypes()) {
    Object& row = AddRow(grid, std::string(EnumName(type)), {}, kCellGap);
    AddLabel(row, NameOf(type), {}, {.size = 24, .align = Anchor::Left});
    for (const DisasterLevel level : kLevels) AddCell(row, level, type);
  }
}

/// Pales one half of the panel; a click on it brings the focus there.
Object& AddCover(Object& half, std::string name, std::function<void()> onClick) {
  Image& cover = AddPlate(half, std::move(name), Theme::Paper.WithAlpha(0.45f), Place::Fill(-kCellGap));
  cover.catchesPointer = true;
  cover.object.Add<Button>().clicked.Add(std::move(onClick));
  return cover.object;
}

/// An editor's dialog and its two halves.
struct Halves {
  Object& root;
  Object& menu;
  Object& grid;
};

/// The menu control brings the pause menu, which comes over the editor. `onBack` answers the back control.
void MakeEditorModal(Object& root, std::function<void()> onBack) {
  ModalScreen& screen = MakeModal(root, "controls.menu", std::move(onBack));
  screen.onMenu = [] {
    if (const Ref<MenuManager> menu = MenuManager::Instance()) menu->DoMenu(true);
  };
  screen.menuMayCover = true;
}

/// A closed dialog of `editor`'s: its menu on the left, the counts of the era's waves on the right.
/// With `backButton`, the grid starts with a button that gives the focus back to the menu.
Halves AddPanel(Object& screen, EnemyEditorPanel& editor, std::string name, bool backButton) {
  const Dialog dialog = AddDialog(screen, std::move(name), "editor.title", 920);
  editor.CanvasGroup = dialog.root.Get<CanvasGroup>();
  ShowCanvasGroup(*editor.CanvasGroup, false);
  Object& halves = AddRow(dialog.body, "Halves", RowPlace(kGridHeight), 2 * Theme::Gap);

  Object& left = AddGroup(halves, "Menu Half", Place::Sized(kMenuWidth, 0));
  Object& menu = AddColumn(left, "Menu");
  editor.EnemyEditorMenuGroup = menu.Add<SelectableButtonGroup>();
  const auto edit = [&editor] { editor.ChangeSettings(true); };
  AddMenuButton(menu, "Edit Counts", "editor.edit", edit, {.icon = "Siren", .primary = true});
  AddMenuButton(menu, "Reset Counts", "editor.reset", [&editor] { editor.Reset(); }, {.icon = "Retry"});
  AddMenuButton(menu, "Close Editor", "editor.close", [&editor] { editor.PanelClose(); }, {.icon = "Close"});
  AddLabel(menu, "editor.hint", {}, {.size = Theme::SmallSize, .color = Theme::FaintInk, .align = Anchor::Bottom});

  Object& right = AddGroup(halves, "Grid Half");
  Object& grid = AddColumn(right, "Grid", {}, kCellGap);
  editor.EnemyEditorContentsGroup = grid.Add<SelectableButtonGroup>();
  if (backButton) {
    AddMenuButton(grid, "Back To Menu", "common.back", [&editor] { editor.ChangeSettings(false); },
                  {.icon = "ArrowLeft"});
  }
  FillGrid(grid);
  return {dialog.root, left, right};
}

}  // namespace

void AddEnemyEditor(Scene& scene) {
  Object& screen = AddScreen(scene.Create("Enemy Editor"), CanvasOrder::Menu);
  auto& editor = screen.Add<EnemyEditorManager>();
  const Halves halves = AddPanel(screen, editor, "Enemy Editor Panel", false);
  editor.editorButtonCover = AddCover(halves.menu, "Menu Cover", [&editor] { editor.ChangeSettings(false); });
  editor.editorCover = AddCover(halves.grid, "Grid Cover", [&editor] { editor.ChangeSettings(true); });
  // The pause menu closes this one as it opens; the back control leaves the counts for the menu half.
  MakeEditorModal(halves.root, [&editor] { editor.ChangeSettings(false); });
}

void AddFutureEnemyEditor(Scene& scene) {
  // The pause menu leaves this panel open: it comes over it, and the panel is there again when it closes.
  Object& screen = AddScreen(scene.Create("Future Enemy Editor"), CanvasOrder::Menu - 1);
  auto& editor = screen.Add<EnemyEditorManagerFuture>();
  // Without covers, and out of the cancel key's reach, its grid needs a way back to the menu of its own.
  MakeEditorModal(AddPanel(screen, editor, "Future Enemy Editor Panel", true).root, {});
}

}  // namespace vandrel
