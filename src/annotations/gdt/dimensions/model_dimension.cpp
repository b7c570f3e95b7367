/*
 * Reads and rebuilds a model dimension through the object that automation clients hold. Calls
 * first resolve the dimension with GetDimension, and those that measure then ask it for its
 * service, so a dimension that is gone fails the call before anything is touched. The kind of the
 * dimension decides both which live definition get_Definition makes and which builder
 * put_Definition runs. The definition is kept in definition_ once made, while values and angle
 * sides are fetched anew on each call.
 */
#include "annotations/gdt/dimensions/model_dimension.h"

#include "annomodel/dimension_measure.h"
#include "annosvc/dimension_service.h"
#include "annotations/gdt/dimensions/dimension_builder.h"
#include "annotations/gdt/dimensions/live_dimension_definitions.h"
#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "geomlib/line_seg.h"
#include "objstore/services.h"

HRESULT CKxModelDimensionBase::GetDimensionService(IKxDimensionService*& service) const {
  // Cleared first, so that a failure on either step below leaves the caller with null instead of
  // an old pointer.
  service = nullptr;
  DUx3DDimension* dimension = nullptr;
  KX_TRY(GetDimension(dimension));
  service = KxGetInterface<IKxDimensionService>(dimension);
  KX_REQUIRE(service, E_FAIL);
  return S_OK;
}

namespace {

// A made dimension's live definition, of the class of its kind.
CComPtr<KxObject> MakeDefinition(CKxModelDimensionBase& owner, const DUx3DDimension& dimension) {
  if (KxIsA<DUx3daLinDim>(&dimension)) {
    return KxNew<CKxLinearModelDimensionDefinition>(owner);
  }
  if (KxIsA<DUx3daAngDim>(&dimension)) {
    return KxNew<CKxAngularModelDimensionDefinition>(owner);
  }
  if (KxIsA<DUx3daDiaDim>(&dimension)) {
    return KxNew<CKxDiameterModelDimensionDefinition>(owner);
  }
  // The radius is the fallback, not a tested case: a further kind needs its own branch above or it
  // gets a radius definition. put_Definition differs, as it tests for a radius and ends in
  // E_NOTIMPL.
  return KxNew<CKxRadiusModelDimensionDefinition>(owner);
}

// Makes the dimension again with the builder of its kind, from a definition of that kind.
template <class Interface>
HRESULT Rebuild(CCalvoraPvtFactory& factory, ModelDimensionDefinition* definition,
                HRESULT (*build)(CCalvoraPvtFactory&, Interface*, DUx3DDimension*&),
                DUx3DDimension* dimension) {
  CComPtr<Interface> typed;
  // Null is refused before QueryInterface is called through the pointer, and is reported apart
  // from a definition of another kind.
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"Definition", KxArgumentFault::kNotGiven));
  KX_REQUIRE(
      SUCCEEDED(definition->QueryInterface(IidOf<Interface>(), reinterpret_cast<void**>(&typed))),
      KxRefuseArgument(E_INVALIDARG, L"Definition", KxArgumentFault::kWrongKind));
  // The builder takes the pointer by reference; what it may store there changes only this
  // function's own copy, not the caller's.
  return build(factory, typed, dimension);
}

}  // namespace

HRESULT CKxModelDimensionBase::get_Definition(ModelDimensionDefinition** result) {
  KX_CLEAR_OUT(result);
  // A definition made by an earlier call is returned without resolving the dimension, so this can
  // succeed where the first call would fail.
  CComPtr<KxObject> definition = definition_.Get();
  if (!definition) {
    DUx3DDimension* dimension = nullptr;
    KX_TRY(GetDimension(dimension));
    definition = MakeDefinition(*this, *dimension);
    KX_REQUIRE(definition, E_OUTOFMEMORY);
    definition_.Set(definition);
  }
  return definition->QueryInterface(IidOf<ModelDimensionDefinition>(),
                                    reinterpret_cast<void**>(result));
}

// Live or in memory, the definition must be of the dimension's kind; the definition handed out
// before reads the dimension as it is made again.
HRESULT CKxModelDimensionBase::put_Definition(ModelDimensionDefinition* definition) {
  DUx3DDimension* dimension = nullptr;
  // A dimension that cannot be reached gives E_NOTIMPL here, whatever code GetDimension returned,
  // unlike the getters.
  KX_REQUIRE(SUCCEEDED(GetDimension(dimension)), E_NOTIMPL);
  CCalvoraPvtFactory& factory = *Factory();
  if (KxIsA<DUx3daLinDim>(dimension)) {
    return Rebuild(factory, definition, Kx3daUtil::BuildLinearDimension, dimension);
  }
  if (KxIsA<DUx3daAngDim>(dimension)) {
    return Rebuild(factory, definition, Kx3daUtil::BuildAngularDimension, dimension);
  }
  if (KxIsA<DUx3daRadDim>(dimension)) {
    return Rebuild(factory, definition, Kx3daUtil::BuildRadiusDimension, dimension);
  }
  if (KxIsA<DUx3daDiaDim>(dimension)) {
    return Rebuild(factory, definition, Kx3daUtil::BuildDiameterDimension, dimension);
  }
  return E_NOTIMPL;
}

// Lengths in the style's unit, angles in radians.
HRESULT CKxModelDimensionBase::get_ModelValue(double* value) {
  KX_CLEAR_OUT(value);
  DUx3DDimension* dimension = nullptr;
  KX_TRY(GetDimension(dimension));
  IKxDimensionService* service = nullptr;
  KX_TRY(GetDimensionService(service));
  return service->GetModelValue(*dimension, *value);
}

HRESULT CKxModelDimensionBase::ApplyListEdit() {
  DUx3DDimension* dimension = nullptr;
  KX_TRY(GetDimension(dimension));
  IKxDimensionService* service = nullptr;
  KX_TRY(GetDimensionService(service));
  // The service takes a list, here of this one dimension.
  return service->Remeasure({dimension});
}

HRESULT CKxAngularModelDimension::GetSide(size_t side, LineSegment** result) {
  KX_CLEAR_OUT(result);
  DUx3DDimension* dimension = nullptr;
  KX_TRY(GetDimension(dimension));
  // The index is not checked, so callers must pass 0 or 1, as the two getters below do.
  const std::vector<ZmGePoint3d> points = DUxAngleSides(*dimension)[side];
  // With 0 or 1 points the result stays null, so callers must test the pointer as well as the
  // HRESULT; with more than two, only the first two form the segment.
  if (points.size() < 2) {
    return S_OK;
  }
  return KxMakeTransient(Factory(), ZmGeLineSeg3d(points[0], points[1]), result);
}

HRESULT CKxAngularModelDimension::get_FirstLine(LineSegment** result) {
  return GetSide(0, result);
}

HRESULT CKxAngularModelDimension::get_SecondLine(LineSegment** result) {
  return GetSide(1, result);
}
