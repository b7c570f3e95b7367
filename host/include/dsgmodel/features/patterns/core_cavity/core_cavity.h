#pragma once

#include "dsgmodel/feature.h"
#include "dsgmodel/features/patterns/base/pattern.h"
#include "dsgmodel/geometry3.h"
#include "idl/features/patterns/core_cavity.h"
#include "paramcore/parameters/real.h"

// A body that a feature takes as one input: the body is its one dependency.
class KX_HOST_API RDxMatchedBody : public RDxNode {
  RSE_OBJECT(RDxMatchedBody, RDxNode);

  explicit RDxMatchedBody(RDxBody* body) { AddDependency(body); }
  RDxBody* GetBody() const { return RDxFragment::GetImmediateKindOfPredecessor<RDxBody>(*this); }

 protected:
  RDxLossResponse OnInputDeleted(const RDxNode&) const override {
    return RDxLossResponse::kCarryOn;
  }
};

// Splits two bodies into a core and a cavity by surface bodies, along a direction. It keeps its
// inputs and two result bodies, whose shapes, like those of the bodies that it affects, are
// beyond this modeler.
struct APIRDxCoreCavity {
  static constexpr UTxGUID g_guid = KxGuid("E1C4B7A2-3F95-4D68-9A0B-5C2E8D7F1B46");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Core Cavity", kCoreCavityFeatureObject};

  static constexpr RDxStateSlot<RDxMatchedBody> kSecondBody = {0};
  static constexpr RDxStateSlot<RDxMatchedBody> kFirstBody = {1};
  static constexpr RDxStateSlot<RDxBodyStateSet> kFirstSurfaces = {2};
  static constexpr RDxStateSlot<RDxBodyStateSet> kSecondSurfaces = {3};
  static constexpr RDxStateSlot<RDxBodyStateSet> kThirdSurfaces = {4};
  static constexpr RDxStateSlot<RDxVector3> kDirection = {5};
  static constexpr RDxStateSlot<RDxReal> kTolerance = {6};
  static constexpr RDxStateSlot<RDxBodyStateSet> kResultBodies = {7};
};
