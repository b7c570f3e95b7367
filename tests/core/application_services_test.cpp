/*
 * Covers the simulation manager of a definition, the objects that add-ins supply, and the lookup
 * of thread rows. The add-in tests register a callback under a class id, and the add-in is created
 * only when a call first needs it. It answers with the document of the definition that it
 * receives, so a test can tell from the answer that the right definition arrived. The thread test
 * needs no add-in and asks the host directly.
 */
#include "apikit/add_in_interfaces.h"
#include "core/thread_rows.h"
#include "idl/simulation.h"
#include "support/host_test.h"
#include "topomatch/thread_database.h"

namespace {

using PvtFactory = _IKxCalvoraPvtFactory;

// Answers with the document of the definition that it is asked about.
class EchoAddIn : public KxHostObject<IKxSimulationAddIn, IKxDefinitionAddIn> {
  // One class implements both interfaces, so the same object can be installed under the class id
  // of either add-in.
  HRESULT GetSimulationOf(ComponentDefinition* definition, IDispatch** result) override {
    return definition->get_Document(result);
  }
  HRESULT GetObjectOf(ComponentDefinition* definition, IDispatch** result) override {
    return definition->get_Document(result);
  }
};

class AddInTest : public PartTest {
 protected:
  void Install(REFCLSID classId, HRESULT activation = S_OK) {
    // The count goes up before the outcome is decided, so a refused activation is counted too. The
    // callback holds a pointer to the fixture and must not run once the fixture is gone.
    ASSERT_OK(host_->InstallAddIn(classId, [this, activation](IUnknown** automation) {
      ++activations_;
      return FAILED(activation) ? activation : KxCreate<EchoAddIn>(automation);
    }));
  }

  // The factory is the part's even when the definition is of another document; the definition
  // alone decides which manager is returned.
  CComPtr<SimulationManager> ManagerOf(const TestDocument& document) const {
    return Get(part_.Factory(), &PvtFactory::GetSimulationManager, DefinitionOf(document));
  }

  static CComPtr<ComponentDefinition> DefinitionOf(const TestDocument& document) {
    return Get(document.Script(), &IKxComponentDocument::GetComponentDefinition);
  }

  int activations_ = 0;
};

TEST_F(AddInTest, ADefinitionHasOneSimulationManager) {
  const auto manager = ManagerOf(part_);

  EXPECT_EQ(ManagerOf(part_), manager);
  EXPECT_NE(ManagerOf(NewPart()), manager);
  EXPECT_EQ(Get(manager, &SimulationManager::get_Parent), DefinitionOf(part_));
  EXPECT_EQ(Late(manager)(L"Type").Integer(), 0x6009500);
  EXPECT_TRUE(IsSameObject(Late(manager)(L"ApplicationDispatch").Object(), host_));
  // The part's document is not a component definition, and it is not exchanged for its own
  // definition.
  EXPECT_HR(Try(part_.Factory(), &PvtFactory::GetSimulationManager, part_.Script()), E_FAIL);
}

TEST_F(AddInTest, TheSimulationAddInIsActivatedOnceWhenFirstNeeded) {
  const Late manager(ManagerOf(part_));
  // With no add-in installed the call fails, and when activation fails its own error is passed on.
  // Neither failure is remembered: the same manager finds the add-in that is installed next.
  EXPECT_HR(manager(L"GetSimulationObject").Result(), E_FAIL);
  Install(kSimulationAddInClass, E_ACCESSDENIED);
  EXPECT_HR(manager(L"GetSimulationObject").Result(), E_ACCESSDENIED);

  Install(kSimulationAddInClass);
  // The refused activation has already been counted, so the count starts again here. Two requests
  // must then activate the add-in once.
  activations_ = 0;
  EXPECT_TRUE(IsSameObject(manager(L"GetSimulationObject").Object(), part_.Script()));
  EXPECT_OK(manager(L"GetSimulationObject").Result());
  EXPECT_EQ(activations_, 1);
}

TEST_F(AddInTest, AnAddInsObjectIsGivenOnlyForAComponentDefinition) {
  Install(kDefinitionAddInClass);

  const auto object =
      Get(part_.Factory(), &PvtFactory::GetAddInAutomationObject, DefinitionOf(part_));
  EXPECT_TRUE(IsSameObject(object, part_.Script()));
  EXPECT_HR(Try(part_.Factory(), &PvtFactory::GetAddInAutomationObject, part_.Script()), E_FAIL);
}

TEST_F(HostTest, ThreadsAreFoundByTypeOrAliasAndOnlyOnTheirOwnSide) {
  const NMxThreadRow* row = nullptr;
  // The class is left empty, and the lookup still settles on a row, here the one of class 6g for
  // an external thread.
  ASSERT_OK(KxFindThreadRow({L"M", L"M8x1.25", L"", false}, row));
  EXPECT_EQ(row->threadClass, L"6g");
  ASSERT_OK(KxFindThreadRow({L"ISO Taper Internal", L"Rc 1/4", L"", true}, row));
  EXPECT_TRUE(row->tapered);

  const auto create = [&](bool internal, const wchar_t* type, const wchar_t* designation,
                          const wchar_t* threadClass = nullptr) {
    return TryAs<IDispatch>(host_->PrivateFactory(),
                            &_IKxApplicationCalvoraPvtFactory::CreateThreadInfo, internal, true,
                            type, designation, threadClass);
  };
  // A missing designation, or a type that belongs to the other side, is a bad argument. When the
  // type fits but no row matches, the code is E_FAIL: M7 is not found, and neither is class 6g for
  // an internal M6x1.
  EXPECT_HR(create(true, L"M", nullptr), E_INVALIDARG);
  EXPECT_HR(create(true, L"R", L"R 1/8"), E_INVALIDARG);
  EXPECT_HR(create(false, L"ISO Taper Internal", L"Rc 1/8"), E_INVALIDARG);
  EXPECT_HR(create(true, L"M", L"M7"), E_FAIL);
  EXPECT_HR(create(true, L"M", L"M6x1", L"6g"), E_FAIL);
}

}  // namespace
