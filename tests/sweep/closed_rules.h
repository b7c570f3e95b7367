#pragma once

#include "sweep/target.h"
#include "sweep/trial.h"

// Once its document is closed, a member of an object that answered before and fails now says so:
// with a reason that ends in "document is closed", or one that names the argument it refused.
void CheckAnswerWhileClosed(const Trial& trial, HRESULT result);
