// Runs the KWin script and the GNOME Shell extension under node, with the
// globals and modules their shells give them stubbed, and checks what they
// send. Usage: node desktop-shell-scripts.test.mjs <data folder>
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import vm from 'node:vm';

const data = process.argv[2];
let failures = 0;
async function check(name, body) {
    try {
        await body();
        console.log(`ok - ${name}`);
    } catch (error) {
        failures++;
        console.log(`not ok - ${name}\n${error.stack}`);
    }
}

// KWin: the script sees `workspace` and `callDBus`.
const kwinScript = readFileSync(join(data, 'kwin/vantrel-frontmost/contents/code/main.js'), 'utf8');

function runKWinScript(workspace) {
    const calls = [];
    const callDBus = (...args) => calls.push(args);
    vm.runInNewContext(kwinScript, {workspace, callDBus, ArrayBuffer, Uint8Array}, {filename: 'main.js'});
    return calls;
}

function signal() {
    const handlers = [];
    return {connect: f => handlers.push(f), emit: w => handlers.forEach(f => f(w)), handlers};
}

const receiver = ['org.vantrel.Vantrel', '/org/vantrel/Vantrel/Frontmost', 'org.vantrel.Frontmost', 'Activated'];

await check('KWin 6: reports the active window at once and each activated one', () => {
    const windowActivated = signal();
    const konsole = {desktopFileName: 'org.kde.konsole', resourceClass: 'konsole', caption: '~ : bash', pid: 4242};
    const calls = runKWinScript({windowActivated, activeWindow: konsole});
    assert.deepEqual(calls, [[...receiver, 'org.kde.konsole', 'konsole', '~ : bash', 4242]]);
    windowActivated.emit({desktopFileName: '', resourceClass: 'gimp', caption: 'GIMP', pid: 7});
    windowActivated.emit(null); // nothing active
    assert.deepEqual(calls.slice(1), [[...receiver, '', 'gimp', 'GIMP', 7]]);
});

await check('KWin 5: clients, and a class handed over as bytes', () => {
    const clientActivated = signal();
    const calls = runKWinScript({clientActivated, activeClient: null});
    assert.equal(calls.length, 0);
    assert.equal(clientActivated.handlers.length, 1);
    clientActivated.emit({desktopFileName: undefined, resourceClass: new TextEncoder().encode('xterm').buffer,
                          caption: 'xterm', pid: undefined});
    assert.deepEqual(calls, [[...receiver, '', 'xterm', 'xterm', 0]]);
});

// GNOME Shell: an ES module whose imports the Shell provides.
const extensionSource = readFileSync(join(data, 'gnome-shell/vantrel-frontmost@vantrel.org/extension.js'), 'utf8');
const metadata = JSON.parse(readFileSync(join(data, 'gnome-shell/vantrel-frontmost@vantrel.org/metadata.json'), 'utf8'));

const stubs = {
    Gio: {
        DBus: {session: 'session-bus'},
        DBusExportedObject: {
            wrapJSObject(xml, object) {
                const exported = {xml, object, signals: [], export(bus, path) { this.exportedAt = [bus, path]; },
                                  unexport() { this.exportedAt = null; },
                                  emit_signal(name, variant) { this.signals.push([name, variant]); }};
                stubs.exported = exported;
                return exported;
            },
        },
    },
    GLib: {Variant: class { constructor(type, value) { this.type = type; this.value = value; } }},
    Shell: {WindowTracker: {get_default: () => stubs.tracker}},
    Extension: class { constructor(meta) { this.metadata = meta; } },
};
globalThis.__vantrelStubs = stubs;

const imports = {
    "import Gio from 'gi://Gio';": 'const Gio = globalThis.__vantrelStubs.Gio;',
    "import GLib from 'gi://GLib';": 'const GLib = globalThis.__vantrelStubs.GLib;',
    "import Shell from 'gi://Shell';": 'const Shell = globalThis.__vantrelStubs.Shell;',
    "import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';":
        'const Extension = globalThis.__vantrelStubs.Extension;',
};
let moduleSource = extensionSource;
for (const [line, stub] of Object.entries(imports)) {
    assert.ok(moduleSource.includes(line), `extension.js imports ${line}`);
    moduleSource = moduleSource.replace(line, stub);
}
const module = await import('data:text/javascript,' + encodeURIComponent(moduleSource));

function window(wmClass, title, pid, app) {
    return {get_wm_class: () => wmClass, get_title: () => title, get_pid: () => pid, app};
}
function app(id, windowBacked = false) {
    return {get_id: () => id, is_window_backed: () => windowBacked};
}

await check('GNOME: metadata names the extension and the Shells it runs on', () => {
    assert.equal(metadata.uuid, 'vantrel-frontmost@vantrel.org');
    assert.deepEqual(metadata['shell-version'], ['45', '46', '47']);
});

await check('GNOME: exports FocusedApp, signals each focus change and withdraws on disable', () => {
    const handlers = {};
    globalThis.global = {display: {
        focus_window: window('gnome-terminal-server', '~', 4242, app('org.gnome.Terminal.desktop')),
        connect(name, f) { handlers[name] = f; return 17; },
        disconnect(id) { assert.equal(id, 17); delete handlers['notify::focus-window']; },
    }};
    stubs.tracker = {get_window_app: w => w.app};
    const extension = new module.default(metadata);
    extension.enable();
    const exported = stubs.exported;
    assert.deepEqual(exported.exportedAt, ['session-bus', '/org/vantrel/Frontmost']);
    assert.match(exported.xml, /<interface name="org.vantrel.Frontmost">/);
    assert.deepEqual(extension.FocusedApp(), ['org.gnome.Terminal.desktop', 'gnome-terminal-server', '~', 4242]);

    // A window the Shell knows by nothing but itself: its class names it.
    global.display.focus_window = window('xterm', 'xterm', 99, app('window:12', true));
    handlers['notify::focus-window']();
    global.display.focus_window = null;
    handlers['notify::focus-window']();
    assert.deepEqual(exported.signals.map(([name, v]) => [name, v.type, v.value]), [
        ['FocusChanged', '(sssu)', ['', 'xterm', 'xterm', 99]],
        ['FocusChanged', '(sssu)', ['', '', '', 0]],
    ]);

    extension.disable();
    assert.equal(exported.exportedAt, null);
    assert.equal(handlers['notify::focus-window'], undefined);
});

process.exit(failures ? 1 : 0);
