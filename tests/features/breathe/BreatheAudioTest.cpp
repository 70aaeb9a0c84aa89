/*
 * Checks BreatheAudio, which plays a cue at the start of each breathing phase in one of three
 * modes. Tones are synthesised chimes queued on a tone stream, voice plays a recorded WAV clip
 * found in the given folders, and off plays nothing. RecordingAudio stands in for the output. It
 * counts stream starts and clip stops and records each queued tone with start and end times on the
 * ManualClock, plus each clip played. problem() gives the user-facing reason a session is silent.
 * Also covered are ToneQueue's raw reads, the real Qt output without a device, and that every
 * voice has every clip.
 */
#include "Availability.h"
#include "ManualClock.h"
#include "QtMessageGuard.h"
#include "RecordingAudio.h"
#include "features/breathe/BreatheAudio.h"
#include "features/breathe/BreathePattern.h"
#include "platform/audio/QtAudioOutput.h"
#include "platform/SystemLog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QTemporaryDir>

#include <cmath>
#include <set>

using namespace std::chrono_literals;
using vantrel::BreatheAudio;
using vantrel::BreathePattern;
using Kind = vantrel::BreathePattern::PhaseKind;
using Mode = vantrel::BreatheAudio::Mode;
using Voice = vantrel::BreatheAudio::Voice;

namespace {

// Phases built from a kind, a length and the label that also names the voice clip.
const BreathePattern::Phase inhale{Kind::inhale, 4, QStringLiteral("Breathe in")};
const BreathePattern::Phase hold{Kind::hold, 4, QStringLiteral("Hold")};

class BreatheAudioTest : public testing::Test {
protected:
    vantrel::test::ManualClock clock;
    vantrel::test::RecordingAudio output{clock};
    vantrel::SystemLog::Capture log;
};

TEST_F(BreatheAudioTest, ChimesAreSynthesisedOnceWithTheirLengthsAndLevel)
{
    // No clip folders: chimes need no files.
    BreatheAudio audio(output, {});
    struct Case {
        Kind kind;
        std::size_t frames;
    };
    std::size_t total = 0;
    // At 44100 Hz these lengths are 52920/44100 = 1.2 s for inhale, about 1.4 s for exhale and
    // 39690/44100 = 0.9 s for hold, 154349 frames in all.
    for (const Case c : {Case{Kind::inhale, 52920}, Case{Kind::exhale, 61739}, Case{Kind::hold, 39690}}) {
        const vantrel::SharedPcm chime = audio.buffer(c.kind);
        ASSERT_TRUE(chime);
        EXPECT_EQ(chime->samples.size(), c.frames);
        EXPECT_EQ(chime->sampleRate, 44100);
        // Each chime starts at exactly zero.
        EXPECT_EQ(chime->samples.front(), 0.0f);
        float peak = 0;
        for (float s : chime->samples)
            peak = std::max(peak, std::abs(s));
        // 0.16 × 1.47 bounds it (every partial at its crest at once); the
        // partials' phases keep the real crest somewhat lower.
        EXPECT_GT(peak, 0.16f);
        EXPECT_LE(peak, 0.16 * 1.47);
        // A soft tail, no click at the end.
        EXPECT_LT(std::abs(chime->samples.back()), 0.01f);
        total += chime->samples.size();
    }
    EXPECT_EQ(total, 154349u);
    EXPECT_EQ(output.starts, 0); // nothing opened until a chime is due
}

TEST_F(BreatheAudioTest, ChimesCuedCloseTogetherPlayOneAfterTheOther)
{
    BreatheAudio audio(output, {});
    audio.cue(inhale, Mode::tones, Voice::lessac, true);
    clock.advance(50ms);
    // The second chime is cued 50 ms into the 1.2 s first one. It is queued to start the moment
    // the first ends, on the same open stream.
    audio.cue(hold, Mode::tones, Voice::lessac, true);
    ASSERT_EQ(output.tones.size(), 2u);
    EXPECT_EQ(output.tones[0].frames, 52920u);
    EXPECT_EQ(output.tones[1].start, output.tones[0].end);
    EXPECT_EQ(output.starts, 1);

    // Stopped at a session's end, the next chime opens the stream again.
    audio.stop();
    EXPECT_FALSE(audio.ready());
    audio.cue(hold, Mode::tones, Voice::lessac, false);
    EXPECT_EQ(output.starts, 2);
    EXPECT_TRUE(audio.ready());
}

TEST_F(BreatheAudioTest, TheToneStreamReadsQueuedChimesBackToBackThenSilence)
{
    vantrel::ToneQueue queue;
    auto a = std::make_shared<vantrel::PcmBuffer>(vantrel::PcmBuffer{44100, {0.1f, 0.2f, 0.3f}});
    auto b = std::make_shared<vantrel::PcmBuffer>(vantrel::PcmBuffer{44100, {0.4f, 0.5f}});
    queue.append(a);
    queue.append(b);
    EXPECT_EQ(queue.pendingSamples(), 5);
    std::vector<float> read(4);
    // read() takes bytes: 16 bytes are four float samples, so this read runs from the end of `a`
    // into `b`.
    ASSERT_EQ(queue.read(reinterpret_cast<char*>(read.data()), 16), 16);
    EXPECT_EQ(read, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
    ASSERT_EQ(queue.read(reinterpret_cast<char*>(read.data()), 16), 16);
    // One sample is left, so the rest of the read is filled with zeros and the full 16 bytes are
    // still returned.
    EXPECT_EQ(read, (std::vector<float>{0.5f, 0, 0, 0}));
    EXPECT_EQ(queue.pendingSamples(), 0);
}

TEST_F(BreatheAudioTest, WithoutADeviceTheSessionStaysSilentSaysWhyAndLogsOnce)
{
    // With no device every cue tries to open the stream again, but the failure is logged only
    // once.
    output.deviceAvailable = false;
    BreatheAudio audio(output, {QStringLiteral(VOICE_SOURCE_DIR)});
    // Before any cue there is no problem to report.
    EXPECT_EQ(audio.problem(), "");
    for (int i = 0; i < 3; ++i)
        audio.cue(inhale, Mode::tones, Voice::lessac, false);
    EXPECT_EQ(output.starts, 3); // each chime tries again
    EXPECT_TRUE(output.tones.empty());
    EXPECT_EQ(log.lines(), QStringList{"Breathe audio failed: no audio output device"});
    EXPECT_EQ(audio.problem(), "The tones can't be heard: no audio output device");

    audio.cue(inhale, Mode::voice, Voice::lessac, false);
    EXPECT_EQ(audio.problem(), "The voice can't be heard: no audio output device");
    EXPECT_TRUE(output.clips.empty());
    // Off mode clears the problem, since silence is expected.
    audio.cue(inhale, Mode::off, Voice::lessac, false);
    EXPECT_EQ(audio.problem(), "") << "a silent session is silent on purpose";

    // The device comes back: the next cue plays and the problem is over.
    audio.cue(inhale, Mode::voice, Voice::lessac, false);
    output.deviceAvailable = true;
    audio.cue(hold, Mode::voice, Voice::lessac, false);
    EXPECT_EQ(output.clips.size(), 1u);
    EXPECT_EQ(audio.problem(), "");
    EXPECT_EQ(log.lines().size(), 1);
}

TEST_F(BreatheAudioTest, TheRealOutputReportsAMissingDevice)
{
    // Qt says so itself when there is no sound server.
    vantrel::test::ExpectQtWarnings noServer({QStringLiteral("pa_context_connect")});
    // Runs only where Qt finds no default audio output.
    VANTREL_SKIP_UNLESS(QMediaDevices::defaultAudioOutput().isNull()) << "this machine has a sound device";
    vantrel::QtAudioOutput real;
    QString error;
    EXPECT_FALSE(real.startTones(&error));
    EXPECT_EQ(error, "no audio output device");
    // Queueing a tone and stopping after a failed start must still be allowed.
    real.queueTone(std::make_shared<vantrel::PcmBuffer>(BreatheAudio::chime({440}, 0.1)));
    real.stopTones();
}

TEST_F(BreatheAudioTest, EveryVoiceHasEveryClipAndEachDecodes)
{
    std::set<QString> clips;
    // Every label in every pattern maps to one of exactly four clip names.
    for (const BreathePattern& p : BreathePattern::all())
        for (const auto& phase : p.phases)
            clips.insert(BreatheAudio::clipName(phase.label));
    EXPECT_EQ(clips, (std::set<QString>{"breathe_in", "breathe_out", "hold", "a_little_more"}));

    // The committed clips, and their copies beside the program.
    for (const QString& folder : {QStringLiteral(VOICE_SOURCE_DIR), QStringLiteral(VOICE_BUILD_DIR)}) {
        BreatheAudio audio(output, {folder});
        for (Voice voice : BreatheAudio::voices())
            for (const QString& clip : clips) {
                SCOPED_TRACE((folder + " " + BreatheAudio::voiceName(voice) + " " + clip).toStdString());
                // Each voice must find each clip in both folders, and each file must decode to a
                // clip between 0.25 and 1.5 s long.
                const QString path = audio.clipPath(clip, voice);
                ASSERT_FALSE(path.isEmpty());
                const auto pcm = vantrel::readWavFile(path);
                ASSERT_TRUE(pcm);
                EXPECT_GT(pcm->seconds(), 0.25);
                EXPECT_LT(pcm->seconds(), 1.5);
                // Trimmed: it starts close to the sound.
                float peak = 0;
                for (float s : pcm->samples)
                    peak = std::max(peak, std::abs(s));
                EXPECT_GT(peak, 0.1f);
            }
    }
}

TEST_F(BreatheAudioTest, AVoiceClipCutsThePreviousOne)
{
    BreatheAudio audio(output, {QStringLiteral(VOICE_SOURCE_DIR)});
    audio.cue(inhale, Mode::voice, Voice::alba, true);
    audio.cue(hold, Mode::voice, Voice::alba, true);
    ASSERT_EQ(output.clips.size(), 2u);
    // A stop comes before each clip, two in all here, so a new clip never overlaps the one before.
    EXPECT_EQ(output.clipStops, 2);
    // Voice clips play at volume 0.9.
    EXPECT_DOUBLE_EQ(output.clips[1].volume, 0.9);
    EXPECT_EQ(output.starts, 0); // speaking opens no tone stream
    audio.cue(inhale, Mode::off, Voice::alba, true);
    EXPECT_EQ(output.clips.size(), 2u);
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(BreatheAudioTest, MissingAndUnreadableClips)
{
    QTemporaryDir voices;
    // The "amy" folder has a breathe_in file that is not a readable WAV and no hold file at all.
    QDir(voices.path()).mkpath(QStringLiteral("amy"));
    QFile bad(voices.filePath(QStringLiteral("amy/breathe_in.wav")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("RIFF\x10\0\0\0WAVEnot a clip");
    bad.close();

    BreatheAudio audio(output, {voices.path()});
    audio.cue(hold, Mode::voice, Voice::amy, false);
    // A missing clip is logged with the phase label, and problem() names the phase too.
    EXPECT_EQ(log.lines(), QStringList{"Breathe: no voice clip for 'Hold'"});
    EXPECT_EQ(audio.problem(), "The voice can't be heard: no recording of “Hold” for this voice");
    audio.cue(inhale, Mode::voice, Voice::amy, false);
    audio.cue(inhale, Mode::voice, Voice::amy, false);
    // Two cues of the unreadable clip add one log line, not two.
    EXPECT_EQ(log.lines().mid(1), QStringList{"Breathe: voice clip " + bad.fileName() + " could not be read"})
        << "once while it stays unreadable";
    EXPECT_EQ(audio.problem(), "The voice can't be heard: its recording of “Breathe in” could not be read");
    EXPECT_TRUE(output.clips.empty());
}

} // namespace
