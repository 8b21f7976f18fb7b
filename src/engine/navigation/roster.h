#pragma once

#include <vector>

#include "engine/core/phase.h"
#include "engine/core/process_state.h"
#include "engine/navigation/nav_mesh.h"

namespace vandrel::navigation {

/// The enabled mesh and agents, which it moves once a frame.
struct Roster {
  Roster() {
    AtPhase(Phase::Navigation).Add([this] {
      if (mesh) mesh->Advance(agents, Time::Delta());
    });
  }
  static Roster& Current() { return ProcessState<Roster>(); }

  Ref<NavMesh> mesh;
  std::vector<NavAgent*> agents;
};

}  // namespace vandrel::navigation
