#pragma once

#include "platform/com.h"

class RSeIDed;
struct IKxComponentOccurrence;
struct _IKxTarvelonDocumentSupport;

// Shows or hides an annotation of `document`: in the annotation's own part without an occurrence,
// else where `occurrence` shows it, which the host keeps apart from the part's own flag. S_OK and
// nothing done without an object, once the document's annotation service answers.
HRESULT KxSetObjectViewState(_IKxTarvelonDocumentSupport& document,
                             IKxComponentOccurrence* occurrence, RSeIDed* object, bool visible);
