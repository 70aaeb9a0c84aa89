/*
 * Declares the clipboard tab, a NotchTab built around a ClipboardStore.
 */
#pragma once

#include "panel/NotchTab.h"

namespace vantrel {

class ClipboardStore;

class ClipboardTab : public NotchTab {
    Q_OBJECT

public:
    explicit ClipboardTab(ClipboardStore& store, QObject* parent = nullptr);
};

} // namespace vantrel
