#pragma once

#include <map>
#include <memory>
#include <type_traits>

#include "basekit/guid.h"
#include "platform/export.h"

// The services of one database, or of the process. A service interface is an abstract class with
// a member `static constexpr UTxGUID kId`.
class IFxInterfaceSet {
 public:
  template <class Interface>
  Interface* Find() const {
    const auto found = services_.find(Interface::kId);
    return found == services_.end() ? nullptr : static_cast<Interface*>(found->second.get());
  }

  template <class Interface>
  void Add(std::type_identity_t<std::shared_ptr<Interface>> service) {
    services_.insert_or_assign(Interface::kId, std::move(service));
  }

  // For a service that outlives the set.
  template <class Interface>
  void AddBorrowed(std::type_identity_t<Interface>& service) {
    Add<Interface>(std::shared_ptr<Interface>(std::shared_ptr<void>(), &service));
  }

  template <class Interface>
  void Remove() {
    services_.erase(Interface::kId);
  }

 private:
  std::map<UTxGUID, std::shared_ptr<void>> services_;
};

namespace RSe {

KX_HOST_API IFxInterfaceSet& StaticInterfaceSet();

}  // namespace RSe
