#pragma once

#include <vector>

#include "apikit/object_list.h"

#include "components/base/collector_link.h"
#include "idl/components/derived_parts.h"
#include "idl/components/derived_parts_serve.h"

class CKxDerivedPartComponents;
class IKxDerivedComponentOperations;
class RDxPart;

// A part derived from another: its link to the source, what it brought, and its definition.
class CKxDerivedPartComponentBase : public CKxCollectorLinkComponent<RDxDerivedPart> {
 public:
  CKxDerivedPartComponentBase(CKxDerivedPartComponents& owner, RDxDerivedPart* part,
                              IKxComponentOccurrence* occurrence);

  CKxDerivedPartComponents& Components() const;

  LONG TypeCode() const override;

  HRESULT get_DerivedSolidFeature(ReferenceFeature** result);
  HRESULT get_DerivedSketches(SketchesEnumerator** result);
  HRESULT get_DerivedFolder9Objects(ObjectsEnumerator** result);
  HRESULT get_SurfaceReferenceFeatures(ReferenceFeaturesEnumerator** result);
  HRESULT get_DerivedParameters(ParametersEnumerator** result);
  HRESULT get_Definition(DerivedPartDefinition** result);
  HRESULT put_Definition(DerivedPartDefinition* definition);
  HRESULT put_SuppressLinkToFile(VARIANT_BOOL suppressed);
  HRESULT get_DerivedSketches3D(Sketches3DEnumerator** result);
  HRESULT get_SolidReferenceFeatures(ReferenceFeaturesEnumerator** result);
  HRESULT get_DerivedqBindDefinitions(qBindDefinitionsEnumerator** result);
  HRESULT get_DerivedSketchBlockDefinitions(SketchBlockDefinitionsEnumerator** result);
  HRESULT get_DerivedSketchBlocks(SketchBlocksEnumerator** result);
  HRESULT Replace(BSTR fullFileName, NameValueMap* options);

 protected:
  HRESULT GetType(LONG* type) override;
  HRESULT GetParent(IDispatch** parent) override;
  HRESULT BreakLink() override;
  HRESULT GetNativeObject(IKxReferenceKey** result) override;

 private:
  // The objects of what the derived part brought, seen in the component's context.
  template <class Node>
  HRESULT ObjectsOf(const std::vector<Node*>& nodes, KxObjectList& objects);
  // Those objects in a fixed list of the enumerator's kind; S_OK and null for none.
  template <class Enumerator, class Node, class Interface>
  HRESULT EnumerateBrought(const std::vector<Node*>& nodes, Interface** result);

  HRESULT GetEditing(RDxDerivedPart*& derived, RDxPart*& part,
                     IKxDerivedComponentOperations*& operations) override;
};

class CKxDerivedPartComponent final
    : public CKxReferenceComponent<DerivedPartComponent, DerivedPartComponentProxy,
                                   CKxDerivedPartComponentBase> {
 public:
  using CKxReferenceComponent::CKxReferenceComponent;

 protected:
  // The Proxy twin is answered also where the component is seen directly.
  HRESULT InternalQueryInterface(REFIID iid, void** result) override {
    if (Offer<DerivedPartComponentProxy>(iid, result))
      return S_OK;
    return CKxReferenceComponent::InternalQueryInterface(iid, result);
  }
};
