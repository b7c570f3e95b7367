#pragma once

#include <string>

#include "featsvc/feature_value.h"
#include "paramcore/units/unit_system.h"
#include "platform/com.h"

class CCalvoraPvtFactory;
class RDxReal;

// A measure that a client gives to sheet metal, as the host takes it: a text or a parameter keeps
// its text and the value that it has now; a bare number keeps no text. E_FAIL without a factory;
// a text that is no measure of the kind fails as the conversion does.
HRESULT KxReadSheetMetalValue(CCalvoraPvtFactory* factory, const VARIANT& value, RDxUnitKind kind,
                              KxFeatureValue& result);

// A measure that a client's definition holds: VT_BSTR while it has a text, else VT_R8.
HRESULT KxHandOutValue(const KxFeatureValue& value, VARIANT* result);

// A parameter of a feature of the model, as its `Parameter` object in a VT_DISPATCH; E_FAIL for a
// missing parameter or factory, or an object that cannot be had.
HRESULT KxHandOutParameter(CCalvoraPvtFactory* factory, RDxReal* parameter, VARIANT* result);

// A parameter's expression as clients see it, and its value now.
HRESULT KxReadParameterValue(CCalvoraPvtFactory* factory, const RDxReal* parameter,
                             KxFeatureValue& result);

// S_OK for no fault; else E_INVALIDARG with the fault as the reason: what a kind's own check says
// of the values that a client's definition holds before there is a feature.
HRESULT KxRefuseFault(const std::wstring& fault);
