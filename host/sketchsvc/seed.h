#pragma once

#include "app/document_content.h"

// Gives a new document of any kind its sketch service.
HRESULT KxSeedSketches(KxDocumentType type, KxDocumentContent& content);
