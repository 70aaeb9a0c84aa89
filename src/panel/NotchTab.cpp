#include "panel/NotchTab.h"

namespace vantrel {

NotchTab::NotchTab(QString id, QString title, QString systemImage, QObject* store, QObject* parent)
    : QObject(parent), id_(std::move(id)), title_(std::move(title)), systemImage_(std::move(systemImage)),
      store_(store)
{
}

} // namespace vantrel
