/*
 * Copies a line type's name and description for a client.
 */
#include "sketch/base/line_type.h"

#include "apikit/early_return.h"
#include "platform/atl/com_bstr.h"

HRESULT KxDescribeLineType(const FBxLineType& lineType, BSTR* name, BSTR* description) {
  // Holds the name until the description is copied; a failure there frees it.
  CComBSTR nameText;
  KX_TRY(CopyToBstr(lineType.Name(), &nameText));
  KX_TRY(CopyToBstr(lineType.Description(), description));
  *name = nameText.Detach();
  return S_OK;
}
