#pragma once

#include "featsvc/patterns/pattern_operations.h"
#include "idl/features/pattern_boundary.h"

// What a pattern's boundary inputs point to, held while the host reads them.
struct KxBoundaryObjects {
  CComPtr<IDispatch> boundary;
  CComPtr<IDispatch> point;
  CComVariant offset;
};

// The boundary of a definition in memory, as a pattern is made with it: E_FAIL for a setting
// without a boundary; the failure of any read is returned.
HRESULT KxReadBoundaryInputs(PatternBoundarySetting& setting, KxBoundaryObjects& held,
                             KxPatternBoundaryInputs& inputs);

// Writes the values of one setting into another, in their order: boundary, inclusion type, point,
// offset, flip. A read that fails writes nothing and its failure is returned, save that a point
// that cannot be read is left as it was and the copy goes on; none read is written, where the
// setting takes none; a failing write is returned.
HRESULT KxCopyBoundarySetting(PatternBoundarySetting& from, PatternBoundarySetting& to);
