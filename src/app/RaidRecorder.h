#pragma once
// Records the raids the player plays: from the moment a raid begins it notes what the raid starts
// from and every pointer, key and wheel event (and each time the game leaves the player's sight)
// with the raid frame that takes it in, and at the raid's result hands the whole replay over (to
// the data folder's replays). A raid left before its result, or longer than the longest recorded,
// is dropped.
#include <functional>
#include <optional>

#include "app/RaidReplay.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "village/SceneManagerCBT.h"

namespace app {

class RaidRecorder final : public platform::System, public RaidObserver, public platform::Input::Listener {
public:
    // Records into `keep`; listens to the raids and the input until it goes.
    explicit RaidRecorder(std::function<void(RaidReplay)> keep);
    ~RaidRecorder() override;
    RaidRecorder(const RaidRecorder&) = delete;
    RaidRecorder& operator=(const RaidRecorder&) = delete;

    // True while a raid is being recorded.
    bool recording() const { return raid_.has_value(); }

    void raidBeginning(SceneManagerCBT& manager) override;
    void pointer(int fingerId, platform::Input::PointerEvent event, glm::vec2 position, bool isMouse) override;
    void key(const std::string& name, bool down) override;
    void scroll(float steps) override;
    void frameEnd() override;
    void sceneUnloaded() override;

private:
    // The raid frame that takes in what is injected now; nothing before the raid's first frame is over.
    std::optional<long> nextFrame() const;
    void add(RaidInput input);

    std::function<void(RaidReplay)> keep_;
    std::optional<RaidReplay> raid_;
    long long firstFrame_ = 0;  // the game's frame number of the raid's first frame
    bool firstFrameOver_ = false;
    int backgroundListener_ = 0;
};

}  // namespace app
