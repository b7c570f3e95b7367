#pragma once

#include <string>
#include <vector>

#include "compmodel/exports.h"
#include "core/automation.h"
#include "idl/components/exports.h"

class CKxPyrelExport;
class CKxPyrelExports;

// What an export to a building-model file takes of the assembly, how it simplifies it, and where
// it writes. Removal modes and limits come in pairs, one for each kind of feature.
struct KxPyrelExportSettings {
  struct Removal {
    LONG mode = kPyrelRemoveNone;
    double limit = 0;
  };

  std::wstring modelState;
  std::wstring designView;
  bool associativeView = true;
  std::wstring positional;
  bool removePartsBySize = false;
  double partSizeLimit = 0;
  LONG envelope = kPyrelNoEnvelopes;
  std::vector<RDxPassiveOccPath> marked1;
  std::vector<RDxPassiveOccPath> marked0;
  Removal holes, fillets, chamfers, pockets, embosses;
  LONG tunnels = kPyrelRemoveNone;
  std::wstring outputFileName;
  std::wstring outputFolder;
  LONG structure = kPyrelStructureAsAssembly;
  bool exportFlag = true;
  // The release less 2000; 0 for the host's current one.
  LONG targetVersion = 0;
  std::wstring exportText;
  bool removeInternalVoids = false;
  bool removeGeometryByVisibility = false;
  bool maintainColor = false;
};

// The settings of a building-model export: read from an export, or the document's own for a new
// one. Adding it exports anew; an export runs again with it.
class CKxPyrelExportDefinition final : public KxAutomation<KxObject, PyrelExportDefinition> {
 public:
  CKxPyrelExportDefinition(CKxPyrelExports& owner, RDxPyrelAssociativeExport* exported);

  LONG TypeCode() const override { return kPyrelExportDefinitionObject; }

  CKxPyrelExports& Collection() const;
  const KxPyrelExportSettings& Settings() const { return settings_; }
  void TakeSettings(const KxPyrelExportSettings& settings) { settings_ = settings; }

  // Exports the assembly anew, or runs `again` once more with these settings.
  HRESULT Export(PyrelExport** result);
  HRESULT RunAgain(RDxPyrelAssociativeExport& again);

  KX_MEMBERS(PyrelExportDefinition);

 private:
  void Load(const RDxPyrelAssociativeExport& exported);
  void TakeDocumentDefaults();
  HRESULT GetOccurrences(const std::vector<RDxPassiveOccPath>& paths, ObjectCollection** result);
  HRESULT SetOccurrences(std::vector<RDxPassiveOccPath>& paths, ObjectCollection* occurrences);
  RDxPyrelExportRequest Request() const;
  HRESULT GetService(RDxComplexTemplate*& root, IKxAssociativeExportService*& service);

  RSeFatTransactedRef exported_;
  KxPyrelExportSettings settings_;
};
