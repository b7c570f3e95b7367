/*
 * Converts constants between the clients' numbering and the host's, then reads kinds and
 * arrowheads from annotation objects made in a part. The maps differ in how they treat a value
 * that they do not know: arrowheads and sides return an error, linear types give an empty
 * optional, and symbols, characteristics and datum modifiers fall back to a default. A caller
 * therefore has to know which of the three a map does.
 */
#include "annotations/core/value_maps.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "annomodel/annotations.h"
#include "annomodel/leaders.h"
#include "support/host_test.h"
#include "support/results.h"

namespace {

TEST(AnnotationValueMapsTest, EveryArrowheadMapsToTheHostAndBack) {
  // The range holds 21 consecutive values. Since each must come back as itself, no two of them may
  // share a host number.
  for (LONG type = 0x11901; type <= 0x11915; ++type) {
    LONG internal = -1;
    LONG back = 0;
    ASSERT_OK(Kx3daUtil::ToInternalArrowheadType(type, &internal));
    ASSERT_OK(Kx3daUtil::ToApiArrowheadType(internal, &back));
    EXPECT_EQ(back, type);
  }
  LONG internal = 0;
  EXPECT_OK(Kx3daUtil::ToInternalArrowheadType(0x11903, &internal));
  EXPECT_EQ(internal, 2);
  // The neighbours just below and just above the range are refused, which fixes both of its ends.
  EXPECT_HR(Kx3daUtil::ToInternalArrowheadType(0x11900, &internal), E_INVALIDARG);
  EXPECT_HR(Kx3daUtil::ToInternalArrowheadType(0x11916, &internal), E_INVALIDARG);
  EXPECT_HR(Kx3daUtil::ToInternalArrowheadType(0x11903, nullptr), E_INVALIDARG);
  // Host types that clients have no name for.
  for (LONG unnamed : {5, 6, 12, 18, 25}) {
    LONG type = 0;
    EXPECT_HR(Kx3daUtil::ToApiArrowheadType(unnamed, &type), E_FAIL);
  }
}

TEST(AnnotationValueMapsTest, SidesRefuseWhatTheyDoNotName) {
  struct Case {
    LONG value;
    HRESULT expected;
    LONG internal;
  };
  // The two numberings run in different orders: 0x13602 gives 2 and 0x13603 gives 1. A refused
  // value still writes the output, as the -1 that it starts from must become 0.
  const Case cases[] = {
      {0x13601, S_OK, 0},
      {0x13602, S_OK, 2},
      {0x13603, S_OK, 1},
      {0x13604, E_INVALIDARG, 0},
  };
  for (const Case& test : cases) {
    LONG internal = -1;
    EXPECT_HR(Kx3daUtil::ToInternalSideSelector(test.value, &internal), test.expected)
        << std::hex << test.value;
    EXPECT_EQ(internal, test.internal) << std::hex << test.value;
  }
}

// The arc length, like any type outside the table, maps to no linear type of the host.
TEST(AnnotationValueMapsTest, LinearTypesMapOnlyThoseThatTheyName) {
  // The result is an optional because 0 is a real host type, the one for 0xEB02, and so cannot
  // stand for "no type".
  const std::pair<LONG, std::optional<LONG>> cases[] = {
      {0xEB01, 2},
      {0xEB02, 0},
      {0xEB03, 1},
      {0xEB04, std::nullopt},
      {0xEB05, 5},
      {0xEB06, 4},
      {0xEB09, std::nullopt},
      {0, std::nullopt},
  };
  for (const auto& [type, internal] : cases) {
    EXPECT_EQ(Kx3daUtil::ToInternalLinearDimensionType(type), internal) << std::hex << type;
  }
}

TEST(AnnotationValueMapsTest, UnmappedValuesFallToDefaults) {
  EXPECT_EQ(Kx3daUtil::ToInternalGdtSymbol(0x19702), 16);
  EXPECT_EQ(Kx3daUtil::ToInternalGdtSymbol(0x19718), 68);
  EXPECT_EQ(Kx3daUtil::ToInternalGdtSymbol(0x19716), 0);
  EXPECT_EQ(Kx3daUtil::ToInternalGdtSymbol(0x1970A), 0);
  // Towards the client the default is 0x19701, given here for both 0 and 20, while towards the
  // host it was 0.
  EXPECT_EQ(Kx3daUtil::ToApiGdtSymbol(41), 0x19717);
  EXPECT_EQ(Kx3daUtil::ToApiGdtSymbol(0), 0x19701);
  EXPECT_EQ(Kx3daUtil::ToApiGdtSymbol(20), 0x19701);

  // A client's characteristic is a single bit, and the host's number is the position of that bit
  // plus one: 1 << 19 gives 20. The value 3 has two bits and 0 has none, so both give the default
  // 1, as does 1 << 20.
  EXPECT_EQ(Kx3daUtil::ToInternalGeomCharacteristic(1), 1);
  EXPECT_EQ(Kx3daUtil::ToInternalGeomCharacteristic(3), 1);
  EXPECT_EQ(Kx3daUtil::ToInternalGeomCharacteristic(0), 1);
  EXPECT_EQ(Kx3daUtil::ToInternalGeomCharacteristic(1 << 19), 20);
  EXPECT_EQ(Kx3daUtil::ToInternalGeomCharacteristic(1 << 20), 1);
  EXPECT_EQ(Kx3daUtil::ToApiGeomCharacteristic(20), 1 << 19);
  EXPECT_EQ(Kx3daUtil::ToApiGeomCharacteristic(21), 1);
  EXPECT_EQ(Kx3daUtil::ToApiGeomCharacteristic(0), 1);

  EXPECT_EQ(Kx3daUtil::ToInternalDatumModifier(0x1BE04), 3);
  EXPECT_EQ(Kx3daUtil::ToInternalDatumModifier(0x1BE05), 0);
}

using AnnotationKindsTest = PartTest;

TEST_F(AnnotationKindsTest, KindsComeFromTheHostsTypes) {
  struct Case {
    DUx3DAnnotation* annotation;
    HRESULT expected;
    LONG kind;
  };
  auto* leaderNote = part_.Create<DUx3daLeaderTextConstraint>();
  const Case cases[] = {
      {part_.Create<DUx3daDiaDim>(), S_OK, 4},
      {part_.Create<DUx3daRadDim>(), S_OK, 3},
      {part_.Create<DUx3daThreadNote>(), S_OK, 11},
      {part_.Create<DUx3daSurfTxtConstraint>(), S_OK, 8},
      {leaderNote, S_OK, 7},
      {part_.Create<DUx3daGeneralNoteConstraint>(), E_FAIL, 0},
      {part_.Create<DUx3daWeldingSymConstraint>(), E_FAIL, 0},
      {nullptr, E_FAIL, 0},
  };
  for (const Case& test : cases) {
    // General notes and welding symbols have no kind and fail just as a null annotation does. The
    // kind starts at 0 and must still be 0 after a failure.
    LONG kind = 0;
    EXPECT_HR(Kx3daUtil::GetAnnotationKind(test.annotation, &kind), test.expected);
    EXPECT_EQ(kind, test.kind);
  }
  LONG type = 0;
  // A missing output is a bad argument, whereas a missing annotation is an ordinary failure, so
  // the two codes differ.
  EXPECT_HR(Kx3daUtil::GetApiArrowheadType(leaderNote, 2, nullptr), E_INVALIDARG);
  EXPECT_HR(Kx3daUtil::GetApiArrowheadType(nullptr, 1, &type), E_FAIL);
}

// Each leader of an annotation has its arrowhead; a second one is asked only of two leaders.
TEST_F(AnnotationKindsTest, ASecondArrowheadIsThatOfASecondLeader) {
  auto* note = part_.Create<DUx3daLeaderTextConstraint>();
  auto* first = part_.Create<DUxLeaderNodeTree>();
  part_.Edit([&] {
    first->SetArrowType(2);
    note->AddLeader(*first);
  });
  LONG type = 0;
  EXPECT_HR(Kx3daUtil::GetApiArrowheadType(note, 1, &type), S_OK);
  EXPECT_EQ(type, 0x11903);
  EXPECT_HR(Kx3daUtil::GetApiArrowheadType(note, 2, &type), E_FAIL);

  auto* second = part_.Create<DUxLeaderNodeTree>();
  part_.Edit([&] {
    // Host type 16 is 0x11901 for clients. The first leader is asked again below to show that
    // adding a second one does not change the numbering: leaders count from 1 in the order in
    // which they were added.
    second->SetArrowType(16);
    note->AddLeader(*second);
  });
  EXPECT_HR(Kx3daUtil::GetApiArrowheadType(note, 2, &type), S_OK);
  EXPECT_EQ(type, 0x11901);
  EXPECT_HR(Kx3daUtil::GetApiArrowheadType(note, 1, &type), S_OK);
  EXPECT_EQ(type, 0x11903);
}

}  // namespace
