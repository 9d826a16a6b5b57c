#pragma once
// A thread that commits the settings store's transactions, so that the frame that hands one over
// does not wait for the disk's sync. One transaction at a time: the store hands over the next one
// only after it has taken the result of the last.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

class StoreWriter {
public:
    // Runs one transaction; returns false with the reason in `why` when it did not commit.
    using Commit = std::function<bool(std::string& why)>;

    // Starts the thread, idle.
    StoreWriter();
    // Waits for the transaction in hand to end, then stops the thread.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // Hands a transaction over. Only when idle() (no transaction in hand and no result waiting).
    void start(Commit commit);
    // True when no transaction is in hand and no result waits to be taken.
    bool idle() const { return !handed_; }
    // True when the transaction in hand has ended and its result can be taken without waiting.
    bool finished();
    // Waits for the transaction in hand to end and takes its result (true: committed).
    bool take(std::string& why);

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    Commit job_;
    bool handed_ = false;  // touched by the store's thread only
    bool running_ = false;
    bool done_ = false;
    bool ok_ = false;
    std::string why_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace platform
