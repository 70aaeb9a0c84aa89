/*
 * Records every call that a notifier and a sound player receive, for tests to inspect. Permission
 * is always reported as Authorized. Each post keeps its answer callback queued until answerPosts
 * replies to all waiting posts at once.
 */
#pragma once

#include "platform/Notifier.h"
#include "platform/Sound.h"

#include <QStringList>

#include <algorithm>

namespace vantrel::test {

class FakeNotifier final : public Notifier {
public:
    void requestPermission() override { ++permissionRequests; }
    int authorizationStatus() const override { return Authorized; }
    void addCategories(const QList<NotificationCategory>& added) override
    {
        // A category whose id is already known replaces the old one in place, keeping its
        // position; a new id is appended.
        for (const auto& category : added) {
            const auto known = std::find_if(categories.begin(), categories.end(),
                                            [&](const auto& c) { return c.id == category.id; });
            if (known != categories.end())
                *known = category;
            else
                categories << category;
        }
    }
    void post(const NotificationRequest& request, PostAnswer answer = {}) override
    {
        posted << request;
        // posted and unanswered grow together, so index i of each belongs to the same post until
        // answerPosts empties unanswered.
        unanswered << answer;
    }
    void withdraw(const QString& identifier) override { withdrawn << identifier; }
    // The server's reply to every post still waiting for one.
    void answerPosts(bool delivered, const QString& error = {})
    {
        // The queue is emptied before any callback runs, so a post made from inside an answer
        // waits for the next call. Empty callbacks are skipped.
        for (const auto& answer : std::exchange(unanswered, {}))
            if (answer)
                answer(delivered, error);
    }

    int permissionRequests = 0;
    QList<NotificationCategory> categories;
    QList<NotificationRequest> posted;
    QStringList withdrawn;
    QList<PostAnswer> unanswered;
};

class FakeSound final : public Sound {
public:
    void play(const QString& name) override { played << name; }
    QStringList played;
};

} // namespace vantrel::test
