#pragma once

#include "platform/com.h"

class CCalvoraPvtFactory;
class RDxGeometry3;
struct AssemblyConstraintsEnumerator;

// The constraints that stand on a work feature, by name. Of those that are named alike, the second
// is listed with "2" after its name, and so on.
HRESULT KxGetAssemblyConstraints(CCalvoraPvtFactory& factory, const RDxGeometry3& feature,
                                 AssemblyConstraintsEnumerator** result);
