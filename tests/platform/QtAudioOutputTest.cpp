#include "Eventually.h"
#include "features/breathe/BreatheAudio.h"
#include "platform/audio/QtAudioOutput.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using vantrel::BreatheAudio;

namespace {

// A PulseAudio server of the test's own with a null sink as its only
// output. Skips the test where no server can be started.
class QtAudioOutputTest : public testing::Test {
protected:
    void SetUp() override
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (program.isEmpty())
            GTEST_SKIP() << "no pulseaudio here";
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
        if (!server.waitForStarted(5000) || !QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, 5000))
            GTEST_SKIP() << "pulseaudio did not start: " << server.readAll().toStdString();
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
    QElapsedTimer played;
    played.start();
    output.queueTone(inhale);
    QTest::qWait(50);
    output.queueTone(hold);
    EXPECT_GT(output.pendingToneSamples(), qint64(hold->samples.size()));
    // The sink takes the samples at the rate they play: the second chime
    // follows the first rather than sounding with it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return output.pendingToneSamples() == 0; }, 10000));
    EXPECT_GT(played.elapsed(), 1200);
    output.stopTones();

    const auto clip = vantrel::readWavFile(QStringLiteral(VOICE_SOURCE_DIR "/amy/hold.wav"));
    ASSERT_TRUE(clip);
    ASSERT_TRUE(output.playClip(clip, 0.9, &error)) << error.toStdString();
    EXPECT_TRUE(output.clipPlaying());
    // Let go once it has played out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !output.clipPlaying(); }, 10000));
}

} // namespace
