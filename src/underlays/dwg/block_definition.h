#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/automation.h"
#include "core/child.h"
#include "underlays/dwg/lists.h"

class CKxDWGBlockReference;
class CKxImportedDWGComponentBase;

// A block of an underlay's drawing: its entities by kind, wrapped as they are first needed, and
// the block reference that last linked it. The root block is the one of the empty name.
class CKxDWGBlockDefinition final
    : public KxAutomation<KxObject, DWGBlockDefinition, DWGBlockDefinitionProxy> {
 public:
  CKxDWGBlockDefinition(CKxImportedDWGComponentBase& owner, std::wstring name, bool root);

  LONG TypeCode() const override { return kDWGBlockDefinitionObject; }

  CKxImportedDWGComponentBase& Component() const;
  const std::wstring& Name() const { return name_; }
  bool IsLoaded() const { return loaded_; }
  CKxDWGBlockReference* LinkingReference() const { return linking_; }
  void SetLinkingReference(CKxDWGBlockReference* reference) { linking_ = reference; }

  // E_FAIL once the drawing was detached or the underlay is gone.
  HRESULT CheckCurrent() const;

  // Wraps the block's records and those of the blocks that it inserts. `path` leads to the
  // block reference whose block this is: empty for the root.
  HRESULT LoadAll(const KxDwgGeomPath& path);
  // Wraps the block's records of one kind, or every record for the generic entity's code.
  HRESULT LoadKind(LONG code);
  HRESULT AddEntity(const KxDwgRecord& record, const KxDwgGeomPath& path,
                    CKxDWGEntityBase*& kindWrapper);
  CKxDWGBlockDefinition* LinkBlockReference(CKxDWGEntityBase* wrapper);
  // The wrapper and its block at the end of a path from the root.
  HRESULT ResolvePath(const KxDwgGeomPath& path, CKxDWGEntityBase*& entity,
                      CKxDWGBlockDefinition*& definition);
  HRESULT FindEntity(const std::wstring& name, CKxDWGEntityBase*& entity);
  bool HasName(const std::wstring& name) const { return addedIndex_.contains(name); }

  KX_MEMBERS(DWGBlockDefinitionProxy);
  HRESULT get_NativeObject(DWGBlockDefinition** result) override;
  HRESULT get_ContainingOccurrence(ComponentOccurrence** result) override;

 private:
  void AddName(const std::wstring& name);
  // The path that leads to this block: the linking reference's, or empty.
  KxDwgGeomPath OwnPath() const;
  HRESULT GetRecords(const KxDwgGeomPath& path, const std::vector<KxDwgRecord>*& records) const;

  template <class List>
  HRESULT GetList(KxChild<List>& child, CComPtr<List>& list);
  template <class List, class Interface>
  HRESULT HandOutList(KxChild<List>& child, Interface** result);
  // The list of the record's kind and its wrapper class, by the kind's table.
  HRESULT AddToKindList(const KxDwgRecord& record, const KxDwgGeomPath& path,
                        CKxDWGEntityBase*& wrapper);

  const std::uint64_t drawingStamp_;
  const std::wstring name_;
  const bool root_;
  bool loaded_ = false;
  bool loading_ = false;
  KxChild<CKxDWGArcsEnumerator> arcs_;
  KxChild<CKxDWGBlockReferencesEnumerator> blockReferences_;
  KxChild<CKxDWGEllipticalArcsEnumerator> ellipticalArcs_;
  KxChild<CKxDWGEntitiesEnumerator> entities_;
  KxChild<CKxDWGLinesEnumerator> lines_;
  KxChild<CKxDWGPolylinesEnumerator> polylines_;
  KxChild<CKxDWGPolylines2DEnumerator> polylines2D_;
  KxChild<CKxDWGPolylines3DEnumerator> polylines3D_;
  KxChild<CKxDWGPointsEnumerator> points_;
  KxChild<CKxDWGSplinesEnumerator> splines_;
  KxChild<CKxDWGPloxSupportedProxiesEnumerator> ploxProxies_;
  // In the order they were added, and an index beside them for the lookups.
  std::vector<std::wstring> addedNames_;
  std::unordered_set<std::wstring> addedIndex_;
  std::unordered_map<std::wstring, CKxDWGEntityBase*> entityMap_;
  CKxDWGBlockReference* linking_ = nullptr;
};
