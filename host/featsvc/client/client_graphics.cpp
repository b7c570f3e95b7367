/*
 * Implements the automation objects for a client feature's graphics: a collection of items, each
 * item with its pieces, and the collection of data set ids. The factory makes the two collections,
 * the graphics collection hands out items, and items hand out pieces. Reads go straight to the
 * model; most writes go through the service's client feature operations, while a piece sets its
 * own appearance in a transaction. Objects can outlast what they show, so their methods test their
 * references first and answer KxFailGone when the model object has gone.
 */
#include "featsvc/client/client_graphics_factory.h"

#include <memory>

#include "apikit/appearance_service.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "apikit/get_value.h"
#include "apikit/gone.h"
#include "apikit/host_object.h"
#include "apikit/make_object.h"
#include "apikit/variant_readers.h"
#include "compmodel/client_feature.h"
#include "featsvc/client/client_feature_operations.h"
#include "featsvc/feature_service.h"
#include "idl/features/client/client_features.h"
#include "objstore/database.h"
#include "objstore/services.h"
#include "platform/atl/com_bstr.h"

namespace {

// The caller owns the string and frees it. Passing the length keeps embedded null characters, and
// an empty text still gives an allocated string, so a null result can only mean that memory ran
// out.
HRESULT CopyText(const std::wstring& text, BSTR* result) {
  KX_CLEAR_OUT(result);
  *result = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *result ? S_OK : E_OUTOFMEMORY;
}

// One piece of an item: its place among the item's pieces.
class GraphicsNodeObject final : public KxHostObject<GraphicsNode> {
 public:
  GraphicsNodeObject(RDxClientGraphicsItem& item, std::size_t index)
      : item_(&item), index_(index) {}

  HRESULT get_Appearance(Asset** result) override {
    KX_CLEAR_OUT(result);
    std::wstring name;
    KX_TRY(GetName(name));
    auto* appearances = KxGetInterface<IKxAppearanceService>(item_.get());
    KX_REQUIRE(appearances, E_FAIL);
    // An empty name means the piece has no appearance of its own: the call succeeds and hands back
    // none.
    return name.empty() ? S_OK : appearances->GetAppearance(name, result);
  }

  HRESULT put_Appearance(Asset* appearance) override {
    std::wstring present;
    // Called for its check that the piece still exists; the name it reads is not used.
    KX_TRY(GetName(present));
    auto* appearances = KxGetInterface<IKxAppearanceService>(item_.get());
    KX_REQUIRE(appearances, E_FAIL);
    std::wstring name;
    // A null appearance leaves the name empty, which clears the piece's appearance. The name is
    // read before the transaction, so an unreadable appearance changes nothing.
    if (appearance) {
      KX_TRY(appearances->ReadAppearanceName(appearance, name));
    }
    return item_->Transact(L"Client Graphics",
                           [&] { item_->SetSubItemAppearance(index_, std::move(name)); });
  }

 private:
  HRESULT GetName(std::wstring& name) const {
    // Tested at each access because the index was right only when the object was made. With two
    // pieces left, an object holding index 2 reports that it has gone.
    KX_REQUIRE(item_ && index_ < item_->GetSubItemAppearances().size(), KxFailGone());
    name = item_->GetSubItemAppearances()[index_];
    return S_OK;
  }

  const RSeRef<RDxClientGraphicsItem> item_;
  // Counts from zero, unlike the index callers give. It names a place and not a particular piece.
  const std::size_t index_;
};

class GraphicsItemObject final : public KxHostObject<ClientGraphics> {
 public:
  GraphicsItemObject(IKxFeatureService& service, RDxClientGraphicsItem& item)
      : service_(service), item_(&item) {}

  HRESULT get_Id(BSTR* id) override {
    KX_CLEAR_OUT(id);
    KX_REQUIRE(item_, KxFailGone());
    return CopyText(item_->GetId(), id);
  }

  HRESULT get_Visibility(ClientFeatureVisibilityEnum* visibility) override {
    KX_CLEAR_OUT(visibility);
    KX_REQUIRE(item_, KxFailGone());
    return KxGetValue(static_cast<ClientFeatureVisibilityEnum>(item_->GetVisibility()), visibility);
  }

  HRESULT put_Visibility(ClientFeatureVisibilityEnum visibility) override {
    KX_REQUIRE(item_, KxFailGone());
    return service_.ClientFeatures().SetGraphicsItemVisibility(*item_, visibility);
  }

  HRESULT get_Count(LONG* count) override {
    KX_CLEAR_OUT(count);
    KX_REQUIRE(item_, KxFailGone());
    return KxGetValue(static_cast<LONG>(item_->GetSubItemAppearances().size()), count);
  }

  HRESULT get_Item(LONG index, GraphicsNode** result) override {
    KX_CLEAR_OUT(result);
    KX_REQUIRE(item_, KxFailGone());
    KX_TRY(KxRequirePosition(index, item_->GetSubItemAppearances().size(), L"index"));
    // Callers count from 1 and the list from 0, so index 1 becomes place 0. The position check
    // before it keeps the subtraction from going below zero.
    return KxCreate<GraphicsNodeObject>(result, *item_, static_cast<std::size_t>(index - 1));
  }

  HRESULT AddNode(VARIANT appearance, GraphicsNode** result) override {
    KX_CLEAR_OUT(result);
    KX_REQUIRE(item_, KxFailGone());
    std::wstring name;
    CComVariant given;
    // The argument may be a reference to another variant, as script callers pass it; the type
    // tests below need the value itself.
    KX_TRY(KxUtil::DereferenceVariant(appearance, given));
    // An object must be an appearance. A null object goes to the other branch and counts as no
    // appearance.
    if (given.vt == VT_DISPATCH && given.pdispVal) {
      const CComQIPtr<Asset> asset(given.pdispVal);
      KX_REQUIRE(asset, KxRefuseArgument(E_INVALIDARG, L"appearance", KxArgumentFault::kWrongKind,
                                         L"an appearance"));
      auto* appearances = KxGetInterface<IKxAppearanceService>(item_.get());
      KX_REQUIRE(appearances, E_FAIL);
      KX_TRY(appearances->ReadAppearanceName(asset, name));
    } else {
      // VT_ERROR is how automation passes an optional argument that was left out. It, empty and
      // null leave the name empty; a number or a string is refused.
      KX_REQUIRE(given.vt == VT_EMPTY || given.vt == VT_ERROR || given.vt == VT_NULL ||
                     given.vt == VT_DISPATCH,
                 KxRefuseArgument(E_INVALIDARG, L"appearance", KxArgumentFault::kWrongType));
    }
    KX_TRY(service_.ClientFeatures().AddGraphicsSubItem(*item_, name));
    // The new piece is taken to be the last: if the item had two pieces, the size is now 3 and the
    // object gets place 2.
    return KxCreate<GraphicsNodeObject>(result, *item_, item_->GetSubItemAppearances().size() - 1);
  }

 private:
  IKxFeatureService& service_;
  const RSeRef<RDxClientGraphicsItem> item_;
};

// Shared by lookup and Add, so that a null item becomes E_FAIL instead of an object with nothing
// behind it.
HRESULT MakeItem(IKxFeatureService& service, RDxClientGraphicsItem* item, ClientGraphics** result) {
  KX_REQUIRE(item, E_FAIL);
  return KxCreate<GraphicsItemObject>(result, service, *item);
}

class GraphicsCollectionObject final : public KxHostObject<ClientGraphicsCollection> {
 public:
  GraphicsCollectionObject(IKxFeatureService& service, RDxClientFeature& feature)
      : service_(service), feature_(&feature) {}

  HRESULT get_Count(LONG* count) override {
    KX_CLEAR_OUT(count);
    KX_REQUIRE(feature_, KxFailGone());
    return KxGetValue(static_cast<LONG>(feature_->GetGraphicsItems().size()), count);
  }

  HRESULT get_Item(VARIANT index, ClientGraphics** result) override {
    KX_CLEAR_OUT(result);
    KX_REQUIRE(feature_, KxFailGone());
    const RSeObjectList<RDxClientGraphicsItem>& items = feature_->GetGraphicsItems();
    CComVariant given;
    KX_TRY(KxUtil::DereferenceVariant(index, given));
    // Strings are tried as ids only and are never converted to a number: "2" finds the item with
    // that id, not the second item.
    if (given.vt == VT_BSTR) {
      const std::wstring id(BstrView(given.bstrVal));
      for (RDxClientGraphicsItem* item : items) {
        if (item->GetId() == id) {
          return MakeItem(service_, item, result);
        }
      }
      return KxFailBecause(E_INVALIDARG, L"index names no graphics item");
    }
    // Accepts any other type that converts to a whole number, such as a short or a double. The
    // conversion is done in place, so lVal can be read afterwards.
    KX_REQUIRE(SUCCEEDED(given.ChangeType(VT_I4)),
               KxRefuseArgument(E_INVALIDARG, L"index", KxArgumentFault::kWrongType,
                                L"a position or an id"));
    KX_TRY(KxRequirePosition(given.lVal, items.size(), L"index"));
    // Position 1 is the first item, at place 0 in the list.
    return MakeItem(service_, items[static_cast<std::size_t>(given.lVal - 1)], result);
  }

  HRESULT Add(BSTR id, ClientFeatureVisibilityEnum visibility, ClientGraphics** result) override {
    KX_CLEAR_OUT(result);
    KX_REQUIRE(feature_, KxFailGone());
    KX_REQUIRE(id && SysStringLen(id) > 0,
               KxRefuseArgument(E_INVALIDARG, L"id", KxArgumentFault::kEmpty));
    const std::wstring name(BstrView(id));
    // AddGraphicsItem does not look for duplicates, and get_Item returns the first match, so a
    // second item with the same id could not be reached by id.
    for (const RDxClientGraphicsItem* item : feature_->GetGraphicsItems()) {
      KX_REQUIRE(item->GetId() != name,
                 KxFailBecause(E_INVALIDARG, L"id is the id of another graphics item"));
    }
    RDxClientGraphicsItem* item = nullptr;
    KX_TRY(service_.ClientFeatures().AddGraphicsItem(*feature_, name, visibility, item));
    return MakeItem(service_, item, result);
  }

 private:
  IKxFeatureService& service_;
  const RSeRef<RDxClientFeature> feature_;
};

class DataSetsObject final : public KxHostObject<GraphicsDataSetsCollection> {
 public:
  DataSetsObject(IKxFeatureService& service, RDxClientFeature& feature, RDxGraphicsDataSets& sets)
      : service_(service), feature_(&feature), sets_(&sets) {}

  HRESULT get_Count(LONG* count) override {
    KX_CLEAR_OUT(count);
    // Both are needed: the ids are read from the sets, while Add works through the feature.
    KX_REQUIRE(feature_ && sets_, KxFailGone());
    return KxGetValue(static_cast<LONG>(sets_->GetIds().size()), count);
  }

  HRESULT get_Item(LONG index, BSTR* id) override {
    KX_CLEAR_OUT(id);
    KX_REQUIRE(feature_ && sets_, KxFailGone());
    KX_TRY(KxRequirePosition(index, sets_->GetIds().size(), L"index"));
    return CopyText(sets_->GetIds()[static_cast<std::size_t>(index - 1)], id);
  }

  HRESULT Add(BSTR id) override {
    KX_REQUIRE(feature_ && sets_, KxFailGone());
    // Only a missing string is refused here; empty and duplicate ids are refused by
    // AddGraphicsDataSet.
    KX_REQUIRE(id, KxRefuseArgument(E_INVALIDARG, L"id", KxArgumentFault::kNotGiven));
    return service_.ClientFeatures().AddGraphicsDataSet(*feature_, std::wstring(BstrView(id)));
  }

 private:
  IKxFeatureService& service_;
  const RSeRef<RDxClientFeature> feature_;
  const RSeRef<RDxGraphicsDataSets> sets_;
};

class GraphicsFactory final : public IKxClientGraphicsFactory {
 public:
  explicit GraphicsFactory(IKxFeatureService& service) : service_(service) {}

  // What is drawn is the same through every occurrence, so the occurrence changes nothing.
  HRESULT MakeGraphicsCollection(RDxClientFeature& feature, IKxComponentOccurrence*, REFIID iid,
                                 void** result) override {
    KX_REQUIRE(!feature.IsDeleted(), E_FAIL);
    CComPtr<ClientGraphicsCollection> collection;
    KX_TRY(KxCreate<GraphicsCollectionObject>(&collection, service_, feature));
    // QueryInterface takes the reference that the caller will own. The smart pointer then lets go
    // of its own, which also destroys the object if the interface asked for is not supported.
    return collection->QueryInterface(iid, result);
  }

  HRESULT MakeDataSetsCollection(RDxClientFeature& feature, RDxGraphicsDataSets& sets, REFIID iid,
                                 void** result) override {
    KX_REQUIRE(!feature.IsDeleted(), E_FAIL);
    CComPtr<GraphicsDataSetsCollection> collection;
    KX_TRY(KxCreate<DataSetsObject>(&collection, service_, feature, sets));
    return collection->QueryInterface(iid, result);
  }

 private:
  // Passed on by reference to the objects made here, so the service must outlive both the factory
  // and those objects.
  IKxFeatureService& service_;
};

}  // namespace

// Registers the factory with the database's interfaces, where others find it by type. The registry
// shares ownership of the factory but not of the service.
void KxAddClientGraphicsFactory(RSeDatabase& database, IKxFeatureService& service) {
  database.Interfaces().Add<IKxClientGraphicsFactory>(std::make_shared<GraphicsFactory>(service));
}
