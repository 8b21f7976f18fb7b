#pragma once

namespace vandrel {

class ParticleSystem;
struct Body;

/// A jet of milk from under a cow, down and back; it waits to be played.
ParticleSystem& AddMilkJet(const Body& cow);

}  // namespace vandrel
