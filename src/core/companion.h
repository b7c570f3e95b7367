#pragma once

#include "platform/com.h"

class CCalvoraPvtFactory;
struct Companion;
struct IKxComponentOccurrence;

// Files a companion under the type code that the model gives its object.
inline constexpr ULONG kOwnTypeCode = 0;

// The host's companion of an automation object, from the factory's document.
HRESULT KxGetCompanionObject(IUnknown* object, const CCalvoraPvtFactory* factory, ULONG typeCode,
                             Companion** result);

// The same for a proxy, from the assembly at the top of its occurrence's path.
HRESULT KxGetCompanionObjectByPath(IUnknown* object, IKxComponentOccurrence* occurrence,
                                   ULONG typeCode, Companion** result);
