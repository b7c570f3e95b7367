// What a model dimension costs in a part with many of them, over what it costs in one with few.

#include "figures.h"
#include "idl/annotations/gdt/model_dimensions.h"
#include "idl/annotations/planes.h"
#include "idl/enumerators.h"
#include "idl/topology.h"
#include "measure.h"
#include "platform/atl/com_variant.h"

namespace {

constexpr int kFewDimensions = 100;
constexpr int kManyDimensions = 2'000;
constexpr int kTimed = 100;

// A part with one block and so many linear dimensions between two of its vertices, each made from
// a definition of its own.
class DimensionedPart {
 public:
  explicit DimensionedPart(int count) {
    CComPtr<SurfaceBody> block;
    Check(part_->AddBlock(4, 3, 2, &block));
    CComPtr<ObjectsEnumerator> vertices;
    Check(block->get_Vertices(&vertices));
    for (const LONG index : {1, 2}) {
      CComPtr<IDispatch> vertex;
      Check(vertices->get_Item(index, &vertex));
      Check(part_->CreateGeometryIntent(vertex, CComVariant(), &(index == 1 ? first_ : second_)));
    }
    CComPtr<Faces> faces;
    Check(block->get_Faces(&faces));
    CComPtr<Face> face;
    Check(faces->get_Item(1, &face));
    CComPtr<IDispatch> annotations;
    Check(part_->get_ModelAnnotations(&annotations));
    const CComQIPtr<ModelAnnotations> hub(annotations);
    Check(hub->CreateAnnotationPlaneDefinition(face, CComVariant(), &plane_));
    CComPtr<ModelDimensions> dimensions;
    Check(hub->get_ModelDimensions(&dimensions));
    Check(dimensions->get_LinearModelDimensions(&linear_));
    CComPtr<CKxApplication> host;
    Check(CKxApplication::Start(host));
    Check(host->Point(1, 1, 0, &position_));
    for (int added = 0; added < count; ++added)
      Add();
  }

  void Add() {
    CComPtr<LinearModelDimensionDefinition> definition;
    Check(linear_->CreateDefinition(first_, second_, plane_, position_, kAlignedLinearDimension,
                                    &definition));
    CComPtr<LinearModelDimension> dimension;
    Check(linear_->Add(definition, &dimension));
  }

  // Every dimension's value, as For Each hands them out. Next fills its target as raw memory, so
  // each dimension is let go of before the next is asked for.
  void ReadEveryValue() const {
    CComPtr<IUnknown> enumerator;
    Check(linear_->get__NewEnum(&enumerator));
    const CComQIPtr<IEnumVARIANT> items(enumerator);
    for (CComVariant item; items->Next(1, &item, nullptr) == S_OK; item.Clear()) {
      double value = 0;
      Check(CComQIPtr<ModelDimension>(item.pdispVal)->get_ModelValue(&value));
    }
  }

 private:
  const CComPtr<HostDocument> part_ = NewPart();
  CComPtr<GeometryIntent> first_;
  CComPtr<GeometryIntent> second_;
  CComPtr<AnnotationPlaneDefinition> plane_;
  CComPtr<Point> position_;
  CComPtr<LinearModelDimensions> linear_;
};

// A dimension added among many costs what one among few does: it stays under 3.
double AddGrowth() {
  const auto secondsAmong = [](int count) {
    DimensionedPart part(count);
    return SecondsEach(kTimed, [&] { part.Add(); });
  };
  return secondsAmong(kManyDimensions) / secondsAmong(kFewDimensions);
}

double EnumGrowth() {
  const auto secondsEach = [](int count) {
    const DimensionedPart part(count);
    return SecondsEach(3, [&] { part.ReadEveryValue(); }) / count;
  };
  return secondsEach(kManyDimensions) / secondsEach(kFewDimensions);
}

}  // namespace

Figures DimensionFigures() {
  return {{"model_dimension_add_growth", AddGrowth}, {"model_dimension_enum_growth", EnumGrowth}};
}
