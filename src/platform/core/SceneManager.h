#pragma once
// Scenes by name: each scene is a builder function that makes its objects. Loading one replaces
// the running scene at the end of the frame; a background load finishes a few frames later and
// replaces the scene once it is allowed to.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Scene;

// The progress of a background scene load.
struct AsyncOperation {
    std::string sceneName;
    float progress = 0.0f;  // 0 to 0.9 while loading, 1 when done
    bool isDone = false;
    bool allowSceneActivation = true;  // when false the load waits at 0.9
    int framesLoaded = 0;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // Makes a scene known under a name.
    static void add(const std::string& name, Builder builder);
    static bool has(const std::string& name);
    static std::vector<std::string> names();

    // Replaces the running scene with the named one at the end of this frame. An unknown name is
    // reported in the log and changes nothing.
    static void LoadScene(const std::string& name);
    // Starts loading the named scene in the background (nullptr and a log line when unknown).
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // The name of the running scene.
    static const std::string& activeSceneName();

    // Frames a background load takes before it can replace the running scene.
    static constexpr int kBackgroundLoadFrames = 6;
};

}  // namespace platform
