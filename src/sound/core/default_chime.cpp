// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/core/default_chime.h"

#include "sound/core/wav_file.h"

namespace reelwit {

synth::Buffer DefaultChimeSamples() {
    using namespace synth;
    // Two soft bell tones a major third apart, the second overlapping the first.
    const std::vector<Partial> colour{{1.0, 1.0, 0.0}, {2.0, 0.25, 12.0}, {3.0, 0.08, 20.0}};
    // Midi(79) is about 784 Hz and Midi(75) about 622 Hz, four semitones apart.
    Voice high{.freq = Midi(79), .seconds = 0.22, .env = {0.004, 0.09, 0.0, 0.04}, .partials = colour};
    Voice low{.freq = Midi(75), .seconds = 0.2, .env = {0.004, 0.08, 0.0, 0.05}, .partials = colour};
    Buffer out = Silence(0.3);
    MixInto(out, Render(high), 0.0);
    // The low tone starts at 0.1 s and runs to 0.3 s; the resize below trims any samples MixInto
    // added past 0.3 s.
    MixInto(out, Render(low), 0.1);
    out.resize(static_cast<size_t>(SampleCount(0.3)));
    FadeEdges(out, 0.001, 0.01);
    Balance(out);
    return out;
}

const std::string& DefaultChimeWav() {
    // Built on the first call only; every later call returns the same string.
    static const std::string bytes = EncodeWav(DefaultChimeSamples());
    return bytes;
}

}  // namespace reelwit
