/*
 * Performs small XML scores and examines the first channel of the resulting samples by pitch, peak
 * and edges. The helpers measure instead of comparing with stored sound, so tolerances follow from
 * how they count. The tests cover timing, levelling, looping and the messages for mistakes.
 */
#include "bake/sound/Score.h"

#include <gmock/gmock.h>

#include <cmath>

namespace bake::sound {
namespace {

using testing::ThrowsMessage;

Samples play(const std::string& recipe) {
    pugi::xml_document document;
    document.load_string(recipe.c_str());
    return perform(document.document_element()).channels()[0];
}

// Counts the upward zero crossings in a quarter of a second and multiplies by 4, so 440 Hz shows
// as 110 rises. The result moves in steps of 4 Hz, and silence gives 0. A window that runs past
// the end makes at() throw.
double frequencyAt(const Samples& samples, double seconds) {
    constexpr int WINDOW = SAMPLE_RATE / 4;
    const auto start = static_cast<std::size_t>(seconds * SAMPLE_RATE);
    int rises = 0;
    for (std::size_t i = start; i < start + WINDOW; ++i)
        rises += samples.at(i) < 0 && samples.at(i + 1) >= 0;
    return rises * 4;
}

float peak(const Samples& samples) {
    float highest = 0;
    for (const float sample : samples)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

TEST(Sound, NotesComeAtTheirPitchAndTime) {
    const Samples tune =
        play(R"(<sound step="0.5" meter="2"><notes bar="1" root="A3" play="A4 . | Bb5:2 | 7"><sine/></notes></sound>)");
    // A step of 0.5 and a meter of 2 make a bar last one second, and bars count from 0, so the
    // notes start at 1 s. A4 is followed by a rest at 1.5, Bb5 fills the second bar, and 7 means
    // seven semitones above the root A3, 220 Hz, which is about 330.
    const std::pair<double, double> heard[] = {{0.5, 0}, {1.1, 440}, {1.6, 0}, {2.6, 932}, {3.1, 330}};
    for (const auto& [time, frequency] : heard)
        EXPECT_NEAR(frequencyAt(tune, time), frequency, 4) << time;
}

TEST(Sound, IsLevelledWithoutClippingOrClicks) {
    for (const std::string gain : {"0.01", "50"}) {
        const Samples tone =
            play(R"(<sound level="-20"><sine pitch="2000" length="0.3" gain=")" + gain + R"("/></sound>)");
        // A level of -20 dB is an effective value of 0.1, and a sine's peak is the square root of
        // 2 times that. Gains of 0.01 and 50 must end up at the same peak.
        EXPECT_NEAR(peak(tone), 0.1 * std::sqrt(2), 0.005);
        EXPECT_NEAR(tone.front(), 0, 0.001);
        EXPECT_NEAR(tone.back(), 0, 0.001);
    }
    EXPECT_LT(peak(play(R"(<sound level="0"><noise decay="0.1"/></sound>)")), 0.9);
}

TEST(Sound, ALoopRingsOnIntoItsBeginning) {
    // The loop is one second long and the tone starts at 0.9, so 0.4 s of it wrap to the
    // beginning. After 0.1 s at 102.5 Hz it has made 10.25 turns and stands at a crest: the last
    // sample is large, and a tail that was cut off would show as a jump to the first.
    const Samples loop =
        play(R"(<sound step="0.5" meter="2" loop="1"><sine at="0.9" pitch="102.5" length="0.5"/></sound>)");
    ASSERT_EQ(loop.size(), std::size_t{SAMPLE_RATE});
    EXPECT_GT(std::abs(loop.back()), 0.1);
    EXPECT_NEAR(loop.front(), loop.back(), 0.005);
}

TEST(Sound, MistakesAreExplained) {
    const std::pair<std::string, const char*> cases[] = {
        {R"(<notes meter="3" play="A4:2 | A4"><sine/></notes>)", "bar line"},
        {R"(<notes play="H4"><sine/></notes>)", "not a note"},
        {R"(<sine decai="1"/>)", "decai"},
        {R"(<sine pitch="440"/>)", "length"},
        {R"(<sine at="-1" decay="1"/>)", "outside"},
        {"", "silent"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { play("<sound>" + fault.first + "</sound>"); },
                    ThrowsMessage<std::runtime_error>(testing::HasSubstr(fault.second)));
}

}
}
