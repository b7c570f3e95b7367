#include "apikit/get_value.h"
#include "apikit/object_collection.h"
#include "apikit/sheet_metal_factory.h"
#include "browsetree/entry.h"
#include "core/arguments/collections.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/sketch_items.h"
#include "core/browser_name.h"
#include "core/companion.h"
#include "core/enumerators/host_object_enumerators.h"
#include "core/factory/private_factory.h"
#include "core/node_object.h"
#include "core/object_paths.h"
#include "dsgmodel/occurrence_path.h"
#include "dsgmodel/sketch/block.h"
#include "dsgmodel/sketch/occ_path_object.h"
#include "dsgmodel/sketch/views.h"
#include "sheetmodel/bends.h"
#include "support/host_test.h"
#include "support/solids.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stands for a node, and passes for one more interface.
class StandIn final : public KxHostObject<_IKxObjectSupport> {
 public:
  StandIn(REFIID passesFor, KxObjectHandle handle, FBxPathedObject pathed)
      : passesFor_(passesFor), handle_(std::move(handle)), pathed_(std::move(pathed)) {}

  HRESULT GetObject(KxObjectHandle* result) override { return KxGetValue(handle_, result); }
  HRESULT GetPathedObject(FBxPathedObject* result) override { return KxGetValue(pathed_, result); }
  HRESULT GetDatabaseInterface(IUnknown**) override { return E_NOTIMPL; }
  const GUID* GetTypeGuid() override { return &passesFor_; }

 private:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override {
    return KxHostObject::InternalQueryInterface(
        iid == passesFor_ ? IidOf<_IKxObjectSupport>() : iid, result);
  }

  const IID passesFor_;
  const KxObjectHandle handle_;
  const FBxPathedObject pathed_;
};

CComPtr<IUnknown> StandInFor(REFIID passesFor, KxObjectHandle handle, FBxPathedObject pathed = {}) {
  return KxNew<StandIn>(passesFor, std::move(handle), std::move(pathed))->Identity();
}

CComPtr<IUnknown> StandInFor(REFIID passesFor, RDxNode* node) {
  return StandInFor(passesFor, KxObjectHandle(node), FBxPathedObject(RDxFBxObject(node)));
}

// The least automation object of the library that can be a proxy.
class NodeObject final : public KxNodeObject {
 public:
  NodeObject(KxObject& owner, RSeIDed* node, IKxComponentOccurrence* occurrence)
      : KxNodeObject(owner, node, occurrence) {}

 private:
  HRESULT GetNativeObject(IKxReferenceKey** result) override {
    return KxCreate<NodeObject>(result, *this, NodeRef().GetTarget(), nullptr);
  }
};

// A collection whose walk breaks down after its first item.
class BrokenCollection final : public KxHostCollection<ObjectCollection> {
 public:
  explicit BrokenCollection(IUnknown* item) : KxHostCollection(KxObjectList{item}) {}

  HRESULT Next(ULONG wanted, IUnknown** targets, ULONG* fetched) override {
    return KxHostCollection::Next(wanted, targets, fetched) == S_OK ? S_OK : E_ACCESSDENIED;
  }
  HRESULT Clone(IEnumUnknown**) override { return E_NOTIMPL; }
};

CComPtr<ObjectCollection> CollectionOf(KxObjectList items) {
  return KxNew<CKxObjectCollection>(std::move(items));
}

class InputObjectsTest : public PartTest {
 protected:
  template <class Kind = RDxPlanarSketch>
  Kind* NewSketch() {
    Kind* sketch = nullptr;
    part_.Edit([&] { sketch = RDxPlanarSketch::Create<Kind>(part_.Fragment()); });
    return sketch;
  }

  template <class Kind, class... Arguments>
  Kind* Draw(RDxPlanarSketch* sketch, const Arguments&... arguments) {
    Kind* geometry = nullptr;
    part_.Edit([&] { geometry = sketch->Add<Kind>(arguments...); });
    return geometry;
  }

  CCalvoraPvtFactory& Factory() { return static_cast<CCalvoraPvtFactory&>(*part_.Factory()); }

  CComPtr<_IKxObjectSupport> SketchSeenThrough(IUnknown* occurrence) {
    return KxNew<NodeObject>(Factory(), sketch_, As<IKxComponentOccurrence>(occurrence));
  }

  RDxPlanarSketch* const sketch_ = NewSketch();
  const TestDocument sub_ = NewAssembly();
  const TestDocument top_ = NewAssembly();
  const CComPtr<ComponentOccurrence> inner_ = sub_.Place(part_, 1, 0, 0);
  const CComPtr<ComponentOccurrence> outer_ = top_.Place(sub_, 0, 0, 5);
  const CComPtr<ComponentOccurrence> nested_ = ProxyOf<ComponentOccurrence>(inner_, outer_);
};

TEST_F(InputObjectsTest, ObjectResolvesOnlyAsItsOwnKindAndWhileItIsThere) {
  const auto object = SketchSeenThrough(nested_);
  RDxSketch* sketch = nullptr;
  RDxPoint2* point = nullptr;
  FBxPath path;
  ASSERT_OK(KxResolveNode(object, sketch, path));
  EXPECT_EQ(sketch, sketch_);
  EXPECT_EQ(path, Get(nested_, &IKxComponentOccurrence::GetPath));

  EXPECT_HR(KxResolveNode(object, point), E_INVALIDARG);
  EXPECT_HR(KxResolveNode(CollectionOf({}), sketch), E_INVALIDARG);
  EXPECT_HR(KxResolveNode(nullptr, sketch), E_INVALIDARG);
  ASSERT_OK(sketch_->Delete());
  EXPECT_HR(KxResolveNode(object, sketch), E_INVALIDARG);
}

TEST_F(InputObjectsTest, ProxyLeadsToItsNodeItsPathAndTheAssemblyAtTheTop) {
  FBxPathedObject pathed;
  CComPtr<_IKxTarvelonDocumentSupport> document;
  ASSERT_OK(KxGetProxyPathedObject(*SketchSeenThrough(nested_), &pathed));
  EXPECT_EQ(pathed.StoredObject(), sketch_);
  EXPECT_EQ(pathed.Path().Start(), &top_.Database());
  ASSERT_OK(KxGetApiObjectDocument(SketchSeenThrough(nested_), document));
  EXPECT_TRUE(IsSameObject(document, top_.Script()));

  ASSERT_OK(KxGetProxyPathedObject(*SketchSeenThrough(nullptr), &pathed));
  EXPECT_TRUE(pathed.Path().IsNull());
  EXPECT_HR(KxGetApiObjectDocument(SketchSeenThrough(nullptr), document), E_UNEXPECTED);
}

TEST_F(InputObjectsTest, ContextPathIsContinuedByAnInnerOne) {
  const FBxPath inner = Get(inner_, &IKxComponentOccurrence::GetPath);
  FBxPath path;
  ASSERT_OK(KxCombineObjectPath(outer_, RDxOccurrenceUtil::GetPath(inner), path));
  EXPECT_EQ(path, Get(nested_, &IKxComponentOccurrence::GetPath));
  ASSERT_OK(KxCombineObjectPath(nullptr, RDxOccurrenceUtil::GetPath(inner), path));
  ASSERT_OK(KxCombineObjectPath(nullptr, {}, path));
  EXPECT_EQ(path, inner);
  EXPECT_HR(KxCombineObjectPath(CollectionOf({}), {}, path), E_FAIL);
}

TEST_F(InputObjectsTest, TransformFollowsTheOccurrencesAndIsTheIdentityWithoutThem) {
  ZmGeMatrix3d transform;
  ASSERT_OK(KxGetOccurrenceTransform(sketch_, nested_, transform));
  EXPECT_THAT(transform.origin(), IsPoint(1, 0, 5));
  ASSERT_OK(KxGetOccurrenceTransform(sketch_, nullptr, transform));
  EXPECT_THAT(transform.origin(), IsPoint(0, 0, 0));

  ASSERT_OK(inner_->Delete());
  EXPECT_HR(KxGetOccurrenceTransform(sketch_, nested_, transform), E_FAIL);
}

TEST_F(InputObjectsTest, CompanionIsFiledUnderTheGivenTypeOrElseTheObjectsOwn) {
  const auto direct = SketchSeenThrough(nullptr);
  CComPtr<Companion> companion;
  ASSERT_OK(KxGetCompanionObject(direct, &Factory(), kOwnTypeCode, &companion));
  EXPECT_EQ(Get(companion, &Companion::get_Type), sketch_->GetTypeCode());
  ASSERT_OK(KxGetCompanionObjectByPath(SketchSeenThrough(nested_),
                                       As<IKxComponentOccurrence>(nested_), 77, &companion));
  EXPECT_EQ(Get(companion, &Companion::get_Type), 77);

  const FBxPathedObject byId(FBxIntIDObject(part_.Database(), sketch_->GetNodeId(), 1));
  EXPECT_HR(KxGetCompanionObject(StandInFor(IID_NULL, {}, byId), &Factory(), 1, &companion),
            E_INVALIDARG);
  part_.Database().Segment().SetUnusable(true);
  EXPECT_HR(KxGetCompanionObject(direct, &Factory(), 1, &companion), E_UNEXPECTED);
}

// A text id names one object of its document by its type and its text, letter case included; a
// collection that holds it twice gives it once.
TEST_F(InputObjectsTest, TextIdsAreOneObjectByTheirDocumentTypeAndText) {
  const auto named = [](const TestDocument& document, const wchar_t* text, LONG type = 1) {
    return FBxPathedObject(FBxStrIDObject(document.Database(), text, type));
  };
  EXPECT_TRUE(KxIsSamePathedObject(named(part_, L"Long"), named(part_, L"Long")));
  EXPECT_FALSE(KxIsSamePathedObject(named(part_, L"Long"), named(part_, L"long")));
  EXPECT_FALSE(KxIsSamePathedObject(named(part_, L"Long"), named(part_, L"Long", 2)));
  EXPECT_FALSE(KxIsSamePathedObject(named(part_, L"Long"), named(sub_, L"Long")));

  std::vector<FBxPathedObject> pathed;
  ASSERT_OK(KxCollectDistinctPathedObjects(
      CollectionOf({StandInFor(IID_NULL, {}, named(part_, L"Long")),
                    StandInFor(IID_NULL, {}, named(part_, L"Long")),
                    StandInFor(IID_NULL, {}, named(part_, L"Short"))}),
      pathed));
  ASSERT_EQ(pathed.size(), 2u);
  EXPECT_EQ(pathed[1].Object()->FBxStrIDObj()->ID(), L"Short");
}

TEST_F(InputObjectsTest, OnlySomeKindsGiveADirection) {
  FBxPathedObject pathed;
  EXPECT_OK(KxGetDirectionInputPath(StandInFor(kWorkAxisId, sketch_), pathed));
  EXPECT_EQ(pathed.StoredObject(), sketch_);
  EXPECT_HR(KxGetDirectionInputPath(StandInFor(kPlanarSketchId, sketch_), pathed), E_FAIL);
}

TEST_F(InputObjectsTest, WalkStartsAfreshAndReportsABreakdown) {
  const auto object = SketchSeenThrough(nullptr);
  const auto collection = CollectionOf({object});
  std::vector<RDxSketch*> sketches;
  ASSERT_OK(KxCollectNodes(collection, sketches));
  ASSERT_OK(KxCollectNodes(collection, sketches));
  EXPECT_THAT(sketches, ElementsAre(sketch_, sketch_));

  EXPECT_HR(KxCollectNodes(KxNew<BrokenCollection>(object)->Identity(), sketches), E_ACCESSDENIED);
  EXPECT_HR(KxCollectNodes(CollectionOf({nullptr}), sketches), E_INVALIDARG);
  EXPECT_HR(KxCollectNodes(object, sketches), E_FAIL);
}

TEST_F(InputObjectsTest, OtherListsAreReadByIndexOrAsFaces) {
  std::vector<FBxPathedObject> pathed;
  EXPECT_HR(
      KxGetPathedObjectsOfCollection(CollectionOf({inner_, nested_, CollectionOf({})}), pathed),
      E_INVALIDARG);
  ASSERT_EQ(pathed.size(), 2u);
  EXPECT_EQ(pathed[1].Path().Start(), &top_.Database());

  RDxBody* block = AddBlock(part_, 1, 1, 1);
  const MIxFACE top = PartsOf<MIxFACE>(block)[1];
  CComPtr<Faces> faces;
  std::vector<KxObjectHandle> handles;
  ASSERT_OK(KxCreateFacesEnum({ObjectOf<Face>(part_, top)}, &faces));
  ASSERT_OK(KxCollectEnumeratedObjects(faces, handles));
  ASSERT_EQ(handles.size(), 1u);
  EXPECT_EQ(*handles[0].Detail<MIxENTITY>(), top);
  ASSERT_OK(block->Delete());
  EXPECT_HR(KxCollectEnumeratedObjects(faces, handles), E_FAIL);
}

TEST_F(InputObjectsTest, InputLiesInTheDocumentWhereItsPathStarts) {
  const auto liesIn = [](IUnknown* item, const TestDocument& document) {
    return KxIsInputInDocument(CollectionOf({item}), &document.Document());
  };
  EXPECT_TRUE(liesIn(SketchSeenThrough(nullptr), part_));
  EXPECT_TRUE(liesIn(SketchSeenThrough(nested_), top_));
  EXPECT_FALSE(liesIn(SketchSeenThrough(nested_), part_));
}

TEST_F(InputObjectsTest, OptionalSketchesMustBePlanarSketchesInACollection) {
  std::vector<RSeIDed*> sketches;
  const auto read = [&](const CComVariant& value) {
    return KxReadOptionalSketches(value, sketches);
  };
  EXPECT_OK(read(CComVariant::Missing()));
  EXPECT_HR(read(inner_), E_INVALIDARG);
  EXPECT_HR(read(CollectionOf({inner_})), E_INVALIDARG);
  EXPECT_THAT(sketches, IsEmpty());
  EXPECT_OK(read(CollectionOf({StandInFor(kPlanarSketchId, sketch_)})));
  EXPECT_THAT(sketches, ElementsAre(sketch_));
}

TEST_F(InputObjectsTest, NoBendsAreGivenByAnEmptyCollection) {
  std::vector<KxObjectHandle> faces;
  bool notGiven = false;
  EXPECT_OK(KxReadOptionalBends(CComVariant(CollectionOf({})), faces, notGiven));
  EXPECT_TRUE(notGiven);
  EXPECT_HR(KxReadOptionalBends(CComVariant(CollectionOf({inner_})), faces, notGiven),
            E_INVALIDARG);
}

// A bend gives the faces of its first side, then those of its second; only this library's bends
// are read.
TEST(BendInputTest, BendsGiveTheirFacesFirstSideFirst) {
  const TestDocument part = NewSheetMetalPart();
  const std::vector<MIxFACE> block = PartsOf<MIxFACE>(AddBlock(part, 1, 1, 1));
  CComPtr<_IKxSheetMetalPvtFactory> sheetMetal;
  ASSERT_OK(part.Factory()->CreateSheetMetalPvtFactory(&sheetMetal));
  CComPtr<IUnknown> first;
  CComPtr<IUnknown> second;
  ASSERT_OK(sheetMetal->GetBendObject({{block[0]}, {block[1], block[2]}, false}, kBendId,
                                      reinterpret_cast<void**>(&first)));
  ASSERT_OK(sheetMetal->GetBendObject({{}, {block[3]}, true}, kBendId,
                                      reinterpret_cast<void**>(&second)));

  std::vector<KxObjectHandle> faces;
  bool notGiven = true;
  ASSERT_OK(KxReadOptionalBends(CComVariant(CollectionOf({first, second})), faces, notGiven));
  EXPECT_FALSE(notGiven);
  ASSERT_EQ(faces.size(), 4U);
  for (std::size_t index = 0; index < faces.size(); ++index) {
    ASSERT_TRUE(faces[index].Detail<MIxENTITY>());
    EXPECT_EQ(*faces[index].Detail<MIxENTITY>(), block[index]);
  }

  const CComPtr<IUnknown> stranger = StandInFor(kBendId, KxObjectHandle());
  EXPECT_HR(KxReadOptionalBends(CComVariant(CollectionOf({stranger})), faces, notGiven),
            E_INVALIDARG);
}

TEST_F(InputObjectsTest, SketchItemsAreTheSketchsOwnGeometryAndBlocks) {
  auto* innerDefinition = NewSketch<RDxSketchRigidSetDef>();
  auto* definition = NewSketch<RDxSketchRigidSetDef>();
  auto* point = Draw<RDxPoint2>(sketch_, ZmGePoint2d());
  auto* pointInBlock = Draw<RDxPoint2>(definition, ZmGePoint2d());
  auto* innerBlock = Draw<RDxRigidSetInstance2>(definition, innerDefinition, ZmGeMatrix2d());
  auto* block = Draw<RDxRigidSetInstance2>(sketch_, definition, ZmGeMatrix2d());

  using Path = RDxSketchOccPath::Instances;
  const auto entityOf = [](RDxGeometry2* geometry, Path path) {
    const RDxIGeometry2 view(RDxSketchOccGeom(geometry, RDxSketchOccPath(path)));
    return StandInFor(kSketchEntityId, {geometry, view});
  };
  const auto blockOf = [](RDxGeometry2* instance, Path path) {
    const RDxFBxSketchOccPathObject member(instance, RDxSketchOccPath(path), 0);
    return StandInFor(kSketchBlockId, {}, FBxPathedObject(member));
  };
  std::vector<RDxNode*> nodes;
  const auto collect = [&](IUnknown* item, RDxPlanarSketch* sketch,
                           KxNestedBlocks nested = KxNestedBlocks::kRefuse) {
    return KxCollectSketchItemRefs(CollectionOf({item}), nodes, sketch, nested);
  };

  EXPECT_OK(collect(entityOf(point, {}), sketch_));
  EXPECT_OK(collect(blockOf(block, {block}), sketch_));
  EXPECT_OK(collect(blockOf(innerBlock, {block, innerBlock}), sketch_, KxNestedBlocks::kAccept));
  EXPECT_HR(collect(blockOf(innerBlock, {block, innerBlock}), sketch_), E_FAIL);
  EXPECT_HR(collect(blockOf(block, {block}), definition), E_FAIL);
  EXPECT_HR(collect(entityOf(pointInBlock, {block}), sketch_), E_FAIL);
  EXPECT_HR(collect(inner_, sketch_), E_INVALIDARG);
  EXPECT_THAT(nodes, ElementsAre(point, block, innerBlock));
}

TEST_F(InputObjectsTest, BrowserNameIsTheLabelOfTheFirstEntryFromTheTop) {
  std::wstring name;
  EXPECT_HR(KxGetBrowserName(sketch_, name), E_FAIL);

  RDxNode* first = NewSketch();
  RDxNode* second = NewSketch();
  part_.Edit([&] {
    first->ShowInBrowser();
    second->ShowInBrowser();
    sketch_->ShowInBrowser(second);
    sketch_->ShowInBrowser(first);
    sketch_->SetName(L"Sketch1");
    sketch_->SetBrowserLabel(L"Lid");
  });
  BKxEntry* entry = nullptr;
  ASSERT_OK(KxFindBrowserEntry(sketch_, entry));
  EXPECT_EQ(entry->Parent()->Subject(), first);
  ASSERT_OK(KxFindBrowserEntryIn(entry->Parent(), second, entry));
  EXPECT_EQ(entry, nullptr);
  ASSERT_OK(KxGetBrowserName(sketch_, name));
  EXPECT_EQ(name, L"Lid");
  ASSERT_OK(KxGetInternalObjectName(sketch_, name));
  EXPECT_EQ(name, L"Sketch1");
}

}  // namespace
