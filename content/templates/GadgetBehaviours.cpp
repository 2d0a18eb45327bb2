#include "content/templates/GadgetBehaviours.h"

#include "content/Layers.h"
#include "content/templates/Effects.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/customization/CustomizableNeon.h"
#include "game/customization/CustomizableRocketEngine.h"
#include "game/customization/CustomizableTrampoline.h"
#include "game/customization/CustomizableTurret.h"
#include "game/sandbox/FireWork.h"
#include "game/sandbox/Mine.h"
#include "game/sandbox/Neon.h"
#include "game/sandbox/RocketEngine.h"
#include "game/sandbox/TNTBarrel.h"
#include "game/sandbox/TagTrigger.h"
#include "game/sandbox/TrampolineTrigger.h"
#include "game/sandbox/Turret.h"
#include "kit/character/Health.h"
#include "kit/weapons/Bullet.h"

namespace content {

namespace {
using engine::Vector3;
using namespace Items::SpawnObjects;

template <class C> C& Trigger(engine::GameObject& go) {
    auto& collider = go.AddComponent<C>();
    collider.SetIsTrigger(true);
    return collider;
}

engine::GameObject& Child(engine::GameObject& parent, const char* name, Vector3 localPosition) {
    auto& go = engine::GameObject::Create(name, &parent.transform());
    go.transform().SetLocalPosition(localPosition);
    return go;
}

// The part of the gadget's shape with that name; logged when the shape has none.
engine::GameObject* Part(engine::GameObject& root, const char* name) {
    auto* part = root.transform().Find(name);
    if (!part)
        engine::Log::Error("{0} has no part named {1}", root.name(), name);
    return part ? &part->gameObject() : nullptr;
}

template <class T> const T* PrototypeOf(const char* templateName) {
    auto* tmpl = engine::Template::Get(templateName);
    return tmpl ? tmpl->Prototype<T>() : nullptr;
}
} // namespace

void SynthesiseGadgetSounds() {
    // Now rather than at the first shot, so the first blast does not stall a frame.
    engine::AudioClip::Shot();
    engine::AudioClip::Explosion();
    engine::AudioClip::Launch();
    engine::AudioClip::Hiss();
}

const std::vector<engine::Color>& NeonColors() {
    static const std::vector<engine::Color> colours{
        {0.4f, 1, 0.9f, 1}, {1, 0.25f, 0.8f, 1}, {0.45f, 1, 0.3f, 1}, {1, 0.85f, 0.2f, 1}, {0.6f, 0.4f, 1, 1},
    };
    return colours;
}

// A shot or a nearby blast empties its health, which sets it off.
void ExplosiveBarrelBehaviour(engine::GameObject& root) {
    auto& barrel = root.AddComponent<TNTBarrel>();
    barrel._explosionTemplate = engine::Template::Get("Blast");
    barrel._explosionLifeTime = 5;
    auto& health = root.AddComponent<kit::Health>();
    health.maxHealth = health.currentHealth = 1;
    health.onDeath.Add(&barrel, &TNTBarrel::Explode);
}

// The pressure zone sits above the plate, clear of the ground the mine lies on.
void MineBehaviour(engine::GameObject& root) {
    auto& zone = Trigger<engine::BoxCollider>(root);
    zone.SetSize({0.7f, 0.24f, 0.7f});
    zone.SetCenter({0, 0.3f, 0});
    root.AddComponent<Mine>()._explosionTemplate = engine::Template::Get("Blast");
}

// The player touching it lights the fuse.
void FireworkBehaviour(engine::GameObject& root) {
    auto& firework = root.AddComponent<FireWork>();
    firework._flyForce = 12;
    firework._flyDuration = 1.3f;
    firework._flyEffect = &AddTrail(root, {0, 0, 0});
    auto& sound = Child(root, "LaunchSound", {0, 0.5f, 0}).AddComponent<engine::AudioSource>();
    sound.clip = engine::AudioClip::Launch();
    firework._soundEffect = &sound;
    firework._explosion = engine::Template::Get("FireworkBurst");
    auto& fuse = Child(root, "Fuse", {0, 0.5f, 0});
    Trigger<engine::SphereCollider>(fuse).SetRadius(0.5f);
    auto& trigger = fuse.AddComponent<TagTrigger>();
    trigger._tag = Tags::Player;
    trigger.onEnter.Add(&firework, &FireWork::Activate);
}

// The bounce zone reaches down to the ground around the bed, so the player walking up to it stands on the
// ground when it throws them up.
void TrampolineBehaviour(engine::GameObject& root) {
    auto& zone = Child(root, "Bounce", {0, 0.5f, 0});
    Trigger<engine::BoxCollider>(zone).SetSize({2.4f, 1.0f, 2.4f});
    auto& up = Child(root, "PushDirection", {});
    up.transform().SetLocalEulerAngles({-90, 0, 0}); // forward = up
    auto& trampoline = zone.AddComponent<TrampolineTrigger>();
    trampoline._playerTag = Tags::Player;
    trampoline._pushDirectionTF = &up;
    root.AddComponent<ObjectCustomSystem::CustomizableTrampoline>()._trampolineTrigger = &trampoline;
}

// Thrusts along -X; the flame leaves the nozzle at +X.
void RocketEngineBehaviour(engine::GameObject& root) {
    if (auto* body = root.GetComponent<engine::Rigidbody>())
        body->SetDrag(1); // an impulse every physics step: drag keeps it a ride, not a shell
    auto& capsule = root.AddComponent<engine::CapsuleCollider>(); // its centre is the centre of mass
    capsule.SetDirection(0);
    capsule.SetRadius(0.25f);
    capsule.SetHeight(1.2f);
    capsule.SetCenter({0, 0.25f, 0});
    auto& engine = root.AddComponent<RocketEngine>();
    engine._forceEffect = &AddFlame(root, {0.9f, 0.25f, 0});
    engine._minEffectEmit = 0.05f;
    engine._maxEffectEmit = 0.2f;
    auto& hiss = root.AddComponent<engine::AudioSource>();
    hiss.clip = engine::AudioClip::Hiss();
    hiss.loop = true;
    hiss.volume = 0.6f;
    engine._forceSound = &hiss;
    root.AddComponent<ObjectCustomSystem::CustomizableRocketEngine>();
}

// The tube glows by its own colour: the renderer lights a frame with the eight point lights nearest the
// camera, and a neon beyond them must still read as lit.
void NeonLightBehaviour(engine::GameObject& root) {
    auto& neon = root.AddComponent<Neon>();
    if (auto* tube = Part(root, "Decal")) {
        static const auto glowing = [] {
            auto material = engine::Material::Create(NeonColors().front(), "Neon");
            material->glow = 0.85f;
            return material;
        }();
        auto* renderer = tube->GetComponent<engine::MeshRenderer>();
        renderer->sharedMaterial = glowing;
        renderer->castShadows = false;
        neon._meshRenderer = renderer;
    }
    auto& light = Child(root, "Light", {0, 0.4f, 0}).AddComponent<engine::Light>();
    light.color = NeonColors().front();
    light.intensity = 0.6f;
    light.range = 3.5f;
    neon._lights = {&light};
    root.AddComponent<ObjectCustomSystem::CustomizableNeon>()._colors = NeonColors();
}

// The head and its gun turn together on a pivot of their own; shots leave the gun's muzzle.
void TurretBehaviour(engine::GameObject& root) {
    constexpr float kReach = 12;
    Trigger<engine::SphereCollider>(root).SetRadius(kReach);
    auto& pivot = Child(root, "TurretHead", {0, 1.05f, 0});
    for (const char* name : {"Head", "Gun"})
        if (auto* part = Part(root, name))
            part->transform().SetParent(&pivot.transform());
    auto& muzzle = Child(pivot, "BulletSpawnPoint", {0, 0, 0.95f});
    root.AddComponent<kit::Health>();
    auto& source = root.AddComponent<engine::AudioSource>();
    source.volume = 0.8f;
    auto& turret = root.AddComponent<Turret>();
    turret.damage = 3;
    turret.attackRate = 1;
    turret._attackRadius = kReach;
    turret._turnSpeed = 100;
    turret._bulletTemplate = PrototypeOf<kit::Bullet>("TurretBullet");
    turret._bulletSpawnPoint = &muzzle;
    turret._shotSound = engine::AudioClip::Shot();
    turret._shotEffect = PrototypeOf<engine::ParticleSystem>("MuzzleFlash");
    // The head aims along the line from the turret's foot to the aim point and the gun sits 1.05 up, so
    // shots cross a target at 1.05 plus this height above its feet: a character's chest.
    turret._targetOffset = {0, 0.05f, 0};
    turret._turretHead = &pivot;
    turret._targetsTags = {{TurretTarget::Red, Tags::Red},
                           {TurretTarget::Blue, Tags::Blue},
                           {TurretTarget::Zombie, Tags::Zombie},
                           {TurretTarget::Player, Tags::Player}};
    turret._currentTarget = TurretTarget::Red;
    root.AddComponent<ObjectCustomSystem::CustomizableTurret>();
}

} // namespace content
