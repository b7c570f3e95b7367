// Tolerance features as clients see them: made from definitions with faces, datum, annotations
// and child features, listed by their top features, found by their faces, and redefined whole.

#include "idl/annotations/gdt/tolerance_features.h"
#include "annomodel/gdt.h"
#include "annomodel/tolerances.h"
#include "annosvc/gdt_service.h"
#include "annotations/annotation_test.h"
#include "annotations/gdt/host_block_entities.h"
#include "annotations/gdt/tolerance_features_scene.h"
#include "idl/annotations/gdt/codes.h"
#include "idl/collections.h"
#include "objstore/services.h"
#include "support/refusals.h"
#include "support/solids.h"

namespace {

// Gives the tests a block with its top and bottom as client objects, and a short way to make a
// feature of given faces. Nothing is cached but the block, so collections and faces are asked for
// anew at each call.
class ToleranceFeaturesTest : public AnnotationTest {
 protected:
  Late Features() const { return Document()(L"ModelToleranceFeatures"); }

  // The face is found in the model by a point and a direction, then handed out as the client's
  // object.
  Late Face(const ZmGePoint3d& point, const ZmGeVector3d& normal) const {
    return Late(ObjectOf<IDispatch>(part_, FaceOf(solid_, point, normal)));
  }
  // Both faces are asked for with the direction {0, 0, 1}, which is therefore no outward normal;
  // the height of the point, 0 or 4, makes the choice.
  Late Bottom() const { return Face({0, 0, 0}, {0, 0, 1}); }
  Late Top() const { return Face({0, 0, 4}, {0, 0, 1}); }

  Late FacesOf(std::initializer_list<Late> faces) const {
    const Late collection = Late(host_)(L"NewFaceCollection");
    for (const Late& face : faces) {
      EXPECT_OK(collection(L"Add", face).Result());
    }
    return collection;
  }

  // A new feature of the faces, carrying the datum when one is given.
  Late AddFeature(std::initializer_list<Late> faces, DUx3daDatumCollector* datum = nullptr,
                  const wchar_t* name = L"") const {
    const Late definition =
        Features()(L"CreateDefinition", LONG{kFirstToleranceFeature}, FacesOf(faces));
    // The datum has to be in the definition before Add is called. The result of Add is handed back
    // unchecked, so a caller that expects success has to look at it.
    if (datum) {
      EXPECT_OK(definition.Put(L"Datum", Late(part_.Wrap<IDispatch>(datum))));
    }
    return Features()(L"Add", definition, name);
  }

  // The base class has made part_ by the time this runs, so the block can be built in the
  // initialiser.
  RDxBody* const solid_ = AddBlock(part_, 2, 3, 4);
};

TEST_F(ToleranceFeaturesTest, AFeatureCarriesItsDatumAndIsFoundByItsFace) {
  DUx3daDatumCollector* datumA = AddToleranceDatum(part_, L"A");
  // B is not given to a feature. The datums listed on their own therefore go from 2 to 1 when A is
  // taken, and back to 2 when the feature is deleted.
  AddToleranceDatum(part_, L"B");
  EXPECT_EQ(Features()(L"Type").Integer(), kModelToleranceFeaturesObject);
  EXPECT_EQ(Features()(L"Count").Integer(), 0);
  EXPECT_EQ(Annotations()(L"Datums")(L"Count").Integer(), 2);

  const Late definition =
      Features()(L"CreateDefinition", LONG{kFirstToleranceFeature}, FacesOf({Bottom()}));
  EXPECT_EQ(definition(L"Type").Integer(), kModelToleranceFeatureDefinitionObject);
  ASSERT_OK(definition.Put(L"Datum", Late(part_.Wrap<IDispatch>(datumA))));
  const Late feature = Features()(L"Add", definition, L"Base");
  ASSERT_OK(feature.Result());
  EXPECT_EQ(feature(L"Type").Integer(), kModelToleranceFeatureObject);
  EXPECT_EQ(feature(L"Name").Text(), L"Base");
  EXPECT_EQ(Features()(L"Count").Integer(), 1);
  // Names are matched without regard to case: base finds Base.
  EXPECT_TRUE(IsSameObject(Features()(L"Item", L"base").Object(), feature.Object()));
  // The datum is the feature's now, and the host made its datum feature with its label.
  EXPECT_EQ(Annotations()(L"Datums")(L"Count").Integer(), 1);
  auto* made = NodeOf<DUx3daToleranceFeature>(feature.Object());
  ASSERT_TRUE(made);
  ASSERT_EQ(made->GetDatumFeatures().size(), 1u);
  EXPECT_EQ(made->GetDatumFeatures()[0]->GetLabel(), L"A");
  EXPECT_EQ(feature(L"DatumFeature")(L"Label").Text(), L"A");
  EXPECT_EQ(Document()(L"ModelDatumFeatures")(L"Count").Integer(), 1);
  EXPECT_TRUE(
      IsSameObject(Features()(L"GetToleranceFeature", Bottom()).Object(), feature.Object()));
  // A face without a feature gives a null object, which a client has to test for.
  EXPECT_FALSE(Features()(L"GetToleranceFeature", Top()).Object());
  EXPECT_EQ(feature(L"Faces")(L"Count").Integer(), 1);
  EXPECT_FALSE(feature(L"ParentFeature").Object());
  EXPECT_EQ(feature(L"ClientId").Text(), L"");
  EXPECT_HR(feature(L"Reserved1").Result(), E_NOTIMPL);

  // A status is only what was stored: the host analyses no tolerances.
  EXPECT_EQ(feature(L"ConstrainedStatus").Integer(), kUnknownConstrainedStatus);
  // The client may write the status, and what is read back is simply that value.
  ASSERT_OK(feature.Put(L"ConstrainedStatus", LONG{kFullyConstrainedStatus}));
  EXPECT_EQ(feature(L"ConstrainedStatus").Integer(), kFullyConstrainedStatus);
  EXPECT_HR(Features()(L"DocumentOperation1").Result(), E_NOTIMPL);
  EXPECT_HR(Features()(L"DocumentOperation3").Result(), E_NOTIMPL);
  EXPECT_HR(Features()(L"DocumentFlag").Result(), E_NOTIMPL);

  // Deleted, its datum stands by itself again; undo brings back both.
  ASSERT_OK(feature(L"DeleteAlternate").Result());
  EXPECT_EQ(Features()(L"Count").Integer(), 0);
  EXPECT_EQ(Annotations()(L"Datums")(L"Count").Integer(), 2);
  // The object outlives its feature, and the error depends on the member asked: E_FAIL for the
  // faces, E_INVALIDARG for the health.
  EXPECT_HR(feature(L"Faces").Result(), E_FAIL);
  EXPECT_HR(feature(L"HealthStatus").Result(), E_INVALIDARG);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(Features()(L"Count").Integer(), 1);
  // The old object works again after the undo, and its definition has the datum once more.
  EXPECT_EQ(feature(L"Definition")(L"Datum")(L"Name").Text(), datumA->GetName());
}

TEST_F(ToleranceFeaturesTest, AChildFeatureIsReachedThroughItsParentAndItsAnnotations) {
  const Late parent = AddFeature({Bottom()}, nullptr, L"Outer");
  // The first type plus 68 is the last one, as the check of FeatureType below shows, so this also
  // tries the upper end of the range.
  const Late childDefinition =
      Features()(L"CreateDefinition", LONG{kFirstToleranceFeature + 68}, FacesOf({Top()}));
  const Late note = AddScreenNote(L"Held");
  ASSERT_OK(childDefinition(L"AddAnnotation", note).Result());
  // A definition takes an annotation once; adding the same note again fails.
  EXPECT_HR(childDefinition(L"AddAnnotation", note).Result(), E_FAIL);
  const Late child = Features()(L"AddChild", childDefinition, parent, L"Inner");
  ASSERT_OK(child.Result());

  // The part has two features now, but the collection counts top features only, and a child cannot
  // be found in it by name either.
  EXPECT_EQ(Features()(L"Count").Integer(), 1);
  EXPECT_HR(Features()(L"Item", L"Inner").Result(), E_INVALIDARG);
  EXPECT_TRUE(IsSameObject(child(L"ParentFeature").Object(), parent.Object()));
  const Late children = parent(L"Definition")(L"ChildFeatures");
  EXPECT_EQ(children(L"Type").Integer(), kModelToleranceFeaturesEnumeratorObject);
  ASSERT_EQ(children(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(children(L"Item", LONG{1}).Object(), child.Object()));
  // Text is accepted as an index when it converts to a number. Inner does not, so the answer is a
  // type mismatch: unlike the main collection, this one does not look up names.
  EXPECT_TRUE(IsSameObject(children(L"Item", L"1").Object(), child.Object()));
  EXPECT_HR(children(L"Item", L"Inner").Result(), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(child(L"Definition")(L"FeatureType").Integer(), kLastToleranceFeature);
  EXPECT_EQ(child(L"Definition")(L"Annotations")(L"Count").Integer(), 1);
  // The note knows the feature that holds it and the top of that feature's chain, here the child
  // and its parent.
  EXPECT_TRUE(IsSameObject(note(L"ToleranceFeature").Object(), child.Object()));
  EXPECT_TRUE(IsSameObject(note(L"TopToleranceFeature").Object(), parent.Object()));
  EXPECT_TRUE(note(L"HasToleranceFeature").Flag());
  // The definition of a made feature is live, so the note is free at once, without adding or
  // assigning anything. A second removal finds nothing and fails.
  ASSERT_OK(child(L"Definition")(L"RemoveAnnotation", note).Result());
  EXPECT_FALSE(note(L"ToleranceFeature").Object());
  EXPECT_HR(child(L"Definition")(L"RemoveAnnotation", note).Result(), E_FAIL);
}

TEST_F(ToleranceFeaturesTest, ALiveDefinitionRewritesTheWholeFeature) {
  DUx3daDatumCollector* datumA = AddToleranceDatum(part_, L"A");
  DUx3daDatumCollector* datumB = AddToleranceDatum(part_, L"B");
  // Two faces, so that taking away one of them can be told from taking away both.
  const Late feature = AddFeature({Bottom(), Top()}, datumA);
  const Late definition = feature(L"Definition");
  EXPECT_TRUE(IsSameObject(feature(L"Definition").Object(), definition.Object()));
  EXPECT_TRUE(IsSameObject(definition(L"Parent").Object(), feature.Object()));
  EXPECT_EQ(definition(L"Faces")(L"Count").Integer(), 2);

  ASSERT_OK(definition.Put(L"FeatureType", LONG{kFirstToleranceFeature + 3}));
  EXPECT_EQ(definition(L"FeatureType").Integer(), kFirstToleranceFeature + 3);
  // One past the last type is refused, and the type written before must still be there.
  EXPECT_HR(definition.Put(L"FeatureType", LONG{kLastToleranceFeature + 1}), E_INVALIDARG);
  EXPECT_EQ(definition(L"FeatureType").Integer(), kFirstToleranceFeature + 3);

  // Its datum gives way to another; the same one again changes nothing.
  const Late sameDatum = definition(L"Datum");
  // Writing back the datum it already has must not free or remake it.
  ASSERT_OK(definition.Put(L"Datum", sameDatum));
  ASSERT_OK(definition.Put(L"Datum", Late(part_.Wrap<IDispatch>(datumB))));
  auto* made = NodeOf<DUx3daToleranceFeature>(feature.Object());
  ASSERT_EQ(made->GetDatumFeatures().size(), 1u);
  EXPECT_EQ(made->GetDatumFeatures()[0]->GetLabel(), L"B");
  // A feature carries one datum at a time: when B comes in, A loses its parent and the list of
  // datum features stays at one.
  EXPECT_EQ(datumA->GetParentFeature(), nullptr);

  // Faces can only be taken away as a whole.
  EXPECT_HR(definition.Put(L"Faces", FacesOf({Bottom()})), E_INVALIDARG);
  EXPECT_EQ(definition(L"Faces")(L"Count").Integer(), 2);
  // Taken while the feature still has two faces, type first plus 3 and datum B; this is the state
  // that is assigned back below.
  const Late copy = definition(L"Copy");
  // A copy belongs to no feature, so changes to it reach the model only when it is assigned or
  // added.
  EXPECT_FALSE(copy(L"Parent").Object());
  EXPECT_EQ(copy(L"Faces")(L"Count").Integer(), 2);
  EXPECT_EQ(copy(L"FeatureType").Integer(), kFirstToleranceFeature + 3);
  EXPECT_EQ(copy(L"Datum")(L"Name").Text(), datumB->GetName());
  // On a live definition an empty collection takes all faces away. A definition in memory treats
  // it differently and keeps its faces.
  ASSERT_OK(definition.Put(L"Faces", Late(host_)(L"NewFaceCollection")));
  EXPECT_EQ(feature(L"Faces")(L"Count").Integer(), 0);
  // The copy puts them back.
  ASSERT_OK(feature.Put(L"Definition", copy));
  EXPECT_EQ(feature(L"Faces")(L"Count").Integer(), 2);
  // Assigning a definition is one step: a single undo removes both faces again.
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(feature(L"Faces")(L"Count").Integer(), 0);
}

// A refused collection leaves a definition's faces as they were, and its copy takes them.
TEST_F(ToleranceFeaturesTest, ATransientDefinitionChecksItsFacesFirstAndItsCopyKeepsThem) {
  const Late definition =
      Features()(L"CreateDefinition", LONG{kFirstToleranceFeature}, FacesOf({Bottom(), Top()}));
  EXPECT_EQ(definition(L"Faces")(L"Count").Integer(), 2);
  // The good face comes first and the wrong object second. Had the faces been replaced one by one,
  // the definition would be left with the top alone instead of its two.
  const Late mixed = FacesOf({Top()});
  ASSERT_OK(mixed(L"Add", Document()(L"ModelAnnotations")).Result());
  EXPECT_HR(definition.Put(L"Faces", mixed), E_FAIL);
  EXPECT_EQ(definition(L"Faces")(L"Count").Integer(), 2);
  // An empty collection leaves them too.
  ASSERT_OK(definition.Put(L"Faces", Late(host_)(L"NewFaceCollection")));
  const Late copy = definition(L"Copy");
  ASSERT_EQ(copy(L"Faces")(L"Count").Integer(), 2);
  // The copy keeps the order as well: the bottom was given first and the top second.
  EXPECT_TRUE(IsSameObject(copy(L"Faces")(L"Item", LONG{1}).Object(), Bottom().Object()));
  EXPECT_TRUE(IsSameObject(copy(L"Faces")(L"Item", LONG{2}).Object(), Top().Object()));
  // The feature made from the copy gets both faces, so the copied list is complete and not just
  // readable.
  EXPECT_EQ(Features()(L"Add", copy, CComVariant::Missing())(L"Faces")(L"Count").Integer(), 2);

  // A collection of other things is refused; one that cannot be copied makes nothing.
  EXPECT_HR(Features()(L"CreateDefinition", LONG{kFirstToleranceFeature}, Annotations()).Result(),
            E_INVALIDARG);
  // No variant has this type, so an attempt to copy the argument fails with DISP_E_BADVARTYPE, and
  // the method must pass that error on.
  CComVariant broken;
  broken.vt = 0x7FFF;
  CComPtr<ModelToleranceFeatureDefinition> none;
  EXPECT_HR(Features().As<ModelToleranceFeatures>()->CreateDefinition(kFirstToleranceFeature,
                                                                      broken, &none),
            DISP_E_BADVARTYPE);
  // The output pointer must stay null when the call fails.
  EXPECT_FALSE(none);
  // The destructor of CComVariant clears its value, which fails for the made-up type, so the type
  // is put back to empty first.
  broken.vt = VT_EMPTY;
}

// What another document holds is refused by name, and nothing is made of it.
TEST_F(ToleranceFeaturesTest, WhatAnotherDocumentHoldsIsRefusedByName) {
  const TestDocument other = NewPart();
  const Late theirs = Late(other.Script())(L"ModelToleranceFeatures");
  // The collection is a parameter, so the same call makes a definition of their document or of
  // ours.
  const auto definitionIn = [](const Late& features) {
    return features(L"CreateDefinition", LONG{kFirstToleranceFeature}, CComVariant::Missing());
  };
  // The same steps succeed within their own document, so the refusals below come from crossing
  // documents and not from the arguments themselves.
  const Late theirFeature = theirs(L"Add", definitionIn(theirs), CComVariant::Missing());
  ASSERT_OK(theirFeature.Result());
  const Late holdingTheirs = definitionIn(theirs);
  ASSERT_OK(holdingTheirs(L"AddChildFeature", theirFeature).Result());
  // Each entry names the case, makes the call and gives the expected code and the full message,
  // which names the method and the argument at fault.
  ExpectRefusals({
      {"a definition that holds their feature",
       [&] { return Features()(L"Add", holdingTheirs, CComVariant::Missing()); }, E_INVALIDARG,
       L"ModelToleranceFeatures.Add failed: definition is of another document"},
      {"a parent of theirs",
       [&] {
         // The definition is ours here, and the parent alone is foreign.
         return Features()(L"AddChild", definitionIn(Features()), theirFeature,
                           CComVariant::Missing());
       },
       E_INVALIDARG, L"ModelToleranceFeatures.AddChild failed: parent is of another document"},
      {"faces of nothing",
       [&] {
         // A null object is not the same as an argument left out: the lambda above leaves the
         // faces out and is accepted, while null is refused.
         return Features()(L"CreateDefinition", LONG{kFirstToleranceFeature},
                           Late(static_cast<IDispatch*>(nullptr)));
       },
       E_INVALIDARG, L"ModelToleranceFeatures.CreateDefinition failed: faces is not given"},
  });
  // A refusal must not leave a half-made feature in this part.
  EXPECT_EQ(Features()(L"Count").Integer(), 0);
}

// A client's id stays through edits of clients that have none; the freely written frames'
// client is not shown.
TEST_F(ToleranceFeaturesTest, AFeatureKeepsItsClientsIdAndOneClientsFeaturesAreNotShown) {
  // The features are made through the service, where the client's id is part of the data.
  IKxGdtService& service = *KxGetInterface<IKxGdtService>(&part_.Database());
  for (const std::wstring_view client :
       {std::wstring_view(L"{0A1B2C3D-0000-0000-0000-000000000001}"),
        DUx3dAnnotationUtil::kUnrestrictedGDnTCLSID}) {
    DUx3daToleranceFeature* made = nullptr;
    ASSERT_OK(service.CreateToleranceFeature(
        part_.Root(), nullptr, {kFirstToleranceFeature, {}, {}, std::wstring(client)}, L"", made));
  }
  // Two features were made and one is counted: the one of kUnrestrictedGDnTCLSID is left out.
  ASSERT_EQ(Features()(L"Count").Integer(), 1);
  const Late feature = Features()(L"Item", LONG{1});
  ASSERT_OK(feature(L"Definition").Put(L"FeatureType", LONG{kFirstToleranceFeature + 2}));
  EXPECT_EQ(feature(L"ClientId").Text(), L"{0A1B2C3D-0000-0000-0000-000000000001}");
  EXPECT_EQ(feature(L"Definition")(L"FeatureType").Integer(), kFirstToleranceFeature + 2);
}

TEST_F(ToleranceFeaturesTest, AFeatureSeenThroughAnOccurrenceKeepsItsContext) {
  // The child has no faces of its own, so a count of one face below can come only from the parent.
  const Late parent = AddFeature({Bottom()});
  const Late child = Features()(
      L"AddChild",
      Features()(L"CreateDefinition", LONG{kFirstToleranceFeature}, CComVariant::Missing()), parent,
      CComVariant::Missing());
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 0, 0, 0);
  const Late proxy(part_.Wrap<IDispatch>(ModelObjectOf(child.Object()), occurrence));
  // A feature seen through an occurrence has its own type code, the plain one plus 0x70, and
  // NativeObject leads back to the part's object.
  EXPECT_EQ(proxy(L"Type").Integer(), kModelToleranceFeatureObject + 0x70);
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), child.Object()));
  // The context has to be carried along: the parent reached from a proxy is a proxy too, in the
  // same occurrence, and not the part's own object.
  const Late parentProxy = proxy(L"ParentFeature");
  EXPECT_EQ(parentProxy(L"Type").Integer(), kModelToleranceFeatureObject + 0x70);
  EXPECT_TRUE(IsSameObject(parentProxy(L"NativeObject").Object(), parent.Object()));
  EXPECT_TRUE(IsSameObject(parentProxy(L"ContainingOccurrence").Object(), occurrence));
  EXPECT_EQ(parentProxy(L"Faces")(L"Count").Integer(), 1);
  // The copy of a definition reached through the occurrence must still find the face.
  EXPECT_EQ(parentProxy(L"Definition")(L"Copy")(L"Faces")(L"Count").Integer(), 1);
  // The way down keeps the context as the way up does: a child listed by the parent's proxy has
  // the proxy's type again.
  EXPECT_EQ(parentProxy(L"Definition")(L"ChildFeatures")(L"Item", LONG{1})(L"Type").Integer(),
            kModelToleranceFeatureObject + 0x70);
}

}  // namespace
