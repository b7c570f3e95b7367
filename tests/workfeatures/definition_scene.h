#pragma once

#include <utility>
#include <vector>

#include "dsgmodel/work/constraint_group.h"
#include "support/late.h"
#include "support/scene.h"

class RDxBody;

// A work feature that was added from these inputs, by the properties that should answer them.
struct PlacedFeature {
  Late feature;
  LONG objectType;
  std::vector<std::pair<const wchar_t*, Late>> inputs;
};

// A part with a work feature of every definition, a coordinate system and a work surface, and an
// assembly that places it and has work features of its own.
struct DefinitionScene : Scene {
  std::vector<PlacedFeature> placed = {};
};

DefinitionScene MakeDefinitionScene();

inline Scene WorkDefinitionScene() {
  return MakeDefinitionScene();
}

// Has a constraint group place the feature from now on, which no client can do.
void PlaceByGroup(const TestDocument& part, RDxGeometry3& feature, RDxWorkFeatureType type,
                  const RDxGeometries3& geometries, RDxReal* parameter = nullptr);

// A sheet that a new feature makes.
RDxBody* AddWorkSurface(const TestDocument& part);
