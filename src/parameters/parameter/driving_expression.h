#pragma once

#include <string>

#include "platform/com.h"

class CCalvoraPvtFactory;
class RDxScalar;

// In an assembly, the offset of a constraint and the count of a pattern are written by the
// assembly's own service. S_FALSE for any other parameter, and then nothing is written.
HRESULT KxSetDrivingExpression(const CCalvoraPvtFactory& factory, const RDxScalar& parameter,
                               const std::wstring& expression);
