#pragma once

#include "engine/core/component.h"

namespace vandrel {

/// Starts the publisher's services once per process and counts the starts. It keeps its object across scenes, and a
/// second one destroys its own.
class OrvaneRec : public Component {
 public:
  /// Null, with an error logged, when there is none.
  static Ref<OrvaneRec> Instance();

  void ShowBanner();
  void OnGameRefocused();

 private:
  void OnWake() override;
  Routine CountThisStart();

  int count = 0;
  bool isShownAd = false;
};

}  // namespace vandrel
