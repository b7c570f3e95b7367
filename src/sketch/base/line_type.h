#pragma once

#include "dsgmodel/sketch/graphics.h"
#include "platform/com.h"

// Hands a client both texts of a line type, or neither.
HRESULT KxDescribeLineType(const FBxLineType& lineType, BSTR* name, BSTR* description);
