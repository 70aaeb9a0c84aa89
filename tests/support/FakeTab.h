#pragma once

#include "panel/NotchTab.h"

#include <QStringList>

namespace vantrel::test {

// A tab with a trivial view that records its flushes.
class FakeTab : public NotchTab {
public:
    FakeTab(const QString& id, QStringList* flushLog = nullptr)
        : NotchTab(id, id.toUpper(), QStringLiteral("checkmark"), nullptr, QUrl(QStringLiteral("qrc:/test/FakeTabView.qml"))),
          flushLog_(flushLog)
    {
    }
    void flush() override
    {
        if (flushLog_)
            flushLog_->append(id());
    }

private:
    QStringList* flushLog_;
};

} // namespace vantrel::test
