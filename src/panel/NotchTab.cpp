#include "panel/NotchTab.h"

namespace vantrel {

NotchTab::NotchTab(QString id, QString title, QString systemImage, QObject* store, QUrl view, QObject* parent)
    : QObject(parent), id_(std::move(id)), title_(std::move(title)), systemImage_(std::move(systemImage)),
      store_(store), view_(std::move(view))
{
}

void NotchTab::flush()
{
    if (flush_)
        flush_();
}

} // namespace vantrel
