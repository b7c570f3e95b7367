#include "app/file_names.h"

#include <vector>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "platform/text.h"

namespace {

struct NamedRoot {
  std::wstring fileName;
  RSeRef<RDxComplexTemplate> root;
};

std::vector<NamedRoot>& OpenNamedRoots() {
  static std::vector<NamedRoot> roots;
  std::erase_if(roots, [](const NamedRoot& named) { return !named.root; });
  return roots;
}

}  // namespace

std::wstring KxFileNameOf(const RDxComplexTemplate& root) {
  for (const NamedRoot& named : OpenNamedRoots()) {
    if (named.root == &root) {
      return named.fileName;
    }
  }
  return {};
}

HRESULT KxSetFileName(RDxComplexTemplate& root, const std::wstring& fileName) {
  KX_REQUIRE(!fileName.empty(),
             KxRefuseArgument(E_INVALIDARG, L"FullFileName", KxArgumentFault::kEmpty));
  const RDxComplexTemplate* holder = KxFindRootByFileName(fileName);
  KX_REQUIRE(!holder || holder == &root,
             KxFailBecause(E_INVALIDARG,
                           L"FullFileName \"" + fileName + L"\" is another open document's"));
  std::erase_if(OpenNamedRoots(), [&](const NamedRoot& named) { return named.root == &root; });
  OpenNamedRoots().push_back({fileName, &root});
  return S_OK;
}

RDxComplexTemplate* KxFindRootByFileName(const std::wstring& fileName) {
  for (const NamedRoot& named : OpenNamedRoots()) {
    if (EqualsIgnoringCase(named.fileName, fileName)) {
      return named.root;
    }
  }
  return nullptr;
}
