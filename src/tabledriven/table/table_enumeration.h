#pragma once

#include "apikit/early_return.h"
#include "core/enumerators/enum_variant.h"
#include "platform/atl/com_variant.h"

// The _NewEnum of a table's collection: its own Count, then its Item of each position from 1.
template <class Item, class Collection>
HRESULT KxEnumerateByPosition(Collection& collection, IUnknown** result) {
  KX_CLEAR_OUT(result);
  LONG count = 0;
  KX_TRY(collection.get_Count(&count));
  KxObjectList items;
  for (LONG position = 1; position <= count; ++position) {
    CComPtr<Item> item;
    KX_TRY(collection.get_Item(CComVariant(position), &item));
    items.push_back(CComQIPtr<IUnknown>(item));
  }
  return KxMakeEnumVariant(items, result);
}
