#pragma once

// COM and OLE Automation: the real ones on Windows, our own elsewhere.

#ifdef _WIN32
#include "platform/windows/sdk.h"
#else
#include "platform/posix/automation.h"
#include "platform/posix/interfaces.h"
#include "platform/posix/results.h"
#include "platform/posix/system.h"
#endif
