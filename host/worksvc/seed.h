#pragma once

#include "app/document_content.h"

// Gives a new part or assembly its work-feature service, and the planes, axes and point of its
// origin.
HRESULT KxSeedWorkFeatures(KxDocumentType type, KxDocumentContent& content);
