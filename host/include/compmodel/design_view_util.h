#pragma once

#include <string>

#include "basekit/guid.h"
#include "platform/com.h"
#include "platform/export.h"
#include "platform/interface_id.h"

class RDxComplexTemplate;
class RDxNode;
class RDxPassiveOccPath;

// The name of the master of a document's design views, of its positional representations and
// of its levels of detail: the one of each that the reference host keeps.
inline constexpr wchar_t kMasterRepresentationName[] = L"Master";

// Whether a design view of a document shows a node. The reference host keeps no named views: its
// one view is the document's own, the empty name, and it shows a node by the node's one
// visibility flag, which the occurrence-pattern service sets.
class IFxDesignViewUtil {
 public:
  virtual ~IFxDesignViewUtil() = default;

  // `root` is the part or the assembly; `path` leads from it to the component that holds
  // `node`, and is empty for a node of its own. E_INVALIDARG for a node of another document;
  // E_FAIL for a named view or an occurrence's view, which the host does not keep.
  virtual HRESULT IsNodeShown(const RDxComplexTemplate& root, const RDxPassiveOccPath& path,
                              const RDxNode& node, const std::wstring& view, bool& shown) const = 0;
};

// The design views of parts: `KxGetStaticInterface<IFxPartDesignViewUtil>()`.
class IFxPartDesignViewUtil : public IFxDesignViewUtil {
 public:
  static constexpr UTxGUID kId = KxGuid("DC88F064-CE40-4BEF-BBB7-213A2325A336");
};

// Those of assemblies, where a host keeps them; the reference host does not.
class IFxAssemblyDesignViewUtil : public IFxDesignViewUtil {
 public:
  static constexpr UTxGUID kId = KxGuid("301AF93F-E2C2-4168-A98F-AA3FB17A4110");
};

// Puts the design views of parts among the services of the process.
KX_HOST_API void KxInstallDesignViewUtil();
