/*
 * Wraps the records of one drawing block as automation objects, filed in a list for their kind and
 * in a generic list. Records come in by three ways: LoadAll takes the block and the blocks it
 * inserts, LoadKind takes this block's records of one kind, and ResolvePath wraps just what lies
 * along one path. All three go through AddEntity and note names in addedIndex_, and FindEntity
 * answers from those names and entityMap_. Blocks are shared by name through the component, so the
 * linking reference is the last one that reached the block.
 */
#include "underlays/dwg/block_definition.h"

#include "apikit/call_boundary.h"
#include "compmodel/underlays.h"
#include "idl/components.h"
#include "underlays/dwg/component.h"

// The component's drawing stamp is copied here and never changes. DetachDrawing counts the
// component's stamp up, so a block made at stamp 3 fails CheckCurrent once the component stands at
// 4.
CKxDWGBlockDefinition::CKxDWGBlockDefinition(CKxImportedDWGComponentBase& owner, std::wstring name,
                                             bool root)
    : KxAutomation(owner),
      drawingStamp_(owner.DrawingStamp()),
      name_(std::move(name)),
      root_(root) {}

CKxImportedDWGComponentBase& CKxDWGBlockDefinition::Component() const {
  return OwnerAs<CKxImportedDWGComponentBase>();
}

HRESULT CKxDWGBlockDefinition::CheckCurrent() const {
  // A component that is gone, or whose document is closed, says so first.
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(Component().GetGenerator(generator));
  KX_REQUIRE(Component().DrawingStamp() == drawingStamp_,
             KxFailBecause(E_FAIL,
                           L"the drawing that it was read from is no longer the "
                           L"underlay's"));
  return S_OK;
}

void CKxDWGBlockDefinition::AddName(const std::wstring& name) {
  // The insertion reports whether the name was new, so a name met again is not listed twice.
  if (addedIndex_.insert(name).second)
    addedNames_.push_back(name);
}

// A block that no reference has linked gives the empty path, which is the root's. Where several
// references insert the same block, the path runs through the one that linked it last.
KxDwgGeomPath CKxDWGBlockDefinition::OwnPath() const {
  return linking_ ? linking_->Path() : KxDwgGeomPath();
}

// Reads by path, so the answer depends on the path given and not on this block's name. The caller
// gets a pointer to records that it does not own.
HRESULT CKxDWGBlockDefinition::GetRecords(const KxDwgGeomPath& path,
                                          const std::vector<KxDwgRecord>*& records) const {
  records = nullptr;
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(Component().GetGenerator(generator));
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(Component().GetOperations(operations));
  return operations->GetBlockRecords(*generator, path, records);
}

template <class List>
HRESULT CKxDWGBlockDefinition::GetList(KxChild<List>& child, CComPtr<List>& list) {
  list = child.GetOrCreate(*this, this);
  return list ? S_OK : E_OUTOFMEMORY;
}

template <class List, class Interface>
HRESULT CKxDWGBlockDefinition::HandOutList(KxChild<List>& child, Interface** result) {
  KX_CLEAR_OUT(result);
  // Checked before the list is made or found, so that a block of a detached drawing fails instead
  // of handing out its old entities.
  KX_TRY(CheckCurrent());
  CComPtr<List> list;
  KX_TRY(GetList(child, list));
  return KxHandOut(list, result);
}

namespace {

// The record's wrapper in the list: the one of its name, or a new one.
template <class Wrapper, class List>
HRESULT AddToList(List& list, CKxImportedDWGComponentBase& component, const KxDwgRecord& record,
                  CKxDWGEntityBase* parent, CKxDWGEntityBase*& wrapper) {
  // Looked up first because the same record can arrive again, for instance by LoadKind and later
  // by LoadAll; both must end with one wrapper for the name.
  wrapper = list.FindByName(record.name);
  if (!wrapper) {
    wrapper = list.template Add<Wrapper>(list, component, record, LONG{-1}, parent,
                                         component.Occurrence());
  }
  return wrapper ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

HRESULT CKxDWGBlockDefinition::AddToKindList(const KxDwgRecord& record, const KxDwgGeomPath&,
                                             CKxDWGEntityBase*& wrapper) {
  wrapper = nullptr;
  CKxImportedDWGComponentBase& component = Component();
  // The parent of a new wrapper is whatever reference links the block at this moment, and null for
  // an unlinked block. A block must therefore be linked before its records are wrapped.
  CKxDWGEntityBase* parent = linking_;
  // The wrapper class is named at each call, while the list class is deduced from the child passed
  // in; a lambda takes explicit template arguments only through its operator().
  const auto add = [&]<class Wrapper, class List>(KxChild<List>& child) -> HRESULT {
    CComPtr<List> list;
    KX_TRY(GetList(child, list));
    return AddToList<Wrapper>(*list, component, record, parent, wrapper);
  };
  switch (record.type) {
    case KxDwgRecordType::kArc:
      return add.template operator()<CKxDWGArc>(arcs_);
    case KxDwgRecordType::kBlockReference:
      return add.template operator()<CKxDWGBlockReference>(blockReferences_);
    case KxDwgRecordType::kEllipticalArc:
      return add.template operator()<CKxDWGEllipticalArc>(ellipticalArcs_);
    case KxDwgRecordType::kLine:
      return add.template operator()<CKxDWGLine>(lines_);
    case KxDwgRecordType::kPolyline:
      return add.template operator()<CKxDWGPolyline>(polylines_);
    case KxDwgRecordType::kPolyline2D:
      return add.template operator()<CKxDWGPolyline2D>(polylines2D_);
    case KxDwgRecordType::kPolyline3D:
      return add.template operator()<CKxDWGPolyline3D>(polylines3D_);
    case KxDwgRecordType::kPloxSupportedProxy:
      return add.template operator()<CKxDWGPloxSupportedProxy>(ploxProxies_);
    case KxDwgRecordType::kPoint:
      return add.template operator()<CKxDWGPoint>(points_);
    case KxDwgRecordType::kSpline:
      return add.template operator()<CKxDWGSpline>(splines_);
    default:
      // A success code, so that a record without a list of its kind still reaches the generic list
      // in AddEntity; the wrapper stays null to tell the two cases apart.
      return S_FALSE;
  }
}

// Every record has a generic wrapper among the entities, and one of its kind where a list holds
// its kind; the entity map keeps the latter.
HRESULT CKxDWGBlockDefinition::AddEntity(const KxDwgRecord& record, const KxDwgGeomPath& path,
                                         CKxDWGEntityBase*& kindWrapper) {
  kindWrapper = nullptr;
  const HRESULT listed = AddToKindList(record, path, kindWrapper);
  KX_TRY(listed);
  // The first wrapper filed under a name stays, since try_emplace does not overwrite. A record
  // whose kind has no list gets no entry here, and FindEntity then fails for its name.
  if (kindWrapper)
    entityMap_.try_emplace(record.name, kindWrapper);
  CComPtr<CKxDWGEntitiesEnumerator> entities;
  KX_TRY(GetList(entities_, entities));
  // The generic wrapper is not passed on: callers get the wrapper of the kind, or null.
  CKxDWGEntityBase* generic = nullptr;
  return AddToList<CKxDWGEntity>(*entities, Component(), record, linking_, generic);
}

// A block being loaded is never entered again, so blocks that insert one another end. A block
// is read by its own name, and the block that a reference inserts by the reference's record, so
// that loading walks no path.
HRESULT CKxDWGBlockDefinition::LoadAll(const KxDwgGeomPath& path) {
  // The second flag ends cycles. If block A inserts B and B inserts A, the load runs A, then B,
  // then meets A still loading and returns at once.
  if (loaded_ || loading_)
    return S_OK;
  RDxDwgUnderlayGenerator* generator = nullptr;
  // Without a generator there is nothing to wrap, and this is not an error. The block stays marked
  // as not loaded, so a later call tries again.
  if (FAILED(Component().GetGenerator(generator)))
    return S_OK;
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(Component().GetOperations(operations));
  const std::vector<KxDwgRecord>* records = nullptr;
  KX_TRY(operations->GetNamedBlockRecords(*generator, name_, records));
  loading_ = true;
  // The loop runs in a lambda so that its early returns end here and loading_ is reset after a
  // failure too; otherwise the block would count as being loaded for good.
  const HRESULT loadedAll = [&] {
    for (const KxDwgRecord& record : *records) {
      CKxDWGEntityBase* wrapper = nullptr;
      KX_TRY(AddEntity(record, path, wrapper));
      auto* reference = dynamic_cast<CKxDWGBlockReference*>(wrapper);
      if (record.type == KxDwgRecordType::kBlockReference && reference) {
        const CComPtr<CKxDWGBlockDefinition> inserted =
            Component().GetOrCreateBlockDefinition(record.block);
        KX_REQUIRE(inserted, E_OUTOFMEMORY);
        reference->SetDefinition(inserted);
        // Must come before the inner load, which takes the linking reference as the parent of the
        // wrappers it makes.
        inserted->SetLinkingReference(reference);
        // A copy, so that the next record starts from this block's path again. With path {A} and a
        // reference B, the inserted block gets {A, B}.
        KxDwgGeomPath inner = path;
        inner.push_back(record.name);
        KX_TRY(inserted->LoadAll(inner));
      }
      AddName(record.name);
    }
    return S_OK;
  }();
  loading_ = false;
  KX_TRY(loadedAll);
  // Set only after every record has succeeded. After a failure the next call goes through all
  // records again and reuses the wrappers already in the lists.
  loaded_ = true;
  return S_OK;
}

// Unlike LoadAll, this stays within the block: inserted blocks are linked but their records are
// not wrapped. It also reads by the linking path, not by the block's name.
HRESULT CKxDWGBlockDefinition::LoadKind(LONG code) {
  if (loaded_)
    return S_OK;
  RDxDwgUnderlayGenerator* generator = nullptr;
  if (FAILED(Component().GetGenerator(generator)))
    return S_OK;
  const KxDwgGeomPath path = OwnPath();
  const std::vector<KxDwgRecord>* records = nullptr;
  KX_TRY(GetRecords(path, records));
  for (const KxDwgRecord& record : *records) {
    // The generic entity's code lets every record through; for other codes the record type's
    // number is compared directly, so the values of KxDwgRecordType must agree with the object
    // type codes.
    if (code != kDWGEntityObject && static_cast<LONG>(record.type) != code)
      continue;
    // A name that any of the loading ways has already noted is not wrapped again.
    if (HasName(record.name))
      continue;
    AddName(record.name);
    CKxDWGEntityBase* wrapper = nullptr;
    KX_TRY(AddEntity(record, path, wrapper));
    if (record.type == KxDwgRecordType::kBlockReference)
      LinkBlockReference(wrapper);
  }
  return S_OK;
}

// Finds the inserted block by the reference's path, where LoadAll uses the record's block name,
// and links both ways. Each failure gives null instead of an error code, so a caller that ignores
// the result keeps the reference unlinked.
CKxDWGBlockDefinition* CKxDWGBlockDefinition::LinkBlockReference(CKxDWGEntityBase* wrapper) {
  auto* reference = dynamic_cast<CKxDWGBlockReference*>(wrapper);
  if (!reference)
    return nullptr;
  RDxDwgUnderlayGenerator* generator = nullptr;
  IKxDwgUnderlayOperations* operations = nullptr;
  std::wstring block;
  if (FAILED(Component().GetGenerator(generator)) ||
      FAILED(Component().GetOperations(operations)) ||
      FAILED(operations->GetInsertedBlock(*generator, reference->Path(), block)))
    return nullptr;
  const CComPtr<CKxDWGBlockDefinition> inserted = Component().GetOrCreateBlockDefinition(block);
  if (!inserted)
    return nullptr;
  reference->SetDefinition(inserted);
  inserted->SetLinkingReference(reference);
  return inserted;
}

// A name that its block lacks is passed over; a path that ends on a block reference names the
// reference itself.
HRESULT CKxDWGBlockDefinition::ResolvePath(const KxDwgGeomPath& path, CKxDWGEntityBase*& entity,
                                           CKxDWGBlockDefinition*& definition) {
  entity = nullptr;
  definition = nullptr;
  KX_REQUIRE(!path.empty(), E_INVALIDARG);
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(Component().GetGenerator(generator));
  // The walk starts at the root block, whichever block it was called on, because the path is
  // counted from the root.
  CComPtr<CKxDWGBlockDefinition> current = Component().GetOrCreateBlockDefinition(L"");
  KX_REQUIRE(current, E_OUTOFMEMORY);
  // The path of the block whose records are read next. For {R1, L5} the first step reads the
  // records at the empty path and finds R1, and the second reads those at {R1} and finds L5.
  KxDwgGeomPath walking;
  for (std::size_t step = 0; step < path.size(); ++step) {
    const std::wstring& element = path[step];
    const std::vector<KxDwgRecord>* records = nullptr;
    KX_TRY(GetRecords(walking, records));
    walking.push_back(element);
    const auto found = std::ranges::find_if(
        *records, [&](const KxDwgRecord& record) { return record.name == element; });
    if (found == records->end())
      continue;
    current->AddName(element);
    CKxDWGEntityBase* wrapper = nullptr;
    KX_TRY(current->AddEntity(*found, walking, wrapper));
    // A reference in the middle of the path is entered, and the walk cannot go on if its block is
    // not found. One at the end is linked but not entered, so the definition returned is the block
    // that contains it.
    if (found->type == KxDwgRecordType::kBlockReference && step + 1 < path.size()) {
      current = current->LinkBlockReference(wrapper);
      KX_REQUIRE(current, E_FAIL);
    } else if (found->type == KxDwgRecordType::kBlockReference) {
      current->LinkBlockReference(wrapper);
    }
  }
  // Since missing names do not stop the walk, this is where a path with an unknown last name
  // fails.
  KX_REQUIRE(current->HasName(path.back()), E_FAIL);
  definition = current;
  // The name is known by now, so FindEntity answers from its map and does not call back into
  // ResolvePath.
  return current->FindEntity(path.back(), entity);
}

HRESULT CKxDWGBlockDefinition::FindEntity(const std::wstring& name, CKxDWGEntityBase*& entity) {
  entity = nullptr;
  // A noted name without a map entry belongs to a record whose kind has no list, and fails.
  if (HasName(name)) {
    const auto found = entityMap_.find(name);
    KX_REQUIRE(found != entityMap_.end(), E_FAIL);
    entity = found->second;
    return S_OK;
  }
  // After a full load an unknown name cannot be in the block, so the walk is spared. Before it,
  // the name is resolved by its path from the root, which wraps only what lies on the way.
  KX_REQUIRE(!loaded_, E_FAIL);
  KxDwgGeomPath path = OwnPath();
  path.push_back(name);
  CKxDWGBlockDefinition* definition = nullptr;
  return ResolvePath(path, entity, definition);
}

HRESULT CKxDWGBlockDefinition::get_Arcs(DWGArcsEnumerator** result) {
  return HandOutList(arcs_, result);
}

HRESULT CKxDWGBlockDefinition::get_BlockReferences(DWGBlockReferencesEnumerator** result) {
  return HandOutList(blockReferences_, result);
}

HRESULT CKxDWGBlockDefinition::get_EllipticalArcs(DWGEllipticalArcsEnumerator** result) {
  return HandOutList(ellipticalArcs_, result);
}

HRESULT CKxDWGBlockDefinition::get_Entities(DWGEntitiesEnumerator** result) {
  return HandOutList(entities_, result);
}

// Answers from a fixed field without CheckCurrent, so it still works on a block whose drawing was
// detached.
HRESULT CKxDWGBlockDefinition::get_IsRoot(VARIANT_BOOL* root) {
  return KxGetFlag(root_, root);
}

HRESULT CKxDWGBlockDefinition::get_Lines(DWGLinesEnumerator** result) {
  return HandOutList(lines_, result);
}

HRESULT CKxDWGBlockDefinition::get_Parent(ImportedDWGComponent** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  return KxHandOut(CComPtr<CKxImportedDWGComponentBase>(&Component()),
                   IidOf<ImportedDWGComponent>(), reinterpret_cast<void**>(result));
}

HRESULT CKxDWGBlockDefinition::get_Points(DWGPointsEnumerator** result) {
  return HandOutList(points_, result);
}

HRESULT CKxDWGBlockDefinition::get_Polylines(DWGPolylinesEnumerator** result) {
  return HandOutList(polylines_, result);
}

HRESULT CKxDWGBlockDefinition::get_Polylines2D(DWGPolylines2DEnumerator** result) {
  return HandOutList(polylines2D_, result);
}

HRESULT CKxDWGBlockDefinition::get_Polylines3D(DWGPolylines3DEnumerator** result) {
  return HandOutList(polylines3D_, result);
}

HRESULT CKxDWGBlockDefinition::get_Splines(DWGSplinesEnumerator** result) {
  return HandOutList(splines_, result);
}

// Kept for a later use: it answers nothing.
HRESULT CKxDWGBlockDefinition::get_Reserved(IDispatch**) {
  return E_FAIL;
}

HRESULT CKxDWGBlockDefinition::get_PloxSupportedProxies(
    DWGPloxSupportedProxiesEnumerator** result) {
  return HandOutList(ploxProxies_, result);
}

// A block has no twin apart from itself.
HRESULT CKxDWGBlockDefinition::get_NativeObject(DWGBlockDefinition** result) {
  KX_CLEAR_OUT(result);
  return E_NOTIMPL;
}

HRESULT CKxDWGBlockDefinition::get_ContainingOccurrence(ComponentOccurrence** result) {
  KX_CLEAR_OUT(result);
  // A component outside an assembly context has no occurrence to name, which is a failure here and
  // not a null result.
  KX_REQUIRE(Component().Occurrence(), E_FAIL);
  return KxHandOut(CComPtr<IKxComponentOccurrence>(Component().Occurrence()), result);
}
