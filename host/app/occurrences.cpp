#include "app/occurrences.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/database.h"
#include "apikit/document_support.h"
#include "apikit/get_value.h"
#include "apikit/gone.h"
#include "apikit/host_object.h"
#include "apikit/identity_map.h"
#include "apikit/object_support.h"
#include "apikit/private_factory.h"
#include "apikit/transient/maker.h"
#include "apikit/transient_values.h"
#include "app/automation_objects.h"
#include "dsgmodel/occurrence_path.h"
#include "idl/components.h"
#include "idl/mass.h"
#include "objpaths/pathed_object.h"
#include "platform/atl/com_bstr.h"

namespace {

// An occurrence: a path, which it resolves anew on every call, and the document at its top.
class CKxComponentOccurrence
    : public KxHostObject<ComponentOccurrence, IKxComponentOccurrence, _IKxObjectSupport> {
 public:
  explicit CKxComponentOccurrence(const FBxPath& path)
      : path_(path), document_(KxDocumentOf(path.Start())) {}

  HRESULT get_Type(LONG* type) override { return KxGetValue(kComponentOccurrenceObject, type); }

  HRESULT get_Name(BSTR* name) override {
    KX_CLEAR_OUT(name);
    KX_REQUIRE(Instance(), E_FAIL);
    return CopyToBstr(Instance()->GetName(), name);
  }

  HRESULT get_Definition(ComponentDefinition** definition) override {
    KX_CLEAR_OUT(definition);
    KX_REQUIRE(Instance(), E_FAIL);
    CComPtr<IKxComponentDocument> document;
    KX_TRY(GetDefinitionDocument(KX_IID_AND_OUT(&document)));
    return document->GetComponentDefinition(definition);
  }

  HRESULT CreateGeometryProxy(IDispatch* object, IDispatch** proxy) override {
    KX_CLEAR_OUT(proxy);
    const auto refuseKind = [](HRESULT failure = E_INVALIDARG) {
      return KxRefuseArgument(failure, L"object", KxArgumentFault::kWrongKind,
                              L"an object of the model that an occurrence shows");
    };
    // A failure that says nothing of why is of an object that no occurrence shows.
    const auto explained = [&](HRESULT result) {
      return SUCCEEDED(result) || result == E_OUTOFMEMORY || KxHasFailureReason(result)
                 ? result
                 : refuseKind(result);
    };
    const auto refuseOther = [] {
      return KxRefuseArgument(E_INVALIDARG, L"object", KxArgumentFault::kOtherDocument,
                              L"than the occurrence's component");
    };
    KX_REQUIRE(object, KxRefuseArgument(E_INVALIDARG, L"object", KxArgumentFault::kNotGiven));
    const CComQIPtr<_IKxObjectSupport> support(object);
    KX_REQUIRE(support, refuseKind());
    KX_REQUIRE(Instance(), E_FAIL);

    FBxPathedObject native;
    FBxPath path;
    const HRESULT found = support->GetPathedObject(&native);
    KX_TRY(explained(found));
    KX_REQUIRE(!native.Path().IsNull() || native.Database() == path_.End(), refuseOther());
    const HRESULT combined = KxFb::CombinePaths(path_, native.Path(), path);
    KX_REQUIRE(combined != E_INVALIDARG, refuseOther());
    KX_TRY(combined);
    return explained(KxGetAutomationObject(native.SeenThrough(path), KX_IID_AND_OUT(proxy)));
  }

  // An occurrence of a closed document goes as any other: only what it placed is gone.
  HRESULT Delete() override {
    RDxComponentInstance* instance = PlacingInstance();
    KX_REQUIRE(instance, E_FAIL);
    return instance->Delete();
  }

  HRESULT get_Transformation(Matrix** transformation) override {
    KX_CLEAR_OUT(transformation);
    KX_REQUIRE(Instance(), E_FAIL);
    ZmGeMatrix3d net;
    KX_TRY(GetTransform(&net));
    const auto maker = KxNew<CKxTransientGeometry>();
    KX_REQUIRE(maker, E_OUTOFMEMORY);
    return maker->Create(net, KX_IID_AND_OUT(transformation));
  }

  // The client gives the transform from the component to the assembly at the top; the instance
  // keeps the part of it below the assembly that places it.
  HRESULT put_Transformation(Matrix* transformation) override {
    ZmGeMatrix3d wanted;
    KX_REQUIRE(transformation,
               KxRefuseArgument(E_INVALIDARG, L"Transformation", KxArgumentFault::kNotGiven));
    KX_REQUIRE(SUCCEEDED(KxReadTransient(transformation, wanted, E_INVALIDARG)),
               KxRefuseArgument(E_INVALIDARG, L"Transformation", KxArgumentFault::kWrongKind,
                                L"a Matrix"));
    KX_REQUIRE(wanted.isFinite(),
               KxRefuseArgument(E_INVALIDARG, L"Transformation", KxArgumentFault::kNotFinite));
    RDxComponentInstance* instance = Instance();
    KX_REQUIRE(instance, E_FAIL);
    ZmGeMatrix3d net;
    KX_TRY(GetTransform(&net));
    const ZmGeMatrix3d above = net * instance->GetTransform().inverse();
    const ZmGeMatrix3d own = above.inverse() * wanted;
    return instance->Transact(L"Move Component", [&] { instance->SetTransform(own); });
  }

  HRESULT get_Grounded(VARIANT_BOOL* grounded) override {
    KX_CLEAR_OUT(grounded);
    KX_REQUIRE(Instance(), E_FAIL);
    *grounded = Instance()->IsGrounded() ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  }

  HRESULT put_Grounded(VARIANT_BOOL grounded) override {
    RDxComponentInstance* instance = Instance();
    KX_REQUIRE(instance, E_FAIL);
    if (instance->IsGrounded() == (grounded != VARIANT_FALSE))
      return S_OK;
    return instance->Transact(L"Ground", [&] { instance->SetGrounded(grounded != VARIANT_FALSE); });
  }

  HRESULT get_MassProperties(MassProperties** properties) override {
    KX_CLEAR_OUT(properties);
    KX_REQUIRE(Instance(), E_FAIL);
    const CComQIPtr<_IKxTarvelonDocumentSupport> support(document_);
    KX_REQUIRE(support, E_FAIL);
    CComPtr<_IKxCalvoraPvtFactory> factory;
    KX_TRY(support->GetPrivateFactory(&factory));
    return factory->CreateMassProperties(&path_.PassiveOccurrencePath(), false,
                                         KX_IID_AND_OUT(properties));
  }

  HRESULT GetContextDocument(REFIID iid, void** document) override {
    return KxHandOut(Instance() ? document_.p : nullptr, iid, document);
  }

  HRESULT GetDefinitionDocument(REFIID iid, void** document) override {
    return KxHandOut(KxDocumentOf(path_.End()), iid, document);
  }

  HRESULT GetPath(FBxPath* path) override {
    KX_CLEAR_OUT(path);
    KX_REQUIRE(Instance(), E_FAIL);
    *path = path_;
    return S_OK;
  }

  HRESULT GetTransform(ZmGeMatrix3d* transform) override {
    KX_CLEAR_OUT(transform);
    const HRESULT found = RDxOccurrenceUtil::GetNetTransform(path_, *transform);
    // A path that no longer leads to its instance says whether it is deleted or closed.
    KX_REQUIRE(SUCCEEDED(found) || Instance(), found);
    return found;
  }

  HRESULT GetObject(KxObjectHandle* result) override {
    return KxGetValue(KxObjectHandle(Instance()), result);
  }

  HRESULT GetPathedObject(FBxPathedObject* result) override {
    KX_CLEAR_OUT(result);
    KX_REQUIRE(Instance(), E_FAIL);
    *result = FBxPathedObject(FBxIDedObject(Instance()), path_);
    return S_OK;
  }

  HRESULT GetDatabaseInterface(IUnknown** result) override {
    return GetContextDocument(IidOf<IKxDatabase>(), reinterpret_cast<void**>(result));
  }

  const GUID* GetTypeGuid() override { return &PrimaryType(); }

 private:
  // Null once it is deleted or closed, and a member that then fails with E_FAIL says which.
  RDxComponentInstance* Instance() const {
    const RDxOccurrencePath resolved = RDxOccurrenceUtil::GetPath(path_);
    RDxComponentInstance* instance = RDxOccurrenceUtil::GetInstance(resolved);
    if (!instance)
      NoteGone(resolved);
    return instance;
  }

  // The instance that places the occurrence, while the path leads to it, whether or not what it
  // places is still open: the path finds no instance below one whose document is closed.
  RDxComponentInstance* PlacingInstance() const {
    const RDxOccurrencePath resolved = RDxOccurrenceUtil::GetPath(path_);
    RDxComponentInstance* instance =
        resolved.IsEmpty() ? nullptr : resolved.GetInstances().back().get();
    if (!instance)
      NoteGone(resolved);
    return instance;
  }

  // A path that stops at an instance whose document is closed is gone with that document.
  static void NoteGone(const RDxOccurrencePath& resolved) {
    if (resolved.IsClosed())
      KxFailClosed();
    else
      KxFailGone();
  }

  const FBxPath path_;
  const CComPtr<IUnknown> document_;
};

class OccurrenceFactory final : public IKxOccurrenceFactory {
 public:
  explicit OccurrenceFactory(RSeDatabase& database) : database_(database) {}

  HRESULT GetOccurrence(const RDxPassiveOccPath& path, REFIID iid, void** result) override {
    KX_CLEAR_OUT(result);
    const FBxPath rooted = path.ConvertTo(database_);
    // An occurrence whose document is closed is said to be so, whoever asks for it; a path that
    // leads nowhere else stands for an occurrence that is gone.
    if (!rooted.End()) {
      const RDxOccurrencePath resolved = RDxOccurrenceUtil::GetPath(rooted);
      for (const RSeRef<RDxComponentInstance>& instance : resolved.GetInstances()) {
        if (instance && instance->IsComponentClosed())
          return KxFailOccurrenceClosed(*instance);
      }
    }
    KX_REQUIRE(rooted.End(), KxFailGone(E_INVALIDARG));
    return KxHandOut(occurrences_.GetOrCreate(path, rooted), iid, result);
  }

 private:
  RSeDatabase& database_;
  KxIdentityMap<RDxPassiveOccPath, CKxComponentOccurrence> occurrences_;
};

}  // namespace

std::shared_ptr<IKxOccurrenceFactory> KxMakeOccurrenceFactory(RSeDatabase& database) {
  return std::make_shared<OccurrenceFactory>(database);
}
