#pragma once
// How many fixed frames a display frame runs. A match that must play the same for the same input
// (a battle, a raid, a replay watched) steps its game time by exactly one frame, 1/60 s, per
// simulated frame; the wall clock only decides how many such frames each display frame runs, so
// a slow or a fast screen shows the same match. A stall is not made up for beyond a few frames
// (the match slows down instead of rushing), and a playback speed runs more or fewer frames per
// second of the wall clock (0 holds the match).
namespace platform {

class FrameClock {
public:
    // The most frames one display frame runs at speed 1 (a longer stall is dropped).
    static constexpr int kMostFramesPerDisplay = 4;

    explicit FrameClock(double framesPerSecond = 60.0);

    // Counting starts over at this reading of the wall clock, with nothing owed.
    void restart(double wallSeconds);
    // The frames to run for a display frame that begins at this reading: the frames of the time
    // passed since the last one at `speed` frames a frame's time, at most kMostFramesPerDisplay
    // times the speed (at least one frame's worth for speeds below 1).
    int framesDue(double wallSeconds, double speed = 1.0);

private:
    double frameSeconds_;
    double lastWall_ = 0.0;
    double owed_ = 0.0;  // frames owed, in frames
};

}  // namespace platform
