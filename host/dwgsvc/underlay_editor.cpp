/*
 * Carries out edits and queries on drawings laid under a fragment. An edit checks its arguments
 * and then changes the generator inside a named transaction; deletion goes through DeleteNodes
 * instead. Placement data makes a round trip: ReadPlacement fills it, and ApplyPlacement or
 * ReplaceDrawing writes it back through SetPlacementInputs. Queries about the content find the
 * drawing by the generator's file name and start at its root block, unless a block is asked for by
 * name. Record lists are handed out as pointers into the drawing, not as copies.
 */
#include "dwgsvc/underlay_editor.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "apikit/early_return.h"
#include "compmodel/underlays.h"
#include "dsgmodel/geometry3.h"
#include "dwgsvc/placement_inputs.h"
#include "geomlib/bound_block.h"
#include "geomlib/plane.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/param_util.h"
#include "worksvc/input_geometry.h"

namespace {

// Where the names of a path lead in a drawing: the block reached, and the placement of that
// block in the drawing's root.
struct KxDwgWalk {
  // Not owned: it points at the record list that the drawing holds.
  const std::vector<KxDwgRecord>* block = nullptr;
  ZmGeMatrix3d placement;
};

// The first record of that name wins. The result points into the block's vector, so it must not be
// kept across a change to that vector.
const KxDwgRecord* FindRecord(const std::vector<KxDwgRecord>& block, const std::wstring& name) {
  const auto found =
      std::ranges::find_if(block, [&](const KxDwgRecord& record) { return record.name == name; });
  return found == block.end() ? nullptr : &*found;
}

// Follows the names in [begin, end) from the root block down through block references. An empty
// range gives the root block with the identity placement. It fails with E_FAIL if the drawing, its
// root or an inserted block can't be found.
HRESULT Walk(const RDxDwgUnderlayGenerator& generator, KxDwgGeomPath::const_iterator begin,
             KxDwgGeomPath::const_iterator end, KxDwgWalk& walk) {
  const KxDwgDrawing* drawing = KxDwgDrawing::Find(generator.GetDwgFile());
  KX_REQUIRE(drawing, E_FAIL);
  walk = {drawing->FindBlock(KxDwgDrawing::kRootBlock), ZmGeMatrix3d()};
  KX_REQUIRE(walk.block, E_FAIL);
  for (auto name = begin; name != end; ++name) {
    const KxDwgRecord* record = FindRecord(*walk.block, *name);
    // A name that is unknown here, or that belongs to a record other than a block reference, does
    // not end the walk: it stays in the same block and goes on with the next name.
    if (!record || record->type != KxDwgRecordType::kBlockReference)
      continue;
    const std::vector<KxDwgRecord>* inserted = drawing->FindBlock(record->block);
    KX_REQUIRE(inserted, E_FAIL);
    // The inner placement stands on the right because it applies to a point first. With an outer
    // scale of 2 and an inner move of 5 along X, a point at x = 1 goes to 6 and then to 12; the
    // other order would give 7.
    walk = {inserted, walk.placement * record->placement};
  }
  return S_OK;
}

// The record at the end of a path, and the placement of the block that holds it.
HRESULT FindLast(const RDxDwgUnderlayGenerator& generator, const KxDwgGeomPath& path,
                 const KxDwgRecord*& record, ZmGeMatrix3d& placement) {
  record = nullptr;
  // An empty path has no last name, and path.end() - 1 below would not be valid.
  KX_REQUIRE(!path.empty(), E_FAIL);
  KxDwgWalk walk;
  // The last name is left out, so the placement is that of the block holding the record, even when
  // the record is itself a block reference.
  KX_TRY(Walk(generator, path.begin(), path.end() - 1, walk));
  record = FindRecord(*walk.block, path.back());
  placement = walk.placement;
  return record ? S_OK : E_FAIL;
}

// Grows the box by one geometry, placed by the matrix.
HRESULT AddToBox(const KxDwgGeometry& geometry, const ZmGeMatrix3d& placement,
                 ZmGeBoundBlock3d& box) {
  switch (geometry.kind) {
    // Block references and complex records carry no geometry of their own, so this is not a
    // failure.
    case KxDwgGeometryKind::kNone:
      return S_OK;
    case KxDwgGeometryKind::kPoint:
      box.add(placement * geometry.point);
      return S_OK;
    case KxDwgGeometryKind::kCircArc:
    case KxDwgGeometryKind::kEllipArc:
    case KxDwgGeometryKind::kLineSeg: {
      KX_REQUIRE(geometry.curve, E_FAIL);
      // The curve belongs to the drawing's record and transformBy changes a curve in place, so a
      // copy is placed instead.
      std::unique_ptr<ZmGeCurve3d> placed = geometry.curve->clone();
      placed->transformBy(placement);
      box.add(placed->orthoBoundBlock());
      return S_OK;
    }
    // A kind that is not measured here fails the whole range box instead of leaving a box that is
    // too small.
    default:
      return E_FAIL;
  }
}

// Blocks that insert one another are measured once on each way down.
HRESULT AddBlockToBox(const KxDwgDrawing& drawing, const std::wstring& name,
                      const ZmGeMatrix3d& placement, std::set<std::wstring>& entered,
                      ZmGeBoundBlock3d& box) {
  const std::vector<KxDwgRecord>* block = drawing.FindBlock(name);
  KX_REQUIRE(block, E_FAIL);
  // The set holds the blocks on the current way down. Meeting one of them again adds nothing and
  // counts as success, which ends the recursion when A inserts B and B inserts A.
  KX_REQUIRE(entered.insert(name).second, S_OK);
  for (const KxDwgRecord& record : *block) {
    KX_TRY(AddToBox(record.geometry, placement, box));
    for (const KxDwgGeometry& piece : record.pieces)
      KX_TRY(AddToBox(piece, placement, box));
    if (record.type == KxDwgRecordType::kBlockReference)
      KX_TRY(AddBlockToBox(drawing, record.block, placement * record.placement, entered, box));
  }
  // Leaving the block frees its name for the next reference. If a block is inserted at x = 0 and
  // again at x = 100, both places must count; without this line the second would be skipped.
  entered.erase(name);
  return S_OK;
}

// Pairs each layer style with its visibility, all visible at first. The order of the styles is
// kept, as SetLayerVisible picks a layer by its index.
std::vector<std::pair<std::wstring, bool>> LayersOf(const KxDwgDrawing& drawing) {
  std::vector<std::pair<std::wstring, bool>> layers;
  for (const std::wstring& style : drawing.LayerStyles())
    layers.emplace_back(style, true);
  return layers;
}

// Makes one named work object that depends on the generator and that the user can't delete. The
// trailing arguments go to Create as they are: an axis index for planes and axes, nothing for the
// origin point.
template <class Geometry, class... Arguments>
void AddWorkGeometry(RDxFragment& fragment, RDxDwgUnderlayGenerator& generator, const wchar_t* name,
                     Arguments... arguments) {
  Geometry* geometry = fragment.Create<Geometry>(arguments...);
  geometry->SetName(name);
  geometry->SetWorkFlag(RDxWorkFlag::kWork, true);
  geometry->SetWorkFlag(RDxWorkFlag::kDwg, true);
  geometry->SetNonUserDeletable(true);
  geometry->AddDependency(&generator);
  geometry->ShowInBrowser(&generator);
}

// Axes are numbered X = 0, Y = 1, Z = 2. A plane takes the number of the axis missing from its
// name, its normal, so the XY plane gets 2 and the YZ plane 0.
void MakeWorkGeometry(RDxFragment& fragment, RDxDwgUnderlayGenerator& generator) {
  AddWorkGeometry<RDxDwgUnderlayPlane>(fragment, generator, L"XY Plane", 2);
  AddWorkGeometry<RDxDwgUnderlayPlane>(fragment, generator, L"XZ Plane", 1);
  AddWorkGeometry<RDxDwgUnderlayPlane>(fragment, generator, L"YZ Plane", 0);
  AddWorkGeometry<RDxDwgUnderlayAxis>(fragment, generator, L"X Axis", 0);
  AddWorkGeometry<RDxDwgUnderlayAxis>(fragment, generator, L"Y Axis", 1);
  AddWorkGeometry<RDxDwgUnderlayAxis>(fragment, generator, L"Z Axis", 2);
  AddWorkGeometry<RDxDwgUnderlayPoint>(fragment, generator, L"Origin");
}

// What places an underlay stands in its own fragment.
bool ArePlacementInputsOf(const KxDwgUnderlayData& data, const RDxFragment* fragment) {
  // A null input passes, since each of the three is optional.
  return (!data.basePlane || data.basePlane->GetFragment() == fragment) &&
         (!data.originPoint || data.originPoint->GetFragment() == fragment) &&
         (!data.rotation || data.rotation->GetFragment() == fragment);
}

// Tells whether the generator is still alive and in a fragment. The edits of an existing underlay
// ask this before they open a transaction.
bool IsPlaced(const RDxDwgUnderlayGenerator& generator) {
  return !generator.IsDeleted() && generator.GetFragment();
}

// Within the edit's transaction: sets what the data places the underlay on, first making geometry
// that follows what is given anew.
void SetPlacementInputs(RDxFragment& fragment, RDxDwgUnderlayGenerator& generator,
                        const KxDwgUnderlayData& data) {
  // What is given anew wins over the plane, origin or rotation already in the data.
  RDxPlane* plane =
      data.newBasePlane ? KxDwgBasePlaneOf(fragment, *data.newBasePlane) : data.basePlane;
  RDxPoint3* origin = data.newOrigin ? KxDwgOriginOf(fragment, *data.newOrigin) : data.originPoint;
  RDxReal* rotation = data.rotation;
  if (data.newRotation) {
    // On success the new angle parameter replaces data.rotation in the local variable; the
    // caller's data is not changed.
    const HRESULT made = RDxParamUtil::MakeModelParameter(fragment, *data.newRotation,
                                                          RDxUnitKind::kAngle, rotation);
    // The body of a transaction returns no HRESULT, so a refused rotation has to leave it through
    // this call.
    KxRequireInput(SUCCEEDED(made));
  }
  // Nulls are passed on too, so a field left empty is not taken to mean that the earlier input
  // stays.
  generator.SetPlacementInputs(plane, origin, rotation);
}

}  // namespace

// Looks the drawing up by data.fileName, checks the placement, then makes the generator and its
// work geometry in one transaction. data.generator is the output: it is null after a failure.
HRESULT KxDwgUnderlayEditor::CreateUnderlay(RDxFragment& fragment, KxDwgUnderlayData& data) {
  data.generator = nullptr;
  const KxDwgDrawing* drawing = KxDwgDrawing::Find(data.fileName);
  KX_REQUIRE(drawing && !drawing->IsSavedByHost(), E_INVALIDARG);
  // The transform must have an inverse, because GetCropCorner uses it to get back to the drawing's
  // own coordinates.
  KX_REQUIRE(data.transform.isFinite() && !data.transform.isSingular(), E_INVALIDARG);
  KX_REQUIRE(ArePlacementInputsOf(data, &fragment), E_INVALIDARG);
  KX_TRY(KxDwgRequireInputsOf(fragment, data));
  // Held in a local variable until the transaction has succeeded, so the caller never gets a
  // generator from one that failed.
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(fragment.Transact(L"Underlay", [&] {
    generator = fragment.Create<RDxDwgUnderlayGenerator>();
    generator->SetName(data.fileName);
    generator->SetDwgFile(data.fileName);
    generator->SetTransform(data.transform);
    generator->SetLayers(LayersOf(*drawing));
    // Only the value 2 sets the flag. Here any other value, negative ones included, clears it.
    generator->SetFlag(RDxDwgUnderlayGenerator::kBodyActionFlag, data.bodyAction == 2);
    generator->ShowInBrowser();
    SetPlacementInputs(fragment, *generator, data);
    generator->SetLocatePath(data.locatePath);
    // Comes after the generator is made, as each work object takes it as its dependency.
    MakeWorkGeometry(fragment, *generator);
  }));
  data.generator = generator;
  return S_OK;
}

// Within this class only ReplaceDrawing takes the break back.
HRESULT KxDwgUnderlayEditor::BreakLink(RDxDwgUnderlayGenerator& generator) {
  KX_REQUIRE(IsPlaced(generator), E_FAIL);
  return generator.Transact(L"Break Link", [&] { generator.SetBreakLink(true); });
}

// Puts an existing underlay in a new place but keeps its drawing, layers and crop. The inputs are
// checked against the generator's own fragment.
HRESULT KxDwgUnderlayEditor::ApplyPlacement(const KxDwgUnderlayData& data) {
  KX_REQUIRE(data.generator && IsPlaced(*data.generator), E_FAIL);
  KX_REQUIRE(data.transform.isFinite() && !data.transform.isSingular(), E_INVALIDARG);
  KX_REQUIRE(ArePlacementInputsOf(data, data.generator->GetFragment()), E_INVALIDARG);
  KX_TRY(KxDwgRequireInputsOf(*data.generator->GetFragment(), data));
  return data.generator->Transact(L"Place Underlay", [&] {
    data.generator->SetTransform(data.transform);
    SetPlacementInputs(*data.generator->GetFragment(), *data.generator, data);
    data.generator->SetLocatePath(data.locatePath);
    data.generator->Touch();
    // A negative value keeps the flag. As ReadPlacement hands out -1, data that is read, moved and
    // applied leaves the body action alone; 2 sets the flag, and 0 or 1 clears it.
    if (data.bodyAction >= 0)
      data.generator->SetFlag(RDxDwgUnderlayGenerator::kBodyActionFlag, data.bodyAction == 2);
  });
}

// Lays another drawing under the model with the same generator, so the work geometry that depends
// on it stays in use.
HRESULT KxDwgUnderlayEditor::ReplaceDrawing(const KxDwgUnderlayData& data) {
  KX_REQUIRE(data.generator && IsPlaced(*data.generator), E_FAIL);
  const KxDwgDrawing* drawing = KxDwgDrawing::Find(data.fileName);
  KX_REQUIRE(drawing && !drawing->IsSavedByHost(), E_INVALIDARG);
  KX_REQUIRE(data.transform.isFinite() && !data.transform.isSingular(), E_INVALIDARG);
  KX_TRY(KxDwgRequireInputsOf(*data.generator->GetFragment(), data));
  return data.generator->Transact(L"Replace Underlay", [&] {
    data.generator->SetDwgFile(data.fileName);
    data.generator->SetTransform(data.transform);
    // Layers, crop and broken link belonged to the former drawing. The layers are listed afresh
    // and all visible, even those whose names had been hidden before.
    data.generator->SetLayers(LayersOf(*drawing));
    data.generator->ClearCrop();
    data.generator->SetBreakLink(false);
    SetPlacementInputs(*data.generator->GetFragment(), *data.generator, data);
    data.generator->SetLocatePath(data.locatePath);
    data.generator->Touch();
  });
}

HRESULT KxDwgUnderlayEditor::SetBodyAction(const KxDwgUnderlayData& data) {
  KX_REQUIRE(data.generator && IsPlaced(*data.generator), E_FAIL);
  return data.generator->Transact(L"Body Action", [&] {
    if (data.bodyAction >= 0)
      data.generator->SetFlag(RDxDwgUnderlayGenerator::kBodyActionFlag, data.bodyAction == 2);
  });
}

// Fills the data so that it can be edited and given back to ApplyPlacement or ReplaceDrawing.
HRESULT KxDwgUnderlayEditor::ReadPlacement(RDxDwgUnderlayGenerator& generator,
                                           KxDwgUnderlayData& data) {
  KX_REQUIRE(IsPlaced(generator), E_FAIL);
  data.fileName = generator.GetDwgFile();
  data.transform = generator.GetTransform();
  data.generator = &generator;
  data.bodyAction = -1;
  data.basePlane = generator.GetBasePlane();
  data.originPoint = generator.GetOriginPoint();
  // The "new" fields are emptied because SetPlacementInputs prefers them; a leftover one would
  // make fresh geometry instead of keeping the present input.
  data.newBasePlane.reset();
  data.newOrigin.reset();
  data.rotation = generator.GetRotationParameter();
  data.newRotation.reset();
  data.locatePath = generator.GetLocatePath();
  return S_OK;
}

HRESULT KxDwgUnderlayEditor::SetCrop(RDxDwgUnderlayGenerator& generator, const ZmGePoint3d& first,
                                     const ZmGePoint3d& second) {
  KX_REQUIRE(IsPlaced(generator), E_FAIL);
  KX_REQUIRE(first.isFinite() && second.isFinite(), E_INVALIDARG);
  return generator.Transact(L"Crop", [&] { generator.SetCrop(first, second); });
}

// Having no crop is a failure here, not a call without effect.
HRESULT KxDwgUnderlayEditor::DeleteCrop(RDxDwgUnderlayGenerator& generator) {
  KX_REQUIRE(IsPlaced(generator) && generator.IsCropped(), E_FAIL);
  return generator.Transact(L"Delete Crop", [&] { generator.ClearCrop(); });
}

// Takes the generator's corner back through the inverse transform. With an underlay moved by 10
// along X, a corner at (12, 5, 0) is reported as (2, 5, 0).
HRESULT KxDwgUnderlayEditor::GetCropCorner(const RDxDwgUnderlayGenerator& generator, bool first,
                                           ZmGePoint3d& corner) {
  KX_REQUIRE(IsPlaced(generator) && generator.IsCropped(), E_FAIL);
  corner = generator.GetTransform().inverse() * generator.GetCropCorner(first);
  return S_OK;
}

HRESULT KxDwgUnderlayEditor::GetUnderlayFlag(const RDxDwgUnderlayGenerator& generator, LONG& flag) {
  KX_REQUIRE(IsPlaced(generator), E_FAIL);
  flag = generator.GetUnderlayFlag();
  return S_OK;
}

HRESULT KxDwgUnderlayEditor::SetUnderlayFlag(RDxDwgUnderlayGenerator& generator, bool flag) {
  KX_REQUIRE(IsPlaced(generator), E_FAIL);
  return generator.Transact(L"Underlay Flag", [&] { generator.SetUnderlayFlag(flag ? 1 : 0); });
}

// Copies the layer list, changes one entry and sets the whole list again, so the indexes of the
// others stay the same. An index equal to the number of layers is already out of range.
HRESULT KxDwgUnderlayEditor::SetLayerVisible(RDxDwgUnderlayGenerator& generator, std::size_t layer,
                                             bool visible) {
  KX_REQUIRE(IsPlaced(generator), E_FAIL);
  KX_REQUIRE(layer < generator.GetLayers().size(), E_INVALIDARG);
  std::vector<std::pair<std::wstring, bool>> layers = generator.GetLayers();
  layers[layer].second = visible;
  return generator.Transact(L"Layer Visibility", [&] { generator.SetLayers(std::move(layers)); });
}

HRESULT KxDwgUnderlayEditor::SetGrounded(RDxDwgUnderlayGenerator& generator, bool grounded) {
  KX_REQUIRE(IsPlaced(generator), E_FAIL);
  return generator.Transact(L"Grounded", [&] { generator.SetGrounded(grounded); });
}

HRESULT KxDwgUnderlayEditor::SetSuppressLink(RDxDwgUnderlayGenerator& generator, bool suppressed) {
  KX_REQUIRE(IsPlaced(generator), E_FAIL);
  return generator.Transact(L"Suppress Link", [&] { generator.SetSuppressLink(suppressed); });
}

// Afterwards IsPlaced turns the generator down, so further edits through it give E_FAIL.
HRESULT KxDwgUnderlayEditor::DeleteUnderlay(RDxDwgUnderlayGenerator& generator) {
  KX_REQUIRE(IsPlaced(generator), E_FAIL);
  return RDxFragment::DeleteNodes({&generator});
}

// Walks the whole path, the last name included, so a path that ends in a block reference gives the
// records of the inserted block. An empty path gives the root's records; on failure the pointer is
// null.
HRESULT KxDwgUnderlayEditor::GetBlockRecords(const RDxDwgUnderlayGenerator& generator,
                                             const KxDwgGeomPath& path,
                                             const std::vector<KxDwgRecord>*& records) {
  records = nullptr;
  KxDwgWalk walk;
  KX_TRY(Walk(generator, path.begin(), path.end(), walk));
  records = walk.block;
  return S_OK;
}

HRESULT KxDwgUnderlayEditor::GetNamedBlockRecords(const RDxDwgUnderlayGenerator& generator,
                                                  const std::wstring& block,
                                                  const std::vector<KxDwgRecord>*& records) {
  records = nullptr;
  const KxDwgDrawing* drawing = KxDwgDrawing::Find(generator.GetDwgFile());
  KX_REQUIRE(drawing, E_FAIL);
  records = drawing->FindBlock(block);
  return records ? S_OK : E_FAIL;
}

HRESULT KxDwgUnderlayEditor::GetInsertedBlock(const RDxDwgUnderlayGenerator& generator,
                                              const KxDwgGeomPath& path, std::wstring& block) {
  block.clear();
  // The root is not inserted by any record, so its name is given as empty. The walk only checks
  // that the drawing and its root are there.
  if (path.empty()) {
    KxDwgWalk walk;
    return Walk(generator, path.begin(), path.end(), walk);
  }
  const KxDwgRecord* record = nullptr;
  ZmGeMatrix3d placement;
  KX_TRY(FindLast(generator, path, record, placement));
  KX_REQUIRE(record->type == KxDwgRecordType::kBlockReference, E_FAIL);
  block = record->block;
  return S_OK;
}

// The keys are the positions of the pieces, from 0. A record without pieces gives an empty map and
// S_OK.
HRESULT KxDwgUnderlayEditor::GetPieces(const RDxDwgUnderlayGenerator& generator,
                                       const KxDwgGeomPath& path,
                                       std::map<LONG, KxDwgGeometry>& pieces) {
  pieces.clear();
  const KxDwgRecord* record = nullptr;
  ZmGeMatrix3d placement;
  KX_TRY(FindLast(generator, path, record, placement));
  for (std::size_t index = 0; index < record->pieces.size(); ++index)
    pieces.emplace(static_cast<LONG>(index), record->pieces[index]);
  return S_OK;
}

HRESULT KxDwgUnderlayEditor::GetNetTransform(const RDxDwgUnderlayGenerator& generator,
                                             const KxDwgGeomPath& path, ZmGeMatrix3d& transform) {
  const KxDwgRecord* record = nullptr;
  ZmGeMatrix3d placement;
  KX_TRY(FindLast(generator, path, record, placement));
  // A point goes from its block to the drawing's root and then into the model. With the underlay
  // moved by 100 along X and the holding block by 10, the net move is 110. If the last record is a
  // block reference, its own placement is not counted.
  transform = generator.GetTransform() * placement;
  return S_OK;
}

// The corners are both input and output: the drawing's box, in model coordinates, is joined with
// the box they already span, so the caller must set them first. A range of 5 to 20 and a drawing
// from 0 to 10 give 0 to 20.
HRESULT KxDwgUnderlayEditor::GetRangeBox(const RDxDwgUnderlayGenerator& generator,
                                         ZmGePoint3d& minimum, ZmGePoint3d& maximum) {
  const KxDwgDrawing* drawing = KxDwgDrawing::Find(generator.GetDwgFile());
  KX_REQUIRE(drawing, E_FAIL);
  ZmGeBoundBlock3d box;
  std::set<std::wstring> entered;
  KX_TRY(AddBlockToBox(*drawing, KxDwgDrawing::kRootBlock, generator.GetTransform(), entered, box));
  // With nothing to measure, the caller's corners stay as they were.
  if (box.isEmpty())
    return S_OK;
  box.add(ZmGeBoundBlock3d{minimum, maximum});
  minimum = box.minPoint;
  maximum = box.maxPoint;
  return S_OK;
}
