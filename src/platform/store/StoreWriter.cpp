/*
 * Runs commits on a worker thread: start() stores a job under the mutex, run() executes it, and
 * take() blocks until done_ and collects the result. Both sides share one condition variable, so
 * each wait checks its own predicate.
 */
#include "platform/store/StoreWriter.h"

#include <utility>

namespace platform {

StoreWriter::StoreWriter() : thread_([this] { run(); }) {}

StoreWriter::~StoreWriter() {
    {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return !job_ && !running_; });
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void StoreWriter::start(Commit commit) {
    {
        std::lock_guard lock(mutex_);
        job_ = std::move(commit);
        done_ = false;
    }
    handed_ = true;
    wake_.notify_all();
}

bool StoreWriter::finished() {
    std::lock_guard lock(mutex_);
    return done_;
}

bool StoreWriter::take(std::string& why) {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return done_; });
    handed_ = false;
    done_ = false;
    why = std::move(why_);
    return ok_;
}

void StoreWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || job_ != nullptr; });
        if (stop_) return;
        Commit job = std::exchange(job_, nullptr);
        running_ = true;
        // The job runs unlocked, so finished() can answer during a slow commit; running_ keeps the
        // destructor waiting although job_ is already empty.
        lock.unlock();
        std::string why;
        const bool ok = job(why);
        lock.lock();
        running_ = false;
        ok_ = ok;
        why_ = std::move(why);
        done_ = true;
        wake_.notify_all();
    }
}

}  // namespace platform
