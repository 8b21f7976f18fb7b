#pragma once

#include <deque>

#include "engine/core/component.h"

namespace vandrel {

/// The objects of one template, each either free (inactive under `holder`) or in use.
class PoolData {
 public:
  std::string templateName;
  Ref<Object> holder;
  /// Both are oldest first.
  std::deque<Ref<Object>> freeObjects;
  std::deque<Ref<Object>> inUseObjects;
  /// What an exhausted pool does: make another object, or else take back its oldest.
  bool allowNew = false;
  bool forceReturn = true;
  Ref<Object> source;
  Ref<Object> lastClone;

  /// Fills it with at least one object. Answers false when there is no such template.
  bool Initialize(const std::string& aPath, const std::string& aTemplateName, int anAmount, Object& poolHolder);
  /// Adds a free copy of `original`.
  void CreateObject(const Object& original);
  /// Active and without a parent.
  Ref<Object> GetObject();
  /// The object keeps its mesh, particles and rigid body and loses its other components; its children keep all theirs.
  /// Returning a free object does nothing.
  void ReturnObject(Object& object);
  void Destroy();

 private:
  void Shelve(Object& object);
};

}  // namespace vandrel
