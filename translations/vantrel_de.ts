<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BreatheAudio</name>
    <message>
        <source>The tones can&apos;t be heard: %1</source>
        <extracomment>%1 is the sound system&apos;s reason</extracomment>
        <translation>Die Töne sind nicht zu hören: %1</translation>
    </message>
    <message>
        <source>The voice can&apos;t be heard: no recording of “%1” for this voice</source>
        <extracomment>%1 is the breathing cue (&quot;Breathe in&quot;)</extracomment>
        <translation>Die Stimme ist nicht zu hören: Für diese Stimme gibt es keine Aufnahme von „%1“</translation>
    </message>
    <message>
        <source>The voice can&apos;t be heard: its recording of “%1” could not be read</source>
        <extracomment>%1 is the breathing cue (&quot;Breathe in&quot;)</extracomment>
        <translation>Die Stimme ist nicht zu hören: Ihre Aufnahme von „%1“ konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The voice can&apos;t be heard: %1</source>
        <extracomment>%1 is the sound system&apos;s reason</extracomment>
        <translation>Die Stimme ist nicht zu hören: %1</translation>
    </message>
    <message>
        <source>Daniel · US</source>
        <extracomment>A voice for the breathing cues: its name and its English accent (US: American)</extracomment>
        <translation>Daniel · USA</translation>
    </message>
    <message>
        <source>Alba · Scottish</source>
        <extracomment>A voice for the breathing cues: its name and its English accent</extracomment>
        <translation>Alba · schottisch</translation>
    </message>
    <message>
        <source>Amy · US</source>
        <extracomment>A voice for the breathing cues: its name and its English accent (US: American)</extracomment>
        <translation>Amy · USA</translation>
    </message>
</context>
<context>
    <name>BreatheFeature</name>
    <message>
        <source>Breathe</source>
        <extracomment>The tab&apos;s title: guided breathing</extracomment>
        <translation>Atmen</translation>
    </message>
    <message>
        <source>Breathe minutes</source>
        <extracomment>A value a habit can follow: the minutes of guided breathing in a day</extracomment>
        <translation>Atemminuten</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Minutes, after a number</extracomment>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Breathing</source>
        <extracomment>A line of `vantrel today`: the time spent breathing</extracomment>
        <translation>Atmen</translation>
    </message>
</context>
<context>
    <name>BreathePattern</name>
    <message>
        <source>Breathe in</source>
        <extracomment>Breathing cue, shown in the circle while the person breathes in</extracomment>
        <translation>Einatmen</translation>
    </message>
    <message>
        <source>A little more</source>
        <extracomment>Breathing cue of the physiological sigh: a second, short breath in on top of the first</extracomment>
        <translation>Noch etwas mehr</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>Breathing cue, shown in the circle while the person holds the breath</extracomment>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Breathe out</source>
        <extracomment>Breathing cue, shown in the circle while the person breathes out</extracomment>
        <translation>Ausatmen</translation>
    </message>
    <message>
        <source>Physiological sigh</source>
        <extracomment>A breathing pattern: two breaths in through the nose, one long breath out</extracomment>
        <translation>Physiologischer Seufzer</translation>
    </message>
    <message>
        <source>Fastest way to calm down</source>
        <translation>Am schnellsten zur Ruhe kommen</translation>
    </message>
    <message>
        <source>Box</source>
        <extracomment>A breathing pattern: in, hold, out, hold, four seconds each (box breathing)</extracomment>
        <translation>Box-Atmung</translation>
    </message>
    <message>
        <source>Steady focus before hard work</source>
        <translation>Ruhig konzentriert vor harter Arbeit</translation>
    </message>
    <message>
        <source>4-7-8</source>
        <extracomment>A breathing pattern named after its seconds: in 4, hold 7, out 8</extracomment>
        <translation>4-7-8</translation>
    </message>
    <message>
        <source>Wind down, before sleep</source>
        <translation>Zur Ruhe kommen vor dem Schlafen</translation>
    </message>
    <message>
        <source>Coherent</source>
        <extracomment>A breathing pattern: about six slow, even breaths a minute (coherent breathing)</extracomment>
        <translation>Kohärent</translation>
    </message>
    <message>
        <source>Slow, even breaths for 5 to 10 min</source>
        <extracomment>min: minutes</extracomment>
        <translation>Langsam und gleichmäßig, 5 bis 10 Min.</translation>
    </message>
    <message>
        <source>Extended exhale</source>
        <extracomment>A breathing pattern: breathing out twice as long as in</extracomment>
        <translation>Langes Ausatmen</translation>
    </message>
    <message>
        <source>Settle a spike, no holding</source>
        <extracomment>Calm a sudden rise of stress, without holding the breath</extracomment>
        <translation>Stress abbauen, ohne Luftanhalten</translation>
    </message>
    <message>
        <source>Energise</source>
        <extracomment>A breathing pattern: long breath in, short breath out, to wake up</extracomment>
        <translation>Energie tanken</translation>
    </message>
    <message>
        <source>Short lift before a meeting</source>
        <translation>Kurzer Schwung vor einem Meeting</translation>
    </message>
    <message>
        <source>Calm</source>
        <extracomment>What a breathing pattern is for, on its card</extracomment>
        <translation>Ruhe</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Schlaf</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
</context>
<context>
    <name>BreatheView</name>
    <message>
        <source>Session finished: %1</source>
        <extracomment>Said when a session ends; %1 is its summary (&quot;1 min 4 s · 4 breaths&quot;)</extracomment>
        <translation>Sitzung beendet: %1</translation>
    </message>
    <message>
        <source>%1 seconds. %2. %3</source>
        <extracomment>A pattern&apos;s card for a screen reader: %1 its seconds per phase (&quot;4-7-8&quot;), %2 what it is good for, %3 its mood (&quot;Calm&quot;)</extracomment>
        <translation>%1 Sekunden. %2. %3</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A session length on a small button; %1 is a number of minutes</extracomment>
        <translation>%1 Min.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message numerus="yes">
        <source>%1 for %n minute(s)</source>
        <extracomment>What Start begins: %1 the pattern (&quot;Box&quot;), %n the session&apos;s minutes</extracomment>
        <translation>
            <numerusform>%1 für %n Minute</numerusform>
            <numerusform>%1 für %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>How the cues are given: tones, a voice or nothing</extracomment>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Tones</source>
        <extracomment>Cues as sounds</extracomment>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>Cues spoken by a voice</extracomment>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Voice: %1</source>
        <extracomment>%1 is the voice chosen (&quot;Amy · US&quot;)</extracomment>
        <translation>Stimme: %1</translation>
    </message>
    <message>
        <source>Hear this voice</source>
        <translation>Diese Stimme anhören</translation>
    </message>
    <message>
        <source>Breathed %1</source>
        <extracomment>%1 is the time breathed (&quot;today 12 min · this week 40 min&quot;)</extracomment>
        <translation>Geatmet: %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>In the circle while the session is paused</extracomment>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Breath %1 of %2</source>
        <extracomment>Under the circle: the breath being taken (%1) of those planned (%2)</extracomment>
        <translation>Atemzug %1 von %2</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>Sitzung beenden</translation>
    </message>
    <message>
        <source>End</source>
        <extracomment>Button: end the breathing session</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Session %1% done</source>
        <extracomment>The session&apos;s progress; %1 is a whole percentage</extracomment>
        <translation>Sitzung zu %1&#xa0;% erledigt</translation>
    </message>
    <message>
        <source>Finished: %1</source>
        <extracomment>%1 is the session&apos;s summary (&quot;1 min 4 s · 4 breaths&quot;)</extracomment>
        <translation>Beendet: %1</translation>
    </message>
    <message>
        <source>Again</source>
        <extracomment>Button: another session of the same pattern</extracomment>
        <translation>Noch einmal</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>ProjectsCategoryRow</name>
    <message>
        <source>%1, %2, running</source>
        <extracomment>A category for a screen reader: %1 its name, %2 its time in the range (&quot;1h 05m&quot;)</extracomment>
        <translation>%1, %2, läuft</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>New name for %1</source>
        <extracomment>%1 is the category&apos;s name</extracomment>
        <translation>Neuer Name für %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <extracomment>%1 is the category&apos;s name</extracomment>
        <translation>%1 stoppen</translation>
    </message>
    <message>
        <source>Start %1</source>
        <translation>%1 starten</translation>
    </message>
    <message>
        <source>Started %1</source>
        <extracomment>Said when the category starts or stops; %1 is its name</extracomment>
        <translation>%1 gestartet</translation>
    </message>
    <message>
        <source>Stopped %1</source>
        <translation>%1 gestoppt</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen …</translation>
    </message>
    <message>
        <source>Archive category</source>
        <translation>Kategorie archivieren</translation>
    </message>
    <message>
        <source>Archived %1</source>
        <extracomment>Said once the category is archived; %1 is its name</extracomment>
        <translation>%1 archiviert</translation>
    </message>
</context>
<context>
    <name>ProjectsCommands</name>
    <message>
        <source>Start tracking a project, or stop</source>
        <translation>Zeiterfassung für ein Projekt starten oder stoppen</translation>
    </message>
    <message>
        <source>Start tracking the project of that name</source>
        <translation>Zeiterfassung für das Projekt mit diesem Namen starten</translation>
    </message>
    <message>
        <source>Started “%1”</source>
        <extracomment>%1 is the project&apos;s name</extracomment>
        <translation>„%1“ gestartet</translation>
    </message>
    <message>
        <source>Stop the running project</source>
        <translation>Laufendes Projekt stoppen</translation>
    </message>
    <message>
        <source>Stopped “%1”</source>
        <extracomment>%1 is the project&apos;s name</extracomment>
        <translation>„%1“ gestoppt</translation>
    </message>
</context>
<context>
    <name>ProjectsFeature</name>
    <message>
        <source>Hours</source>
        <extracomment>The tab&apos;s title: time logged on projects</extracomment>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>Notification button: the time away counts for the project</extracomment>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Drop the away time</source>
        <translation>Abwesenheit verwerfen</translation>
    </message>
    <message>
        <source>Category minutes</source>
        <extracomment>A value a habit can follow: the minutes logged on one category in a day</extracomment>
        <translation>Kategorie-Minuten</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Minutes, after a number</extracomment>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Projects</source>
        <extracomment>A line of `vantrel today`: the time logged on projects</extracomment>
        <translation>Projekte</translation>
    </message>
</context>
<context>
    <name>ProjectsReport</name>
    <message>
        <source>Other</source>
        <extracomment>The donut&apos;s slice for the categories too small to show on their own</extracomment>
        <translation>Andere</translation>
    </message>
    <message>
        <source>0m</source>
        <extracomment>No time yet, in the tray&apos;s tooltip after the project&apos;s name: 0 minutes</extracomment>
        <translation>0 Min.</translation>
    </message>
    <message>
        <source>Type whole minutes, like 45</source>
        <translation>Gib ganze Minuten ein, z. B. 45</translation>
    </message>
    <message>
        <source>Type at least 1 minute</source>
        <translation>Gib mindestens 1 Minute ein</translation>
    </message>
    <message>
        <source>A day has only %1 minutes</source>
        <translation>Ein Tag hat nur %1 Minuten</translation>
    </message>
</context>
<context>
    <name>ProjectsSummary</name>
    <message numerus="yes">
        <source>Time by category: %n category(s), %1 in all</source>
        <extracomment>The donut for a screen reader: %n slices, %1 the time in all (&quot;3h 05m&quot;)</extracomment>
        <translation>
            <numerusform>Zeit nach Kategorie: %n Kategorie, insgesamt %1</numerusform>
            <numerusform>Zeit nach Kategorie: %n Kategorien, insgesamt %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Time by category: no time yet</source>
        <translation>Zeit nach Kategorie: noch keine Zeit</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>A category&apos;s time for a screen reader: %1 its name, %2 its time (&quot;1h 05m&quot;), %3 its share in the range</extracomment>
        <translation>%1 %2, %3</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A whole percentage: %1 is the number</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>no time
yet</source>
        <extracomment>In the middle of an empty donut, on two lines</extracomment>
        <translation>noch keine
Zeit</translation>
    </message>
</context>
<context>
    <name>ProjectsView</name>
    <message>
        <source>Added %1 min to %2</source>
        <extracomment>Said once minutes are logged by hand: %1 the minutes, %2 the category</extracomment>
        <translation>%1 Min. zu %2 hinzugefügt</translation>
    </message>
    <message>
        <source>Time per day today, %1 in all</source>
        <extracomment>The daily chart for a screen reader; %1 is the time in all (&quot;3h 05m&quot;)</extracomment>
        <translation>Zeit pro Tag heute, insgesamt %1</translation>
    </message>
    <message>
        <source>Time per day in the last 30 days, %1 in all</source>
        <translation>Zeit pro Tag in den letzten 30 Tagen, insgesamt %1</translation>
    </message>
    <message>
        <source>Time per day in the last 7 days, %1 in all</source>
        <translation>Zeit pro Tag in den letzten 7 Tagen, insgesamt %1</translation>
    </message>
    <message>
        <source>Total today: %1</source>
        <extracomment>%1 is the time logged in the range (&quot;3h 05m&quot;)</extracomment>
        <translation>Gesamt heute: %1</translation>
    </message>
    <message>
        <source>Total in the last 30 days: %1</source>
        <translation>Gesamt in den letzten 30 Tagen: %1</translation>
    </message>
    <message>
        <source>Total in the last 7 days: %1</source>
        <translation>Gesamt in den letzten 7 Tagen: %1</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Ask after away</source>
        <extracomment>Before a choice of minutes: ask whether time away from the computer counts</extracomment>
        <translation>Abwesend ab</translation>
    </message>
    <message>
        <source>Never</source>
        <extracomment>Never ask about time away</extracomment>
        <translation>Nie</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>%1 minutes</extracomment>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>Ask whether time away counts after this long</source>
        <translation>Nach so langer Abwesenheit fragen, ob die Zeit zählt</translation>
    </message>
    <message>
        <source>Ask after away: %1</source>
        <extracomment>%1 is the chosen time (&quot;10 min&quot;) or &quot;Never&quot;</extracomment>
        <translation>Abwesenheit erfragen ab: %1</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Neue Kategorie</translation>
    </message>
    <message>
        <source>%1. Keep it or drop it?</source>
        <extracomment>%1 is the question about the time away (&quot;You were away 12 min while «Writing» ran&quot;)</extracomment>
        <translation>%1. Behalten oder verwerfen?</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>Button: the time away counts for the project</extracomment>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Keep the away time</source>
        <translation>Abwesenheit mitzählen</translation>
    </message>
    <message>
        <source>Drop the away time</source>
        <translation>Abwesenheit verwerfen</translation>
    </message>
    <message>
        <source>Category name</source>
        <translation>Name der Kategorie</translation>
    </message>
    <message>
        <source>New category name</source>
        <translation>Name der neuen Kategorie</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Kategorie hinzufügen</translation>
    </message>
    <message>
        <source>No categories yet. Add one to start logging.</source>
        <translation>Noch keine Kategorien. Füge eine hinzu, um Zeit zu erfassen.</translation>
    </message>
    <message>
        <source>Category to add minutes to: %1</source>
        <extracomment>%1 is the chosen category</extracomment>
        <translation>Kategorie für die Minuten: %1</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Placeholder of a small field for minutes
----------
Minutes, the unit of the daily chart</extracomment>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Minutes to add</source>
        <translation>Hinzuzufügende Minuten</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Add to yesterday</source>
        <translation>Zu gestern hinzufügen</translation>
    </message>
    <message>
        <source>Add minutes</source>
        <translation>Minuten hinzufügen</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Week</source>
        <extracomment>The last 7 days</extracomment>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>The last 30 days</extracomment>
        <translation>Monat</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
</context>
<context>
    <name>TimersCommands</name>
    <message>
        <source>Pomodoro break</source>
        <translation>Pomodoro-Pause</translation>
    </message>
    <message>
        <source>Pomodoro focus</source>
        <translation>Pomodoro-Fokus</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>idle</source>
        <extracomment>The timer&apos;s state, after its clock: &quot;Countdown 4:59, idle&quot; (idle: not started)</extracomment>
        <translation>nicht gestartet</translation>
    </message>
    <message>
        <source>running</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausiert</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>abgelaufen</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>The timer on the command line: %1 its mode (&quot;Pomodoro focus&quot;, &quot;Countdown&quot;), %2 its clock (&quot;24:59&quot;), %3 its state (&quot;running&quot;)</extracomment>
        <translation>%1 %2, %3</translation>
    </message>
    <message>
        <source>Control or read the timer</source>
        <translation>Timer steuern oder abfragen</translation>
    </message>
    <message>
        <source>Start or resume the timer</source>
        <translation>Timer starten oder fortsetzen</translation>
    </message>
    <message>
        <source>Pause the timer</source>
        <translation>Timer pausieren</translation>
    </message>
    <message>
        <source>Reset the timer</source>
        <translation>Timer zurücksetzen</translation>
    </message>
    <message>
        <source>Read the timer</source>
        <translation>Timer abfragen</translation>
    </message>
</context>
<context>
    <name>TimersFeature</name>
    <message>
        <source>Timers</source>
        <extracomment>The tab&apos;s title</extracomment>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Pomodoros</source>
        <extracomment>A value a habit can follow: the pomodoros finished in a day
----------
A line of `vantrel today`, before the count</extracomment>
        <translation>Pomodoros</translation>
    </message>
    <message>
        <source>sessions</source>
        <extracomment>What a habit&apos;s target counts, after a number: &quot;4 sessions&quot;</extracomment>
        <translation>Einheiten</translation>
    </message>
</context>
<context>
    <name>TimersView</name>
    <message>
        <source>%1 elapsed, stopped</source>
        <extracomment>The stopwatch&apos;s clock for a screen reader; %1 is the time (&quot;3:05&quot;)</extracomment>
        <translation>%1 vergangen, gestoppt</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Abgelaufen</translation>
    </message>
    <message>
        <source>%1 elapsed, paused</source>
        <extracomment>The stopwatch&apos;s clock for a screen reader; %1 is the time (&quot;3:05&quot;)</extracomment>
        <translation>%1 vergangen, pausiert</translation>
    </message>
    <message>
        <source>%1 elapsed, not started</source>
        <translation>%1 vergangen, nicht gestartet</translation>
    </message>
    <message>
        <source>%1 elapsed</source>
        <translation>%1 vergangen</translation>
    </message>
    <message>
        <source>%1 left of the break, paused</source>
        <extracomment>The timer&apos;s clock for a screen reader during a pomodoro break; %1 is the time left (&quot;4:12&quot;)</extracomment>
        <translation>Pause: noch %1, pausiert</translation>
    </message>
    <message>
        <source>%1 left of the break, not started</source>
        <translation>Pause: noch %1, nicht gestartet</translation>
    </message>
    <message>
        <source>%1 left of the break</source>
        <translation>Pause: noch %1</translation>
    </message>
    <message>
        <source>%1 left, paused</source>
        <extracomment>The timer&apos;s clock for a screen reader; %1 is the time left (&quot;12:41&quot;)</extracomment>
        <translation>noch %1, pausiert</translation>
    </message>
    <message>
        <source>%1 left, not started</source>
        <translation>noch %1, nicht gestartet</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>%1 finished</source>
        <extracomment>Said when the timer ends; %1 is what the person named it</extracomment>
        <translation>%1 ist abgelaufen</translation>
    </message>
    <message>
        <source>Timer finished</source>
        <translation>Timer abgelaufen</translation>
    </message>
    <message>
        <source>Focus block done. Take a break.</source>
        <translation>Fokusblock geschafft. Mach eine Pause.</translation>
    </message>
    <message>
        <source>Break over. Back to focus.</source>
        <translation>Pause vorbei. Zurück zum Fokus.</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <extracomment>A timer mode: focus blocks of 25 minutes with breaks between</extracomment>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>Timer mode</source>
        <translation>Timer-Modus</translation>
    </message>
    <message>
        <source>What are you timing?</source>
        <translation>Wofür läuft der Timer?</translation>
    </message>
    <message>
        <source>What you are timing</source>
        <translation>Wofür der Timer läuft</translation>
    </message>
    <message>
        <source>Press Enter to type a length</source>
        <translation>Drücke die Eingabetaste, um eine Dauer einzugeben</translation>
    </message>
    <message>
        <source>Click to type a length</source>
        <translation>Klicke, um eine Dauer einzugeben</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <extracomment>The form a length is typed in: minutes and seconds</extracomment>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>Countdown length</source>
        <translation>Countdown-Dauer</translation>
    </message>
    <message>
        <source>Minutes, mm:ss or h:mm:ss, then Enter</source>
        <extracomment>How to type a countdown length; mm:ss is minutes and seconds</extracomment>
        <translation>Minuten, mm:ss oder h:mm:ss, dann Eingabetaste</translation>
    </message>
    <message>
        <source>Timer progress</source>
        <translation>Timer-Fortschritt</translation>
    </message>
    <message>
        <source>%1% done</source>
        <extracomment>%1 is a whole percentage</extracomment>
        <translation>%1&#xa0;% erledigt</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The pomodoro&apos;s phase under the clock</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Finished while you were away</source>
        <translation>Abgelaufen, während du weg warst</translation>
    </message>
    <message>
        <source>%1m</source>
        <extracomment>A countdown length on a small button: %1 minutes (&quot;5m&quot;)</extracomment>
        <translation>%1 Min.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Pause überspringen</translation>
    </message>
    <message>
        <source>Lap</source>
        <extracomment>Button: record a lap of the stopwatch</extracomment>
        <translation>Runde</translation>
    </message>
    <message numerus="yes">
        <source>Add %n minute(s)</source>
        <translation>
            <numerusform>%n Minute hinzufügen</numerusform>
            <numerusform>%n Minuten hinzufügen</numerusform>
        </translation>
    </message>
    <message>
        <source>Ends the focus block; it counts as a pomodoro once 25 minutes have run</source>
        <translation>Beendet den Fokusblock; er zählt als Pomodoro, sobald 25 Minuten gelaufen sind</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Lap %1: %2, total %3</source>
        <extracomment>One lap for a screen reader: %1 its number, %2 its own time, %3 the time so far</extracomment>
        <translation>Runde %1: %2, gesamt %3</translation>
    </message>
</context>
<context>
    <name>vantrel::BreatheEngine</name>
    <message numerus="yes">
        <source>%1 · %n breath(s)</source>
        <extracomment>The session so far: %1 its length (&quot;1 min 4 s&quot;), %n the breaths taken</extracomment>
        <translation>
            <numerusform>%1 · %n Atemzug</numerusform>
            <numerusform>%1 · %n Atemzüge</numerusform>
        </translation>
    </message>
    <message>
        <source>today %1 · this week %2</source>
        <extracomment>Time spent breathing: %1 today, %2 this week (&quot;12 min&quot;)</extracomment>
        <translation>heute %1 · diese Woche %2</translation>
    </message>
</context>
<context>
    <name>vantrel::ProjectsStore</name>
    <message>
        <source>“%1” could not be started</source>
        <translation>„%1“ konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>No project is running</source>
        <translation>Es läuft kein Projekt</translation>
    </message>
    <message>
        <source>The running entry could not be ended</source>
        <translation>Der laufende Eintrag konnte nicht beendet werden</translation>
    </message>
    <message>
        <source>The entry was stopped but could not be saved yet (%1); Vantrel keeps it and tries again</source>
        <extracomment>%1 is why the entry could not be saved</extracomment>
        <translation>Der Eintrag wurde gestoppt, konnte aber noch nicht gespeichert werden (%1); Vantrel behält ihn und versucht es erneut</translation>
    </message>
    <message>
        <source>You were away %1 while «%2» ran</source>
        <extracomment>%1 is how long (&quot;12 min&quot;), %2 the project&apos;s name</extracomment>
        <translation>Du warst %1 weg, während „%2“ lief</translation>
    </message>
    <message>
        <source>Hours</source>
        <extracomment>The notification&apos;s title: the tab&apos;s name</extracomment>
        <translation>Stunden</translation>
    </message>
</context>
<context>
    <name>vantrel::TimerEngine</name>
    <message>
        <source>Only a countdown takes a length.</source>
        <translation>Nur ein Countdown hat eine Dauer.</translation>
    </message>
    <message>
        <source>The length can be changed before the countdown starts.</source>
        <translation>Die Dauer lässt sich nur vor dem Start des Countdowns ändern.</translation>
    </message>
    <message>
        <source>That is longer than a countdown can run.</source>
        <translation>So lange kann ein Countdown nicht laufen.</translation>
    </message>
    <message>
        <source>Type a length, such as 5, 1:30 or 1:00:00.</source>
        <translation>Gib eine Dauer ein, etwa 5, 1:30 oder 1:00:00.</translation>
    </message>
    <message>
        <source>“%1” is not a length: type minutes (5), mm:ss (1:30) or h:mm:ss (1:00:00).</source>
        <extracomment>%1 is what the person typed; mm:ss and h:mm:ss are the forms a length can be typed in</extracomment>
        <translation>„%1“ ist keine Dauer: Gib Minuten (5), mm:ss (1:30) oder h:mm:ss (1:00:00) ein.</translation>
    </message>
    <message>
        <source>A length has at most three parts, as in 1:00:00.</source>
        <translation>Eine Dauer hat höchstens drei Teile, wie in 1:00:00.</translation>
    </message>
    <message>
        <source>A countdown needs a length above zero.</source>
        <translation>Ein Countdown braucht eine Dauer über null.</translation>
    </message>
    <message>
        <source>Timer finished</source>
        <extracomment>Notification title when the timer has no name of its own</extracomment>
        <translation>Timer abgelaufen</translation>
    </message>
    <message>
        <source>Focus block done. Take a break.</source>
        <translation>Fokusblock geschafft. Mach eine Pause.</translation>
    </message>
    <message>
        <source>Break over. Back to focus.</source>
        <translation>Pause vorbei. Zurück zum Fokus.</translation>
    </message>
    <message>
        <source>Your countdown is done.</source>
        <translation>Dein Countdown ist abgelaufen.</translation>
    </message>
    <message>
        <source>Your stopwatch is done.</source>
        <translation>Deine Stoppuhr ist angehalten.</translation>
    </message>
</context>
</TS>
