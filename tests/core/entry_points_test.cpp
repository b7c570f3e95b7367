/*
 * Calls the library's exported functions and the class factories they return, checking the order
 * of refusals, the choice of factory by interface, the handling of exhausted memory and the
 * conditions for unloading. The fixture checks for leaks, so objects that a failed call leaves
 * behind count as well.
 */
#include <new>

#include "apikit/private_factory.h"
#include "core/factory/private_factory.h"
#include "support/host_test.h"

namespace {

// An object that cannot be made, as when memory runs out in the middle of making it.
class CKxUnmakeable final : public KxObject {
 public:
  // The base is complete when this throws, so the tests cover the undoing of an object that is
  // partly built.
  explicit CKxUnmakeable(KxOwner owner) : KxObject(owner) { throw std::bad_alloc(); }
};

using EntryPointsTest = LeakCheckedTest;

template <class Interface>
HRESULT GetClassObject(REFCLSID classId, CComPtr<Interface>& result) {
  return DllGetClassObject(classId, IidOf<Interface>(), reinterpret_cast<void**>(&result));
}

CComPtr<IClassFactory> NewClassFactory() {
  CComPtr<IClassFactory> factory;
  EXPECT_OK(GetClassObject(kCalvoraPvtFactoryClass, factory));
  return factory;
}

TEST_F(EntryPointsTest, TheInterfaceIsTestedBeforeTheClass) {
  CComPtr<IDispatch> dispatch;
  CComPtr<IUnknown> unknown;
  // Both the class and the interface are wrong here, and the error names the interface. With
  // IUnknown, which is accepted, the same class gives E_FAIL.
  EXPECT_HR(GetClassObject(CLSID_NULL, dispatch), E_NOINTERFACE);
  EXPECT_HR(GetClassObject(CLSID_NULL, unknown), E_FAIL);
  EXPECT_OK(GetClassObject(kApplicationCalvoraPvtFactoryClass, unknown));
  EXPECT_FALSE(IsSameObject(unknown, NewClassFactory()));
}

TEST_F(EntryPointsTest, TheInterfaceAskedForChoosesTheFactory) {
  const auto classes = NewClassFactory();
  const auto create = &IClassFactory::CreateInstance;

  EXPECT_TRUE(As<_IKxCalvoraPvtFactory>(GetAs<IUnknown>(classes, create, nullptr)));
  EXPECT_TRUE(GetAs<_IKxApplicationCalvoraPvtFactory>(classes, create, nullptr));
  EXPECT_HR(TryAs<IDispatch>(classes, create, nullptr), E_NOINTERFACE);
  EXPECT_HR(TryAs<IUnknown>(classes, create, classes), CLASS_E_NOAGGREGATION);
}

TEST_F(EntryPointsTest, ExhaustedMemoryIsReportedAndLeavesNothingHalfMade) {
  const TestDocument part = NewPart();
  auto& factory = static_cast<CCalvoraPvtFactory&>(*part.Factory());
  // Points at something real, so that the null below proves that the failing call cleared it.
  void* result = &factory;

  EXPECT_HR(KxCreateAs<CKxUnmakeable>(IidOf<IUnknown>(), &result, factory), E_OUTOFMEMORY);
  EXPECT_EQ(result, nullptr);
  EXPECT_FALSE(factory.PerRepresentation<CKxUnmakeable>());
  EXPECT_HR(KxHandOutMade(factory.PerDocument<CKxUnmakeable>(), IidOf<IUnknown>(), &result),
            E_OUTOFMEMORY);
  EXPECT_EQ(result, nullptr);
}

TEST_F(EntryPointsTest, ObjectsAndLocksKeepTheLibraryLoaded) {
  // The document's temporary holder ends with this statement, which leaves the factory as the only
  // thing that keeps the library loaded.
  auto part = NewPart().Factory();
  EXPECT_HR(DllCanUnloadNow(), S_FALSE);
  part.Release();
  EXPECT_OK(DllCanUnloadNow());

  // The factory that locks is a temporary and is released at once, so the lock must be counted by
  // the library and can be taken back through another call.
  NewClassFactory()->LockServer(TRUE);
  EXPECT_HR(DllCanUnloadNow(), S_FALSE);
  NewClassFactory()->LockServer(FALSE);
  EXPECT_OK(DllCanUnloadNow());
}

TEST_F(EntryPointsTest, AFactoryHoldsItsDocumentOnlyWhileItHasASecondHolder) {
  const TestDocument part = NewPart();
  const auto countOfDocument = [&] { return part.Document().PrivateRefCount(); };
  const ULONG alone = countOfDocument();

  auto first = part.Factory();
  auto second = part.Factory();
  // Two more references to the factory add just one to the document: the factory takes it when it
  // gets a second holder and gives it back when one remains.
  EXPECT_EQ(countOfDocument(), alone + 1);
  first.Release();
  second.Release();
  EXPECT_EQ(countOfDocument(), alone);
}

}  // namespace
