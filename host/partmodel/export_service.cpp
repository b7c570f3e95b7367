/*
 * Stores the exported state of a node as an attribute: its presence means exported, its absence
 * means not. One service object does the setting and reading.
 */
#include "partmodel/export_service.h"

#include "apikit/export_service.h"
#include "dsgmodel/component.h"
#include "paramcore/attribute.h"
#include "partmodel/export.h"

namespace {

// Marks a node as exported.
class RDxExportAttribute final : public RDxAttribute {
  RSE_OBJECT(RDxExportAttribute, RDxAttribute);
};

RSE_DEFINE_OBJECT(RDxExportAttribute);

// Sets and reads that mark.
class ExportService final : public IKxExportService, public IFxExport {
 public:
  HRESULT SetExported(RDxNode& node, bool exported) override {
    return node.Transact(L"Export Object", [&] {
      if (exported) {
        KxEnsureAttribute<RDxExportAttribute>(node);
      } else if (auto* mark = KxFindAttribute<RDxExportAttribute>(&node)) {
        node.RemoveAttribute(*mark);
      }
    });
  }

  bool IsExported(const RDxNode& node) const override {
    return KxFindAttribute<RDxExportAttribute>(&node) != nullptr;
  }
};

}  // namespace

HRESULT KxSeedExports(KxDocumentType, KxDocumentContent& content) {
  // Other roots get no export service, yet still succeed.
  if (KxIsA<RDxComponent>(content.root)) {
    const auto service = std::make_shared<ExportService>();
    // The same object is registered with the database and kept in the content, so both routes
    // reach one service.
    content.database.Interfaces().Add<IFxExport>(service);
    content.exportService = service;
  }
  return S_OK;
}
