#pragma once

#include <memory>

#include "apikit/companion_service.h"

// An automation object has one companion for as long as a client holds that.
std::shared_ptr<IKxCompanionService> KxMakeCompanionService();
