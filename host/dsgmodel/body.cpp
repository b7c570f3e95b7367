#include "dsgmodel/body.h"

#include <algorithm>

#include "dsgmodel/feature.h"
#include "dsgmodel/part.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_surfaces.h"
#include "paramcore/browser_util.h"

RSE_DEFINE_OBJECT(RDxBody);

RDxBody::RDxBody(std::optional<MIxShape> shape, bool solid) : solid_(solid) {
  SetShape(std::move(shape));
}

LONG RDxBody::GetTypeCode() const {
  return solid_ ? LONG{kSurfaceBodyObject} : LONG{kWorkSurfaceObject};
}

RDxNode* RDxBody::GetBrowserOwner() const {
  return RDxFragment::GetImmediateKindOfPredecessor<RDxFeature>(*this);
}

std::vector<RDxFeature*> RDxBody::GetFeatures() const {
  auto features = RDxFragment::GetImmediateKindOfPredecessors<RDxFeature>(*this);
  for (RDxFeature* user : RDxFragment::GetImmediateKindOfSuccessors<RDxFeature>(*this)) {
    if (std::ranges::count(user->GetAffectedBodies(), this) > 0) {
      features.push_back(user);
    }
  }
  return features;
}

bool RDxBody::IsAltered() const {
  return std::ranges::any_of(GetFeatures(), [this](const RDxFeature* feature) {
    return feature->GetStartedBody() != this && feature->GetTemplate().altersShape &&
           feature->IsUnsuppressed() && RDxBrowserUtil::IsAnyNodeAboveStopNode(*feature);
  });
}

std::optional<MIxShape> RDxBody::GetMeasuredShape() const {
  const MIxShape* own = GetShape();
  if (!own) {
    return std::nullopt;
  }
  std::optional<MIxShape> shape = *own;
  for (const RDxFeature* feature : GetFeatures()) {
    const bool changesIt = feature->GetStartedBody() != this &&
                           feature->GetTemplate().altersShape && feature->IsUnsuppressed() &&
                           RDxBrowserUtil::IsAnyNodeAboveStopNode(*feature);
    if (!changesIt) {
      continue;
    }
    const std::optional<RDxOperationEnum> operation = feature->GetOperation();
    const bool join = operation == RDxOperationEnum::kJoin;
    const bool cut = operation == RDxOperationEnum::kCut;
    // A join of several bodies makes them one, which no body's own measure tells.
    if (!(cut || (join && feature->GetAffectedBodies().size() == 1))) {
      return std::nullopt;
    }
    const std::optional<MIxShape> tool = feature->MakeToolShape();
    if (!tool || !tool->VolumeMoments() || tool->Bounds().overlaps(shape->Bounds())) {
      return std::nullopt;
    }
    if (join) {
      shape = shape->JoinedApart(*tool);
    }
  }
  return shape;
}

bool RDxBody::IsPresent() const {
  return IsUnsuppressed() && RDxBrowserUtil::IsAnyNodeAboveStopNode(*this);
}

void RDxBody::SetShape(std::optional<MIxShape> shape) {
  shape_.Set(shape ? std::make_shared<const MIxShape>(std::move(*shape)) : nullptr);
}

MIxBODY RDxBody::GetEntity() const {
  return MIxBODY(MIxENTITY(*this, MIxKind::kBody, {}));
}

std::vector<MIxENTITY> RDxBody::Match(MIxKind kind, const NMxName& name) const {
  const MIxShape* shape = GetShape();
  const std::size_t count = shape ? shape->Match(kind, name).size() : 0;
  std::vector<MIxENTITY> matches;
  for (std::size_t rank = 0; rank < count; ++rank) {
    matches.emplace_back(*this, kind, name, rank);
  }
  return matches;
}

void RDxBody::OnCreated() {
  SetName(GetFragment()->NextName(solid_ ? L"Solid" : L"Surface"));
  if (auto* part = KxMetaCast<RDxPart>(RDxComponentOf(this))) {
    part->bodies_.Append(this);
  }
}

void RDxBody::OnDeleting() {
  if (auto* part = KxMetaCast<RDxPart>(RDxComponentOf(this))) {
    part->bodies_.Remove(this);
  }
}
