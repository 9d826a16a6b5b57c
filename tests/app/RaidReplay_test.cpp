// Raid replay files: what is written reads back exactly (the clock to the last bit, every kind of
// input), a damaged file is refused wherever it is hurt or cut, each raid line that is not what it
// should be is refused with its reason, and the replays folder lists raids and keeps the last ten.
#include "app/RaidReplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ReplayLibrary.h"
#include "app/ReplayLines.h"

namespace {

using PointerEvent = platform::Input::PointerEvent;

app::RaidInput pointerInput(long frame, PointerEvent event, int finger, bool mouse, glm::vec2 at) {
    app::RaidInput in;
    in.frame = frame;
    in.event = event;
    in.finger = finger;
    in.mouse = mouse;
    in.at = at;
    return in;
}

app::RaidInput keyInput(long frame, std::string key, bool down) {
    app::RaidInput in;
    in.kind = app::RaidInput::Kind::Key;
    in.frame = frame;
    in.key = std::move(key);
    in.down = down;
    return in;
}

app::RaidInput wheelInput(long frame, float steps) {
    app::RaidInput in;
    in.kind = app::RaidInput::Kind::Wheel;
    in.frame = frame;
    in.steps = steps;
    return in;
}

app::RaidInput backgroundInput(long frame) {
    app::RaidInput in;
    in.kind = app::RaidInput::Kind::Background;
    in.frame = frame;
    return in;
}

app::RaidReplay sample() {
    app::RaidReplay r;
    r.name = "Raid on the enemy village";
    r.date = "2027-01-03T09:00:00Z";
    app::RaidStart& s = r.start;
    s.screenWidth = 2400;
    s.screenHeight = 1080;
    s.villageHash = 0xa8d2c8edb8df51a1ull;
    s.swordMen = 10;
    s.archers = 7;
    s.unit = 1;
    s.randomSeed = 18446744073709551615ull;
    s.drawn = 48213;
    s.drawnAfterFirstFrame = 48260;
    s.frameRate = 30.0;
    s.clock.time = 24.58333333333322;
    s.clock.deltaTime = 1.0 / 60.0;
    s.clock.unscaledTime = 31.1;
    s.clock.unscaledDeltaTime = 0.01666666666666572;
    s.clock.fixedTime = 24.579999999999565;
    s.clock.timeScale = 1.0;
    s.clock.frameCount = 1475;
    s.camera = {-24.511404f, 39.996357f, -43.367573f};
    s.cameraSize = 12.5f;
    r.inputs = {pointerInput(1, PointerEvent::Down, 0, false, {280.0f, 140.0f}),
                pointerInput(2, PointerEvent::Move, 1, false, {1048.3536f, 270.8335f}),
                pointerInput(2, PointerEvent::Up, 0, true, {0.1f, 1e-7f}),
                keyInput(300, "escape", true),
                keyInput(300, "left ctrl", false),
                wheelInput(310, -1.5f),
                backgroundInput(400)};
    r.outcome.won = true;
    r.outcome.stars = 3;
    r.outcome.destroyed = 100;
    r.outcome.frames = 5313;
    r.outcome.hash = 0x30a29917680ce405ull;
    return r;
}

// The text with the line that starts with `key` given `value` instead, its checksum made right.
std::string withLine(const std::string& text, const std::string& key, const std::string& value) {
    std::string body;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (line.starts_with(app::replay_lines::kCheckWord)) continue;
        if (line.starts_with(key + " ")) line = key + " " + value;
        body += line + "\n";
    }
    return app::replay_lines::closed(body);
}

TEST(RaidReplay, WhatIsWrittenReadsBackExactly) {
    const app::RaidReplay r = sample();
    const std::string text = app::raidReplayText(r);
    EXPECT_TRUE(app::isRaidReplayText(text));
    std::string error;
    auto back = app::parseRaidReplay(text, error);
    ASSERT_TRUE(back) << error;
    const app::RaidStart& s = back->start;
    EXPECT_EQ(back->simulation, app::kSimulationVersion);
    EXPECT_EQ(back->name, r.name);
    EXPECT_EQ(back->date, r.date);
    EXPECT_EQ(s.screenWidth, 2400);
    EXPECT_EQ(s.screenHeight, 1080);
    EXPECT_EQ(s.village, "enemy");
    EXPECT_EQ(s.villageHash, r.start.villageHash);
    EXPECT_EQ(s.archers, 7);
    EXPECT_EQ(s.unit, 1);
    EXPECT_EQ(s.randomSeed, r.start.randomSeed);
    EXPECT_EQ(s.drawn, 48213u);
    EXPECT_EQ(s.drawnAfterFirstFrame, 48260u);
    // The clock to the last bit: a raid played again runs on the very same clock.
    EXPECT_EQ(s.frameRate, 30.0);
    EXPECT_EQ(s.clock.time, r.start.clock.time);
    EXPECT_EQ(s.clock.deltaTime, r.start.clock.deltaTime);
    EXPECT_EQ(s.clock.unscaledDeltaTime, r.start.clock.unscaledDeltaTime);
    EXPECT_EQ(s.clock.fixedTime, r.start.clock.fixedTime);
    EXPECT_EQ(s.clock.frameCount, 1475);
    EXPECT_EQ(s.camera, r.start.camera);
    EXPECT_EQ(s.cameraSize, 12.5f);
    EXPECT_TRUE(back->outcome.won);
    EXPECT_EQ(back->outcome.stars, 3);
    EXPECT_EQ(back->outcome.destroyed, 100);
    EXPECT_EQ(back->outcome.frames, 5313);
    EXPECT_EQ(back->outcome.hash, r.outcome.hash);
    ASSERT_EQ(back->inputs.size(), r.inputs.size());
    for (size_t i = 0; i < r.inputs.size(); ++i) {
        const app::RaidInput& a = back->inputs[i];
        const app::RaidInput& b = r.inputs[i];
        EXPECT_EQ(a.frame, b.frame) << i;
        EXPECT_EQ(a.kind, b.kind) << i;
        EXPECT_EQ(a.event, b.event) << i;
        EXPECT_EQ(a.mouse, b.mouse) << i;
        EXPECT_EQ(a.finger, b.finger) << i;
        EXPECT_EQ(a.at, b.at) << i;  // to the last bit
        EXPECT_EQ(a.key, b.key) << i;
        EXPECT_EQ(a.down, b.down) << i;
        EXPECT_EQ(a.steps, b.steps) << i;
    }
    EXPECT_EQ(app::raidReplayText(*back), text);
}

TEST(RaidReplay, EveryHurtByteAndEveryCutIsRefused) {
    const std::string text = app::raidReplayText(sample());
    for (size_t at = 0; at < text.size(); ++at) {
        std::string hurt = text;
        hurt[at] = static_cast<char>(hurt[at] ^ 0x04);
        std::string error;
        EXPECT_FALSE(app::parseRaidReplay(hurt, error)) << "byte " << at;
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(app::parseRaidReplay(text.substr(0, at), error)) << "cut at " << at;
    }
}

// Lines that are whole (their checksum is right) but say what no raid can.
TEST(RaidReplay, EachLineThatIsNotOneIsRefusedWithItsReason) {
    struct Case {
        const char* key;
        const char* value;
        const char* reason;
    };
    const Case cases[] = {
        {"kind", "battle", "it is not a raid"},
        {"screen", "0 540", "no screen size"},
        {"screen", "1200", "no screen size"},
        {"village", "enemy 12", "no village"},
        {"army", "-1 10", "no army"},
        {"army", "10 ten", "no army"},
        {"unit", "2", "no troop chosen"},
        {"random", "11 50 40", "no random position"},
        {"random", "11 50", "no random position"},
        {"rate", "0", "no frame rate"},
        {"clock", "1 2 3", "no clock"},
        {"clock", "nan 0.016 1 0.016 1 0.02 1 60", "no clock"},
        {"clock", "1 0.016 1 0.016 1 0 1 60", "no clock"},
        {"camera", "0 40 0 0", "no camera"},
        {"camera", "0 inf 0 12", "no camera"},
        {"result", "won 4 100 10", "no result"},
        {"result", "draw 3 100 10", "no result"},
        {"result", "won 3 101 10", "no result"},
        {"hash", "12", "no state hash"},
        {"input", "-1", "no input count"},
        {"input", "8", "input 8 is not one"},
        {"input", "5", "lines after the inputs"},
    };
    const std::string text = app::raidReplayText(sample());
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(app::parseRaidReplay(withLine(text, c.key, c.value), error)) << c.key << " " << c.value;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.key << " " << c.value << ": " << error;
    }
}

TEST(RaidReplay, AnInputThatIsNotOneIsRefusedByItsNumber) {
    const char* inputs[] = {
        "x 5 0 1 1",       // no such input
        "d 5 10 1 1",      // no such finger
        "d 5 0 1",         // no point
        "d 5 0 1 nan",     // a point off every screen
        "k 5 d notakey",   // no key of the game's
        "k 5 x escape",    // neither down nor up
        "w 5",             // no steps
        "d 999999 0 1 1",  // after the result
        "d 0 0 1 1",       // before the raid's first frame was over
    };
    app::RaidReplay r = sample();
    r.inputs = {pointerInput(10, PointerEvent::Down, 0, false, {1.0f, 1.0f})};
    const std::string text = app::raidReplayText(r);
    for (const char* line : inputs) {
        std::string body = text.substr(0, text.rfind(app::replay_lines::kCheckWord));
        body = body.substr(0, body.rfind("d 10")) + line + "\n";
        std::string error;
        EXPECT_FALSE(app::parseRaidReplay(app::replay_lines::closed(body), error)) << line;
        EXPECT_NE(error.find("input 1 is not one"), std::string::npos) << line << ": " << error;
    }
    // Inputs out of frame order.
    r.inputs.push_back(pointerInput(9, PointerEvent::Up, 0, false, {1.0f, 1.0f}));
    std::string error;
    EXPECT_FALSE(app::parseRaidReplay(app::raidReplayText(r), error));
    EXPECT_NE(error.find("input 2 is not one"), std::string::npos) << error;
}

// The replays folder keeps a raid's own file with the battles': listed with its result and
// length, and the ten newest raids kept apart from the battles.
TEST(RaidReplay, TheReplaysFolderListsRaidsAndKeepsTheTenNewest) {
    const auto dir = std::filesystem::temp_directory_path() / "brambleguard-raid-library-test";
    std::filesystem::remove_all(dir);
    std::string error;
    app::Replay battle;
    battle.name = "Deck 1 against the computer";
    battle.date = "2027-01-03T10:00:00Z";
    battle.inputs.deck = app::firstStartDeck(1);
    ASSERT_TRUE(app::keepReplay(dir, battle, error)) << error;
    app::RaidReplay raid = sample();
    // Twelve raids, two of them in one second, the oldest written last.
    for (int minute : {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 20, 10}) {
        raid.date = "2027-01-03T11:" + std::to_string(minute) + ":00Z";
        raid.name = "Raid " + std::to_string(minute);
        ASSERT_TRUE(app::keepReplayText(dir, "raid", raid.date, app::raidReplayText(raid), error)) << error;
    }
    const auto entries = app::listReplays(dir);
    std::vector<std::string> names;
    for (const app::ReplayEntry& e : entries) {
        names.push_back(e.name);
        if (e.kind != "raid") continue;
        EXPECT_TRUE(e.won) << e.name;
        EXPECT_EQ(e.frames, 5313) << e.name;
        EXPECT_TRUE(app::isRaidReplayFile(e.file)) << e.file;
        EXPECT_TRUE(app::readRaidReplay(e.file, error)) << error;
    }
    const std::vector<std::string> expected = {"Raid 20", "Raid 20", "Raid 19", "Raid 18", "Raid 17",  "Raid 16",
                                               "Raid 15", "Raid 14", "Raid 13", "Raid 12", battle.name};
    EXPECT_EQ(names, expected);
    EXPECT_FALSE(app::isRaidReplayFile(entries.back().file));
    // A file where the folder should be: the reason comes back, nothing is written.
    EXPECT_FALSE(app::keepReplayText(entries.back().file, "raid", raid.date, app::raidReplayText(raid), error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove_all(dir);
}

}  // namespace
