#pragma once

#include <cstdint>

#include "objstore/flags.h"
#include "paramcore/node.h"
#include "platform/export.h"

// A node whose value is a piece of geometry, in a sketch or in space.
class KX_HOST_API RDxGeometry : public RDxNode {
  RSE_OBJECT(RDxGeometry, RDxNode);

  static constexpr std::uint32_t kReferenceFlag = 0x40;
  static constexpr std::uint32_t kDerivedFlag = 0x800;
  static constexpr std::uint32_t kInternalFlag = 0x100000;  // Never shown to clients.

  bool IsGeomFlagOn(std::uint32_t mask) const { return geometryFlags_.Has(mask); }
  void SetGeomFlag(std::uint32_t mask, bool on) { geometryFlags_.Set(mask, on); }

  bool IsLinkedToSource() const { return IsGeomFlagOn(kDerivedFlag); }

  bool IsNonUserDeletable() const { return *nonUserDeletable_; }
  void SetNonUserDeletable(bool nonUserDeletable) { nonUserDeletable_.Set(nonUserDeletable); }

 private:
  RSeFlags<std::uint32_t> geometryFlags_{this};
  RSeField<bool> nonUserDeletable_{this};
};
