#pragma once

#include <string>

#include "core/automation.h"
#include "dwgsvc/underlay_operations.h"
#include "geomlib/matrix.h"
#include "idl/underlays/dwg.h"

class CKxImportedComponents;
class CKxImportedDWGComponentBase;

// A drawing to be laid under a model, held by its client until it is added: the file, the
// transformation and what the client gave of the rest of the placement.
class CKxTransientImportedDWGComponentDefinition final
    : public KxAutomation<KxObject, ImportedDWGComponentDefinition> {
 public:
  CKxTransientImportedDWGComponentDefinition(KxOwner owner, std::wstring fileName,
                                             const ZmGeMatrix3d& transform = {});

  LONG TypeCode() const override { return kImportedDWGComponentDefinitionObject; }
  const std::wstring& FileName() const { return fileName_; }
  const ZmGeMatrix3d& Transform() const { return transform_; }

  // What `Add` hands to the host: the file, the transformation and a body action it knows.
  HRESULT FillUnderlayData(KxDwgUnderlayData& data) const;

  KX_MEMBERS(ImportedDWGComponentDefinition);

 private:
  const std::wstring fileName_;
  ZmGeMatrix3d transform_;
  CComPtr<IDispatch> locate_;
  CComPtr<IDispatch> basePlane_;
  CComPtr<IDispatch> origin_;
  LONG bodyAction_ = kDWGKeepBodies;
};

// The placement of an underlay as the model has it, read and changed through the host at each
// call.
class CKxImportedDWGComponentDefinition final
    : public KxAutomation<KxObject, ImportedDWGComponentDefinition> {
 public:
  explicit CKxImportedDWGComponentDefinition(CKxImportedDWGComponentBase& owner);

  LONG TypeCode() const override { return kImportedDWGComponentDefinitionObject; }

  KX_MEMBERS(ImportedDWGComponentDefinition);

 private:
  CKxImportedDWGComponentBase& Component() const;
  // The underlay's present placement, for the host to change.
  HRESULT GetComponentData(KxDwgUnderlayData& data, IKxDwgUnderlayOperations*& operations) const;
  // E_FAIL unless the underlay stands in a part.
  HRESULT CheckPlacedInPart() const;
};

// The host's code of a body action that clients give: -1 for one that it does not know.
LONG KxDwgBodyActionCode(LONG action);
