// Our late binding against OLE's own over the type library, on a part's mass properties and on a
// probe that takes arguments.

#include <algorithm>

#include "apikit/description.h"
#include "apikit/make_object.h"
#include "dispatch/probe.h"
#include "figures.h"
#include "idl/mass.h"
#include "measure.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"
#include "platform/shared_library.h"
#include "platform/type_library.h"
#include "type_library_writer/library_writer.h"

namespace {

constexpr int kInvocations = 200'000;
// Counts rounds over all the member names, not single lookups.
constexpr int kLookupRounds = 200;
constexpr int kTypeNames = 100'000;
constexpr int kTypeNameRounds = 3;

CComPtr<IDispatch> NewMassProperties(HostDocument& part) {
  CComPtr<IDispatch> properties;
  Check(part.get_MassProperties(&properties));
  return properties;
}

// Gives the type information that the OLE side of each comparison calls. The object's own
// GetTypeInfo yields the first one, and GetSlotTypeInfo derives from it the one returned.
CComPtr<ITypeInfo> OleTypeInfo(IDispatch& object) {
  CComPtr<ITypeInfo> dual, slots;
  Check(object.GetTypeInfo(0, LOCALE_INVARIANT, &dual));
  Check(GetSlotTypeInfo(*dual, &slots));
  return slots;
}

KxRows<KxMemberDescription> MembersOfMassProperties() {
  const auto interfaces = KxDescribeLibrary().interfaces;
  const std::wstring_view name = L"MassProperties";
  // The search goes by the interface's name, and the Check on the next line has to come before the
  // dereference, since a name that is not found leaves the end iterator here.
  const auto* found = std::ranges::find(interfaces, name, &KxInterfaceDescription::name);
  Check(found == interfaces.end() ? TYPE_E_ELEMENTNOTFOUND : S_OK);
  return found->members;
}

DISPID LookUp(IDispatch& object, const wchar_t* name) {
  DISPID member = DISPID_UNKNOWN;
  // GetIDsOfNames takes an array of non-const strings, so the address of the one name is cast to
  // serve as an array of length 1.
  Check(object.GetIDsOfNames(IID_NULL, const_cast<LPOLESTR*>(&name), 1, LOCALE_INVARIANT, &member));
  return member;
}

DISPID LookUp(ITypeInfo& typeInfo, const wchar_t* name) {
  DISPID member = DISPID_UNKNOWN;
  Check(typeInfo.GetIDsOfNames(const_cast<LPOLESTR*>(&name), 1, &member));
  return member;
}

// The type of the binder picks the LookUp overload: an IDispatch goes through our binding, an
// ITypeInfo through OLE's. The members are fetched before the clock starts, and one timed run
// looks up every name once, so the result is the cost of a whole round and not of one name.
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
  // The id is looked up once, before either timing, and used on both sides, so the loops compare
  // Invoke alone.
  const DISPID type = LookUp(*object, L"Type");
  DISPPARAMS none{};
  CComVariant code;

  const double theirs = SecondsEach(kInvocations, [&] {
    Check(ole->Invoke(object.p, type, DISPATCH_PROPERTYGET, &none, &code, nullptr, nullptr));
  });
  const double ours = SecondsEach(kInvocations, [&] {
    Check(object->Invoke(type, IID_NULL, LOCALE_INVARIANT, DISPATCH_PROPERTYGET, &none, &code,
                         nullptr, nullptr));
  });
  // OLE's time is divided by ours, so a figure above 1 means that ours is faster: 200 ns against
  // 50 ns gives 4. The other speedups here are formed the same way round.
  return theirs / ours;
}

// OLE's view of the probe, through a type library written as the product's is.
CComPtr<ITypeInfo> OleTypeInfoOfProbes() {
  constexpr LibraryIdentity kIdentity{KxGuid("5B0C7A10-6C2E-4D0B-9A51-3E7D1F20A000"), L"Probes",
                                      L"Test interfaces", 1, 0};
  // The type library is written next to the running module and then loaded from that path, so the
  // directory has to be writable.
  const auto file = ThisModulePath().replace_filename(L"bench_probes.tlb");
  Check(WriteTypeLibrary(DescribeProbes(), kIdentity, file));
  CComPtr<ITypeInfo> dual, slots;
  Check(LoadTypeInfo(file, IidOf<ProbeProxy>(), &dual));
  Check(GetSlotTypeInfo(*dual, &slots));
  return slots;
}

// The result only points at the variable and owns nothing. The variable has to outlive each call
// that is given the reference, and the reference itself needs no clearing.
VARIANT ReferenceTo(VARIANT& variable) {
  VARIANT reference;
  reference.vt = VT_BYREF | VT_VARIANT;
  reference.pvarVal = &variable;
  return reference;
}

// `total = probe.Weigh(partner, label, weight)`: VBScript passes its three variables by reference.
double InvokeArgumentsSpeedup() {
  const CComPtr<ProbeProxy> probe = KxNew<ProbeObject>(ProbeObject::OwnTypeInfo());
  const CComPtr<IDispatch> partner = KxNew<ProbeObject>(ProbeObject::OwnTypeInfo());
  const auto ole = OleTypeInfoOfProbes();
  const DISPID weigh = LookUp(*probe, L"Weigh");
  CComVariant held(partner), label(L"label"), weight(2.5);
  // DISPPARAMS holds its arguments last first, so the weight leads and the partner ends the array.
  // References are taken to the three named variables above, which live until both timings are
  // done.
  VARIANT arguments[] = {ReferenceTo(weight), ReferenceTo(label), ReferenceTo(held)};
  DISPPARAMS given{arguments, nullptr, 3, 0};
  // Script engines set both flags when a call's value is used, as they cannot tell a method from a
  // property that takes arguments.
  constexpr WORD kCall = DISPATCH_METHOD | DISPATCH_PROPERTYGET;
  CComVariant total;

  const double theirs = SecondsEach(kInvocations, [&] {
    Check(ole->Invoke(probe.p, weigh, kCall, &given, &total, nullptr, nullptr));
  });
  const double ours = SecondsEach(kInvocations, [&] {
    Check(
        probe->Invoke(weigh, IID_NULL, LOCALE_INVARIANT, kCall, &given, &total, nullptr, nullptr));
  });
  // Makes sure that the calls really did the work before the speedup counts. Our loop ran last, so
  // it is our result that is compared with 8.5.
  Check(total.vt == VT_R8 && total.dblVal == 8.5 ? S_OK : E_UNEXPECTED);
  return theirs / ours;
}

double NameLookupSpeedup() {
  const auto part = NewPart();
  const auto object = NewMassProperties(*part);
  // Both temporaries live to the end of the full expression, so the type information and the
  // object outlast their timings.
  return SecondsForAllNames(*OleTypeInfo(*object)) / SecondsForAllNames(*object);
}

// Each object is the only one of its interface, so its lookup finds the name map dropped.
double ColdNameLookupSpeedup() {
  const auto part = NewPart();
  const auto ole = OleTypeInfo(*NewMassProperties(*part));
  const auto members = MembersOfMassProperties();
  double total = 0;
  for (int round = 0; round < kLookupRounds; ++round) {
    for (const KxMemberDescription& member : members) {
      // The object is made outside the timed call, so only the lookup is counted. It is released
      // at the end of each pass, before the next one is made.
      const auto object = NewMassProperties(*part);
      total += Seconds([&] { LookUp(*object, member.name); });
    }
  }
  // The total runs over all rounds and all members. Dividing it by the rounds alone leaves the
  // time for one pass over the names, the same measure as SecondsForAllNames gives for OLE: 200
  // rounds that take 0.2 s in total count as 1 ms.
  return SecondsForAllNames(*ole) / (total / kLookupRounds);
}

// A script's `TypeName`: the type information of an object's interface and the name of its type,
// ours from the object, which a script asks with nothing else holding the description, against
// OLE's own from the type library, loaded and held. The best of some rounds counts. At least 1.
double TypeNameSpeedup() {
  const auto nameIn = [](ITypeInfo& typeInfo) {
    CComBSTR name;
    Check(typeInfo.GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr));
  };
  const auto part = NewPart();
  const auto object = NewMassProperties(*part);
  const auto ours = [&] {
    return SecondsEach(kTypeNames, [&] {
      CComPtr<ITypeInfo> typeInfo;
      Check(object->GetTypeInfo(0, LOCALE_USER_DEFAULT, &typeInfo));
      nameIn(*typeInfo);
    });
  };
  double best = ours();

  CComPtr<ITypeInfo> described;
  Check(object->GetTypeInfo(0, LOCALE_USER_DEFAULT, &described));
  CComPtr<ITypeLib> library;
  UINT index = 0;
  Check(described->GetContainingTypeLib(&library, &index));
  const auto theirs = [&] {
    return SecondsEach(kTypeNames, [&] {
      CComPtr<ITypeInfo> typeInfo;
      Check(library->GetTypeInfoOfGuid(IidOf<MassProperties>(), &typeInfo));
      nameIn(*typeInfo);
    });
  };
  double theirBest = theirs();
  // Starts at 1 because each side has already run once above, which makes three rounds for both.
  // The minimum drops rounds that other work on the machine slowed down.
  for (int round = 1; round < kTypeNameRounds; ++round) {
    best = std::min(best, ours());
    theirBest = std::min(theirBest, theirs());
  }
  return theirBest / best;
}

}  // namespace

// Only pairs the names with their functions. Nothing is measured until one of them is called.
Figures DispatchFigures() {
  return {
      {"invoke_speedup", InvokeSpeedup},
      {"invoke_arguments_speedup", InvokeArgumentsSpeedup},
      {"name_lookup_speedup", NameLookupSpeedup},
      {"cold_name_lookup_speedup", ColdNameLookupSpeedup},
      {"type_name_speedup", TypeNameSpeedup},
  };
}
