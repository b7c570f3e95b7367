/*
 * Decides whether geometry from a client may enter a relation of a given 3D sketch. The checks run
 * from wide to narrow: same document first, then the owning sketch, then the kind of work feature.
 * The first one that fails ends the call with a refusal naming the argument.
 */
#include "sketch3d/relations/relation_geometry.h"

#include <string>

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "dsgmodel/geometry3.h"

namespace {

using enum KxArgumentFault;

HRESULT RequireSameDocument(const RDxSketch3d& sketch, const RDxGeometry3& geometry,
                            std::wstring_view argument) {
  // Both parts must match: geometry in the same database but another fragment counts as another
  // document.
  KX_REQUIRE(
      geometry.Database() == sketch.Database() && geometry.GetFragment() == sketch.GetFragment(),
      KxRefuseArgument(E_INVALIDARG, argument, kOtherDocument));
  return S_OK;
}

}  // namespace

HRESULT KxRequireEntityOf(const RDxSketch3d& sketch, const RDxGeometry3& geometry,
                          std::wstring_view argument) {
  KX_TRY(RequireSameDocument(sketch, geometry, argument));
  KX_REQUIRE(geometry.GetSketch3d() == &sketch,
             KxRefuseArgument(E_INVALIDARG, argument, kWrongKind,
                              geometry.GetSketch3d() ? L"an entity of another sketch"
                                                     : L"an entity of this sketch"));
  return S_OK;
}

HRESULT KxRequireEntityOf(const RDxSketch3d& sketch, KxRelationInput3 input) {
  return KxRequireEntityOf(sketch, input.geometry, input.name);
}

HRESULT KxRequireDistinct(KxRelationInput3 first, KxRelationInput3 second) {
  // Addresses are compared, so two separate entities of equal shape pass. The refusal falls on the
  // second argument.
  KX_REQUIRE(&first.geometry != &second.geometry,
             KxRefuseArgument(E_INVALIDARG, second.name, kWrongKind,
                              std::wstring(L"other geometry than ").append(first.name)));
  return S_OK;
}

HRESULT KxRequireEntityOrWorkFeatureOf(const RDxSketch3d& sketch, const RDxGeometry3& geometry,
                                       bool (*workFeature)(const RDxGeometry3&),
                                       std::wstring_view argument, std::wstring_view detail) {
  KX_TRY(RequireSameDocument(sketch, geometry, argument));
  // The sketch's own entities pass here whatever their kind, without a call to `workFeature`.
  if (geometry.GetSketch3d() == &sketch) {
    return S_OK;
  }
  KX_REQUIRE(!geometry.GetSketch3d(),
             KxRefuseArgument(E_INVALIDARG, argument, kWrongKind, L"an entity of another sketch"));
  // `workFeature` looks at the class alone, so being work geometry is tested beside it.
  KX_REQUIRE(geometry.IsWorkGeometry() && workFeature(geometry),
             KxRefuseArgument(E_INVALIDARG, argument, kWrongKind, detail));
  return S_OK;
}

HRESULT KxRequireWorkPlaneOf(const RDxSketch3d& sketch, const RDxGeometry3& geometry,
                             std::wstring_view argument, std::wstring_view detail) {
  KX_TRY(KxRequireEntityOrWorkFeatureOf(sketch, geometry, KxIsWorkPlane3, argument, detail));
  // The call above also accepts the sketch's own entities, a sketch line for instance; this second
  // test refuses those that are not work geometry.
  KX_REQUIRE(geometry.IsWorkGeometry(),
             KxRefuseArgument(E_INVALIDARG, argument, kWrongKind, detail));
  return S_OK;
}

bool KxIsWorkLineOrPlane3(const RDxGeometry3& geometry) {
  return KxIsA<RDxLine3>(&geometry) || KxIsA<RDxPlane>(&geometry);
}

bool KxIsWorkPlane3(const RDxGeometry3& geometry) {
  return KxIsA<RDxPlane>(&geometry);
}

bool KxIsWorkLine3(const RDxGeometry3& geometry) {
  return KxIsA<RDxLine3>(&geometry);
}

bool KxIsWorkPoint3(const RDxGeometry3& geometry) {
  return KxIsA<RDxPoint3>(&geometry);
}
