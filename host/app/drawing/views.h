#pragma once

#include "dsgmodel/drawing.h"

// The automation objects of a drawing's views and curves, each the same one for as long as
// somebody holds it.
HRESULT KxGetDrawingViewObject(RDxDrawingView& view, REFIID iid, void** result);
HRESULT KxGetDrawingCurveObject(RDxDrawingCurve& curve, REFIID iid, void** result);
