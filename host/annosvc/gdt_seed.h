#pragma once

#include "app/document_content.h"

// Gives a new part or assembly its GD&T service.
HRESULT KxSeedGdt(KxDocumentType type, KxDocumentContent& content);
