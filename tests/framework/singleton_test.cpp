/*
 * Checks how long each kind of singleton lives and when the handlers of a Selectable run. The
 * scene-bound, service and instantiated kinds are carried through a load of an empty scene, to see
 * which object is left afterwards. The plain kind is ended by Dispose instead, after which the
 * next access starts from a fresh value.
 */
#include "framework/singleton.h"

#include "framework/scene_managers.h"
#include "framework/selectable.h"
#include "framework/singleton_behaviour.h"
#include "support/engine_test.h"

namespace vandrel {
namespace {

struct Service : SingletonComponent<Service> {
  int inits = 0;
  void OnSingletonInit() override { ++inits; }
};

// The implicit constructor is public, which is what makes Instance throw.
struct Careless : Singleton<Careless> {};

struct Keeper : InstantiateSingletonBehaviour<Keeper> {};

class Careful : public Singleton<Careful> {
 public:
  int value = 0;

 private:
  // Lets SingletonCreator reach the private constructor.
  friend SingletonCreator;
  Careful() = default;
};

const SceneRecipe kEmpty("Test/Empty", [](Scene&) {});

using SingletonTest = EngineTest;

TEST_F(SingletonTest, ASceneManagerIsTheFirstToWakeAndDiesWithItsScene) {
  const Ref first = Make<HumanPresetsManager>(), second = Make<HumanPresetsManager>();
  RunFrames();
  EXPECT_EQ(HumanPresetsManager::Instance(), first);
  EXPECT_FALSE(second);
  EXPECT_EQ(log.Count("HumanPresetsManager is duplicated"), 1);
  Scenes::Load("Test/Empty");
  RunFrames();
  EXPECT_FALSE(HumanPresetsManager::Instance());
}

TEST_F(SingletonTest, AServiceIsFoundOrElseMadeOnceAndKept) {
  Make<Service>();
  EXPECT_EQ(Service::Instance()->inits, 0);
  for (int load = 0; load < 2; ++load) {
    Scenes::Load("Test/Empty");
    RunFrames();
    // Init ran once when the service was made after the first load, giving 1, and the increment
    // leaves 2. A service made anew after the second load would read 1 again, so reading 2 proves
    // that the first was kept.
    EXPECT_EQ(Service::Instance()->inits++, load + 1);
  }
  EXPECT_EQ(FindAllNamed("[Singleton]Service").size(), 1u);
}

TEST_F(SingletonTest, AnInstantiatedOneIsMadeOnDemandOutlivesScenesAndRefusesASecond) {
  const Ref<Keeper> made = Keeper::Instance();
  EXPECT_EQ(FindAllNamed("Keeper").size(), 1u);
  const Ref<Keeper> second = Make<Keeper>();
  Scenes::Load("Test/Empty");
  RunFrames();
  EXPECT_FALSE(second);
  EXPECT_TRUE(made);
  EXPECT_EQ(Keeper::Instance(), made);
}

TEST_F(SingletonTest, APlainOneNeedsAPrivateConstructorAndLastsUntilDisposed) {
  EXPECT_THROW(Careless::Instance(), std::logic_error);
  Careful::Instance().value = 3;
  EXPECT_EQ(Careful::Instance().value, 3);
  Careful::Dispose();
  EXPECT_EQ(Careful::Instance().value, 0);
}

TEST(Selectable, EachSetterDecidesWhetherHandlersRun) {
  Selectable<int> number(1);
  std::vector<int> seen;
  number.mChanged.Add([&](int) { seen.push_back(number.Value()); });
  number.SetValue(1);
  number.SetValueIfNotEqual(1);
  number.SetValueWithoutCallback(2);
  number.SetValueIfNotEqual(3);
  // SetValue runs the handler even for an equal value, giving 1. The equal 1 is then skipped, 2 is
  // stored silently, and 3 differs from 2, so it is seen.
  EXPECT_EQ(seen, (std::vector{1, 3}));
}

}  // namespace
}  // namespace vandrel
