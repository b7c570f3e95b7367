#pragma once

#include <cmath>

#include "features/feature_test.h"
#include "geomlib/plane.h"

// A part that holds only a 4 x 4 x 2 block, its top T at z = 2 and its side F at x = 4.
class FaceFeatureTest : public FeaturePartTest {
 protected:
  // The planar face of the block through `point` with the normal `normal`.
  MIxFACE FaceAt(const ZmGePoint3d& point, const ZmGeVector3d& normal) const {
    for (const MIxFACE& face : PartsOf<MIxFACE>(block_)) {
      const ZmGePlane* plane = face.Plane();
      if (plane && plane->contains(point) && std::abs(plane->normal().dot(normal)) > 0.999) {
        return face;
      }
    }
    ADD_FAILURE() << "no such face";
    return MIxFACE();
  }
  Late FaceObject(const MIxFACE& face) const { return Late(ObjectOf<IDispatch>(part_, face).p); }
  Late Top() const { return FaceObject(FaceAt({2, 2, 2}, {0, 0, 1})); }
  Late Side() const { return FaceObject(FaceAt({4, 2, 1}, {1, 0, 0})); }
  Late Body() const { return Late(ObjectOf<IDispatch>(part_, block_->GetEntity()).p); }
  // The edge where T meets F.
  Late TopSideEdge() const {
    const MIxFACE top = FaceAt({2, 2, 2}, {0, 0, 1});
    const MIxFACE side = FaceAt({4, 2, 1}, {1, 0, 0});
    for (const MIxEDGE& edge : top.Related<MIxEDGE>()) {
      for (const MIxFACE& face : edge.Related<MIxFACE>()) {
        if (face == side) {
          return Late(ObjectOf<IDispatch>(part_, edge).p);
        }
      }
    }
    ADD_FAILURE() << "no such edge";
    return Late(static_cast<IDispatch*>(nullptr));
  }

  // A host FaceCollection or EdgeCollection of the items.
  Late Faces(std::initializer_list<Late> items) const {
    const Late collection = Late(host_.p)(L"NewFaceCollection");
    for (const Late& item : items) {
      EXPECT_OK(collection(L"Add", item).Result());
    }
    return collection;
  }
  Late Edges(std::initializer_list<Late> items) const {
    const Late collection = Late(host_.p)(L"NewEdgeCollection", LONG{kPlainEdgeCollection});
    for (const Late& item : items) {
      EXPECT_OK(collection(L"Add", item).Result());
    }
    return collection;
  }

  RDxBody* const block_ = AddBlock(part_, 4, 4, 2);
};
