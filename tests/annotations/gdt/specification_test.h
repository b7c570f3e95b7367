#pragma once

#include <string>
#include <vector>

#include "annomodel/gdt.h"
#include "annosvc/annotation_service.h"
#include "annosvc/gdt_service.h"
#include "annotations/annotation_test.h"
#include "annotations/gdt/host_block_entities.h"
#include "idl/annotations/gdt/codes.h"
#include "objstore/services.h"

// A part with datums A to F, each of one identifier, and frames made through the host; the
// specifications and referenced datums of their lines, and of definitions in memory.
class SpecificationTest : public AnnotationTest {
 protected:
  IKxGdtService& Service() const { return *KxGetInterface<IKxGdtService>(&part_.Database()); }

  // The identifier of the datum with the label, made on first use.
  DUx3daDatumIdConstraint* Identifier(const std::wstring& label) {
    for (DUx3daDatumIdConstraint* made : identifiers_) {
      if (made->GetNameState()->GetLabel() == label) {
        return made;
      }
    }
    KxAnchorRecord anchor;
    anchor.entity = FaceOf(solid_, {0, 0, 0}, {0, 0, 1});
    anchor.point = {1, 1, 0};
    UCx3daDatumIdUtil util{label, {kXY, anchor, ZmGePoint3d(1, -1, 0)}};
    DUx3daDatumIdConstraint* identifier = nullptr;
    EXPECT_OK(Service().CreateDatumIdentifier(part_.Root(), util, identifier));
    identifiers_.push_back(identifier);
    return identifier;
  }
  DUx3daDatumNameState* NameOf(const std::wstring& label) {
    return Identifier(label)->GetNameState();
  }
  Late IdentifierObject(const std::wstring& label) {
    return Late(part_.Wrap<IDispatch>(Identifier(label)));
  }
  // A host collection of the identifiers' objects.
  Late Datums(std::initializer_list<const wchar_t*> labels) {
    const Late list = Late(host_.p)(L"NewCollection");
    for (const wchar_t* label : labels) {
      EXPECT_OK(list(L"Add", IdentifierObject(label)).Result());
    }
    return list;
  }

  // A line of the characteristic (the host's code) and tolerance, with one compartment for each
  // group of labels: its datum, then its second entry.
  UCx3daGDTDataRow Row(int characteristic, double tolerance,
                       std::vector<std::vector<std::wstring>> compartments = {}) {
    UCx3daGDTDataRow row;
    row.SetBaseData(0, characteristic, tolerance, -1, 0, 0, 0);
    for (const std::vector<std::wstring>& labels : compartments) {
      DUx3daGDTCompositeDatumData compartment;
      compartment.first.datum = NameOf(labels.at(0));
      if (labels.size() > 1) {
        DUx3daGDTDatumData second;
        second.datum = NameOf(labels[1]);
        compartment.SetSecondData(second);
      }
      row.data.datums.push_back(compartment);
    }
    return row;
  }
  DUx3daGDTConstraint* AddFrame(const std::vector<UCx3daGDTDataRow>& rows) const {
    UCx3daGDTUtil util;
    for (const UCx3daGDTDataRow& row : rows) {
      EXPECT_TRUE(util.AddDataRow(row));
    }
    KxAnchorRecord anchor;
    anchor.entity = FaceOf(solid_, {0, 0, 4}, {0, 0, 1});
    anchor.point = {1, 1, 4};
    DUx3daGDTConstraint* frame = nullptr;
    EXPECT_OK(Service().CreateFeatureControlFrame(
        part_.Root(), {ZmGePlane({0, 0, 4}, {1, 0, 0}, {0, 1, 0}), anchor, ZmGePoint3d(3, 1, 4)},
        util, frame));
    return frame;
  }
  Late SpecificationsOf(DUx3daGDTConstraint* frame) const {
    return Late(part_.Wrap<IDispatch>(frame))(L"Definition")(L"Specifications");
  }
  static const DUx3daGDTLineData& LineOf(DUx3daGDTConstraint* frame, std::size_t index = 0) {
    return frame->DataLines().at(index)->GetData();
  }

  // A new frame's definition in memory, on the block's top, and its specifications.
  Late TransientDefinition() const {
    const Late top = block_(L"Faces")(L"Item", LONG{2});
    const Late point = Late(host_.p)(L"Point", 1.0, 1.0, 4.0);
    return Annotations()(L"FeatureControlFrames")(
        L"CreateDefinition", Document()(L"CreateGeometryIntent", top, point),
        Annotations()(L"CreateAnnotationPlaneDefinition", top),
        Late(host_.p)(L"Point", 3.0, 1.0, 4.0));
  }
  Late TransientSpecifications() const { return TransientDefinition()(L"Specifications"); }

  // A new part's drafting standard is of type 1 (group B); 7 is of group A.
  void UseStandard(int code) const {
    ASSERT_OK(
        part_.Service(&_IKxTarvelonDocumentSupport::GetAnnotationService).SetActiveStandard(code));
  }

  RDxBody* const solid_ = AddSolid(part_, *MIxMakeBlock({2, 3, 4}));
  std::vector<DUx3daDatumIdConstraint*> identifiers_;
};
