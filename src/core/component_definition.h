#pragma once

#include "basekit/part_representation.h"
#include "platform/com.h"

class CCalvoraPvtFactory;
struct ComponentDefinition;

HRESULT KxGetComponentDefinition(const CCalvoraPvtFactory& factory,
                                 ComponentDefinition** definition);
// The parent of a component's features: its definition, or that of the representation in use.
HRESULT KxGetFeatureParent(CCalvoraPvtFactory& factory, ComponentDefinition** parent);
// The same for an object made while `representation` was in use.
HRESULT KxGetFeatureParent(CCalvoraPvtFactory& factory, UTxPartRepID representation,
                           ComponentDefinition** parent);
