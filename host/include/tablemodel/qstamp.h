#pragma once

#include <string>
#include <vector>

#include "basekit/guid.h"
#include "dsgmodel/feature.h"
#include "objstore/field.h"
#include "platform/export.h"

class RDxComponent;

// A feature template that the process knows under the name of the file that holds it. Several
// placed stamps may share one.
struct KxqStampTemplate {
  UTxGUID guid;
  std::wstring fileName;
  std::wstring sourceName;
  // What a definition of the template tells: a flag and a text of its own.
  bool definitionFlag = false;
  std::wstring definitionText;
};

// The stamp templates of the process, by identity and by file name (without letter case). They
// live outside every document, as files do.
namespace RSeTemplateMgr {

// Registers the template of the file, or answers the one registered under that name.
KX_HOST_API const KxqStampTemplate& Register(const KxqStampTemplate& stamp);
// Null when no template has that identity or file name.
KX_HOST_API const KxqStampTemplate* GetTemplate(const UTxGUID& guid);
KX_HOST_API const KxqStampTemplate* FindByFile(const std::wstring& fileName);

}  // namespace RSeTemplateMgr

// A stamp placed in a part: an instance of a registered template. It shapes nothing.
class KX_HOST_API RDxqStampFeature : public RDxFeature {
  RSE_OBJECT(RDxqStampFeature, RDxFeature);

  static constexpr UTxGUID g_guid = KxGuid("6B1E0C94-3F27-4A8D-B5C2-91D4E7A0F3B6");
  static constexpr RDxTemplate kTemplate = {g_guid, L"qStamp", 0x501B600, false};

  RDxqStampFeature() : RDxFeature(kTemplate) {}

  // The identity of the registered template that it was placed from.
  const UTxGUID& GetStampTemplate() const { return *stampTemplate_; }
  void SetStampTemplate(const UTxGUID& guid) { stampTemplate_.Set(guid); }

 private:
  RSeField<UTxGUID> stampTemplate_{this};
};

namespace RDxKxUtil {
// The stamps placed in the component, in the browser's order.
KX_HOST_API std::vector<RDxqStampFeature*> GetQStampsOf(const RDxComponent& component);
}  // namespace RDxKxUtil

namespace RDxTemplateUtil {
// The name of the source that the stamp's template was made from; empty for no stamp, or for one
// whose template the process no longer knows.
KX_HOST_API std::wstring GetSourceName(const RDxqStampFeature* stamp);
}  // namespace RDxTemplateUtil
