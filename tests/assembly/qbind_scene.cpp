/*
 * Builds a part whose cube carries connection halves of several kinds, joins two placed copies of
 * it in an assembly, and places that assembly in a second one. The halves come first, since a
 * composite needs its members and a result needs halves seen through an occurrence. Results then
 * join the two occurrences, and the objects to look at are gathered in the returned scene together
 * with the three documents they come from.
 */
#include "assembly/qbind_scene.h"

#include "idl/assembly/constraints.h"
#include "idl/assembly/qbind.h"
#include "idl/collections.h"
#include "support/solids.h"

Scene qBindScene() {
  const TestDocument part = NewPart();
  RDxBody* cube = AddBlock(part, 2, 2, 2);
  const auto face = [&](std::size_t index) {
    return ObjectOf<IUnknown>(part, PartsOf<MIxFACE>(cube)[index]);
  };
  const auto edge = [&](std::size_t index) {
    return ObjectOf<IUnknown>(part, PartsOf<MIxEDGE>(cube)[index]);
  };
  const auto definitions =
      part.Collection<qBindDefinitions>(&_IKxCalvoraPvtFactory::GetqBindDefinitions);
  const CComVariant none;
  const CComVariant zero(0.0);
  const auto flush = Get(definitions, &qBindDefinitions::AddFlushDefinition, face(1),
                         CComVariant(0.5), none, CComBSTR(L"Flush"), none);
  const auto mate = Get(definitions, &qBindDefinitions::AddMateDefinition, face(0), zero,
                        LONG{kPlanarOrOtherEntity}, none, CComBSTR(L"Mate"), none);
  // The angle is given as a text with its unit, because a bare number is taken as radians: 30 deg
  // is about 0.5236.
  Get(definitions, &qBindDefinitions::AddAngleDefinition, face(2), VARIANT_TRUE,
      CComVariant(L"30 deg"), none, CComBSTR(L"Angle"), none);
  Get(definitions, &qBindDefinitions::AddTangentDefinition, face(3), VARIANT_FALSE, zero, none,
      CComBSTR(L"Tangent"), none);
  Get(definitions, &qBindDefinitions::AddInsertDefinition, edge(0), VARIANT_TRUE, zero, none,
      CComBSTR(L"Insert"), none);
  Get(definitions, &qBindDefinitions::AddRotateRotateDefinition, edge(1), CComVariant(2.0),
      VARIANT_TRUE, none, CComBSTR(L"Gear"), none);
  Get(definitions, &qBindDefinitions::AddRotateTranslateDefinition, edge(2), CComVariant(1.0),
      VARIANT_FALSE, none, CComBSTR(L"Rack"), none);
  // The composite takes its members from a collection made by the host, so both halves must exist
  // before it. They are listed in the order they are added here: the flush is member 1, the mate
  // member 2.
  CComPtr<ObjectCollection> members = Get(RunningHost(), &HostApplication::NewCollection);
  EXPECT_OK(members->Add(As<IDispatch>(flush)));
  EXPECT_OK(members->Add(As<IDispatch>(mate)));
  const auto both = Get(definitions, &qBindDefinitions::AddCompositeDefinition,
                        As<IUnknown>(members), CComBSTR(L"Both"), none);

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> a = assembly.Place(part, 0, 0, 0);
  const CComPtr<ComponentOccurrence> b = assembly.Place(part, 5, 0, 0);
  EXPECT_OK(a->put_Grounded(VARIANT_TRUE));
  const auto results = assembly.Collection<qBindResults>(&_IKxCalvoraPvtFactory::GetqBindResults);
  // This must stay the first result added, since the check further down expects constraint 1 to
  // lead back to it.
  const auto seated =
      Get(results, &qBindResults::Add, As<qBindDefinition>(ProxyOf<IDispatch>(flush, a)),
          As<qBindDefinition>(ProxyOf<IDispatch>(flush, b)));
  Get(results, &qBindResults::Add, As<qBindDefinition>(ProxyOf<IDispatch>(both, a)),
      As<qBindDefinition>(ProxyOf<IDispatch>(both, b)));
  Get(results, &qBindResults::AddWithEntity, As<qBindDefinition>(ProxyOf<IDispatch>(mate, b)),
      As<IUnknown>(ProxyOf<IDispatch>(face(1), a)), none, none);

  // Every half seen through an occurrence, and a result through an occurrence of the assembly.
  Scene scene{{part, assembly}};
  const LONG count = Get(definitions, &qBindDefinitions::get_Count);
  // Items are numbered from 1, and the composite counts as a half, so the eight halves made above
  // give eight objects.
  for (LONG index = 1; index <= count; ++index) {
    const auto definition = Get(definitions, &qBindDefinitions::get_Item, index);
    scene.objects.emplace_back(ProxyOf<IUnknown>(definition, a));
  }
  scene.objects.emplace_back(Get(
      part.Factory(), &_IKxCalvoraPvtFactory::GetqBindDefinitionsOfOccurrence, As<IUnknown>(b).p));
  const TestDocument top = NewAssembly();
  const CComPtr<ComponentOccurrence> placed = top.Place(assembly, 0, 0, 10);
  scene.documents.push_back(top);
  // The constraint of the first result, which the occurrence of the assembly shows.
  const auto constraints =
      assembly.Collection<AssemblyConstraints>(&_IKxCalvoraPvtFactory::GetAssemblyConstraints);
  const auto constraint = ProxyOf<AssemblyConstraint>(
      Get(constraints, &AssemblyConstraints::get_Item, CComVariant(1)), placed);
  EXPECT_TRUE(IsSameObject(Get(Get(constraints, &AssemblyConstraints::get_Item, CComVariant(1)),
                               &AssemblyConstraint::get_qBindResult),
                           seated));
  // The first result is listed by two routes: here as the constraint seen through the placed
  // assembly gives it, and next as its own proxy in that occurrence.
  scene.objects.emplace_back(Get(constraint, &AssemblyConstraint::get_qBindResult));
  scene.objects.emplace_back(ProxyOf<IUnknown>(seated, placed));
  return scene;
}
