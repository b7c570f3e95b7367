#pragma once

#include "app/document_content.h"

// Lets a new part or assembly mark nodes as exported.
HRESULT KxSeedExports(KxDocumentType type, KxDocumentContent& content);
