/*
 * Provides a fixture for factory tests: a part with a solid block, face nodes made for two of its
 * faces, and a helper that turns pathed objects into API objects.
 */
#pragma once

#include "dsgmodel/brep_id.h"
#include "dsgmodel/topology.h"
#include "idl/generic_object.h"
#include "objpaths/pathed_object.h"
#include "support/host_test.h"
#include "support/solids.h"

using PvtFactory = _IKxCalvoraPvtFactory;

// A part with a block whose top is split, so that the name of that face matches two.
class FactoryTest : public PartTest {
 protected:
  static MIxShape BlockWithSplitTop() {
    MIxShape shape = *MIxMakeBlock({2, 3, 4});
    // Adding the face at index 1 a second time gives the shape two faces that one name matches.
    shape.Add(shape[shape.Related(MIxShape::kBodyIndex, MIxKind::kFace)[1]]);
    return shape;
  }

  RDxFace* AddFaceNode(const MIxFACE& face) const {
    RDxFace* node = nullptr;
    part_.Edit([&] { node = RDxGeometryOf<RDxFaceId, RDxFace>(part_.Fragment(), face); });
    return node;
  }

  template <class Interface = IDispatch>
  CComPtr<Interface> Wrap(const FBxPathedObject& object) const {
    return GetAs<Interface>(factory_, &PvtFactory::GetObjectFromPathedObject, object);
  }

  // The order matters: the block must exist before its faces are read, and bottom_ before a node
  // is made from it.
  const CComPtr<PvtFactory> factory_ = part_.Factory();
  RDxBody* const block_ = AddSolid(part_, BlockWithSplitTop());
  const MIxFACE bottom_ = PartsOf<MIxFACE>(block_)[0];
  RDxFace* const bottomNode_ = AddFaceNode(bottom_);
  RDxFace* const splitNode_ = AddFaceNode(PartsOf<MIxFACE>(block_)[1]);
};
