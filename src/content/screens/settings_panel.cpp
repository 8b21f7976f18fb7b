/*
 * Builds the settings panel: two columns of rows under a heading, a close button below them and a
 * question that guards the low load switch. Each row is registered with the manager under its
 * setting type, and that table is how the manager finds the widget of a setting. The rows carry no
 * values of their own here. The panel is built while active and hidden as the last step, and the
 * returned object opens it.
 */
#include "content/screens/settings_panel.h"

#include "content/screens/kit/menu_kit.h"
#include "framework/ui/debug/debug_manager.h"
#include "framework/ui/settings/setting_button.h"
#include "framework/ui/settings/setting_confirm.h"
#include "framework/ui/settings/settings_manager.h"

namespace vandrel {
namespace {

// Each column holds eight rows, which take 8 x 54 + 7 x 10 = 502 units. With the heading and the
// close button at 54 each that makes 610, which leaves 78 of the 688 for gaps and padding. Another
// row needs 64 more.
constexpr Vec2 kPanelSize{1180, 688};
constexpr float kRowHeight = 54;
constexpr float kRowGap = 10;
constexpr float kWideControl = 250;

/// Fills one column of the panel. A row's object is named after its type.
class RowBuilder {
 public:
  // Constructing a builder adds a new column to `columns`. Copying one does not: the copy refers
  // to the same column and manager, so builders can be passed by value.
  RowBuilder(Object& columns, SettingsGUIManager& manager)
      : column(AddColumn(columns, "Column", {}, kRowGap)), manager(manager) {}

  Object& column;

  void SliderRow(SettingType type, SettingRange range) {
    SettingButton& row = Row(type, SettingInputType::Slider, kWideControl);
    row.slider =
        AddSlider(row.object, row.object.Name() + " Slider", range.low, range.high, FormControl(kWideControl, 0));
    // Comes after the slider is set, because AddScript copies the widgets that the row has at that
    // moment. The same order holds in the other rows.
    AddScript(row, SettingScript::SettingType::Slider);
  }

  void ToggleRow(SettingType type) {
    SettingButton& row = Row(type, SettingInputType::Toggle, kSwitchWidth);
    row.toggle = AddWideToggle(row.object, "Switch");
    AddScript(row, SettingScript::SettingType::Toggle);
  }

  void TextRow(SettingType type, const Words& value) {
    SettingButton& row = Row(type, SettingInputType::Text, kWideControl);
    // The value is 214 wide and ends 52 units from the right edge, which leaves room for the
    // arrow.
    row.text = AddLabel(row.object, value, Place::At(Anchor::Right, {-52, 0}, {kWideControl - 36, 0}),
                        {.color = Theme::Accent * 0.85f, .align = Anchor::Right, .name = "Value"});
    Symbol(row.object, "Right");
    AddScript(row, SettingScript::SettingType::TextList);
  }

  // Has no widget to show a value, so it gets no SettingScript, but it is still registered under
  // its type.
  void ActionRow(SettingType type, const char* icon, std::function<void()> action) {
    SettingButton& row = Row(type, SettingInputType::Other, kSwitchWidth);
    Symbol(row.object, icon);
    row.ChoosedEvent.Add(std::move(action));
  }

  /// The navigation hides its entry, so that only the pointer works the switch.
  Toggle& LowLoadRow() {
    Object& card = Card(SettingType::LowLoadMode, kSwitchWidth);
    // The entry is a child of the card, while the switch is added to the card itself. Hiding the
    // entry therefore leaves the switch in view.
    SettingButton& entry = card.AddChild(SelectableButtonGroup::kPointerOnlyName).Add<SettingButton>();
    Register(entry, SettingType::LowLoadMode, SettingInputType::Toggle);
    entry.toggle = AddWideToggle(card, "Switch");
    AddScript(entry, SettingScript::SettingType::Toggle);
    return *entry.toggle;
  }

 private:
  Object& Card(SettingType type, float controlWidth) {
    // The enum's name serves twice: Volume_BGM names the object and also gives the text key
    // "settings.Volume_BGM". Renaming a setting type means renaming its text key.
    const std::string name(EnumName(type));
    Object& card = AddFormRow(column, name, "settings." + name, controlWidth);
    card.Get<UiRect>()->size.y = kRowHeight;
    return card;
  }

  SettingButton& Row(SettingType type, SettingInputType input, float controlWidth) {
    SettingButton& row = MakeSelectable<SettingButton>(Card(type, controlWidth));
    Register(row, type, input);
    return row;
  }

  void Register(SettingButton& row, SettingType type, SettingInputType input) {
    row.settingInputType = input;
    // One entry for each type: registering a type a second time replaces the first row in the
    // table.
    manager.SettingButtonDictionary[type] = row;
  }

  /// The inert script that sits beside each row's button and names its widget.
  static void AddScript(const SettingButton& row, SettingScript::SettingType kind) {
    auto& script = row.object.Add<SettingScript>();
    script.settingType = kind;
    script.toggle = row.toggle;
    script.slider = row.slider;
    // Only text rows have a label here; for the others the list stays empty.
    if (row.text) script.textList = {row.text};
  }

  static void Symbol(Object& card, const char* icon) { AddIcon(card, icon, FormControl(28, 28), Theme::FaintInk); }

  SettingsGUIManager& manager;
};

void SoundAndCameraRows(RowBuilder rows) {
  for (SettingType volume : {SettingType::Volume, SettingType::Volume_BGM, SettingType::Volume_SE}) {
    rows.SliderRow(volume, Settings::kVolumeRange);
  }
  rows.SliderRow(SettingType::CameraSpeed, Settings::kCameraSpeedRange);
  rows.SliderRow(SettingType::CameraDistance, Settings::kCameraDistanceRange);
  for (SettingType flag : {SettingType::CameraInverse_X, SettingType::CameraInverse_Y, SettingType::Vibration}) {
    rows.ToggleRow(flag);
  }
}

void ToggleDebugMode() {
  // Does nothing when no debug manager exists.
  if (const Ref<DebugManager> debug = DebugManager::Instance()) debug->DebugActive(!debug->DebugMode);
}

// Puts a yes or no question behind the switch. The buttons and the switch all lead to the same
// SettingConfirm, which lives on `panel` and so must last as long as they do.
void AddLowLoadQuestion(Object& panel, Toggle& toggle) {
  SettingConfirm& confirm = panel.Add<SettingConfirm>();
  const Dialog dialog = AddDialog(panel, "Low Load Question", "settings.LowLoadMode", 640);
  AddLabel(dialog.body, "settings.lowLoadQuestion", RowPlace(110));
  Object& answers = AddRow(dialog.body, "Answers");
  AddButton(answers, "Low Load No", "common.no", [&confirm] { confirm.Confirm(false); });
  AddButton(answers, "Low Load Yes", "common.yes", [&confirm] { confirm.Confirm(true); }, {.primary = true});
  dialog.root.SetActive(false);

  confirm.confirmPanel = dialog.root;
  confirm.lowModeToggle = toggle;
  // Asks on a change in either direction, as the new value is ignored. Passing `confirm` ties the
  // subscription to the component that it calls.
  toggle.changed.Add(confirm, [&confirm](bool) { confirm.showPanel(); });
}

void ScreenAndSystemRows(RowBuilder rows, SettingsGUIManager& manager) {
  rows.TextRow(SettingType::Language, "settings.languageName");
  // Starts without text, as the resolution is not known while the panel is built.
  rows.TextRow(SettingType::ResolutionIndex, {});
  rows.ToggleRow(SettingType::FullScreen);
  rows.ToggleRow(SettingType::WaterReflection);
  // Needs manager.CanvasGroup, which AddSettingsPanel sets before it adds the rows. LowLoadRow
  // also adds its row at this point, between the water reflection and the translation.
  AddLowLoadQuestion(manager.CanvasGroup->object, rows.LowLoadRow());
  rows.ActionRow(SettingType::UpdateTranslation, "Globe", [] { SettingsManager::Instance()->UpdateTranslation(); });
  rows.ActionRow(SettingType::Debug, "Gear", ToggleDebugMode);
  AddMenuButton(rows.column, "Reset Settings", "settings.reset", [&manager] { manager.Reset(); },
                {.place = RowPlace(kRowHeight), .icon = "Retry"});
}

}  // namespace

SettingCall& AddSettingsPanel(Scene& scene) {
  Object& screen = AddScreen(scene.Create("Settings Screen"), CanvasOrder::Dialog);
  SettingsGUIManager& manager = screen.Add<SettingsGUIManager>();
  SettingCall& call = screen.Add<SettingCall>();

  const Dialog dialog = AddDialog(screen, "Settings Panel", {}, kPanelSize.x, kPanelSize.y);
  // Set before the columns are filled, because the low load question is attached to this group's
  // object.
  manager.CanvasGroup = dialog.root.Get<CanvasGroup>();
  manager.SettingGroup = dialog.body.Add<SelectableButtonGroup>();
  AddLabel(dialog.body, "common.settings", RowPlace(kRowHeight), {.size = Theme::TitleSize, .name = "Heading"});
  Object& columns = AddRow(dialog.body, "Columns", {}, Theme::Margin);
  // The braces construct a builder and with it a column, so the order of these two calls decides
  // which column is on the left.
  SoundAndCameraRows({columns, manager});
  ScreenAndSystemRows({columns, manager}, manager);
  SelectableButton& close =
      AddMenuButton(dialog.body, "Close Settings", "common.close", [&call] { call.DoSettings(false); },
                    {.place = Place::Sized(360, kRowHeight), .primary = true});
  // The back control is left to the rows.
  ModalScreen& modal = MakeModal(dialog.root, {}, {});
  // Closes through the manager, while the button above closes through `call`; both pass false.
  modal.onMenu = [&manager] { manager.DoSettings(false); };
  MarkWithMenuKey(modal, close.object);
  // Hidden only now, when the rows, the question and the close button are in place.
  dialog.root.SetActive(false);
  return call;
}

}  // namespace vandrel
