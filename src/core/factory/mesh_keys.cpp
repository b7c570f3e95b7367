// The body of a mesh pick's key: the size of the mesh body's key and that key, the number of
// triangles (64 bits) and their indices, the point, the tolerance, and the type of the pick.

#include "apikit/keys.h"
#include "basekit/byte_stream.h"
#include "core/factory/private_factory.h"
#include "core/type_codes.h"
#include "dsgmodel/mesh.h"
#include "objpaths/pathed_object.h"

namespace {

// The point goes into the key as one value, so padding in it would end up there too. With 8-byte
// doubles it takes 24 bytes.
static_assert(sizeof(ZmGePoint3d) == 3 * sizeof(double));

bool IsMeshPick(LONG type) {
  return KxIsAmong(type, KxCodes::kMeshPick) || KxIsAmong(type, KxCodes::kMeshPickProxy);
}

// ReadSelection must take the fields in this same order. The count has a fixed width, whatever the
// size of size_t: two triangles take 8 + 2 * 4 = 16 bytes ahead of the point.
void WriteSelection(const RDxMeshSelection& selection, UTxByteWriter& writer) {
  writer.Write(static_cast<std::uint64_t>(selection.triangles.size()));
  for (const std::uint32_t triangle : selection.triangles)
    writer.Write(triangle);
  writer.Write(selection.point);
  writer.Write(selection.tolerance);
}

// Stops at the first field that cannot be read, so on false the selection may be partly filled.
bool ReadSelection(UTxByteReader& reader, RDxMeshSelection& selection) {
  std::uint64_t count = 0;
  return reader.Read(count) && reader.ReadList(count, selection.triangles) &&
         reader.Read(selection.point) && reader.Read(selection.tolerance);
}

}  // namespace

HRESULT CCalvoraPvtFactory::GetMeshPickKey(const FBxObject* pick, ULONG* size, BYTE** key) {
  KX_CLEAR_OUT(size);
  KX_CLEAR_OUT(key);
  const auto* meshPick = dynamic_cast<const RDxMeshFBxObject*>(pick);
  // A null pick casts to null, so this check ends before Type is called on it.
  KX_REQUIRE(meshPick && meshPick->Object() && IsMeshPick(pick->Type()), E_INVALIDARG);

  // The mesh body's own key comes first, because its size and bytes lead the key of the pick.
  KxOwnedKey bodyKey;
  KX_TRY(KxRSe::MakeKey(*meshPick->Object(), bodyKey.SizeOut(), bodyKey.BytesOut()));
  return KxCatchAllocation([&] {
    UTxByteWriter writer;
    writer.Write(static_cast<std::uint32_t>(bodyKey.Bytes().size()));
    writer.WriteBytes(bodyKey.Bytes());
    WriteSelection(meshPick->GetSelection(), writer);
    writer.Write(pick->Type());
    return KxRSe::WriteKey(KxRSe::KeyForm::kMeshPick, KxRSe::KeyKind::kPlain, writer.Bytes(), size,
                           key);
  });
}

// Undoes GetMeshPickKey: unwraps the outer key, reads the fields in the order of writing, then
// binds the inner key to find the body in the database.
HRESULT CCalvoraPvtFactory::GetMeshObjectFromKey(ULONG size, const BYTE* key, RSeDatabase* database,
                                                 FBxPathedObject* result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(key && database, E_INVALIDARG);
  KxRSe::KeyHeader header;
  KxKeyBytes fields;
  KX_TRY(KxRSe::ReadKey({key, size}, KxRSe::KeyForm::kMeshPick, header, fields));

  UTxByteReader reader(fields);
  std::uint32_t bodyKeySize = 0;
  KxKeyBytes bodyKey;
  RDxMeshSelection selection;
  LONG type = 0;
  // Fields that cannot be read give E_INVALIDARG; a key that reads well but binds to something
  // other than a mesh body gives E_FAIL below.
  KX_REQUIRE(reader.Read(bodyKeySize) && reader.ReadBytes(bodyKeySize, bodyKey), E_INVALIDARG);
  KX_REQUIRE(ReadSelection(reader, selection) && reader.Read(type), E_INVALIDARG);

  KxRSe::BoundKey bound;
  KX_TRY(KxRSe::BindKeyToObject(*database, bodyKey, bound));
  auto* body = KxMetaCast<RDxMeshBody>(bound.object);
  KX_REQUIRE(body, E_FAIL);
  *result = FBxPathedObject(RDxMeshFBxObject(body, std::move(selection), type));
  return S_OK;
}
