/*
 * Spawns, deletes and drags construction objects where the camera looks. Update outlines the
 * object in view outside Spawn, keeps the preview at the look point in Spawn, and drags the
 * grabbed object in Move. Use acts once according to _currentAction, and StopUse ends a drag.
 * Aiming and placing both go through CastLookRay, so they start at the same point and ignore the
 * same layers. The preview, aimed and moved objects are held as references that may be empty, so
 * each is tested before use.
 */
#include "game/sandbox/ToolBook.h"

#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/hub/GameHub.h"
#include "game/sandbox/ConstructionObject.h"
#include "game/sandbox/PreviewObject.h"
#include "game/ui/BlocksMenu.h"
#include "game/ui/ToolBookUI.h"
#include "kit/character/CameraController.h"
#include "kit/character/CharacterController.h"
#include "kit/items/HoldableItem.h"
#include "kit/items/Inventory.h"

#include <algorithm>
#include <cmath>

namespace Items::Tools {

using ConstructionSystem::ConstructionObject;
using engine::Vector3;

namespace {
// Reach of the ray that picks objects; placing is limited by _lookPointMaxDistance instead.
constexpr float kAimDistance = 500;
} // namespace

void ToolBook::Awake() {
    _holdableObjectComponent = GetComponent<kit::HoldableItem>();
    // These events are static and outlive the book, so OnDestroy must remove both handlers.
    UI::ToolBookUI::onPressChangeActionButton.Add(this, &ToolBook::ChangeAction);
    UI::BlocksMenu::onOpen.Add(this, &ToolBook::SetSpawnAction);
    CameraObject();
}

engine::GameObject* ToolBook::CameraObject() {
    // Searches only while the reference is empty, so a camera missing in Awake is picked up by a
    // later call.
    if (!_cameraTF)
        if (auto* camera = engine::Camera::main())
            _cameraTF = &camera->gameObject();
    return _cameraTF.get();
}

void ToolBook::OnDestroy() {
    UI::ToolBookUI::onPressChangeActionButton.Remove(this, &ToolBook::ChangeAction);
    UI::BlocksMenu::onOpen.Remove(this, &ToolBook::SetSpawnAction);
    // The preview is an object of its own and would stay in the scene without this.
    if (auto* preview = _previewObject.get())
        engine::Destroy(preview->gameObject());
}

// The kit keeps its entries active until its first frame so that their
// components get created; that activation is not the book coming into the
// hands, so only the kit's own in-hand state counts.
void ToolBook::OnEnable() {
    if (!_holdableObjectComponent || !_holdableObjectComponent->inHand())
        return;
    onInHands.Raise();
    _isInHands = true;
    if (_currentAction == BookAction::Spawn)
        SetPreviewShown(true);
}

void ToolBook::OnDisable() {
    // Pairs with OnEnable: the kit's start-up activation never set the flag, so switching off
    // after it raises no onOutHands.
    if (!_isInHands)
        return;
    onOutHands.Raise();
    _isInHands = false;
    SetPreviewShown(false);
    ClearAim();
}

// The catalogue's id of the selected object, or -1 without a catalogue or a selection.
int ToolBook::objectInHandsId() const {
    const auto* catalogue = GameHub::itemHandler();
    return catalogue && _spawnObject ? catalogue->GetItemId(_spawnObject) : -1;
}

ConstructionSystem::PreviewObject* ToolBook::previewObject() const {
    return _previewObject.get();
}
ConstructionObject* ToolBook::aimObject() const {
    return _aimObject.get();
}
ConstructionObject* ToolBook::moveObject() const {
    return _moveObject.get();
}

void ToolBook::SetPreviewShown(bool shown) {
    if (auto* preview = _previewObject.get())
        preview->gameObject().SetActive(shown);
}

void ToolBook::ClearAim() {
    // The outline must go off before the reference is dropped, as nothing else here remembers
    // which object is lit.
    if (auto* aimed = _aimObject.get())
        aimed->SetOutlineActive(false);
    _aimObject.Reset();
}

float ToolBook::LookRayStart(const engine::Transform& camera) const {
    auto* holder = _holdableObjectComponent ? _holdableObjectComponent->holder() : nullptr;
    auto* controller = holder ? holder->cameraController() : nullptr;
    if (!controller)
        return 0;
    // Distance along the view from the camera to the character's aim origin. With the camera 3
    // units behind, the ray starts 3 units in, so whatever stands between them is not hit. An
    // origin behind the camera gives 0.
    return std::max(0.0f, Vector3::Dot(controller->aimOrigin() - camera.position(), camera.forward()));
}

bool ToolBook::CastLookRay(float length, engine::RaycastHit& hit) {
    auto* camera = CameraObject();
    if (!camera)
        return false;
    const engine::Transform& eye = camera->transform();
    // Capped so that the remaining length cannot go negative. For length 10 and start 3 the ray
    // runs 7 units and still ends 10 from the camera.
    const float start = std::min(LookRayStart(eye), length);
    return engine::Physics::Raycast(eye.position() + eye.forward() * start, eye.forward(), hit,
                                    length - start, ~_ignoreLayers);
}

Vector3 ToolBook::GetLookPointPosition() {
    auto* camera = CameraObject();
    if (!camera)
        return transform().position();
    engine::RaycastHit hit;
    if (CastLookRay(_lookPointMaxDistance, hit))
        return hit.point;
    // Nothing was hit in reach, so the point hangs in the air, measured from the camera and not
    // from the ray's start.
    return camera->transform().position() + camera->transform().forward() * _lookPointAirDistance;
}

ConstructionObject* ToolBook::TryGetConstractionObject() {
    engine::RaycastHit hit;
    if (!CastLookRay(kAimDistance, hit))
        return nullptr;
    // Only the first hit counts: a wall in front of a construction object gives null.
    return hit.transform ? hit.transform->gameObject().GetComponent<ConstructionObject>() : nullptr;
}

// Horizontal, from the look point towards the camera, as Euler degrees in [0,
// 360).
Vector3 ToolBook::FacingRotation(Vector3 lookPoint) {
    auto* camera = CameraObject();
    const Vector3 v = camera ? camera->transform().position() - lookPoint : Vector3{};
    const float length = v.magnitude();
    if (length <= 0.00001f)
        return {};
    // Dropping the height keeps the object upright. A camera offset of (4, 3, 0) has length 5 and
    // gives (0.8, 0, 0).
    const Vector3 h{v.x / length, 0, v.z / length};
    if (h.magnitude() <= 0)
        return {}; // straight above: looking along the zero vector is the identity
    return engine::Quaternion::LookRotation(h).eulerAngles();
}

void ToolBook::MoveObjectToLookPoint(Interfaces::IMovable& target) {
    target.MoveToPosition(GetLookPointPosition());
}

void ToolBook::TurnObjectOnCharacter(Interfaces::ITurnable& target) {
    target.Turn(FacingRotation(GetLookPointPosition()));
}

void ToolBook::Update() {
    // Spawn yields null here, so the branch below clears an outline left over from another action.
    ConstructionObject* aimed = _currentAction != BookAction::Spawn ? TryGetConstractionObject() : nullptr;
    if (aimed) {
        // The outline is touched only when the aim changes, with the old object switched off
        // before the new one is lit.
        if (aimed != _aimObject.get()) {
            ClearAim();
            _aimObject = aimed;
            aimed->SetOutlineActive(true);
        }
    } else {
        ClearAim();
    }
    if (auto* preview = _previewObject.get(); preview && _currentAction == BookAction::Spawn) {
        MoveObjectToLookPoint(*preview);
        TurnObjectOnCharacter(*preview);
    }
    if (auto* moving = _moveObject.get(); moving && _currentAction == BookAction::Move) {
        MoveObjectToLookPoint(*moving);
        TurnObjectOnCharacter(*moving);
    }
}

void ToolBook::Use() {
    switch (_currentAction) {
    case BookAction::Spawn:
        if (_spawnObject) {
            // One look point serves both position and facing, so the two cannot come from
            // different rays.
            const Vector3 point = GetLookPointPosition();
            engine::Instantiate(_spawnObject, point, engine::Quaternion::Euler(FacingRotation(point)));
        }
        break;
    case BookAction::Destroy:
        if (auto* target = TryGetConstractionObject())
            target->Destroy();
        break;
    case BookAction::Move:
        // A grab in progress is not released first: the new object takes over the
        // drag.
        if (auto* target = TryGetConstractionObject()) {
            _moveObject = target;
            target->SetMoveLayer(_movingObjectLayerId);
        }
        break;
    }
}

void ToolBook::StopUse() {
    if (_currentAction != BookAction::Move)
        return;
    // The object may have been deleted during the drag; the reference is reset either way.
    if (auto* moving = _moveObject.get())
        moving->ResetMoveLayer();
    _moveObject.Reset();
}

void ToolBook::SetConstructionObject(const ConstructionObject* constructionObject) {
    // The old preview goes first, so at most one exists. Passing null, or an object without a
    // preview, leaves none.
    if (auto* preview = _previewObject.get())
        engine::Destroy(preview->gameObject());
    _previewObject.Reset();
    _spawnObject = constructionObject;
    if (!constructionObject || !constructionObject->previewObject())
        return;
    _previewObject = engine::Instantiate(constructionObject->previewObject());
    // A new instance must be hidden when another action is current; ApplyAction shows it on the
    // change to Spawn.
    if (_currentAction != BookAction::Spawn)
        SetPreviewShown(false);
}

void ToolBook::SetAction(BookAction action) {
    if (action != _currentAction)
        ApplyAction(action);
}

void ToolBook::ChangeAction() {
    int next = static_cast<int>(_currentAction) + 1;
    // After the last action the cycle returns to the one with value 0, so the enum's values must
    // run from 0 without gaps.
    if (next >= kBookActionCount)
        next = 0;
    ApplyAction(static_cast<BookAction>(next));
}

void ToolBook::ApplyAction(BookAction action) {
    const BookAction old = _currentAction;
    _currentAction = action;
    // Hiding comes before showing, so going from Spawn to Spawn still leaves the preview visible.
    if (old == BookAction::Spawn)
        SetPreviewShown(false);
    if (action == BookAction::Spawn)
        SetPreviewShown(true);
}

void ToolBook::SetSpawnAction() {
    // Opening the blocks menu also brings the book into the right hand, if the player has an
    // inventory.
    if (!_isInHands)
        if (auto* player = GameHub::playerInstance.get())
            if (auto* inventory = player->inventory(); inventory && _holdableObjectComponent)
                player->SwitchRightHand(inventory->GetSwitchId(_holdableObjectComponent.get()));
    // If Spawn is already current, nothing is done here; OnEnable shows the preview when the book
    // comes into the hands.
    if (_currentAction != BookAction::Spawn) {
        _currentAction = BookAction::Spawn;
        SetPreviewShown(true);
    }
}

} // namespace Items::Tools
