/*
 * Gives the city its keys: a counter on the HUD, a dialog for spending them, and a barred showcase
 * for each zone in the table. One city feature builds them all round a single `KeyManager`, which
 * is added first because the counter, the panel and the showcases all store references in it. The
 * dialog's buttons call back into that manager. Every showcase is built in both its states, with
 * the unlocked one inactive, so that opening it takes no more than a swap.
 */
#include "combat/key_manager.h"
#include "content/art/model.h"
#include "content/items/equipment/item_models.h"
#include "content/scenes/city/city_feature.h"
#include "content/scenes/city/sites.h"
#include "content/screens/kit/menu_kit.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_animation.h"
#include "framework/ui/ui_manager.h"

namespace vandrel {
namespace {

using namespace Palette;

constexpr float kPanelWidth = 600;
constexpr float kCase = 1.6f;
constexpr float kCaseHeight = 2.2f;

/// What each showing zone keeps behind bars, by the order of the key zones' sites.
constexpr std::pair<ZoneType, VEquipType> kShowcases[] = {
    {ZoneType::ShowingFlight, VEquipType::FlightUnit},
    {ZoneType::ShowingBoots, VEquipType::Boots},
    {ZoneType::ShowingLA, VEquipType::LA},
    {ZoneType::ShowingFish, VEquipType::Fish},
};

// The base ends at 0.3 and the gold slab runs from 0.29 to 0.35, sunk a little so that no gap
// shows. The cage's bars start at 0.35, so the two heights must change together.
Mesh PlinthMesh() {
  Model plinth;
  plinth.Box(kUp * 0.15f, {kCase + 0.3f, 0.3f, kCase + 0.3f}, Slate, 0.05f);
  plinth.Box(kUp * 0.32f, {kCase, 0.06f, kCase}, Gold, 0.02f);
  return plinth.Build();
}

/// Bars all round, and a padlock on the front.
Mesh CageMesh() {
  Model cage;
  const float half = kCase / 2;
  cage.Box({0, kCaseHeight, 0}, {kCase, 0.1f, kCase}, Maroon, 0.03f);
  for (int i = 0; i < 6; ++i) {
    // Each bar stands in the middle of one of six equal slots, from -0.667 to 0.667 on a side of
    // 1.6. None falls on a corner, where two sides would each put one.
    const float along = -half + (i + 0.5f) * kCase / 6;
    for (const Vec3& foot :
         {Vec3(along, 0.35f, half), Vec3(along, 0.35f, -half), Vec3(half, 0.35f, along), Vec3(-half, 0.35f, along)}) {
      cage.Tube(foot, foot + kUp * (kCaseHeight - 0.35f), 0.03f, 0.03f, Gold, 5);
    }
  }
  cage.Box({0, 1.05f, half + 0.08f}, {0.4f, 0.34f, 0.12f}, Gold, 0.04f);
  // A ring lies flat until it is turned. The shackle is tipped up about its own centre, since a
  // turn about the model's origin would carry it away from the lock.
  cage.Ring({0, 1.28f, half + 0.08f}, 0.13f, 0.04f, Silver, 10).Turn({90, 0, 0}, Vec3(0, 1.28f, half + 0.08f));
  cage.Ball({0, 1.03f, half + 0.15f}, {0.04f, 0.07f, 0.02f}, Black, 5);
  return cage.Build();
}

/// The roof alone, lifted off, with the bars gone.
Mesh OpenCageMesh() {
  Model open;
  open.Box({0, kCaseHeight + 0.6f, 0}, {kCase, 0.1f, kCase}, Maroon, 0.03f).Turn({0, 0, 12});
  open.Ring({0, 0.37f, 0}, kCase / 2 - 0.1f, 0.04f, Glow(Butter), 16);
  return open.Build();
}

void AddShowcase(Object& root, KeyManager& keys, const Site& site, ZoneType zone, VEquipType item) {
  Object& place = root.AddChild(fmt::format("Showcase {}", static_cast<int>(zone)), site.position, site.Rotation());
  place.AddChild("Plinth").Add<MeshRenderer>(Shared<Mesh>("Showcase/Plinth", PlinthMesh));
  Object& locked = place.AddChild("Locked");
  locked.Add<MeshRenderer>(Shared<Mesh>("Showcase/Cage", CageMesh));
  Object& unlocked = place.AddChild("Unlocked");
  unlocked.Add<MeshRenderer>(Shared<Mesh>("Showcase/Open", OpenCageMesh));
  // The position is in the world, though the pickup has a parent: 0.4 over the site, just clear of
  // the slab's top at 0.35. Being a child of `Unlocked`, the item stays inactive while the bars
  // are up.
  Template::At(PickupPath(item)).Instantiate({.position = site.position + kUp * 0.4f, .parent = unlocked});
  unlocked.SetActive(false);
  // Locked first, then unlocked.
  keys.ShowingDictionary[zone] = {locked, unlocked};
}

/// The number of keys, under the disaster level.
Text& AddKeyCounter(Object& screen) {
  Object& pill =
      AddPlate(screen, "Key Counter", Theme::Glass, Place::At(Anchor::TopLeft, {30, -206}, {104, 40}), Image::kRound)
          .object;
  AddIcon(pill, "Key", Place::At(Anchor::Left, {8, 0}, {28, 28}), Palette::Gold);
  // The icon takes up 8 to 36 from the left, so an inset of 40 keeps the number clear of it.
  return AddLabel(pill, Verbatim("0"), Place::Inset(40, 0, 10, 0), {.size = 24, .color = Theme::Light, .name = "Keys"});
}

void AddPanel(Object& screen, KeyManager& keys) {
  const Dialog dialog = AddDialog(screen, "Key Panel", "keys.title", kPanelWidth);
  AddIcon(AddGroup(dialog.body, "Picture", RowPlace(110)), "Key", Place::Sized(110, 110), Palette::Gold);
  // Two columns for two cases: this one offers the unlock button, the other has only a note.
  // Nothing here chooses between them; the manager is handed both. The close button belongs to the
  // body, so it is there either way.
  Object& more = AddColumn(dialog.body, "More3");
  AddLabel(more, "keys.more", RowPlace(70), {.size = 24, .color = Theme::FaintInk, .name = "Note"});
  AddMenuButton(more, "Unlock Showcase", "keys.unlock", [&keys] { keys.Unlock(); }, {.icon = "Key", .primary = true});
  Object& less = AddColumn(dialog.body, "Less3");
  AddLabel(less, "keys.less", RowPlace(70), {.size = 24, .color = Theme::FaintInk, .name = "Note"});
  AddMenuButton(dialog.body, "Close Showcase", "common.close", [&keys] { keys.PanelClose(); });
  MakeModal(dialog.root, "common.close", [&keys] { keys.PanelClose(); }).offerButtonsAfter = 0;
  auto& panel = dialog.root.Add<UIAnimation>();
  panel.duration = 0;
  dialog.root.SetActive(false);
  keys.ShowingCheckPanel = panel;
  keys.More3 = more;
  keys.Less3 = less;
}

const CityFeature kKeys("Keys", CityStage::Screens, [](Scene& scene, EraType) {
  Object& screen = AddScreen(scene.Create("Keys"), CanvasOrder::Dialog);
  auto& keys = screen.Add<KeyManager>();
  // On the HUD, which hides during cut-scenes.
  const Ref<UIManager> hud = Find<UIManager>();
  keys.keyCount = AddKeyCounter(hud ? hud->object : screen);
  AddPanel(screen, keys);
  Object& showcases = scene.Create("Showcases");
  // The index pairs a showcase with a site, so `kKeyZones` needs at least as many entries as the
  // table, in the same order.
  for (size_t i = 0; i < std::size(kShowcases); ++i) {
    AddShowcase(showcases, keys, Sites::kKeyZones[i], kShowcases[i].first, kShowcases[i].second);
  }
});

}  // namespace
}  // namespace vandrel
