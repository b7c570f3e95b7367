#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/automation.h"
#include "core/cache.h"
#include "idl/underlays/dwg.h"

class CKxImportedDWGComponentBase;
class CKxImportedDWGLayersEnumerator;

// A layer of an underlay's drawing: one of the layer styles that the underlay keeps, by its place.
class CKxImportedDWGLayer final : public KxAutomation<KxObject, ImportedDWGLayer> {
 public:
  CKxImportedDWGLayer(CKxImportedDWGLayersEnumerator& owner, std::size_t index, std::wstring name);

  LONG TypeCode() const override { return kImportedDWGLayerObject; }
  const std::wstring& Name() const { return name_; }

  KX_MEMBERS(ImportedDWGLayer);

 private:
  CKxImportedDWGLayersEnumerator& Layers() const;

  const std::size_t index_;
  const std::wstring name_;
};

// The layers of an underlay's drawing as they were when first asked for; a style name given twice
// makes one layer.
class CKxImportedDWGLayersEnumerator final
    : public KxAutomation<KxObject, ImportedDWGLayersEnumerator> {
 public:
  CKxImportedDWGLayersEnumerator(CKxImportedDWGComponentBase& owner, std::uint64_t drawingStamp);

  LONG TypeCode() const override { return kImportedDWGLayersEnumeratorObject; }
  CKxImportedDWGComponentBase& Component() const;
  // E_FAIL once the drawing was detached or the underlay is gone.
  HRESULT CheckCurrent() const;

  HRESULT AddLayer(std::size_t index, const std::wstring& name);

  KX_MEMBERS(ImportedDWGLayersEnumerator);

 private:
  const std::uint64_t drawingStamp_;
  std::vector<CKxImportedDWGLayer*> layers_;
  KxCache<std::size_t, CKxImportedDWGLayer, KxKeep::kWhileOwnerLives> held_;
};
