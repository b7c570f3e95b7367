/*
 * Lets a script register a stamp template under a file name, refusing an empty name and a file
 * already tied to another source.
 */
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/make_object.h"
#include "app/application.h"
#include "app/qstamp_builder.h"
#include "platform/atl/com_bstr.h"

// A file names one template: registering it again names the same source, or is refused.
HRESULT CKxApplication::RegisterqStampTemplate(BSTR fileName, BSTR sourceName) {
  if (BstrView(fileName).empty()) {
    return KxRefuseArgument(E_INVALIDARG, L"fileName", KxArgumentFault::kEmpty);
  }
  return KxCatchAllocation([&] {
    const std::wstring file(BstrView(fileName));
    const std::wstring source(BstrView(sourceName));
    // The lookup comes first because seeding answers the template already registered under the
    // name, whatever source is given; a conflict would otherwise pass unnoticed.
    const KxqStampTemplate* registered = RSeTemplateMgr::FindByFile(file);
    if (registered && registered->sourceName != source) {
      return KxFailBecause(E_INVALIDARG, L"fileName is registered already, from the source " +
                                             registered->sourceName);
    }
    KxSeedqStampTemplate(file, source);
    return S_OK;
  });
}
