#include "dsgmodel/geometry3.h"

#include <algorithm>

#include "apikit/early_return.h"
#include "dsgmodel/check_sum.h"
#include "dsgmodel/feature_util.h"
#include "dsgmodel/profile/profile3.h"
#include "dsgmodel/sketch3d/arc3.h"
#include "dsgmodel/work/constraint_group.h"
#include "idl/sketch3d/codes.h"
#include "paramcore/fragment.h"

namespace {

constexpr LONG kWorkPlaneTypeCode = 0x5000600;
constexpr LONG kWorkAxisTypeCode = 0x5001400;
constexpr LONG kWorkPointTypeCode = 0x5001D00;

}  // namespace

RSE_DEFINE_OBJECT(RDxSketch3d);
RSE_DEFINE_OBJECT(RDxGeometry3);
RSE_DEFINE_OBJECT(RDxPoint3);
RSE_DEFINE_OBJECT(RDxVector3);
RSE_DEFINE_OBJECT(RDxCurve3);
RSE_DEFINE_OBJECT(RDxLine3);
RSE_DEFINE_OBJECT(RDxSurface);
RSE_DEFINE_OBJECT(RDxPlane);

HRESULT RDxCurve3::GetRangeBox(ZmGeBoundBlock3d& box) const {
  const std::unique_ptr<ZmGeCurve3d> shape = AllocZmGeCurve3d();
  KX_REQUIRE(shape && shape->isValid(), E_FAIL);
  box = shape->orthoBoundBlock();
  return S_OK;
}

HRESULT RDxCurve3::GetSplineLength(double& length) const {
  const std::unique_ptr<ZmGeCurve3d> shape = AllocZmGeCurve3d();
  KX_REQUIRE(shape && shape->isKindOf(ZmGeEntityKind::kNurbCurve3d), E_FAIL);
  length = shape->length(shape->getInterval());
  return S_OK;
}

LONG RDxSketch3d::GetTypeCode() const {
  return kSketch3DObject;
}

std::vector<RDxGeometry3*> RDxSketch3d::GetGeometries() const {
  std::vector<RDxGeometry3*> geometries;
  for (RDxGeometry3* geometry : Dependents().Items<RDxGeometry3>()) {
    if (geometry->GetSketch3d() == this) {
      geometries.push_back(geometry);
    }
  }
  return geometries;
}

std::vector<RDxConstraint3*> RDxSketch3d::GetConstraints() const {
  std::vector<RDxConstraint3*> constraints;
  for (RDxConstraint3* constraint : GetFragment()->GetNodes().Items<RDxConstraint3>()) {
    if (KxIsA<RDxConstraint3Group>(constraint) ||
        !constraint->Dependents().Items<RDxConstraint3Group>().empty()) {
      continue;
    }
    const RDxGeometries3& geometries = constraint->GetGeometries();
    if (constraint->GetOwnSketch3d() == this ||
        std::ranges::any_of(geometries, [&](const RDxGeometry3* geometry) {
          return geometry && geometry->GetSketch3d() == this;
        })) {
      constraints.push_back(constraint);
    }
  }
  return constraints;
}

std::vector<RDxCurve3*> RDxSketch3d::GetProfileCurves() const {
  std::vector<RDxCurve3*> curves;
  for (RDxGeometry3* geometry : GetGeometries()) {
    auto* curve = KxMetaCast<RDxCurve3>(geometry);
    if (curve && !curve->IsConstructionFlagUsed() && !curve->IsWorkGeometry()) {
      curves.push_back(curve);
    }
  }
  return curves;
}

std::vector<RDxProfile3d*> RDxSketch3d::GetProfile3ds() const {
  return RDxFragment::GetImmediateKindOfSuccessors<RDxProfile3d>(*this);
}

LONG RDxSketch3d::GetProfileNumber(const RDxGeometry3& geometry) const {
  LONG number = 0;
  for (const RDxProfile3d* profile : GetProfile3ds()) {
    ++number;
    const std::vector<RDxCurve3Traversal*> steps = profile->GetTraversals();
    if (std::ranges::any_of(steps, [&](const RDxCurve3Traversal* step) {
          return step->GetCurve3() == &geometry;
        })) {
      return number;
    }
  }
  return 0;
}

std::uint32_t RDxSketch3d::GetCheckSumValue() const {
  KxCheckSum sum;
  for (const RDxGeometry3* geometry : GetGeometries()) {
    sum.Add(static_cast<double>(geometry->GetTypeCode()));
    if (const auto* point = KxMetaCast<RDxPoint3>(geometry)) {
      sum.Add(point->GetPoint());
    }
  }
  return sum.Value();
}

bool RDxSketch3d::IsGeometryDetermined(const RDxGeometry3& geometry) const {
  if (const auto* arc = KxMetaCast<RDxBendArc3>(&geometry); arc && arc->GetBend()) {
    return true;
  }
  if (const auto* point = KxMetaCast<RDxBendPoint3>(&geometry); point && point->GetBend()) {
    return true;
  }
  return geometry.IsGeomFlagOn(RDxGeometry::kReferenceFlag | RDxGeometry::kDerivedFlag);
}

bool RDxGeometry3::IsWorkPoint() const {
  return IsWorkFlagOn(RDxWorkFlag::kWork) && KxIsA<RDxPoint3>(this);
}

bool RDxGeometry3::IsWorkLine() const {
  return IsWorkFlagOn(RDxWorkFlag::kWork) && KxIsA<RDxLine3>(this);
}

bool RDxGeometry3::IsWorkPlane() const {
  return IsWorkFlagOn(RDxWorkFlag::kWork) && KxIsA<RDxPlane>(this);
}

bool RDxGeometry3::IsConsumed() const {
  return !RDxFeatureUtil::GetConsumerSet(*this).empty();
}

LONG RDxPoint3::GetTypeCode() const {
  if (IsWorkGeometry()) {
    return kWorkPointTypeCode;
  }
  return GetSketch3d() ? kSketchPoint3DObject : kGenericTypeCode;
}

std::vector<RDxCurve3*> RDxPoint3::GetCurveUses() const {
  std::vector<RDxCurve3*> curves;
  for (RDxCurve3* curve : Dependents().Items<RDxCurve3>()) {
    if (curve->UsesPoint(*this) && std::find(curves.begin(), curves.end(), curve) == curves.end()) {
      curves.push_back(curve);
    }
  }
  return curves;
}

LONG RDxLine3::GetTypeCode() const {
  return IsWorkGeometry() ? kWorkAxisTypeCode : kGenericTypeCode;
}

LONG RDxPlane::GetTypeCode() const {
  return IsWorkGeometry() ? kWorkPlaneTypeCode : kGenericTypeCode;
}

HRESULT RDxGeometry3::Transact(std::wstring_view name, RSeEdit edit) const {
  // A reference sketch refuses the edit, and says why.
  if (const RDxSketch3d* sketch = GetSketch3d(); sketch && sketch->IsReferenceSketch()) {
    return sketch->Transact(name, std::move(edit));
  }
  return RDxGeometry::Transact(name, std::move(edit));
}
