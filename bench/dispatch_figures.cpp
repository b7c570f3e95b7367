// Our late binding against OLE's own over the type library, on a part's mass properties.

#include "apikit/description.h"
#include "figures.h"
#include "measure.h"
#include "platform/atl/com_variant.h"
#include "platform/type_library.h"

namespace {

constexpr int kInvocations = 200'000;
constexpr int kLookupRounds = 200;

CComPtr<IDispatch> NewMassProperties(HostDocument& part) {
  CComPtr<IDispatch> properties;
  Check(part.get_MassProperties(&properties));
  return properties;
}

// The object's own type info goes through GetSlotTypeInfo first, and OLE's side is timed on the
// result.
CComPtr<ITypeInfo> OleTypeInfo(IDispatch& object) {
  CComPtr<ITypeInfo> dual, slots;
  Check(object.GetTypeInfo(0, LOCALE_INVARIANT, &dual));
  Check(GetSlotTypeInfo(*dual, &slots));
  return slots;
}

KxRows<KxMemberDescription> MembersOfMassProperties() {
  const auto interfaces = KxDescribeLibrary().interfaces;
  const std::wstring_view name = L"MassProperties";
  const auto* found = std::ranges::find(interfaces, name, &KxInterfaceDescription::name);
  // The missing case is checked before found is dereferenced.
  Check(found == interfaces.end() ? TYPE_E_ELEMENTNOTFOUND : S_OK);
  return found->members;
}

// This overload and the next let SecondsForAllNames serve both binders. GetIDsOfNames takes a
// non-const array of names, here of one, hence the cast.
DISPID LookUp(IDispatch& object, const wchar_t* name) {
  DISPID member = DISPID_UNKNOWN;
  Check(object.GetIDsOfNames(IID_NULL, const_cast<LPOLESTR*>(&name), 1, LOCALE_INVARIANT, &member));
  return member;
}

DISPID LookUp(ITypeInfo& typeInfo, const wchar_t* name) {
  DISPID member = DISPID_UNKNOWN;
  Check(typeInfo.GetIDsOfNames(const_cast<LPOLESTR*>(&name), 1, &member));
  return member;
}

// Gives the time of a whole pass over the names, not of one name; the list is fetched before the
// clock starts.
template <class Binder>
double SecondsForAllNames(Binder& binder) {
  const auto members = MembersOfMassProperties();
  return SecondsEach(kLookupRounds, [&] {
    for (const KxMemberDescription& member : members)
      LookUp(binder, member.name);
  });
}

double InvokeSpeedup() {
  const auto part = NewPart();
  const auto object = NewMassProperties(*part);
  const auto ole = OleTypeInfo(*object);
  const DISPID type = LookUp(*object, L"Type");
  DISPPARAMS none{};
  CComVariant code;

  const double theirs = SecondsEach(kInvocations, [&] {
    // OLE calls through the raw interface pointer and takes the DISPID that the object itself
    // returned, so both sides read the same member.
    Check(ole->Invoke(object.p, type, DISPATCH_PROPERTYGET, &none, &code, nullptr, nullptr));
  });
  const double ours = SecondsEach(kInvocations, [&] {
    Check(object->Invoke(type, IID_NULL, LOCALE_INVARIANT, DISPATCH_PROPERTYGET, &none, &code,
                         nullptr, nullptr));
  });
  return theirs / ours;
}

double NameLookupSpeedup() {
  const auto part = NewPart();
  const auto object = NewMassProperties(*part);
  // The temporary type info lives to the end of the full expression, so the reference to it holds
  // throughout the timing.
  return SecondsForAllNames(*OleTypeInfo(*object)) / SecondsForAllNames(*object);
}

// Each object is the only one of its interface, so its lookup finds the name map dropped.
double ColdNameLookupSpeedup() {
  const auto part = NewPart();
  // The object made here is released at the end of this statement; kept in a variable, it would
  // live on beside those made below.
  const auto ole = OleTypeInfo(*NewMassProperties(*part));
  const auto members = MembersOfMassProperties();
  double total = 0;
  for (int round = 0; round < kLookupRounds; ++round) {
    for (const KxMemberDescription& member : members) {
      // Made outside the clock and released before the next round of the loop makes another.
      const auto object = NewMassProperties(*part);
      total += Seconds([&] { LookUp(*object, member.name); });
    }
  }
  // The total covers 200 passes, so dividing by kLookupRounds gives one pass, the unit of
  // SecondsForAllNames.
  return SecondsForAllNames(*ole) / (total / kLookupRounds);
}

}  // namespace

Figures DispatchFigures() {
  return {
      {"invoke_speedup", InvokeSpeedup},
      {"name_lookup_speedup", NameLookupSpeedup},
      {"cold_name_lookup_speedup", ColdNameLookupSpeedup},
  };
}
