#pragma once

#include <vector>

#include "asmmodel/qbind/qbind.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "core/ref_context_key.h"
#include "idl/assembly/qbind.h"

class CKxqBindDefinitionBase;

// The connection halves of a part or an assembly, and the one object of each half as seen
// directly or through each occurrence of the document.
class CKxqBindDefinitions final
    : public KxCollection<KxAutomation<KxObject, qBindDefinitions>, qBindDefinition,
                          RDxCompInterfaceDefinition*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kqBindDefinitionsObject; }

  // E_FAIL for a half of no kind that has a class.
  HRESULT GetOrCreateDefinitionObject(RDxCompInterfaceDefinition& definition,
                                      IKxComponentOccurrence* context, REFIID iid, void** result);
  HRESULT GetComponent(RDxFragment*& component);

  HRESULT AddAngleDefinition(IUnknown* entity, VARIANT_BOOL flag, VARIANT angle, VARIANT bias,
                             BSTR name, VARIANT strings, AngleqBindDefinition** result);
  HRESULT AddCompositeDefinition(IUnknown* members, BSTR name, VARIANT strings,
                                 CompositeqBindDefinition** result);
  HRESULT AddFlushDefinition(IUnknown* entity, VARIANT offset, VARIANT bias, BSTR name,
                             VARIANT strings, FlushqBindDefinition** result);
  HRESULT AddMateDefinition(IUnknown* entity, VARIANT offset, LONG geometryType, VARIANT bias,
                            BSTR name, VARIANT strings, MateqBindDefinition** result);
  HRESULT AddInsertDefinition(IUnknown* entity, VARIANT_BOOL flag, VARIANT offset, VARIANT bias,
                              BSTR name, VARIANT strings, InsertqBindDefinition** result);
  HRESULT AddRotateRotateDefinition(IUnknown* entity, VARIANT ratio, VARIANT_BOOL flag,
                                    VARIANT bias, BSTR name, VARIANT strings,
                                    RotateRotateqBindDefinition** result);
  HRESULT AddRotateTranslateDefinition(IUnknown* entity, VARIANT distance, VARIANT_BOOL flag,
                                       VARIANT bias, BSTR name, VARIANT strings,
                                       RotateTranslateqBindDefinition** result);
  HRESULT AddTangentDefinition(IUnknown* entity, VARIANT_BOOL flag, VARIANT offset, VARIANT bias,
                               BSTR name, VARIANT strings, TangentqBindDefinition** result);

 private:
  HRESULT ListItems(std::vector<RDxCompInterfaceDefinition*>& definitions) override;
  HRESULT WrapItem(RDxCompInterfaceDefinition* const& definition,
                   qBindDefinition** result) override;

  // What the single-entity Adds share; `flag` is the client's, and a mate gives its kind of
  // entity.
  HRESULT Add(RDxInterfaceKind kind, IUnknown* entity, const VARIANT& value, bool flag,
              const VARIANT& bias, BSTR name, const VARIANT& strings, REFIID iid, void** result,
              const LONG* geometryType = nullptr);

  KxCache<KxRefContextKey, CKxqBindDefinitionBase> definitions_;
};

// A list of strings that a client gives: left out, it is empty; otherwise a one-dimensional array
// of strings, else E_INVALIDARG.
HRESULT KxReadStringList(const VARIANT& list, bool missingIsEmpty, std::wstring_view argument,
                         std::vector<std::wstring>& strings);
// The point near which a half or an entity holds: the origin when none is given.
HRESULT KxReadBiasPoint(const VARIANT& value, std::wstring_view argument, ZmGePoint3d& point);
// The halves as a fixed list, in their order.
HRESULT KxMakeqBindDefinitionsEnumerator(const std::vector<CComPtr<qBindDefinition>>& definitions,
                                         qBindDefinitionsEnumerator** result);
// The connection half that a client's object stands for, as the object sees it; E_FAIL for any
// other object.
HRESULT KxqBindDefinitionOf(IUnknown* object, FBxPathedObject& pathed,
                            RDxCompInterfaceDefinition*& definition);
