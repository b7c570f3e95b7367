// Kinds of model object, their owners, and what lies around them in the dependency graph.

#include "annomodel/annotations.h"
#include "annomodel/leaders.h"
#include "annomodel/tolerances.h"
#include "apikit/export_service.h"
#include "compmodel/client_feature.h"
#include "compmodel/derived_components.h"
#include "core/exposure.h"
#include "core/factory_test.h"
#include "core/model/dependencies.h"
#include "core/model/kinds.h"
#include "core/model/sheet_metal.h"
#include "dsgmodel/feature_templates.h"
#include "dsgmodel/features/placed/hole.h"
#include "dsgmodel/part.h"
#include "paramcore/parameters/param_util.h"
#include "paramcore/parameters/real.h"
#include "sheetmodel/flat_pattern.h"

namespace {

using testing::ElementsAre;

template <class Template>
class FeatureOf final : public RDxFeature {
 public:
  FeatureOf() : RDxFeature({Template::g_guid}) {}
};

class ModelRelationsTest : public FactoryTest {
 protected:
  // Creation and the later edit are separate undo steps, so a test that counts on a single Undo
  // makes its last change with one Create or one Edit instead.
  template <class Node>
  Node* On(RDxNodes inputs = {}) const {
    Node* node = part_.Create<Node>();
    part_.Edit([&] {
      node->SetDependencies(inputs);
      node->ShowInBrowser();
    });
    return node;
  }

  // The setter is a member of the parent and decides which slot the new feature fills, such as
  // bend, plate or corner. The feature itself stays a plain RDxFeature, so whatever the checks
  // find out about it comes from the parent.
  template <class Parent, class Setter>
  RDxFeature* Generate(Parent* parent, Setter setter, RDxNodes inputs = {}) const {
    RDxFeature* feature = On<RDxFeature>(std::move(inputs));
    part_.Edit([&] { (parent->*setter)(*feature); });
    return feature;
  }

  // The role is set after the parameter is made, so a user parameter differs from a model
  // parameter here in its role and in nothing else.
  RDxReal* AddLength(RDxParameterRole role = RDxParameterRole::kModel) const {
    RDxReal* length = nullptr;
    part_.Edit([&] {
      RDxParamUtil::MakeModelParameter(part_.Fragment(), 1.0, RDxUnitKind::kLength, length);
      length->SetRole(role);
    });
    return length;
  }
};

TEST_F(ModelRelationsTest, OnlyListedKindsAreExposed) {
  const std::wstring unrestricted(DUx3dAnnotationUtil::kUnrestrictedGDnTCLSID);
  // The flag is the expected answer of KxIsHiddenFromApi, so true means hidden. The two tolerance
  // rows share a class and differ only in their text, which shows that the text decides there and
  // not the class alone.
  const std::pair<RDxNode*, bool> cases[] = {
      {On<RDxFeature>(), false},
      {On<FeatureOf<MBxFlatPattern>>(), true},
      {On<RDxClientFeature>(), false},
      {On<RDxClientFeatureCopier>(), true},
      {On<DUx3daLinDim>(), false},
      {On<DUx3DAnnotation>(), true},
      {On<DUxLeaderNode>(), false},
      {On<RDxCurve3>(), true},
      {part_.Create<DUx3daToleranceFeature>(L"Any"), false},
      {part_.Create<DUx3daToleranceFeature>(unrestricted), true},
  };
  for (const auto& [node, hidden] : cases) {
    EXPECT_EQ(KxIsHiddenFromApi(node), hidden) << node->GetMeta().Name();
  }
}

TEST_F(ModelRelationsTest, GeneratedFeaturesAreToldFromThoseThatStandForTheirParent) {
  auto* flange = On<MBxFlangeFeature>();
  RDxFeature* bend = Generate(flange, &MBxFlangeFeature::SetBend);
  // With a bend but no plate nothing stands for the flange yet, so the bend does not count as a
  // sub-feature.
  EXPECT_FALSE(KxIsSheetMetalSubFeature(bend));
  EXPECT_FALSE(KxFlangeKindHasSubFeature(flange, MBxFlangeFeature::g_guid));

  // The plate stands for the flange itself. Setting it turns the bend into a sub-feature, though
  // the bend has not been touched.
  RDxFeature* plate = Generate(flange, &MBxFlangeFeature::SetPlate);
  EXPECT_TRUE(KxIsSheetMetalSubFeature(bend));
  EXPECT_FALSE(KxIsSheetMetalSubFeature(plate));
  EXPECT_EQ(KxGetParentFlangeBend(plate), bend);
  EXPECT_TRUE(KxFlangeKindHasSubFeature(flange, MBxFlangeFeature::g_guid));
  // The guid has to match the kind of the parent: the same flange answers false when it is asked
  // as a face.
  EXPECT_FALSE(KxFlangeKindHasSubFeature(flange, MBxFaceFeature::g_guid));

  using Lofted = MBxLoftedFlangeFeature;
  auto* lofted = On<Lofted>();
  // A lofted flange follows the same split: its corner is a sub-feature, while the feature set as
  // its lofted flange stands for it.
  EXPECT_TRUE(KxIsSheetMetalSubFeature(Generate(lofted, &Lofted::SetCorner)));
  EXPECT_FALSE(KxIsSheetMetalSubFeature(Generate(lofted, &Lofted::SetLoftedFlangeFeature)));

  auto* unfold = On<MBxUnBendFeature>();
  RDxFeature* unbending = Generate(unfold, &MBxUnBendFeature::SetFeature);
  EXPECT_TRUE(KxIsUnfoldFeatureOfParent(unbending));
  EXPECT_FALSE(KxIsRefoldFeatureOfParent(unbending));
  EXPECT_TRUE(KxURKindHasFeature(unfold, MBxUnBendFeature::g_guid));
  EXPECT_FALSE(KxIsSheetMetalParentClass(MBxFlatPattern::g_guid));

  // The same split decides the classification: the bend fails as a sub-feature, and the plate is
  // accepted in place of its flange.
  EXPECT_HR(KxClassifyBaseFeature(bend), E_FAIL);
  EXPECT_HR(KxClassifyBaseFeature(plate), S_OK);
}

// What a kind's list leaves out is read from where each feature stands in the browser: under a
// sheet-metal parent that generated it, or under a direct edit; under any other collector it stays.
TEST_F(ModelRelationsTest, AKindListsNoFeatureThatAParentGeneratedOrADirectEditHolds) {
  // Counts through the scripting interface, so the number is what a client of the part would read.
  const auto countHoles = [&] {
    return Late(part_.Script())(L"PartFeatures")(L"HoleFeatures")(L"Count").Integer();
  };
  using Hole = FeatureOf<RDxHole>;
  using Lofted = MBxLoftedFlangeFeature;
  // This hole is never given to a parent. With the six named ones below it makes the count of
  // seven.
  On<Hole>();
  auto* client = On<RDxClientFeature>();
  auto* edit = On<RDxDirectFeature>();
  auto* flange = On<MBxFlangeFeature>();
  auto* lofted = On<Lofted>();
  auto* unfold = On<MBxUnBendFeature>();
  auto* moved = On<Hole>();
  auto* operation = On<Hole>();
  auto* bend = On<Hole>();
  auto* plate = On<Hole>();
  auto* loft = On<Hole>();
  auto* unbending = On<Hole>();
  EXPECT_EQ(countHoles(), 7);

  // All six holes change owner in one edit, so the single Undo below gives every one of them back.
  part_.Edit([&] {
    client->Collect<RDxBrowserClientFeatureChildAttribute>(*moved);
    edit->Collect<RDxDirectFeatureChildAttr>(*operation, RDxDirectType::kScale);
    flange->SetBend(*bend);
    flange->SetPlate(*plate);
    lofted->SetLoftedFlangeFeature(*loft);
    unfold->SetFeature(*unbending);
  });
  // Five of the seven drop out: the operation of the direct edit and the four that sheet-metal
  // parents generated. The free hole and the one under the client feature remain.
  EXPECT_EQ(countHoles(), 2);

  ASSERT_OK(part_->Undo());
  EXPECT_EQ(countHoles(), 7);
}

// What a part lists of a template follows every change of its features: made, deleted, undone,
// redone, or made and deleted by an edit that fails.
TEST_F(ModelRelationsTest, APartsFeaturesOfATemplateFollowEveryChangeOfItsFeatures) {
  using Hole = FeatureOf<RDxHole>;
  const auto* part = KxMetaCast<RDxPart>(&part_.Root());
  ASSERT_TRUE(part);
  // Asks the part anew at each call, because an earlier answer need not hold after the next edit.
  const auto holes = [&] { return part->GetFeaturesOfTemplate(RDxHole::g_guid); };
  RDxFeature* first = On<Hole>();
  // A feature without the template stands between the two holes, to show that the list filters and
  // keeps the order of creation.
  On<RDxFeature>();
  RDxFeature* second = On<Hole>();
  EXPECT_THAT(holes(), ElementsAre(first, second));

  part_.Edit([&] { return first->Delete(); });
  EXPECT_THAT(holes(), ElementsAre(second));
  ASSERT_OK(part_->Undo());
  // An undone deletion puts the hole back in its old place and not at the end.
  EXPECT_THAT(holes(), ElementsAre(first, second));
  ASSERT_OK(part_->Redo());
  EXPECT_THAT(holes(), ElementsAre(second));

  // Made with Create alone, so that it is one undo step. On would add an edit after it, and the
  // Undo further down would take back only that edit.
  RDxFeature* third = part_.Create<Hole>();
  EXPECT_THAT(holes(), ElementsAre(second, third));
  // The edit makes one hole and deletes another before it fails, so the list has to drop the new
  // hole and take the deleted one back.
  EXPECT_HR(part_.Database().Transact(L"Fail",
                                      [&] {
                                        part_.Fragment().Create<Hole>();
                                        EXPECT_OK(second->Delete());
                                        return E_FAIL;
                                      }),
            E_FAIL);
  EXPECT_THAT(holes(), ElementsAre(second, third));
  // The failed edit has left no undo step behind, so this takes back the creation of the third
  // hole.
  ASSERT_OK(part_->Undo());
  EXPECT_THAT(holes(), ElementsAre(second));
  ASSERT_OK(part_->Redo());
  EXPECT_THAT(holes(), ElementsAre(second, third));
}

// Three answers are told apart: S_OK for a feature that is listed, S_FALSE for one that starts a
// body, and E_FAIL for one that is no base feature.
TEST_F(ModelRelationsTest, FeaturesThatStartABodyAreNotListedUnlessDerived) {
  EXPECT_HR(KxClassifyBaseFeature(On<FeatureOf<RDxBodyInitializer>>()), S_FALSE);
  EXPECT_HR(KxClassifyBaseFeature(On<FeatureOf<RDxSurfacePatternOccurrence>>()), E_FAIL);
  RDxNode* sheet = On<FeatureOf<RDxSurfaceBodyInitializer>>();
  EXPECT_HR(KxClassifyBaseFeature(sheet), S_FALSE);
  // A derived part that depends on the sheet is all that changes, and it turns S_FALSE into S_OK.
  On<RDxDerivedPart>({sheet});
  EXPECT_HR(KxClassifyBaseFeature(sheet), S_OK);
}

TEST_F(ModelRelationsTest, OperationIsPresentedAsItsDirectEdit) {
  auto* edit = On<RDxDirectFeature>();
  RDxFeature* operation = On<RDxFeature>();
  RDxDirectType type = {};
  // Without a direct edit that holds it, the operation has no type to report.
  EXPECT_HR(KxGetDirectFeatureType(operation, type), E_FAIL);

  // The type is stored with the link between edit and operation, which is why it can be read from
  // the operation afterwards.
  part_.Edit([&] { edit->Collect<RDxDirectFeatureChildAttr>(*operation, RDxDirectType::kScale); });
  RDxNode* presented = nullptr;
  ASSERT_OK(KxGetPresentedFeature(operation, presented));
  EXPECT_EQ(presented, edit);
  ASSERT_OK(KxGetDirectFeatureType(operation, type));
  EXPECT_EQ(type, RDxDirectType::kScale);
}

TEST_F(ModelRelationsTest, WalksPassThroughWhatClientsCannotSee) {
  const Late planes = Late(part_.Script())(L"WorkPlanes");
  const auto lifted = planes(L"AddByPlaneAndOffset", planes(L"Item", 3), 2.0).Object();
  auto* base = NodeOf<RDxPlane>(planes(L"Item", 3).Object());
  auto* flange = On<MBxFaceFeature>();
  // Builds the chain base, vector, plate, flange. Only the flange may show up as a dependent, so
  // the walk has to go on through the vector and from the plate to its parent.
  Generate(flange, &MBxFaceFeature::SetPlate, {On<RDxVector3>({base})});

  RDxNodeSet dependents;
  ASSERT_OK(KxCollectDependents(base, dependents));
  // The lifted plane depends on the base directly, and the flange is reached through two nodes
  // that are left out of the answer.
  EXPECT_THAT(dependents.Items(), ElementsAre(NodeOf<RDxPlane>(lifted), flange));
  RDxNodeSet dependencies;
  ASSERT_OK(KxGetWorkFeatureDependencies(NodeOf<RDxPlane>(lifted), dependencies));
  // The real is the offset parameter of the plane, listed after the plane it is measured from.
  EXPECT_THAT(
      dependencies.Items(),
      ElementsAre(base, testing::Truly([](const RDxNode* node) { return KxIsA<RDxReal>(node); })));

  EXPECT_FALSE(KxIsBaseOrDwgGeometry(*NodeOf<RDxPlane>(lifted)));
  const Late systems = Late(part_.Script())(L"UserCoordinateSystems");
  // A plane that belongs to a user coordinate system counts as base geometry, unlike the offset
  // plane above.
  const Late ofSystem = systems(L"Add", systems(L"CreateDefinition"))(L"XYPlane");
  EXPECT_TRUE(KxIsBaseOrDwgGeometry(*NodeOf<RDxPlane>(ofSystem.Object())));
}

TEST_F(ModelRelationsTest, FeatureParametersAreItsOwnAndListedOnce) {
  RDxReal* depth = AddLength();
  RDxReal* copied = AddLength();
  RDxReal* thickness = AddLength();
  RDxReal* user = AddLength(RDxParameterRole::kUser);
  // The copier adds a second path to depth and the only path to copied, so the walk must pass
  // through it and still list depth once.
  RDxNode* feature = On<RDxFeature>({depth, user, On<RDxClientFeatureCopier>({copied, depth})});
  std::vector<RDxReal*> found;
  RDxNodeSet visited;
  ASSERT_OK(KxCollectFeatureParameters(feature, found, visited));
  // The user parameter is an input too, but an ordinary feature does not list it.
  EXPECT_THAT(found, ElementsAre(depth, copied));

  auto* client = On<RDxClientFeature>({user});
  auto* flange = On<MBxFlangeFeature>();
  part_.Edit([&] { client->Collect<RDxBrowserClientFeatureChildAttribute>(*flange); });
  Generate(flange, &MBxFlangeFeature::SetPlate, {thickness, depth});
  // Both containers are passed on from the first call, so results are appended and depth is not
  // listed again. A client feature does list its user parameter, and the walk goes on through the
  // flange it holds to the thickness of the plate.
  ASSERT_OK(KxCollectFeatureParameters(client, found, visited));
  EXPECT_THAT(found, ElementsAre(depth, copied, user, thickness));
}

TEST_F(ModelRelationsTest, CopyLeadsThroughEveryCopierToTheFirstDefinition) {
  RDxNode* definition = On<RDxConstraint>();
  RDxPoint3* original = On<RDxPoint3>({definition});
  RDxPoint3* between = On<RDxPoint3>();
  RDxPoint3* copy = On<RDxPoint3>();
  auto* inner = On<RDxDerivedPartCopier>();
  auto* outer = On<RDxDerivedAssemblyCopier>();
  // Each copier knows one step: outer leads from copy to between, and inner from between to
  // original. The definition is an input of original, so the answer needs both steps and then that
  // input.
  part_.Edit([&] {
    inner->SetSourceOf(*between, *original);
    outer->SetSourceOf(*copy, *between);
  });

  RDxNode* source = nullptr;
  ASSERT_OK(KxGetCopiedSourceGeometry(*outer, *copy, source));
  EXPECT_EQ(source, definition);
  // The inner copier made between and not copy, so it has no source to offer for copy.
  EXPECT_HR(KxGetCopiedSourceGeometry(*inner, *copy, source), E_FAIL);
}

TEST_F(ModelRelationsTest, qBindLeadsToItsOneDerivedComponent) {
  RDxNode* feature = On<RDxDerivedOccFeature>();
  // The component sits above the derived feature, behind a data collector, and block_ is made to
  // depend on that feature. The search therefore goes down from the constraint to the geometry and
  // up again to the assembly.
  RDxNode* assembly = On<RDxDerivedAssembly>({On<RDxDerivedOccDataCollector>({feature})});
  part_.Edit([&] { block_->AddDependency(feature); });
  RDxNode* plane = On<RDxPlane>({part_.Create<RDxFacePlaneId>(bottom_)});
  RDxNode* qBind = On<RDxConstraint>({plane});

  RDxNode* component = nullptr;
  // Starts as true, so that the false expected below must have been written by the call.
  bool isPart = true;
  ASSERT_OK(KxGetqBindDependencies(qBind, component, isPart));
  EXPECT_EQ(component, assembly);
  EXPECT_FALSE(isPart);
  // A second face under the plane makes the origin ambiguous, and the call fails rather than
  // choose one, even though both lead to bottom_.
  RDxNode* second = part_.Create<RDxFaceId>(bottom_);
  part_.Edit([&] { plane->AddDependency(second); });
  EXPECT_HR(KxGetqBindDependencies(qBind, component, isPart), E_FAIL);
}

TEST_F(ModelRelationsTest, ExportIsAnEditThatCanBeUndone) {
  bool exported = false;
  ASSERT_OK(part_.Service(&CKxDocument::GetExportService).SetExported(*block_, true));
  ASSERT_OK(KxTestWithExportService(block_, exported));
  EXPECT_TRUE(exported);
  // One Undo is enough, so the export flag is changed in a single edit of the document.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(KxTestWithExportService(block_, exported));
  EXPECT_FALSE(exported);
  EXPECT_HR(KxTestWithExportService(nullptr, exported), E_FAIL);
}

}  // namespace
