// Tells Vantrel which window is active, so that its screen time can follow
// the applications in use. Vantrel loads this through KWin's scripting
// interface when it starts and unloads it when it quits.
"use strict";

// Plasma 5 hands a window's class over as bytes, Plasma 6 as text.
function text(value) {
    if (value === undefined || value === null)
        return "";
    if (value instanceof ArrayBuffer)
        return String.fromCharCode.apply(null, new Uint8Array(value));
    return String(value);
}

function report(window) {
    if (!window)
        return;
    callDBus("org.vantrel.Vantrel", "/org/vantrel/Vantrel/Frontmost", "org.vantrel.Frontmost", "Activated",
             text(window.desktopFileName), text(window.resourceClass), text(window.caption),
             Math.trunc(Number(window.pid)) || 0);
}

// Plasma 6 speaks of windows, Plasma 5 of clients.
if (workspace.windowActivated)
    workspace.windowActivated.connect(report);
else
    workspace.clientActivated.connect(report);
report(workspace.activeWindow !== undefined ? workspace.activeWindow : workspace.activeClient);
