#include "sweep/closed_rules.h"
#include "sweep/named_member.h"

namespace {

// Members that fail with no more than E_FAIL or E_NOINTERFACE, or say that their object is
// deleted, once their document is closed. The list shrinks as they are mended; it may not grow.
constexpr NamedMember kSilentWhileClosed[] = {
    {L"ModelCompositeAnnotationDefinition", L"AddAnnotation"},
    {L"ModelCompositeAnnotationDefinition", L"RemoveAnnotation"},
    {L"ModelLeader", L"RootNode"},
    {L"ModelLeaderNode", L"Delete"},
    {L"ModelLeaderNode", L"Parent"},
    {L"PartFeature", L"CompanionObject"},
    {L"ReferenceFeature", L"ReferenceComponent"},
    {L"ReferenceFeature", L"ReferencedEntity"},
};

}  // namespace

bool IsExcusedWhileClosed(const Target& target) {
  return IsNamed(kSilentWhileClosed, target);
}
