#include "Sandbox.h"

#include "content/Content.h"
#include "content/templates/Shapes.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/BackendFactory.h"
#include "engine/render/Light.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sky.h"
#include "game/levels/GameScenes.h"
#include "game/levels/InterSceneSettings.h"
#include "sdk/SdkConfig.h"

#include <cmath>
#include <unistd.h>

namespace bench {

namespace {
using namespace engine;

constexpr int kWidth = 1280, kHeight = 720;

// The game's crate; a stand-in of the same make (a box body with a box visual) until it has one.
const Template& CrateTemplate() {
    if (const Template* crate = Template::Get("Crate"))
        return *crate;
    return Template::Register("Crate", [](GameObject& root) {
        root.AddComponent<BoxCollider>();
        root.AddComponent<Rigidbody>();
        content::AddShape(root, "CrateMesh", PrimitiveType::Box, {0.75f, 0.55f, 0.3f, 1}, {}, {1, 1, 1});
    });
}

int activeScene() {
    return SceneManager::GetActiveScene().buildIndex();
}

// Everything in the active scene's physics world, as the bare world copies it.
std::vector<MapBody> ReadMap() {
    std::vector<MapBody> map;
    auto* system = PhysicsSystem::current();
    auto* world = system ? system->activeWorld() : nullptr;
    if (!world)
        return map;
    world->Flush(); // what the sandbox made since its last step
    auto& objects = world->dynamics().getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        btCollisionObject* object = objects[i];
        MapBody m;
        m.shape = object->getCollisionShape();
        m.pose = object->getWorldTransform();
        m.flags = object->getCollisionFlags();
        m.activation = object->getActivationState();
        m.friction = object->getFriction();
        m.rollingFriction = object->getRollingFriction();
        m.restitution = object->getRestitution();
        if (auto* proxy = object->getBroadphaseHandle()) {
            m.group = proxy->m_collisionFilterGroup;
            m.mask = proxy->m_collisionFilterMask;
        }
        if (auto* body = btRigidBody::upcast(object)) {
            m.rigid = true;
            m.mass = body->getInvMass() > 0 ? 1 / body->getInvMass() : 0;
            const btVector3& inv = body->getInvInertiaDiagLocal();
            m.inertia = {inv.x() > 0 ? 1 / inv.x() : 0, inv.y() > 0 ? 1 / inv.y() : 0,
                         inv.z() > 0 ? 1 / inv.z() : 0};
            m.rigidFlags = body->getFlags();
            m.linearDamping = body->getLinearDamping();
            m.angularDamping = body->getAngularDamping();
            m.linearSleep = body->getLinearSleepingThreshold();
            m.angularSleep = body->getAngularSleepingThreshold();
            m.linearFactor = body->getLinearFactor();
            m.angularFactor = body->getAngularFactor();
        }
        map.push_back(m);
    }
    return map;
}
} // namespace

Sandbox::Sandbox(Renderer renderer) {
    Log::SetEchoToStderr(false);
    static int runs = 0;
    _folder = std::filesystem::temp_directory_path() /
              ("pocket-bench-frame-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
    std::filesystem::create_directories(_folder);
    Prefs::SetStore(&_prefs);
    Input::Reset();

    _engine = std::make_unique<Engine>();
    std::unique_ptr<RenderBackend> backend;
    if (renderer == Renderer::Gl)
        backend = BackendFactory::Create(false, "Pocket Sandbox", kWidth, kHeight);
    _ready = renderer == Renderer::Null || (backend && backend->hasGl());
    if (!backend)
        backend = std::make_unique<NullBackend>(kWidth, kHeight);
    auto& render = App::AddSystems(*_engine, std::move(backend), false);
    // No ad fills: an interstitial would stop game time in the middle of the measured frames.
    content::GameOptions options;
    options.adsMode = "nofill";
    content::Setup(options, _folder);
    CrateTemplate();

    // The player's way in: start-up (into the main menu, or the tutorial on a first run), then the sandbox
    // with the first map.
    using Management::GameScenes;
    _engine->LoadSceneNow(GameScenes::startup.buildIndex);
    for (int i = 0; i < 900 && activeScene() == GameScenes::startup.buildIndex; ++i)
        Frame();
    Management::InterSceneSettings::sandBoxLevelId = 0;
    SceneManager::LoadScene(GameScenes::sandBox.buildIndex);
    for (int i = 0; i < 60 && activeScene() != GameScenes::sandBox.buildIndex; ++i)
        Frame();
    if (activeScene() != GameScenes::sandBox.buildIndex) {
        Log::Error("The sandbox did not load");
        _ready = false;
    }
    // The map is spawned as the sandbox's objects start, in its first frames.
    for (int i = 0; i < 2; ++i)
        Frame();
    _map = ReadMap();
    // From here GL draws every frame, as in a window (a headless game run draws only the ones it reads).
    _render = &render;
    SetDrawing(true);
}

Sandbox::~Sandbox() {
    _engine.reset();
    sdk::SdkConfig::Use({});
    Prefs::SetStore(nullptr);
    Input::Reset();
    std::filesystem::remove_all(_folder);
}

CrateSpec Sandbox::Crate() {
    CrateSpec spec;
    const GameObject& prototype = CrateTemplate().prototype();
    if (auto* body = prototype.GetComponent<Rigidbody>()) {
        spec.mass = body->mass();
        spec.drag = body->drag();
        spec.angularDrag = body->angularDrag();
    }
    if (auto* box = prototype.GetComponentInChildren<BoxCollider>(true)) {
        spec.size = Vector3::Scale(box->size(), box->transform().lossyScale());
        spec.centre = box->transform().TransformPoint(box->center()) - prototype.transform().position();
    }
    return spec;
}

double Sandbox::fixedAccumulator() {
    const double step = Time::fixedDeltaTime(), slack = 1e-6;
    return std::fmod(Time::time() + slack, step) - slack;
}

void Sandbox::Spawn(const std::vector<Vector3>& positions) {
    const Template& crate = CrateTemplate();
    for (auto p : positions)
        _crates.push_back(Instantiate(crate, p, Quaternion::identity()));
}

void Sandbox::Frame() {
    Input::BeginFrame();
    _engine->Frame(_engine->headlessFrameTime);
}

void Sandbox::SetLighting(Lighting lighting) {
    // The scene's own lighting is what the first call finds: the enabled skies and the suns with shadows.
    if (!_lightingRead) {
        _lightingRead = true;
        for (auto* sky : FindObjectsOfType<Sky>(true))
            if (sky->enabled())
                _skies.push_back(sky);
        for (auto* light : FindObjectsOfType<Light>(true))
            if (light->type == LightType::Directional && light->shadows)
                _suns.push_back(light);
    }
    bool full = lighting == Lighting::Full;
    for (auto& sky : _skies)
        if (sky)
            sky->SetEnabled(full);
    for (auto& sun : _suns)
        if (sun)
            sun->shadows = full;
}

void Sandbox::SetDrawing(bool draws) {
    _render->SetDrawsEveryFrame(draws);
}

void Sandbox::DestroyCrates() {
    for (auto* crate : _crates)
        Destroy(crate);
    _crates.clear();
}

} // namespace bench
