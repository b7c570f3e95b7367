/*
 * Declares the rip editor, which has no fields: CreateRip finds the document through the given
 * face, and the other calls edit the rip passed in.
 */
#pragma once

#include "featsvc/sheetmetal/rip_operations.h"

// Makes and edits the rips of a sheet-metal part.
class KxRipEditor final : public IKxRipOperations {
 public:
  HRESULT CreateRip(const KxRipValues& values, RDxFeature*& rip) override;
  HRESULT SetRipFace(RDxFeature& rip, const MIxFACE& face) override;
  HRESULT SetRipPoint(RDxFeature& rip, bool first, const KxRipPoint& point) override;
  HRESULT SetRipOffsetDirection(RDxFeature& rip, LONG direction) override;
  HRESULT ModifyRip(RDxFeature& rip, const KxRipValues& values) override;
};
