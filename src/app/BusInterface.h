#pragma once

#include "app/CommandBus.h"

#include <QDate>
#include <QVariantMap>

namespace vantrel {

class AppDelegate;

// What the running Vantrel offers other programs of the same user on the
// session bus (the command line among them): the tools' commands (see
// CommandBus) and the application's own methods — OpenPanel,
// TogglePanel(tab; empty: the panel as it was), Today, Export(path,
// format) and Import(path). Export and import run on the transfer thread
// and answer, once done, one line saying what was done (a delayed reply;
// the panel goes on meanwhile).
class BusInterface : public CommandBus {
    Q_OBJECT

public:
    explicit BusInterface(AppDelegate& app, QObject* parent = nullptr,
                          BusCallGate::Limits limits = BusCallGate::Limits{});

};

} // namespace vantrel
