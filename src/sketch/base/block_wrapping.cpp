/*
 * Turns paths of block instances into the block objects that clients see: the one at the end of a
 * path, the one around an item, or the whole chain around it. The objects come from the sketch's
 * `CKxSketchBlocks` child, and a chain is handed out as an enumerator over a finished list.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "core/arguments/objects.h"
#include "core/enumerators/enumerator.h"
#include "dsgmodel/sketch/block.h"
#include "idl/sketch/blocks.h"
#include "platform/text.h"
#include "sketch/base/sketch_base.h"
#include "sketch/blocks/blocks.h"

namespace {

// A list of blocks, which answer to the names of their instances.
class CKxSketchBlocksShimImp final : public KxSnapshot {
 public:
  using KxSnapshot::KxSnapshot;

 private:
  // Positions count from 1, while `Items()` counts from 0. The first match wins: among A, b and B,
  // the name "B" gives 2. An entry without an instance that comes before the match ends the search
  // with E_FAIL.
  HRESULT FindName(const std::wstring& name, LONG& index) const override {
    for (index = 1; index <= Count(); ++index) {
      const auto* instance =
          KxMetaCast<RDxRigidSetInstance2>(KxGetInternalObject(Items()[index - 1]));
      KX_REQUIRE(instance, E_FAIL);
      if (EqualsIgnoringCase(instance->GetName(), name)) {
        return S_OK;
      }
    }
    return E_INVALIDARG;
  }
};

using CKxSketchBlocksEnumerator =
    CKxNewEnumT<SketchBlocksEnumerator, SketchBlock, kSketchBlocksEnumeratorObject,
                CKxSketchBlocksShimImp>;

// The `min` keeps the unsigned difference from wrapping: 2 levels with 3 left out give 0, not a
// huge number.
std::size_t DepthOf(const RDxSketchOccPath& path, std::size_t leftOut) {
  return path.size() - std::min(leftOut, path.size());
}

}  // namespace

HRESULT KxMakeSketchBlocksEnumerator(KxObjectList blocks, SketchBlocksEnumerator** result) {
  return KxCreate<CKxSketchBlocksEnumerator>(result, std::move(blocks));
}

HRESULT CKxSketchBase::GetSketchBlockObject(const RDxSketchOccPath& path, REFIID iid,
                                            void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(path.IsValid(), E_FAIL);
  const CComPtr<CKxSketchBlocks> blocks = Child<CKxSketchBlocks>();
  KX_REQUIRE(blocks, E_OUTOFMEMORY);
  return blocks->GetBlockObject(path, iid, result);
}

HRESULT CKxSketchBase::GetContainingSketchBlock(const RDxSketchOccPath& path, std::size_t leftOut,
                                                SketchBlock** result) {
  KX_CLEAR_OUT(result);
  const std::size_t depth = DepthOf(path, leftOut);
  // No block around the item is a success with a null result.
  return depth == 0 ? S_OK : GetSketchBlockObject(path.Prefix(depth), KX_IID_AND_OUT(result));
}

HRESULT CKxSketchBase::GetContainingSketchBlocks(const RDxSketchOccPath& path, std::size_t leftOut,
                                                 SketchBlocksEnumerator** result) {
  KX_CLEAR_OUT(result);
  KxObjectList blocks;
  // Outermost block first: a path of 3 with 1 left out gives the prefixes of length 1 and 2. At
  // depth 0 the enumerator is empty, not null.
  for (std::size_t depth = 1; depth <= DepthOf(path, leftOut); ++depth) {
    KX_TRY(GetSketchBlockObject(path.Prefix(depth), KX_IID_AND_OUT(&blocks.emplace_back())));
  }
  return KxMakeSketchBlocksEnumerator(std::move(blocks), result);
}
