/*
 * Walks a sound element from the outside in and mixes what it finds into one stereo Track. perform
 * makes the outermost Setting, and Performer copies and adjusts it at each step down, so an
 * element affects what it holds but not its siblings. Wave elements become a Voice, which
 * synthesise renders; a notes element plays its children once for each sounding note. Room, then
 * loop or trim, then level work on the whole mix.
 */
#include "bake/sound/Score.h"

#include "bake/core/Expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bake::sound {

namespace {

constexpr double DEFAULT_LEVEL = -17;
constexpr double MAX_SECONDS = 300;
/// The share of its time that a held note sounds for.
constexpr double ARTICULATION = 0.9;

const std::map<std::string, Wave> WAVES = {{"sine", Wave::SINE},   {"triangle", Wave::TRIANGLE},
                                           {"saw", Wave::SAW},     {"square", Wave::SQUARE},
                                           {"noise", Wave::NOISE}, {"string", Wave::STRING}};
const std::map<std::string, Filter> FILTERS = {{"low", Filter::LOW}, {"band", Filter::BAND}, {"high", Filter::HIGH}};

/// What an element hands down to those inside it.
struct Setting {
    double time = 0;
    double gain = 1;
    double pan = 0;
    /// Multiplies every pitch: the frequency of the note being played.
    double tuning = 1;
    double noteLength = 0;
    double step = 0.1;
    double meter = 0;
};

// The spaces around each name make the search match whole words: "pit" is not found in " pitch ".
void allowOnly(pugi::xml_node node, std::string_view own) {
    const std::string allowed = fmt::format(" at bar gain pan step meter {} ", own);
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (allowed.find(fmt::format(" {} ", attribute.name())) == allowed.npos)
            throw std::runtime_error(fmt::format("<{}> has no attribute \"{}\"", node.name(), attribute.name()));
    }
}

double positive(double value, const char* what) {
    if (value <= 0) throw std::runtime_error(fmt::format("\"{}\" must be above 0", what));
    return value;
}

// Keeps an absent attribute apart from a given one, and refuses 0 because synthesise divides by
// these times.
std::optional<double> seconds(pugi::xml_node node, const char* attribute) {
    if (!node.attribute(attribute)) return std::nullopt;
    return positive(number(node, attribute, 0), attribute);
}

/// One frequency, or the two ends of a slide.
Sweep sweep(pugi::xml_node node, const char* attribute, double tuning) {
    // With one word, front and back are the same, which gives a steady frequency. Under a tuning
    // of 440, "1 0.5" slides from 440 to 220 Hz.
    const std::vector<std::string> words = splitWords(node.attribute(attribute).as_string("1"));
    if (words.empty() || words.size() > 2)
        throw std::runtime_error(fmt::format("\"{}\" takes one or two numbers", attribute));
    return {positive(parseNumber(words.front()), attribute) * tuning,
            positive(parseNumber(words.back()), attribute) * tuning};
}

Wobble wobble(pugi::xml_node node, const char* attribute) {
    if (!node.attribute(attribute)) return {};
    const std::vector<double> values = numbers(node, attribute, 2);
    return {values[0], values[1]};
}

Voice readVoice(pugi::xml_node node, const Setting& setting) {
    allowOnly(node, "pitch glide clang vibrato tremolo low band high resonance attack decay length release");
    Voice voice{WAVES.at(node.name()),   sweep(node, "pitch", setting.tuning),
                seconds(node, "glide"),  wobble(node, "clang"),
                wobble(node, "vibrato"), wobble(node, "tremolo")};
    for (const auto& [name, filter] : FILTERS) {
        if (!node.attribute(name.c_str())) continue;
        voice.filter = filter;
        voice.cutoff = sweep(node, name.c_str(), 1);
    }
    voice.resonance = positive(number(node, "resonance", voice.resonance), "resonance");
    voice.attack = seconds(node, "attack").value_or(voice.attack);
    voice.release = seconds(node, "release").value_or(voice.release);
    voice.decay = seconds(node, "decay");
    // A decaying voice lasts until it has fallen by 60 dB: an attack of 0.003 and a decay of 0.5
    // give 0.503 seconds. Others last as long as their note, which is 0 outside notes and then
    // throws.
    voice.length =
        positive(number(node, "length", voice.decay ? voice.attack + *voice.decay : setting.noteLength), "length");
    return voice;
}

/// "A4", "F#3" or "Bb5".
double noteFrequency(const std::string& note) {
    // A letter's place in this string is its distance from C in semitones: A is 9.
    const std::size_t semitone = std::string_view("C D EF G A B").find(note.empty() ? '?' : note.front());
    if (semitone == note.npos || note.size() < 2) throw std::runtime_error('"' + note + "\" is not a note");
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    const double octave = parseNumber(note.substr(accidental == 0 ? 1 : 2));
    // Counts from A4. Bb5 gives 1 + (11 - 1 - 9) / 12, or 13 semitones up: about 932 Hz. Without
    // the cast, the unsigned subtraction would wrap for notes below A.
    return 440 * std::exp2(octave - 4 + (static_cast<int>(semitone) + accidental - 9) / 12.0);
}

class Performer {
public:
    Track track;

    void playChildren(pugi::xml_node parent, const Setting& setting) {
        for (const pugi::xml_node node : parent)
            play(node, enter(node, setting));
    }

    static Setting enter(pugi::xml_node node, Setting setting) {
        // Step and meter come first, since bars are measured with the element's own. With a step
        // of 0.1 and a meter of 16, a bar of 2 adds 3.2 seconds.
        setting.step = number(node, "step", setting.step);
        setting.meter = number(node, "meter", setting.meter);
        setting.time += number(node, "at", 0) + number(node, "bar", 0) * setting.meter * setting.step;
        setting.gain *= number(node, "gain", 1);
        setting.pan = std::clamp(setting.pan + number(node, "pan", 0), -1.0, 1.0);
        return setting;
    }

private:
    void play(pugi::xml_node node, const Setting& setting) {
        const std::string tag = node.name();
        if (tag == "notes") return playNotes(node, setting);
        if (tag == "group") {
            allowOnly(node, "");
            return playChildren(node, setting);
        }
        if (!WAVES.contains(tag)) throw std::runtime_error("there is no element or template <" + tag + ">");
        const Voice voice = readVoice(node, setting);
        // Comes before the rendering and before Track::add, which turns the time into an unsigned
        // position.
        if (setting.time < 0 || setting.time + voice.length + voice.release > MAX_SECONDS)
            throw std::runtime_error(fmt::format("a voice lies outside 0 to {} seconds", MAX_SECONDS));
        // Numbering the voices gives each its own noise, and the same noise at the next bake.
        track.add(synthesise(voice, ++voices_), setting.time, setting.gain, setting.pan);
    }

    void playNotes(pugi::xml_node node, const Setting& setting) {
        allowOnly(node, "play root octave");
        const double root = node.attribute("root") ? noteFrequency(required(node, "root")) : setting.tuning;
        double steps = 0;
        for (const std::string& word : splitWords(required(node, "play"))) {
            if (word == "|") {
                // Rests count too. A meter of 16 accepts a bar line after 0, 16 or 32 steps; with
                // no meter, fmod gives NaN and the bar line throws.
                if (std::fmod(steps, setting.meter) == 0) continue;
                throw std::runtime_error(fmt::format("a bar line comes after {} steps", steps));
            }
            const std::size_t colon = word.find(':');
            const std::string pitch = word.substr(0, colon);
            const double length = colon == word.npos ? 1 : parseNumber(word.substr(colon + 1));
            Setting note = setting;
            note.time += steps * setting.step;
            note.noteLength = length * setting.step * ARTICULATION;
            // Moves on before a rest is skipped, so that the rest takes up its time.
            steps += length;
            if (pitch == ".") continue;
            const bool named = std::isupper(static_cast<unsigned char>(word.front()));
            note.tuning = named ? noteFrequency(pitch) : root * std::exp2(parseNumber(pitch) / 12);
            note.tuning *= std::exp2(number(node, "octave", 0));
            playChildren(node, note);
        }
    }

    unsigned voices_ = 0;
};

}

Track perform(pugi::xml_node sound) {
    allowOnly(sound, "name level room loop");
    const Setting setting = Performer::enter(sound, {});
    Performer performer;
    performer.playChildren(sound, setting);

    Track& track = performer.track;
    // Echoes come before the loop, so that their tail is folded into its beginning.
    if (const double room = number(sound, "room", 0); room > 0) track.reverberate(room);
    // A loop is counted in bars and keeps its exact length, so it is not trimmed. Without a meter
    // the product is 0 and positive throws.
    if (sound.attribute("loop"))
        track.loop(positive(number(sound, "loop", 0) * setting.meter * setting.step, "loop"));
    else
        track.trim();
    // Comes last, because the echoes and the folding change the loudness and the peaks.
    track.level(number(sound, "level", DEFAULT_LEVEL));
    return std::move(track);
}

}
