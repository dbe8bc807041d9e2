/*
 * Turns a sound's file name into an MP3 by one of three routes: the music name gets the
 * synthesised lullaby, a name in the effect table gets its sox chain, and anything else is spoken.
 * Each route leaves a WAV at the same scratch path, which lame encodes and generateSound then
 * copies to the output folder. The routes rely on sox, text2wave and lame as outside programs, and
 * a failed step ends that sound with an error.
 */
#include "tools/assetgen/sounds/SoundGenerator.h"

#include "tools/assetgen/FileWriter.h"
#include "tools/assetgen/driver/Process.h"
#include "tools/assetgen/sounds/Lullaby.h"
#include "tools/assetgen/sounds/VoiceScript.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <vector>

namespace assetgen {

namespace {

using Arguments = std::vector<std::string>;

const std::string kMusic = "MUSIC.mp3";

// sox effect chains after "-n <out.wav>": each effect a short synthesised sound.
const std::map<std::string, Arguments>& effectRecipes()
{
    // Reads as a sine gliding from 1100 to 600 Hz over 0.07 s, with no fade-in, a fade-out over
    // the last 0.05 s (so it starts at 0.02 s), then 4 dB down. When changing a length, change it
    // in both synth and fade.
    static const Arguments kClick{"synth", "0.07", "sine", "1100-600", "fade", "0", "0.07", "0.05", "gain", "-4"};
    static const Arguments kSoftClick{"synth", "0.09", "sine", "700-450", "fade", "0", "0.09", "0.07", "gain", "-4"};
    static const Arguments kPop{"synth", "0.14", "sine", "300-1300", "fade", "0", "0.14", "0.06", "gain", "-3"};
    // Two sines an octave apart each fill a channel; "remix -" mixes them into one.
    static const Arguments kBigPop{"synth", "0.22", "sine", "220-900", "sine", "440-1800", "remix", "-", "fade", "0",
                                   "0.22", "0.1", "gain", "-4"};
    static const Arguments kSparkle{"synth", "0.7", "sine", "1800-3600", "sine", "2400-4800", "remix", "-", "tremolo",
                                    "22", "90", "fade", "0", "0.7", "0.5", "gain", "-8"};
    static const Arguments kBigSparkle{"synth", "1.2", "sine", "1200-4000", "sine", "1800-5200", "remix", "-", "tremolo",
                                       "16", "90", "reverb", "40", "fade", "0", "1.2", "0.8", "gain", "-8"};
    // A name must match its key exactly, blanks and capitals included: one that misses is not
    // reported but spoken as a voice line. "repeat 1" plays a sound once more, so eating.mp3 lasts
    // 0.6 s.
    static const std::map<std::string, Arguments> kRecipes = {
        {"Tap button.mp3", kClick},
        {"Other button.mp3", kSoftClick},
        {"play button.mp3", kBigPop},
        {"card selection.mp3", kClick},
        {"lettler selection.mp3", kSoftClick},
        {"put sound.mp3", {"synth", "0.12", "sine", "500-250", "fade", "0", "0.12", "0.09", "gain", "-3"}},
        {"main pannel tool selection.mp3", kSoftClick},
        {"Tool Pop up.mp3", kPop},
        {"window pop up.mp3", kBigPop},
        {"pannel open.mp3", {"synth", "0.3", "sine", "250-700", "fade", "0", "0.3", "0.15", "gain", "-4"}},
        {"pannel open 1.mp3", {"synth", "0.3", "sine", "700-250", "fade", "0", "0.3", "0.15", "gain", "-4"}},
        {"particle 1.mp3", kSparkle},
        {"particle 2.mp3", kBigSparkle},
        {"1. sparkle.mp3", kSparkle},
        {"2. sparkle.mp3", {"synth", "0.7", "sine", "2200-4200", "sine", "2900-5400", "remix", "-", "tremolo", "26", "90",
                            "fade", "0", "0.7", "0.5", "gain", "-8"}},
        {"3. sparkle.mp3", {"synth", "0.7", "sine", "1500-3000", "sine", "2000-4400", "remix", "-", "tremolo", "18", "90",
                            "fade", "0", "0.7", "0.5", "gain", "-8"}},
        {"rattle toy.mp3", {"synth", "0.55", "whitenoise", "bandpass", "3200", "1500", "tremolo", "17", "100", "fade",
                            "0.01", "0.55", "0.15", "gain", "-2"}},
        {"tap on ball.mp3", {"synth", "0.3", "sine", "320-110", "fade", "0", "0.3", "0.25", "gain", "-2"}},
        {"PILLO HIT.mp3", {"synth", "0.3", "brownnoise", "lowpass", "500", "fade", "0.005", "0.3", "0.25", "norm", "-1"}},
        {"head shake.mp3", {"synth", "0.5", "pinknoise", "bandpass", "1400", "1000", "tremolo", "6", "80", "fade", "0.15",
                            "0.5", "0.3", "gain", "-2"}},
        {"thinking bubble.mp3", {"synth", "0.6", "sine", "500-950", "tremolo", "9", "85", "fade", "0.05", "0.6", "0.25",
                                 "gain", "-4"}},
        {"unlike.mp3", {"synth", "0.55", "triangle", "420-190", "tremolo", "7", "40", "fade", "0", "0.55", "0.25", "gain",
                        "-4"}},
        {"eating.mp3", {"synth", "0.3", "whitenoise", "lowpass", "2600", "tremolo", "28", "100", "fade", "0", "0.3", "0.12",
                        "repeat", "1", "gain", "-2"}},
        {"clap.mp3", {"synth", "0.12", "whitenoise", "bandpass", "1600", "900", "fade", "0", "0.12", "0.1", "norm", "-1"}},
    };
    return kRecipes;
}

// Fixed lame options: mono, constant bit rate, no replay-gain scan.
bool encodeMp3(const std::string& wav, const std::string& mp3, bool music)
{
    // Music keeps the lullaby's 44.1 kHz; effects are already made at 22050 Hz, so only speech may
    // need resampling here.
    return runProgram({"lame", "--quiet", "--noreplaygain", "-m", "m", "--cbr", "-b", music ? "96" : "48", "--resample",
                       music ? "44.1" : "22.05", wav, mp3});
}

// Festival's HTS voice: the clearest and most natural English voice Debian packages. The text goes
// in a file so no quoting reaches a shell. The vocoder's buzzy top is taken off above 7 kHz, which
// also leaves the voice warmer (with headroom first, so the filter cannot clip); no pitch lift, as
// any shift by sox blurred the words.
bool speak(const std::string& text, const std::string& wav, const ScratchFolder& scratch)
{
    const std::string script = scratch.file("line.txt");
    const std::string raw = scratch.file("voice.wav");
    // Each step reads the file the one before wrote, so the chain stops at the first failure.
    return writeFileIfChanged(script, text + "\n") &&
           runProgram({"text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", script, "-o", raw}) &&
           runProgram({"sox", "-R", raw, wav, "gain", "-3", "lowpass", "7000", "norm", "-1"});
}

} // namespace

bool isVoiceLine(const std::string& fileName)
{
    // Defined by exclusion, so a name the voice script lacks still counts. generateSound makes the
    // same two tests itself; a new kind of sound must be added in both places.
    return fileName != kMusic && effectRecipes().count(fileName) == 0;
}

bool generateSound(const AssetEntry& entry, const Context& context)
{
    ScratchFolder scratch;
    if (!scratch.ok()) {
        return false;
    }
    const std::string wav = scratch.file("sound.wav");
    const std::string mp3 = scratch.file("sound.mp3");
    bool made = false;
    bool music = false;
    if (entry.name == kMusic) {
        music = true;
        const std::string dry = scratch.file("dry.wav");
        // The lullaby peaks at 80 % of full scale; 6 dB less leaves room for the reverb, and norm
        // then sets the final peak to -2 dB.
        made = writeFileIfChanged(dry, waveFile(synthesiseLullaby(), kLullabySampleRate)) &&
               runProgram({"sox", "-R", dry, wav, "gain", "-6", "reverb", "35", "norm", "-2"});
    } else if (const auto effect = effectRecipes().find(entry.name); effect != effectRecipes().end()) {
        // sox reads by position: the rate and channel options apply to the output named after
        // them, and the effects follow it. -R fixes the random seed, so the noise effects come out
        // the same on each run.
        Arguments argv{"sox", "-R", "-n", "-r", "22050", "-c", "1", wav};
        argv.insert(argv.end(), effect->second.begin(), effect->second.end());
        made = runProgram(argv);
    } else {
        made = speak(spokenText(entry.name), wav, scratch);
    }
    std::string bytes;
    // The MP3 is read back whole before the output path is touched, so a failed step here leaves
    // an earlier file as it was.
    if (!made || !encodeMp3(wav, mp3, music) || !readFile(mp3, bytes)) {
        std::cerr << "assetgen: cannot make the sound " << entry.name << "\n";
        return false;
    }
    return writeFileIfChanged(context.outPath(entry.name), bytes);
}

} // namespace assetgen
