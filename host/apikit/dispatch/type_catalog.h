#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "apikit/description.h"

class KxTypeInfo;

// The interfaces of a described library, by id. Type information is made on first use and kept:
// scripts drop the last object of an interface on one line and make the next on the following.
class KX_HOST_API KxTypeCatalog {
 public:
  explicit KxTypeCatalog(const KxLibraryDescription& library);
  ~KxTypeCatalog();

  // The catalog of idl/.
  static KxTypeCatalog& Instance();

  std::optional<size_t> PositionOf(REFIID iid) const;

  // Borrowed; null for an unknown id.
  ITypeInfo* TypeInfoOf(REFIID iid);

 private:
  struct IdHash {
    size_t operator()(REFIID iid) const { return iid.Data1; }
  };

  const KxLibraryDescription& library_;
  std::unordered_map<IID, size_t, IdHash> positions_;
  std::vector<std::unique_ptr<KxTypeInfo>> typeInfos_;
};
