#pragma once

#include <string>
#include <vector>

#include "platform/atl/com_ptr.h"
#include "platform/atl/com_variant.h"
#include "tools/script_runner/script_site.h"

/// The objects whose events a script hears: for each connection point of an object it connects,
/// a sink that calls the script's procedure named by the prefix and the event, until the script
/// ends.
class ScriptEvents {
 public:
  ScriptEvents() = default;
  ScriptEvents(const ScriptEvents&) = delete;
  ScriptEvents& operator=(const ScriptEvents&) = delete;
  ~ScriptEvents() { DisconnectAll(); }

  /// The engine whose global procedures hear the events, while it runs a script.
  void SetEngine(IActiveScript* engine) { engine_ = engine; }

  /// `WScript.ConnectObject object, prefix`. Throws a ScriptFailure.
  void Connect(const CComVariant& object, const CComVariant& prefix);

  void DisconnectAll();

 private:
  struct Connection {
    CComPtr<IConnectionPoint> point;
    DWORD cookie;
  };

  CComPtr<IActiveScript> engine_;
  std::vector<Connection> connections_;
};
