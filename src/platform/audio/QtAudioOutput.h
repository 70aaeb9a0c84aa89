#pragma once

#include "platform/AudioOutput.h"

#include <QBuffer>
#include <QIODevice>
#include <QPointer>

#include <deque>

class QAudioSink;

namespace vantrel {

// What the tone stream reads: the queued buffers back to back, then
// silence, so the stream never runs dry between two chimes.
class ToneQueue final : public QIODevice {
public:
    explicit ToneQueue(QObject* parent = nullptr);

    void append(SharedPcm buffer);
    void clear();
    // Samples still to be played.
    qint64 pendingSamples() const;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::deque<SharedPcm> queue_;
    std::size_t offset_ = 0; // samples of the front buffer already read
};

// Plays through Qt Multimedia on the default output device.
class QtAudioOutput final : public QObject, public AudioOutput {
public:
    explicit QtAudioOutput(QObject* parent = nullptr);
    ~QtAudioOutput() override;

    static constexpr int toneRate = 44100;

    bool startTones(QString* error) override;
    void queueTone(SharedPcm buffer) override;
    void stopTones() override;
    bool playClip(SharedPcm clip, double volume, QString* error) override;
    void stopClip() override;

    // Tone samples queued and not yet taken by the device.
    qint64 pendingToneSamples() const { return tones_->pendingSamples(); }
    bool clipPlaying() const;

private:
    ToneQueue* tones_;
    QPointer<QAudioSink> toneSink_;
    QPointer<QAudioSink> clipSink_;
    QBuffer* clipData_;
};

} // namespace vantrel
