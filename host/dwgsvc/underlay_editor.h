/*
 * Declares the editor that implements the underlay operations interface. It holds no state of its
 * own: what lasts between calls lives in the generator, the drawing and the caller's
 * KxDwgUnderlayData. An underlay starts with CreateUnderlay, and the other calls take the
 * generator it gave, either directly or inside the data.
 */
#pragma once

#include "dwgsvc/underlay_operations.h"

// Edits and reads the drawings laid under a part or assembly.
class KxDwgUnderlayEditor final : public IKxDwgUnderlayOperations {
 public:
  // The data is changed as well as read: its generator field receives the result.
  HRESULT CreateUnderlay(RDxFragment& fragment, KxDwgUnderlayData& data) override;
  HRESULT BreakLink(RDxDwgUnderlayGenerator& generator) override;
  // Best given data from ReadPlacement, since its placement inputs replace the present ones, empty
  // ones included.
  HRESULT ApplyPlacement(const KxDwgUnderlayData& data) override;
  HRESULT ReplaceDrawing(const KxDwgUnderlayData& data) override;
  HRESULT SetBodyAction(const KxDwgUnderlayData& data) override;
  HRESULT ReadPlacement(RDxDwgUnderlayGenerator& generator, KxDwgUnderlayData& data) override;
  HRESULT SetCrop(RDxDwgUnderlayGenerator& generator, const ZmGePoint3d& first,
                  const ZmGePoint3d& second) override;
  HRESULT DeleteCrop(RDxDwgUnderlayGenerator& generator) override;
  // "first" picks which of the two crop corners is given.
  HRESULT GetCropCorner(const RDxDwgUnderlayGenerator& generator, bool first,
                        ZmGePoint3d& corner) override;
  HRESULT GetUnderlayFlag(const RDxDwgUnderlayGenerator& generator, LONG& flag) override;
  HRESULT SetUnderlayFlag(RDxDwgUnderlayGenerator& generator, bool flag) override;
  HRESULT SetLayerVisible(RDxDwgUnderlayGenerator& generator, std::size_t layer,
                          bool visible) override;
  HRESULT SetGrounded(RDxDwgUnderlayGenerator& generator, bool grounded) override;
  HRESULT SetSuppressLink(RDxDwgUnderlayGenerator& generator, bool suppressed) override;
  HRESULT DeleteUnderlay(RDxDwgUnderlayGenerator& generator) override;
  // The records stay the drawing's property, so callers must not delete them.
  HRESULT GetBlockRecords(const RDxDwgUnderlayGenerator& generator, const KxDwgGeomPath& path,
                          const std::vector<KxDwgRecord>*& records) override;
  HRESULT GetNamedBlockRecords(const RDxDwgUnderlayGenerator& generator, const std::wstring& block,
                               const std::vector<KxDwgRecord>*& records) override;
  // Succeeds with an empty name for an empty path.
  HRESULT GetInsertedBlock(const RDxDwgUnderlayGenerator& generator, const KxDwgGeomPath& path,
                           std::wstring& block) override;
  HRESULT GetPieces(const RDxDwgUnderlayGenerator& generator, const KxDwgGeomPath& path,
                    std::map<LONG, KxDwgGeometry>& pieces) override;
  HRESULT GetNetTransform(const RDxDwgUnderlayGenerator& generator, const KxDwgGeomPath& path,
                          ZmGeMatrix3d& transform) override;
  // Widens the range passed in, so both corners need values before the call.
  HRESULT GetRangeBox(const RDxDwgUnderlayGenerator& generator, ZmGePoint3d& minimum,
                      ZmGePoint3d& maximum) override;
};
