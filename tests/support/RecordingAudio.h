#pragma once

#include "platform/AudioOutput.h"
#include "platform/Clock.h"

#include <QDateTime>

#include <algorithm>
#include <vector>

namespace vantrel::test {

// An audio output that plays in time on the test's clock and keeps a record:
// each tone starts when it is queued or when the tone before it ends,
// whichever is later, as a real stream plays them.
class RecordingAudio final : public AudioOutput {
public:
    struct Tone {
        QDateTime start;
        QDateTime end;
        std::size_t frames = 0;
    };
    struct Clip {
        QDateTime start;
        std::size_t frames = 0;
        double volume = 0;
    };

    explicit RecordingAudio(const Clock& clock) : clock_(clock) {}

    bool startTones(QString* error) override
    {
        ++starts;
        if (!deviceAvailable) {
            *error = QStringLiteral("no audio output device");
            return false;
        }
        open = true;
        return true;
    }
    void queueTone(SharedPcm buffer) override
    {
        const QDateTime now = clock_.now();
        const QDateTime start = tones.empty() || !open ? now : std::max(now, tones.back().end);
        const auto ms = qint64(buffer->seconds() * 1000);
        tones.push_back({start, start.addMSecs(ms), buffer->samples.size()});
    }
    void stopTones() override
    {
        open = false;
        ++toneStops;
    }
    bool playClip(SharedPcm clip, double volume, QString* error) override
    {
        if (!deviceAvailable) {
            *error = QStringLiteral("no audio output device");
            return false;
        }
        clips.push_back({clock_.now(), clip->samples.size(), volume});
        return true;
    }
    void stopClip() override { ++clipStops; }

    bool deviceAvailable = true;
    bool open = false;
    int starts = 0;
    int toneStops = 0;
    int clipStops = 0;
    std::vector<Tone> tones;
    std::vector<Clip> clips;

private:
    const Clock& clock_;
};

} // namespace vantrel::test
