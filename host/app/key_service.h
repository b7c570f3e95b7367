#pragma once

#include <memory>

#include "apikit/keys.h"

// The service for the keys of what is seen from the root of `database`.
std::shared_ptr<IKxKeyService> KxMakeKeyService(RSeDatabase& database);
