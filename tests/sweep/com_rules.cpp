/*
 * Holds one specimen to the contracts of COM. CheckIdentity gathers the interfaces that the object
 * answers and queries from each of them to all the others. CheckLateBinding looks the targets up
 * by name through IDispatch and compares a plain property read by Invoke with the same read made
 * by Trial::Run. ExerciseUndeclaredInterfaces makes calls whose results it drops, null
 * out-pointers among them. An Activity describes the step under way in each of the three.
 */
#include "sweep/com_rules.h"

#include "sweep/exemptions.h"

#include "apikit/keys.h"
#include "apikit/make_object.h"
#include "apikit/object_support.h"
#include "apikit/occurrence.h"
#include "apikit/reference_key.h"
#include "objpaths/pathed_object.h"
#include "platform/atl/com_bstr.h"
#include "platform/text.h"
#include "support/late.h"
#include "sweep/plain_values.h"
#include "sweep/trial.h"
#include "sweep/watch.h"

namespace {

constexpr IID kUnheardOf = KxGuid("7E57AB1E-0000-4000-8000-000000000000");

// A refusal shows as a null pointer and its HRESULT is dropped, so CheckPart calls QueryInterface
// itself where the code matters.
CComPtr<IUnknown> Query(IUnknown* object, REFIID iid) {
  CComPtr<IUnknown> part;
  object->QueryInterface(iid, reinterpret_cast<void**>(&part));
  return part;
}

std::vector<IID> AnsweredIds(const Specimen& specimen) {
  std::vector<IID> ids = {IidOf<IUnknown>(),          IidOf<IDispatch>(),
                          IidOf<IEnumUnknown>(),      IidOf<IEnumVARIANT>(),
                          IidOf<_IKxObjectSupport>(), IidOf<IKxReferenceKey>(),
                          IidOf<IKxGeometryProxy>()};
  // Only these general interfaces are optional. Those that the kind declares are added unfiltered
  // afterwards, so that one which the object refuses reaches CheckPart as a null part and fails
  // there.
  std::erase_if(ids, [&](REFIID iid) { return !Query(specimen.object, iid); });
  for (const KxInterfaceDescription* described : specimen.kind->interfaces)
    ids.push_back(described->iid);
  return ids;
}

void CheckPart(IUnknown* part, const Specimen& specimen, const std::vector<IID>& ids) {
  ASSERT_TRUE(part) << "an interface of its kind is refused";
  // COM compares identities by the IUnknown pointer, so it must be the same one from whichever
  // interface it is asked.
  EXPECT_EQ(Query(part, IidOf<IUnknown>()).p, specimen.object.p) << "two identities";
  for (const IID& iid : ids)
    EXPECT_TRUE(Query(part, iid)) << "one interface does not lead to another";

  // Starts out non-null, so that the check for null below proves that the refusal cleared it.
  void* refused = part;
  EXPECT_HR(part->QueryInterface(kUnheardOf, &refused),
            RefusesInterfacesWithFail(*specimen.kind) ? E_FAIL : E_NOINTERFACE);
  EXPECT_EQ(refused, nullptr);
  EXPECT_TRUE(FAILED(part->QueryInterface(IidOf<IUnknown>(), nullptr)));
}

// Whether an interface between the queried one and the member's own declares a property of the
// member's name again, which then holds the name.
bool IsShadowed(const Target& target) {
  // Walks from the queried interface down its bases and stops short of the declarer. Where both
  // are the same the loop has no round, and nothing is shadowed.
  for (const KxInterfaceDescription* level = target.queried; level && level != target.declarer;
       level = level->base) {
    for (const KxMemberDescription& other : level->members) {
      if (EqualsIgnoringCase(other.name, target.member->name))
        return true;
    }
  }
  return false;
}

void CheckLateBinding(const Specimen& specimen, const Target& target) {
  const KxMemberDescription& member = *target.member;
  Values arguments;
  // The arguments serve the trial's description and its run; the late-bound read below passes
  // none.
  for (const KxParameterDescription& parameter : member.parameters)
    arguments.push_back(OrdinaryValues(parameter).front());
  const Trial trial{specimen, target, arguments};
  const Activity activity([&] { return "late-bound " + trial.Describe(); });

  const CComPtr<IDispatch> part = PartOf(specimen, target);
  auto* name = const_cast<LPOLESTR>(member.name);
  DISPID dispid = DISPID_UNKNOWN;
  if (!part || part->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_INVARIANT, &dispid) != S_OK ||
      dispid != member.dispid) {
    // A shadowed name rightly yields the DISPID of the nearer property, so a mismatch is reported
    // only when no level in between declares the name.
    if (!part || !IsShadowed(target))
      trial.Report("it is not found by name");
    return;
  }

  // The result counts as a parameter, so a count of one is a property without arguments, which can
  // be read with an empty DISPPARAMS. Other members are checked by name alone.
  if (member.kind != KxMemberKind::kGet || member.parameters.count != 1)
    return;
  DISPPARAMS none{};
  CComVariant value;
  EXCEPINFO exception{};
  const HRESULT invoked = part->Invoke(dispid, IID_NULL, LOCALE_INVARIANT, DISPATCH_PROPERTYGET,
                                       &none, &value, &exception, nullptr);
  // The exception's texts are the caller's to free.
  CComBSTR lateDescription;
  CComBSTR lateSource;
  CComBSTR lateHelpFile;
  lateDescription.Attach(exception.bstrDescription);
  lateSource.Attach(exception.bstrSource);
  lateHelpFile.Attach(exception.bstrHelpFile);
  // Invoke wraps a member's own failure: with DISP_E_EXCEPTION the real code stands in scode. If
  // the getter fails with E_INVALIDARG, that is what gets compared, not the wrapper.
  const HRESULT late = invoked == DISP_E_EXCEPTION ? exception.scode : invoked;
  const Outcome early = trial.Run();
  // Early success codes count as S_OK, so an early S_FALSE matches a late S_OK. Failures must
  // agree to the code, and then in their description too.
  if (late != (FAILED(early.result) ? early.result : S_OK))
    trial.Report("it answers differently when late-bound");
  else if (FAILED(late) && lateDescription.View() != early.description)
    trial.Report("its failure reads otherwise when late-bound: \"" +
                 ToUtf8(std::wstring(lateDescription.View())) + "\"");
}

void Exercise(_IKxObjectSupport& support) {
  KxObjectHandle handle;
  FBxPathedObject pathed;
  CComPtr<IUnknown> database;
  support.GetObject(&handle);
  support.GetObject(nullptr);
  support.GetPathedObject(&pathed);
  support.GetPathedObject(nullptr);
  support.GetDatabaseInterface(&database);
  support.GetDatabaseInterface(nullptr);
  support.GetTypeGuid();
}

void Exercise(IKxReferenceKey& keyed) {
  GUID guid{};
  ULONG number = 0;
  KxOwnedKey key;
  keyed.get_ObjectType(&guid);
  keyed.get_ObjectType(nullptr);
  keyed.get_Key(0, key.SizeOut(), key.BytesOut());
  keyed.get_Key(0, nullptr, nullptr);
  keyed.get_TransientKey(&number);
  keyed.get_TransientKey(nullptr);
  keyed.get_RevisionId(&guid);
  keyed.get_RevisionId(nullptr);
}

void Exercise(IKxGeometryProxy& proxy) {
  CComPtr<IUnknown> native;
  CComPtr<IKxComponentOccurrence> occurrence;
  proxy.get_NativeObject(KX_IID_AND_OUT(&native));
  proxy.get_NativeObject(kUnheardOf, reinterpret_cast<void**>(&native));
  proxy.get_NativeObject(IidOf<IUnknown>(), nullptr);
  proxy.get_ContainingOccurrence(&occurrence);
  proxy.get_ContainingOccurrence(nullptr);
}

template <class Element, class Enumerator>
void ExerciseEnumerator(Enumerator& enumerator) {
  CComPtr<Enumerator> clone;
  Element first, beyond;
  ULONG fetched = 0;
  enumerator.Reset();
  enumerator.Next(1, nullptr, &fetched);
  enumerator.Next(1, &first, nullptr);
  // Skips past whatever is left, so that the next fetch is asked for at the end of the list.
  enumerator.Skip(UINT32_MAX);
  // Fetched into an element of its own, so that the first one's contents are not overwritten
  // unreleased.
  enumerator.Next(1, &beyond, &fetched);
  enumerator.Clone(&clone);
  enumerator.Clone(nullptr);
  // Puts the enumerator back to its start, since the specimen's object may be the enumerator
  // itself and is used again.
  enumerator.Reset();
}

void Exercise(IEnumVARIANT& enumerator) {
  ExerciseEnumerator<CComVariant>(enumerator);
}

void Exercise(IEnumUnknown& enumerator) {
  ExerciseEnumerator<CComPtr<IUnknown>>(enumerator);
}

template <class Interface>
void ExerciseIfAnswered(const Specimen& specimen) {
  const Activity activity([&] {
    return specimen.kind->name + ": the members of " + testing::internal::GetTypeName<Interface>();
  });
  if (const auto part = As<Interface>(specimen.object))
    Exercise(*part);
}

}  // namespace

void CheckIdentity(const Specimen& specimen) {
  SCOPED_TRACE(specimen.kind->name);
  const Activity activity([&] { return specimen.kind->name + ": QueryInterface"; });
  const std::vector<IID> ids = AnsweredIds(specimen);
  for (const IID& iid : ids)
    CheckPart(Query(specimen.object, iid), specimen, ids);
}

void CheckLateBinding(const Specimen& specimen) {
  for (const Target& target : specimen.kind->targets)
    CheckLateBinding(specimen, target);
}

void ExerciseUndeclaredInterfaces(const Specimen& specimen) {
  ExerciseIfAnswered<_IKxObjectSupport>(specimen);
  ExerciseIfAnswered<IKxReferenceKey>(specimen);
  ExerciseIfAnswered<IKxGeometryProxy>(specimen);
  ExerciseIfAnswered<IEnumVARIANT>(specimen);
  ExerciseIfAnswered<IEnumUnknown>(specimen);
}
