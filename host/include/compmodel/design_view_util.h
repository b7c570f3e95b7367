#pragma once

#include <string>
#include <vector>

#include "basekit/guid.h"
#include "geomlib/matrix.h"
#include "objpaths/passive_occ_path.h"
#include "objstore/object.h"
#include "paramcore/attribute.h"
#include "paramcore/node.h"
#include "platform/com.h"
#include "platform/export.h"
#include "platform/interface_id.h"

class RDxComplexTemplate;

// The name of the master of a document's design views, of its positional representations and
// of its levels of detail, which every document has.
inline constexpr wchar_t kMasterRepresentationName[] = L"Master";

// A design view of a document beside its master, and what it hides: nodes of the document itself
// (bodies, work features, sketches) and, in an assembly, occurrences, each with all below it.
struct KX_HOST_API KxDesignView {
  std::wstring name;
  std::vector<RDxNodeId> hiddenNodes;
  std::vector<RDxPassiveOccPath> hiddenOccurrences;

  bool HidesNode(const RDxNode& node) const;
  // Whether the occurrence of the path, or one that holds it, is hidden.
  bool HidesOccurrence(const RDxPassiveOccPath& path) const;

  bool operator==(const KxDesignView&) const = default;
};

// Where a positional representation puts an occurrence: its placement in the component that
// holds it, in place of the one that the master gives.
struct KxOccurrencePlacement {
  RDxPassiveOccPath path;
  ZmGeMatrix3d placement;

  bool operator==(const KxOccurrencePlacement&) const = default;
};

// A positional representation beside the master: its name, its id, which stays when it is
// renamed and is given to no other, and the occurrences that it places otherwise than the
// master. The master's id is 0.
struct KxPositionalRepresentation {
  ULONG id = 0;
  std::wstring name;
  std::vector<KxOccurrencePlacement> placements;

  bool operator==(const KxPositionalRepresentation&) const = default;
};

// A level of detail beside the master, and the occurrences that it suppresses, each with all
// below it.
struct KxLevelOfDetail {
  std::wstring name;
  std::vector<RDxPassiveOccPath> suppressed;

  bool operator==(const KxLevelOfDetail&) const = default;
};

// What a positional representation and a level of detail of a document make of its occurrences.
// Those of the masters, and a model state, change none.
struct KX_HOST_API KxArrangement {
  std::vector<KxOccurrencePlacement> placements;
  std::vector<RDxPassiveOccPath> suppressed;

  // The placement of the occurrence of the path in the component that holds it, where it is not
  // the master's; null elsewhere.
  const ZmGeMatrix3d* PlacementOf(const RDxPassiveOccPath& path) const;
  // Whether the occurrence of the path, or one that holds it, is suppressed.
  bool Suppresses(const RDxPassiveOccPath& path) const;
};

// The design views, positional representations and levels of detail that a document has beside
// their masters (and beside its model states, which are levels of detail too). Nothing in the
// reference host makes them: tests seed them by name
// (`KxSeedDesignView` and the others below). Names compare exactly.
class KX_HOST_API RDxRepresentationSet : public RDxAttribute {
  RSE_OBJECT(RDxRepresentationSet, RDxAttribute);

 public:
  // Null for a document that has none.
  static const RDxRepresentationSet* Of(const RDxComplexTemplate& root);

  const std::vector<KxDesignView>& DesignViews() const { return *views_; }
  const std::vector<KxPositionalRepresentation>& Positionals() const { return *positionals_; }
  const std::vector<KxLevelOfDetail>& LevelsOfDetail() const { return *levels_; }

  const KxDesignView* FindDesignView(const std::wstring& name) const;
  const KxPositionalRepresentation* FindPositional(const std::wstring& name) const;
  const KxPositionalRepresentation* FindPositional(ULONG id) const;
  const KxLevelOfDetail* FindLevelOfDetail(const std::wstring& name) const;

  void AddDesignView(KxDesignView view);
  ULONG AddPositional(std::wstring name, std::vector<KxOccurrencePlacement> placements);
  void RenamePositional(ULONG id, std::wstring name);
  void AddLevelOfDetail(KxLevelOfDetail level);

 private:
  RSeField<std::vector<KxDesignView>> views_{this};
  RSeField<std::vector<KxPositionalRepresentation>> positionals_{this};
  RSeField<std::vector<KxLevelOfDetail>> levels_{this};
};

// Each is one transaction of the document: E_INVALIDARG for an empty name, the master's name or
// one that the document has already (for a level of detail, a model state's too), for a hidden
// node that the document lacks, for a path that leads to no occurrence of the document or that
// is given twice, and for a placement that is no rigid motion.
KX_HOST_API HRESULT KxSeedDesignView(RDxComplexTemplate& root, const std::wstring& name,
                                     std::vector<RDxNodeId> hiddenNodes = {},
                                     std::vector<RDxPassiveOccPath> hiddenOccurrences = {});
KX_HOST_API HRESULT
KxSeedPositionalRepresentation(RDxComplexTemplate& root, const std::wstring& name, ULONG& id,
                               std::vector<KxOccurrencePlacement> placements = {});
KX_HOST_API HRESULT KxSeedLevelOfDetail(RDxComplexTemplate& root, const std::wstring& name,
                                        std::vector<RDxPassiveOccPath> suppressed = {});
// E_INVALIDARG for an id that the document lacks and for a name as above.
KX_HOST_API HRESULT KxRenamePositionalRepresentation(RDxComplexTemplate& root, ULONG id,
                                                     const std::wstring& name);

// The design views, positional representations and levels of detail of documents. The master of
// each is named by the empty name or by its own name; the document shows its master view and
// master positional representation, since nothing activates another.
class IFxDesignViewUtil {
 public:
  virtual ~IFxDesignViewUtil() = default;

  // Whether a design view of a document shows a node. `root` is the part or the assembly; `path`
  // leads from it to the component that holds `node`, and is empty for a node of its own.
  // E_INVALIDARG for a node of another document; E_FAIL for a view that the document lacks, and
  // for an occurrence's node in the master view, which shows what the occurrence's own document
  // shows.
  virtual HRESULT IsNodeShown(const RDxComplexTemplate& root, const RDxPassiveOccPath& path,
                              const RDxNode& node, const std::wstring& view, bool& shown) const = 0;
  // Whether the view shows the occurrence of the path: E_FAIL for a view that the document lacks.
  virtual HRESULT IsOccurrenceShown(const RDxComplexTemplate& root, const std::wstring& view,
                                    const RDxPassiveOccPath& path, bool& shown) const = 0;

  // The names of the document's design views, the master's first.
  virtual std::vector<std::wstring> DesignViewNames(const RDxComplexTemplate& root) const = 0;
  virtual bool HasDesignView(const RDxComplexTemplate& root, const std::wstring& name) const = 0;
  // The view that the document shows.
  virtual std::wstring ActiveDesignView(const RDxComplexTemplate& root) const = 0;

  // The names of the positional representations, the master's first; a name's id (0 for the
  // master's) and an id's name: E_FAIL for one that the document lacks.
  virtual std::vector<std::wstring> PositionalNames(const RDxComplexTemplate& root) const = 0;
  virtual HRESULT FindPositional(const RDxComplexTemplate& root, const std::wstring& name,
                                 ULONG& id) const = 0;
  virtual HRESULT PositionalName(const RDxComplexTemplate& root, ULONG id,
                                 std::wstring& name) const = 0;
  virtual std::wstring ActivePositional(const RDxComplexTemplate& root) const = 0;

  // The names of the levels of detail, the master's first: the document's model states, which
  // are levels of detail as well, and those seeded.
  virtual std::vector<std::wstring> LevelOfDetailNames(const RDxComplexTemplate& root) const = 0;
  virtual bool HasLevelOfDetail(const RDxComplexTemplate& root, const std::wstring& name) const = 0;

  // What the positional representation of the id and the level of detail of the name make of
  // the document's occurrences: E_FAIL for either that the document lacks.
  virtual HRESULT GetArrangement(const RDxComplexTemplate& root, ULONG positional,
                                 const std::wstring& levelOfDetail,
                                 KxArrangement& arrangement) const = 0;
};

// Those of parts: `KxGetStaticInterface<IFxPartDesignViewUtil>()`.
class IFxPartDesignViewUtil : public IFxDesignViewUtil {
 public:
  static constexpr UTxGUID kId = KxGuid("DC88F064-CE40-4BEF-BBB7-213A2325A336");
};

// Those of assemblies.
class IFxAssemblyDesignViewUtil : public IFxDesignViewUtil {
 public:
  static constexpr UTxGUID kId = KxGuid("301AF93F-E2C2-4168-A98F-AA3FB17A4110");
};

// The name that the positional representation of the id has now in the document: `name` for the
// master's id and for an id that the document lacks.
KX_HOST_API std::wstring KxPositionalNameNow(const RDxComplexTemplate& root, ULONG id,
                                             const std::wstring& name);

// The utilities for the kind of the document; null before they are installed.
KX_HOST_API const IFxDesignViewUtil* KxDesignViewUtilOf(const RDxComplexTemplate& root);

// Puts the design views of parts and assemblies among the services of the process.
KX_HOST_API void KxInstallDesignViewUtil();
