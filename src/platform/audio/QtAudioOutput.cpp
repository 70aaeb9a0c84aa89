/*
 * Plays sound on the default output device through Qt Multimedia in two independent streams: a
 * continuous mono float tone stream and one clip at a time. The tone sink reads from a ToneQueue,
 * which hands out queued buffers back to back and then zeros, so appending a buffer is all it
 * takes to sound it. A clip is loaded into a QBuffer and played by its own sink, which is let go
 * when it goes idle or when a new clip replaces it.
 */
#include "platform/audio/QtAudioOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>
#include <cstring>

namespace vantrel {

namespace {

// Mono 32-bit float at the given rate, the one format both streams use.
QAudioFormat monoFloat(int rate)
{
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Float);
    return format;
}

QString describe(QAudio::Error error)
{
    switch (error) {
    case QAudio::NoError: return {};
    case QAudio::OpenError: return QStringLiteral("the audio device could not be opened");
    case QAudio::IOError: return QStringLiteral("the audio device stopped taking samples");
    case QAudio::UnderrunError: return QStringLiteral("the audio device ran out of samples");
    case QAudio::FatalError: return QStringLiteral("the audio device is not usable");
    }
    return QStringLiteral("unknown audio error");
}

// The device to play on, or why there is none.
QAudioDevice outputDevice(const QAudioFormat& format, QString* error)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        if (error)
            *error = QStringLiteral("no audio output device");
        return {};
    }
    if (!device.isFormatSupported(format)) {
        if (error)
            *error = QStringLiteral("%1 cannot play %2 Hz float samples").arg(device.description()).arg(format.sampleRate());
        return {};
    }
    return device;
}

} // namespace

// --- ToneQueue ----------------------------------------------------------------

ToneQueue::ToneQueue(QObject* parent) : QIODevice(parent)
{
    open(QIODevice::ReadOnly);
}

void ToneQueue::append(SharedPcm buffer)
{
    // Null and empty buffers are dropped, so readData never meets a front buffer with nothing left
    // to read.
    if (buffer && !buffer->samples.empty())
        queue_.push_back(std::move(buffer));
}

void ToneQueue::clear()
{
    queue_.clear();
    offset_ = 0;
}

qint64 ToneQueue::pendingSamples() const
{
    qint64 n = 0;
    for (const SharedPcm& b : queue_)
        n += qint64(b->samples.size());
    // offset_ counts the samples of the front buffer already read: buffers of 1000 and 500 samples
    // with offset_ at 200 leave 1300.
    return n - qint64(offset_);
}

// A constant 1 MiB on top of QIODevice's own buffered bytes, so the sink never finds the device
// empty.
qint64 ToneQueue::bytesAvailable() const
{
    // Silence never runs out.
    return (1 << 20) + QIODevice::bytesAvailable();
}

qint64 ToneQueue::readData(char* data, qint64 maxSize)
{
    // Only whole samples are read: a maxSize of 4098 bytes yields 1024 samples, and 4096 bytes are
    // returned.
    const qint64 wanted = maxSize / qint64(sizeof(float));
    auto* out = reinterpret_cast<float*>(data);
    qint64 written = 0;
    while (written < wanted && !queue_.empty()) {
        const std::vector<float>& samples = queue_.front()->samples;
        const qint64 n = std::min<qint64>(wanted - written, qint64(samples.size() - offset_));
        std::memcpy(out + written, samples.data() + offset_, std::size_t(n) * sizeof(float));
        written += n;
        offset_ += std::size_t(n);
        // A finished buffer is dropped, and reading goes on in the next buffer within the same
        // call.
        if (offset_ == samples.size()) {
            queue_.pop_front();
            offset_ = 0;
        }
    }
    // Whatever the queue could not fill is zeroed, so every read returns exactly the wanted number
    // of samples.
    std::fill(out + written, out + wanted, 0.0f);
    return wanted * qint64(sizeof(float));
}

// --- QtAudioOutput ------------------------------------------------------------

QtAudioOutput::QtAudioOutput(QObject* parent)
    : QObject(parent), tones_(new ToneQueue(this)), clipData_(new QBuffer(this))
{
}

QtAudioOutput::~QtAudioOutput()
{
    stopClip();
    stopTones();
}

bool QtAudioOutput::startTones(QString* error)
{
    if (toneSink_)
        return true;
    const QAudioFormat format = monoFloat(toneRate);
    const QAudioDevice device = outputDevice(format, error);
    if (device.isNull())
        return false;
    auto* sink = new QAudioSink(device, format, this);
    sink->start(tones_);
    if (sink->error() != QAudio::NoError) {
        if (error)
            *error = describe(sink->error());
        delete sink;
        return false;
    }
    toneSink_ = sink;
    return true;
}

void QtAudioOutput::queueTone(SharedPcm buffer)
{
    tones_->append(std::move(buffer));
}

void QtAudioOutput::stopTones()
{
    tones_->clear();
    if (toneSink_) {
        toneSink_->stop();
        // The QPointer nulls itself when the sink is deleted, so the next startTones opens a new
        // sink.
        delete toneSink_.data();
    }
}

bool QtAudioOutput::playClip(SharedPcm clip, double volume, QString* error)
{
    // Any clip still playing is stopped first, so only one clip sink exists at a time.
    stopClip();
    if (!clip || clip->samples.empty())
        return false;
    const QAudioFormat format = monoFloat(clip->sampleRate);
    const QAudioDevice device = outputDevice(format, error);
    if (device.isNull())
        return false;
    clipData_->setData(reinterpret_cast<const char*>(clip->samples.data()),
                       qsizetype(clip->samples.size() * sizeof(float)));
    clipData_->open(QIODevice::ReadOnly);
    auto* sink = new QAudioSink(device, format, this);
    sink->setVolume(volume);
    // Once the clip has played out, the stream is let go.
    connect(sink, &QAudioSink::stateChanged, this, [this, sink](QAudio::State state) {
        // The sink check ignores late signals from a sink that has already been replaced or
        // stopped.
        if (state == QAudio::IdleState && sink == clipSink_)
            stopClip();
    });
    sink->start(clipData_);
    if (sink->error() != QAudio::NoError) {
        if (error)
            *error = describe(sink->error());
        delete sink;
        clipData_->close();
        return false;
    }
    clipSink_ = sink;
    return true;
}

bool QtAudioOutput::clipPlaying() const
{
    return !clipSink_.isNull();
}

void QtAudioOutput::stopClip()
{
    if (clipSink_) {
        QAudioSink* sink = clipSink_.data();
        // Cleared before stop(), so a stateChanged emitted by stop() no longer matches clipSink_
        // and does not enter stopClip again.
        clipSink_.clear();
        sink->stop();
        // Not here and now: this may run inside the sink's own signal.
        sink->deleteLater();
    }
    clipData_->close();
}

} // namespace vantrel
