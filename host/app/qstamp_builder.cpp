/*
 * Registers stamp templates, which are looked up by file name, and places stamps made from them in
 * a part. A template must be registered before a stamp of it can be placed.
 */
#include "app/qstamp_builder.h"

#include <stdexcept>

const KxqStampTemplate& KxSeedqStampTemplate(const std::wstring& fileName,
                                             const std::wstring& sourceName, bool definitionFlag,
                                             const std::wstring& definitionText) {
  KxqStampTemplate stamp;
  stamp.fileName = fileName;
  stamp.sourceName = sourceName;
  stamp.definitionFlag = definitionFlag;
  stamp.definitionText = definitionText;
  return RSeTemplateMgr::Register(stamp);
}

const KxqStampTemplate& KxSeedqStampTemplate(const KxqStampTemplate& stamp) {
  return RSeTemplateMgr::Register(stamp);
}

RDxqStampFeature* KxSeedqStamp(const KxModelBuilder& part, const std::wstring& fileName) {
  const KxqStampTemplate* stamp = RSeTemplateMgr::FindByFile(fileName);
  if (!stamp)
    throw std::invalid_argument("no stamp template is registered under that file name");
  RDxqStampFeature* feature = nullptr;
  // The lambda hands KxMakeqStamp's result to the transaction; Edit throws if that fails, so no
  // feature is returned then.
  part.Edit([&] { return KxMakeqStamp(part.Fragment(), *stamp, {}, stamp->table, feature); });
  return feature;
}
