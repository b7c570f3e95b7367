/*
 * Gathers the loops and strings taken from one planar sketch into a node that depends on them all,
 * and reads them back from those dependencies instead of keeping a list of its own. Wires carry
 * each shape from the sketch's plane into model space. Regions come from the loops alone, through
 * RDxProfileUtil, and a profile that holds text reports none.
 */
#include "dsgmodel/profile/profile.h"

#include <algorithm>
#include <iterator>

#include "dsgmodel/profile/profile_util.h"
#include "idl/sketch/profiles.h"

RSE_DEFINE_OBJECT(RDxSketch2dGeomTraverser);
RSE_DEFINE_OBJECT(RDxProfile);
RSE_DEFINE_OBJECT(RDxOpenProfile);

RDxSketch2dGeomTraverser::RDxSketch2dGeomTraverser(RDxPlanarSketch& sketch, const RDxLoops& loops,
                                                   const RDxStrings& strings)
    : sketch_(sketch) {
  RDxNodes inputs = {&sketch};
  inputs.insert(inputs.end(), loops.begin(), loops.end());
  inputs.insert(inputs.end(), strings.begin(), strings.end());
  SetDependencies(std::move(inputs));
}

ZmGePlane RDxSketch2dGeomTraverser::GetPlane() const {
  return ZmGePlane(sketch_.GetTransform()->GetTransform());
}

RDxLoops RDxSketch2dGeomTraverser::GetLoops() const {
  return RDxFragment::GetImmediateKindOfPredecessors<RDxLoop>(*this);
}

RDxStrings RDxSketch2dGeomTraverser::GetStrings() const {
  return RDxFragment::GetImmediateKindOfPredecessors<RDxString>(*this);
}

RDxTraversals RDxSketch2dGeomTraverser::GetTraversals() const {
  RDxTraversals traversals;
  for (const RDxLoop* loop : GetLoops()) {
    std::ranges::copy(loop->GetTraversals(), std::back_inserter(traversals));
  }
  return traversals;
}

std::vector<MIxWire> RDxSketch2dGeomTraverser::GetWires() const {
  const ZmGeMatrix3d toModel = GetPlane().planeToWorld();
  std::vector<MIxWire> wires;
  for (const RDxLoop* loop : GetLoops()) {
    wires.push_back(MIxWire::Placed(loop->GetShape(), toModel, loop->IsClosed()));
  }
  for (const RDxString* text : GetStrings()) {
    wires.push_back(MIxWire::Placed(text->GetOutline(), toModel, true));
  }
  return wires;
}

// With loops or text present, regions that cannot be told count as not empty, as with text or an
// open loop. Only a region list that was built and has no entries makes it empty: a single loop
// that adds no material, for example, bounds nothing.
bool RDxSketch2dGeomTraverser::IsEmpty() const {
  if (GetLoops().empty() && GetStrings().empty()) {
    return true;
  }
  const auto* profile = KxMetaCast<RDxProfile>(this);
  const std::optional<std::vector<MIxRegion>> regions =
      profile ? profile->GetRegions() : std::nullopt;
  return regions && regions->empty();
}

// Losing a loop or a string leaves the node with the rest of its inputs; only the sketch takes it
// along.
RDxLossResponse RDxSketch2dGeomTraverser::OnInputDeleted(const RDxNode& input) const {
  return &input == &sketch_ ? RDxLossResponse::kDeleteToo : RDxLossResponse::kCarryOn;
}

LONG RDxProfile::GetTypeCode() const {
  return kProfileObject;
}

std::optional<std::vector<MIxRegion>> RDxProfile::GetRegions() const {
  return GetStrings().empty() ? GetRegionsOfLoops() : std::nullopt;
}

// Tests the loops without regard to text, so a profile with strings can compute well while
// GetRegions still gives nullopt.
HRESULT RDxProfile::Compute() {
  return GetRegionsOfLoops() ? S_OK : E_FAIL;
}

std::optional<std::vector<MIxRegion>> RDxProfile::GetRegionsOfLoops() const {
  const RDxLoops loops = GetLoops();
  // The test for closed loops comes first because the search for surroundings takes closed loops
  // only.
  return std::ranges::all_of(loops, &RDxLoop::IsClosed) ? RDxProfileUtil::BuildRegions(loops)
                                                        : std::nullopt;
}

LONG RDxOpenProfile::GetTypeCode() const {
  return kProfileObject;
}
