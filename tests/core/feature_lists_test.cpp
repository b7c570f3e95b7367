// The lists of features that a part keeps between reads, held against fresh listings, and every
// kind together against a listing that keeps nothing.

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "browsetree/entry.h"
#include "compmodel/client_feature.h"
#include "compmodel/finish.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/feature_templates.h"
#include "dsgmodel/features/direct_feature.h"
#include "dsgmodel/part.h"
#include "features/hub/feature_lists.h"
#include "features/part_features_test.h"
#include "paramcore/browser_util.h"
#include "sheetmodel/parent_features.h"

namespace {

// A kind whose features are never shown in the browser, and stand at the place of none.
constexpr RDxTemplate kUnshownKind = {KxGuid("9C2D4E1F-3A5B-4C6D-8E7F-A0B1C2D3E4F5")};

// A kind whose surfaces serve a simulation, listed apart.
constexpr RDxTemplate kSinkingKind = {KxGuid("2E4F6A8B-1C3D-4E5F-9A0B-C1D2E3F4A5B6"), L"Sinking",
                                      RSeIDed::kGenericTypeCode, true, true};

constexpr RDxTemplate kDerivedSurfaceKind = {RDxSurfaceBodyInitializer::g_guid, L"Derived"};

class FeatureListsTest : public PartFeaturesTest {
 protected:
  // Refused where an edit before has left the profile to be read no more.
  void AddExtrusion() const {
    const Late definition = Extrusions()(L"CreateDefinition", profile_, LONG{kNewBodyOperation});
    if (SUCCEEDED(definition(L"UseDistance", L"2 cm", LONG{kDefaultExtentDirection}).Result())) {
      Extrusions()(L"Add", definition).Result();
    }
  }
};

}  // namespace

// Every list of features that the part keeps, each kind in the browser's order, is what a fresh
// listing reads, after seeded random steps: extrusions, features of a kind no class serves, of a
// kind that sinks surfaces, of one never shown, derived surfaces and sheets, client features that
// gather others, direct edits that gather or mark one, deletions, moves of top entries, renames,
// suppression, the end-of-features node, edits taken back, undo and redo in runs, read after some
// steps and not after others.
TEST_F(FeatureListsTest, EveryKeptListIsWhatAFreshListingReads) {
  auto& factory = static_cast<CCalvoraPvtFactory&>(*part_.Factory());
  const RDxPart& part = *KxMetaCast<RDxPart>(&part_.Root());
  const auto kinds = [&] {
    std::vector<UTxGUID> kinds = {
        kAllFeatureKinds,  RDxClientFeature::g_guid, RDxDirectFeature::g_guid, kUnservedKind.guid,
        kSinkingKind.guid, kUnshownKind.guid,        kDerivedSurfaceKind.guid};
    for (const RDxFeature* feature : part.GetAllFeatures()) {
      kinds.push_back(feature->GetTemplateGUID());
    }
    return kinds;
  };
  const auto listOf = [](KxFeatureLists& lists, const UTxGUID& kind) {
    RDxNodes features;
    EXPECT_OK(lists.CollectFragmentFeaturesOfType(kind, features));
    return features;
  };
  // Every kind together as the part was once listed, without a list kept from one read to the
  // next: the features that a template makes, and the collectors found by walking the browser,
  // put into the browser's order together.
  const auto listedOnce = [&] {
    RDxNodes features;
    EXPECT_OK(KxFeatureLists(factory).CollectPartFeaturesOfType(kAllFeatureKinds, features));
    for (RDxNode* node : RDxBrowserUtil::GetAllBrowserNodesInOrderNoDups(*part.GetFragment())) {
      if (KxIsA<RDxClientFeature, RDxDirectFeature, CMxFinishConstraint, MBxParentFeature>(node)) {
        features.push_back(node);
      }
    }
    RDxBrowserUtil::SortInBrowserOrder(features);
    return features;
  };
  // The first runs make only features that stand at entries of their own and gather none, whose
  // lists follow the stamps; the last makes every kind.
  for (const unsigned seed : {651u, 652u, 653u, 654u, 655u}) {
    SCOPED_TRACE(seed);
    const bool everyKind = seed >= 653u;
    std::mt19937 random(seed);
    const auto pick = [&](std::size_t count) {
      return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    KxFeatureLists kept(factory);
    int reads = 0;
    for (int step = 0; step < 300; ++step) {
      // Those that stand at no entry of their own, or as their source says, go again soon, so
      // that most of them come while the list follows the stamps.
      if (everyKind && pick(2) == 0) {
        part_.Database().Transact(L"Delete the unfollowed", [&] {
          for (RDxFeature* feature : part.GetAllFeatures()) {
            const UTxGUID kind = feature->GetTemplateGUID();
            if (kind == kUnshownKind.guid || kind == kDerivedSurfaceKind.guid) {
              KX_TRY(feature->Delete());
            }
          }
          return S_OK;
        });
      }
      const std::vector<RDxFeature*> made = part.GetAllFeatures();
      RDxFeature* feature = made.empty() ? nullptr : made[pick(made.size())];
      RDxFeature* other = made.empty() ? nullptr : made[pick(made.size())];
      const BKxEntry& root = part_.Fragment().RootEntry();
      const std::size_t kind = made.empty() ? 2 : pick(17);
      switch (kind) {
        case 0:
          AddExtrusion();
          break;
        case 1:
        case 2:
          AddUnserved();
          break;
        case 3:
          part_.Create<RDxFeature>(pick(2) == 0 || !everyKind ? kSinkingKind : kUnshownKind);
          break;
        case 4:
          if (pick(2) == 0 && everyKind) {
            part_.Create<RDxFeature>(kDerivedSurfaceKind);
          } else {
            AddSheetFeature();
          }
          break;
        case 5:
          part_.Database().Transact(L"Delete", [&] { return feature->Delete(); });
          break;
        case 6:
          part_.Edit([&] {
            root.Children()[pick(root.Children().size())]->MoveTo(pick(root.Children().size()));
          });
          break;
        case 7:
          Common().RenameFeature(*feature, L"Renamed" + std::to_wstring(step));
          break;
        case 8:
          Common().SetFeatureSuppressed(*feature, feature->IsUnsuppressed());
          break;
        case 9:
          if (pick(2) == 0 && !feature->BrowserEntries().empty()) {
            Common().MoveEndOfFeatures(*feature, pick(2) == 0);
          } else {
            part_.Edit([&] { Marker().MoveToEnd(); });
          }
          break;
        case 10:
          if (everyKind && feature != other && !feature->BrowserEntries().empty() &&
              !other->BrowserEntries().empty()) {
            part_.Edit([&] {
              RDxClientFeature* group = part_.Fragment().Create<RDxClientFeature>();
              group->ShowInBrowser();
              group->Collect<RDxBrowserClientFeatureChildAttribute>(*feature);
              if (pick(2) == 0) {
                group->Collect<RDxBrowserClientFeatureChildAttribute>(*other);
              }
            });
          }
          break;
        case 11:
          // Taken back as a whole, for the edit fails after its changes.
          EXPECT_EQ(
              part_.Database().Transact(L"Taken back",
                                        [&]() -> HRESULT {
                                          root.Children()[0]->MoveTo(root.Children().size() - 1);
                                          EXPECT_OK(feature->Delete());
                                          return E_FAIL;
                                        }),
              E_FAIL);
          break;
        case 12:
        case 13:
          for (std::size_t undo = pick(4); undo < 4; ++undo) {
            part_->Undo();
          }
          break;
        case 16:
          // A direct edit that gathers the feature, or only marks it so and leaves its entry.
          if (!KxFindAttribute<RDxDirectFeatureChildAttr>(feature)) {
            part_.Edit([&] {
              auto* edit = part_.Fragment().Create<RDxDirectFeature>();
              edit->ShowInBrowser();
              if (pick(2) == 0) {
                edit->Collect<RDxDirectFeatureChildAttr>(*feature, RDxDirectType::kScale);
              } else {
                feature->AddAttribute<RDxDirectFeatureChildAttr>(edit, RDxDirectType::kScale);
              }
            });
          } else {
            part_.Edit([&] {
              feature->RemoveAttribute(*KxFindAttribute<RDxDirectFeatureChildAttr>(feature));
            });
          }
          break;
        default:
          for (std::size_t redo = pick(4); redo < 4; ++redo) {
            part_->Redo();
          }
          break;
      }
      if (pick(3) == 0) {
        continue;
      }
      ++reads;
      KxFeatureLists fresh(factory);
      for (const UTxGUID& listed : kinds()) {
        // A kind may come first in order of creation, and comes in the browser's order from
        // then on; every kind together always does.
        RDxNodes first = listOf(kept, listed);
        RDxNodes firstFresh = listOf(fresh, listed);
        if (listed == kAllFeatureKinds) {
          ASSERT_EQ(first, firstFresh) << "step " << step << " edit " << kind;
          ASSERT_EQ(first, listedOnce()) << "step " << step << " edit " << kind;
        }
        std::ranges::sort(first);
        std::ranges::sort(firstFresh);
        ASSERT_EQ(first, firstFresh) << "step " << step << " edit " << kind;
        ASSERT_EQ(listOf(kept, listed), listOf(fresh, listed))
            << "step " << step << " edit " << kind;
      }
      ASSERT_EQ(Count(), static_cast<LONG>(listOf(fresh, kAllFeatureKinds).size()))
          << "step " << step;
    }
    EXPECT_GT(reads, 150);
    EXPECT_GT(Count(), 5);
  }
}
