/*
 * Resolves a pick in a drawing underlay to geometry in model space, and a path to a locating point
 * in the drawing's own space. Both split the path into the block and the record name, fetch the
 * block's records through KxDwgUnderlayEditor and apply the net transform of the path. The output
 * is cleared first, so a failure leaves nothing old in it.
 */
#include "dwgsvc/geom_object.h"

#include <algorithm>

#include "apikit/early_return.h"
#include "compmodel/underlays.h"
#include "dwgsvc/underlay_editor.h"
#include "geomlib/conic_arc.h"

RDxFBxDwgUnderlayGeomObject::RDxFBxDwgUnderlayGeomObject(RDxDwgUnderlayGenerator* generator,
                                                         KxDwgGeomPath path, LONG type,
                                                         LONG pieceIndex)
    : RDxFBxObject(generator, type), path_(std::move(path)), pieceIndex_(pieceIndex) {}

HRESULT KxGetPickedDwgGeometry(const RDxFBxDwgUnderlayGeomObject& pick, KxDwgGeometry& geometry) {
  geometry = {};
  const auto* generator = KxMetaCast<RDxDwgUnderlayGenerator>(pick.StoredObject());
  KX_REQUIRE(generator && !pick.GetGeomPath().empty(), E_FAIL);
  KxDwgUnderlayEditor reader;
  ZmGeMatrix3d transform;
  KX_TRY(reader.GetNetTransform(*generator, pick.GetGeomPath(), transform));
  // The last name is the record, those before it lead to its block: of A, B, C the block is A, B.
  // The check for an empty path above keeps end() - 1 valid.
  KxDwgGeomPath block(pick.GetGeomPath().begin(), pick.GetGeomPath().end() - 1);
  const std::vector<KxDwgRecord>* records = nullptr;
  KX_TRY(reader.GetBlockRecords(*generator, block, records));
  const auto found = std::ranges::find_if(*records, [&](const KxDwgRecord& record) {
    return record.name == pick.GetGeomPath().back();
  });
  KX_REQUIRE(found != records->end(), E_FAIL);
  const LONG piece = pick.GetGeomIndexId();
  KX_REQUIRE(piece < static_cast<LONG>(found->pieces.size()), E_FAIL);
  // A negative index stands for the whole record. With three pieces 0 to 2 are valid, and 3 was
  // refused above.
  const KxDwgGeometry& own = piece >= 0 ? found->pieces[piece] : found->geometry;
  KX_REQUIRE(own.IsPresent(), E_FAIL);
  geometry = own.TransformedBy(transform);
  return S_OK;
}

HRESULT KxGetDwgLocatePoint(const RDxDwgUnderlayGenerator& generator, const KxDwgGeomPath& path,
                            ZmGePoint3d& point) {
  point = {};
  KX_REQUIRE(!path.empty(), E_INVALIDARG);
  KxDwgUnderlayEditor reader;
  const std::vector<KxDwgRecord>* records = nullptr;
  KX_TRY(reader.GetBlockRecords(generator, KxDwgGeomPath(path.begin(), path.end() - 1), records));
  const auto found = std::ranges::find_if(
      *records, [&](const KxDwgRecord& record) { return record.name == path.back(); });
  KX_REQUIRE(found != records->end(), E_FAIL);
  ZmGeMatrix3d transform;
  KX_TRY(reader.GetNetTransform(generator, path, transform));
  // The net transform leads into model space, so the underlay's own placement is taken off again.
  // A net shift of 13 along X under an underlay shifted by 10 leaves 3.
  const ZmGeMatrix3d inDrawing = generator.GetTransform().inverse() * transform;
  const KxDwgGeometry& geometry = found->geometry;
  switch (geometry.kind) {
    case KxDwgGeometryKind::kPoint:
      point = inDrawing * geometry.point;
      return S_OK;
    case KxDwgGeometryKind::kCircArc:
    case KxDwgGeometryKind::kEllipArc:
      // The cast has no check of its own and relies on both kinds being conic arcs.
      point = inDrawing * static_cast<const ZmGeConicArc<3>&>(*geometry.curve).center();
      return S_OK;
    default:
      return E_INVALIDARG;
  }
}
