#include "dsgmodel/features/swept/loft.h"

#include <algorithm>

#include "dsgmodel/features/swept/coil.h"
#include "dsgmodel/profile/profile3.h"

RSE_DEFINE_OBJECT(RDxLoftWire);
RSE_DEFINE_OBJECT(RDxLoftWireSet);
RSE_DEFINE_OBJECT(RDxCurvePointSet);
RSE_DEFINE_OBJECT(RDxAreaLoftPoint);
RSE_DEFINE_OBJECT(RDxAreaLoftPointSet);

RDxLoftWire::RDxLoftWire(RDxNode* input, int tangentType, RDxReal* weight, RDxReal* angle,
                         bool flip, RDxNode* tangentPlane)
    : input_(this, input), weight_(this, weight), angle_(this, angle), plane_(this, tangentPlane) {
  tangentType_.Set(tangentType);
  flip_.Set(flip);
}

namespace {

bool WireRemains(const RDxLoftWire* wire) {
  RDxNode* input = wire->GetInput();
  if (const auto* planar = KxMetaCast<RDxSketch2dGeomTraverser>(input)) {
    return !planar->IsEmpty();
  }
  if (const auto* spatial = KxMetaCast<RDxSketch3dGeomTraverser>(input)) {
    return !spatial->GetTraversals().empty();
  }
  return true;
}

bool AllRemain(const RDxLoftWireSet* wires) {
  return !wires || std::ranges::all_of(wires->GetLoftWires(), WireRemains);
}

}  // namespace

bool RDxLoftValuesFit(const RDxFeature& loft) {
  const auto fits = [](const RDxReal* value, double greatest) {
    return !value || (value->GetValue() >= 0 && value->GetValue() <= greatest);
  };
  const auto wiresOf = [&](RDxStateSlot<RDxLoftWireSet> slot) {
    const RDxLoftWireSet* wires = loft.GetState(slot);
    return wires ? wires->GetLoftWires() : std::vector<RDxLoftWire*>();
  };
  for (const RDxLoftWire* wire : wiresOf(RDxLoft::kSections)) {
    if (!fits(wire->GetWeight(), RDxLoft::kGreatestWeight) ||
        !fits(wire->GetAngle(), RDxLoft::kGreatestAngle)) {
      return false;
    }
  }
  return std::ranges::all_of(wiresOf(RDxLoft::kRails), [&](const RDxLoftWire* rail) {
    return fits(rail->GetWeight(), RDxLoft::kGreatestWeight);
  });
}

bool RDxLoftWiresRemain(const RDxFeature& loft) {
  return AllRemain(loft.GetState(RDxLoft::kSections)) && AllRemain(loft.GetState(RDxLoft::kRails));
}

bool RDxLoftSectionsLeaveTheirPlanes(const RDxFeature& loft) {
  const RDxLoftWireSet* sections = loft.GetState(RDxLoft::kSections);
  if (!sections) {
    return true;
  }
  const RDxProfile* before = nullptr;
  for (const RDxLoftWire* wire : sections->GetLoftWires()) {
    const auto* profile = KxMetaCast<RDxProfile>(wire->GetInput());
    if (before && profile && profile->GetPlane().isCoplanarTo(before->GetPlane())) {
      return false;
    }
    before = profile;
  }
  return true;
}

bool RDxCoilProfileRemains(const RDxFeature& coil) {
  const RDxProfile* profile = coil.GetState(RDxCoil::kProfile);
  return !(profile && profile->IsEmpty());
}
