/*
 * Creates move features and edits their ordered list of steps, which are free drags, moves along a
 * ray and rotations about a line. Client values and entities are first read into StepInput
 * records, outside a transaction. Inside one, StepBuilder turns each record into an operation
 * wrapped in a transform, and SetTransforms stores the list and drops the parameters that it no
 * longer uses. The two Replace methods instead change an existing operation in place. Positions
 * count from zero.
 */
#include "move_editor.h"

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "annomodel/feature_dimension.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "apikit/object_support.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/features/patterns/move.h"
#include "dsgmodel/part.h"
#include "dsgmodel/work/directions.h"
#include "dsgmodel/work/line_definitions.h"
#include "featsvc/patterns/base/pattern_inputs.h"
#include "idl/collections.h"
#include "idl/parameters/parameter.h"
#include "paramcore/parameters/param_util.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_ptr.h"
#include "platform/atl/com_variant.h"

namespace {

constexpr wchar_t kEditMoveName[] = L"Edit Move";

bool IsMove(const RDxFeature& move) {
  return !move.IsDeleted() && KxIsA<RDxMoveFeature>(&move);
}

HRESULT Refuse(std::wstring_view argument, KxArgumentFault fault) {
  return KxRefuseArgument(E_INVALIDARG, argument, fault);
}

// A value as the client gave it: a text, a parameter by its name, or a number. A refusal says why
// of `argument`.
HRESULT InputOf(const VARIANT& given, RDxParameterInput& input, std::wstring_view argument) {
  // Looks through one level of reference, for clients that pass a VARIANT holding a pointer to
  // another VARIANT.
  const VARIANT& value =
      given.vt == (VT_BYREF | VT_VARIANT) && given.pvarVal ? *given.pvarVal : given;
  if (value.vt == VT_BSTR) {
    // A null BSTR is a valid empty string in COM, so it is read as empty text and not refused at
    // this point.
    input = std::wstring(value.bstrVal ? value.bstrVal : L"");
    return S_OK;
  }
  if (value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN) {
    // VT_DISPATCH can be read through punkVal too, because IDispatch derives from IUnknown and the
    // union members share their storage.
    const CComQIPtr<Parameter> parameter(value.punkVal);
    KX_REQUIRE(parameter, Refuse(argument, KxArgumentFault::kWrongKind));
    CComBSTR name;
    KX_TRY(parameter->get_Name(&name));
    // The parameter is handed on by name, in the same text form as an expression that the client
    // typed.
    input = std::wstring(name.View());
    return S_OK;
  }
  CComVariant number;
  KX_REQUIRE(SUCCEEDED(number.ChangeType(VT_R8, &value)),
             Refuse(argument, KxArgumentFault::kNotExpression));
  input = number.dblVal;
  return S_OK;
}

// What a client's entity stands for.
struct EntityInput {
  // EntityOf fills one of these and leaves the other at its default: node for a model object such
  // as a work axis, entity for a piece of a body such as an edge or face.
  RDxNode* node = nullptr;
  MIxENTITY entity;
};

HRESULT EntityOf(IDispatch* object, const RDxFragment& fragment, EntityInput& read,
                 std::wstring_view argument) {
  KX_REQUIRE(object, Refuse(argument, KxArgumentFault::kNotGiven));
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support, Refuse(argument, KxArgumentFault::kWrongKind));
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  // An entity has no node of its own to check, so the body that it lies on must belong to the
  // fragment. An empty entity falls through to the node case.
  if (const auto* entity = handle.Detail<MIxENTITY>(); entity && *entity) {
    KX_TRY(KxRequireNodeOfFragment(entity->Body(), fragment, argument));
    read.entity = *entity;
    return S_OK;
  }
  read.node = handle.As<RDxNode>();
  return KxRequireNodeOfFragment(read.node, fragment, argument);
}

// One step as the client's operation holds it.
struct StepInput {
  enum class Kind { kFreeDrag, kRay, kRotation } kind = Kind::kFreeDrag;
  // A free drag uses the three values as its x, y and z offsets; a ray or rotation step uses just
  // the first, as its distance or angle.
  RDxParameterInput values[3];
  EntityInput entity;
  bool natural = true;

  // The names of the entity and the values as arguments of the members that add such a step.
  std::wstring_view EntityName() const { return kind == Kind::kRay ? L"ray" : L"axis"; }
  // The index matters only for a free drag, where index 1 gives yOffset. The names go into
  // refusals, so they must match the parameter names that the client sees.
  std::wstring_view ValueName(int index) const {
    static constexpr std::wstring_view kOffsets[] = {L"xOffset", L"yOffset", L"zOffset"};
    if (kind == Kind::kFreeDrag) {
      return kOffsets[index];
    }
    return kind == Kind::kRay ? L"distance" : L"angle";
  }
};

// Within a transaction, which an input of the wrong kind ends with E_INVALIDARG.
class StepBuilder {
 public:
  explicit StepBuilder(RDxFeature& move) : move_(move), fragment_(*move.GetFragment()) {}

  HRESULT Parameter(const RDxParameterInput& input, RDxUnitKind kind, RDxReal*& parameter) const {
    KX_TRY(RDxParamUtil::MakeModelParameter(fragment_, input, kind, parameter));
    // The move lists its steps' parameters as its own.
    move_.AddDependency(parameter);
    move_.AddAttribute<UCxFeatureDimensionStateAttr>(parameter);
    return S_OK;
  }

  // A line that follows a work axis or a straight edge.
  RDxLine3* Line(const EntityInput& input) const {
    if (auto* axis = KxMetaCast<RDxLine3>(input.node)) {
      return DrivenBy<RDxLine3>(fragment_.CreateHelper<RDxLineCopyLine>(axis));
    }
    const MIxEDGE edge(input.entity);
    // An entity that is no edge gives an empty MIxEDGE, so faces and curved edges both end in
    // null. Callers use that null to try another reading or to refuse the entity.
    return edge && edge.IsLinear() ? RDxGeometryOf<RDxEdgeLineId>(fragment_, edge) : nullptr;
  }

  // A plane that follows a work plane or a flat face.
  RDxPlane* Plane(const EntityInput& input) const {
    if (auto* plane = KxMetaCast<RDxPlane>(input.node)) {
      return DrivenBy<RDxPlane>(fragment_.CreateHelper<RDxPlaneCopyPlane>(plane));
    }
    const MIxFACE face(input.entity);
    if (!face || !face.Plane()) {
      return nullptr;
    }
    return DrivenBy<RDxPlane>(fragment_.CreateHelper<RDxFacePlaneAligner>(
        RDxGeometryOf<RDxFacePlaneId>(fragment_, face)));
  }

  RDxVector3* Ray(const EntityInput& input, bool natural) const {
    // The line reading is tried first and the plane second. In both, natural is negated because
    // the helpers take a flag for the reversed direction.
    if (RDxLine3* line = Line(input)) {
      return DrivenBy<RDxVector3>(
          fragment_.CreateHelper<RDxLineVectorId>(line, fragment_.CreateHelper<RDxBool>(!natural)));
    }
    RDxPlane* plane = Plane(input);
    return plane ? DrivenBy<RDxVector3>(
                       fragment_.CreateHelper<RDxPlaneToVectorAdapter>(plane, !natural))
                 : nullptr;
  }

  // A line, or the axis of a face of revolution.
  RDxLine3* Axis(const EntityInput& input) const {
    if (RDxLine3* line = Line(input)) {
      return line;
    }
    const MIxFACE face(input.entity);
    // A flat face has no axis of revolution, so it is turned down here, although Ray accepts it.
    if (!face || face.Plane()) {
      return nullptr;
    }
    return DrivenBy<RDxLine3>(fragment_.CreateHelper<RDxSurfaceRevolutionAxisLine>(
        RDxGeometryOf<RDxFaceSurfaceId>(fragment_, face)));
  }

  // Builds the geometry and parameters that the step's kind needs, then the operation that refers
  // to them. A failure part way returns at once with helpers already created, so it must reach the
  // transaction as a failing result.
  HRESULT Operation(const StepInput& step, RDxMoveOperation*& operation) const {
    switch (step.kind) {
      case StepInput::Kind::kFreeDrag: {
        RDxReal* offsets[3] = {};
        for (int axis = 0; axis < 3; ++axis) {
          KX_TRY(Parameter(step.values[axis], RDxUnitKind::kLength, offsets[axis]));
        }
        operation = fragment_.CreateHelper<RDxTranslator>(offsets[0], offsets[1], offsets[2]);
        return S_OK;
      }
      case StepInput::Kind::kRay: {
        RDxVector3* ray = Ray(step.entity, step.natural);
        KX_REQUIRE(ray,
                   KxRefuseArgument(E_INVALIDARG, step.EntityName(), KxArgumentFault::kWrongKind,
                                    L"a work axis, straight edge, work plane or flat face"));
        RDxReal* distance = nullptr;
        KX_TRY(Parameter(step.values[0], RDxUnitKind::kLength, distance));
        operation = fragment_.CreateHelper<RDxRayTranslator>(ray, distance);
        return S_OK;
      }
      case StepInput::Kind::kRotation: {
        RDxLine3* axis = Axis(step.entity);
        KX_REQUIRE(axis,
                   KxRefuseArgument(E_INVALIDARG, step.EntityName(), KxArgumentFault::kWrongKind,
                                    L"a work axis, straight edge or face of revolution"));
        RDxReal* angle = nullptr;
        KX_TRY(Parameter(step.values[0], RDxUnitKind::kAngle, angle));
        // A rotation keeps its direction as a flag on the operation, whereas a ray step has it
        // built into the vector.
        operation = fragment_.CreateHelper<RDxRotator>(axis, angle, !step.natural);
        return S_OK;
      }
    }
    return E_INVALIDARG;
  }

  HRESULT Transform(const StepInput& step, RDxTransform*& transform) const {
    RDxMoveOperation* operation = nullptr;
    KX_TRY(Operation(step, operation));
    transform = fragment_.CreateHelper<RDxTransform>();
    // The operation hangs on the transform as a dependency; the code that reads steps back gets it
    // through KxOperationOfTransform.
    transform->AddDependency(operation);
    return S_OK;
  }

 private:
  template <class Output>
  Output* DrivenBy(RDxNode* source) const {
    // The output is created without a value of its own and takes its source as a dependency, which
    // is how it follows the entity that the client picked.
    Output* output = fragment_.CreateHelper<Output>();
    output->AddDependency(source);
    return output;
  }

  RDxFeature& move_;
  RDxFragment& fragment_;
};

std::vector<RDxTransform*> TransformsOf(const RDxFeature& move) {
  const RDxTransformSet* set = move.GetState(RDxTransformation::kTransforms);
  // A move without the state yields an empty list, so appending to it starts at the first step.
  return set ? set->GetTransforms() : std::vector<RDxTransform*>();
}

// The parameters of the steps' operations.
std::vector<RDxReal*> ParametersOf(const std::vector<RDxTransform*>& transforms) {
  std::vector<RDxReal*> parameters;
  for (const RDxTransform* transform : transforms) {
    RDxMoveOperation* operation = KxOperationOfTransform(*transform);
    if (const auto* drag = KxMetaCast<RDxTranslator>(operation)) {
      // A free drag contributes three entries and the other kinds one each, so a drag followed by
      // a rotation gives four parameters.
      parameters.insert(parameters.end(), {drag->GetXDist(), drag->GetYDist(), drag->GetZDist()});
    } else if (const auto* ray = KxMetaCast<RDxRayTranslator>(operation)) {
      parameters.push_back(ray->GetDistance());
    } else if (const auto* rotator = KxMetaCast<RDxRotator>(operation)) {
      parameters.push_back(rotator->GetAngle());
    }
  }
  return parameters;
}

// Within a transaction. The parameters and dimensions of the steps that the move no longer has go
// with them.
void SetTransforms(RDxFeature& move, const std::vector<RDxTransform*>& transforms) {
  // Whatever is not a parameter of the new list counts as dropped. If a move has a drag with x, y
  // and z and a rotation with an angle, removing the drag keeps just the angle, and the dimensions
  // and dependencies of x, y and z go.
  const std::vector<RDxReal*> kept = ParametersOf(transforms);
  const auto dropped = [&](const RDxReal* parameter) {
    return std::ranges::find(kept, parameter) == kept.end();
  };
  for (UCxFeatureDimensionStateAttr* dimension : UCxFeatureDimensionsOf(move)) {
    if (dropped(dimension->GetFeatureDimReal())) {
      move.RemoveAttribute(*dimension);
    }
  }
  // The list is held in a local because the loop removes dependencies from the move. Inputs that
  // are not RDxReal are left alone.
  const RDxNodes inputs = move.Dependencies();
  for (RDxNode* input : inputs) {
    if (auto* parameter = KxMetaCast<RDxReal>(input); parameter && dropped(parameter)) {
      move.RemoveDependency(parameter);
    }
  }
  move.SetState(RDxTransformation::kTransforms,
                move.GetFragment()->CreateHelper<RDxTransformSet>(transforms));
}

// The transforms passed in are the steps to keep: an empty list replaces the present steps, and
// TransformsOf(move) adds to them. SetTransforms comes last because the parameters of the new
// steps are already dependencies by then, and they survive only by being in the final list.
HRESULT AppendSteps(RDxFeature& move, std::vector<RDxTransform*> transforms,
                    const std::vector<StepInput>& steps) {
  const StepBuilder builder(move);
  for (const StepInput& step : steps) {
    RDxTransform* transform = nullptr;
    KX_TRY(builder.Transform(step, transform));
    transforms.push_back(transform);
  }
  SetTransforms(move, transforms);
  return S_OK;
}

// Bodies of the fragment's part, each solid and there.
// S_OK for bodies that a move of the fragment's part can take; else E_INVALIDARG, saying of the
// argument that the bodies came in what is wrong with them.
HRESULT RequireBodiesOf(const RDxFragment* fragment, const RDxBodies& bodies) {
  KX_REQUIRE(!bodies.empty(), KxFailBecauseOfArgument(E_INVALIDARG, L" holds no body to move"));
  // CreateMoveFeature passes a null fragment when the first body is null, and that case ends here,
  // before the loop.
  KX_REQUIRE(fragment && KxIsA<RDxPart>(fragment->GetContainer()), E_INVALIDARG);
  for (const RDxBody* body : bodies) {
    KX_REQUIRE(body && !body->IsDeleted(),
               KxFailBecauseOfArgument(E_INVALIDARG, L" holds a body that is deleted"));
    KX_REQUIRE(body->GetFragment() == fragment,
               KxFailBecauseOfArgument(E_INVALIDARG, L" holds a body of another part"));
    KX_REQUIRE(body->IsSolid(),
               KxFailBecauseOfArgument(E_INVALIDARG, L" holds a body that is no solid"));
  }
  return S_OK;
}

// Within a transaction.
HRESULT SetBodies(RDxFeature& move, const RDxBodies& bodies) {
  // The bodies are recorded twice, as the input state of the move and as the feature's affected
  // bodies, and the two must stay the same.
  move.SetState(RDxTransformation::kBodies,
                move.GetFragment()->CreateHelper<RDxBodyStateSet>(bodies));
  return move.SetAffectedBodies(bodies);
}

// The client's operations, read through their interfaces before anything changes.
HRESULT ReadSteps(ObjectCollection* operations, const RDxFragment& fragment,
                  std::vector<StepInput>& steps) {
  KX_REQUIRE(operations, E_INVALIDARG);
  LONG count = 0;
  KX_TRY(operations->get_Count(&count));
  // Automation collections count from 1, so the last index equals the count.
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(operations->get_Item(index, &item));
    StepInput step;
    CComVariant values[3];
    // A free drag has no direction to read, so it keeps this default.
    VARIANT_BOOL natural = VARIANT_TRUE;
    CComPtr<IDispatch> entity;
    if (const CComQIPtr<FreeDragMoveOperation> drag{item}) {
      KX_TRY(drag->get_XOffset(&values[0]));
      KX_TRY(drag->get_YOffset(&values[1]));
      KX_TRY(drag->get_ZOffset(&values[2]));
    } else if (const CComQIPtr<MoveAlongRayMoveOperation> ray{item}) {
      step.kind = StepInput::Kind::kRay;
      KX_TRY(ray->get_Ray(&entity));
      KX_TRY(ray->get_NaturalDirection(&natural));
      KX_TRY(ray->get_Distance(&values[0]));
    } else if (const CComQIPtr<RotateAboutLineMoveOperation> rotation{item}) {
      step.kind = StepInput::Kind::kRotation;
      KX_TRY(rotation->get_Angle(&values[0]));
      KX_TRY(rotation->get_Axis(&entity));
      KX_TRY(rotation->get_NaturalDirection(&natural));
    } else {
      // An item that supports none of the three interfaces fails the whole read, and the move
      // stays unchanged because no transaction is open yet.
      return E_INVALIDARG;
    }
    // Only the values that the step's kind fills are converted, so a ray step does not pass two
    // unset variants to InputOf.
    const int used = step.kind == StepInput::Kind::kFreeDrag ? 3 : 1;
    for (int value = 0; value < used; ++value) {
      KX_TRY(InputOf(values[value], step.values[value], step.ValueName(value)));
    }
    if (step.kind != StepInput::Kind::kFreeDrag) {
      KX_TRY(EntityOf(entity, fragment, step.entity, step.EntityName()));
    }
    step.natural = natural != VARIANT_FALSE;
    steps.push_back(std::move(step));
  }
  return S_OK;
}

HRESULT OneStep(RDxFeature& move, StepInput::Kind kind, IDispatch* entity, bool natural,
                const VARIANT& value, StepInput& step) {
  // Comes first because the fragment of the move is needed below to check the entity.
  KX_REQUIRE(IsMove(move), E_INVALIDARG);
  step.kind = kind;
  step.natural = natural;
  KX_TRY(InputOf(value, step.values[0], step.ValueName(0)));
  return EntityOf(entity, *move.GetFragment(), step.entity, step.EntityName());
}

// The step at the position and its operation, which must be of the kind.
template <class Kind>
HRESULT StepAt(const RDxFeature& move, std::size_t position, Kind*& operation) {
  KX_REQUIRE(IsMove(move), E_INVALIDARG);
  const std::vector<RDxTransform*> transforms = TransformsOf(move);
  KX_REQUIRE(position < transforms.size(), E_INVALIDARG);
  // The kind is deduced from the caller's pointer, so asking for a rotator at the position of a
  // ray step gives null and is refused.
  operation = KxMetaCast<Kind>(KxOperationOfTransform(*transforms[position]));
  KX_REQUIRE(operation, E_INVALIDARG);
  return S_OK;
}

}  // namespace

HRESULT KxMoveEditor::CreateMoveFeature(const RDxBodies& bodies, ObjectCollection* operations,
                                        RDxFeature*& move) {
  move = nullptr;
  // The first body determines the fragment, and RequireBodiesOf then holds the others to it.
  RDxFragment* fragment =
      bodies.empty() || !bodies.front() ? nullptr : bodies.front()->GetFragment();
  KX_TRY(RequireBodiesOf(fragment, bodies));
  std::vector<StepInput> steps;
  KX_TRY(ReadSteps(operations, *fragment, steps));
  RDxFeature* made = nullptr;
  KX_TRY(fragment->Transact(L"Move", [&]() -> HRESULT {
    made = fragment->Create<RDxMoveFeature>();
    KX_TRY(SetBodies(*made, bodies));
    return AppendSteps(*made, {}, steps);
  }));
  move = made;
  return S_OK;
}

HRESULT KxMoveEditor::RedefineMoveFeature(RDxFeature& move, const RDxBodies& bodies,
                                          ObjectCollection* operations) {
  KX_REQUIRE(IsMove(move), E_INVALIDARG);
  KX_TRY(RequireBodiesOf(move.GetFragment(), bodies));
  std::vector<StepInput> steps;
  KX_TRY(ReadSteps(operations, *move.GetFragment(), steps));
  return move.Transact(kEditMoveName, [&]() -> HRESULT {
    KX_TRY(SetBodies(move, bodies));
    // The empty list discards the former steps, and SetTransforms removes their parameters. An
    // empty collection therefore leaves a move without steps.
    return AppendSteps(move, {}, steps);
  });
}

HRESULT KxMoveEditor::SetMoveBodies(RDxFeature& move, const RDxBodies& bodies) {
  KX_REQUIRE(IsMove(move), E_INVALIDARG);
  KX_TRY(RequireBodiesOf(move.GetFragment(), bodies));
  return move.Transact(kEditMoveName, [&] { return SetBodies(move, bodies); });
}

HRESULT KxMoveEditor::AddFreeDragOperation(RDxFeature& move, const VARIANT& x, const VARIANT& y,
                                           const VARIANT& z) {
  KX_REQUIRE(IsMove(move), E_INVALIDARG);
  StepInput step;
  KX_TRY(InputOf(x, step.values[0], L"xOffset"));
  KX_TRY(InputOf(y, step.values[1], L"yOffset"));
  KX_TRY(InputOf(z, step.values[2], L"zOffset"));
  // The present steps are passed along, so the new one goes to the end of the order.
  return move.Transact(kEditMoveName,
                       [&] { return AppendSteps(move, TransformsOf(move), {step}); });
}

HRESULT KxMoveEditor::AddMoveAlongRayOperation(RDxFeature& move, IDispatch* ray, bool natural,
                                               const VARIANT& distance) {
  StepInput step;
  KX_TRY(OneStep(move, StepInput::Kind::kRay, ray, natural, distance, step));
  return move.Transact(kEditMoveName,
                       [&] { return AppendSteps(move, TransformsOf(move), {step}); });
}

HRESULT KxMoveEditor::AddRotateAboutLineOperation(RDxFeature& move, IDispatch* axis, bool natural,
                                                  const VARIANT& angle) {
  StepInput step;
  KX_TRY(OneStep(move, StepInput::Kind::kRotation, axis, natural, angle, step));
  return move.Transact(kEditMoveName,
                       [&] { return AppendSteps(move, TransformsOf(move), {step}); });
}

HRESULT KxMoveEditor::ReplaceMoveAlongRayOperation(RDxFeature& move, std::size_t position,
                                                   IDispatch* ray, bool natural,
                                                   const VARIANT& distance) {
  RDxRayTranslator* operation = nullptr;
  // This check also proves that the move is live and that the position exists, before any input is
  // read.
  KX_TRY(StepAt(move, position, operation));
  StepInput step;
  KX_TRY(OneStep(move, StepInput::Kind::kRay, ray, natural, distance, step));
  return move.Transact(kEditMoveName, [&]() -> HRESULT {
    // Just the vector is built anew. The operation and its distance parameter stay, so the
    // dimension tied to that parameter stays too, and SetTransforms is not needed.
    RDxVector3* vector = StepBuilder(move).Ray(step.entity, step.natural);
    KX_REQUIRE(vector && operation->GetDistance(), E_INVALIDARG);
    operation->SetRay(vector);
    // Gives the existing parameter its new input, where a new step would create another parameter
    // through StepBuilder.
    return RDxParamUtil::SetParameter(*operation->GetDistance(), step.values[0]);
  });
}

HRESULT KxMoveEditor::ReplaceRotateAboutLineOperation(RDxFeature& move, std::size_t position,
                                                      IDispatch* axis, bool natural,
                                                      const VARIANT& angle) {
  RDxRotator* operation = nullptr;
  KX_TRY(StepAt(move, position, operation));
  StepInput step;
  KX_TRY(OneStep(move, StepInput::Kind::kRotation, axis, natural, angle, step));
  return move.Transact(kEditMoveName, [&]() -> HRESULT {
    RDxLine3* line = StepBuilder(move).Axis(step.entity);
    KX_REQUIRE(line && operation->GetAngle(), E_INVALIDARG);
    operation->SetAxis(line);
    // Needed besides the new axis because Axis takes no direction; without it the rotation would
    // keep its former sense.
    operation->SetReversed(!step.natural);
    return RDxParamUtil::SetParameter(*operation->GetAngle(), step.values[0]);
  });
}

HRESULT KxMoveEditor::RemoveMoveOperation(RDxFeature& move, std::size_t position) {
  KX_REQUIRE(IsMove(move), E_INVALIDARG);
  std::vector<RDxTransform*> transforms = TransformsOf(move);
  KX_REQUIRE(position < transforms.size(), E_INVALIDARG);
  // Erases from a local list only; the move changes when SetTransforms stores that list. Removing
  // position 0 of three steps moves the other two to positions 0 and 1.
  transforms.erase(transforms.begin() + static_cast<std::ptrdiff_t>(position));
  return move.Transact(kEditMoveName, [&] { SetTransforms(move, transforms); });
}
