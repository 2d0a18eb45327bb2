#pragma once
// The player's building tool, an item of the kit inventory taken into the right
// hand like a weapon. While it is in the hands the use button acts by the
// current action:
//   Spawn   - a preview ghost of the chosen object follows the look point
//   facing the camera; a press
//             instantiates the object there;
//   Destroy - the aimed construction object is highlighted; a press deletes it;
//   Move    - the aimed object is highlighted; a press grabs it, and until the
//   release it is driven to
//             the look point on the moving layer, facing the camera; the
//             release lets it fly on.
// The look ray runs from the camera through the screen centre, but only from where it passes the
// character: the camera looks over the character's shoulder from behind it.
// The blocks menu hands it the object to spawn and, when it opens, brings the
// book into the hands in Spawn.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"

#include <optional>

namespace engine {
class GameObject;
class Transform;
struct RaycastHit;
} // namespace engine
namespace kit {
class HoldableItem;
}
namespace ConstructionSystem {
class ConstructionObject;
class PreviewObject;
} // namespace ConstructionSystem
namespace Interfaces {
class IMovable;
class ITurnable;
} // namespace Interfaces

namespace Items::Tools {

class ToolBook : public engine::Behaviour {
public:
    enum class BookAction : int { Spawn = 0, Destroy = 1, Move = 2 };
    static constexpr int kBookActionCount = 3;

    // Raised when the book comes into and leaves the hands.
    static inline engine::Event<> onInHands;
    static inline engine::Event<> onOutHands;

    // Object data.
    float _lookPointMaxDistance = 15; // length of the look ray
    float _lookPointAirDistance = 5;  // the look point ahead of the camera when the ray hits nothing
    int _ignoreLayers = 0;            // layer bits both rays pass through
    int _movingObjectLayerId = 18;    // the layer a grabbed object is dragged on

    BookAction currentAction() const { return _currentAction; }
    // Catalogue id of the chosen object; -1 when none is chosen or it is not in
    // the scene's catalogue.
    int objectInHandsId() const;
    bool isInHands() const { return _isInHands; }
    ConstructionSystem::PreviewObject* previewObject() const;
    ConstructionSystem::ConstructionObject* aimObject() const;
    ConstructionSystem::ConstructionObject* moveObject() const;

    // A template's component (a prototype's); none clears the choice.
    void SetConstructionObject(const ConstructionSystem::ConstructionObject* constructionObject);
    void SetAction(BookAction action);
    // The use button's press and release, bound to the book's kit item.
    void Use();
    void StopUse();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ChangeAction();
    void SetSpawnAction();
    void ApplyAction(BookAction action);
    // The main camera's object, taken at creation (again later if the scene had
    // none then).
    engine::GameObject* CameraObject();
    // How far along the camera's forward both rays start: where they pass the character holding the book,
    // so nothing between the camera and the character's back is aimed at. Their far ends stay where they
    // were, measured from the camera.
    float LookRayStart(const engine::Transform& camera) const;
    // The screen-centre ray out to `length` from the camera, against every layer but the ignored ones.
    bool CastLookRay(float length, engine::RaycastHit& hit);
    engine::Vector3 GetLookPointPosition();
    ConstructionSystem::ConstructionObject* TryGetConstractionObject();
    engine::Vector3 FacingRotation(engine::Vector3 lookPoint);
    void MoveObjectToLookPoint(Interfaces::IMovable& target);
    void TurnObjectOnCharacter(Interfaces::ITurnable& target);
    void SetPreviewShown(bool shown);
    void ClearAim();

    BookAction _currentAction = BookAction::Spawn;
    engine::Ref<ConstructionSystem::ConstructionObject> _aimObject;
    engine::Ref<ConstructionSystem::ConstructionObject> _moveObject;
    const ConstructionSystem::ConstructionObject* _spawnObject = nullptr; // a template's, not owned
    engine::Ref<ConstructionSystem::PreviewObject> _previewObject;        // owned: destroyed on a new choice
    engine::Ref<kit::HoldableItem> _holdableObjectComponent;
    engine::Ref<engine::GameObject> _cameraTF; // the main camera's object
    bool _isInHands = false;
};

} // namespace Items::Tools
