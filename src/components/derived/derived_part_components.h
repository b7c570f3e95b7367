#pragma once

#include <vector>

#include "components/derived/derived_part_component.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "core/ref_context_key.h"

class CKxReferenceComponents;
class RDxNode;
class RDxPart;

// The parts derived into a part, in the order in which they were made. It makes the one object
// of each derived part in each context, for every area that hands one out.
class CKxDerivedPartComponents final
    : public KxCollection<KxAutomation<KxObject, DerivedPartComponents>, DerivedPartComponent,
                          RDxDerivedPart*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kDerivedPartComponentsObject; }

  CKxReferenceComponents& Hub() const;

  // The part itself: E_FAIL in a document of another kind.
  HRESULT GetPart(RDxPart*& part);
  HRESULT GetDerivedParts(std::vector<RDxDerivedPart*>& parts);

  HRESULT GetOrCreateComponent(RDxDerivedPart* part, IKxComponentOccurrence* occurrence,
                               CComPtr<CKxDerivedPartComponent>& component);
  HRESULT GetComponentObject(RDxDerivedPart* part, IKxComponentOccurrence* occurrence, REFIID iid,
                             void** result);

  HRESULT get_Parent(IDispatch** result) override;
  HRESULT get__NewEnum(IUnknown** result) override;
  HRESULT Add(DerivedPartDefinition* definition, DerivedPartComponent** result) override;
  HRESULT CreateDefinition(BSTR fullFileName, DerivedPartUniformScaleDef** result) override;
  HRESULT CreateUniformScaleDef(BSTR fullFileName, DerivedPartUniformScaleDef** result) override;
  HRESULT CreateTransformDef(BSTR fullFileName, DerivedPartTransformDef** result) override;
  HRESULT CreateCoordinateSystemDef(BSTR fullFileName,
                                    DerivedPartCoordinateSystemDef** result) override;
  HRESULT CreateDefinition2(BSTR fullFileName, DerivedPartUniformScaleDef** result) override;
  HRESULT CreateTransformDefinition(BSTR fullFileName, DerivedPartTransformDef** result) override;
  HRESULT CreateCoordinateSystemDefinition(BSTR fullFileName,
                                           DerivedPartCoordinateSystemDef** result) override;

 private:
  template <class Definition, class Interface>
  HRESULT CreateDefinitionOfKind(BSTR fullFileName, int deriveType, bool shareAware,
                                 Interface** result);
  HRESULT ListItems(Entries& parts) override { return GetDerivedParts(parts); }
  HRESULT WrapItem(RDxDerivedPart* const& part, DerivedPartComponent** result) override;

  KxCache<KxRefContextKey, CKxDerivedPartComponent> components_;
};

// The derived parts of the factory's part; null when memory is exhausted.
CComPtr<CKxDerivedPartComponents> KxGetDerivedPartComponents(CCalvoraPvtFactory& factory);

// The reference component that brought the node (a reference sketch, its geometry, a copied
// parameter or work feature), as seen in the context: S_OK with null for a node that no derived
// part brought.
HRESULT KxGetReferenceComponentOf(CCalvoraPvtFactory& factory, const RDxNode& node,
                                  IKxComponentOccurrence* occurrence, REFIID iid, void** result);
// The object of the source document that such a node was brought from: S_OK with null for one
// whose source is not known, or gone with its document.
HRESULT KxGetDerivedSourceOf(const RDxNode& node, REFIID iid, void** result);
// The object of an object of a source document, as that document hands it out: a block through
// the sketch that shows it.
HRESULT KxGetSourceObject(RDxNode& source, REFIID iid, void** result);
