#pragma once

#include "apikit/private_factory.h"

// The private factory of the document that owns a database; E_FAIL for a null database.
HRESULT KxGetPrivateFactory(const RSeDatabase* database, _IKxCalvoraPvtFactory** factory);

// Asks whoever makes the automation objects of its kind: the host, or the library through the
// private factory of the object's own document.
HRESULT KxGetAutomationObject(const FBxPathedObject& object, REFIID iid, void** result);
