/*
 * Builds the editor's whole interface and connects it to the controller: the action buttons, the
 * body and face pages on the left, and the choice and colour panels on the right. The widgets hold
 * little state of their own. Their callbacks call methods of the editor, and the editor's fields
 * receive the panels, sliders and buttons that it has to reach later. Those callbacks keep the
 * editor by reference, so it must outlive the screen. Small helpers make cells, slider rows and
 * side panels, and the pages are put together from them, partly from tables.
 */
#include "content/scenes/character_edit/character_edit.h"
#include "content/screens/kit/kit.h"
#include "engine/core/curve.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "framework/scene_changer.h"
#include "framework/scene_name.h"
#include "framework/ui/watcher.h"
#include "player/human/avatar/character_custom_controller.h"
#include "player/human/avatar/character_customization.h"
#include "player/human/avatar/color_picker.h"

namespace vandrel {
namespace {

using Editor = UIControllerDEMO;

constexpr float kPageWidth = 430, kSideWidth = 300, kPadding = 18, kGap = 8;
// The width left between the paddings: 430 - 2 * 18 = 394.
constexpr float kInnerWidth = kPageWidth - 2 * kPadding;
constexpr float kButtonHeight = 48;

Words Term(std::string_view name) { return fmt::format("avatar.{}", name); }

// Divides `width` evenly after taking off the gaps between the columns, of which there is one
// fewer than there are columns. Three columns lose two gaps and share the rest.
Object& AddCells(Object& parent, std::string name, int columns, float width, float height = kButtonHeight) {
  return AddGrid(parent, std::move(name), columns, {(width - Theme::Gap * (columns - 1)) / columns, height});
}

// The place is left empty because the grid decides where a cell goes and how large it is.
Button& AddCell(Object& grid, std::string name, const Words& words, std::function<void()> onClick) {
  return AddButton(grid, std::move(name), words, std::move(onClick), {.place = {}, .textSize = 22});
}

// A row with its words on the left and a slider on the right that runs from `lowest` to 100. With
// two terms, such as "jaw" and "width", the first is faint and the last is in full ink, so that
// the eye finds what differs between rows. The slider is a direct child of the row, which
// AddBodyPage relies on.
Slider& AddSliderRow(Object& page, const std::string& name, const std::vector<const char*>& terms, float lowest,
                     float height) {
  constexpr float kSliderWidth = 175;
  Object& row = AddGroup(page, name + " row", RowPlace(height));
  // Keeps the words clear of the slider: 175 for its width and 14 between them, so 189 from the
  // right.
  Object& labels = AddRow(row, "Labels", Place::Inset(0, 0, kSliderWidth + 14, 0), 4);
  for (const char* term : terms) {
    AddLabel(labels, Term(term), {},
             {.size = 19, .color = term == terms.back() ? Theme::Ink : Theme::FaintInk, .align = Anchor::Left});
  }
  return AddSlider(row, name, lowest, 100, Place::At(Anchor::Right, {}, {kSliderWidth, 32}));
}

// Every side panel takes the same corner and grows downwards with its content, so they are meant
// to be seen one at a time.
Object& AddSidePanel(Object& screen, std::string name, const char* term) {
  Object& panel =
      AddPanel(screen, std::move(name), Place::At(Anchor::TopRight, Vec2(-Theme::Margin), {kSideWidth, kFit}));
  LayOut(panel, UiAxis::Vertical, Vec2(kPadding), kGap);
  AddLabel(panel, Term(term), RowPlace(40));
  return panel;
}

/// Wearing nothing there.
const IconRecipe kNone("None", [](Drawing& d) { d.Ring({50, 50}, 36, 12).Line({{25, 75}, {75, 25}}, 12); });

/// A picture of each choice, and first the bare body, marked, for none at all.
Object& AddChoices(Object& screen, Editor& editor, ChoiceStudio& studio, const char* term, const char* suffix,
                   const CharacterCustomization& model, ChoiceKind kind, const std::vector<ClothPreset>& presets,
                   void (Editor::*choose)(int)) {
  // The suffix keeps the names of the woman's and the man's panels apart, while both show the same
  // heading.
  Object& panel = AddSidePanel(screen, fmt::format("{} panel{}", term, suffix), term);
  Object& grid = AddCells(panel, "Choices", 4, kSideWidth - 2 * kPadding, 62);
  // Index -1 stands for wearing nothing, so three presets give four cells, from -1 to 2, and an
  // empty wardrobe still gives one. The signed std::ssize matters: compared with an unsigned size,
  // -1 would turn into a huge number and the loop would never start.
  for (int index = -1; index < std::ssize(presets); ++index) {
    // The index is captured by value because the loop moves on. `choose` is a pointer to a method
    // of the editor, so one function serves every kind of garment.
    Button& cell =
        AddCell(grid, fmt::format("{} {}", term, index), {}, [&editor, choose, index] { (editor.*choose)(index); });
    Image& photo = AddPlate(cell.object, "Picture", kWhite, Place::Fill(5), 8);
    // The texture is handed over before its picture is taken. The panel goes along because its
    // first showing is what sets off the camera. The preset's address is needed only during the
    // call.
    photo.texture = studio.Photograph(panel, model, kind, index < 0 ? nullptr : &presets[index]);
    // The picture darkens under the pointer and the finger, as the button's face would.
    cell.face = photo;
    // The picture of none is only the bare body, so a badge in its corner tells it from a garment.
    if (index < 0) AddIcon(photo.object, "None", Place::At(Anchor::TopRight, {-2, -2}, {18, 18}), Theme::Danger);
  }
  return panel;
}

/// Skin tones and greys along the top; every hue below, from pale to dark.
Color Swatch(Vec2 at) {
  using namespace Palette;
  // `at` runs from 0 to 1 both ways, with y upwards. The bands are tested from the top down: skin
  // tones above 0.78, greys from there to 0.66, and hues in the rest. Of 256 pixels that is about
  // 56, 31 and 169.
  if (at.y > 0.78f)
    return Gradient{{0, Cream}, {0.25f, Peach}, {0.5f, Tan}, {0.8f, Brown}, {1, DarkBrown}}.Evaluate(at.x);
  if (at.y > 0.66f) return Lerp(White, Black, at.x);
  // Stretches the hue band to 0 to 1. Both clamps meet near 0.53: below it a hue stays fully
  // saturated and darkens to a brightness of 0.15, and above it the brightness stays full while
  // the saturation falls to 0.2. At y = 0.33, `light` is 0.5, which gives saturation 1 and
  // brightness 0.95.
  const float light = at.y / 0.66f;
  return Color::FromHsv({at.x, Clamp01(1.9f - 1.7f * light), Clamp01(0.15f + 1.6f * light)});
}

// The colour panels are alike except for `pick`, the method that a click runs, which decides what
// gets the colour.
Object& AddColorPanel(Object& screen, Editor& editor, const char* term, void (ColorPicker::*pick)()) {
  // Used for the plate and for the sprite, so that one pixel of the sprite covers one unit of the
  // plate. It also has to fit the 264 that the panel's padding leaves.
  constexpr int kPixels = 256;
  Object& panel = AddSidePanel(screen, fmt::format("{} panel", term), term);
  Image& colors = AddPlate(panel, fmt::format("{} colours", term), kWhite, Place::Sized(kPixels, kPixels), 0);
  colors.sprite = std::make_shared<Sprite>(Sprite::Shaded(kPixels, kPixels, Swatch));
  colors.catchesPointer = true;

  auto& picker = colors.object.Add<ColorPicker>();
  picker.UIControllerDEMO = editor;
  picker.colorPreview = AddPlate(panel, "Preview", kWhite, RowPlace(36));
  // A child of the colour field, so its position is relative to the field that it marks.
  Image& mark = AddPlate(colors.object, "Mark", Theme::Light, Place::Sized(22, 22), Image::kRound);
  mark.ringWidth = 4;
  picker.pickerIcon = mark.object.Get<UiRect>();
  colors.object.Add<Button>().clicked.Add(picker, pick);
  return panel;
}

void AddSidePanels(Object& screen, Editor& editor) {
  // One studio serves all the panels, because it counts its pictures to give each piece a spot of
  // its own. A second studio would start again at the first spot, and its pieces would stand
  // inside the others. It may go at the end of this function, since the cameras and textures do
  // not refer to it.
  ChoiceStudio studio(screen.GetScene());
  const CharacterCustomization& man = *editor.ccc->male;
  const CharacterCustomization& woman = *editor.ccc->female;
  using Presets = std::vector<ClothPreset> Wardrobe::*;
  // Makes the same panel twice, once from each wardrobe. `presets` points to a member of Wardrobe,
  // so one argument picks the matching list out of both, and both panels report to the same
  // method. An index therefore means a place in the list of the person being dressed.
  const auto addPair = [&](Ref<Object>& hers, Ref<Object>& his, const char* term, ChoiceKind kind, Presets presets,
                           void (Editor::*choose)(int)) {
    hers = AddChoices(screen, editor, studio, term, " (woman)", woman, kind, (*woman.wardrobe).*presets, choose);
    his = AddChoices(screen, editor, studio, term, " (man)", man, kind, (*man.wardrobe).*presets, choose);
  };
  using enum ChoiceKind;
  // The kind decides which bare parts are photographed. Hair, hats and accessories all count as
  // Head, and so are framed together with the head.
  addPair(editor.HairPanel, editor.HairPanel_M, "hair", Head, &Wardrobe::hairPresets, &Editor::HairChange_Event);
  addPair(editor.ShirtPanel, editor.ShirtPanel_M, "shirt", Top, &Wardrobe::shirtsPresets, &Editor::ShirtChange_Event);
  addPair(editor.PantsPanel, editor.PantsPanel_M, "pants", Legs, &Wardrobe::pantsPresets, &Editor::PantsChange_Event);
  addPair(editor.ShoesPanel, editor.ShoesPanel_M, "shoes", Feet, &Wardrobe::shoesPresets, &Editor::ShoesChange_Event);
  addPair(editor.HatPanel, editor.HatPanel_M, "hat", Head, &Wardrobe::hatsPresets, &Editor::HatChange_Event);
  addPair(editor.AccessoryPanel, editor.AccessoryPanel_M, "accessory", Head, &Wardrobe::accessoryPresets,
          &Editor::AccessoryChange_Event);
  // Only the man has this panel, so it needs no suffix and no counterpart.
  editor.BeardPanel = AddChoices(screen, editor, studio, "beard", "", man, Head, man.wardrobe->beardPresets,
                                 &Editor::BeardChange_Event);
  editor.SkinColorPanel = AddColorPanel(screen, editor, "skin", &ColorPicker::CursorPickSkin);
  editor.EyeColorPanel = AddColorPanel(screen, editor, "eyes", &ColorPicker::CursorPickEye);
  editor.HairColorPanel = AddColorPanel(screen, editor, "hairColor", &ColorPicker::CursorPickHair);
  // One button closes whichever panel is open. It sits 12 inside the corner that they all share.
  editor.hideAllPanelsButton =
      AddButton(screen, "Close panel", {}, [&editor] { editor.HideAllPanels(); },
                {.place = Place::At(Anchor::TopRight, Vec2(-Theme::Margin - 12), {44, 44}), .icon = "Close"})
          .object;
}

void AddBodyPage(Object& page, Editor& editor) {
  Object& grid = AddCells(page, "Parts", 2, kInnerWidth, 44);
  // The methods take a flag, and these cells always pass true, so they only open. Closing is left
  // to the button on the side panels.
  const auto opener = [&](const char* term, void (Editor::*open)(bool)) -> Object& {
    return AddCell(grid, term, Term(term), [&editor, open] { (editor.*open)(true); }).object;
  };
  // Returns the small plate on the button so that the editor can keep it and tint it with the
  // current colour.
  const auto swatch = [](Object& button) -> Image& {
    return AddPlate(button, "Swatch", kWhite, Place::At(Anchor::Left, {6, 0}, {12, 28}), 6);
  };
  opener("shirt", &Editor::ShirtPanel_Select);
  opener("pants", &Editor::PantsPanel_Select);
  opener("shoes", &Editor::ShoesPanel_Select);
  opener("hat", &Editor::HatPanel_Select);
  opener("hair", &Editor::HairPanel_Select);
  editor.HairColorButtonColor = swatch(opener("hairColor", &Editor::VisibleHairColorPanel));
  editor.SkinColorButtonColor = swatch(opener("skin", &Editor::VisibleSkinColorPanel));
  editor.EyeColorButtonColor = swatch(opener("eyes", &Editor::VisibleEyeColorPanel));
  opener("accessory", &Editor::AccessoryPanel_Select);
  // Kept by the editor, unlike the other plain openers, as only the man has a beard panel to open.
  editor.BeardButton = opener("beard", &Editor::BeardPanel_Select);

  // These run from 0 to 100, while most face sliders also go below zero. The new value is dropped
  // because the editor's methods take none. `apply` is captured by value, as it is gone once this
  // lambda returns.
  const auto slider = [&](const char* term, void (Editor::*apply)()) -> Slider& {
    Slider& added = AddSliderRow(page, term, {term}, 0, 44);
    added.changed.Add(editor, [&editor, apply](float) { (editor.*apply)(); });
    return added;
  };
  editor.fatSlider = slider("fat", &Editor::BodyFat);
  editor.musclesSlider = slider("muscles", &Editor::BodyMuscles);
  editor.thinSlider = slider("thin", &Editor::BodyThin);
  editor.slimnessSlider = slider("slim", &Editor::BodySlimness);
  editor.breastSlider = slider("breast", &Editor::BodyBreast);
  // The parent of a slider is its whole row, so whatever is done to these objects takes the words
  // along with the slider.
  editor.ThinButton = editor.thinSlider->object.Parent();
  editor.SlimButton = editor.slimnessSlider->object.Parent();
  editor.BreastButton = editor.breastSlider->object.Parent();
}

// One tab of the face page. `term` names its objects and is the key of its label, and each slider
// pairs a shape with the one or two words shown beside it.
struct FaceTab {
  const char* term;
  std::vector<std::pair<FaceShapeType, std::vector<const char*>>> sliders;
};

// A shape may stand in this table only once: the editor keeps one slider for each shape, and a
// second entry would take the place of the first.
std::vector<FaceTab> FaceTabs() {
  using enum FaceShapeType;
  // clang-format off
  return {
      {"head", {{Face_Form, {"face", "shape"}}, {Cheek_Size, {"cheeks", "size"}}, {Neck_Width, {"neck", "width"}},
                {Ear_Size, {"ears", "size"}}, {Ear_Angle, {"ears", "angle"}}, {Jaw_Width, {"jaw", "width"}},
                {Jaw_Offset, {"jaw", "depth"}}, {Jaw_Shift, {"jaw", "length"}}, {Chin_Width, {"chin", "width"}},
                {Chin_Offset, {"chin", "depth"}}, {Chin_Form, {"chin", "length"}}}},
      {"eyes", {{Eye_Size, {"size"}}, {Eye_ScaleX, {"width"}}, {Eye_ScaleY, {"height"}}, {Eye_Width, {"length"}},
                {Eye_Form, {"shape"}}, {Eye_InnerCorner, {"innerCorner"}}, {Eye_Corner, {"outerCorner"}},
                {Eye_Rotation, {"angle"}}, {Eye_Close, {"closed"}}, {Eye_Height, {"position"}},
                {Eye_Offset, {"spacing"}}, {Eye_OffsetH, {"depth"}}}},
      {"brows", {{Brow_Height, {"position"}}, {Brow_Shape, {"shape"}}, {Brow_Thickness, {"thickness"}},
                 {Brow_Length, {"length"}}}},
      {"nose", {{Nose_Size, {"size"}}, {Nose_Length, {"length"}}, {Nose_Angle, {"angle"}}, {Nose_Offset, {"position"}},
                {Nose_Bridge, {"bridge"}}, {Nose_Hump, {"shape"}}}},
      {"mouth", {{Mouth_Size, {"size"}}, {Mouth_Width, {"width"}}, {Mouth_Offset, {"position"}}, {Mouth_Open, {"open"}},
                 {Mouth_Bulging, {"thickness"}}, {LipsCorners_Offset, {"angle"}}}},
      {"mood", {{Smile, {"smile"}}, {Sadness, {"sad"}}, {Surprise, {"surprised"}}, {Thoughtful, {"thoughtful"}},
                {Angry, {"angry"}}}},
  };
  // clang-format on
}

void AddFacePage(Object& page, Editor& editor) {
  Object& tabs = AddCells(page, "Tabs", 3, kInnerWidth, 38);
  Object& sheets = AddGroup(page, "Sheets", RowPlace(0));
  for (const FaceTab& tab : FaceTabs()) {
    Object& sheet = AddColumn(sheets, fmt::format("{} sliders", tab.term), {}, 0);
    // The count is 1 only just after the first sheet was added, so the first tab starts open and
    // the rest hidden.
    sheet.SetActive(sheets.ChildCount() == 1);
    // Both captures refer to objects in the scene, not to the loop's local names, so they hold
    // good after the loop. A click shows its own sheet and hides all the others.
    AddCell(tabs, fmt::format("{} tab", tab.term), Term(tab.term), [&sheets, &sheet] {
      for (const Ref<Object>& other : sheets.Children()) other->SetActive(other.Get() == &sheet);
    });
    for (const auto& [shape, terms] : tab.sliders) {
      const int index = ToInt(shape);
      // A mouth can be opened but not closed further than shut, so its slider starts at 0. The
      // others run from -100 to 100, with the unchanged face in the middle.
      Slider& slider =
          AddSliderRow(sheet, std::string(EnumName(shape)), terms, shape == FaceShapeType::Mouth_Open ? 0 : -100, 36);
      // The editor is told only which shape moved, not its new value, so the slider must also be
      // stored under the same index.
      slider.changed.Add(editor, [&editor, index](float) { editor.SetFaceShape(index); });
      editor.faceShapeSliders[index] = slider;
    }
  }
}

// Recolours the face, its shadow and the text together. The button's face must be an Image and the
// button must contain a Text, as neither is checked.
void MarkTab(Button& tab, bool current) {
  Image& face = *tab.face.As<Image>();
  face.color = current ? Theme::Accent : Theme::Card;
  face.shadow.color = current ? Theme::Accent * 0.75f : Theme::Groove;
  tab.object.GetInChildren<Text>()->color = current ? Theme::Light : Theme::Ink;
}

/// Leaves without keeping the edits. It makes way for an open choice panel, whose own button closes it.
void AddWayOut(Object& screen, Editor& editor) {
  // It takes the same corner as the side panels, which is why it has to give way to them.
  Button& back = AddButton(
      screen, "Back To Title", "menu.title", [] { SceneChanger::Load(SceneName::Title); },
      {.place = Place::At(Anchor::TopRight, Vec2(-Theme::Margin), {kSideWidth, Theme::RowHeight}), .icon = "Home"});
  // The close button stands in for the question whether any panel is open, which saves asking each
  // one. It must exist before this first runs.
  screen.Add<Watcher>().Watch([&editor] { return editor.hideAllPanelsButton->IsActive(); },
                              [&back](bool panelOpen) { back.object.SetActive(!panelOpen); });
}

void AddPages(Object& screen, Editor& editor) {
  Object& panel = AddPanel(screen, "Pages", Place::At(Anchor::Left, {Theme::Margin, 0}, {kPageWidth, 672}));
  LayOut(panel, UiAxis::Vertical, Vec2(kPadding), kGap);
  AddLabel(panel, Term("title"), RowPlace(44), {.size = 32});

  Object& tabs = AddCells(panel, "Page tabs", 3, kInnerWidth);
  // The cell has no words of its own. Two labels fill it, and the editor holds both so that it can
  // switch between them. The gender changes before the voice plays.
  Object& gender = AddCell(tabs, "Gender", {}, [&editor] { editor.ChangeGender(), editor.PlayVoice(); }).object;
  editor.maleText = AddLabel(gender, Term("man"), Place::Fill(6), {.size = 22}).object;
  editor.femaleText = AddLabel(gender, Term("woman"), Place::Fill(6), {.size = 22}).object;
  Button& body = AddCell(tabs, "Body", Term("body"), [&editor] { editor.ShowBaseEdit(); });
  Button& face = AddCell(tabs, "Face", Term("face"), [&editor] { editor.ShowFaceEdit(); });

  editor.BaseEditPanel = AddColumn(panel, "Body page", RowPlace(0), kGap);
  editor.FaceEditPanel = AddColumn(panel, "Face page", RowPlace(0), 4);
  for (const Ref<Object>& page : {editor.BaseEditPanel, editor.FaceEditPanel}) page->Get<StackLayout>()->gather = 0;
  // The tab of the page in view is the orange one.
  panel.Add<Watcher>().Watch([&editor] { return editor.BaseEditPanel->IsActive(); },
                             [&body, &face](bool bodyShown) {
                               // Only the body page is watched, and the face tab takes the
                               // opposite, so this counts on exactly one of the two pages being
                               // shown.
                               MarkTab(body, bodyShown);
                               MarkTab(face, !bodyShown);
                             });
  // The pages are filled through the editor's fields, so those have to be set first.
  AddBodyPage(*editor.BaseEditPanel, editor);
  AddFacePage(*editor.FaceEditPanel, editor);
}

void AddActions(Object& screen, Editor& editor) {
  Object& column =
      AddColumn(screen, "Actions", Place::At(Anchor::BottomRight, {-Theme::Margin, Theme::Margin}, {kSideWidth, kFit}));
  // This button and the one for finishing are kept by the editor; the two in between only run
  // their callbacks.
  editor.fightButton = AddButton(column, "Fight", Term("fight"), [&editor] { editor.SaveAndFight(); }).object;
  Object& pair = AddCells(column, "Presets", 2, kSideWidth, 54);
  // The comma runs the two calls from left to right, so the voice plays once the new look is set.
  AddCell(pair, "Random", Term("random"), [&editor] { editor.Randomize(), editor.PlayVoice(); });
  AddCell(pair, "Reset", "common.reset", [&editor] { editor.ClearFromFile(); });
  editor.rebornButton = AddButton(column, "Done", Term("done"), [&editor] { editor.SaveAndGo(); },
                                  {.place = RowPlace(72), .icon = "Play", .primary = true, .textSize = 30})
                            .object;
}

}  // namespace

// The editor needs its `ccc`, with both the man and the woman, before this is called, because the
// side panels read their wardrobes at once. The way out comes after the side panels, since it
// watches the close button that they create.
void AddEditorPanels(Object& screen, UIControllerDEMO& editor) {
  AddActions(screen, editor);
  AddPages(screen, editor);
  AddSidePanels(screen, editor);
  AddWayOut(screen, editor);
}

}  // namespace vandrel
