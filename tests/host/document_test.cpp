/*
 * Pins the life of a document and of the host behind it: what keeps the library loaded, which
 * interfaces a document answers, what undo covers and what still works after closing. The tests
 * hold script-side objects and nodes apart, so they can drop or close one side and probe the
 * other. Undo answers S_FALSE, a success code, when no step is left, so exact codes are compared
 * there.
 */
#include "app/class_factory.h"
#include "app/library.h"
#include "support/host_test.h"

namespace {

using DocumentTest = HostTest;
using Support = _IKxTarvelonDocumentSupport;

TEST_F(LeakCheckedTest, AScriptsHostLivesAsLongAsAnythingMadeFromIt) {
  CComPtr<IClassFactory> classObject;
  CComPtr<IDispatch> host;
  EXPECT_HR(KxGetHostClassObject(kCalvoraPvtFactoryClass, KX_IID_AND_OUT(&classObject)),
            CLASS_E_CLASSNOTAVAILABLE);
  ASSERT_OK(KxGetHostClassObject(kHostClass, KX_IID_AND_OUT(&classObject)));
  ASSERT_OK(classObject->CreateInstance(nullptr, KX_IID_AND_OUT(&host)));
  CComPtr<IDispatch> occurrence =
      Late(host)(L"NewAssembly")(L"Place", Late(host)(L"NewPart"), 1, 2, 3).Object();
  // The occurrence is now the one object held, so whatever still works below is kept alive by it
  // alone.
  classObject.Release();
  host.Release();

  EXPECT_EQ(Late(occurrence)(L"Name").Text(), L"Part:1");
  EXPECT_OK(KxUtil::GetApplication(KX_IID_AND_OUT(&host)));
  EXPECT_HR(KxLibrary::CanUnloadNow(), S_FALSE);

  // This reference would keep the application alive, and in debug builds CComPtr asserts that it
  // is null when its address is taken.
  host.Release();
  occurrence.Release();
  EXPECT_HR(KxUtil::GetApplication(KX_IID_AND_OUT(&host)), E_FAIL);
  EXPECT_OK(KxLibrary::CanUnloadNow());
}

TEST_F(DocumentTest, AnswersOnlyTheInterfacesOfItsKindAndHost) {
  const auto interfacesOf = [](const TestDocument& document) {
    // As gives null for an interface that the object does not answer, so the string lists those it
    // has, in this order.
    HostDocument* object = document.Script();
    return std::string(As<IKxPartDocument>(object) ? "part " : "") +
           (As<IKxAssemblyDocument>(object) ? "assembly " : "") +
           (As<IKxDrawingDocument>(object) ? "drawing " : "") +
           (As<Support>(object) ? "full" : "") + (As<IKxReducedHost>(object) ? "reduced" : "");
  };

  EXPECT_EQ(interfacesOf(NewPart()), "part full");
  EXPECT_EQ(interfacesOf(NewAssembly()), "assembly full");
  EXPECT_EQ(interfacesOf(NewDrawing()), "drawing full");
  EXPECT_EQ(interfacesOf(TestDocument(KxDocumentType::kPart, KxHostMode::kReduced)),
            "part reduced");
}

TEST_F(DocumentTest, UndoesEditsButNotItsOwnMaking) {
  const TestDocument part = NewPart();
  const RSeRef<RDxNode> node = part.Create<RDxNode>();

  ASSERT_OK(part->Undo());
  EXPECT_FALSE(node);
  // Creating the node was the one step; the part's own making is not another, so a second undo
  // finds nothing.
  EXPECT_HR(part->Undo(), S_FALSE);
  ASSERT_OK(part->Redo());
  EXPECT_TRUE(node);
}

// A script makes its document inside a call, whose own step must not hold the making.
TEST_F(DocumentTest, AScriptsNewDocumentHasNothingToUndo) {
  for (const wchar_t* making : {L"NewPart", L"NewSheetMetalPart", L"NewAssembly"}) {
    SCOPED_TRACE(testing::Message() << making);
    const Late document = Late(host_.p)(making);
    const Late planes = document(L"WorkPlanes");

    // The planes, axes, point and model state counted next exist already, yet none of them left a
    // step to undo.
    EXPECT_HR(document.As<HostDocument>()->Undo(), S_FALSE);
    EXPECT_EQ(planes(L"Count").Integer(), 3);
    EXPECT_EQ(document(L"WorkAxes")(L"Count").Integer(), 3);
    EXPECT_EQ(document(L"WorkPoints")(L"Count").Integer(), 1);
    EXPECT_EQ(document(L"ModelStates")(L"Count").Integer(), 1);
    ASSERT_OK(planes(L"AddByPlaneAndOffset", planes(L"Item", 1), 1.5, false).Result());
    // Takes back the fourth plane only; the three that came with the document stay.
    ASSERT_OK(document(L"Undo").Result());
    EXPECT_EQ(planes(L"Count").Integer(), 3);
    EXPECT_OK(document(L"Close").Result());
  }
}

TEST_F(DocumentTest, FailsOnceClosedWhileClientsStillHoldItsObjects) {
  const TestDocument part = NewPart();
  const auto factory = part.Factory();
  const auto definition = Get(part.Script(), &IKxComponentDocument::GetComponentDefinition);
  const RSeRef<RDxNode> node = part.Create<RDxNode>();

  ASSERT_OK(part->Close());

  EXPECT_FALSE(node);
  // The definition still leads to the document's script object, whereas calls that need the
  // contents fail, as do a further Undo and Close.
  EXPECT_TRUE(IsSameObject(Get(definition, &ComponentDefinition::get_Document), part.Script()));
  EXPECT_HR(Try(part.Script(), &Support::GetRootComponent), E_FAIL);
  EXPECT_HR(Try(part.Script(), &Support::GetDatabase), E_FAIL);
  EXPECT_HR(Try(part.Script(), &HostDocument::get_Parameters), E_FAIL);
  EXPECT_HR(part->Undo(), E_FAIL);
  EXPECT_HR(part->Close(), E_FAIL);
}

}  // namespace
