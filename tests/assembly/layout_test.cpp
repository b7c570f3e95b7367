/*
 * Tests the layout constraint as a client sees it: its members, name, health, deletion, undo,
 * proxies and late binding. The tests seed a composite node through the builder, wrap it as a
 * LayoutConstraint, then compare what the wrapper answers with the node, the constraint collection
 * or another interface of the same object. Each test seeds its own node, because the number of
 * members decides which getters succeed and what health it starts with.
 */
#include "idl/assembly/layout.h"
#include "apikit/object_support.h"
#include "apikit/reference_key.h"
#include "app/layout_builder.h"
#include "assembly/constraint_fixture.h"
#include "objpaths/pathed_object.h"

namespace {

// Turns a face object into the pathed form that the builder takes as one side of a member. A
// failed call is recorded as a test failure, but an empty pathed object still goes back to the
// caller.
FBxPathedObject PathedObjectOf(IDispatch* object) {
  FBxPathedObject pathed;
  EXPECT_OK(As<_IKxObjectSupport>(object)->GetPathedObject(&pathed));
  return pathed;
}

// A property read through the very part that a client holds, as a script that holds it reads it;
// a member's failure is its own code.
HRESULT ReadThrough(IDispatch* part, const wchar_t* name, CComVariant& value) {
  DISPID id = 0;
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  const HRESULT found = part->GetIDsOfNames(GUID{}, names, 1, 0, &id);
  if (FAILED(found))
    return found;
  // A property read takes no arguments, so the parameter block stays zeroed.
  DISPPARAMS none = {};
  EXCEPINFO exception = {};
  const HRESULT invoked =
      part->Invoke(id, GUID{}, 0, DISPATCH_PROPERTYGET, &none, &value, &exception, nullptr);
  // The strings of a filled EXCEPINFO belong to the caller. Attach takes them over without a copy,
  // so they are freed on return; after a successful call they are null and nothing is freed.
  CComBSTR texts[3];
  texts[0].Attach(exception.bstrSource);
  texts[1].Attach(exception.bstrDescription);
  texts[2].Attach(exception.bstrHelpFile);
  // Invoke reports a member's own failure as DISP_E_EXCEPTION with the real code in scode.
  // Unwrapping it lets a test expect E_NOTIMPL here just as it does from a direct call.
  return invoked == DISP_E_EXCEPTION ? exception.scode : invoked;
}

// A layout constraint that holds B to A: flush tops, fronts and rights (which B's place breaks),
// and an angle between the tops; or only its first `members` of these.
class LayoutTest : public ConstraintFixture {
 protected:
  RDxCompositeAssyConstraint* SeedLayout(std::size_t members = 4) const {
    // The order fixes the roles: the first three pairs become the flushes and the fourth the
    // angle, which uses the tops again. So 3 members leave out the angle, and 1 keeps only the
    // flush of the tops. `members` must not exceed the four entries here.
    const std::size_t faces[] = {kTop, 2, kRight, kTop};
    std::vector<KxLayoutMemberEntities> pairs;
    for (std::size_t index = 0; index < members; ++index) {
      pairs.emplace_back(PathedObjectOf(FaceOf(a_, faces[index])),
                         PathedObjectOf(FaceOf(b_, faces[index])));
    }
    return KxSeedLayoutConstraint(assembly_, pairs);
  }

  CComPtr<LayoutConstraint> Layout(RDxCompositeAssyConstraint* node,
                                   ComponentOccurrence* occurrence = nullptr) const {
    return assembly_.Wrap<LayoutConstraint>(node, occurrence);
  }
};

TEST_F(LayoutTest, ItsMembersAreTheHostsAndKnowTheirParent) {
  const auto layout = Layout(SeedLayout());
  EXPECT_EQ(Get(layout, &LayoutConstraint::get_Type), kLayoutConstraintObject);
  EXPECT_EQ(Get(layout, &LayoutConstraint::get_Name), L"Layout:1");
  EXPECT_EQ(Get(layout, &LayoutConstraint::get_Parent),
            Get(constraints_, &AssemblyConstraints::get_Parent));

  const auto one = Get(layout, &LayoutConstraint::get_FlushConstraintOne);
  const auto three = Get(layout, &LayoutConstraint::get_FlushConstraintThree);
  const auto angle = Get(layout, &LayoutConstraint::get_AngleConstraint);
  EXPECT_EQ(Get(one, &FlushConstraint::get_Type), kFlushConstraintObject);
  EXPECT_EQ(Get(angle, &AngleConstraint::get_Type), kAngleConstraintObject);
  // Identity in COM is compared through IUnknown, so this shows two distinct objects and not two
  // interfaces of one.
  EXPECT_NE(As<IUnknown>(one), As<IUnknown>(three));
  // Three flushes and one angle make 4: the collection counts the members and not the layout
  // itself.
  EXPECT_EQ(Get(constraints_, &AssemblyConstraints::get_Count), 4);
  for (const CComPtr<FlushConstraint>& member : {one, three}) {
    EXPECT_TRUE(Get(member, &FlushConstraint::get_IsLayoutConstraint));
    EXPECT_EQ(Get(member, &FlushConstraint::get_ParentLayoutConstraint), layout);
    EXPECT_EQ(Get(member, &FlushConstraint::get_EntityOne), nullptr);
    EXPECT_HR(member->Delete(), E_FAIL);
  }
  // The refused deletes above must have removed nothing.
  EXPECT_EQ(Get(constraints_, &AssemblyConstraints::get_Count), 4);

  // A constraint of its own has no parent.
  const auto mate = AddMate(2.5);
  EXPECT_FALSE(Get(mate, &MateConstraint::get_IsLayoutConstraint));
  EXPECT_EQ(Get(mate, &MateConstraint::get_ParentLayoutConstraint), nullptr);
}

TEST_F(LayoutTest, RenameAndDeleteGoThroughTheHostAndUndo) {
  RDxCompositeAssyConstraint* node = SeedLayout();
  const auto layout = Layout(node);
  ASSERT_OK(layout->put_Name(CComBSTR(L"Sheet")));
  EXPECT_EQ(Get(layout, &LayoutConstraint::get_Name), L"Sheet");
  EXPECT_HR(layout->put_Name(CComBSTR(L"")), E_INVALIDARG);
  EXPECT_HR(layout->put_Name(nullptr), E_INVALIDARG);

  // Reads the composites afresh on each call, so the same lambda serves before the delete, after
  // it and after the undo.
  const auto listed = [&] { return RDxCompositeAssyConstraintsOf(assembly_.Fragment()); };
  EXPECT_EQ(listed(), std::vector{node});
  ASSERT_OK(layout->Delete());
  EXPECT_TRUE(listed().empty());
  EXPECT_EQ(Get(constraints_, &AssemblyConstraints::get_Count), 0);
  EXPECT_HR(Try(layout, &LayoutConstraint::get_Name), E_FAIL);
  EXPECT_HR(Try(layout, &LayoutConstraint::get_FlushConstraintOne), E_FAIL);
  EXPECT_HR(layout->Delete(), E_FAIL);
  // The type needs no live node, so it still answers after the delete while the name and the
  // members fail.
  EXPECT_EQ(Get(layout, &LayoutConstraint::get_Type), kLayoutConstraintObject);

  // The first undo takes back the delete and the second the rename. That the second reaches the
  // rename also shows that the rejected names and the repeated delete left no undo step of their
  // own.
  ASSERT_OK(assembly_->Undo());
  EXPECT_EQ(listed(), std::vector{node});
  EXPECT_EQ(Get(layout, &LayoutConstraint::get_Name), L"Sheet");
  EXPECT_EQ(Get(constraints_, &AssemblyConstraints::get_Count), 4);
  ASSERT_OK(assembly_->Undo());
  EXPECT_EQ(Get(layout, &LayoutConstraint::get_Name), L"Layout:1");
}

// A deleted occurrence takes the layout that holds it whole, members and all.
TEST_F(LayoutTest, GoesWholeWithTheOccurrenceThatItHolds) {
  RDxCompositeAssyConstraint* node = SeedLayout();
  const auto layout = Layout(node);
  const auto listed = [&] { return RDxCompositeAssyConstraintsOf(assembly_.Fragment()); };

  ASSERT_OK(b_->Delete());
  EXPECT_TRUE(listed().empty());
  EXPECT_EQ(Get(constraints_, &AssemblyConstraints::get_Count), 0);
  EXPECT_HR(Try(layout, &LayoutConstraint::get_Name), E_FAIL);

  // One undo brings back the occurrence together with the layout and its four members, on the same
  // node that the wrapper already holds.
  ASSERT_OK(assembly_->Undo());
  EXPECT_EQ(listed(), std::vector{node});
  EXPECT_EQ(Get(constraints_, &AssemblyConstraints::get_Count), 4);
  EXPECT_EQ(Get(layout, &LayoutConstraint::get_Name), L"Layout:1");
}

TEST_F(LayoutTest, SeenThroughAnOccurrenceItAnswersItsProxy) {
  RDxCompositeAssyConstraint* node = SeedLayout();
  const auto direct = Layout(node);
  // The directly wrapped layout must refuse both proxy interfaces. A failed QueryInterface leaves
  // the pointer null, so the same holder can be passed again.
  CComPtr<IUnknown> proxy;
  EXPECT_HR(
      direct->QueryInterface(IidOf<LayoutConstraintProxy>(), reinterpret_cast<void**>(&proxy)),
      E_NOINTERFACE);
  EXPECT_HR(direct->QueryInterface(IidOf<IKxGeometryProxy>(), reinterpret_cast<void**>(&proxy)),
            E_NOINTERFACE);

  const TestDocument top = NewAssembly();
  const auto placed = top.Place(assembly_, 0, 0, 10);
  const auto seen = ProxyOf<LayoutConstraint>(direct, placed);
  ASSERT_TRUE(seen);
  // While `seen` is held, asking again for the same layout and occurrence gives the same proxy.
  EXPECT_EQ(ProxyOf<LayoutConstraint>(direct, placed), seen);
  EXPECT_NE(As<IUnknown>(seen), As<IUnknown>(direct));
  EXPECT_EQ(Get(seen, &LayoutConstraint::get_Type), kLayoutConstraintProxyObject);
  EXPECT_EQ(As<IDispatch>(seen), As<IDispatch>(As<LayoutConstraintProxy>(seen)));
  EXPECT_EQ(Get(As<LayoutConstraintProxy>(seen), &LayoutConstraintProxy::get_NativeObject), direct);
  EXPECT_EQ(Get(As<LayoutConstraintProxy>(seen), &LayoutConstraintProxy::get_ContainingOccurrence),
            placed);
  // The context carries over: a member reached through the proxy is itself a proxy, and its parent
  // is the layout's proxy, not the native layout.
  const auto member = Get(seen, &LayoutConstraint::get_FlushConstraintTwo);
  EXPECT_EQ(Get(member, &FlushConstraint::get_Type), kFlushConstraintProxyObject);
  EXPECT_EQ(As<IUnknown>(Get(member, &FlushConstraint::get_ParentLayoutConstraint)),
            As<IUnknown>(seen));
}

TEST_F(LayoutTest, AsAnAssemblyConstraintItAnswersOnlyWhatItHas) {
  const auto layout = Layout(SeedLayout());
  const auto constraint = As<AssemblyConstraint>(layout);
  ASSERT_TRUE(constraint);
  // The raw pointers are compared through static_cast, since a query for IUnknown would ask for
  // the object's identity instead of showing which part is held.
  EXPECT_NE(static_cast<IUnknown*>(constraint.p), static_cast<IUnknown*>(layout.p));
  EXPECT_EQ(Get(constraint, &AssemblyConstraint::get_Name), L"Layout:1");
  EXPECT_EQ(Get(constraint, &AssemblyConstraint::get_Type), kLayoutConstraintObject);
  EXPECT_EQ(Get(constraint, &AssemblyConstraint::get_HealthStatus),
            Get(layout, &LayoutConstraint::get_HealthStatus));

  // Starts as true so that the later check for false proves that the failing getter wrote its
  // result.
  VARIANT_BOOL suppressed = VARIANT_TRUE;
  EXPECT_HR(constraint->get_Suppressed(&suppressed), E_NOTIMPL);
  EXPECT_HR(constraint->put_Suppressed(VARIANT_TRUE), E_NOTIMPL);
  EXPECT_HR(Try(constraint, &AssemblyConstraint::get_EntityOne), E_NOTIMPL);
  EXPECT_HR(Try(constraint, &AssemblyConstraint::get_GeometryOne), E_NOTIMPL);
  EXPECT_EQ(Get(layout, &LayoutConstraint::get_Name), L"Layout:1");
  // What it does not have leaves no stale value for a client to release.
  EXPECT_FALSE(suppressed);
  // The value 1 is a marker that is never dereferenced. If a failing call left it untouched, the
  // null check after it would catch that; the same trick serves for the parent and the converted
  // constraint below.
  IDispatch* entity = reinterpret_cast<IDispatch*>(1);
  EXPECT_HR(constraint->get_EntityTwo(&entity), E_NOTIMPL);
  EXPECT_EQ(entity, nullptr);
  LayoutConstraint* parent = reinterpret_cast<LayoutConstraint*>(1);
  EXPECT_HR(constraint->get_ParentLayoutConstraint(&parent), E_NOTIMPL);
  EXPECT_EQ(parent, nullptr);
  FlushConstraint* converted = reinterpret_cast<FlushConstraint*>(1);
  EXPECT_HR(constraint->ConvertToFlush(nullptr, nullptr, CComVariant(), CComVariant(),
                                       CComVariant(), &converted),
            E_NOTIMPL);
  EXPECT_EQ(converted, nullptr);

  // Late-bound through that part too.
  CComVariant name;
  ASSERT_OK(ReadThrough(constraint, L"Name", name));
  EXPECT_EQ(std::wstring(name.bstrVal), L"Layout:1");
  CComVariant none;
  EXPECT_HR(ReadThrough(constraint, L"Suppressed", none), E_NOTIMPL);
  // The name is shared: written through the AssemblyConstraint part, it is read back from the
  // layout.
  ASSERT_OK(constraint->put_Name(CComBSTR(L"Sheet")));
  EXPECT_EQ(Late(layout)(L"Name").Text(), L"Sheet");
}

TEST_F(LayoutTest, AMissingMemberIsAFailureWithNothing) {
  // Three pairs give the three flushes and no angle, so the third flush is there while the angle
  // getter must fail and null its result.
  const auto layout = Layout(SeedLayout(3));
  EXPECT_TRUE(Get(layout, &LayoutConstraint::get_FlushConstraintThree));
  AngleConstraint* angle = reinterpret_cast<AngleConstraint*>(1);
  EXPECT_HR(layout->get_AngleConstraint(&angle), E_FAIL);
  EXPECT_EQ(angle, nullptr);
}

TEST_F(LayoutTest, HealthFollowsTheMembersAndTheStatesThatItMaps) {
  RDxCompositeAssyConstraint* node = SeedLayout();
  const auto layout = Layout(node);
  // B stands 5 cm along x from A, so the flush of the right faces does not hold.
  EXPECT_EQ(Get(layout, &LayoutConstraint::get_HealthStatus), kNotSatisfiedHealth);
  // The flush of the tops holds by itself, so the unsatisfied state above comes from another
  // member.
  EXPECT_EQ(Get(Get(layout, &LayoutConstraint::get_FlushConstraintOne),
                &FlushConstraint::get_HealthStatus),
            kUpToDateHealth);

  // States 7, 8 and 9 read as up to date, as 0 does. B is not moved during the loop, so state 0
  // gives up to date even though the right faces are still apart: a reported state decides over
  // the members.
  const std::pair<int, HealthStatusEnum> states[] = {
      {0, kUpToDateHealth},   {2, kRedundantHealth}, {3, kSickHealth},
      {4, kSuppressedHealth}, {5, kComatoseHealth},  {6, kNotSatisfiedHealth},
      {7, kUpToDateHealth},   {8, kUpToDateHealth},  {9, kUpToDateHealth},
  };
  for (const auto& [state, health] : states) {
    assembly_.Edit([&] { node->SetReportedState(state); });
    EXPECT_EQ(Get(layout, &LayoutConstraint::get_HealthStatus), health) << state;
  }
  // State 2 alone reads as redundant, as in the table; with the suppressed flag set as well,
  // suppression wins.
  assembly_.Edit([&] {
    node->SetReportedState(2);
    node->SetSuppressed(true);
  });
  EXPECT_EQ(Get(layout, &LayoutConstraint::get_HealthStatus), kSuppressedHealth);
}

// Its members stand on faces of the part: once the part is closed they are gone, and so is what
// the layout holds.
TEST_F(LayoutTest, ItIsSickOnceThePartOfItsMembersIsClosed) {
  // One member keeps only the flush of the tops, which B's place satisfies. With all four the
  // layout would start as not satisfied, and the change to sick would not start from a healthy
  // state.
  const auto layout = Layout(SeedLayout(1));
  EXPECT_EQ(Get(layout, &LayoutConstraint::get_HealthStatus), kUpToDateHealth);
  ASSERT_OK(part_.Script()->Close());
  EXPECT_EQ(Get(layout, &LayoutConstraint::get_HealthStatus), kSickHealth);
}

TEST_F(LayoutTest, OneObjectStandsForItWhileClientsHoldIt) {
  RDxCompositeAssyConstraint* node = SeedLayout();
  const auto layout = Layout(node);
  // `layout` must stay held here, since the second wrap is expected to find the live object and
  // not make another.
  EXPECT_EQ(Layout(node), layout);
  // A key leads back to the same object.
  EXPECT_EQ(As<LayoutConstraint>(assembly_.Bind(KeyOf(layout))), layout);
}

TEST_F(LayoutTest, OnlyACompositeThatHoldsToALayoutIsOne) {
  auto* other =
      assembly_.Create<RDxCompositeAssyConstraint>(std::vector<RDxAssyConstraint*>{}, false);
  // A composite that is neither a layout nor a qBind result: the qBind results decline it, so its
  // reference gives a generic object, and a pick of it is unexpected.
  CComPtr<IDispatch> result;
  EXPECT_OK(assembly_.Factory()->GetObjectFromRefInContext(other, nullptr, IidOf<IDispatch>(),
                                                           reinterpret_cast<void**>(&result)));
  EXPECT_NE(result, nullptr);
  EXPECT_EQ(As<LayoutConstraint>(result), nullptr);
  // The holder must be empty before its address is passed again, or the reference to the generic
  // object would be lost.
  result.Release();
  EXPECT_HR(assembly_.Factory()->GetObjectFromPathedObject(
                FBxPathedObject(RDxFBxObject(other, RDxCompositeAssyConstraint::kTypeCode)),
                IidOf<IDispatch>(), reinterpret_cast<void**>(&result)),
            E_UNEXPECTED);
  EXPECT_EQ(result, nullptr);
  // Seen through an occurrence, a composite has no object.
  EXPECT_HR(assembly_.Factory()->GetObjectFromRefInContext(
                SeedLayout(), As<IKxComponentOccurrence>(a_), IidOf<IDispatch>(),
                reinterpret_cast<void**>(&result)),
            E_NOTIMPL);
}

}  // namespace
