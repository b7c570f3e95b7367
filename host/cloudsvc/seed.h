#pragma once

#include "app/document_content.h"

// Gives a new part or assembly its point-cloud service.
HRESULT KxSeedPointClouds(KxDocumentType type, KxDocumentContent& content);
