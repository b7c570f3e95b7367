#pragma once

#include <string>
#include <vector>

#include "apikit/early_return.h"
#include "apikit/object_list.h"
#include "idl/appearances.h"
#include "modelquery/entity.h"

// What the members of a group agree on, compared by name: the first member that shows something
// fixes it, and a later one that shows another source or another name fails the whole. Client
// features and direct edits read their appearances and render styles this way.
class KxAgreedAsset {
 public:
  // E_FAIL for a member that differs from those before it; a null asset has the empty name.
  HRESULT Take(LONG source, Asset* asset);
  // Compares the name alone, and fixes the source only when no member did.
  HRESULT TakeName(LONG source, Asset* asset);

  bool Found() const { return found_; }
  // Whether a member differed, which is why the walk failed; false for a failure to read.
  bool Disagreed() const { return disagreed_; }
  LONG Source() const { return source_; }
  // The asset of the member that fixed the result, or null.
  HRESULT GetAsset(Asset** result) const;

 private:
  bool found_ = false;
  bool disagreed_ = false;
  LONG source_ = 0;
  std::wstring name_;
  CComPtr<Asset> asset_;
};

// The same, for one kind of source code: `Result` answers `none` with no asset when nothing was
// taken.
template <class SourceEnum>
class KxAgreed : public KxAgreedAsset {
 public:
  HRESULT Result(SourceEnum none, SourceEnum* source, Asset** asset) const {
    if (asset) {
      KX_TRY(GetAsset(asset));
    }
    *source = Found() ? static_cast<SourceEnum>(Source()) : none;
    return S_OK;
  }
};

using KxAgreedAppearance = KxAgreed<AppearanceSourceTypeEnum>;
using KxAgreedStyle = KxAgreed<StyleSourceTypeEnum>;

// Lists in which each object or entity stands once, in the order first met: objects compared by
// the interface pointer given, entities by what they are.
bool KxAppendOnce(KxObjectList& objects, IUnknown* object);
bool KxAppendOnce(std::vector<MIxENTITY>& entities, const MIxENTITY& entity);
