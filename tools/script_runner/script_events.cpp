/*
 * Links the events of COM objects to procedures of the script. Connect finds the type information
 * of each event interface that the object offers, from its class or else its type library, and
 * advises an EventSink there. The sink turns the number of an incoming event into a name and calls
 * the script's procedure of that name with the prefix. Connect needs the engine that SetEngine
 * gave, and DisconnectAll must run before that engine closes, as the sinks hold its dispatch
 * object.
 */
#include "tools/script_runner/script_events.h"

#include "platform/atl/com_bstr.h"
#include "tools/script_runner/com_object.h"
#include "tools/script_runner/script_object.h"

KX_DECLARE_INTERFACE(IProvideClassInfo, IUnknown, "B196B283-BAB4-101A-B69C-00AA00341D07");

namespace {

std::wstring TextOf(REFIID iid) {
  // A GUID in braces takes 38 characters and a terminator, so 40 are enough.
  wchar_t text[40] = {};
  StringFromGUID2(iid, text, std::size(text));
  return text;
}

bool Describes(ITypeInfo& typeInfo, REFIID iid) {
  TYPEATTR* attributes = nullptr;
  if (FAILED(typeInfo.GetTypeAttr(&attributes))) {
    return false;
  }
  // The attributes belong to the type information and are gone after the release, so the answer is
  // taken first.
  const bool same = attributes->guid == iid;
  typeInfo.ReleaseTypeAttr(attributes);
  return same;
}

/// The event interface among the sources of the object's class.
CComPtr<ITypeInfo> FindInClass(IUnknown& object, REFIID iid) {
  const CComQIPtr<IProvideClassInfo> provider(&object);
  CComPtr<ITypeInfo> coclass;
  TYPEATTR* attributes = nullptr;
  if (!provider || FAILED(provider->GetClassInfo(&coclass)) ||
      FAILED(coclass->GetTypeAttr(&attributes))) {
    return nullptr;
  }
  const UINT count = attributes->cImplTypes;
  coclass->ReleaseTypeAttr(attributes);
  for (UINT index = 0; index < count; ++index) {
    INT flags = 0;
    HREFTYPE reference = 0;
    CComPtr<ITypeInfo> implemented;
    // The source flag marks an interface that the class calls on its listeners, rather than one it
    // implements.
    if (SUCCEEDED(coclass->GetImplTypeFlags(index, &flags)) && (flags & IMPLTYPEFLAG_FSOURCE) &&
        SUCCEEDED(coclass->GetRefTypeOfImplType(index, &reference)) &&
        SUCCEEDED(coclass->GetRefTypeInfo(reference, &implemented)) &&
        Describes(*implemented, iid)) {
      return implemented;
    }
  }
  return nullptr;
}

/// The event interface in the type library that describes the object.
CComPtr<ITypeInfo> FindInLibrary(IDispatch& object, REFIID iid) {
  CComPtr<ITypeInfo> own;
  CComPtr<ITypeLib> library;
  CComPtr<ITypeInfo> found;
  UINT index = 0;
  if (SUCCEEDED(object.GetTypeInfo(0, LOCALE_USER_DEFAULT, &own)) && own &&
      SUCCEEDED(own->GetContainingTypeLib(&library, &index))) {
    library->GetTypeInfoOfGuid(iid, &found);
  }
  return found;
}

/// Hears one event interface, and calls the procedure of the script that bears the event's name
/// after the prefix. An event without one goes unheard.
class EventSink : public ComObject<IDispatch> {
 public:
  EventSink(REFIID iid, ITypeInfo* events, IDispatch* script, std::wstring prefix)
      : iid_(iid), events_(events), script_(script), prefix_(std::move(prefix)) {}

  HRESULT QueryInterface(REFIID iid, void** object) override {
    // An event source may ask the sink for the event interface itself, which the base class does
    // not know. It gets the IDispatch, because events arrive through Invoke.
    if (iid != iid_) {
      return ComObject<IDispatch>::QueryInterface(iid, object);
    }
    *object = CComPtr<IDispatch>(this).Detach();
    return S_OK;
  }

  HRESULT GetTypeInfoCount(UINT* count) override {
    *count = 1;
    return S_OK;
  }

  HRESULT GetTypeInfo(UINT index, LCID, ITypeInfo** typeInfo) override {
    *typeInfo = nullptr;
    return index == 0 ? events_.CopyTo(typeInfo) : DISP_E_BADINDEX;
  }

  HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    return events_->GetIDsOfNames(names, count, ids);
  }

  HRESULT Invoke(DISPID event, REFIID, LCID locale, WORD, DISPPARAMS* arguments, VARIANT* result,
                 EXCEPINFO* exception, UINT* wrongArgument) override {
    CComBSTR name;
    UINT named = 0;
    if (FAILED(events_->GetNames(event, &name, 1, &named)) || named != 1) {
      return DISP_E_MEMBERNOTFOUND;
    }
    // With the prefix "App_", the event "Quit" calls the procedure "App_Quit".
    std::wstring procedure = prefix_ + std::wstring(name.View());
    LPOLESTR names[] = {procedure.data()};
    DISPID id = DISPID_UNKNOWN;
    // Looked up at each event; a script without the procedure is no error to the source.
    if (FAILED(script_->GetIDsOfNames(IID_NULL, names, 1, locale, &id))) {
      return S_OK;
    }
    // The arguments pass through in the reversed order of DISPPARAMS, which the script engine
    // expects as well.
    return script_->Invoke(id, IID_NULL, locale, DISPATCH_METHOD, arguments, result, exception,
                           wrongArgument);
  }

 private:
  const IID iid_;
  CComPtr<ITypeInfo> events_;
  CComPtr<IDispatch> script_;
  std::wstring prefix_;
};

}  // namespace

void ScriptEvents::Connect(const CComVariant& object, const CComVariant& prefix) {
  CComVariant source;
  CComVariant text;
  // A script variable can arrive as a reference to a VARIANT, so CopyIndirect follows it before
  // the type is tested.
  if (FAILED(source.CopyIndirect(&object)) || source.vt != VT_DISPATCH || !source.pdispVal) {
    throw ScriptFailure{E_INVALIDARG, L"ConnectObject needs an object whose events to hear"};
  }
  if (FAILED(text.ChangeType(VT_BSTR, &prefix))) {
    throw ScriptFailure{E_INVALIDARG, L"ConnectObject needs a prefix for the procedures"};
  }
  CComPtr<IDispatch> script;
  if (!engine_ || FAILED(engine_->GetScriptDispatch(nullptr, &script))) {
    throw ScriptFailure{E_UNEXPECTED, L"ConnectObject finds no script to call"};
  }

  IDispatch& events = *source.pdispVal;
  const CComQIPtr<IConnectionPointContainer> container(&events);
  CComPtr<IEnumConnectionPoints> points;
  if (!container || FAILED(container->EnumConnectionPoints(&points))) {
    throw ScriptFailure{CONNECT_E_NOCONNECTION, L"The object has no connection points"};
  }
  bool connected = false;
  // The pointer is released after each round, a skipped one included, so that Next writes to an
  // empty one.
  for (CComPtr<IConnectionPoint> point; points->Next(1, &point, nullptr) == S_OK; point.Release()) {
    IID iid{};
    if (FAILED(point->GetConnectionInterface(&iid))) {
      continue;
    }
    CComPtr<ITypeInfo> described = FindInClass(events, iid);
    if (!described) {
      described = FindInLibrary(events, iid);
    }
    // Connections made in earlier rounds stay in connections_ when this throws, and end with
    // DisconnectAll.
    if (!described) {
      throw ScriptFailure{TYPE_E_ELEMENTNOTFOUND,
                          L"No type information names the events of " + TextOf(iid)};
    }
    const auto sink =
        MakeObject<EventSink>(iid, described, script, std::wstring(BstrView(text.bstrVal)));
    DWORD cookie = 0;
    if (const HRESULT result = point->Advise(sink, &cookie); FAILED(result)) {
      throw ScriptFailure{result, L"The object refuses a sink for " + TextOf(iid)};
    }
    // Unadvise needs the same point and its cookie, so they are kept together.
    connections_.push_back({point, cookie});
    connected = true;
  }
  if (!connected) {
    throw ScriptFailure{CONNECT_E_NOCONNECTION, L"The object has no connection points"};
  }
}

void ScriptEvents::DisconnectAll() {
  for (const Connection& connection : connections_) {
    connection.point->Unadvise(connection.cookie);
  }
  // With the list emptied, a second call does nothing, so the destructor can follow the call in
  // Execute.
  connections_.clear();
  engine_.Release();
}
