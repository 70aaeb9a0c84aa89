#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace vantrel {

// Mono 32-bit float samples at one rate.
struct PcmBuffer {
    int sampleRate = 44100;
    std::vector<float> samples;

    double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};

using SharedPcm = std::shared_ptr<const PcmBuffer>;

// The sound card, as two channels: a tone stream that plays queued buffers
// one after the other, and a clip player that plays one clip at a time.
// Failures (no device, a refused stream) come back as a sentence for the
// caller to log; nothing here writes to the log itself.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Opens the tone stream if it is not open. False, with error set, when
    // it cannot be opened.
    virtual bool startTones(QString* error) = 0;
    // Plays buffer once everything queued before it has played.
    virtual void queueTone(SharedPcm buffer) = 0;
    // Drops what is queued and closes the stream.
    virtual void stopTones() = 0;

    // Plays clip at volume (0…1), cutting off the clip before it. False,
    // with error set, when it cannot play.
    virtual bool playClip(SharedPcm clip, double volume, QString* error) = 0;
    virtual void stopClip() = 0;
};

// Plays nothing and reports no failure: for a process that makes no sound.
class NoAudioOutput final : public AudioOutput {
public:
    bool startTones(QString*) override { return true; }
    void queueTone(SharedPcm) override {}
    void stopTones() override {}
    bool playClip(SharedPcm, double, QString*) override { return true; }
    void stopClip() override {}
};

// The samples of a 16-bit or 32-bit-float WAV file, channels mixed down to
// one; none when the file is missing or is not such a file.
std::shared_ptr<PcmBuffer> readWavFile(const QString& path);

} // namespace vantrel
