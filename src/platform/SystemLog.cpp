/*
 * Writes log lines to standard error, or into the innermost live Capture. Each Capture's
 * constructor installs itself, and its destructor restores the Capture that was active before it.
 */
#include "platform/SystemLog.h"

#include <cstdio>

namespace vantrel::SystemLog {

namespace {
Capture* activeCapture = nullptr;
}

void write(const QString& line)
{
    if (activeCapture) {
        activeCapture->lines_.append(line);
        return;
    }
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
    // Flushed after every line, so no line waits in the buffer.
    std::fflush(stderr);
}

Capture::Capture() : previous_(activeCapture)
{
    activeCapture = this;
}

Capture::~Capture()
{
    activeCapture = previous_;
}

bool Capture::contains(const QString& prefix) const
{
    for (const auto& line : lines_)
        if (line.startsWith(prefix))
            return true;
    return false;
}

} // namespace vantrel::SystemLog
