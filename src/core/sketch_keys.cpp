#include "core/sketch_keys.h"

#include <cstring>
#include <vector>

#include "core/factory/private_factory.h"
#include "objstore/database.h"

HRESULT KxMakeReferenceKey(const RSeIDed& object, std::span<const RDxNodeId> pathIds, ULONG* size,
                           BYTE** bytes) {
  KX_REQUIRE(size && bytes, E_INVALIDARG);
  *size = 0;
  *bytes = nullptr;
  const RSeSegment* segment = RSe::SegmentOf(&object);
  KX_REQUIRE(segment, E_FAIL);
  KX_REQUIRE(!segment->IsUnusable(), E_UNEXPECTED);

  const auto kind = pathIds.empty() ? KxRSe::KeyKind::kPlain : KxRSe::KeyKind::kSketchOccurrence;
  const KxKeyBytes extra(reinterpret_cast<const BYTE*>(pathIds.data()), pathIds.size_bytes());
  return KxRSe::MakeKey(object, size, bytes, kind, extra) == S_OK ? S_OK : E_FAIL;
}

HRESULT KxGetSketchOccPathFromKey(CCalvoraPvtFactory& factory, KxKeyBytes extra,
                                  RDxSketchOccPath& path) {
  std::vector<RDxNodeId> ids(extra.size() / sizeof(RDxNodeId));
  KX_REQUIRE(!ids.empty(), E_INVALIDARG);
  std::memcpy(ids.data(), extra.data(), ids.size() * sizeof(RDxNodeId));

  RDxFragment* root = nullptr;
  KX_REQUIRE(SUCCEEDED(factory.GetRootFragment(root)), E_FAIL);
  path = RDxSketchOccPath(*root, ids);
  return path.GetSketch() ? S_OK : E_FAIL;
}
