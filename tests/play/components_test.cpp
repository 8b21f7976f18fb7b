// Every component type under src/ is placed by some scene or template, so that it runs in the game, or else is on the
// list below under its reason. Dropping a component from the content makes this fail. Types are told apart by their
// names without namespaces.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/type_name.h"
#include "framework/save/save_key_utility.h"
#include "framework/scene_name.h"
#include "play/play_through.h"

namespace vandrel {
namespace {

/// Component types that no scene or template places, by the reason.
const std::map<std::string, std::set<std::string>> kNotPlaced = {
    // Made by code as play calls for them: shots, pieces of what breaks, the services that make themselves. The play
    // tests run them. Some code under src/ must add each of them.
    {"made in play",
     {"BeamShot", "CrumblingPiece", "DefaultBullet", "DestroyOnParticlesDone", "FadingPiece", "FractureOptions",
      "GLA01", "GoldenGun", "Grenade", "LMADSDK", "LumorasAppRate", "LumorasNativeShare", "Memory", "RabbitGun",
      "StickInputManager", "SushiBomb"}},
    // Only their static functions are called, and those work without an instance: a blast's damage is dealt through
    // `AreaDamage::DamageFromDeer`, and without a listener the main camera hears.
    {"static", {"AreaDamage", "AudioListener", "EraseData", "SceneChanger", "TimeScaleManager"}},
    // What breaks here holds its parts as children, and they go with it (the climbing yards' ledges and ladders are
    // their shops'); the one part kept apart, a street lamp's painted light, goes out with its lamp by itself.
    {"breaks whole", {"ObejctHasHealthBarDestroyer"}},
    // What breaks as it appears here, the command battle's shield, is broken by the fighter that makes it.
    {"broken where made", {"DestroyOnStart"}},
    // The player's one homing shot, the rocket pods' missile, is steered by `HomingMissile`, which the pods aim at each
    // painted target; the other homing things hurt the player (the shark missiles) or nobody (the portal's sparks).
    {"homing", {"particleHoming"}},
    // What breaks flies apart as the fracture's own pieces, which it throws and spins (`FadingPiece`,
    // `CrumblingPiece`), and the dead are ragdolls flung by the blow that felled them: no template here is a loose body
    // that must be set spinning, or thrown back and up, as it appears.
    {"debris", {"BodyAddForce", "BodyAddForceCustom"}},
    // Passers-by draw their looks from the wardrobe (`CharacterCustomController` with `isRandomStart`), and each enemy
    // type has the one look by which the player knows it.
    {"looks", {"RandomSkinnedMesh"}},
    // What is there only some of the time is a group thinned by `RandomActiveChildren` (the gulls over the sea); every
    // enemy, passer-by and prop that a recipe places one by one is meant to be there.
    {"presence", {"RandomAppearance"}},
    // What keeps with a vehicle is one of its children (seat, get-off point, hit box point, ram, exhaust, glow) and
    // moves with it in the same step, and the camera follows one through its own rig (`VFreeLookCamera`, `ChaseView`):
    // nothing else here has to stand where a vehicle stands.
    {"vehicle parts", {"TransformUpdater"}},
    // Development aids: test keys, logging of devices and cameras, a test gun, colour and rotation tweaks for editing.
    {"development",
     {"FireTest", "GamepadInputExample", "HitScanner", "ImageColorChanger", "LocalizeCommand", "ObjectRotator",
      "Testes", "TimelineTester"}},
    // Switches and fits for other platforms: on this desktop build they would leave everything as it is, remove their
    // own object, squeeze the view into a phone held upright, or open a phone store's page.
    {"other platforms",
     {"ActiveBehaviour", "ActivePlatform", "CameraAspectComponents", "CameraAspectComponents2", "GoToWebURL",
      "PlayStationSetActive", "XboxGamerTagDisplay"}},
    // The device ad bridge of a phone.
    {"android", {"LumorasLMADSDKAndroid"}},
    // Would undo what the game counts on: a moved transform is seen by the next physics query.
    {"physics", {"PhysicsUpdater"}},
    // A base that no manager here derives from, and a manager with neither fields nor operations.
    {"empty", {"HumanPresetsManager", "InstantiateSingletonBehaviour"}},
    // Our avatars' animators sit above their models, so no animated body inside a model has root motion to pass on.
    {"avatars", {"AvatarRootFollower"}},
    // The older path follower: every route here takes `CarPath`.
    {"traffic", {"CarPathBackup"}},
    // A bullet that hangs in the air; shots of its gun type fly straight, as their rule says.
    {"shots", {"P01"}},
    // Every enemy's `AgentAnimationController` feeds "MoveSpeed" every frame, scaled to the enemy's size; this would
    // feed it a second time, unscaled.
    {"enemy gaits", {"AgentAnimation"}},
    // No enemy's clip here carries root motion and no enemy's animator has an "isAttacking" flag: a move is a clip of
    // key poses that `AgentAction`'s trigger starts, and `AgentApproach` carries a lunge.
    {"root motion", {"AgentAttack", "AgentRootMovement"}},
    // The graph package's errand to a bare point: no enemy here is sent to one. The one that goes back to a place, the
    // big monkey to its yard, heads for the yard's object through `AgentFollow`, which `OutputTargetTransform` aims.
    {"errands", {"AgentMoveTo"}},
};

bool Listed(const std::string& type) {
  return std::ranges::any_of(kNotPlaced, [&](const auto& group) { return group.second.contains(type); });
}

/// The text inside the outermost angle brackets is dropped, and so are qualifiers: `Base<T>` and `ns::Base` give
/// `Base`.
std::string BareName(std::string name) {
  std::string bare;
  int depth = 0;
  for (char c : name) {
    if (c == '<') ++depth;
    if (depth == 0) bare += c;
    if (c == '>') --depth;
  }
  const size_t scope = bare.rfind("::");
  if (scope != std::string::npos) bare = bare.substr(scope + 2);
  return std::regex_replace(bare, std::regex(R"(^\s+|\s+$)"), "");
}

/// The text of every header and source file under src/.
const std::vector<std::string>& Sources() {
  static const std::vector<std::string> sources = [] {
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VANDREL_SOURCES)) {
      const std::string extension = entry.path().extension();
      if (extension != ".h" && extension != ".cpp") continue;
      std::ostringstream text;
      text << std::ifstream(entry.path()).rdbuf();
      texts.push_back(text.str());
    }
    return texts;
  }();
  return sources;
}

/// The type aliases in a source, by their bare names, with the bare names of what they stand for.
std::map<std::string, std::string> AliasesIn(const std::string& source) {
  static const std::regex alias(R"(\busing\s+(\w+)\s*=\s*([\w:<>, ]+);)");
  std::map<std::string, std::string> aliases;
  for (std::sregex_iterator found(source.begin(), source.end(), alias), end; found != end; ++found) {
    aliases[(*found)[1]] = BareName((*found)[2]);
  }
  return aliases;
}

/// Each class or struct defined under src/, and each type alias, by its bare name, with the bare names of its bases:
/// through an alias, what derives from the alias counts as derived from the type it stands for.
std::map<std::string, std::set<std::string>> ClassesInSources() {
  static const std::regex definition(R"(\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*:([^{;()]*)\{)");
  std::map<std::string, std::set<std::string>> classes;
  for (const std::string& source : Sources()) {
    for (std::sregex_iterator found(source.begin(), source.end(), definition), end; found != end; ++found) {
      std::string bases = (*found)[2];
      int depth = 0;
      for (char& c : bases) {
        depth += c == '<' ? 1 : c == '>' ? -1 : 0;
        if (c == ',' && depth > 0) c = ' ';
      }
      std::istringstream list(bases);
      for (std::string base; std::getline(list, base, ',');) {
        base = std::regex_replace(base, std::regex(R"(\b(public|protected|private|virtual)\b)"), "");
        classes[(*found)[1]].insert(BareName(base));
      }
    }
    for (const auto& [name, type] : AliasesIn(source)) classes[name].insert(type);
  }
  return classes;
}

/// The component types that may be placed: those derived from `Component` that no other type derives from, since a
/// family's base is placed through its members.
std::set<std::string> PlaceableComponentTypes() {
  const std::map<std::string, std::set<std::string>> classes = ClassesInSources();
  std::map<std::string, bool> known{{"Component", true}};
  std::function<bool(const std::string&)> isComponent = [&](const std::string& name) {
    if (const auto found = known.find(name); found != known.end()) return found->second;
    known[name] = false;
    const auto bases = classes.find(name);
    const bool derived = bases != classes.end() && std::ranges::any_of(bases->second, isComponent);
    return known[name] = derived;
  };
  std::set<std::string> types, bases;
  for (const auto& [name, parents] : classes) {
    if (!isComponent(name)) continue;
    types.insert(name);
    bases.insert(parents.begin(), parents.end());
  }
  for (const std::string& base : bases) types.erase(base);
  // An alias is another name of a type, which is placed under its own name; what derives from it counts above.
  for (const std::string& source : Sources()) {
    for (const auto& [name, type] : AliasesIn(source)) types.erase(name);
  }
  return types;
}

/// The types that some code under src/ adds to an object, or that make themselves on first use.
std::set<std::string> TypesMadeInSources() {
  static const std::regex making(R"(\b(?:Add|GetOrAdd|Attach|SingletonComponent)<(?:\w+::)*(\w+)>)");
  std::set<std::string> made;
  for (const std::string& source : Sources()) {
    for (std::sregex_iterator found(source.begin(), source.end(), making), end; found != end; ++found) {
      made.insert((*found)[1]);
    }
  }
  return made;
}

void CollectTypes(std::set<std::string>& placed) {
  for (const Ref<Scene>& scene : Scenes::All()) {
    for (const Ref<Object>& root : scene->Roots()) {
      for (const Ref<Component>& component : root->GetAllInChildren<Component>(Inactive::Include)) {
        placed.insert(TypeName(typeid(*component)));
      }
    }
  }
}

TEST(Components, EveryTypeIsPlacedBySomeSceneOrTemplate) {
  const std::set<std::string> types = PlaceableComponentTypes();
  ASSERT_GT(types.size(), 100u) << "the sources were not found";

  PlayThrough game;
  std::set<std::string> placed;
  const auto visit = [&](const std::string& name) {
    game.Do(fmt::format("load \"{}\"", name));
    // Once as it comes, since the loading scene soon moves on, and once it has settled.
    game.Wait(0.02);
    CollectTypes(placed);
    game.Wait(0.3);
    CollectTypes(placed);
  };
  for (const std::string& name : Scenes::Names()) visit(name);
  // The city's other era.
  game.Do(fmt::format("save {} true", SaveKeyUtility::TimeTraveled));
  visit(SceneName::Title);
  visit(SceneName::City);
  // Built under an inactive object, the templates' components never wake.
  Object& shelf = Object::Create("Shelf");
  shelf.SetActive(false);
  for (const std::string& path : Template::Paths()) Template::At(path).Instantiate({.parent = shelf});
  CollectTypes(placed);

  std::vector<std::string> missing, listedButPlaced;
  for (const std::string& type : types) {
    if (!placed.contains(type) && !Listed(type)) missing.push_back(type);
  }
  for (const auto& [reason, group] : kNotPlaced) {
    for (const std::string& type : group) {
      if (placed.contains(type) || !types.contains(type)) listedButPlaced.push_back(type);
    }
  }
  EXPECT_THAT(missing, testing::IsEmpty());
  EXPECT_THAT(listedButPlaced, testing::IsEmpty()) << "no longer needs its place on the list";
}

TEST(Components, WhatIsMadeInPlayIsMadeBySomeCode) {
  const std::set<std::string> made = TypesMadeInSources();
  std::vector<std::string> neverMade;
  for (const std::string& type : kNotPlaced.at("made in play")) {
    if (!made.contains(type)) neverMade.push_back(type);
  }
  EXPECT_THAT(neverMade, testing::IsEmpty()) << "nothing under src/ makes it: a scene must place it";
}

}  // namespace
}  // namespace vandrel
