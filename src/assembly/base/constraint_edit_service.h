#pragma once

#include "platform/com.h"

class CCalvoraPvtFactory;
class IKxConstraintEditService;

// The document's service for what clients edit as a whole: layout constraints and qBinds. E_FAIL
// without a factory or a document that offers it.
HRESULT KxGetConstraintEditService(CCalvoraPvtFactory* factory, IKxConstraintEditService*& service);
