#pragma once
// Roger-beep sets for the tests of the player and the editor, and a guard against
// a playback that never ends.
#include <cstddef>
#include <initializer_list>
#include <stdexcept>

#include "Fakes.h"
#include "Records.h"

namespace zt::test {

// A tone: frequency in units of 10 Hz (0 a silence), length in units of 10 ms.
struct ToneSpec {
    int freq;
    int length;
};

// A set with the given tones from tone 1 on; the other tones stay empty.
inline RBToneSet MakeSet(int repeat, int pause, std::initializer_list<ToneSpec> tones)
{
    RBToneSet s;
    s.RecycleTimes = static_cast<Integer>(repeat);
    s.InterTime = static_cast<Integer>(pause);
    int j = 1;
    for (const auto& t : tones) {
        s.Tone[j].Freq = static_cast<Integer>(t.freq);
        s.Tone[j].ToneLong = static_cast<Integer>(t.length);
        ++j;
    }
    return s;
}

// Stops the test instead of hanging: after more than limit calls to the speaker
// the next one throws. What the speaker's afterCall did already still runs first.
inline void LimitCalls(FakePcSpeaker& speaker, std::size_t limit)
{
    auto previous = speaker.afterCall;
    speaker.afterCall = [&speaker, limit, previous] {
        if (previous) previous();
        if (speaker.calls.size() > limit) throw std::runtime_error("the playback does not stop");
    };
}

} // namespace zt::test
