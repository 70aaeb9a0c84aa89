#include "Availability.h"
#include "Eventually.h"
#include "features/breathe/BreatheAudio.h"
#include "platform/audio/QtAudioOutput.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using vantrel::BreatheAudio;

namespace {

// A PulseAudio server of the test's own with a null sink as its only
// output. Skips the test where no server can be started (fails where
// every test must run).
class QtAudioOutputTest : public testing::Test {
protected:
    void SetUp() override
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        VANTREL_SKIP_UNLESS(!program.isEmpty()) << "no pulseaudio here";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), home.filePath(QStringLiteral("pulse")));
        server.setProcessEnvironment(env);
        server.setProcessChannelMode(QProcess::MergedChannels);
        server.start(program, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                               QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                               QStringLiteral("--load=module-null-sink sink_name=null"),
                               QStringLiteral("--load=module-native-protocol-unix")});
        const QString socket = home.filePath(QStringLiteral("pulse/native"));
        VANTREL_SKIP_UNLESS(server.waitForStarted(5000)
                            && QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, 5000))
            << "pulseaudio did not start: " << server.readAll().toStdString();
        // Read once, when Qt first looks for sound devices.
        qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    }
    void TearDown() override
    {
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            if (!server.waitForFinished(5000))
                server.kill();
        }
    }

    QTemporaryDir home;
    QProcess server;
};

TEST_F(QtAudioOutputTest, ChimesPlayOneAfterTheOtherOnARealSink)
{
    vantrel::QtAudioOutput output;
    QString error;
    ASSERT_TRUE(output.startTones(&error)) << error.toStdString();

    const auto inhale = std::make_shared<vantrel::PcmBuffer>(BreatheAudio::chime({659.25}, 1.2));
    const auto hold = std::make_shared<vantrel::PcmBuffer>(BreatheAudio::chime({523.25, 659.25}, 0.9));
    output.queueTone(inhale);
    ASSERT_EVENTUALLY(output.pendingToneSamples() < qint64(inhale->samples.size())) << "the sink takes samples";
    output.queueTone(hold);
    EXPECT_GT(output.pendingToneSamples(), qint64(hold->samples.size())) << "the first chime is still playing";
    // The sink takes the samples a little at a time, as they play, not all
    // at once: the second chime follows the first rather than sounding with it.
    std::set<qint64> pending;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pending.insert(output.pendingToneSamples());
            return output.pendingToneSamples() == 0;
        },
        10000));
    EXPECT_GE(pending.size(), 5u) << "the sink took the samples in " << pending.size() << " steps";
    output.stopTones();

    const auto clip = vantrel::readWavFile(QStringLiteral(VOICE_SOURCE_DIR "/amy/hold.wav"));
    ASSERT_TRUE(clip);
    ASSERT_TRUE(output.playClip(clip, 0.9, &error)) << error.toStdString();
    EXPECT_TRUE(output.clipPlaying());
    // Let go once it has played out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !output.clipPlaying(); }, 10000));
}

} // namespace
