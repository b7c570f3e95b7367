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

  bool IsGeomFlagOn(std::uint32_t mask) const { return geometry_flags_.Has(mask); }
  void SetGeomFlag(std::uint32_t mask, bool on) { geometry_flags_.Set(mask, on); }

  bool IsNonUserDeletable() const { return *non_user_deletable_; }
  void SetNonUserDeletable(bool non_user_deletable) { non_user_deletable_.Set(non_user_deletable); }

 private:
  RSeFlags<std::uint32_t> geometry_flags_{this};
  RSeField<bool> non_user_deletable_{this};
};
