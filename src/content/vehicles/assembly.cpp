/*
 * Turns a VehicleDesign into meshes and child objects. BodyMesh runs the design's model function,
 * and DentableMesh passes the result through Subdivided for more vertices. Meshes are shared under
 * names built from whatever they depend on, so anything new that changes a shape or colour must
 * enter the name as well. Body meshes are made around the vehicle's origin, while wheels and
 * underglow are measured from the ground, where AddFrame puts its child.
 */
#include "content/vehicles/assembly.h"

#include "content/scenes/city/wreckable.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "world/era_manager.h"

namespace vandrel {

using namespace Palette;

namespace {

/// One metre in radius and in width, with its hub toward +x.
Mesh WheelMesh(Color hub) {
  Model model;
  model.Tube({-0.5f, 0, 0}, {0.5f, 0, 0}, 1, 1, Black, 10);
  // The hub starts inside the tyre and stands 0.08 proud of its face.
  model.Tube({0.4f, 0, 0}, {0.58f, 0, 0}, 0.64f, 0.5f, hub, 5);
  return model.Build();
}

/// Halves the longest edge until all are short enough. Neighbours halve the edge they share alike, so no gap opens.
void AddTriangle(Mesh& mesh, std::array<Vec3, 3> corners, Color color, float longestEdge) {
  // Edge i runs from corner i to the next one. The limit must be above zero, or the recursion
  // would not end.
  const auto edge = [&](int i) { return Distance(corners[i], corners[(i + 1) % 3]); };
  const int longest = edge(0) >= edge(1) && edge(0) >= edge(2) ? 0 : edge(1) >= edge(2) ? 1 : 2;
  if (edge(longest) > longestEdge) {
    // Turning the corners puts the longest edge between the first two without changing the
    // winding. If it is edge 2, the order 0, 1, 2 becomes 2, 0, 1.
    std::ranges::rotate(corners, corners.begin() + longest);
    const Vec3 middle = (corners[0] + corners[1]) / 2;
    AddTriangle(mesh, {corners[0], middle, corners[2]}, color, longestEdge);
    return AddTriangle(mesh, {middle, corners[1], corners[2]}, color, longestEdge);
  }
  // Triangles share no vertices, so each keeps a flat colour and its own normals.
  for (const Vec3& corner : corners) {
    mesh.slots[0].push_back(static_cast<uint32_t>(mesh.positions.size()));
    mesh.positions.push_back(corner);
    mesh.colors.push_back(color);
  }
}

}  // namespace

Object& AddFrame(Object& root) { return root.AddChild("Frame", kDown * kOriginHeight); }

std::shared_ptr<Mesh> BodyMesh(const VehicleDesign& design, int look) {
  return Shared<Mesh>(fmt::format("Vehicles/{}/{}", EnumName(design.type), look), [&] {
    Model model;
    // The look must be an index into the design's paints, as at() checks the range.
    design.model(model, design.paints.at(look));
    model.All().Move(kDown * kOriginHeight);
    return model.Build();
  });
}

std::shared_ptr<Mesh> DentableMesh(const VehicleDesign& design, int look) {
  // A ninth of the length, but at least 0.5: a bike 2.2 long uses 0.5, a vehicle 9 long uses 1.
  return Shared<Mesh>(fmt::format("Vehicles/{}/{}/Dentable", EnumName(design.type), look),
                      [&] { return Subdivided(*BodyMesh(design, look), Max(0.5f, design.size.z / 9)); });
}

Mesh Subdivided(const Mesh& mesh, float longestEdge) {
  Mesh fine;
  fine.slots.resize(1);
  // Reads slot 0 only, three indices to a triangle, and colours each triangle by its first corner.
  const std::vector<uint32_t>& corners = mesh.slots.at(0);
  for (size_t i = 0; i < corners.size(); i += 3) {
    AddTriangle(fine, {mesh.positions[corners[i]], mesh.positions[corners[i + 1]], mesh.positions[corners[i + 2]]},
                mesh.colors[corners[i]], longestEdge);
  }
  fine.RecalculateNormals();
  fine.RecalculateBounds();
  return fine;
}

std::array<Vec3, 4> WheelPlaces(const Axles& axles) {
  // A middle one radius above the frame lets the wheel just touch the ground.
  const float x = axles.side, y = axles.wheelRadius;
  return {{{-x, y, axles.front}, {x, y, axles.front}, {-x, y, axles.rear}, {x, y, axles.rear}}};
}

Object& AddTyre(Object& parent, Vec3 position, float side, const VehicleDesign& design) {
  // The hub is modelled toward +x, so tyres on the negative side are turned around.
  Object& tyre = parent.AddChild("Tyre", position, Euler(0, side < 0 ? 180 : 0, 0));
  Object& wheel = tyre.AddChild("Wheel");
  // The wheel mesh has a radius and width of one, so a radius of 0.36 gives a width of 0.27.
  wheel.SetLocalScale(Vec3(0.75f, 1, 1) * design.axles.wheelRadius);
  // The era is read while the tyre is being built; the mesh is not chosen again here.
  const bool lit = Hovers(design);
  const auto mesh =
      Shared<Mesh>(lit ? "Vehicles/Thruster" : "Vehicles/Wheel", [=] { return WheelMesh(lit ? Glow(Cyan) : Silver); });
  wheel.Add<MeshRenderer>(mesh, CityMaterial()).castShadows = false;
  return tyre;
}

bool Hovers(const VehicleDesign& design) { return design.flies && EraManager::CurrentEra() == EraType::Future; }

void AddUnderglow(Object& frame, const VehicleDesign& design) {
  const auto mesh = Shared<Mesh>("Vehicles/Underglow", [] {
    Model model;
    model.Box({0.47f, 0.22f, 0}, {0.09f, 0.07f, 0.42f}, Glow(Magenta)).Mirror();
    model.Box({0, 0.2f, 0}, {0.6f, 0.05f, 0.8f}, Glow(Cyan));
    model.Tube({0.24f, 0.42f, -0.49f}, {0.24f, 0.42f, -0.68f}, 0.1f, 0, Glow(Cyan)).Mirror();
    return model.Build();
  });
  Object& glow = frame.AddChild("Underglow");
  // The mesh is modelled for a footprint of one by one and stretched to the design's width and
  // length. Heights stay as they are, so one mesh fits every design.
  glow.SetLocalScale({design.size.x, 1, design.size.z});
  glow.Add<MeshRenderer>(mesh, CityMaterial()).castShadows = false;
}

}  // namespace vandrel
