#pragma once

// Associative exports of an assembly to building-model files. The reference host does not know
// that format: its export service checks every setting of a new export or of a run again, and
// then answers E_NOTIMPL, writing and making nothing. Tests seed the exports that they read.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "basekit/guid.h"
#include "compmodel/design_view_util.h"
#include "objpaths/passive_occ_path.h"
#include "paramcore/node.h"
#include "platform/interface_id.h"
#include "tablemodel/model_states.h"

class RDxComplexTemplate;

// How an export simplifies the assembly. Enveloping types 0 to 3.
struct RDxSimplificationSettings {
  struct Removal {
    bool remove = false;
    bool removeAll = false;
    double limit = 0;

    bool operator==(const Removal&) const = default;
  };

  LONG envelopingType = 0;
  bool removePartBySize = false;
  double maxBBoxDiagonal = 0;
  Removal holes, fillets, chamfers, pockets, embosses, tunnels;
  bool removeInternalVoids = false;
  bool removeGeometryByVisibility = false;
  bool maintainColor = false;
  // Occurrences left in (1) or taken out (0) by hand.
  std::vector<std::pair<RDxPassiveOccPath, LONG>> incExcOccPathMap;

  bool operator==(const RDxSimplificationSettings&) const = default;
};

// An export of the assembly that stays associated with it.
class KX_HOST_API RDxAssociativeExport : public RDxNode {
  RSE_OBJECT(RDxAssociativeExport, RDxNode);

 public:
  // The model state and the positional state by their ids, which stay when they are renamed
  // (the master model state's is kMasterRepID, the master positional state's 0), and the design
  // view by its name, empty for the master.
  ULONG GetModelStateId() const { return *modelState_; }
  const std::wstring& GetDesignView() const { return *designView_; }
  ULONG GetPositionalView() const { return *positionalView_; }
  bool GetAssocDV() const { return *associativeView_; }
  const std::optional<RDxSimplificationSettings>& GetSimplificationSettings() const {
    return *settings_;
  }
  const std::wstring& GetOutputFilePath() const { return *outputFilePath_; }

  void SetModelStateId(ULONG id) { modelState_.Set(id); }
  void SetDesignView(std::wstring name) { designView_.Set(std::move(name)); }
  void SetPositionalView(ULONG id) { positionalView_.Set(id); }
  void SetAssocDV(bool associative) { associativeView_.Set(associative); }
  void SetSimplificationSettings(std::optional<RDxSimplificationSettings> settings) {
    settings_.Set(std::move(settings));
  }
  void SetOutputFilePath(std::wstring path) { outputFilePath_.Set(std::move(path)); }

 private:
  RSeField<ULONG> modelState_{this, kMasterRepID};
  RSeField<std::wstring> designView_{this};
  RSeField<ULONG> positionalView_{this};
  RSeField<bool> associativeView_{this, true};
  RSeField<std::optional<RDxSimplificationSettings>> settings_{this};
  RSeField<std::wstring> outputFilePath_{this};
};

// An export to a building-model file: its structure (0 to 2) and the release of the
// building-design product that it was saved for, less 2000.
class KX_HOST_API RDxPyrelAssociativeExport : public RDxAssociativeExport {
  RSE_OBJECT(RDxPyrelAssociativeExport, RDxAssociativeExport);

 public:
  LONG GetTypeCode() const override;
  LONG GetStructure() const { return *structure_; }
  LONG GetSavedQBXVersion() const { return *savedVersion_; }
  void SetStructure(LONG structure) { structure_.Set(structure); }
  void SetSavedQBXVersion(LONG version) { savedVersion_.Set(version); }

 private:
  RSeField<LONG> structure_{this};
  RSeField<LONG> savedVersion_{this};
};

// What a run of an export is asked to write.
struct RDxPyrelExportRequest {
  std::wstring modelState;
  std::wstring designView;
  bool associativeView = true;
  std::wstring positionalView;
  RDxSimplificationSettings settings;
  bool exportFlag = true;
  LONG structure = 0;
  std::wstring outputPath;
  // The year less 2000, a full year, or 0 for the current engine.
  LONG version = 0;
  std::wstring exportText;
};

// An installed engine of the building-design product: its version (the year less 2000) and kind.
struct RDxPyrelEngine {
  LONG version = 0;
  LONG kind = 0;
};

// Runs and deletes the building-model exports of an assembly:
// `KxGetStaticInterface<IKxAssociativeExportService>()`.
class IKxAssociativeExportService {
 public:
  static constexpr UTxGUID kId = KxGuid("E14B7C20-93D5-4A6F-8B1E-5C20D9F3A874");

  // The names of the masters: of the model state, as the document's states name it while it has
  // none, of the design view and of the positional state.
  static constexpr const wchar_t* kMasterModelState = kMasterStateName;
  static constexpr const wchar_t* kMasterDesignView = kMasterRepresentationName;
  static constexpr const wchar_t* kMasterPositional = kMasterRepresentationName;

  virtual ~IKxAssociativeExportService() = default;

  // Checks the request, and the export when one is run again; E_INVALIDARG or E_FAIL for what
  // does not hold (a model state, design view or positional state that the document lacks is
  // E_FAIL), and E_NOTIMPL for one that does, since no building-model file is written.
  virtual HRESULT RunExport(RDxComplexTemplate& root, const RDxPyrelExportRequest& request,
                            RDxPyrelAssociativeExport* again, RDxPyrelAssociativeExport** made) = 0;
  // Takes the export out of the assembly, as deleting its browser entry does.
  virtual HRESULT DeleteExport(RDxComplexTemplate& root, RDxPyrelAssociativeExport& exported) = 0;
  virtual std::vector<RDxPyrelEngine> EnumeratePyrelEngines() const = 0;
  // The version of the engine that the host runs, less 2000.
  virtual LONG CurrentEngineVersion() const = 0;
  // Whether a file of that name is there: a seeded file or an open document.
  virtual bool FileExists(const std::wstring& path) const = 0;
  // The name of the document, empty where it has none.
  virtual std::wstring DocumentFileName(const RDxComplexTemplate& root) const = 0;
};

KX_HOST_API void KxInstallExportService();
