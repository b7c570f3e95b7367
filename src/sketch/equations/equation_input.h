#pragma once

#include "idl/sketch/equation_curves.h"
#include "sketchsvc/equation_operations.h"

// Reads what a client gives for the equations of a curve. The explicit form ignores the
// coordinate system and takes a second equation, if any, as it stands; a start or an end that
// was left out gives E_FAIL.
HRESULT KxReadEquationCurveInput(EquationCurveFormEnum form,
                                 EquationCoordinateSystemEnum coordinateSystem, BSTR first,
                                 BSTR second, const VARIANT& start, const VARIANT& end,
                                 KxEquationCurveInput& input);

// The codes that clients see for what the host keeps; E_FAIL for one that they have none for.
HRESULT KxToClientEquationForm(RDxEquationForm form, EquationCurveFormEnum& result);
HRESULT KxToClientEquationCoordinates(RDxEquationCoordinates coordinates,
                                      EquationCoordinateSystemEnum& result);
