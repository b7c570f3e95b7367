#pragma once

#include "app/document_content.h"

// Gives a new assembly its service.
HRESULT KxSeedAssembly(KxDocumentType type, KxDocumentContent& content);
