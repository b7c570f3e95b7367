#pragma once

#include "apikit/object_factory.h"
#include "apikit/object_list.h"

// The object factory. An entity names its own document, so one factory serves as well as another.
class KxObjectFactory final : public IKxObjectFactory {
 public:
  HRESULT ObjectFromEntity(const MIxENTITY& entity, IKxComponentOccurrence* occurrence, REFIID iid,
                           void** result) override;
  HRESULT ObjectForPathedObject(const FBxPathedObject& object, REFIID iid, void** result) override;
  HRESULT ShellOfBody(const MIxBODY& body, IKxComponentOccurrence* occurrence, REFIID iid,
                      void** result) override;
  HRESULT ObjectFromWire(const MIxWire& wire, REFIID iid, void** result) override;
  HRESULT ListFromEntities(std::span<const MIxENTITY> entities, IKxComponentOccurrence* occurrence,
                           REFIID iid, void** result) override;
  HRESULT ListOfBodies(std::span<const MIxENTITY> bodies, std::function<HRESULT()> readable,
                       REFIID iid, void** result) override;

 private:
  HRESULT MakeObjects(std::span<const MIxENTITY> entities, IKxComponentOccurrence* occurrence,
                      KxObjectList& objects);
};
