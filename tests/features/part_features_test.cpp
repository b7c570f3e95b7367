/*
 * Drives a part's features hub, its extrusions and its end-of-features marker through the COM
 * interfaces, mostly late bound by member name, and checks some results against the host's own
 * nodes. The first cases use a kind of feature without a class, which can be counted and edited
 * but not handed out as an object. The later ones start from two extrusions, first_ and second_.
 * Many cases walk back through Undo and Redo: an edit that took effect is one step and a refused
 * one adds none, so the number and order of those calls must match the edits before them.
 */
#include <functional>
#include <string>

#include "apikit/object_support.h"
#include "apikit/reference_key.h"
#include "compmodel/client_feature.h"
#include "featsvc/common_operations.h"
#include "featsvc/feature_creator.h"
#include "features/part_features_test.h"
#include "idl/collections.h"
#include "idl/features/extents.h"
#include "idl/features/part_feature.h"
#include "idl/parameters/parameter.h"
#include "support/solids.h"

namespace {

// An interface that the hub of this part must refuse to answer to.
constexpr IID kSheetMetalFeaturesId = KxGuid("41ADE507-16D9-4103-BD0C-FA1C196B9DAA");

}  // namespace

TEST_F(PartFeaturesTest, HubIsOneObjectPerPart) {
  const CComPtr<PartFeatures> hub = Hub();

  EXPECT_EQ(Late(hub)(L"Type").Integer(), kPartFeaturesObject);
  // COM promises equal pointers for one object only when both are asked for IUnknown, so identity
  // is compared on that interface.
  EXPECT_EQ(As<IUnknown>(Hub()), As<IUnknown>(hub));
  EXPECT_EQ(As<IUnknown>(features_.Object()), As<IUnknown>(hub));
  // Starts as null, and the refused query must leave it so.
  void* sheetMetal = nullptr;
  EXPECT_HR(hub->QueryInterface(kSheetMetalFeaturesId, &sheetMetal), E_NOINTERFACE);
  EXPECT_FALSE(sheetMetal);
  EXPECT_TRUE(As<_IKxObjectSupport>(hub));
}

TEST_F(PartFeaturesTest, EmptyPartHasNoFeatures) {
  const CComPtr<PartFeatures> hub = Hub();
  NonParametricBaseFeature* base = nullptr;

  EXPECT_EQ(Count(), 0);
  EXPECT_HR(features_(L"Item", 1).Result(), E_INVALIDARG);
  EXPECT_HR(features_(L"Item", L"Extrusion1").Result(), E_INVALIDARG);
  // S_FALSE is a success code, so SUCCEEDED alone would not tell a client that there is no base
  // feature; the pointer has to be looked at too.
  EXPECT_HR(hub->get_BaseFeature(&base), S_FALSE);
  EXPECT_FALSE(base);
}

TEST_F(PartFeaturesTest, QStampsAreOneCollectionPerPart) {
  ASSERT_OK(features_(L"qStampFeatures").Result());
  EXPECT_EQ(features_(L"qStampFeatures").Object(), features_(L"qStampFeatures").Object());
}

TEST_F(PartFeaturesTest, CountFollowsEveryEditAndUndo) {
  RDxFeature* first = AddUnserved();
  AddUnserved();
  ASSERT_EQ(Count(), 2);
  // Read again with no edit between, the count must stay the same. The edits below then follow a
  // reading, so a count kept from it would show up as wrong.
  ASSERT_EQ(Count(), 2);

  // With three false flags the operation deletes the feature. The count goes from 2 to 1, back to
  // 2 by the undo, to 1 by the redo and to 2 with the new feature.
  ASSERT_OK(Common().ApplyThreeFlagOperation(*first, false, false, false));
  EXPECT_EQ(Count(), 1);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Count(), 2);
  ASSERT_OK(part_->Redo());
  EXPECT_EQ(Count(), 1);
  AddUnserved();
  EXPECT_EQ(Count(), 2);
}

TEST_F(PartFeaturesTest, FeatureThatNoClassServesIsRefused) {
  AddUnserved();

  // The part holds one feature, so index 1 and its name both find it and fail with E_FAIL for want
  // of a class. The text "1" is looked up as a name that no feature has, and 2.0 and 0 are no
  // places in a list of one that starts at 1, so these are bad arguments.
  EXPECT_HR(features_(L"Item", 1).Result(), E_FAIL);
  EXPECT_HR(features_(L"Item", L"unserved1").Result(), E_FAIL);
  EXPECT_HR(features_(L"Item", L"1").Result(), E_INVALIDARG);
  EXPECT_HR(features_(L"Item", 2.0).Result(), E_INVALIDARG);
  EXPECT_HR(features_(L"Item", 0).Result(), E_INVALIDARG);
  CComPtr<IUnknown> enumerator;
  // One feature that cannot be handed out fails the whole enumeration, and the pointer stays null.
  EXPECT_HR(Hub()->get__NewEnum(&enumerator), E_FAIL);
  EXPECT_FALSE(enumerator);
}

TEST_F(PartFeaturesTest, HostKeepsNameSuppressionAndMarker) {
  RDxFeature* first = AddUnserved();
  RDxFeature* second = AddUnserved();

  ASSERT_OK(Common().RenameFeature(*first, L"Base"));
  // Names are compared without regard to case, so "BASE" collides with the "Base" just given.
  EXPECT_HR(Common().RenameFeature(*second, L"BASE"), E_INVALIDARG);
  ASSERT_OK(Common().SetFeatureSuppressed(*second, true));
  // The flag true puts the marker before the second feature, so the first stays above it and the
  // second falls below.
  ASSERT_OK(Common().MoveEndOfFeatures(*second, true));
  EXPECT_EQ(first->GetName(), L"Base");
  EXPECT_FALSE(second->IsUnsuppressed());
  EXPECT_TRUE(RDxBrowserUtil::IsAnyNodeAboveStopNode(*first));
  EXPECT_FALSE(RDxBrowserUtil::IsAnyNodeAboveStopNode(*second));

  // Three edits took effect: the rename, the suppression and the move of the marker. The refused
  // rename left no step, so three undos restore the start.
  for (int step = 0; step < 3; ++step) {
    ASSERT_OK(part_->Undo());
  }
  EXPECT_EQ(first->GetName(), L"Unserved1");
  EXPECT_TRUE(second->IsUnsuppressed());
  EXPECT_TRUE(RDxBrowserUtil::IsAnyNodeAboveStopNode(*second));
}

class EndOfFeaturesTest : public FeatureTest {};

TEST_F(EndOfFeaturesTest, StandsForTheMarkerOfItsPart) {
  const CComPtr<EndOfFeatures> marker = part_.Wrap<EndOfFeatures>(&Marker());

  EXPECT_EQ(Late(marker)(L"Type").Integer(), kEndOfFeaturesObject);
  // Wrapping the same node twice gives one object, so a client can compare markers by identity.
  EXPECT_EQ(As<IUnknown>(part_.Wrap<EndOfFeatures>(&Marker())), As<IUnknown>(marker));
  EXPECT_EQ(ModelObjectOf(marker), &Marker());
  EXPECT_TRUE(Late(marker)(L"Parent").Object());
  CComPtr<IKxReferenceKey> key;
  EXPECT_HR(marker->QueryInterface(KX_IID_AND_OUT(&key)), E_NOINTERFACE);
}

TEST_F(EndOfFeaturesTest, ParentOfADrawingsMarkerIsNone) {
  const TestDocument drawing = NewDrawing();
  // The node may be null for a drawing, and then the case is reported as skipped, not as passed.
  RDxStopNode* stop = drawing.Fragment().GetStopNode();
  if (!stop) {
    GTEST_SKIP() << "A drawing has no marker of its own.";
  }
  const Late marker(drawing.Wrap<EndOfFeatures>(stop));
  // The call succeeds with a null object, so success alone does not mean that there is a parent.
  EXPECT_OK(marker(L"Parent").Result());
  EXPECT_FALSE(marker(L"Parent").Object());
}

// The road that a client takes through a part that holds two extrusions.
TEST_F(TwoExtrusionsTest, ClientFindsRenamesSuppressesAndDeletes) {
  EXPECT_EQ(Late(Hub())(L"Type").Integer(), kPartFeaturesObject);
  EXPECT_EQ(features_(L"Count").Integer(), 2);

  // The lookup ignores case, while Name gives back the spelling that the feature holds.
  const Late base = features_(L"Item", L"extrusion1");
  EXPECT_EQ(base(L"Name").Text(), L"Extrusion1");
  EXPECT_EQ(base(L"HealthStatus").Integer(), kUpToDateHealth);
  ASSERT_OK(base.Put(L"Name", L"Base"));
  EXPECT_EQ(As<IUnknown>(features_(L"Item", L"BASE").Object()), As<IUnknown>(base.Object()));

  const Late extent = base(L"GetExtent");
  EXPECT_EQ(extent(L"Type").Integer(), kDistanceExtentObject);
  const Late distance = extent(L"Distance");
  // The number is in centimetres, the host's internal unit of length, whatever unit the expression
  // used.
  EXPECT_DOUBLE_EQ(distance(L"Value").Number(), 2.0);
  EXPECT_EQ(extent(L"Direction").Integer(), kDefaultExtentDirection);
  ASSERT_OK(extent.Put(L"Direction", LONG{kReversedExtentDirection}));
  EXPECT_EQ(extent(L"Direction").Integer(), kReversedExtentDirection);
  // The first dimension of the feature and the distance of its extent lead to the same parameter
  // object, so an edit through one is seen through the other.
  EXPECT_EQ(As<IUnknown>(base(L"FeatureDimensions")(L"Item", 1)(L"GetParameter").Object()),
            As<IUnknown>(distance.Object()));
  // The extent fetched earlier follows the change: it is still the same object, but a through-all
  // extent has no distance to give.
  ASSERT_OK(base(L"UseThroughAll", LONG{kDefaultExtentDirection}).Result());
  EXPECT_HR(extent(L"Distance").Result(), E_FAIL);

  ASSERT_OK(base.Put(L"Suppressed", true));
  EXPECT_EQ(base(L"HealthStatus").Integer(), kSuppressedHealth);

  const Late second = features_(L"Item", 2);
  // Deleting the feature leaves the client's object alive, and its members then fail with E_FAIL.
  ASSERT_OK(second(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(features_(L"Count").Integer(), 1);
  EXPECT_HR(second(L"Suppressed").Result(), E_FAIL);
}

// A name is taken, in any case, exactly while another feature holds it, through renames, a
// deletion and their undo and redo.
TEST_F(TwoExtrusionsTest, NameIsTakenWhileAnotherFeatureHoldsIt) {
  // Returns the result code, so the refusals and the accepted renames below are checked where they
  // happen.
  const auto renameSecond = [&](const wchar_t* name) { return second_.Put(L"Name", name); };

  EXPECT_HR(renameSecond(L"EXTRUSION1"), E_INVALIDARG);
  ASSERT_OK(first_.Put(L"Name", L"Base"));
  EXPECT_HR(renameSecond(L"base"), E_INVALIDARG);
  ASSERT_OK(renameSecond(L"extrusion1"));
  // The first undo takes back the second feature's rename and the next one the first feature's,
  // since the refusals between them made no steps. The names are "Extrusion1" and "Extrusion2"
  // again, so the first is taken once more.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_HR(renameSecond(L"Extrusion1"), E_INVALIDARG);
  ASSERT_OK(renameSecond(L"Base"));
  ASSERT_OK(part_->Undo());
  // The redo must claim the name as the rename itself did, or the first feature could take "BASE"
  // below.
  ASSERT_OK(part_->Redo());
  EXPECT_EQ(second_(L"Name").Text(), L"Base");
  EXPECT_HR(first_.Put(L"Name", L"BASE"), E_INVALIDARG);

  // The deletion frees "Base" at once, and the first feature can take it.
  ASSERT_OK(second_(L"ApplyThreeFlagOperation", false, false, false).Result());
  ASSERT_OK(first_.Put(L"Name", L"Base"));
  ASSERT_OK(part_->Undo());
  // Undoing the rename and then the deletion brings back the second feature with its name, so
  // "base" is refused again.
  ASSERT_OK(part_->Undo());
  EXPECT_HR(first_.Put(L"Name", L"base"), E_INVALIDARG);
  // The first feature holds this name itself already, which does not count as taken.
  ASSERT_OK(first_.Put(L"Name", L"Extrusion1"));
}

TEST_F(TwoExtrusionsTest, DeletionIsUndone) {
  ASSERT_OK(second_(L"ApplyThreeFlagOperation", false, false, false).Result());
  ASSERT_OK(part_->Undo());

  EXPECT_EQ(features_(L"Count").Integer(), 2);
  EXPECT_EQ(second_(L"Name").Text(), L"Extrusion2");
  // The object that the client held through the deletion is again the one found at its index.
  EXPECT_EQ(As<IUnknown>(features_(L"Item", 2).Object()), As<IUnknown>(second_.Object()));
}

TEST_F(TwoExtrusionsTest, MarkerBeforeAFeatureRollsItBack) {
  // True puts the marker before the feature and false after it. Only the health changes; the
  // feature is neither suppressed nor deleted by this.
  ASSERT_OK(second_(L"ApplyNodeFlagOperation", true).Result());
  EXPECT_EQ(second_(L"HealthStatus").Integer(), kBeyondStopNodeHealth);
  EXPECT_EQ(first_(L"HealthStatus").Integer(), kUpToDateHealth);

  ASSERT_OK(second_(L"ApplyNodeFlagOperation", false).Result());
  EXPECT_EQ(second_(L"HealthStatus").Integer(), kUpToDateHealth);
}

TEST_F(TwoExtrusionsTest, ChildOfAClientFeatureIsNotDeleted) {
  auto* client = part_.Create<RDxClientFeature>();
  // The attribute makes the extrusion a browser child of the client feature, which is what the
  // deletion is refused for.
  part_.Edit(
      [&] { FeatureBehind(second_)->AddAttribute<RDxBrowserClientFeatureChildAttribute>(client); });

  EXPECT_HR(second_(L"ApplyThreeFlagOperation", false, false, false).Result(), E_FAIL);
  EXPECT_FALSE(FeatureBehind(second_)->IsDeleted());
}

TEST_F(TwoExtrusionsTest, SwitchesAreStoredAndReadBack) {
  ASSERT_OK(first_.Put(L"Adaptive", true));
  EXPECT_TRUE(first_(L"Adaptive").Flag());
  EXPECT_FALSE(first_(L"Shared").Flag());
  // An extrusion reads as not shared, and asking to share it fails.
  EXPECT_HR(first_.Put(L"Shared", true), E_FAIL);
  EXPECT_FALSE(first_(L"IsOwnedByFeature").Flag());
  EXPECT_FALSE(first_(L"HasBrowserChildren").Flag());

  // One undo reaches the Adaptive edit, because the refused Shared edit left no step.
  ASSERT_OK(part_->Undo());
  EXPECT_FALSE(first_(L"Adaptive").Flag());
}

TEST_F(TwoExtrusionsTest, AppearanceIsTheFeaturesOwnOrTheBodies) {
  const Late red = Late(part_.Script())(L"GetAppearance", L"Red");
  EXPECT_EQ(first_(L"AppearanceSourceType").Integer(), kAppearanceFromBody);

  // Giving an appearance also switches the source to the feature's own, without a separate call.
  ASSERT_OK(first_.Put(L"Appearance", red));
  EXPECT_EQ(first_(L"AppearanceSourceType").Integer(), kOwnAppearance);
  EXPECT_EQ(first_(L"Appearance")(L"Name").Text(), L"Red");
  ASSERT_OK(first_.Put(L"AppearanceSourceType", LONG{kAppearanceFromPart}));
  EXPECT_EQ(first_(L"AppearanceSourceType").Integer(), kAppearanceFromPart);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(first_(L"AppearanceSourceType").Integer(), kOwnAppearance);
}

TEST_F(TwoExtrusionsTest, DeletedFeatureFailsItsAppearanceEdits) {
  ASSERT_OK(second_(L"ApplyThreeFlagOperation", false, false, false).Result());

  EXPECT_HR(second_.Put(L"AppearanceSourceType", LONG{kAppearanceFromPart}), E_FAIL);
  // This is the source that an extrusion starts with, so setting it must fail for the deleted
  // feature too and not pass as an edit that changes nothing.
  EXPECT_HR(second_.Put(L"AppearanceSourceType", LONG{kAppearanceFromBody}), E_FAIL);
}

TEST_F(TwoExtrusionsTest, ConditionalSuppressionIsStoredAndReadBack) {
  const Late width = Late(part_.Script())(L"Parameters")(L"UserParameters")(
      L"AddByExpression", L"Width", L"3 cm", L"cm");
  CComPtr<PartFeature> feature = first_.As<PartFeature>();
  CComPtr<Parameter> parameter;
  SuppressionConditionEnum condition = {};
  CComVariant value;
  // Starts as true, so reading false below proves that the call wrote it.
  VARIANT_BOOL active = VARIANT_TRUE;
  ASSERT_OK(feature->GetConditionalSuppression(&parameter, &condition, &value, &active));
  EXPECT_EQ(active, VARIANT_FALSE);
  EXPECT_FALSE(parameter);

  ASSERT_OK(feature->SetConditionalSuppression(width.As<Parameter>(), kGreaterCondition,
                                               CComVariant(L"2 cm")));
  // ATL asserts that a CComPtr is null when its address is taken. The parameter can be passed
  // again because the first call left it null.
  ASSERT_OK(feature->GetConditionalSuppression(&parameter, &condition, &value, &active));
  EXPECT_EQ(active, VARIANT_TRUE);
  EXPECT_EQ(As<IUnknown>(parameter), As<IUnknown>(width.Object()));
  EXPECT_EQ(condition, kGreaterCondition);
  // The limit comes back as text, as it was given, and not as a number.
  EXPECT_EQ(value.vt, VT_BSTR);
}

TEST_F(TwoExtrusionsTest, ConditionFollowsItsParameter) {
  const Late width = Late(part_.Script())(L"Parameters")(L"UserParameters")(
      L"AddByExpression", L"Width", L"3 cm", L"cm");
  const CComPtr<PartFeature> feature = first_.As<PartFeature>();

  ASSERT_OK(feature->SetConditionalSuppression(width.As<Parameter>(), kGreaterCondition,
                                               CComVariant(L"2 cm")));
  // 3 cm is greater than 2 cm, so the condition holds at once. Below, 1 cm does not meet it, and
  // 25 mm, which is 2.5 cm, does, so lengths are compared by value and not by the text.
  EXPECT_TRUE(first_(L"Suppressed").Flag());
  ASSERT_OK(width.Put(L"Expression", L"1 cm"));
  EXPECT_FALSE(first_(L"Suppressed").Flag());
  ASSERT_OK(width.Put(L"Expression", L"25 mm"));
  EXPECT_TRUE(first_(L"Suppressed").Flag());
  EXPECT_FALSE(second_(L"Suppressed").Flag());

  // Suppressing it by hand takes the place of the condition.
  ASSERT_OK(first_.Put(L"Suppressed", false));
  // 5 cm would meet the old condition, so a feature that stays unsuppressed shows that the
  // condition is gone.
  ASSERT_OK(width.Put(L"Expression", L"5 cm"));
  EXPECT_FALSE(first_(L"Suppressed").Flag());
}

// The private factory finds the extrusion behind its faces and its body.
TEST_F(TwoExtrusionsTest, FacesAndBodyLeadToTheirFeature) {
  const CComPtr<_IKxCalvoraPvtFactory> factory = part_.Factory();
  const RDxBody* body = FeatureBehind(first_)->GetOutputBody();
  ASSERT_TRUE(body);
  // The factory takes both handles by address, so they are kept in locals that outlive the calls.
  const MIxFACE face = PartsOf<MIxFACE>(body)[0];
  const MIxBODY handle = body->GetEntity();

  CComPtr<PartFeature> feature;
  ASSERT_OK(factory->GetFeatureObjectOfFace(&face, &feature));
  EXPECT_TRUE(IsSameObject(feature, first_.Object()));
  // The pointer must be emptied before its address is passed again, or ATL asserts and the first
  // reference would leak.
  feature.Release();
  ASSERT_OK(factory->GetResultFeatureOfBody(&handle, &feature));
  EXPECT_TRUE(IsSameObject(feature, first_.Object()));

  CComPtr<PartFeaturesEnumerator> built;
  ASSERT_OK(factory->GetPartResultFeatures(&handle, &built));
  // The list holds the one extrusion that made this body; the second extrusion is not in it.
  EXPECT_EQ(Late(built)(L"Count").Integer(), 1);
  EXPECT_EQ(Late(built)(L"Item", 1)(L"Name").Text(), L"Extrusion1");
  CComPtr<ObjectCollection> stack;
  ASSERT_OK(factory->GetFaceFeatureIdStack(&face, &stack));
  EXPECT_EQ(Late(stack)(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Late(stack)(L"Item", 1).Object(), first_.Object()));
}

// The older style members read the same choice as the appearance members.
TEST_F(TwoExtrusionsTest, StyleIsThePartsTheBodysOrTheFeaturesOwn) {
  const Late document(part_.Script());
  const CComPtr<PartFeature> feature = first_.As<PartFeature>();
  // Checks the source of the style and returns the name of its asset, or an empty text when there
  // is none.
  const auto style = [&](StyleSourceTypeEnum expected) {
    StyleSourceTypeEnum source = {};
    CComPtr<Asset> asset;
    EXPECT_OK(feature->GetRenderStyle(&source, &asset));
    EXPECT_EQ(source, expected);
    return asset ? Late(asset)(L"Name").Text() : std::wstring();
  };

  EXPECT_EQ(style(kStyleFromPart), L"Default");
  ASSERT_OK(
      document(L"SetBodyAppearance", first_(L"SurfaceBody"), document(L"GetAppearance", L"Blue"))
          .Result());
  // The feature itself was not edited here. Its style follows the body as long as it has none of
  // its own.
  EXPECT_EQ(style(kStyleFromBody), L"Blue");
  EXPECT_EQ(first_(L"Appearance")(L"Name").Text(), L"Blue");

  const CComVariant red(document(L"GetAppearance", L"Red").Object());
  ASSERT_OK(feature->SetRenderStyle(kOwnStyle, red));
  EXPECT_EQ(style(kOwnStyle), L"Red");
  // Setting the same style again adds no undo step. The first undo below therefore goes from the
  // part's style to red, and the next one straight to the body's blue.
  ASSERT_OK(feature->SetRenderStyle(kOwnStyle, red));
  ASSERT_OK(feature->SetRenderStyle(kStyleFromPart, CComVariant()));
  EXPECT_EQ(style(kStyleFromPart), L"Default");
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(style(kOwnStyle), L"Red");
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(style(kStyleFromBody), L"Blue");

  const TestDocument other = NewPart();
  const Late foreign = Late(other.Script())(L"GetAppearance", L"Red");
  // An appearance of another document is refused although this part knows one of the same name.
  // Neither this nor the null below changes the style.
  EXPECT_HR(first_.Put(L"Appearance", foreign), E_INVALIDARG);
  EXPECT_HR(feature->put_Appearance(nullptr), E_FAIL);
  EXPECT_EQ(style(kStyleFromBody), L"Blue");
}

// A kind's list comes in order of creation when first made after a change, and in the browser's
// order when read back unchanged. A feature added while the marker stands above the last one
// comes before it in the browser, so the two orders differ, and each edit below must make the
// list anew.
TEST_F(TwoExtrusionsTest, AKindIsListedInOrderOfCreationAndReadBackInTheBrowsersOrder) {
  // With the marker before the second extrusion, the third goes in above it. The browser then
  // shows first, third, second, while the order of creation is first, second, third.
  ASSERT_OK(second_(L"ApplyNodeFlagOperation", true).Result());
  const Late third = AddExtrusion(L"3 cm");
  ASSERT_OK(third.Result());
  const Late extrusions = features_(L"ExtrudeFeatures");
  // Which of the two the last of the list is, read twice; a count would be a reading too.
  const auto lastTwice = [&](LONG last) {
    const auto which = [&] {
      return As<IUnknown>(extrusions(L"Item", last).Object()) == As<IUnknown>(third.Object())
                 ? std::wstring(L"third")
                 : std::wstring(L"second");
    };
    // The first reading after an edit makes the list and the other one reads it back, so the order
    // of these two calls is the test itself.
    const std::wstring made = which();
    return made + L" " + which();
  };
  const std::wstring kAnew = L"third second";
  EXPECT_EQ(lastTwice(3), kAnew);
  // No edit came since the last call, so both readings take the kept list, whose last entry in
  // browser order is the second extrusion.
  EXPECT_EQ(lastTwice(3), L"second second");

  // The rows depend on their order: the undo and the redo act on the suppression, and the last
  // undo acts on the deletion. The count is the index of the last feature, 2 while the first
  // extrusion is deleted and 3 otherwise.
  const struct {
    const char* edit;
    std::function<HRESULT()> apply;
    LONG count;
  } kEdits[] = {
      {"rename", [&] { return third.Put(L"Name", L"Deepest"); }, 3},
      {"suppress", [&] { return first_.Put(L"Suppressed", true); }, 3},
      {"undo", [&] { return part_->Undo(); }, 3},
      {"redo", [&] { return part_->Redo(); }, 3},
      {"roll back", [&] { return third(L"ApplyNodeFlagOperation", true).Result(); }, 3},
      {"delete", [&] { return first_(L"ApplyThreeFlagOperation", false, false, false).Result(); },
       2},
      {"undo the deletion", [&] { return part_->Undo(); }, 3},
  };
  for (const auto& edit : kEdits) {
    // The edit runs here and not when the table is built, so the list is read twice between one
    // edit and the next.
    ASSERT_OK(edit.apply()) << edit.edit;
    EXPECT_EQ(lastTwice(edit.count), kAnew) << edit.edit;
  }
}
