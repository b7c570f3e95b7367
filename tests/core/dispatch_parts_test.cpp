/*
 * Checks the type descriptions that automation objects hand out and the cache that serves their
 * name lookups. GetTypeInfo is asked through several kinds of object, and its references are
 * counted and its speed measured. The cache is shared by the objects of one interface: the first
 * lookup fills it and the release of the last object empties it. An interface missing from the
 * type library shows the failing path, which must leave the cache empty.
 */
#include <chrono>

#include "apikit/type_lib.h"
#include "core/automation.h"
#include "idl/mass.h"
#include "platform/atl/com_bstr.h"
#include "platform/type_library.h"
#include "support/host_test.h"
#include "support/late.h"

// An interface that the type library does not describe.
struct Undescribed : IDispatch {
  virtual HRESULT get_Type(LONG* type) = 0;
};
KX_IDENTIFY_INTERFACE(Undescribed, IDispatch, "6E0C51A8-93D4-4F27-B1E6-2A8D07C4F935");

namespace {

class CKxUndescribed final : public KxAutomation<KxObject, Undescribed> {
 public:
  CKxUndescribed() : KxAutomation(nullptr) {}
};

// What all objects that carry `Interface` share.
template <class Interface>
struct SharedCache : XDispatchT3<Interface> {
  // The cache belongs to the class and not to an object, so it can still be read when the last
  // object is gone.
  static ITypeInfo* TypeInfo() { return XDispatchT3<Interface>::cache_.TypeInfo(); }
};

std::wstring NameOf(ITypeInfo* typeInfo) {
  CComBSTR name;
  EXPECT_OK(typeInfo->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr));
  return std::wstring(name.View());
}

HRESULT LookUp(IDispatch* object, const wchar_t* name, REFIID iid = IID_NULL) {
  // GetIDsOfNames takes pointers to writable strings although it only reads them, hence the cast.
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  DISPID id = 0;
  return object->GetIDsOfNames(iid, names, 1, LOCALE_USER_DEFAULT, &id);
}

using DispatchPartsTest = PartTest;

TEST_F(DispatchPartsTest, ClientsGetTheInterfacesOwnDescriptionWhateverTheyAsk) {
  const auto mass = As<IDispatch>(Get(part_.Script(), &HostDocument::get_MassProperties));
  UINT count = 0;
  EXPECT_OK(mass->GetTypeInfoCount(&count));
  EXPECT_EQ(count, 1u);
  EXPECT_HR(mass->GetTypeInfoCount(nullptr), E_INVALIDARG);
  EXPECT_HR(mass->GetTypeInfo(0, 0, nullptr), E_INVALIDARG);

  // A script's `TypeName` is the name of the type that the object describes itself as.
  const Late planes = Late(part_.Script())(L"WorkPlanes");
  const struct {
    CComPtr<IDispatch> object;
    const wchar_t* name;
  } cases[] = {
      {mass, L"MassProperties"},
      {As<IDispatch>(host_), L"HostApplication"},
      {As<IDispatch>(part_.Script()), L"HostDocument"},
      {planes.Object(), L"WorkPlanes"},
      {planes(L"Item", 1).Object(), L"WorkPlane"},
      {Late(host_)(L"NewCollection").Object(), L"ObjectCollection"},
  };
  for (const auto& [object, name] : cases) {
    ASSERT_TRUE(object) << name;
    CComPtr<ITypeInfo> first, second;
    ASSERT_OK(object->GetTypeInfo(0, LOCALE_USER_DEFAULT, &first));
    // Neither the index 7 nor another locale changes the answer: the same pointer comes back as
    // for index 0, so the arguments that choose a description are not used to refuse a client.
    ASSERT_OK(object->GetTypeInfo(7, 0x0407, &second));
    EXPECT_EQ(NameOf(first), name);
    EXPECT_EQ(first, second) << name << " is kept by the library that described it";
  }
}

// Each call asks the type library again and hands out a reference of the caller's own, which
// lives as long as the caller holds it; the library keeps what it loaded, so that a script's
// `TypeName` after the first costs far less than a millisecond.
TEST_F(DispatchPartsTest, EachCallHandsOutAReferenceOfItsOwn) {
  const auto mass = As<IDispatch>(Get(part_.Script(), &HostDocument::get_MassProperties));
  // COM has no call that reads a count, so this adds a reference and takes what Release returns:
  // with 4 held, AddRef makes 5 and Release gives back 4.
  const auto countOf = [](ITypeInfo* typeInfo) {
    typeInfo->AddRef();
    return typeInfo->Release();
  };
  CComPtr<ITypeInfo> described;
  // Loads the description straight from the library, so that the calls below can be compared with
  // it and the timing further down does not include the first load.
  ASSERT_TRUE(KxTypeLib::GetTypeInfo(KxTypeLib::kLibraryId, IidOf<MassProperties>(), &described,
                                     KxTypeLib::kMajorVersion, KxTypeLib::kMinorVersion));
  const ULONG before = countOf(described);
  {
    CComPtr<ITypeInfo> handed[3];
    for (CComPtr<ITypeInfo>& each : handed) {
      ASSERT_OK(mass->GetTypeInfo(0, LOCALE_USER_DEFAULT, &each));
      EXPECT_EQ(each, described);
    }
    // Only OLE's descriptions count their references; the host's own on Linux live as long as it.
    if (kHasTypeLibraryFiles) {
      EXPECT_EQ(countOf(described), before + 3);
    }
  }
  // The three references went with the block above, so a higher count here would mean that
  // GetTypeInfo leaked one.
  EXPECT_EQ(countOf(described), before);

  constexpr int kTypeNames = 1000;
  const auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < kTypeNames; ++round) {
    CComPtr<ITypeInfo> typeInfo;
    ASSERT_OK(mass->GetTypeInfo(0, LOCALE_USER_DEFAULT, &typeInfo));
    ASSERT_EQ(NameOf(typeInfo), L"MassProperties");
  }
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  // This is a mean, so a single slow round does not fail the test: 1,000 rounds have to take less
  // than a second together, with reading the name included.
  EXPECT_LT(spent.count() / kTypeNames, 1.0);
}

TEST_F(DispatchPartsTest, TheDescriptionGoesWithTheLastObjectThatCarriesIt) {
  using Cache = SharedCache<MassProperties>;
  const auto newMass = [&] {
    return As<IDispatch>(Get(part_.Script(), &HostDocument::get_MassProperties));
  };
  auto first = newMass();
  auto second = newMass();
  // Making objects loads nothing; only a lookup does. This holds only while no earlier object of
  // the interface has left the cache filled.
  EXPECT_FALSE(Cache::TypeInfo());

  // The lookup succeeds although COM reserves this argument for IID_NULL.
  EXPECT_OK(LookUp(first, L"volume", IidOf<MassProperties>()));
  ITypeInfo* const loaded = Cache::TypeInfo();
  ASSERT_TRUE(loaded);
  EXPECT_OK(LookUp(second, L"Area"));
  EXPECT_EQ(Cache::TypeInfo(), loaded);

  // One of two holders goes, and the cache has to stay for the other. Emptying it here would make
  // the second object load the description again.
  first.Release();
  EXPECT_EQ(Cache::TypeInfo(), loaded);
  second.Release();
  EXPECT_FALSE(Cache::TypeInfo());

  const auto third = newMass();
  EXPECT_OK(LookUp(third, L"Mass"));
  // Only the presence of a description is checked. The earlier pointer may no longer be valid, and
  // a new description may lie at any address.
  EXPECT_TRUE(Cache::TypeInfo());
}

TEST_F(DispatchPartsTest, AnUndescribedInterfaceFailsEveryTimeAndCachesNothing) {
  const CComPtr<IDispatch> object = As<IDispatch>(KxNew<CKxUndescribed>()->Identity());
  ASSERT_TRUE(object);

  // Starts as a pointer that is not null, so that the null found afterwards must have been written
  // by the failing call.
  ITypeInfo* typeInfo = reinterpret_cast<ITypeInfo*>(object.p);
  EXPECT_HR(object->GetTypeInfo(0, 0, &typeInfo), E_FAIL);
  EXPECT_EQ(typeInfo, nullptr);

  DISPPARAMS none{};
  // The second round shows that the first failure left nothing behind that a later call would take
  // for a loaded description.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_TRUE(FAILED(LookUp(object, L"Type")));
    EXPECT_TRUE(FAILED(
        object->Invoke(1, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, nullptr, nullptr, nullptr)));
    EXPECT_FALSE(SharedCache<Undescribed>::TypeInfo());
  }
}

}  // namespace
