// The script driver plays the village as a player would: `screenpos` says where a world point
// shows, and `tap`, `down`, `move`, `up` and `axis` there reach the camera through the real input.
#include <sstream>

#include "app/ScriptDriver.h"
#include "support/VillageCameraFixture.h"

namespace village_ui_test {
namespace {

class ScriptedGestures : public CameraFixture {
protected:
    // Runs one line and gives its answer.
    std::string run(const std::string& line) {
        out.str("");
        driver.execute(line);
        std::string answer = out.str();
        if (!answer.empty() && answer.back() == '\n') answer.pop_back();
        return answer;
    }
    // "X Y" of a world point, as a script reads it off `screenpos`.
    std::string where(glm::vec3 world) {
        const std::string answer = run(fmt(world));
        EXPECT_EQ(answer.rfind("ok ", 0), 0u) << answer;
        return answer.substr(3);
    }
    static std::string fmt(glm::vec3 w) {
        std::ostringstream s;
        s << "screenpos " << w.x << ' ' << w.y << ' ' << w.z;
        return s.str();
    }

    std::ostringstream out;
    app::ScriptDriver driver{rt, out};
};

TEST_F(ScriptedGestures, ScriptsTapAndDragItemsWhereScreenposSaysTheyShow) {
    const glm::vec3 start = footprintCentre(house);
    const glm::vec3 moved = start + groundRight() * 3.0f;
    EXPECT_EQ(run("tap " + where(start)), "ok");
    EXPECT_EQ(events, std::vector<std::string>{"tap House"});

    EXPECT_EQ(run("down " + where(start)), "ok");
    EXPECT_EQ(run("move " + where(moved)), "ok");
    EXPECT_EQ(run("up " + where(moved)), "ok");
    EXPECT_EQ(events, (std::vector<std::string>{"tap House", "dragStart House", "drag House", "dragStop"}));
    EXPECT_NEAR(glm::distance(records[2].point, moved), 0.0f, 0.02f) << "to the pixel the script gave";

    EXPECT_EQ(run("tap " + where(kCentre)), "ok");
    EXPECT_EQ(events.back(), "ground");
}

TEST_F(ScriptedGestures, AHeldWheelAxisZoomsToTheLimitAndTheBandPullsBack) {
    EXPECT_EQ(run("axis Mouse ScrollWheel -1"), "ok");
    EXPECT_EQ(run("frames 30"), "ok");
    EXPECT_NEAR(camera->orthographicSize, 30.0f, 0.1f);
    EXPECT_EQ(run("axis Mouse ScrollWheel 0"), "ok");
    EXPECT_EQ(run("wait 4"), "ok");
    EXPECT_NEAR(camera->orthographicSize, 28.0f, 0.01f);
}

TEST_F(ScriptedGestures, TwoScriptedFingersPinch) {
    const glm::vec3 a = kCentre - groundRight() * 4.0f;
    const glm::vec3 b = kCentre + groundRight() * 4.0f;
    EXPECT_EQ(run("touch 0 down " + where(a)), "ok");
    EXPECT_EQ(run("touch 1 down " + where(b)), "ok");
    const std::string closer = where(kCentre + groundRight() * 2.0f);
    EXPECT_EQ(run("touch 1 move " + closer), "ok");
    EXPECT_GT(camera->orthographicSize, 10.0f) << "pinching the fingers together zooms out";
}

}  // namespace
}  // namespace village_ui_test
