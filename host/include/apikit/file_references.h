#pragma once

#include <string>

#include "platform/com.h"
#include "platform/export.h"

namespace KxFileRefUtil {

// The FileDescriptor of a workbook or a document that another document refers to.
KX_HOST_API HRESULT FileRefPvtFactory(const std::wstring& fileName, REFIID iid, void** result);

}  // namespace KxFileRefUtil
