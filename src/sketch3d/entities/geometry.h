#pragma once

#include "core/item_lookup.h"
#include "core/serve.h"
#include "core/twin.h"
#include "sketch3d/entities/geometry_base.h"

// An entity of one kind of a 3D sketch: its interfaces and its type code, with the members that
// kinds share, which `Base` serves. The kind adds its own; its header includes the "_serve.h" of
// its interface.
template <class Plain, class Proxy, LONG kPlainType, class Base = CKxSketchGeometry3DBase>
class CKxSketchGeometry3D : public KxServe<Plain, Base, KxTwin<Base, Plain, Proxy>> {
  using Served = KxServe<Plain, Base, KxTwin<Base, Plain, Proxy>>;

 public:
  using Interface = Plain;
  static constexpr LONG kType = kPlainType;
  static constexpr LONG kProxyType = kType + (kSketchLine3DProxyObject - kSketchLine3DObject);

  using Served::Served;

  LONG TypeCode() const final { return this->InContext() ? kProxyType : kType; }
};
