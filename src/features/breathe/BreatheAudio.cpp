/*
 * Turns breathing phases into sound through an AudioOutput. Three chimes are synthesized once, one
 * per phase kind, and queued on the tone stream. In voice mode, a WAV clip named after the phase
 * label is looked up in the voice folders, then read and played. start opens the tone stream
 * lazily, and ready_ remembers that it is open. Each cue leaves problem_ saying why nothing could
 * be heard, or clears it once something plays.
 */
#include "features/breathe/BreatheAudio.h"

#include "platform/SystemLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <numbers>

namespace vantrel {

BreatheAudio::BreatheAudio(AudioOutput& output, QStringList voiceFolders)
    : output_(output), voiceFolders_(std::move(voiceFolders))
{
    using K = BreathePattern::PhaseKind;
    buffers_[K::inhale] = std::make_shared<PcmBuffer>(chime({659.25}, 1.2));
    buffers_[K::exhale] = std::make_shared<PcmBuffer>(chime({440.0}, 1.4));
    // The hold chime mixes two notes and is the shortest of the three.
    buffers_[K::hold] = std::make_shared<PcmBuffer>(chime({523.25, 659.25}, 0.9));
}

PcmBuffer BreatheAudio::chime(const std::vector<double>& notes, double seconds)
{
    PcmBuffer buffer;
    buffer.sampleRate = sampleRate;
    // Frames are truncated: 1.2 s at 44100 Hz gives 52920 samples.
    const auto frames = static_cast<std::uint32_t>(seconds * sampleRate);
    buffer.samples.resize(frames);
    const double twoPi = 2 * std::numbers::pi;
    // The level is split among the notes, so the two-note hold chime is no louder than a single
    // note: 0.16 for one note, 0.08 each for two.
    const double level = 0.16 / double(notes.size());
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double t = double(i) / sampleRate;
        // The whole chime decays to about 4% after one second. The overtones at twice and three
        // times the frequency fade faster (rates 6 and 9), so they die out first.
        const double envelope = std::exp(-3.2 * t);
        // A linear ramp over the first 12 ms, about 529 samples, so the tone does not start at
        // full level.
        const double attack = std::min(t / 0.012, 1.0);
        double sum = 0;
        for (double f : notes)
            sum += std::sin(twoPi * f * t) + 0.35 * std::exp(-6 * t) * std::sin(twoPi * 2 * f * t)
                 + 0.12 * std::exp(-9 * t) * std::sin(twoPi * 3 * f * t);
        buffer.samples[i] = static_cast<float>(level * envelope * attack * sum);
    }
    return buffer;
}

SharedPcm BreatheAudio::buffer(BreathePattern::PhaseKind kind) const
{
    const auto it = buffers_.find(kind);
    return it == buffers_.end() ? nullptr : it->second;
}

void BreatheAudio::reportFailure(const QString& problem, const QString& error)
{
    problem_ = problem.arg(error);
    // problem_ is updated on every failure, but the log line is written only for the first failure
    // of a stretch.
    if (std::exchange(failureLogged_, true))
        return;
    SystemLog::write(QStringLiteral("Breathe audio failed: ") + error);
}

void BreatheAudio::start()
{
    if (ready_)
        return;
    QString error;
    if (output_.startTones(&error)) {
        ready_ = true;
        // A successful open re-arms the log, so the next failure is written again.
        failureLogged_ = false;
    } else {
        //: %1 is the sound system's reason
        reportFailure(QCoreApplication::translate("BreatheAudio", "The tones can't be heard: %1"), error);
    }
}

void BreatheAudio::cue(const BreathePattern::Phase& phase, Mode mode, Voice voice, bool haptics)
{
    // There is no haptic actuator to drive on this platform.
    Q_UNUSED(haptics);
    switch (mode) {
    case Mode::off:
        // Off clears the problem, so a silent session never shows one.
        problem_.clear();
        return;
    case Mode::tones:
        start();
        // The stream could not open; start has already set problem_, and this chime is dropped.
        if (!ready_)
            return;
        problem_.clear();
        if (SharedPcm chime = buffer(phase.kind))
            output_.queueTone(std::move(chime));
        return;
    case Mode::voice: {
        const QString path = clipPath(phase.label, voice);
        // Unlike reportFailure, a missing clip is logged on every cue, and the problem names the
        // translated cue rather than the raw label.
        if (path.isEmpty()) {
            SystemLog::write(QStringLiteral("Breathe: no voice clip for '") + phase.label + QStringLiteral("'"));
            //: %1 is the breathing cue ("Breathe in")
            problem_ = QCoreApplication::translate("BreatheAudio", "The voice can't be heard: no recording of “%1” for this voice")
                           .arg(BreathePattern::cue(phase));
            return;
        }
        // Any clip still playing is stopped before the next one is read, even if that read then
        // fails.
        output_.stopClip();
        const std::shared_ptr<PcmBuffer> clip = readWavFile(path);
        if (!clip) {
            const QString problem =
                //: %1 is the breathing cue ("Breathe in")
                QCoreApplication::translate("BreatheAudio", "The voice can't be heard: its recording of “%1” could not be read")
                    .arg(BreathePattern::cue(phase));
            // The unreadable file is logged only when the problem text changes, so the same phase
            // failing again is not logged twice.
            if (std::exchange(problem_, problem) != problem)
                SystemLog::write(QStringLiteral("Breathe: voice clip ") + path + QStringLiteral(" could not be read"));
            return;
        }
        QString error;
        if (output_.playClip(clip, clipVolume, &error))
            problem_.clear();
        else
            //: %1 is the sound system's reason
            reportFailure(QCoreApplication::translate("BreatheAudio", "The voice can't be heard: %1"), error);
        return;
    }
    }
}

void BreatheAudio::stop()
{
    output_.stopClip();
    output_.stopTones();
    ready_ = false;
    failureLogged_ = false;
    problem_.clear();
}

QString BreatheAudio::clipName(const QString& label)
{
    // "Breathe out" becomes breathe_out. Only spaces are replaced; every other character is kept.
    return label.toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
}

QString BreatheAudio::clipPath(const QString& label, Voice voice) const
{
    const QString relative = voiceName(voice) + QLatin1Char('/') + clipName(label) + QStringLiteral(".wav");
    // Folders are tried in order, and the first existing file wins, so earlier folders shadow
    // later ones.
    for (const QString& folder : voiceFolders_) {
        const QFileInfo file(QDir(folder).filePath(relative));
        if (file.isFile())
            return file.filePath();
    }
    return {};
}

QString BreatheAudio::modeName(Mode mode)
{
    switch (mode) {
    case Mode::off: return QStringLiteral("off");
    case Mode::tones: return QStringLiteral("tones");
    case Mode::voice: return QStringLiteral("voice");
    }
    return {};
}

std::optional<BreatheAudio::Mode> BreatheAudio::modeNamed(const QString& name)
{
    // Names match exactly and case-sensitively: "Tones" gives no mode.
    for (Mode m : {Mode::off, Mode::tones, Mode::voice})
        if (modeName(m) == name)
            return m;
    return std::nullopt;
}

const std::vector<BreatheAudio::Voice>& BreatheAudio::voices()
{
    static const std::vector<Voice> all{Voice::lessac, Voice::alba, Voice::amy};
    return all;
}

QString BreatheAudio::voiceName(Voice voice)
{
    switch (voice) {
    case Voice::lessac: return QStringLiteral("lessac");
    case Voice::alba: return QStringLiteral("alba");
    case Voice::amy: return QStringLiteral("amy");
    }
    return {};
}

std::optional<BreatheAudio::Voice> BreatheAudio::voiceNamed(const QString& name)
{
    for (Voice v : voices())
        if (voiceName(v) == name)
            return v;
    return std::nullopt;
}

QString BreatheAudio::voiceTitle(Voice voice)
{
    switch (voice) {
    //: A voice for the breathing cues: its name and its English accent (US: American)
    case Voice::lessac: return QCoreApplication::translate("BreatheAudio", "Daniel · US");
    //: A voice for the breathing cues: its name and its English accent
    case Voice::alba: return QCoreApplication::translate("BreatheAudio", "Alba · Scottish");
    //: A voice for the breathing cues: its name and its English accent (US: American)
    case Voice::amy: return QCoreApplication::translate("BreatheAudio", "Amy · US");
    }
    return {};
}

} // namespace vantrel
