#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "components/imported/imported_component.h"
#include "core/cache.h"
#include "core/child.h"
#include "idl/underlays/dwg.h"
#include "idl/underlays/dwg_serve.h"

class CKxDWGBlockDefinition;
class CKxImportedDWGComponentDefinition;
class CKxImportedDWGLayersEnumerator;
class IKxDwgUnderlayOperations;
class RDxDwgUnderlayGenerator;
class RDxFBxDwgUnderlayGeomObject;

// A drawing laid under a part or assembly: an imported component whose model is the drawing's
// tree of blocks, with its layers, crop and placement. It keeps the blocks by name, the root
// under the empty one; replacing the drawing or breaking its link detaches them, and what
// clients keep of the old drawing fails from then on.
class CKxImportedDWGComponentBase : public CKxImportedComponentBase {
 public:
  CKxImportedDWGComponentBase(CKxImportedComponents& owner, RDxDwgUnderlayGenerator* generator,
                              IKxComponentOccurrence* occurrence);

  LONG TypeCode() const override {
    return InContext() ? kImportedDWGComponentProxyObject : kImportedDWGComponentObject;
  }

  HRESULT GetGenerator(RDxDwgUnderlayGenerator*& generator) const;
  // The feature service's operations on underlays, for the present call.
  HRESULT GetOperations(IKxDwgUnderlayOperations*& operations) const;

  // Moves each time the drawing is detached; what was made of an older one is stale.
  std::uint64_t DrawingStamp() const { return drawingStamp_; }
  CComPtr<CKxDWGBlockDefinition> GetOrCreateBlockDefinition(const std::wstring& name);
  void DetachDrawing();

  // The entity, or the segment of a piece, that a pick on the drawing names.
  HRESULT GetEntityObject(const RDxFBxDwgUnderlayGeomObject& pick, REFIID iid, void** result);

  HRESULT get_RootBlockDefinition(DWGBlockDefinition** result);
  HRESULT get_CropRegion(Box2d** result);
  HRESULT Crop(Box2d* region);
  HRESULT get_UnderlayFlag(VARIANT_BOOL* flag);
  HRESULT put_UnderlayFlag(VARIANT_BOOL flag);
  HRESULT get_Layers(ImportedDWGLayersEnumerator** result);
  HRESULT get_Grounded(VARIANT_BOOL* grounded);
  HRESULT put_Grounded(VARIANT_BOOL grounded);
  HRESULT get_XYPlane(WorkPlane** result);
  HRESULT get_XZPlane(WorkPlane** result);
  HRESULT get_YZPlane(WorkPlane** result);
  HRESULT get_XAxis(WorkAxis** result);
  HRESULT get_YAxis(WorkAxis** result);
  HRESULT get_ZAxis(WorkAxis** result);
  HRESULT get_OriginPoint(WorkPoint** result);
  HRESULT get_RangeBox(Box** result);

  HRESULT GetPathedObject(FBxPathedObject* result) override;

 protected:
  HRESULT GetLinkedToFile(VARIANT_BOOL* linked) override;
  HRESULT GetName(BSTR* name) override;
  HRESULT GetHealthStatus(LONG* status) override;
  HRESULT GetClassFlag(VARIANT_BOOL* flag) override;
  HRESULT DeleteComponent() override;
  HRESULT BreakLink() override;
  HRESULT GetNativeObject(IKxReferenceKey** result) override;
  HRESULT GetDefinition(IDispatch** result) override;
  HRESULT SetDefinition(IDispatch* definition) override;
  HRESULT GetSuppressLinkToFile(VARIANT_BOOL* suppressed) override;
  HRESULT SetSuppressLinkToFile(VARIANT_BOOL suppressed) override;

 private:
  HRESULT GetWorkGeometry(std::size_t which, REFIID iid, void** result);

  bool rootLoaded_ = false;
  bool hasRoot_ = true;  // Breaking the link leaves no drawing to read.
  std::uint64_t drawingStamp_ = 0;
  KxCache<std::wstring, CKxDWGBlockDefinition, KxKeep::kWhileOwnerLives> blocks_;
  KxChild<CKxImportedDWGLayersEnumerator> layers_;
  KxChild<CKxImportedDWGComponentDefinition> definition_;
};

class CKxImportedDWGComponent final
    : public CKxImportedComponent<ImportedDWGComponent, ImportedDWGComponentProxy,
                                  CKxImportedDWGComponentBase> {
 public:
  using CKxImportedComponent::CKxImportedComponent;
};
