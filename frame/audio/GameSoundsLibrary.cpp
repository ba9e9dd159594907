/*
 * Builds every game clip from short lists of synthesized tones. GetClip looks a name up in its
 * cache, then in the Recipes table, whose function for that name calls one of the builders (Blip,
 * Arpeggio, Shot, MusicLoop) or adds tones to an AudioSynth directly. Each finished clip is
 * cached, so its recipe runs once and later requests share the result. Names lists the same table,
 * which keeps the check in the JSON reader in step with what can be made.
 */
#include "frame/audio/GameSoundsLibrary.h"

#include <cmath>
#include <functional>
#include <map>
#include <unordered_map>

#include "engine/audio/AudioSynth.h"
#include "engine/core/Log.h"

namespace {

using eng::AudioSynth;
using Wave = AudioSynth::Wave;

// Equal temperament: each 12 semitones double the frequency. 0 gives 440 Hz, 12 gives 880 Hz, 3
// gives about 523.3 Hz and -9 about 261.6 Hz.
float Hz(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

// Times are in seconds. startHz and endHz differ for a glide and are equal for a steady note; the
// defaults give a quick attack and a short release.
AudioSynth::Note Tone(Wave shape, float startHz, float endHz, float start, float duration, float volume,
                      float attack = 0.005f, float release = 0.05f) {
    return AudioSynth::Note{shape, startHz, endHz, start, duration, volume, attack, release};
}

eng::AudioClipPtr Blip(const std::string& name, float startHz, float endHz, float duration) {
    return AudioSynth(duration)
        .Add(Tone(Wave::Square, startHz, endHz, 0.0f, duration, 0.25f, 0.002f, 0.02f))
        .ToClip(name);
}

// Plays the notes one after another, `step` seconds apart, and lets the last one ring. For
// level_win, four notes at 0.12 s make a clip of 0.48 + 0.3 = 0.78 s.
eng::AudioClipPtr Arpeggio(const std::string& name, const std::vector<int>& notes, float step, Wave shape) {
    AudioSynth synth(step * static_cast<float>(notes.size()) + 0.3f);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const float start = step * static_cast<float>(i);
        // Inner notes last 1.2 steps and so overlap the next one slightly. The last lasts step +
        // 0.3 and ends exactly with the clip: 0.36 + 0.42 = 0.78 s for level_win.
        const float length = i + 1 == notes.size() ? step + 0.3f : step * 1.2f;
        synth.Add(Tone(shape, Hz(notes[i]), Hz(notes[i]), start, length, 0.35f, 0.01f, 0.12f));
    }
    return synth.ToClip(name);
}

// Layers a noise burst over a triangle glide from fromHz to toHz. The burst takes the first 60% of
// the clip and the glide all of it, so gun_shot at 0.25 s has 0.15 s of noise. `noise` is the
// volume of the burst.
eng::AudioClipPtr Shot(const std::string& name, float fromHz, float toHz, float noise, float duration) {
    return AudioSynth(duration, 7)
        .Add(Tone(Wave::Noise, 0.0f, 0.0f, 0.0f, duration * 0.6f, noise, 0.001f, duration * 0.5f))
        .Add(Tone(Wave::Triangle, fromHz, toHz, 0.0f, duration, 0.45f, 0.001f, duration * 0.7f))
        .ToClip(name);
}

// A loop of bars: a melody on `lead` over a bass an octave and a fifth below, one note per beat.
eng::AudioClipPtr MusicLoop(const std::string& name, const std::vector<int>& melody,
                            const std::vector<int>& bass, float beat, Wave lead) {
    // The melody alone sets the length: 16 notes at 0.5 s make the 8 s of menu_forest.
    const float length = beat * static_cast<float>(melody.size());
    AudioSynth synth(length, 3);
    for (std::size_t i = 0; i < melody.size(); ++i) {
        // Each note fills 0.9 of its beat, which leaves a small gap before the next and ends the
        // last note inside the clip, ahead of the loop point.
        synth.Add(Tone(lead, Hz(melody[i]), Hz(melody[i]), beat * static_cast<float>(i), beat * 0.9f, 0.22f,
                       0.02f, beat * 0.3f));
    }
    // One bass note covers four melody beats, so 16 melody notes need four bass notes; for
    // menu_forest they start at 0, 2, 4 and 6 s.
    const float bar = beat * 4.0f;
    for (std::size_t i = 0; i < bass.size(); ++i) {
        const float start = bar * static_cast<float>(i);
        // Bass notes that would start at or after the end of the melody are dropped.
        if (start >= length) break;
        // Bass values are written in the same range as the melody and sounded 24 semitones lower:
        // 3 becomes -21, about 130.8 Hz.
        synth.Add(
            Tone(Wave::Sine, Hz(bass[i] - 24), Hz(bass[i] - 24), start, bar * 0.95f, 0.3f, 0.05f, 0.2f));
    }
    return synth.ToClip(name);
}

// The one table of clip names. It is built on the first call, and its keys are the names content
// must use, so renaming a key breaks the content that refers to it. Each function receives the
// name to label its clip.
const std::map<std::string, std::function<eng::AudioClipPtr(const std::string&)>>& Recipes() {
    static const std::map<std::string, std::function<eng::AudioClipPtr(const std::string&)>> recipes = {
        {"button_click", [](const std::string& n) { return Blip(n, 1400.0f, 1100.0f, 0.04f); }},
        {"toggle_on", [](const std::string& n) { return Blip(n, 700.0f, 1200.0f, 0.07f); }},
        {"toggle_off", [](const std::string& n) { return Blip(n, 1200.0f, 700.0f, 0.07f); }},
        {"wave_start",
         [](const std::string& n) {
             // Two notes seven semitones apart; the second enters at 0.3 s, 0.05 s before the
             // first ends, so they join without a gap.
             return AudioSynth(0.9f)
                 .Add(Tone(Wave::Saw, Hz(-14), Hz(-14), 0.0f, 0.35f, 0.3f, 0.03f, 0.08f))
                 .Add(Tone(Wave::Saw, Hz(-7), Hz(-7), 0.3f, 0.6f, 0.3f, 0.03f, 0.25f))
                 .ToClip(n);
         }},
        {"level_win",
         [](const std::string& n) {
             return Arpeggio(n, {3, 7, 10, 15}, 0.12f, Wave::Triangle);
         }},
        {"level_lose",
         [](const std::string& n) {
             return Arpeggio(n, {3, -1, -4, -9}, 0.22f, Wave::Sine);
         }},
        {"level_up_open",
         [](const std::string& n) {
             return Arpeggio(n, {10, 14, 17, 22}, 0.06f, Wave::Triangle);
         }},
        {"level_up_apply",
         [](const std::string& n) {
             // Both notes start together, and the upper one ends 0.1 s earlier.
             return AudioSynth(0.6f)
                 .Add(Tone(Wave::Sine, Hz(15), Hz(15), 0.0f, 0.6f, 0.3f, 0.002f, 0.5f))
                 .Add(Tone(Wave::Sine, Hz(22), Hz(22), 0.0f, 0.5f, 0.2f, 0.002f, 0.45f))
                 .ToClip(n);
         }},
        {"last_chance_menu",
         [](const std::string& n) {
             AudioSynth synth(1.2f);
             // Two pairs of low thumps with a longer pause between the pairs; the last ends at
             // 0.95 s, inside the 1.2 s clip.
             for (float start : {0.0f, 0.2f, 0.6f, 0.8f}) {
                 synth.Add(Tone(Wave::Sine, 90.0f, 50.0f, start, 0.15f, 0.7f, 0.002f, 0.1f));
             }
             return synth.ToClip(n);
         }},
        {"player_review",
         [](const std::string& n) {
             // The noise swells for 0.3 s and fades for 0.3 s, filling its 0.6 s, while the
             // triangle rises 24 semitones, about 262 to 1047 Hz.
             return AudioSynth(0.8f, 11)
                 .Add(Tone(Wave::Noise, 0.0f, 0.0f, 0.0f, 0.6f, 0.15f, 0.3f, 0.3f))
                 .Add(Tone(Wave::Triangle, Hz(-9), Hz(15), 0.0f, 0.8f, 0.35f, 0.05f, 0.2f))
                 .ToClip(n);
         }},
        {"attack_general", [](const std::string& n) { return Shot(n, 300.0f, 120.0f, 0.2f, 0.15f); }},
        {"bow_shot", [](const std::string& n) { return Shot(n, 900.0f, 500.0f, 0.25f, 0.12f); }},
        {"staff_cast", [](const std::string& n) { return Shot(n, 300.0f, 1400.0f, 0.1f, 0.3f); }},
        {"gun_shot", [](const std::string& n) { return Shot(n, 180.0f, 60.0f, 0.8f, 0.25f); }},
        {"hit_general", [](const std::string& n) { return Shot(n, 220.0f, 110.0f, 0.5f, 0.1f); }},
        {"hit_bow", [](const std::string& n) { return Shot(n, 500.0f, 200.0f, 0.4f, 0.08f); }},
        {"hit_staff", [](const std::string& n) { return Shot(n, 800.0f, 300.0f, 0.3f, 0.15f); }},
        {"hit_gun", [](const std::string& n) { return Shot(n, 160.0f, 80.0f, 0.7f, 0.12f); }},
        {"death",
         [](const std::string& n) {
             return AudioSynth(0.5f, 5)
                 .Add(Tone(Wave::Saw, 330.0f, 80.0f, 0.0f, 0.45f, 0.3f, 0.005f, 0.2f))
                 .Add(Tone(Wave::Noise, 0.0f, 0.0f, 0.0f, 0.2f, 0.2f, 0.001f, 0.15f))
                 .ToClip(n);
         }},
        {"life_steal",
         [](const std::string& n) {
             return Arpeggio(n, {-2, 5, 10}, 0.05f, Wave::Sine);
         }},
        {"menu_forest",
         [](const std::string& n) {
             return MusicLoop(n, {3, 7, 10, 7, 5, 8, 12, 8, 3, 7, 10, 15, 14, 10, 7, 5}, {3, 8, 3, 10}, 0.5f,
                              Wave::Triangle);
         }},
        {"menu_winter",
         [](const std::string& n) {
             return MusicLoop(n, {12, 10, 7, 10, 12, 15, 14, 10, 8, 7, 3, 7, 8, 10, 7, 3}, {0, 5, -4, -2},
                              0.6f, Wave::Sine);
         }},
        {"game_music",
         [](const std::string& n) {
             return MusicLoop(n, {0, 3, 7, 3, 5, 8, 12, 8, 0, 3, 7, 10, 8, 7, 5, 3}, {0, 5, 0, 7}, 0.35f,
                              Wave::Square);
         }},
    };
    return recipes;
}

}  // namespace

eng::AudioClipPtr GameSoundsLibrary::GetClip(const std::string& name) {
    // Lives for the whole run. Handing out the same pointer for a name also lets
    // AudioManager::StopSound find a clip by comparing pointers.
    static std::unordered_map<std::string, eng::AudioClipPtr> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    const auto& recipes = Recipes();
    auto recipe = recipes.find(name);
    if (recipe == recipes.end()) {
        eng::Log::Warning("GameSoundsLibrary: no sound named \"" + name + "\"");
        made.emplace(name, nullptr);  // warn once per name
        return nullptr;
    }
    return made.emplace(name, recipe->second(name)).first->second;
}

// Names come out in sorted order because the recipes are in a std::map. No clip is synthesized by
// this call.
std::vector<std::string> GameSoundsLibrary::Names() {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : Recipes()) names.push_back(name);
    return names;
}
