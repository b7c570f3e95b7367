/*
 * Checks which API object, or which error, the factory gives for a node, a pick or a list of them.
 * Node requests go through TryRef and picks through TryPick, both of which hand back the bare
 * result code, while Wrap is used where an object is expected. The fixture places part_ in an
 * assembly, so the same node can be asked for directly or in the context of its occurrence. The
 * error codes matter as much as the objects, since they tell a refused node from one that no route
 * serves.
 */
#include "annomodel/leaders.h"
#include "basekit/part_representation.h"
#include "browsetree/entry.h"
#include "core/exposure.h"
#include "core/factory/routes/route.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/geometry3_kinds.h"
#include "dsgmodel/part.h"
#include "factory_test.h"
#include "idl/collections.h"
#include "idl/parameters/parameter.h"
#include "objstore/representation.h"
#include "paramcore/parameters/param_util.h"
#include "paramcore/parameters/real.h"
#include "paramcore/stop_node.h"

namespace {

// A node of any type code.
class CodedNode : public RDxNode {
 public:
  explicit CodedNode(LONG code) : code_(code) {}
  LONG GetTypeCode() const override { return code_; }

 private:
  LONG code_;
};

// No route serves this code, so a live node that carries it gets E_NOTIMPL. Tests use that answer
// to show that a request got as far as the routing.
constexpr LONG kUnlistedCode = 0x5FFFF00;

class RoutingTest : public FactoryTest {
 protected:
  // Without an occurrence the request has no context and asks for the object in the part itself.
  HRESULT TryRef(RSeIDed* object, IUnknown* occurrence = nullptr) const {
    return TryAs<IDispatch>(factory_, &PvtFactory::GetObjectFromRefInContext, object,
                            As<IKxComponentOccurrence>(occurrence));
  }

  // Kind is any of the pick types that a pathed object can be made from. An empty path stands for
  // no occurrence.
  template <class Kind>
  HRESULT TryPick(Kind pick, const FBxPath& path = {}) const {
    return TryAs<IDispatch>(factory_, &PvtFactory::GetObjectFromPathedObject,
                            FBxPathedObject(pick, path));
  }

  const TestDocument assembly_ = NewAssembly();
  // Has to be declared after assembly_, because members are initialized in the order of
  // declaration and this one uses the assembly.
  const CComPtr<ComponentOccurrence> occurrence_ = assembly_.Place(part_);
};

TEST_F(RoutingTest, TopologyComesFromTheHostUnlessANodeStandsForSeveralEntities) {
  // Where a node stands for one entity, the factory must return the very object that the host has
  // for it, not a second wrapper.
  EXPECT_EQ(part_.Wrap<Face>(bottomNode_), ObjectOf<Face>(part_, bottom_));
  EXPECT_EQ(part_.Wrap<SurfaceBody>(block_), ObjectOf<SurfaceBody>(part_, block_->GetEntity()));

  // A node for several entities gets a generic object, and asking again returns the same one.
  const auto generic = part_.Wrap<GenericObject>(splitNode_);
  EXPECT_EQ(part_.Wrap<GenericObject>(splitNode_), generic);
  EXPECT_EQ(Late(generic)(L"Type").Integer(), 0x7F00000D);
  EXPECT_EQ(Late(generic)(L"WrappedType").Integer(), 0x7F000033);
  // Asking for a face fails outright; the factory does not pick one of the entities.
  EXPECT_HR(TryAs<Face>(factory_, &PvtFactory::GetObjectFromRef, splitNode_), E_NOINTERFACE);
}

TEST_F(RoutingTest, AContextReachesBodiesButNotFaceNodes) {
  const auto proxy = ProxyOf<IDispatch>(part_.Wrap<SurfaceBody>(block_), occurrence_);
  // Read before the assembly is closed, since the last check needs the path of an occurrence that
  // is gone.
  const FBxPath path = Get(occurrence_, &IKxComponentOccurrence::GetPath);

  // A node with its occurrence and a pick with its path are two ways to the same proxy.
  EXPECT_EQ(part_.Wrap<IDispatch>(block_, occurrence_), proxy);
  EXPECT_EQ(Wrap(FBxPathedObject(RDxFBxObject(block_), path)), proxy);
  EXPECT_HR(TryRef(bottomNode_, occurrence_), E_NOTIMPL);

  ASSERT_OK(assembly_->Close());
  EXPECT_HR(TryPick(RDxFBxObject(block_), path), E_FAIL);
}

TEST_F(RoutingTest, RefusesWhatTheApiDoesNotHandOut) {
  // Its code would give E_NOTIMPL on a live node, so the E_INVALIDARG below can only come from the
  // deletion.
  RDxNode* deleted = part_.Create<CodedNode>(kUnlistedCode);
  ASSERT_OK(deleted->Delete());

  for (RSeIDed* hidden : std::vector<RSeIDed*>{
           nullptr, deleted, part_.Create<RDxNode>(), part_.Create<RDxPlane>(),
           part_.Create<RDxPoint3>(), part_.Create<RDxVector3>(), part_.Create<RDxConstraint>()})
    EXPECT_HR(TryRef(hidden), E_INVALIDARG);
  EXPECT_HR(TryRef(part_.Create<CodedNode>(kUnlistedCode)), E_NOTIMPL);
  EXPECT_HR(TryRef(part_.Create<CodedNode>(0x600B200)), E_FAIL);
  // A leader, or a node of one, that no annotation holds.
  for (RSeIDed* leader :
       std::vector<RSeIDed*>{part_.Create<DUxLeaderNode>(), part_.Create<DUxLeaderNodeTree>()})
    EXPECT_HR(TryRef(leader), E_FAIL);
}

TEST_F(RoutingTest, ExposesWorkGeometrySketchedGeometryAndFeatures) {
  auto* plane = part_.Create<RDxPlane>();
  auto* point = part_.Create<RDxPoint3>();
  auto* sketch = part_.Create<RDxSketch3d>();
  // Plain planes and points are refused in the test above. The work flag and the sketch are what
  // make these two visible.
  part_.Edit([&] {
    plane->SetWorkFlag(RDxWorkFlag::kWork, true);
    point->SetSketch3d(sketch);
  });

  for (RSeIDed* exposed : std::vector<RSeIDed*>{plane, point, sketch, part_.Create<RDxFeature>(),
                                                part_.Fragment().GetStopNode()})
    EXPECT_FALSE(KxIsHiddenFromApi(exposed)) << exposed->GetMeta().Name();
}

TEST_F(RoutingTest, TheFactoryReadsAParametersExpressionAsItsObjectDoes) {
  RDxReal* length = nullptr;
  part_.Edit([&] {
    ASSERT_OK(RDxParamUtil::MakeModelParameter(part_.Fragment(), L"12 mm * 2", RDxUnitKind::kLength,
                                               length));
  });
  const auto parameter = part_.Wrap<Parameter>(length);
  auto& factory = static_cast<CCalvoraPvtFactory&>(*factory_);

  // The first pass keeps the expression and the second changes its unit. Both readers must return
  // the text as it was typed, not a computed or converted value.
  for (const wchar_t* expression : {L"12 mm * 2", L"3 in"}) {
    ASSERT_OK(parameter->put_Expression(CComBSTR(expression)));
    std::wstring text;
    ASSERT_OK(factory.GetParameterExpression(*length, text));
    EXPECT_EQ(text, expression);
    EXPECT_EQ(text, Get(parameter, &Parameter::get_Expression));
  }
}

TEST_F(RoutingTest, ASecondaryPartIsReachedOnlyInAPartRepresentation) {
  RDxNode* node = nullptr;
  part_.Edit([&] {
    // Makes a second part in the same database and puts the node in the fragment of that part, not
    // in the one of part_.
    node = part_.Database().Create<RDxPart>()->GetFragment()->Create<CodedNode>(kUnlistedCode);
  });

  EXPECT_HR(TryRef(node), E_FAIL);
  UTxUtil::SetPartRepID(1);
  // E_NOTIMPL is progress here: the part is now reached, and only the unlisted code stops the
  // request.
  EXPECT_HR(TryRef(node), E_NOTIMPL);
}

TEST_F(RoutingTest, ARowDecidesWhomItServesAndWhatADeclineMeans) {
  static constexpr KxCodeRange kCodes[] = {{0x100, 0x300}};
  constexpr auto decline = [](const KxObjectRequest&) { return S_FALSE; };
  constexpr auto forget = [](const KxObjectRequest&) { return S_OK; };
  // Both rows cover the same codes, so the context alone decides between them: the first is
  // skipped for a direct request, and in a context it wins because it comes first.
  const KxRoute rows[] = {{kCodes, forget, KxRoute::kInContextOnly},
                          {kCodes, decline, KxRoute::kGenericWhenDeclined}};
  auto& factory = static_cast<CCalvoraPvtFactory&>(*factory_);
  CComPtr<GenericObject> answer;
  const KxObjectRequest direct = {factory, block_, nullptr, nullptr, KX_IID_AND_OUT(&answer)};
  KxObjectRequest inContext = direct;
  inContext.context = As<IKxComponentOccurrence>(occurrence_);

  EXPECT_EQ(KxFindRoute(rows, 0x200, inContext), &rows[0]);
  EXPECT_EQ(KxFindRoute(rows, 0x300, direct), &rows[1]);
  // The end 0x300 belongs to the range, but 0x270 matches no row although it lies between the
  // ends.
  EXPECT_EQ(KxFindRoute(rows, 0x270, direct), nullptr);
  // The handler reports success without filling the answer, and Follow turns that into a failure.
  EXPECT_HR(rows[0].Follow(inContext), E_FAIL);
  // A decline in a context is passed on as it is. Only the direct request below falls back to a
  // generic object.
  EXPECT_HR(rows[1].Follow(inContext), S_FALSE);
  EXPECT_OK(rows[1].Follow(direct));
  EXPECT_TRUE(answer);
}

TEST_F(RoutingTest, APickIsRoutedByHowItNamesItsObject) {
  RDxNode* node = part_.Create<RDxNode>();
  part_.Edit([&] {
    node->SetName(L"Marker");
    node->ShowInBrowser();
  });
  // The pick names the browser entry of the node. The same node named directly is refused further
  // down, so it is the entry that makes this pick work.
  const FBxPathedObject entry(FBxIDedObject(node->BrowserEntries().front()));

  EXPECT_EQ(Late(Wrap(entry))(L"Label").Text(), L"Marker");
  EXPECT_HR(TryPick(FBxIDedObject(node)), E_INVALIDARG);
  EXPECT_HR(TryPick(FBxIDedObject(nullptr)), E_FAIL);
  EXPECT_HR(TryPick(RDxFBxObject(&part_.Root())), E_INVALIDARG);
  EXPECT_HR(TryPick(FBxIntIDObject(part_.Database(), node->GetNodeId(), kUnlistedCode)),
            E_INVALIDARG);
}

TEST_F(RoutingTest, AListKeepsTheOrderAndFailsAsItsFirstBadItemDoes) {
  std::vector<RSeFatTransactedRef> nodes = {splitNode_, block_};
  const std::vector picks = {FBxPathedObject(RDxFBxObject(bottomNode_))};

  const auto list =
      GetAs<ObjectCollection>(factory_, &PvtFactory::MakeCollectionFromRefs, nodes, nullptr);
  // Items are counted from 1, so item 2 is the second node given.
  EXPECT_EQ(Get(list, &ObjectCollection::get_Count), 2);
  EXPECT_EQ(Get(list, &ObjectCollection::get_Item, 2), part_.Wrap<IDispatch>(block_));
  const auto picked =
      GetAs<ObjectCollection>(factory_, &PvtFactory::MakeCollectionFromPathedObjects, picks);
  EXPECT_EQ(Get(picked, &ObjectCollection::get_Item, 1), Wrap(picks[0]));

  // Alone, the first of these gives E_NOTIMPL and the null one E_INVALIDARG, so the result shows
  // which of them decided.
  nodes.insert(nodes.end(), {part_.Create<CodedNode>(kUnlistedCode), nullptr});
  EXPECT_HR(TryAs<IDispatch>(factory_, &PvtFactory::MakeCollectionFromRefs, nodes, nullptr),
            E_NOTIMPL);
}

TEST_F(RoutingTest, OnlyADocumentOfAFamilyHasFamilyObjects) {
  auto& factory = static_cast<CCalvoraPvtFactory&>(*factory_);
  part_.Service(&CKxDocument::GetRepresentation).SetRole(UFKxRep::Role::kFamilyMember);
  bool isMember = false;

  EXPECT_OK(factory.IsqFormMemberRep(isMember));
  EXPECT_TRUE(isMember);
  // The role of a member gives the document no factory object, and below a host in reduced mode
  // gives no member object either.
  EXPECT_FALSE(part_.Collection<IDispatch>(&PvtFactory::GetqFormFactory));
  const TestDocument reduced(KxDocumentType::kPart, KxHostMode::kReduced);
  EXPECT_FALSE(reduced.Collection<IDispatch>(&PvtFactory::GetqFormMember));
}

}  // namespace
