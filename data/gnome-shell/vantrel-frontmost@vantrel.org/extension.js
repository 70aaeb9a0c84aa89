// Tells Vantrel which application is in front. GNOME Shell offers no
// interface for this, so the extension publishes one on the Shell's own
// session-bus connection (the owner of org.gnome.Shell, which is whom
// Vantrel believes): /org/vantrel/Frontmost, interface org.vantrel.Frontmost.

import Gio from 'gi://Gio';
import GLib from 'gi://GLib';
import Shell from 'gi://Shell';

import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';

const FrontmostInterface = `
<node>
  <interface name="org.vantrel.Frontmost">
    <method name="FocusedApp">
      <arg name="appId" type="s" direction="out"/>
      <arg name="wmClass" type="s" direction="out"/>
      <arg name="title" type="s" direction="out"/>
      <arg name="pid" type="u" direction="out"/>
    </method>
    <signal name="FocusChanged">
      <arg name="appId" type="s"/>
      <arg name="wmClass" type="s"/>
      <arg name="title" type="s"/>
      <arg name="pid" type="u"/>
    </signal>
  </interface>
</node>`;

// (application id, window class, title, process id) of a window; empty
// values when nothing has the focus. An application the Shell knows only by
// its window ("window:…") is left to the window class.
export function describeWindow(window, tracker) {
    if (!window)
        return ['', '', '', 0];
    const app = tracker.get_window_app(window);
    const appId = app && !app.is_window_backed() ? app.get_id() ?? '' : '';
    const pid = window.get_pid();
    return [appId, window.get_wm_class() ?? '', window.get_title() ?? '', pid > 0 ? pid : 0];
}

export default class VantrelFrontmostExtension extends Extension {
    enable() {
        this._tracker = Shell.WindowTracker.get_default();
        this._dbus = Gio.DBusExportedObject.wrapJSObject(FrontmostInterface, this);
        this._dbus.export(Gio.DBus.session, '/org/vantrel/Frontmost');
        this._focusHandler = global.display.connect('notify::focus-window', () => {
            this._dbus.emit_signal('FocusChanged', new GLib.Variant('(sssu)', this.FocusedApp()));
        });
    }

    disable() {
        global.display.disconnect(this._focusHandler);
        this._focusHandler = null;
        this._dbus.unexport();
        this._dbus = null;
        this._tracker = null;
    }

    FocusedApp() {
        return describeWindow(global.display.focus_window, this._tracker);
    }
}
