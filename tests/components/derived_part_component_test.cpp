/*
 * Follows one derived part component through its life: reading its link, being seen through an
 * occurrence, being suppressed, broken, disabled, deleted and undone. The fixture seeds the node
 * directly and takes its wrapper from the collection, so a test can change the model from either
 * side and check it from the other. State changes go through script calls when Undo is under test,
 * and through part_.Edit when a script has no member for them.
 */
#include "compmodel/client_feature.h"
#include "components/derived_part_test.h"
#include "idl/files.h"

namespace {

class DerivedPartComponentTest : public DerivedPartTest {
 protected:
  // S_FALSE, as a script would not see it, and the definition that it gave.
  HRESULT DefinitionOf(CComPtr<IUnknown>& definition) const {
    DerivedPartDefinition* made = nullptr;
    const HRESULT result = component_.As<DerivedPartComponent>()->get_Definition(&made);
    // Attach takes over the reference that the getter returned without adding another. When the
    // getter gives nothing, made is still null and definition ends up empty.
    definition.Attach(reinterpret_cast<IUnknown*>(made));
    return result;
  }

  // Members initialise in the order of their declaration, so the node exists before component_
  // asks for item 1. The other way round the collection would still be empty.
  RDxDerivedPart* const derived_ = SeedDerivedPart();
  const Late component_ = Components()(L"Item", LONG{1});
};

TEST_F(DerivedPartComponentTest, ReadsItsLinkAndNamesItsSource) {
  ASSERT_OK(component_.Result());
  EXPECT_EQ(component_(L"Type").Integer(), kDerivedPartComponentObject);
  EXPECT_EQ(component_(L"Name").Text(), L"source:1");
  EXPECT_TRUE(component_(L"LinkedToFile").Flag());
  EXPECT_FALSE(component_(L"ClassFlag").Flag());
  EXPECT_FALSE(component_(L"SuppressLinkToFile").Flag());
  EXPECT_EQ(component_(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_EQ(component_(L"Parent")(L"Type").Integer(), kComponentDefinitionObject);
  EXPECT_EQ(component_(L"ReferencedFileDescriptor")(L"FullFileName").Text(), L"source");
  EXPECT_EQ(component_(L"ReferencedDocumentDescriptor")(L"FullFileName").Text(), L"source");
  EXPECT_OK(component_(L"CompanionObject").Result());

  // The factory, the collection and the shared interface give one object.
  EXPECT_EQ(part_.Wrap<IDispatch>(derived_), component_.Object());
  const CComQIPtr<ReferenceComponent> shared(component_.Object());
  ASSERT_TRUE(shared);
  // COM promises one identity only for IUnknown. This asks for more: going through the shared
  // interface and back must give the very same IDispatch pointer.
  EXPECT_EQ(CComQIPtr<IDispatch>(shared), component_.Object());
  LONG type = 0;
  EXPECT_OK(shared->get_Type(&type));
  EXPECT_EQ(type, kDerivedPartComponentObject);
  EXPECT_HR(shared->get_HealthStatus(nullptr), E_INVALIDARG);
  EXPECT_HR(shared->get_Name(nullptr), E_INVALIDARG);

  // Written through the wrapper and read from the node, which shows that the value reaches the
  // model.
  ASSERT_OK(component_.Put(L"CreatorFlag", true));
  EXPECT_TRUE(derived_->GetCreatorFlag());
}

TEST_F(DerivedPartComponentTest, SeenThroughAnOccurrenceItIsAProxy) {
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 0, 0, 0);
  // The same node wrapped with an occurrence gives a separate object that leads back to the native
  // one.
  const Late proxy = Late(part_.Wrap<IDispatch>(derived_, occurrence));
  ASSERT_OK(proxy.Result());
  EXPECT_EQ(proxy(L"Type").Integer(), kDerivedPartComponentProxyObject);
  EXPECT_EQ(proxy(L"NativeObject").Object(), component_.Object());
  EXPECT_EQ(proxy(L"ContainingOccurrence").Object(), CComQIPtr<IDispatch>(occurrence));
  EXPECT_TRUE(CComQIPtr<DerivedPartComponentProxy>(proxy.Object()));
  EXPECT_EQ(CComQIPtr<IDispatch>(CComQIPtr<ReferenceComponent>(proxy.Object())), proxy.Object());
  // The native object answers to the proxy interface as well, so a successful query does not tell
  // the two apart; Type does.
  EXPECT_TRUE(CComQIPtr<DerivedPartComponentProxy>(component_.Object()));
}

TEST_F(DerivedPartComponentTest, SuppressingTheLinkIsAnEditThatUndoTakesBack) {
  ASSERT_OK(component_.Put(L"SuppressLinkToFile", true));
  EXPECT_TRUE(component_(L"SuppressLinkToFile").Flag());
  // Suppressing is not breaking: the component still counts as linked while its definition is
  // withheld.
  EXPECT_TRUE(component_(L"LinkedToFile").Flag());
  // A suppressed link has no definition to edit.
  CComPtr<IUnknown> definition;
  EXPECT_HR(DefinitionOf(definition), S_FALSE);
  EXPECT_FALSE(definition);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_FALSE(component_(L"SuppressLinkToFile").Flag());
  EXPECT_OK(DefinitionOf(definition));
  EXPECT_TRUE(definition);
}

TEST_F(DerivedPartComponentTest, DeleteAndUndoBringTheSameObjectBack) {
  ASSERT_OK(component_(L"Delete").Result());
  EXPECT_EQ(Components()(L"Count").Integer(), 0);
  // The wrapper outlives its node. Once the node is deleted these reads fail, and so does a second
  // Delete, instead of giving stale values.
  for (const wchar_t* name : {L"HealthStatus", L"Type", L"Name", L"LinkedToFile", L"Parent"})
    EXPECT_HR(component_(name).Result(), E_FAIL) << name;
  EXPECT_HR(component_(L"Delete").Result(), E_FAIL);

  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(Components()(L"Count").Integer(), 1);
  // Undo brings back the object that callers already hold, so references taken before the deletion
  // work again.
  EXPECT_EQ(Components()(L"Item", LONG{1}).Object(), component_.Object());
  EXPECT_EQ(component_(L"HealthStatus").Integer(), kUpToDateHealth);
}

TEST_F(DerivedPartComponentTest, ABrokenLinkFollowsNothingAndNamesNothing) {
  ASSERT_OK(component_(L"BreakLinkToFile").Result());
  EXPECT_FALSE(component_(L"LinkedToFile").Flag());
  EXPECT_EQ(component_(L"HealthStatus").Integer(), kSickHealth);
  // Having no descriptor is not an error: the call gives exactly S_OK and a null object.
  EXPECT_HR(component_(L"ReferencedFileDescriptor").Result(), S_OK);
  EXPECT_EQ(component_(L"ReferencedFileDescriptor").Object(), nullptr);
  CComPtr<IUnknown> definition;
  EXPECT_HR(DefinitionOf(definition), S_FALSE);
  EXPECT_FALSE(definition);
  // With no link to suppress, the put reports S_FALSE and leaves the flag as it was.
  EXPECT_HR(component_.As<DerivedPartComponent>()->put_SuppressLinkToFile(VARIANT_TRUE), S_FALSE);
  EXPECT_FALSE(component_(L"SuppressLinkToFile").Flag());
  // Breaking it again changes nothing, and leaves no step to undo.
  ASSERT_OK(component_(L"BreakLinkToFile").Result());

  // Had the second break recorded a step, this Undo would take back that one alone and the link
  // would still read as broken.
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_TRUE(component_(L"LinkedToFile").Flag());
}

TEST_F(DerivedPartComponentTest, WhatAClientFeatureOwnsKeepsItsLink) {
  auto* owner = part_.Create<RDxClientFeature>();
  // The attribute names the client feature as the owner of the derived part, and that alone makes
  // BreakLinkToFile refuse.
  part_.Edit([&] { derived_->AddAttribute<RDxBrowserClientFeatureChildAttribute>(owner); });
  EXPECT_HR(component_(L"BreakLinkToFile").Result(), E_FAIL);
  EXPECT_TRUE(component_(L"LinkedToFile").Flag());
}

TEST_F(DerivedPartComponentTest, ADisabledLinkIsAProblemAsABrokenOneIs) {
  part_.Edit([&] { derived_->SetLinkDisabled(true); });
  EXPECT_FALSE(component_(L"LinkedToFile").Flag());
  EXPECT_EQ(component_(L"HealthStatus").Integer(), kSickHealth);
  CComPtr<IDispatch> descriptor;
  const CComPtr<DerivedPartComponent> component = component_.As<DerivedPartComponent>();
  EXPECT_OK(component->get_ReferencedDocumentDescriptor(&descriptor));
  EXPECT_FALSE(descriptor);
  // As with a broken link, there is nothing to suppress, so the put changes nothing and says
  // S_FALSE.
  EXPECT_HR(component->put_SuppressLinkToFile(VARIANT_TRUE), S_FALSE);

  part_.Edit([&] {
    derived_->SetLinkDisabled(false);
    // The link has to be enabled again for this to show, since a disabled link reads as sick.
    derived_->SetOutOfDate(true);
  });
  EXPECT_EQ(component_(L"HealthStatus").Integer(), kOutOfDateHealth);
  // The part is still out of date here, so the derived flag outranks that state in the health that
  // is reported.
  part_.Edit([&] { derived_->SetDerivedFlag(1); });
  EXPECT_EQ(component_(L"HealthStatus").Integer(), kComatoseHealth);
}

TEST_F(DerivedPartComponentTest, RefusesAnEmptyNameToReplaceFrom) {
  EXPECT_HR(component_(L"Replace", L"").Result(), E_INVALIDARG);
  CComPtr<DerivedPartComponent> component = component_.As<DerivedPartComponent>();
  EXPECT_HR(component->put_Definition(nullptr), E_INVALIDARG);
}

}  // namespace
