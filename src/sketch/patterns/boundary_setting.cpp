#include "sketch/patterns/boundary_setting.h"

#include "core/arguments/input_ids.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/arguments/texts.h"
#include "core/arguments/variants.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/sketch/pattern2.h"

namespace {

// The inclusion type of a recorded boundary condition.
PatternBoundaryInclusionTypeEnum InclusionOfCondition(int condition) {
  switch (condition) {
    case 1:
      return kCentroidInsideBoundary;
    case 2:
      return kPointSideOfBoundary;
    default:
      return kGeometryInsideBoundary;
  }
}

bool IsInclusionType(LONG value) {
  return value == kGeometryInsideBoundary || value == kCentroidInsideBoundary ||
         value == kPointSideOfBoundary;
}

HRESULT HandOutHeld(IDispatch* held, IDispatch** value) {
  KX_CLEAR_OUT(value);
  return held ? KxHandOut(held, value) : S_OK;
}

}  // namespace

CKxPatternBoundarySetting::CKxPatternBoundarySetting(KxObject& owner, KxBoundarySettingOwner& model)
    : KxAutomation(owner), model_(model) {}

HRESULT CKxPatternBoundarySetting::GetPattern(RDx2dSketchPattern*& pattern) const {
  pattern = model_.GetBoundaryPattern();
  return pattern ? S_OK : E_FAIL;
}

HRESULT CKxPatternBoundarySetting::get_Boundary(IDispatch** value) {
  KX_CLEAR_OUT(value);
  if (profile_) {
    return KxHandOut(profile_, value);
  }
  RDx2dSketchPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  RDxNode* profile = pattern->GetBoundaryProfile();
  if (!profile) {
    return S_OK;
  }
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  return factory->GetObjectFromRef(profile, KX_IID_AND_OUT(value));
}

HRESULT CKxPatternBoundarySetting::put_Boundary(IDispatch* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDx2dSketchPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  KX_REQUIRE(KxAnswers(value, kProfileId) && KxGetInternalObject(value), E_FAIL);
  profile_ = value;
  return S_OK;
}

HRESULT CKxPatternBoundarySetting::get_BoundaryInclusionType(
    PatternBoundaryInclusionTypeEnum* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  if (inclusionHeld_) {
    return KxGetValue(inclusion_, value);
  }
  RDx2dSketchPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  const RDxPattern2BoundaryConstraint* constraint = pattern->GetBoundaryConstraint();
  KX_REQUIRE(constraint, E_FAIL);
  return KxGetValue(InclusionOfCondition(constraint->GetBoundaryCondition()), value);
}

HRESULT CKxPatternBoundarySetting::put_BoundaryInclusionType(
    PatternBoundaryInclusionTypeEnum value) {
  RDx2dSketchPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  inclusion_ = value;
  inclusionHeld_ = true;
  return S_OK;
}

HRESULT CKxPatternBoundarySetting::get_BoundaryPoint(IDispatch** value) {
  KX_CLEAR_OUT(value);
  if (point_) {
    return KxHandOut(point_, value);
  }
  const RDx2dSketchPattern* pattern = model_.GetBoundaryPattern();
  const RDxPattern2BoundaryConstraint* constraint =
      pattern ? pattern->GetBoundaryConstraint() : nullptr;
  RDxGeometry2* point = constraint ? constraint->GetBoundaryPoint() : nullptr;
  if (!point) {
    return S_OK;
  }
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  return factory->GetSketchGeometryObject(RDxIGeometry2(point), nullptr, KX_IID_AND_OUT(value));
}

HRESULT CKxPatternBoundarySetting::put_BoundaryPoint(IDispatch* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDx2dSketchPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  point_ = value;
  return S_OK;
}

HRESULT CKxPatternBoundarySetting::get_BoundaryOffset(VARIANT* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  CComVariant zero(LONG{0});
  return zero.Detach(value);
}

HRESULT CKxPatternBoundarySetting::put_BoundaryOffset(VARIANT) {
  return E_NOTIMPL;
}

HRESULT CKxPatternBoundarySetting::get_FlipBoundaryOffset(VARIANT_BOOL* value) {
  return KxGetFlag(false, value);
}

HRESULT CKxPatternBoundarySetting::put_FlipBoundaryOffset(VARIANT_BOOL) {
  return E_NOTIMPL;
}

HRESULT CKxPatternBoundarySetting::Copy(PatternBoundarySetting** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  const CComPtr<CKxTransientPatternBoundarySetting> copy =
      KxNew<CKxTransientPatternBoundarySetting>(*this);
  KX_REQUIRE(copy, E_FAIL);
  // The copy keeps what was read before a value failed.
  [&] {
    CComPtr<IDispatch> boundary;
    KX_TRY(get_Boundary(&boundary));
    KX_TRY(copy->put_Boundary(boundary));
    PatternBoundaryInclusionTypeEnum inclusion = kGeometryInsideBoundary;
    KX_TRY(get_BoundaryInclusionType(&inclusion));
    copy->HoldInclusionType(inclusion);
    CComPtr<IDispatch> point;
    KX_TRY(get_BoundaryPoint(&point));
    return copy->put_BoundaryPoint(point);
  }();
  return KxHandOut(copy, result);
}

HRESULT CKxPatternBoundarySetting::SetBoundaryData(VARIANT, VARIANT, VARIANT, VARIANT, VARIANT) {
  return E_FAIL;
}

HRESULT CKxPatternBoundarySetting::GetBoundaryData(IDispatch** boundary,
                                                   PatternBoundaryInclusionTypeEnum* inclusionType,
                                                   IDispatch** point, double* offset,
                                                   VARIANT_BOOL* flip) {
  KX_REQUIRE(boundary, E_INVALIDARG);
  KX_TRY(get_Boundary(boundary));
  if (inclusionType) {
    KX_TRY(get_BoundaryInclusionType(inclusionType));
  }
  if (point) {
    KX_TRY(get_BoundaryPoint(point));
  }
  if (offset) {
    *offset = 0;
  }
  if (flip) {
    *flip = VARIANT_FALSE;
  }
  return S_OK;
}

HRESULT CKxTransientPatternBoundarySetting::get_Boundary(IDispatch** value) {
  return HandOutHeld(boundary_, value);
}

HRESULT CKxTransientPatternBoundarySetting::put_Boundary(IDispatch* value) {
  boundary_ = value;
  return S_OK;
}

HRESULT CKxTransientPatternBoundarySetting::get_BoundaryInclusionType(
    PatternBoundaryInclusionTypeEnum* value) {
  return KxGetValue(inclusion_, value);
}

HRESULT CKxTransientPatternBoundarySetting::put_BoundaryInclusionType(
    PatternBoundaryInclusionTypeEnum value) {
  KX_REQUIRE(IsInclusionType(value), E_INVALIDARG);
  inclusion_ = value;
  return S_OK;
}

HRESULT CKxTransientPatternBoundarySetting::get_BoundaryPoint(IDispatch** value) {
  return HandOutHeld(point_, value);
}

HRESULT CKxTransientPatternBoundarySetting::put_BoundaryPoint(IDispatch* value) {
  point_ = value;
  return S_OK;
}

HRESULT CKxTransientPatternBoundarySetting::get_BoundaryOffset(VARIANT* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  CComVariant offset;
  if (offsetExpression_.empty()) {
    offset = offset_;
  } else {
    offset = offsetExpression_.c_str();
  }
  return offset.Detach(value);
}

HRESULT CKxTransientPatternBoundarySetting::put_BoundaryOffset(VARIANT value) {
  std::wstring text;
  double number = 0;
  bool isText = false;
  const HRESULT read =
      KxVariantToExpression(Factory(), value, RDxUnitKind::kLength, text, number, isText);
  if (isText) {
    offsetExpression_ = text;
  } else if (SUCCEEDED(read)) {
    offsetExpression_.clear();
    offset_ = number;
  }
  return read;
}

HRESULT CKxTransientPatternBoundarySetting::get_FlipBoundaryOffset(VARIANT_BOOL* value) {
  return KxGetFlag(flip_, value);
}

HRESULT CKxTransientPatternBoundarySetting::put_FlipBoundaryOffset(VARIANT_BOOL value) {
  flip_ = value != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientPatternBoundarySetting::Copy(PatternBoundarySetting** result) {
  KX_CLEAR_OUT(result);
  return E_NOTIMPL;
}

HRESULT CKxTransientPatternBoundarySetting::SetBoundaryData(VARIANT boundary, VARIANT inclusionType,
                                                            VARIANT point, VARIANT offset,
                                                            VARIANT flip) {
  CComPtr<IDispatch> object;
  KX_TRY(KxConvertVariant(boundary, object));
  KX_TRY(put_Boundary(object));
  if (!KxIsMissing(inclusionType)) {
    LONG inclusion = 0;
    KX_TRY(KxConvertVariant(inclusionType, inclusion));
    inclusion_ = static_cast<PatternBoundaryInclusionTypeEnum>(inclusion);
  }
  if (!KxIsMissing(point)) {
    CComPtr<IDispatch> pointObject;
    KX_TRY(KxConvertVariant(point, pointObject));
    KX_TRY(put_BoundaryPoint(pointObject));
  }
  if (!KxIsMissing(offset)) {
    std::wstring text;
    double number = 0;
    KX_TRY(KxGetStringOrDouble(offset, number, text));
    if (text.empty()) {
      offsetExpression_.clear();
      offset_ = number;
    } else {
      offsetExpression_ = text;
      bool isText = false;
      KX_REQUIRE(SUCCEEDED(KxVariantToExpression(Factory(), offset, RDxUnitKind::kLength, text,
                                                 number, isText)),
                 E_FAIL);
      offset_ = number;
    }
  }
  if (!KxIsMissing(flip)) {
    CComVariant plain;
    KX_TRY(KxUtil::DereferenceVariant(flip, plain));
    KX_REQUIRE(plain.vt == VT_BOOL, E_INVALIDARG);
    flip_ = plain.boolVal != VARIANT_FALSE;
  }
  return S_OK;
}

HRESULT CKxTransientPatternBoundarySetting::GetBoundaryData(
    IDispatch** boundary, PatternBoundaryInclusionTypeEnum* inclusionType, IDispatch** point,
    double* offset, VARIANT_BOOL* flip) {
  KX_REQUIRE(boundary, E_INVALIDARG);
  KX_TRY(get_Boundary(boundary));
  if (inclusionType) {
    *inclusionType = inclusion_;
  }
  if (point) {
    KX_TRY(get_BoundaryPoint(point));
  }
  if (offset) {
    *offset = offset_;
  }
  if (flip) {
    *flip = flip_ ? VARIANT_TRUE : VARIANT_FALSE;
  }
  return S_OK;
}
