#pragma once
// Scenes of the running Engine, registered by build index and name. A load takes effect after the
// current frame: the old scene is torn down completely (also when it is the same scene) before the new
// scene's builder runs.
#include "engine/core/Event.h"
#include "engine/core/SceneDefinition.h"

#include <string>
#include <string_view>

namespace engine {

class Scene;

struct SceneManager {
    using Builder = SceneDefinition::Builder;

    // Registration is global, so content registers once at start-up and every Engine sees it.
    static void Register(int buildIndex, std::string name, Builder builder);
    static bool IsRegistered(int buildIndex);

    static void LoadScene(int buildIndex);
    static void LoadScene(std::string_view name); // unknown names are logged and ignored
    static Scene& GetActiveScene();
    static bool loadPending();

    // After a scene was built and its objects' creation and enable reactions ran.
    static Event<Scene&> onSceneLoaded;
};

} // namespace engine
