#pragma once

#include "basekit/guid.h"
#include "platform/interface_id.h"

// The way from a database up to the document that owns it, kept among the database's services.
struct KxDocumentLink {
  static constexpr UTxGUID kId = KxGuid("E19A46D7-5C20-4B8E-B3F1-0A7D92C4685E");

  IUnknown* document;
};
