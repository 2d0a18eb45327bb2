/*
 * Turns one description into two templates: the real object and the see-through ghost used for
 * placing it. Both run the same shape function, in Solid or Ghost mode, so their outlines can't
 * drift apart. The object finds its ghost by name, the object's own name plus "Preview".
 */
#include "content/templates/ConstructionTemplate.h"

#include "content/Layers.h"
#include "content/templates/DisplayName.h"
#include "content/templates/Icons.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/LineRenderer.h"
#include "game/sandbox/CollectObject.h"
#include "game/sandbox/ConstructionBot.h"
#include "game/sandbox/DeleteObject.h"
#include "game/sandbox/PreviewObject.h"

#include <memory>

namespace content {

namespace {
using ConstructionSystem::ConstructionObject;

// Returns the base type, so BuildObject can fill in the template data the same way for each kind.
// A kind without a case of its own becomes a plain ConstructionObject.
ConstructionObject& AddKind(engine::GameObject& root, ConstructionKind kind) {
    switch (kind) {
    case ConstructionKind::Bot:
        return root.AddComponent<ConstructionSystem::ConstructionBot>();
    case ConstructionKind::Collect:
        return root.AddComponent<ConstructionSystem::CollectObject>();
    case ConstructionKind::Delete:
        return root.AddComponent<ConstructionSystem::DeleteObject>();
    default:
        return root.AddComponent<ConstructionObject>();
    }
}

// A line drawn in the object's local space, on a child that the object hides until it connects.
engine::LineRenderer* ConnectLine(engine::GameObject& root, const char* name, engine::Color color) {
    auto& go = engine::GameObject::Create(name, &root.transform());
    auto& line = go.AddComponent<engine::LineRenderer>();
    line.useWorldSpace = false;
    line.width = 0.06f;
    line.color = color;
    return &line;
}

// The order matters. The body comes first because behaviours count on it (the bots add none of
// their own), and the shape comes before the behaviour, which may work on the parts.
void BuildObject(const ConstructionTemplate& d, engine::GameObject& root) {
    root.SetLayer(d.layer);
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(d.mass);
    body.SetAngularDrag(0.5f);
    body.SetIsKinematic(d.kinematic);
    Parts parts(root, PartMode::Solid);
    d.shape(parts);
    if (d.behaviour)
        d.behaviour(root);
    auto& object = AddKind(root, d.kind);
    // For "Crate" this looks up "CratePreview". The object keeps a pointer to the ghost's
    // prototype, or null if there is none, and creates no ghost here.
    auto* ghost = engine::Template::Get(d.name + "Preview");
    object.SetTemplateData({
        .previewObject = ghost ? ghost->Prototype<ConstructionSystem::PreviewObject>() : nullptr,
        .type = d.type,
        .objectName = DisplayName(d.name),
        .objectIcon = IconFor(d.name, d.shape),
        .connectingLine = ConnectLine(root, "ConnectingLine", {1, 0.85f, 0.2f, 1}),
        .connectLine = ConnectLine(root, "ConnectLine", {0.3f, 0.9f, 0.85f, 1}),
    });
    // Left to the end, when the parts and the template data are in place.
    object.TryAddOutline();
}

// Has neither a rigid body nor the behaviour, so a ghost takes no part in what the real object
// does.
void BuildGhost(const ConstructionTemplate& d, engine::GameObject& root) {
    root.SetLayer(Layers::Preview);
    Parts parts(root, PartMode::Ghost);
    d.shape(parts);
    root.AddComponent<ConstructionSystem::PreviewObject>();
}
} // namespace

void RegisterConstruction(ConstructionTemplate definition) {
    // Both builders share this one copy, which lives as long as either of them. It is const, so
    // building one object can't change the next.
    auto shared = std::make_shared<const ConstructionTemplate>(std::move(definition));
    // The ghost is registered first, so its name can be found as soon as the object can be built.
    engine::Template::Register(shared->name + "Preview",
                               [shared](engine::GameObject& root) { BuildGhost(*shared, root); });
    engine::Template::Register(shared->name,
                               [shared](engine::GameObject& root) { BuildObject(*shared, root); });
}

// An unknown name is logged and gives null, which callers have to expect; ItemCatalogue stores it
// as it is.
ConstructionObject* ConstructionPrototype(const std::string& templateName) {
    auto* tmpl = engine::Template::Get(templateName);
    if (!tmpl) {
        engine::Log::Error("There is no template named {0}", templateName);
        return nullptr;
    }
    return tmpl->Prototype<ConstructionObject>();
}

} // namespace content
