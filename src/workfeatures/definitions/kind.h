#pragma once

#include <cstddef>

#include "platform/atl/com_ptr.h"
#include "platform/com.h"

class CCalvoraPvtFactory;
class CKxWorkFeatureBase;
class CKxWorkFeatureDefBase;
class RDxNode;

// The property under which a definition answers one of its inputs.
enum class KxInputRole {
  kNone,
  kLine,
  kLine1,
  kLine2,
  kPlane,
  kPlane1,
  kPlane2,
  kPlane3,
  kPoint,
  kPoint1,
  kPoint2,
  kPoint3,
  kCurve,
  kEntity,
  kFace,
  kEdge,
  kEdges,
  kMeasure,
  kNearPoint,
};

// One input of a kind of definition: where the model keeps it, and what a client sees of it.
struct KxDefinitionInput {
  // Null when the source has no such input.
  using Pick = RDxNode* (*)(RDxNode& source);
  using Resolve = HRESULT (*)(CCalvoraPvtFactory& factory, RDxNode& input, IDispatch** result);

  KxInputRole role = KxInputRole::kNone;
  Resolve resolve = nullptr;
  Pick ofNode = nullptr;
  // Null for a kind that no constraint group has.
  Pick ofGroup = nullptr;
};

// One way to place a work feature, whether a definition node or a constraint group does it.
struct KxDefinitionKind {
  static constexpr std::size_t kMostInputs = 3;

  LONG definitionType;
  LONG objectType;
  CComPtr<CKxWorkFeatureDefBase> (*make)(CKxWorkFeatureBase& owner, const KxDefinitionKind& kind,
                                         RDxNode* source);
  // In the order of GetData. None for a kind that reads the feature's own geometry.
  KxDefinitionInput inputs[kMostInputs] = {};
  // Such a definition answers _IKxObjectSupport, and goes with its last client.
  bool standsForNode = false;

  bool HasInputs() const { return inputs[0].role != KxInputRole::kNone; }
};

// Null for a code that is no definition type of planes, axes or points.
const KxDefinitionKind* KxFindDefinitionKind(LONG definitionType);
