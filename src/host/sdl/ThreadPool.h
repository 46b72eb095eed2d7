#pragma once

#include "host/Workers.h"

#include <condition_variable>
#include <exception>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace host::sdl {

class ThreadPool final : public Workers {
public:
    explicit ThreadPool(unsigned threads);

    /// Waits for the work that has begun and drops the rest.
    ~ThreadPool() override;

    void run(Task work, Task done) override;
    bool isParallel() const override { return true; }
    void poll() override;

private:
    struct Job {
        Task work;
        Task done;
        std::exception_ptr failure;
    };

    void serve();

    std::mutex mutex_;
    std::condition_variable wake_;
    // Jobs are spliced from list to list, so a worker never copies or destroys what they captured.
    std::list<Job> waiting_;
    std::list<Job> finished_;
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

}
