#pragma once

// What one occurrence of a pattern is, beyond its motion: its faces, and the name that a key
// gives it.

#include <cstdint>
#include <vector>

#include "dsgmodel/features/patterns/base/pattern.h"
#include "modelquery/entity.h"

// The two values under which a key names an occurrence of a pattern. This modeler makes them the
// occurrence's number and 0.
struct RDxPatternElementId {
  std::uint32_t first = 0;
  std::uint32_t second = 0;
};

namespace RDxKxUtil {

KX_HOST_API RDxPatternElementId GetPatternElementId(const RDxPattern& pattern, LONG occurrence);
// False for values that name no occurrence of this modeler's.
KX_HOST_API bool GetPatternOccurrenceOfId(const RDxPattern& pattern, RDxPatternElementId id,
                                          LONG& occurrence);

// The faces of an occurrence, counted from 1: those of the patterned features for the first.
// This modeler makes no faces of its own for a copy, so for any other occurrence E_FAIL.
KX_HOST_API HRESULT GetPatternOccurrenceFaces(const RDxPattern& pattern, std::size_t occurrence,
                                              std::vector<MIxENTITY>& faces);

}  // namespace RDxKxUtil
