/*
 * Holds what was written to a sketch pattern definition and settles where a read gets its answer:
 * usually the written value, then the live pattern, then a default. A write usually fills a slot
 * and ends in ApplyIfLive, which edits a live pattern at once and then drops the values that the
 * model should answer for again. While edits are deferred, writes only gather in the slots. A
 * definition stays live after its pattern is gone, so reads that need the model then fail and do
 * not fall back to defaults.
 */
#include "sketch/patterns/definition_base.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "core/arguments/collections.h"
#include "core/arguments/safe_array.h"
#include "core/arguments/texts.h"
#include "core/factory/private_factory.h"
#include "core/on_exit.h"
#include "dsgmodel/sketch/block.h"
#include "dsgmodel/sketch/pattern2.h"
#include "idl/parameters/parameter.h"
#include "sketch/base/sketch_base.h"
#include "sketch/patterns/elements.h"

KxSketchPatternsBase::KxSketchPatternsBase(CKxSketchBase& sketch) : KxObject(&sketch) {}

CKxSketchBase& KxSketchPatternsBase::GetOwnerSketch() const {
  return OwnerAs<CKxSketchBase>();
}

KxSketchPatternDefinitionBase::KxSketchPatternDefinitionBase(KxSketchPatternsBase& owner,
                                                             RDx2dSketchPattern* pattern)
    : KxObject(&owner), pattern_(pattern), live_(pattern != nullptr) {}

RDx2dSketchPattern* KxSketchPatternDefinitionBase::GetBoundaryPattern() const {
  RDx2dSketchPattern* pattern = nullptr;
  return SUCCEEDED(GetLivePattern(pattern)) ? pattern : nullptr;
}

bool KxSketchPatternDefinitionBase::IsWritten(const VARIANT& value) {
  return !KxIsMissing(value);
}

CKxSketchBase& KxSketchPatternDefinitionBase::GetOwnerSketch() const {
  // Relies on the owner being the KxSketchPatternsBase given to the constructor, whose own owner
  // is the sketch.
  return OwnerAs<KxSketchPatternsBase>().GetOwnerSketch();
}

HRESULT KxSketchPatternDefinitionBase::ApplyIfLive() {
  // A deferred write stays in its slot, so the one call that EditFrom makes after the copy applies
  // all the values together.
  if (!live_ || defer_) {
    return S_OK;
  }
  // What was written for the model answers until this edit, whether it is made or not.
  const KxOnExit forget([this] {
    // The first and second options are left written and go on answering after the edit.
    written_.parentGeometry.Release();
    written_.useBoundary.Clear();
    written_.suppressed.Clear();
    ForgetModelValues();
  });
  RDx2dSketchPattern* pattern = nullptr;
  // The guard above is already set, so the written values are dropped even when the pattern turns
  // out to be gone.
  KX_TRY(GetLivePattern(pattern));
  // Apply takes a reference it may change; the copy keeps pattern_ itself out of its reach.
  RSeFatTransactedRef reference = pattern_;
  return Apply(reference, GetOwnerSketch());
}

HRESULT KxSketchPatternDefinitionBase::ReadWrittenFlag(const CComVariant& written,
                                                       VARIANT_BOOL* value) {
  // The value is left alone because ReadFlag has already stored the default in it.
  if (!IsWritten(written)) {
    return S_OK;
  }
  KX_REQUIRE(written.vt == VT_BOOL, E_INVALIDARG);
  *value = written.boolVal ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT KxSketchPatternDefinitionBase::WriteFlag(CComVariant& slot, VARIANT_BOOL value) {
  // The comparison yields a bool, which is stored as VT_BOOL, the type ReadWrittenFlag demands. A
  // VARIANT_BOOL assigned directly is a short and would be stored as VT_I2.
  slot = value != VARIANT_FALSE;
  return ApplyIfLive();
}

HRESULT KxSketchPatternDefinitionBase::ReadMeasure(const CComVariant& written,
                                                   const CComVariant& byDefault,
                                                   RDxReal* (*model)(const RDx2dSketchPattern&),
                                                   HRESULT missing, VARIANT* value) {
  KX_CLEAR_OUT(value);
  if (IsWritten(written)) {
    // Detach empties the variant it is called on, so it is called on a copy and the slot keeps its
    // value.
    return CComVariant(written).Detach(value);
  }
  if (!live_) {
    return CComVariant(byDefault).Detach(value);
  }
  RDx2dSketchPattern* pattern = nullptr;
  KX_TRY(GetLivePattern(pattern));
  RDxReal* parameter = model(*pattern);
  if (!parameter) {
    return missing;
  }
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  CComPtr<IDispatch> object;
  KX_TRY(
      factory->GetObjectFromRef(parameter, IidOf<Parameter>(), reinterpret_cast<void**>(&object)));
  return CComVariant(object).Detach(value);
}

HRESULT KxSketchPatternDefinitionBase::WriteMeasure(CComVariant& slot, const VARIANT& value) {
  CComVariant plain;
  KX_TRY(KxUtil::DereferenceVariant(value, plain));
  // What a live definition reads is a parameter, which is written back as it was read.
  const bool isParameter =
      plain.vt == VT_DISPATCH && CComQIPtr<Parameter>(plain.pdispVal) != nullptr;
  // This only checks the value: number and text are dropped, and the slot keeps the variant
  // itself, so a text reads back as text. A refused value leaves the slot and the pattern as they
  // were.
  if (!isParameter) {
    double number = 0;
    std::wstring text;
    KX_TRY(KxGetStringOrDouble(plain, number, text));
  }
  slot = std::move(plain);
  return ApplyIfLive();
}

HRESULT KxSketchPatternDefinitionBase::HandOutEntity(IDispatch* held, IDispatch** value) {
  KX_CLEAR_OUT(value);
  KX_REQUIRE(held, E_FAIL);
  return KxHandOut(held, value);
}

HRESULT KxSketchPatternDefinitionBase::HandOutModelEntity(RDxGeometry2* entity, IDispatch** value) {
  KX_CLEAR_OUT(value);
  KX_REQUIRE(entity, E_FAIL);
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  RDxSketchOccGeom shown(entity);
  // A rigid set instance's geometry stands in for other geometry, so the client is given the
  // occurrence behind it, or E_FAIL if that has none.
  if (const auto* standIn = KxMetaCast<RDxRigidSetInstanceGeom2>(entity)) {
    shown = standIn->GetSketchOccGeom();
    KX_REQUIRE(shown.GetGeometry(), E_FAIL);
  }
  return factory->GetSketchGeometryObject(RDxIGeometry2(shown), nullptr, KX_IID_AND_OUT(value));
}

HRESULT KxSketchPatternDefinitionBase::WriteEntity(CComPtr<IDispatch>& slot, IDispatch* value) {
  // Null is refused because an empty slot means not written.
  KX_REQUIRE(value, E_INVALIDARG);
  slot = value;
  return ApplyIfLive();
}

HRESULT KxSketchPatternDefinitionBase::CopyCommonFrom(const VARIANT& value, CComVariant& slot) {
  // A missing value leaves the slot as it is and does not clear it.
  if (!IsWritten(value)) {
    return S_OK;
  }
  CComVariant plain;
  KX_TRY(KxUtil::DereferenceVariant(value, plain));
  slot = plain;
  return S_OK;
}

HRESULT KxSketchPatternDefinitionBase::ReadFirstOption(VARIANT_BOOL* value) {
  return ReadFlag<RDx2dSketchPattern>(
      written_.firstOption, true,
      [](const RDx2dSketchPattern& pattern) { return pattern.GetFirstOption(); }, value);
}

HRESULT KxSketchPatternDefinitionBase::ReadSecondOption(VARIANT_BOOL* value) {
  return ReadFlag<RDx2dSketchPattern>(
      written_.secondOption, false,
      [](const RDx2dSketchPattern& pattern) { return pattern.GetSecondOption() != 0; }, value);
}

HRESULT KxSketchPatternDefinitionBase::ReadParentGeometry(ObjectCollection** value) {
  KX_CLEAR_OUT(value);
  // A transient definition has no model to ask, so parent geometry that was never written is
  // E_FAIL.
  if (!live_ || written_.parentGeometry) {
    KX_REQUIRE(written_.parentGeometry, E_FAIL);
    return KxHandOut(written_.parentGeometry, value);
  }
  RDx2dSketchPattern* pattern = nullptr;
  KX_TRY(GetLivePattern(pattern));
  // The pictures and texts that go with the geometry come after it.
  RDxNodes parents;
  // The element at 0, 0 supplies the parents; without one the list stays empty.
  if (const RDx2dSketchPatternElement* first = pattern->GetElement(0, 0)) {
    const RDxGeometries2 geometry = first->GetAllGeometry();
    parents.assign(geometry.begin(), geometry.end());
    std::ranges::copy(first->GetAllItems(), std::back_inserter(parents));
  }
  return KxMakePatternElementObjects(parents, Factory(), value);
}

HRESULT KxSketchPatternDefinitionBase::WriteParentGeometry(ObjectCollection* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  LONG count = 0;
  KX_TRY(value->get_Count(&count));
  // An empty collection is accepted but changes nothing: the earlier geometry stays and no edit is
  // made.
  if (count < 1) {
    return S_OK;
  }
  CComPtr<ObjectCollection> copy;
  // The clone keeps the stored list apart from later changes to the client's collection.
  KX_TRY(KxCloneCollection(value, copy, E_FAIL, kTheQuerysOwnCode));
  written_.parentGeometry = copy;
  return ApplyIfLive();
}

HRESULT KxSketchPatternDefinitionBase::ReadUseBoundary(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  *value = VARIANT_FALSE;
  if (IsWritten(written_.useBoundary)) {
    return ReadWrittenFlag(written_.useBoundary, value);
  }
  if (live_) {
    RDx2dSketchPattern* pattern = nullptr;
    KX_TRY(GetLivePattern(pattern));
    return KxGetFlag(pattern->GetBoundaryProfile() != nullptr, value);
  }
  return KxGetFlag(transientBoundary_.Get() || liveBoundary_.Get(), value);
}

HRESULT KxSketchPatternDefinitionBase::ReadSuppressed(SAFEARRAY** value) {
  KX_CLEAR_OUT(value);
  if (live_ && !IsWritten(written_.suppressed)) {
    return ReadModelSuppression(value);
  }
  const VARTYPE type = written_.suppressed.vt;
  // Only a plain array is handed out. An unwritten slot on a transient definition is VT_EMPTY and
  // gives a null array with S_OK.
  if ((type & VT_ARRAY) == 0 || (type & VT_BYREF) != 0) {
    return S_OK;
  }
  // The slot still owns its array, so the caller gets a separate one to destroy.
  return SafeArrayCopy(written_.suppressed.parray, value);
}

HRESULT KxSketchPatternDefinitionBase::ReadModelSuppression(SAFEARRAY** value) const {
  RDx2dSketchPattern* pattern = nullptr;
  KX_TRY(GetLivePattern(pattern));
  std::vector<LONG> positions;
  const auto& elements = pattern->GetElements();
  // Positions count from zero in the order of GetElements: with five elements, the second and
  // fourth suppressed, the array holds 1 and 3.
  for (std::size_t position = 0; position < elements.size(); ++position) {
    if (elements[position]->IsSuppressed()) {
      positions.push_back(static_cast<LONG>(position));
    }
  }
  CKxLongSafeArray array(std::move(positions));
  KX_REQUIRE(array.GetArray(), E_OUTOFMEMORY);
  *value = array.Detach();
  return S_OK;
}

HRESULT KxSketchPatternDefinitionBase::WriteSuppressed(SAFEARRAY* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  CComVariant copy(value);
  // A copy that could not be made for want of memory holds that failure in place of the array.
  KX_REQUIRE(copy.vt != VT_ERROR || copy.scode != E_OUTOFMEMORY, E_OUTOFMEMORY);
  KX_REQUIRE(copy.vt & VT_ARRAY, E_INVALIDARG);
  KX_REQUIRE(copy.parray, E_OUTOFMEMORY);
  // The slot is replaced only after every check, so a refused array leaves the earlier suppression
  // in place.
  written_.suppressed = std::move(copy);
  return ApplyIfLive();
}

HRESULT KxSketchPatternDefinitionBase::ReadBoundarySetting(PatternBoundarySetting** value) {
  KX_CLEAR_OUT(value);
  if (live_) {
    // The definition is passed twice, as the setting's owner and as the model through which it
    // finds the pattern.
    return KxHandOut(liveBoundary_.GetOrCreate(*this, *this), value);
  }
  return KxHandOut(transientBoundary_.GetOrCreate(*this), value);
}

HRESULT KxSketchPatternDefinitionBase::WriteBoundarySetting(PatternBoundarySetting* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  CComPtr<PatternBoundarySetting> own;
  // The values are copied into this definition's own setting and the object is not swapped, so a
  // setting handed out earlier stays the one in use.
  KX_TRY(ReadBoundarySetting(&own));
  CComPtr<IDispatch> boundary;
  KX_TRY(value->get_Boundary(&boundary));
  KX_TRY(own->put_Boundary(boundary));
  PatternBoundaryInclusionTypeEnum inclusion = kGeometryInsideBoundary;
  KX_TRY(value->get_BoundaryInclusionType(&inclusion));
  KX_TRY(own->put_BoundaryInclusionType(inclusion));
  // Other inclusion types use no point, so the source is not asked for one it may lack.
  if (inclusion == kPointSideOfBoundary) {
    CComPtr<IDispatch> point;
    KX_TRY(value->get_BoundaryPoint(&point));
    KX_TRY(own->put_BoundaryPoint(point));
  }
  // A live setting only holds what was put into it; this edit passes it on to the pattern. A
  // failure above returns before any edit is made here.
  return ApplyIfLive();
}
