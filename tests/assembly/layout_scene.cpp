/*
 * Builds a part with one block, places it twice in an assembly and seeds a layout constraint
 * between matching faces of the two placements. That assembly is then placed in a second one, so
 * the scene can hand over the constraint in three forms: directly, as a proxy through the
 * placement, and as its AssemblyConstraint part.
 */
#include "assembly/layout_scene.h"

#include "apikit/object_support.h"
#include "app/layout_builder.h"
#include "idl/assembly/layout.h"
#include "objpaths/pathed_object.h"
#include "support/solids.h"

Scene LayoutScene() {
  const TestDocument part = NewPart();
  RDxBody* cube = AddBlock(part, 2, 2, 2);
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> a = assembly.Place(part, 0, 0, 0);
  const CComPtr<ComponentOccurrence> b = assembly.Place(part, 5, 0, 0);

  const auto face = [&](ComponentOccurrence* occurrence, std::size_t index) {
    FBxPathedObject pathed;
    const auto seen =
        ProxyOf<IDispatch>(ObjectOf<IDispatch>(part, PartsOf<MIxFACE>(cube)[index]), occurrence);
    EXPECT_OK(As<_IKxObjectSupport>(seen)->GetPathedObject(&pathed));
    return pathed;
  };
  std::vector<KxLayoutMemberEntities> members;
  // Each index names the same face on both placements, and face 1 serves twice, for the first and
  // the fourth pair.
  for (const std::size_t index : {1, 2, 3, 1}) {
    members.emplace_back(face(a, index), face(b, index));
  }
  RDxCompositeAssyConstraint* node = KxSeedLayoutConstraint(assembly, members);
  const auto layout = assembly.Wrap<LayoutConstraint>(node);

  const TestDocument top = NewAssembly();
  const CComPtr<ComponentOccurrence> placed = top.Place(assembly, 0, 0, 10);
  // Its part that answers as an assembly constraint is a part of its own.
  const CComPtr<AssemblyConstraint> constraint = As<AssemblyConstraint>(layout);
  return {{part, assembly, top},
          {layout.p, ProxyOf<IUnknown>(layout, placed).p, static_cast<IUnknown*>(constraint.p)}};
}
