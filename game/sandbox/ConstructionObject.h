#pragma once
// The face of every object the player can spawn: its name, icon, menu category and preview ghost (template
// data), the aim highlight, the drag (a velocity towards the target, or a direct move while frozen), the
// drag layer, the hinge connection with its two lines, and the delete. Adding it adds a rigid body.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Sprite.h"
#include "game/sandbox/ConstructionType.h"
#include "game/sandbox/IMovable.h"
#include "game/sandbox/ITurnable.h"

#include <string>

namespace engine {
class Collider;
class HingeJoint;
class LineRenderer;
class Outline;
} // namespace engine

namespace ConstructionSystem {

class PreviewObject;

class ConstructionObject : public engine::Behaviour,
                           public Interfaces::IMovable,
                           public Interfaces::ITurnable {
public:
    using RequiredComponent = engine::Rigidbody;

    // Template data, set once by the object's template builder.
    struct TemplateData {
        PreviewObject* previewObject = nullptr; // the ghost template's prototype component (not owned)
        ConstructionType type = ConstructionType::Dynamic;
        std::string objectName;
        engine::SpritePtr objectIcon;
        engine::LineRenderer* connectingLine = nullptr; // on a child: drawn while a connection is being made
        engine::LineRenderer* connectLine = nullptr;    // on a child: drawn while a connection holds
    };
    void SetTemplateData(TemplateData data);

    // Template data, or made by TryAddOutline; may be absent.
    engine::Ref<engine::Outline> outline;

    PreviewObject* previewObject() const { return _previewObject; }
    ConstructionType type() const { return _type; }
    const std::string& objectName() const { return _objectName; }
    const engine::SpritePtr& objectIcon() const { return _objectIcon; }
    bool isFreezed() const { return _isFreezed; }
    engine::Rigidbody* rigidBody() const { return _rigidBody.get(); }
    engine::HingeJoint* joint() const { return _joint.get(); }
    engine::Collider* collision() const { return _collision.get(); }
    bool isConnecting() const { return _isConnecting; }
    engine::Vector3 connectedLineEndPoint() const { return _connectedLineEndPoint; } // local coordinates
    // A joint is there and its connected body still exists.
    bool isConnected() const;

    // The aim highlight: outline width 10 when on, 0 when off; nothing without an outline.
    void SetOutlineActive(bool state);
    // `moveLayer` is a layer number; the hinged partner goes onto it too.
    void SetMoveLayer(int moveLayer);
    // Back to the layers recorded at creation (own) and at connection (partner).
    void ResetMoveLayer();

    virtual void Disconnect();
    virtual bool OnBeginConnect();
    virtual void StopConnectionProcess();
    virtual void TryConnect(ConstructionObject& other);
    virtual void SetEndPointOfConnectLine(engine::Vector3 worldPosition);
    void MoveToPosition(engine::Vector3 position) override;
    void Turn(engine::Vector3 eulerRotation) override;
    virtual void ChangeFreezeState();
    virtual void Destroy();

    // Authoring: outlines the object's own mesh renderer, else the first one among its children (highlight
    // off); logs "Unable to add outline" when there is none.
    void TryAddOutline();

    void Update() final;

protected:
    void Awake() override;

    PreviewObject* _previewObject = nullptr;
    ConstructionType _type = ConstructionType::Dynamic;
    std::string _objectName;
    engine::SpritePtr _objectIcon;
    bool _isFreezed = false;
    engine::Ref<engine::Rigidbody> _rigidBody;
    engine::Ref<engine::HingeJoint> _joint;

private:
    static void ShowLine(const engine::Ref<engine::LineRenderer>& line, bool shown);

    engine::Ref<engine::Collider> _collision;
    bool _isConnecting = false;
    engine::Vector3 _connectedLineEndPoint;
    engine::Ref<engine::LineRenderer> _connectingLine;
    engine::Ref<engine::LineRenderer> _connectLine;
    int _defaultLayer = 0;
    int _connectedBodyDefaultLayer = 0;
};

} // namespace ConstructionSystem
