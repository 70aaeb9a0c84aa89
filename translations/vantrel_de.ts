<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>List the newest N clips (10), or copy clip N</source>
        <extracomment>Help of the command line; N stands for a number, as in the command</extracomment>
        <translation>Die neuesten N Clips auflisten (10) oder Clip N kopieren</translation>
    </message>
    <message>
        <source>The newest clips, one line each, newest first</source>
        <translation>Die neuesten Clips, einer pro Zeile, der neueste zuerst</translation>
    </message>
    <message>
        <source>number of clips</source>
        <translation>Anzahl der Clips</translation>
    </message>
    <message>
        <source>Copy a clip of that list again (1: the newest); answers its line</source>
        <translation>Einen Clip dieser Liste erneut kopieren (1: der neueste); gibt seine Zeile aus</translation>
    </message>
    <message>
        <source>clip number</source>
        <translation>Clip-Nummer</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <extracomment>The command line&apos;s answer: %1 is the clip copied</extracomment>
        <translation>Kopiert: %1</translation>
    </message>
</context>
<context>
    <name>ClipboardText</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <extracomment>A copied list of files: how many, then the first of their paths (%1)</extracomment>
        <translation>
            <numerusform>%n Datei: %1</numerusform>
            <numerusform>%n Dateien: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>truncated, %1 in all</source>
        <extracomment>Beside a clip kept only in part: %1 is the size of the whole copy (&quot;5.0 MB&quot;)</extracomment>
        <translation>gekürzt, insgesamt %1</translation>
    </message>
    <message>
        <source>Removed a clip</source>
        <extracomment>Beside the Undo button, after one entry of the clipboard history was deleted</extracomment>
        <translation>Clip entfernt</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n clips</source>
        <extracomment>Beside the Undo button, after the whole clipboard history was cleared</extracomment>
        <translation>
            <numerusform>%n Clip gelöscht</numerusform>
            <numerusform>%n Clips gelöscht</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardView</name>
    <message>
        <source>Copied</source>
        <extracomment>The button on a clip that copies it again, and what it says once it has</extracomment>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search the clipboard history</source>
        <translation>Zwischenablage-Verlauf durchsuchen</translation>
    </message>
    <message>
        <source>Clear the whole history</source>
        <translation>Gesamten Verlauf löschen</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Button that empties the whole clipboard history</extracomment>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clipboard history</source>
        <translation>Zwischenablage-Verlauf</translation>
    </message>
    <message>
        <source>Scroll the clipboard history</source>
        <translation>Zwischenablage-Verlauf blättern</translation>
    </message>
    <message>
        <source>Clip: %1</source>
        <extracomment>A screen reader&apos;s name for an entry of the clipboard history; %1 is its first words</extracomment>
        <translation>Clip: %1</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Copy clip: %1</source>
        <extracomment>%1 is the first words of the clip</extracomment>
        <translation>Clip kopieren: %1</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Delete clip: %1</source>
        <extracomment>%1 is the first words of the clip</extracomment>
        <translation>Clip löschen: %1</translation>
    </message>
    <message>
        <source>Removes it from the history</source>
        <translation>Entfernt ihn aus dem Verlauf</translation>
    </message>
    <message>
        <source>Remove from history</source>
        <translation>Aus dem Verlauf entfernen</translation>
    </message>
    <message>
        <source>No matches.</source>
        <translation>Keine Treffer.</translation>
    </message>
    <message>
        <source>The clipboard history could not be read.</source>
        <translation>Der Zwischenablage-Verlauf konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Copy something and it will show up here.</source>
        <translation>Kopiere etwas, dann erscheint es hier.</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <extracomment>%1 is what Undo takes back (&quot;Cleared 3 clips&quot;)</extracomment>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
</context>
<context>
    <name>NotchMenuPicker</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A screen reader&apos;s name for a menu: what is chosen (%1) and the choice (%2)</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>NotchStepper</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A screen reader&apos;s words for a stepper: what the value is of (%1) and the value (%2)</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <extracomment>The minus button of a stepper; %1 is what it changes (&quot;Glass size&quot;)</extracomment>
        <translation>%1 verringern</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>The plus button of a stepper; %1 is what it changes (&quot;Glass size&quot;)</extracomment>
        <translation>%1 erhöhen</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
</context>
<context>
    <name>NotchTab</name>
    <message>
        <source>Scratchpad</source>
        <extracomment>Tab title: a free-form note</extracomment>
        <translation>Notizblock</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <extracomment>Tab title: the clipboard history</extracomment>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Timers</source>
        <extracomment>Tab title: countdown timers</extracomment>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Hours</source>
        <extracomment>Tab title: hours worked on projects</extracomment>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Screen Time</source>
        <extracomment>Tab title: time spent in each application</extracomment>
        <translation>Bildschirmzeit</translation>
    </message>
    <message>
        <source>Hydration</source>
        <extracomment>Tab title: water drunk today</extracomment>
        <translation>Trinken</translation>
    </message>
    <message>
        <source>Calories</source>
        <extracomment>Tab title: the calorie budget</extracomment>
        <translation>Kalorien</translation>
    </message>
    <message>
        <source>Breathe</source>
        <extracomment>Tab title: guided breathing</extracomment>
        <translation>Atmen</translation>
    </message>
    <message>
        <source>Habits</source>
        <extracomment>Tab title: daily habits</extracomment>
        <translation>Gewohnheiten</translation>
    </message>
</context>
<context>
    <name>PanelHeader</name>
    <message>
        <source>A new version is ready to install</source>
        <translation>Eine neue Version ist bereit zur Installation</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <extracomment>%1 is a version number (&quot;1.4.2&quot;)</extracomment>
        <translation>Auf %1 aktualisieren</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Open the settings window</source>
        <translation>Einstellungsfenster öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Tooltip of the button that closes the panel</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the panel</source>
        <translation>Panel schließen</translation>
    </message>
</context>
<context>
    <name>ScratchpadCommands</name>
    <message>
        <source>Add a line to the scratchpad</source>
        <translation>Eine Zeile zum Notizblock hinzufügen</translation>
    </message>
</context>
<context>
    <name>ScratchpadView</name>
    <message>
        <source>Scratchpad</source>
        <extracomment>A screen reader&apos;s name for the note, as the tab is called</extracomment>
        <translation>Notizblock</translation>
    </message>
    <message>
        <source>Scroll the note</source>
        <translation>Notiz blättern</translation>
    </message>
    <message>
        <source>Scratchpad note</source>
        <translation>Notiz im Notizblock</translation>
    </message>
</context>
<context>
    <name>ScreenTimeFeature</name>
    <message>
        <source>Screen time</source>
        <extracomment>Label of a line of &quot;vantrel today&quot;: the time spent at the computer today</extracomment>
        <translation>Bildschirmzeit</translation>
    </message>
</context>
<context>
    <name>ScreenTimeView</name>
    <message>
        <source>%1 min</source>
        <extracomment>A number of minutes (%1), short: &quot;240 min&quot;</extracomment>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>Minutes per day this week, %1 in all</source>
        <extracomment>A screen reader&apos;s name for the chart; %1 is the total (&quot;240 min&quot;)</extracomment>
        <translation>Minuten pro Tag in dieser Woche, insgesamt %1</translation>
    </message>
    <message>
        <source>Minutes per hour today, %1 in all</source>
        <translation>Minuten pro Stunde heute, insgesamt %1</translation>
    </message>
    <message>
        <source>Minutes per day this week in %1, %2 in all</source>
        <extracomment>A screen reader&apos;s name for the chart of one application (%1); %2 is the total (&quot;60 min&quot;)</extracomment>
        <translation>Minuten pro Tag in dieser Woche in %1, insgesamt %2</translation>
    </message>
    <message>
        <source>Minutes per hour today in %1, %2 in all</source>
        <translation>Minuten pro Stunde heute in %1, insgesamt %2</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>%1: %2 in all</source>
        <extracomment>The total time: the period (%1, &quot;Today&quot;) and the time (&quot;4h 0m&quot;)</extracomment>
        <translation>%1: insgesamt %2</translation>
    </message>
    <message>
        <source>Nothing tracked yet. Use your computer and come back.</source>
        <translation>Noch nichts erfasst. Benutze deinen Computer und schau später wieder vorbei.</translation>
    </message>
    <message>
        <source>%1% of the time</source>
        <extracomment>%1 is a whole number: the application&apos;s share of all the time</extracomment>
        <translation>%1&#xa0;% der Zeit</translation>
    </message>
    <message>
        <source>Period</source>
        <extracomment>A screen reader&apos;s name for the choice between today and this week</extracomment>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Minutes, short, after the numbers on the chart&apos;s axis</extracomment>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <translation>Angezeigt: %1</translation>
    </message>
    <message>
        <source>Showing every application</source>
        <translation>Alle Anwendungen werden angezeigt</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Seconds</source>
        <extracomment>What the delay sliders count in</extracomment>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Opening</source>
        <extracomment>Settings section: how the panel opens and closes</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open on hover</source>
        <translation>Beim Darüberfahren öffnen</translation>
    </message>
    <message>
        <source>Open the panel when the pointer rests on the notch</source>
        <translation>Das Panel öffnen, wenn der Zeiger auf der Notch verweilt</translation>
    </message>
    <message>
        <source>Open delay</source>
        <translation>Öffnen nach</translation>
    </message>
    <message>
        <source>Close delay</source>
        <translation>Schließen nach</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Reduce animation</source>
        <translation>Animationen reduzieren</translation>
    </message>
    <message>
        <source>Your desktop asks for less motion</source>
        <translation>Deine Arbeitsumgebung wünscht weniger Bewegung</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Panel shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Press the keys…</source>
        <extracomment>On the shortcut button while it waits for keys, or when there is no shortcut (&quot;None&quot;)</extracomment>
        <translation>Tasten drücken…</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no shortcut</comment>
        <translation>Keines</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A screen reader&apos;s name for the shortcut button: its label (%1) and the keys (%2)</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Press the keys for the shortcut; Escape cancels, Backspace clears</source>
        <translation>Drücke die Tasten für das Tastenkürzel; Esc bricht ab, Rücktaste löscht</translation>
    </message>
    <message>
        <source>Press to record other keys</source>
        <translation>Drücken, um andere Tasten aufzunehmen</translation>
    </message>
    <message>
        <source>Data</source>
        <extracomment>Settings section: export and import of all data</extracomment>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Export Data…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>as JSON</source>
        <extracomment>Completes &quot;Export Data…&quot;: the file format to export in</extracomment>
        <translation>als JSON</translation>
    </message>
    <message>
        <source>as CSV files</source>
        <translation>als CSV-Dateien</translation>
    </message>
    <message>
        <source>Export format</source>
        <translation>Exportformat</translation>
    </message>
    <message>
        <source>Import Data…</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>Data transfer</source>
        <extracomment>A screen reader&apos;s name for the progress bar of an export or import</extracomment>
        <translation>Datenübertragung</translation>
    </message>
</context>
<context>
    <name>StoreWrites</name>
    <message>
        <source>save the copy</source>
        <extracomment>Completes &quot;Couldn&apos;t …&quot;</extracomment>
        <translation>Speichern der Kopie</translation>
    </message>
    <message>
        <source>remove the entry</source>
        <extracomment>Completes &quot;Couldn&apos;t …&quot;</extracomment>
        <translation>Entfernen des Eintrags</translation>
    </message>
    <message>
        <source>clear the history</source>
        <extracomment>Completes &quot;Couldn&apos;t …&quot;</extracomment>
        <translation>Leeren des Verlaufs</translation>
    </message>
    <message>
        <source>bring the clips back</source>
        <translation>Wiederherstellen der Clips</translation>
    </message>
    <message>
        <source>save the note</source>
        <extracomment>Completes &quot;Couldn&apos;t …&quot;</extracomment>
        <translation>Speichern der Notiz</translation>
    </message>
    <message>
        <source>read the usage</source>
        <translation>Lesen der Nutzungsdaten</translation>
    </message>
    <message>
        <source>save the screen time</source>
        <translation>Speichern der Bildschirmzeit</translation>
    </message>
</context>
<context>
    <name>TabBarView</name>
    <message>
        <source>Tools</source>
        <extracomment>A screen reader&apos;s name for the row of tab buttons</extracomment>
        <translation>Werkzeuge</translation>
    </message>
</context>
<context>
    <name>WeekBarChart</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A bar&apos;s value: the number (%1) and its unit (%2, &quot;ml&quot;, &quot;min&quot;)</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One bar of a chart as a screen reader hears it: its day or hour (%1) and its value (%2)</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
</context>
<context>
    <name>WriteProblem</name>
    <message>
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Dismiss the message</source>
        <translation>Meldung ausblenden</translation>
    </message>
</context>
<context>
    <name>vantrel::ClipboardStore</name>
    <message>
        <source>The number of clips must be 1 or more</source>
        <translation>Die Anzahl der Clips muss mindestens 1 sein</translation>
    </message>
    <message>
        <source>The clipboard history is empty</source>
        <translation>Der Zwischenablage-Verlauf ist leer</translation>
    </message>
    <message>
        <source>There is no clip %1; the history holds %2</source>
        <translation>Es gibt keinen Clip %1; der Verlauf enthält %2</translation>
    </message>
    <message>
        <source>The clip could not be read back</source>
        <translation>Der Clip konnte nicht zurückgelesen werden</translation>
    </message>
</context>
<context>
    <name>vantrel::DataTransferActions</name>
    <message>
        <source>Exporting…</source>
        <translation>Wird exportiert…</translation>
    </message>
    <message>
        <source>Import “%1” into your Vantrel data? Rows you already have are kept.</source>
        <extracomment>%1 is the name of the file to import</extracomment>
        <translation>„%1“ in deine Vantrel-Daten importieren? Vorhandene Einträge bleiben erhalten.</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Wird importiert…</translation>
    </message>
</context>
<context>
    <name>vantrel::ScratchpadStore</name>
    <message>
        <source>The line to add is empty</source>
        <translation>Die hinzuzufügende Zeile ist leer</translation>
    </message>
    <message>
        <source>The line to add has %1 characters; at most %2 are added at once</source>
        <extracomment>%1 and %2 are numbers of characters; %1 is always more than %2</extracomment>
        <translation>Die hinzuzufügende Zeile hat %1 Zeichen; höchstens %2 werden auf einmal hinzugefügt</translation>
    </message>
    <message>
        <source>The scratchpad holds %1 characters; lines are added only while it stays within %2</source>
        <extracomment>%1 and %2 are numbers of characters</extracomment>
        <translation>Der Notizblock enthält %1 Zeichen; Zeilen werden nur hinzugefügt, solange er höchstens %2 enthält</translation>
    </message>
    <message>
        <source>The line was added but could not be saved yet: %1</source>
        <extracomment>%1 is the reason (&quot;the data file is read-only&quot;)</extracomment>
        <translation>Die Zeile wurde hinzugefügt, konnte aber noch nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>vantrel::ShortcutSetting</name>
    <message>
        <source>Press the keys; Escape cancels, Backspace clears.</source>
        <translation>Drücke die Tasten; Esc bricht ab, Rücktaste löscht.</translation>
    </message>
    <message>
        <source>No shortcut: the panel opens from the tray icon or when the pointer rests on it.</source>
        <translation>Kein Tastenkürzel: Das Panel öffnet sich über das Symbol im Systembereich oder wenn der Zeiger darauf verweilt.</translation>
    </message>
    <message>
        <source>Waiting for the desktop to accept it…</source>
        <translation>Warte, bis die Arbeitsumgebung es annimmt…</translation>
    </message>
    <message>
        <source>Opens and closes the panel from any application.</source>
        <translation>Öffnet und schließt das Panel aus jeder Anwendung.</translation>
    </message>
    <message>
        <source>Another program already uses this shortcut: choose another.</source>
        <translation>Ein anderes Programm verwendet dieses Tastenkürzel bereits: Wähle ein anderes.</translation>
    </message>
    <message>
        <source>The desktop did not accept this shortcut: choose another.</source>
        <translation>Die Arbeitsumgebung hat dieses Tastenkürzel nicht angenommen: Wähle ein anderes.</translation>
    </message>
    <message>
        <source>This desktop does not let applications have a shortcut: add one in its keyboard settings that runs “vantrel toggle”.</source>
        <extracomment>&quot;vantrel toggle&quot; is a command to type as it is: keep it untranslated</extracomment>
        <translation>Diese Arbeitsumgebung erlaubt Anwendungen keine eigenen Tastenkürzel: Lege in ihren Tastatureinstellungen eines an, das „vantrel toggle“ ausführt.</translation>
    </message>
</context>
<context>
    <name>vantrel::StoreWrites</name>
    <message>
        <source>Couldn&apos;t %1 — %2.</source>
        <extracomment>%1 is what was not done, from the context StoreWrites (&quot;save the note&quot;): translate both so they make one sentence (German: &quot;%1 fehlgeschlagen&quot; with &quot;Speichern der Notiz&quot;; French: &quot;Impossible de %1&quot; with &quot;enregistrer la note&quot;); %2 is the reason (&quot;the data file is read-only&quot;)</extracomment>
        <translation>%1 fehlgeschlagen — %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t %1 yet — %2. It is kept and tried again.</source>
        <extracomment>%1 is what was not done, from the context StoreWrites (&quot;save the note&quot;), as in the sentence before; %2 is the reason (&quot;the data file is read-only&quot;)</extracomment>
        <translation>%1 noch nicht möglich — %2. Der Eintrag wird aufbewahrt und erneut versucht.</translation>
    </message>
    <message numerus="yes">
        <source>Couldn&apos;t save %n entries yet — %1. They are kept and tried again.</source>
        <extracomment>%1 is the reason (&quot;the data file is read-only&quot;)</extracomment>
        <translation>
            <numerusform>%n Eintrag konnte noch nicht gespeichert werden — %1. Er wird aufbewahrt und erneut versucht.</numerusform>
            <numerusform>%n Einträge konnten noch nicht gespeichert werden — %1. Sie werden aufbewahrt und erneut versucht.</numerusform>
        </translation>
    </message>
</context>
</TS>
