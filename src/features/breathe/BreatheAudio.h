#pragma once

#include "features/breathe/BreathePattern.h"
#include "platform/AudioOutput.h"

#include <QStringList>

#include <map>
#include <optional>

namespace vantrel {

// Announces each phase of a breathing session: a chime per kind of phase,
// or a recorded voice saying the phase's label.
class BreatheAudio {
public:
    enum class Mode { off, tones, voice };
    enum class Voice { lessac, alba, amy };

    static constexpr int sampleRate = 44100;
    static constexpr double clipVolume = 0.9;

    // Clips are looked up as <folder>/<voice>/<clip>.wav in each of
    // voiceFolders in turn.
    BreatheAudio(AudioOutput& output, QStringList voiceFolders);

    // A soft bell: the notes with two faster-fading overtones, a 12 ms
    // fade-in and an exponential tail.
    static PcmBuffer chime(const std::vector<double>& notes, double seconds);
    // The chime of a kind of phase.
    SharedPcm buffer(BreathePattern::PhaseKind kind) const;

    bool ready() const { return ready_; }
    // Why the last cue could not be heard ("The voice can't be heard: no
    // audio output device"); empty once one plays, or while silent.
    const QString& problem() const { return problem_; }
    // Opens the tone stream unless it is open.
    void start();
    void cue(const BreathePattern::Phase& phase, Mode mode, Voice voice, bool haptics);
    // Silences everything; the next chime opens the stream again.
    void stop();

    // "Breathe in" is breathe_in.
    static QString clipName(const QString& label);
    // The clip's file, or empty when no folder has it.
    QString clipPath(const QString& label, Voice voice) const;

    static QString modeName(Mode mode);
    static std::optional<Mode> modeNamed(const QString& name);
    static QString voiceName(Voice voice);
    static std::optional<Voice> voiceNamed(const QString& name);
    static QString voiceTitle(Voice voice);
    static const std::vector<Voice>& voices();

private:
    // `problem` says what cannot be heard, with %1 for the reason.
    void reportFailure(const QString& problem, const QString& error);

    AudioOutput& output_;
    QStringList voiceFolders_;
    std::map<BreathePattern::PhaseKind, SharedPcm> buffers_;
    bool ready_ = false;
    // One line per failing stretch, not one per cue.
    bool failureLogged_ = false;
    QString problem_;
};

} // namespace vantrel
