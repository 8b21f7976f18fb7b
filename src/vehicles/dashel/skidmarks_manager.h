#pragma once

#include "engine/core/component.h"
#include "engine/core/mesh.h"

namespace vandrel {

class AudioSource;

}  // namespace vandrel

namespace vandrel::inline Brinmark::Dashel {

class SolidWheelBehaviour;

/// Draws the tyre marks of every vehicle, as a ring of sections in the mesh of the renderer on its object, which
/// stands at the origin. The audio source there is on while marks are being laid.
class SkidmarksManager : public Component {
 public:
  static constexpr float DistanceBetweenMarks = 0.5f;
  /// In place of a section's index: there is none before this one.
  static constexpr int kNewStrip = -1;

  int MaxMarksNumber = 1024;
  /// From the middle of a strip to its edge.
  float MarkWidth = 0.2f;
  float GroundDistance = 0.02f;

  /// Wipes all marks.
  void Setup();
  /// Continues the strip that ends at `lastIndex`, and answers where it ends now. `intensity` is its darkness in 0..1.
  int AddSkidMark(Vec3 position, Vec3 normal, float intensity, int lastIndex);

 private:
  struct Section {
    Vec3 Position, Normal;
    Vec3 PositionLeft, PositionRight;
    uint8_t Intensity = 0;
    int LastIndex = 0;
  };

  void OnStart() override { Setup(); }
  void OnLateFrame() override;
  /// Writes the quad that leads to the section at `markIndex`.
  void UpdateMesh();

  std::vector<Section> _skidmarksArray;
  std::shared_ptr<Mesh> _mesh;
  bool _needNewSkidmark = false;
  int markIndex = 0;
  Ref<AudioSource> brakeAudio;
};

/// Lays marks under the wheel on its object while the car slides.
class SolidWheelSkidmarks : public Component {
 public:
  float MinimalSkidMarksSlideSpeed = 5;
  /// The slide that leaves the darkest mark.
  float MaxSkidIntensity = 10;
  Ref<SkidmarksManager> SkidMarksObject;

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<SolidWheelBehaviour> _wheel;
  int lastSkid = SkidmarksManager::kNewStrip;
};

}  // namespace vandrel::inline Brinmark::Dashel
