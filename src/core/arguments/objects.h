#pragma once

#include <string_view>

#include "apikit/early_return.h"
#include "apikit/object_support.h"
#include "objpaths/pathed_object.h"
#include "platform/atl/com_ptr.h"

struct _IKxTarvelonDocumentSupport;

// From an automation object that a client passes to what it stands for. The object may be null,
// foreign, deleted or of any kind.

bool KxAnswers(IUnknown* object, REFIID iid);

template <class... Interfaces>
bool KxAnswersAny(IUnknown* object) {
  return (KxAnswers(object, IidOf<Interfaces>()) || ...);
}

// Empty, or null, when it stands for nothing.
KxObjectHandle KxGetObjectHandle(IUnknown* object);
RSeIDed* KxGetInternalObject(IUnknown* object);

// E_INVALIDARG for an object that has no way back to the model.
HRESULT KxGetPathedObject(IUnknown* object, FBxPathedObject& pathed);

// The same for callers to whom such an object is E_FAIL.
HRESULT KxRequirePathedObject(IUnknown* object, FBxPathedObject& pathed);

// The failure of an object that stands for no node of the kind that the argument takes: it is not
// given, what it stands for is deleted or its document closed, or it is of another kind. An empty
// `argument` is the one that the member is about; `detail` follows, as which item it is.
HRESULT KxRefuseMissingNode(HRESULT failure, IUnknown* object, std::wstring_view argument = {},
                            std::wstring_view detail = {});

// A member of an object that a client passed, called for its value, answered `read`: when that
// failed because what the object stands for is gone, the failure keeps its code and says so of the
// argument that the member is about. Answers `read`.
HRESULT KxExplainFailedRead(HRESULT read, IUnknown* object);

// E_INVALIDARG unless the object stands for a `Kind`, saying which of those it is.
template <class Kind>
HRESULT KxResolveNode(IUnknown* object, Kind*& node) {
  node = KxMetaCast<Kind>(KxGetInternalObject(object));
  return node ? S_OK : KxRefuseMissingNode(E_INVALIDARG, object);
}

// Also gives the occurrences through which it is seen.
template <class Kind>
HRESULT KxResolveNode(IUnknown* object, Kind*& node, FBxPath& path) {
  KX_TRY(KxResolveNode(object, node));
  FBxPathedObject pathed;
  KX_TRY(KxGetPathedObject(object, pathed));
  path = pathed.Path();
  return S_OK;
}

// The assembly through which the object is seen; E_UNEXPECTED for one that is seen directly.
HRESULT KxGetApiObjectDocument(IUnknown* object, CComPtr<_IKxTarvelonDocumentSupport>& document);

// Whether the object belongs to the document, or the document sees it through an occurrence of its
// own. False for a null argument, for a sketch point seen through an occurrence, and for what
// stands for nothing of a model.
bool KxIsApiObjectInDocument(IUnknown* object, _IKxTarvelonDocumentSupport* document);
// The same test, for the end, plane or reference that a hole is placed or ends on.
inline bool KxIsTerminationInDocument(IUnknown* object, _IKxTarvelonDocumentSupport* document) {
  return KxIsApiObjectInDocument(object, document);
}
// Whether the pathed object starts in the database: through its path, or else as its own.
bool KxIsPathedObjectIn(const FBxPathedObject& pathed, const RSeDatabase* database);

// E_FAIL unless the object is a face, an edge, a work plane, a work axis or a sketch line.
HRESULT KxGetDirectionInputPath(IUnknown* object, FBxPathedObject& pathed);

// Whether the object is an assembly document.
bool KxHasInterface29F0D465(IUnknown* object);
