#pragma once

#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace vantrel::test {

// Fails the running test on any Qt warning or critical message that no
// ExpectQtWarnings in scope allows.
void installQtMessageGuard();

class ExpectQtWarnings;
bool allowedByExpectation(const QString& message);

class ExpectQtWarnings {
public:
    explicit ExpectQtWarnings(QStringList patterns);
    ~ExpectQtWarnings();
    ExpectQtWarnings(const ExpectQtWarnings&) = delete;
    ExpectQtWarnings& operator=(const ExpectQtWarnings&) = delete;

    // Messages that matched.
    const QStringList& seen() const { return seen_; }

private:
    friend bool allowedByExpectation(const QString& message);
    std::vector<QRegularExpression> patterns_;
    QStringList seen_;
    ExpectQtWarnings* previous_;
};

} // namespace vantrel::test
