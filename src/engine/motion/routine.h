#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace crayons {

/// A coroutine that the engine resumes once a frame, after the per-frame hooks. It may `co_await` nextFrame(),
/// waitSeconds(), waitUntil() or another routine. It outlives its caller, so it takes its arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        /// What the routine is waiting for; empty if only for the next frame.
        std::function<bool()> ready;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    /// Suspends for at least one frame, and then until `ready` holds.
    struct Wait : std::suspend_always {
        std::function<bool()> ready;

        explicit Wait(std::function<bool()> ready) : ready(std::move(ready)) {}
        void await_suspend(Handle waiting) { waiting.promise().ready = std::move(ready); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Runs on to the next wait if the last one is over. Tells whether the routine has ended.
    bool step() {
        promise_type& promise = handle_.promise();
        if (!promise.ready || promise.ready()) {
            promise.ready = nullptr;
            handle_.resume();
        }
        return handle_.done();
    }
    /// Throws the error that ended the routine, if one did.
    void rethrow() const {
        if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

    bool await_ready() { return step(); }
    void await_suspend(Handle waiting) {
        waiting.promise().ready = [this] { return step(); };
    }
    void await_resume() const { rethrow(); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

inline Routine::Wait nextFrame() { return Routine::Wait(nullptr); }
inline Routine::Wait waitUntil(std::function<bool()> ready) { return Routine::Wait(std::move(ready)); }
Routine::Wait waitSeconds(float seconds);

}  // namespace crayons
