#pragma once

#include <vector>

#include "modelquery/entity.h"
#include "platform/atl/com_ptr.h"
#include "platform/com.h"
#include "platform/export.h"

class RSeIDed;

// Bodies that are no bodies of a model, such as a preview shows. They stand in a store of their
// own, outside the document's lists, browser and undo. The store lives while anything holds it:
// `store`, and every automation object of its bodies. Once the document of `madeFor` closes, its
// bodies are gone.
KX_HOST_API HRESULT KxMakeScratchBodies(const RSeIDed& madeFor, std::vector<MIxShape> shapes,
                                        bool solid, std::vector<MIxENTITY>& bodies,
                                        CComPtr<IUnknown>& store);
