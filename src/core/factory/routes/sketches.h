#pragma once

#include "core/factory/routes/route.h"

// 2D sketches and their geometry.

class CKxSketchBase;
class RDxPlanarSketch;

// The object of the sketch that holds what is asked for, seen in the request's context.
HRESULT KxGetSketchOfRequest(const KxObjectRequest& request, RDxPlanarSketch* sketch,
                             CComPtr<CKxSketchBase>& result);

HRESULT KxAnswerWithPlanarSketch(const KxObjectRequest& request);

// Geometry that was picked inside a block is seen through the instances of the pick.
HRESULT KxAnswerWithSketchGeometry(const KxObjectRequest& request);

HRESULT KxAnswerWithSketchConstraint(const KxObjectRequest& request);

HRESULT KxAnswerWithBlockDefinition(const KxObjectRequest& request);

// A block is named by its pick, whose path leads from the sketch that sees it.
HRESULT KxAnswerWithSketchBlock(const KxObjectRequest& request);
