/*
 * Turns a number into one of ten animal actors through a table of functions, each built from a
 * look and a scale.
 */
#include "content/scenes/ending/company.h"

#include "content/actors/animals/farm_animals.h"
#include "content/actors/animals/wild_animals.h"
#include "content/actors/enemies/beast_looks.h"
#include "content/actors/enemies/police_looks.h"
#include "content/cut_scenes/cast.h"

namespace vandrel {
namespace {

template <auto look, int percent = 100>
Object& Member(Object& stage, Vec3 position, float yaw) {
  return AddActor(stage, look(), position, yaw, percent / 100.f).owner;
}

// The size is fixed by kCompanySize, so a shorter list would still compile and leave null entries
// at its end.
constexpr Object& (*kCompany[kCompanySize])(Object&, Vec3, float) = {
    Member<SheepOfficerLook>, Member<PatrolBearLook, 65>,
    Member<RabbitAgentLook>,  Member<RiotCowLook, 90>,
    Member<KoalaLook>,        Member<DogLook, 130>,
    Member<EelLook, 90>,      Member<WaterCannonElephantLook, 65>,
    Member<MonkeyLook>,       Member<MountedPoliceLook, 90>};

}  // namespace

// Indices past the end wrap round, so 12 gives entry 2; a negative one is not allowed.
Object& AddCompanyMember(Object& stage, int index, Vec3 position, float yaw) {
  return kCompany[index % kCompanySize](stage, position, yaw);
}

}  // namespace vandrel
