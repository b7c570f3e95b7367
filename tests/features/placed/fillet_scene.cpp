/*
 * Fills three client definitions in turn through late-bound script calls and adds each to the part
 * as soon as it is complete. The helpers at the top wrap model edges and faces in host
 * collections, the form in which the definitions take them. The definitions stay referenced after
 * their fillets exist, so the scene can hand out the client's own sets beside the placed
 * occurrence.
 */
#include "features/placed/fillet_scene.h"

#include "idl/collections.h"
#include "support/late.h"
#include "support/solids.h"

namespace {

Late EdgesAt(const TestDocument& part, const RDxBody* block, const ZmGePoint3d& corner,
             EdgeCollectionEnum kind = kPlainEdgeCollection) {
  const Late edges = Late(RunningHost().p)(L"NewEdgeCollection", LONG{kind});
  for (const MIxEDGE& edge : PartsOf<MIxEDGE>(block)) {
    // An edge may run towards the corner or away from it, so both ends are compared.
    const bool there = (edge.StartVertex().Point()->isEqualTo(corner)) ||
                       (edge.EndVertex().Point()->isEqualTo(corner));
    if (there) {
      edges(L"Add", Late(ObjectOf<IDispatch>(part, edge).p));
    }
  }
  return edges;
}

Late FacesOf(const TestDocument& part, const RDxBody* block, std::size_t index) {
  const Late faces = Late(RunningHost().p)(L"NewFaceCollection");
  faces(L"Add", Late(ObjectOf<IDispatch>(part, PartsOf<MIxFACE>(block)[index]).p));
  return faces;
}

}  // namespace

Scene FilletScene() {
  const TestDocument part = NewPart();
  const RDxBody* block = AddBlock(part, 4, 4, 2);
  const Late script(part.Script());
  const Late fillets = script(L"PartFeatures")(L"FilletFeatures");

  const Late edges = fillets(L"CreateDefinition");
  edges(L"AppendConstantEdgeSet", EdgesAt(part, block, ZmGePoint3d::kOrigin), 0.2);
  const Late vertex = edges(L"GetSetbackVertex", 1);
  // Three block edges meet at the origin, so the vertex has setbacks 1 to 3.
  for (LONG index : {1, 2, 3}) {
    vertex(L"GetSetback", index)(L"SetDistance", L"1 mm");
  }
  const Late one = Late(RunningHost().p)(L"NewEdgeCollection", LONG{kChainEdgeCollection});
  // Only the first of the corner's three edges goes in: the others turn off sharply, and a chain
  // must run smoothly.
  one(L"Add", EdgesAt(part, block, {4, 4, 2})(L"Item", 1));
  const Late variable = edges(L"AppendVariableEdgeSet", one, 0.1, 0.2);
  // The radius passes 0.15 at position 0.5, between the ends' 0.1 and 0.2.
  variable(L"AppendIntermediateRadius", one(L"Item", 1), 0.15, 0.5);
  fillets(L"AddFromDefinition", edges, false, false, false, false, false);

  const Late faces = fillets(L"CreateDefinition");
  faces(L"AssignFaceSet", FacesOf(part, block, 1), FacesOf(part, block, 3), L"2 mm", false,
        CComVariant(), true, false);
  fillets(L"AddFromDefinition", faces, false, false, false, false, false);

  const Late round = fillets(L"CreateDefinition");
  round(L"AssignFullRoundSet", FacesOf(part, block, 2), FacesOf(part, block, 1),
        FacesOf(part, block, 4), true);
  fillets(L"AddFromDefinition", round, false, false, false, false, false);

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  return {{part, assembly},
          {occurrence, edges.As<IUnknown>(), vertex.As<IUnknown>(), variable.As<IUnknown>(),
           faces(L"GetFaceSet").As<IUnknown>(), round(L"GetFullRoundSet").As<IUnknown>()}};
}
