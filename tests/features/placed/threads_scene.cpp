#include "features/placed/threads_scene.h"

#include <algorithm>

#include "apikit/private_factory.h"
#include "featsvc/feature_service.h"
#include "featsvc/placed/thread_operations.h"
#include "objstore/services.h"
#include "support/calls.h"
#include "support/results.h"
#include "support/solids.h"
#include "topomatch/thread_database.h"

namespace {

// A thread of the table on the side of the cylinder; a partial one runs 5 mm from its base.
void AddThread(const TestDocument& part, const MIxFACE& side, const wchar_t* type,
               const wchar_t* designation, bool fullLength) {
  const NMxThreadRow* row =
      KxGetStaticInterface<IFxThreadDatabase>()->FindThreadRow(type, designation, L"", true);
  ASSERT_TRUE(row);
  const std::unique_ptr<NMxThreadInfo> record = NMxThreadInfo::make(*row, fullLength);
  KxThreadInput input;
  input.face = side;
  for (const MIxEDGE& edge : side.Related<MIxEDGE>()) {
    if (edge.Center() && edge.Center()->z == 0) {
      input.startEdge = edge;
    }
  }
  input.record = record.get();
  input.fullLength = fullLength;
  input.length.text = L"5 mm";
  RDxFeature* made = nullptr;
  EXPECT_OK(part.Service(&_IKxTarvelonDocumentSupport::GetFeatureService)
                .Threads()
                .AddThread(input, made));
}

}  // namespace

Scene ThreadsScene() {
  const TestDocument part = NewPart();
  const RDxBody* cylinder = AddSolid(part, MIxMakeCylinder({{0, 0, 0}, {0, 0, 1}}, 0.5, 2));
  const std::vector<MIxFACE> faces = PartsOf<MIxFACE>(cylinder);
  const auto side = std::ranges::find_if(
      faces, [](const MIxFACE& face) { return face.RoundSurface() != nullptr; });
  AddThread(part, *side, L"ISO Metric", L"M10x1.5", true);
  AddThread(part, *side, L"ISO Taper Internal", L"Rc 1/8", false);

  CComPtr<IDispatch> standalone = GetAs<IDispatch>(
      RunningHost()->PrivateFactory(), &_IKxApplicationCalvoraPvtFactory::CreateThreadInfo, true,
      true, L"M", L"M6x1", nullptr);

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  return {{part, assembly}, {occurrence, standalone}};
}
