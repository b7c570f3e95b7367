#pragma once

#include <vector>

#include "featsvc/surfaces/split_operations.h"
#include "features/swept/path/path.h"
#include "features/swept/path/path_loops.h"
#include "platform/com.h"

class CCalvoraPvtFactory;
class RDxPart;

// A client's tool as the host takes it, with the path that keeps the chain it lends.
struct KxSplitToolArgument {
  KxSplitTool tool;
  KxPathLoop path;
};

// The tool of a split: a work plane, a path over curves of one sketch, a work surface or a surface
// body of the part, and whether it is a solid. E_FAIL for anything else, and for one that cannot
// be followed back. A refusal names `name`, the argument by its name in the interface.
HRESULT KxResolveSplitTool(const RDxPart& part, IUnknown* tool, KxSplitToolArgument& resolved,
                           std::wstring_view name, bool* solid = nullptr);

// What a split divides: faces of one body, in an ObjectCollection, or a body, which without a
// target is the part's first solid.
struct KxSplitTarget {
  std::vector<MIxFACE> faces;
  RDxBody* body = nullptr;
  bool solid = false;
};

HRESULT KxResolveSplitTarget(const RDxPart& part, bool isBody, const VARIANT& target,
                             KxSplitTarget& resolved);
