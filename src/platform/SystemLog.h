#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace vantrel {

// The system log: one plain line per message, no level. Goes to standard
// error, which the desktop's journal keeps.
namespace SystemLog {

void write(const QString& line);

// While alive, lines go to this sink instead of standard error.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const QStringList& lines() const { return lines_; }
    bool contains(const QString& prefix) const;

private:
    friend void write(const QString& line);
    QStringList lines_;
    Capture* previous_;
};

} // namespace SystemLog
} // namespace vantrel
