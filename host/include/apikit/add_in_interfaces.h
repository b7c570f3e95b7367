#pragma once

#include "platform/com.h"
#include "platform/interface_id.h"

struct ComponentDefinition;

// The add-ins that the library hands clients on to, and what it asks of them.

inline constexpr CLSID kDefinitionAddInClass = KxGuid("842004D5-C360-43A8-A00D-D7EB72DAAB69");
inline constexpr CLSID kSimulationAddInClass = KxGuid("24307C2D-2E7F-486F-94A0-0B45E11CB3F6");

KX_DECLARE_INTERFACE(IKxDefinitionAddIn, IUnknown, "6B73769B-1859-4202-87D4-2E508FC9434C");

// An add-in that keeps an object of its own for each component definition.
struct IKxDefinitionAddIn : IUnknown {
  virtual HRESULT GetObjectOf(ComponentDefinition* definition, IDispatch** result) = 0;
};

KX_DECLARE_INTERFACE(IKxSimulationAddIn, IUnknown, "457D2D49-6354-461E-AE0F-2C42B371D313");

// The add-in that simulates components.
struct IKxSimulationAddIn : IUnknown {
  virtual HRESULT GetSimulationOf(ComponentDefinition* definition, IDispatch** result) = 0;
};
