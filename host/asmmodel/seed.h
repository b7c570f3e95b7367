#pragma once

#include "app/document_content.h"

// Gives a new assembly its services.
HRESULT KxSeedAssembly(KxDocumentType type, KxDocumentContent& content);

std::shared_ptr<IKxConstraintEditService> KxMakeConstraintEditService();
