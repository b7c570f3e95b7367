#pragma once

#include "dsgmodel/feature.h"
#include "dsgmodel/features/patterns/base/pattern.h"
#include "idl/features/patterns/combine.h"

// A join, cut or intersection of a base body, the one body that it affects, with tool bodies.
// What it leaves is known where the tools lie apart from the base: a join puts them side by side,
// a cut leaves the base as it was. All else, and every combine that takes its tools away, leaves
// the base unknown.
class KX_HOST_API RDxCombine : public RDxFeature {
  RSE_OBJECT(RDxCombine, RDxFeature);

  static constexpr UTxGUID g_guid = KxGuid("6C2A9E47-D13B-4F85-A2E6-8B5D0F7C3A19");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Combine", kCombineFeatureObject};

  static constexpr RDxStateSlot<RDxBodyStateSet> kToolBodies = {1};
  static constexpr RDxStateSlot<RDxOperationEnum> kOperation = {2};
  static constexpr RDxStateSlot<bool> kKeepToolBodies = {3};

  RDxCombine() : RDxFeature(kTemplate) {}

  // Nothing, once every tool body is gone.
  std::wstring WhyNothingIsMade() const override;
  RDxShapeAfter GetShapeAfter(const RDxBody& body, const MIxShape& before) const override;
};
