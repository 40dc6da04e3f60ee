#pragma once

namespace zt {

// The PC speaker, and the waits of anything that plays on it from the UI thread.
class IPcSpeaker {
public:
    virtual ~IPcSpeaker() = default;
    // Sounds a tone of hz for ms milliseconds and returns when it has ended. Window
    // events do not run meanwhile. Without a speaker the wait is as long, silent.
    virtual void Tone(int hz, int ms) = 0;
    // Waits ms milliseconds while window events run (handlers may run nested).
    virtual void Pause(int ms) = 0;
    // Lets the window events that are waiting run, then returns.
    virtual void RunPendingEvents() = 0;
};

} // namespace zt
