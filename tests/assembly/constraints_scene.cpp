/*
 * Builds a scene that holds constraints of many kinds between two placements of one cube, then
 * gathers each as it looks from an outer assembly. Most are made through the client collection;
 * one kind goes straight to the assembly service with a hand-filled record. The documents have to
 * be filled before the final loop, since that walks the collection by its count and turns each
 * constraint into an object in the context of the outer placement.
 */
#include "assembly/constraints_scene.h"

#include "apikit/document_support.h"
#include "apikit/object_support.h"
#include "asmmodel/assembly_service.h"
#include "dsgmodel/assembly.h"
#include "idl/assembly/constraints.h"
#include "objpaths/pathed_object.h"
#include "support/solids.h"

namespace {

// Nothing that clients call makes a translate-translate constraint: the host makes it.
void AddTranslateTranslate(const TestDocument& assembly, IDispatch* one, IDispatch* two) {
  // The record stands in for the arguments of an Add call: the kind, the value as text, and the
  // two entities as paths rather than as interface pointers.
  KxConstraintRecord record;
  record.kind = RDxAssyConstraintKind::kTranslateTranslate;
  record.value = L"2";
  for (IDispatch* entity : {one, two}) {
    // The entry is appended first and filled in place; the reference is used before the next entry
    // is added.
    FBxPathedObject& pathed = record.entities.emplace_back();
    EXPECT_OK(As<_IKxObjectSupport>(entity)->GetPathedObject(&pathed));
  }
  // The service hands the result back here, but the scene finds the constraint later by walking
  // the collection.
  RDxAssyConstraint* constraint = nullptr;
  EXPECT_OK(assembly.Service(&_IKxTarvelonDocumentSupport::GetAssemblyService)
                .DefineConstraint(*KxMetaCast<RDxAssembly>(&assembly.Root()), record, constraint));
}

}  // namespace

Scene ConstraintsScene() {
  const TestDocument part = NewPart();
  RDxBody* cube = AddBlock(part, 2, 2, 2);
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> a = assembly.Place(part, 0, 0, 0);
  const CComPtr<ComponentOccurrence> b = assembly.Place(part, 5, 0, 0);
  // With both placements grounded, the relations below may contradict one another and still move
  // nothing. The mate at 1 cm would want B at x = 3, yet B stays at 5.
  EXPECT_OK(a->put_Grounded(VARIANT_TRUE));
  EXPECT_OK(b->put_Grounded(VARIANT_TRUE));

  const auto face = [&](ComponentOccurrence* occurrence, std::size_t index) {
    return ProxyOf<IDispatch>(ObjectOf<IDispatch>(part, PartsOf<MIxFACE>(cube)[index]), occurrence);
  };
  const auto edge = [&](ComponentOccurrence* occurrence, std::size_t index) {
    return ProxyOf<IDispatch>(ObjectOf<IDispatch>(part, PartsOf<MIxEDGE>(cube)[index]), occurrence);
  };
  const auto constraints =
      assembly.Collection<AssemblyConstraints>(&_IKxCalvoraPvtFactory::GetAssemblyConstraints);
  const CComVariant none;
  const CComVariant offset(1.0);
  Get(constraints, &AssemblyConstraints::AddMate, face(a, 3), face(b, 5), offset,
      LONG{kPlanarOrOtherEntity}, LONG{kPlanarOrOtherEntity}, none, none);
  Get(constraints, &AssemblyConstraints::AddFlush, face(a, 1), face(b, 1), offset, none, none);
  Get(constraints, &AssemblyConstraints::AddAngle3, face(a, 2), face(b, 2), CComVariant(L"30 deg"),
      LONG{kReferencedAngleSolution}, CComVariant(face(a, 0)), none, none);
  Get(constraints, &AssemblyConstraints::AddInsert2, edge(a, 0), edge(b, 0), VARIANT_TRUE, offset,
      CComVariant(true), none, none);
  Get(constraints, &AssemblyConstraints::AddTangent, face(a, 0), face(b, 0), VARIANT_FALSE, offset,
      none, none);
  Get(constraints, &AssemblyConstraints::AddTransitional, face(a, 4), face(b, 4), none, none);
  Get(constraints, &AssemblyConstraints::AddRotateRotate, edge(a, 1), edge(b, 1), CComVariant(L"2"),
      VARIANT_TRUE, none, none);
  Get(constraints, &AssemblyConstraints::AddRotateTranslate, edge(a, 2), edge(b, 2), offset,
      VARIANT_FALSE, none, none);
  Get(constraints, &AssemblyConstraints::AddCustom, face(a, 5), face(b, 3), CComBSTR(L"Add-in"));
  Get(constraints, &AssemblyConstraints::AddSymmetry, face(a, 2), face(b, 2), face(a, 4),
      LONG{kPlanarOrOtherEntity}, LONG{kPlanarOrOtherEntity});
  AddTranslateTranslate(assembly, edge(a, 3), edge(b, 3));

  // Each constraint, seen through an occurrence of the assembly.
  const TestDocument top = NewAssembly();
  const CComPtr<ComponentOccurrence> placed = top.Place(assembly, 0, 0, 10);
  Scene scene{{part, assembly, top}};
  // Counted after the service call too, so that the constraint made outside the collection is
  // included. Items are numbered from 1.
  const LONG count = Get(constraints, &AssemblyConstraints::get_Count);
  for (LONG index = 1; index <= count; ++index) {
    const auto constraint = Get(constraints, &AssemblyConstraints::get_Item, CComVariant(index));
    // The type decides the route: a symmetry needs the factory call below, while an ordinary proxy
    // does for the rest.
    if (Get(constraint, &AssemblyConstraint::get_Type) != kAssemblySymmetryConstraintObject) {
      scene.objects.emplace_back(ProxyOf<IUnknown>(constraint, placed));
      continue;
    }
    // The factory sees a symmetry through an occurrence only when asked for it so.
    const RSeFatTransactedRef reference(ModelObjectOf(constraint));
    scene.objects.emplace_back(Get(assembly.Factory(),
                                   &_IKxCalvoraPvtFactory::GetAssemblyConstraintObjectInContext,
                                   &reference, As<IKxComponentOccurrence>(placed).p));
  }
  return scene;
}
