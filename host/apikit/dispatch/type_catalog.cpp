#include "apikit/dispatch/type_catalog.h"

#include "apikit/dispatch/type_info.h"

KxTypeCatalog::KxTypeCatalog(const KxLibraryDescription& library)
    : library_(library), typeInfos_(library.interfaces.count) {
  for (const KxInterfaceDescription& described : library.interfaces)
    positions_.emplace(described.iid, positions_.size());
}

KxTypeCatalog::~KxTypeCatalog() = default;

// Never destroyed, because a client may release its last object while the process ends.
KxTypeCatalog& KxTypeCatalog::Instance() {
  static KxTypeCatalog& catalog = *new KxTypeCatalog(KxDescribeLibrary());
  return catalog;
}

std::optional<size_t> KxTypeCatalog::PositionOf(REFIID iid) const {
  const auto found = positions_.find(iid);
  return found == positions_.end() ? std::nullopt : std::optional(found->second);
}

ITypeInfo* KxTypeCatalog::TypeInfoOf(REFIID iid) {
  const auto position = PositionOf(iid);
  if (!position)
    return nullptr;
  auto& typeInfo = typeInfos_[*position];
  if (!typeInfo)
    typeInfo = std::make_unique<KxTypeInfo>(library_.interfaces[*position]);
  return typeInfo.get();
}
