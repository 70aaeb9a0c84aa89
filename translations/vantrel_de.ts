<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppCommands</name>
    <message>
        <source>Open the panel</source>
        <translation>Das Panel öffnen</translation>
    </message>
    <message>
        <source>Open or close the panel, on TAB if given</source>
        <extracomment>TAB is the placeholder in the command&apos;s usage (&quot;toggle [TAB]&quot;); keep it as it is.</extracomment>
        <translation>Das Panel öffnen oder schließen, auf TAB, falls angegeben</translation>
    </message>
    <message>
        <source>Today&apos;s figures</source>
        <translation>Die Zahlen von heute</translation>
    </message>
    <message>
        <source>Today&apos;s figures as lines for people</source>
        <translation>Die Zahlen von heute als lesbare Zeilen</translation>
    </message>
    <message>
        <source>Write every table to a file as JSON, or to a folder as CSV files</source>
        <translation>Alle Tabellen als JSON in eine Datei oder als CSV-Dateien in einen Ordner schreiben</translation>
    </message>
    <message>
        <source>Read an exported file back in</source>
        <translation>Eine exportierte Datei wieder einlesen</translation>
    </message>
</context>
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
    <name>BusInterface</name>
    <message>
        <source>No tab named “%1”; the tabs are %2</source>
        <extracomment>%1 is the tab asked for, %2 the list of tab ids, which stay as they are.</extracomment>
        <translation>Es gibt keinen Tab „%1“; die Tabs sind %2</translation>
    </message>
    <message>
        <source>Unknown export format “%1”; use json or csv</source>
        <extracomment>%1 is the format asked for; &quot;json&quot; and &quot;csv&quot; are words of the command and stay as they are.</extracomment>
        <translation>Unbekanntes Exportformat „%1“; verwende json oder csv</translation>
    </message>
</context>
<context>
    <name>CalorieRecords</name>
    <message>
        <source>there is one profile, kept as row 1, not %1</source>
        <extracomment>Why a row of an imported file is refused, completed into a longer sentence (so it starts in lower case); %1 is the row&apos;s number</extracomment>
        <translation>es gibt nur ein Profil, in Zeile 1, nicht %1</translation>
    </message>
    <message>
        <source>the sex is “%1”, not male or female</source>
        <extracomment>Why a row of an imported file is refused, completed into a longer sentence (so it starts in lower case); %1 is the value found</extracomment>
        <translation>das Geschlecht ist „%1“, weder männlich noch weiblich</translation>
    </message>
    <message>
        <source>age %1, height %2 cm, weight %3 kg and goal %4 kg are not all within age 10–100, height 100–250 cm, weight and goal 20–400 kg</source>
        <extracomment>Why a row of an imported file is refused, completed into a longer sentence (so it starts in lower case)</extracomment>
        <translation>die Werte Alter %1, Größe %2 cm, Gewicht %3 kg und Ziel %4 kg liegen nicht alle in den Bereichen Alter 10–100, Größe 100–250 cm, Gewicht und Ziel 20–400 kg</translation>
    </message>
    <message>
        <source>an activity of %1 or a pace of %2 kg a week is not one the tool offers</source>
        <extracomment>Why a row of an imported file is refused, completed into a longer sentence (so it starts in lower case); %1 is a factor such as 1.55, %2 a number of kilograms</extracomment>
        <translation>eine Aktivität von %1 oder ein Tempo von %2 kg pro Woche ist keine der angebotenen Möglichkeiten</translation>
    </message>
    <message>
        <source>a meal of %1 kcal; a meal is 1 to %2 kcal</source>
        <extracomment>Why a row of an imported file is refused, completed into a longer sentence (so it starts in lower case); kcal: kilocalories</extracomment>
        <translation>eine Mahlzeit mit %1 kcal; eine Mahlzeit hat 1 bis %2 kcal</translation>
    </message>
    <message>
        <source>a weight of %1 kg; a weight is %2 to %3 kg</source>
        <extracomment>Why a row of an imported file is refused, completed into a longer sentence (so it starts in lower case)</extracomment>
        <translation>ein Gewicht von %1 kg; ein Gewicht liegt zwischen %2 und %3 kg</translation>
    </message>
    <message>
        <source>the day “%1” is not a date</source>
        <extracomment>Why a row of an imported file is refused, completed into a longer sentence (so it starts in lower case); %1 is the value found</extracomment>
        <translation>der Tag „%1“ ist kein Datum</translation>
    </message>
    <message>
        <source>a daily budget of %1 kcal</source>
        <extracomment>Why a row of an imported file is refused, completed into a longer sentence (so it starts in lower case); kcal: kilocalories</extracomment>
        <translation>ein Tagesbudget von %1 kcal</translation>
    </message>
</context>
<context>
    <name>CaloriesBudget</name>
    <message>
        <source>%1 kcal</source>
        <extracomment>A calorie deficit (&quot;−3850 kcal&quot;) or surplus (&quot;+770 kcal&quot;); %1 is the signed number, kcal the unit</extracomment>
        <translation>%1 kcal</translation>
    </message>
</context>
<context>
    <name>CaloriesDayView</name>
    <message>
        <source>Previous day</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <source>%1, go to today</source>
        <extracomment>The day shown, as a button that goes back to today; %1 is &quot;Yesterday&quot; or &quot;Mon 9 Mar&quot;</extracomment>
        <translation>%1, zu heute wechseln</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <source>%1 of %2 kcal</source>
        <extracomment>Energy eaten on the day against the daily budget: &quot;250 of 1855 kcal&quot;</extracomment>
        <translation>%1 von %2 kcal</translation>
    </message>
    <message>
        <source>maintenance %1</source>
        <extracomment>Small type under the day&apos;s total: the energy that keeps the weight as it is, in kcal</extracomment>
        <translation>Erhaltung %1</translation>
    </message>
    <message>
        <source>Maintenance %1 kcal</source>
        <extracomment>The energy that keeps the weight as it is, for a screen reader</extracomment>
        <translation>Erhaltungsbedarf %1 kcal</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Profil bearbeiten</translation>
    </message>
    <message>
        <source>Meal</source>
        <extracomment>Placeholder of the field for a meal&apos;s name</extracomment>
        <translation>Mahlzeit</translation>
    </message>
    <message>
        <source>Meal name</source>
        <translation>Name der Mahlzeit</translation>
    </message>
    <message>
        <source>kcal</source>
        <extracomment>Placeholder of the meal&apos;s energy field; kilocalories</extracomment>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Calories</source>
        <extracomment>Name of the meal&apos;s energy field</extracomment>
        <translation>Kalorien</translation>
    </message>
    <message>
        <source>kcal, a whole number</source>
        <translation>kcal, eine ganze Zahl</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Adds the meal typed</extracomment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Enter the energy as a whole number from 1 to %1 kcal.</source>
        <extracomment>%1 is the largest meal, 20000</extracomment>
        <translation>Gib die Energie als ganze Zahl von 1 bis %1 kcal ein.</translation>
    </message>
    <message>
        <source>Scroll the meals</source>
        <translation>Mahlzeiten blättern</translation>
    </message>
    <message>
        <source>Scroll the meals sideways</source>
        <translation>Mahlzeiten seitwärts blättern</translation>
    </message>
    <message>
        <source>Nothing logged yet.</source>
        <translation>Noch nichts eingetragen.</translation>
    </message>
    <message>
        <source>Nothing logged on this day.</source>
        <translation>An diesem Tag nichts eingetragen.</translation>
    </message>
    <message>
        <source>%2 %1</source>
        <comment>meal name and kcal</comment>
        <extracomment>A quick-add button: %2 is the meal&apos;s name, %1 its kcal</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Log %2, %1 kcal</source>
        <extracomment>A quick-add button for a screen reader; %2 is the meal&apos;s name, %1 its energy</extracomment>
        <translation>%2 eintragen, %1 kcal</translation>
    </message>
</context>
<context>
    <name>CaloriesFeature</name>
    <message>
        <source>Calories</source>
        <extracomment>The calorie budget tool&apos;s name, on its tab</extracomment>
        <translation>Kalorien</translation>
    </message>
    <message>
        <source>within budget</source>
        <extracomment>A day&apos;s calories against the budget, as a habit following it shows the day</extracomment>
        <translation>im Budget</translation>
    </message>
    <message>
        <source>over budget</source>
        <extracomment>A day&apos;s calories against the budget, as a habit following it shows the day</extracomment>
        <translation>über dem Budget</translation>
    </message>
    <message>
        <source>Under calorie budget</source>
        <extracomment>What a habit can follow: the days eaten within the calorie budget</extracomment>
        <translation>Unter dem Kalorienbudget</translation>
    </message>
    <message>
        <source>Calories</source>
        <comment>today line</comment>
        <extracomment>Label of the calories line in &quot;vantrel today&quot;</extracomment>
        <translation>Kalorien</translation>
    </message>
    <message>
        <source>%1 kcal left</source>
        <extracomment>Energy still to eat today within the budget, in &quot;vantrel today&quot;; kcal: kilocalories</extracomment>
        <translation>noch %1 kcal</translation>
    </message>
    <message>
        <source>%1 kcal over</source>
        <extracomment>Energy eaten today beyond the budget, in &quot;vantrel today&quot;; kcal: kilocalories</extracomment>
        <translation>%1 kcal darüber</translation>
    </message>
</context>
<context>
    <name>CaloriesMealRow</name>
    <message>
        <source>Enter edits the meal, Delete removes it</source>
        <extracomment>Enter and Delete are the keys</extracomment>
        <translation>Eingabe bearbeitet die Mahlzeit, Entf entfernt sie</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Zum Bearbeiten klicken</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>%1 is the meal&apos;s name</extracomment>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Edit meal name</source>
        <translation>Name der Mahlzeit bearbeiten</translation>
    </message>
    <message>
        <source>Edit calories</source>
        <translation>Kalorien bearbeiten</translation>
    </message>
    <message>
        <source>a whole number from 1 to %1</source>
        <extracomment>What the energy field takes, said while it holds something else; %1 is 20000</extracomment>
        <translation>eine ganze Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>Save %1</source>
        <extracomment>%1 is the meal&apos;s name</extracomment>
        <translation>%1 speichern</translation>
    </message>
    <message>
        <source>Cancel editing %1</source>
        <extracomment>%1 is the meal&apos;s name</extracomment>
        <translation>Bearbeiten von %1 abbrechen</translation>
    </message>
    <message>
        <source>%3, %1 kcal at %2</source>
        <extracomment>A meal for a screen reader; %3 is its name, %1 its energy, %2 the time (&quot;9:14 AM&quot;)</extracomment>
        <translation>%3, %1 kcal um %2</translation>
    </message>
</context>
<context>
    <name>CaloriesProgress</name>
    <message>
        <source>kcal</source>
        <extracomment>Unit on the week chart&apos;s axis: kilocalories</extracomment>
        <translation>kcal</translation>
    </message>
    <message numerus="yes">
        <source>Last 7 days: within the budget on %n day(s)</source>
        <extracomment>Name of the week chart for a screen reader</extracomment>
        <translation>
            <numerusform>Letzte 7 Tage: an %n Tag im Budget</numerusform>
            <numerusform>Letzte 7 Tage: an %n Tagen im Budget</numerusform>
        </translation>
    </message>
    <message>
        <source>This week</source>
        <extracomment>Heading of the calorie deficit of the last six finished days</extracomment>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Since start</source>
        <extracomment>Heading of the calorie deficit since tracking started</extracomment>
        <translation>Seit Beginn</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>A deficit for a screen reader; %1 its heading, %2 the figure (&quot;−3850 kcal&quot;), %3 the line under it</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A deficit for a screen reader; %1 its heading, %2 the figure (&quot;−3850 kcal&quot;)</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) under 40% of budget skipped (grey bars). Use ‹ to fill them in.</source>
        <extracomment>Under the deficits; ‹ is the button for the day before, next to the day&apos;s name</extracomment>
        <translation>
            <numerusform>%n Tag unter 40&#xa0;% des Budgets übersprungen (grauer Balken). Mit ‹ kannst du ihn nachtragen.</numerusform>
            <numerusform>%n Tage unter 40&#xa0;% des Budgets übersprungen (graue Balken). Mit ‹ kannst du sie nachtragen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Log today&apos;s meals. From tomorrow you&apos;ll see your deficit here, and after a few days a projected date for %1.</source>
        <extracomment>Shown on the first day; %1 is the goal weight (&quot;70.0 kg&quot;)</extracomment>
        <translation>Trag die heutigen Mahlzeiten ein. Ab morgen siehst du hier dein Defizit und nach ein paar Tagen ein voraussichtliches Datum für %1.</translation>
    </message>
    <message>
        <source>Weight</source>
        <extracomment>Label before the field for a new weigh-in</extracomment>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Weight in lb</source>
        <translation>Gewicht in lb</translation>
    </message>
    <message>
        <source>Weight in kg</source>
        <translation>Gewicht in kg</translation>
    </message>
    <message>
        <source>Last weighed %1</source>
        <extracomment>%1 is the last weight logged (&quot;72.5 kg&quot;)</extracomment>
        <translation>Zuletzt gewogen: %1</translation>
    </message>
    <message>
        <source>Log</source>
        <extracomment>Logs the weight typed</extracomment>
        <translation>Eintragen</translation>
    </message>
    <message>
        <source>Log weight</source>
        <translation>Gewicht eintragen</translation>
    </message>
    <message>
        <source>Goal %1</source>
        <extracomment>The goal weight for a screen reader; %1 is a weight (&quot;70.0 kg&quot;)</extracomment>
        <translation>Ziel %1</translation>
    </message>
    <message>
        <source>goal %1</source>
        <extracomment>Small type after the weight field: the goal weight; %1 is a weight (&quot;70.0 kg&quot;)</extracomment>
        <translation>Ziel %1</translation>
    </message>
    <message>
        <source>Enter a weight from %1 to %2 lb.</source>
        <extracomment>%1 and %2 are the lightest and heaviest weights in pounds</extracomment>
        <translation>Gib ein Gewicht von %1 bis %2 lb ein.</translation>
    </message>
    <message>
        <source>Enter a weight from %1 to %2 kg.</source>
        <extracomment>%1 and %2 are the lightest and heaviest weights in kilograms</extracomment>
        <translation>Gib ein Gewicht von %1 bis %2 kg ein.</translation>
    </message>
    <message>
        <source>lb</source>
        <extracomment>Pounds, after each weight on the weigh-in chart</extracomment>
        <translation>lb</translation>
    </message>
    <message>
        <source>kg</source>
        <extracomment>Kilograms, after each weight on the weigh-in chart</extracomment>
        <translation>kg</translation>
    </message>
</context>
<context>
    <name>CaloriesRing</name>
    <message>
        <source>%1 of %2 kcal, %3 over</source>
        <extracomment>The ring for a screen reader: eaten of the budget, and how much over it</extracomment>
        <translation>%1 von %2 kcal, %3 darüber</translation>
    </message>
    <message>
        <source>%1 of %2 kcal, %3 left</source>
        <extracomment>The ring for a screen reader: eaten of the budget, and how much is left</extracomment>
        <translation>%1 von %2 kcal, %3 übrig</translation>
    </message>
    <message>
        <source>Eaten %1 kcal of a %2 kcal budget; %3 kcal over</source>
        <extracomment>The ring in full for a screen reader; %1 eaten, %2 the budget, %3 how much over it</extracomment>
        <translation>%1 kcal von %2 kcal Budget gegessen; %3 kcal darüber</translation>
    </message>
    <message>
        <source>Eaten %1 kcal of a %2 kcal budget; %3 kcal left</source>
        <extracomment>The ring in full for a screen reader; %1 eaten, %2 the budget, %3 how much is left</extracomment>
        <translation>%1 kcal von %2 kcal Budget gegessen; %3 kcal übrig</translation>
    </message>
    <message>
        <source>over</source>
        <extracomment>Under the figure in the ring: kcal beyond the budget</extracomment>
        <translation>darüber</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>Under the figure in the ring: kcal still within the budget</extracomment>
        <translation>übrig</translation>
    </message>
</context>
<context>
    <name>CaloriesSetupView</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A figure of the preview for a screen reader; %1 its heading, %2 its value (&quot;1786 kcal&quot;)</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Edit your profile</source>
        <translation>Profil bearbeiten</translation>
    </message>
    <message>
        <source>Set up your calorie budget</source>
        <translation>Kalorienbudget einrichten</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>kg · cm</source>
        <extracomment>Metric units: kilograms and centimetres</extracomment>
        <translation>kg · cm</translation>
    </message>
    <message>
        <source>lb · ft</source>
        <extracomment>Imperial units: pounds and feet</extracomment>
        <translation>lb · ft</translation>
    </message>
    <message>
        <source>Sex</source>
        <extracomment>Sex, for the energy a body uses at rest</extracomment>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Age in years</source>
        <translation>Alter in Jahren</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Height, feet</source>
        <translation>Größe, Fuß</translation>
    </message>
    <message>
        <source>ft</source>
        <extracomment>Feet, after the first height field</extracomment>
        <translation>ft</translation>
    </message>
    <message>
        <source>Height, inches</source>
        <translation>Größe, Zoll</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>Inches, after the second height field</extracomment>
        <translation>in</translation>
    </message>
    <message>
        <source>Height in cm</source>
        <translation>Größe in cm</translation>
    </message>
    <message>
        <source>cm</source>
        <extracomment>Centimetres, after the height field</extracomment>
        <translation>cm</translation>
    </message>
    <message>
        <source>Activity</source>
        <extracomment>How active the person is in a usual week</extracomment>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Activity: %1</source>
        <extracomment>%1 is the level chosen, such as &quot;Moderate&quot;</extracomment>
        <translation>Aktivität: %1</translation>
    </message>
    <message>
        <source>Weight</source>
        <extracomment>The body weight now</extracomment>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Weight in lb</source>
        <translation>Gewicht in lb</translation>
    </message>
    <message>
        <source>Weight in kg</source>
        <translation>Gewicht in kg</translation>
    </message>
    <message>
        <source>lb</source>
        <extracomment>Pounds, after a weight field</extracomment>
        <translation>lb</translation>
    </message>
    <message>
        <source>kg</source>
        <extracomment>Kilograms, after a weight field</extracomment>
        <translation>kg</translation>
    </message>
    <message>
        <source>Goal</source>
        <extracomment>The goal weight</extracomment>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Goal weight in lb</source>
        <translation>Zielgewicht in lb</translation>
    </message>
    <message>
        <source>Goal weight in kg</source>
        <translation>Zielgewicht in kg</translation>
    </message>
    <message>
        <source>Pace</source>
        <extracomment>How fast to lose or gain weight</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Pace: %1</source>
        <extracomment>%1 is the pace chosen, such as &quot;Lose 0.5 kg/wk&quot;</extracomment>
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <extracomment>The energy that keeps the weight as it is</extracomment>
        <translation>Erhaltung</translation>
    </message>
    <message>
        <source>%1 kcal</source>
        <extracomment>An energy in kilocalories: &quot;1786 kcal&quot;</extracomment>
        <translation>%1 kcal</translation>
    </message>
    <message>
        <source>Daily budget</source>
        <extracomment>The energy to eat each day for the pace chosen</extracomment>
        <translation>Tagesbudget</translation>
    </message>
    <message>
        <source>To goal</source>
        <extracomment>The weight between now and the goal</extracomment>
        <translation>Bis zum Ziel</translation>
    </message>
    <message>
        <source>Delete all calorie data</source>
        <translation>Alle Kaloriendaten löschen</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>Press again to confirm</source>
        <translation>Zum Bestätigen erneut drücken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Start tracking</source>
        <translation>Loslegen</translation>
    </message>
</context>
<context>
    <name>CaloriesStore</name>
    <message>
        <source>Sedentary</source>
        <extracomment>Activity level in the calorie profile: little or no exercise</extracomment>
        <translation>Sitzend</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Activity level in the calorie profile: light exercise 1–3 days a week</extracomment>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Moderate</source>
        <extracomment>Activity level in the calorie profile: moderate exercise 3–5 days a week</extracomment>
        <translation>Mäßig</translation>
    </message>
    <message>
        <source>Active</source>
        <extracomment>Activity level in the calorie profile: hard exercise 6–7 days a week</extracomment>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Very active</source>
        <extracomment>Activity level in the calorie profile: very hard exercise or a physical job</extracomment>
        <translation>Sehr aktiv</translation>
    </message>
</context>
<context>
    <name>CaloriesWeightLine</name>
    <message>
        <source>no change</source>
        <extracomment>The weigh-ins&apos; trend for a screen reader: no change from the first to the last</extracomment>
        <translation>keine Änderung</translation>
    </message>
    <message>
        <source>down %1 %2</source>
        <extracomment>The weigh-ins&apos; trend for a screen reader; %1 is the loss, %2 the unit (&quot;kg&quot; or &quot;lb&quot;)</extracomment>
        <translation>%1 %2 weniger</translation>
    </message>
    <message>
        <source>up %1 %2</source>
        <extracomment>The weigh-ins&apos; trend for a screen reader; %1 is the gain, %2 the unit (&quot;kg&quot; or &quot;lb&quot;)</extracomment>
        <translation>%1 %2 mehr</translation>
    </message>
    <message>
        <source>Weight from %1 %2 on %3 to %4 %2 on %5, %6</source>
        <extracomment>The weigh-in chart for a screen reader: &quot;Weight from 80.0 kg on 12 Mar to 78.5 kg on 18 Mar, down 1.5 kg&quot;</extracomment>
        <translation>Gewicht von %1 %2 am %3 auf %4 %2 am %5, %6</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>One weigh-in for a screen reader; %1 is the day, %2 the weight, %3 its unit (&quot;kg&quot; or &quot;lb&quot;)</extracomment>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>weight and unit</comment>
        <extracomment>A weight on the chart&apos;s axis; %1 is the number, %2 the unit (&quot;kg&quot; or &quot;lb&quot;)</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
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
    <name>CommandLine</name>
    <message>
        <source>Usage: vantrel %1</source>
        <extracomment>%1 is the command&apos;s usage, such as &quot;export FILE [--csv DIR]&quot;; the words in it stay as they are.</extracomment>
        <translation>Aufruf: vantrel %1</translation>
    </message>
    <message>
        <source>%1 takes at most one %2</source>
        <extracomment>%1 is a command such as &quot;water&quot;, %2 what it takes, such as &quot;amount&quot; or &quot;tab&quot;.</extracomment>
        <translation>%1 nimmt höchstens ein Argument (%2)</translation>
    </message>
    <message>
        <source>Write every table to FILE as JSON (and to DIR as CSV files)</source>
        <extracomment>FILE and DIR are the placeholders of the usage beside this text; keep them as they are.</extracomment>
        <translation>Alle Tabellen als JSON in FILE schreiben (und als CSV-Dateien in DIR)</translation>
    </message>
    <message>
        <source>Read an exported FILE back in</source>
        <extracomment>FILE is the placeholder of the usage beside this text; keep it as it is.</extracomment>
        <translation>Eine exportierte Datei FILE wieder einlesen</translation>
    </message>
    <message>
        <source>%1 is held by another user (uid %2); nothing was sent to it</source>
        <extracomment>%1 is a D-Bus name, %2 a user id number.</extracomment>
        <translation>%1 gehört einem anderen Benutzer (UID %2); es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>The bus cannot say who holds %1; nothing was sent to it</source>
        <extracomment>%1 is a D-Bus name.</extracomment>
        <translation>Der Bus kann nicht sagen, wem %1 gehört; es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>%1 is held by %2, not by this Vantrel (%3); nothing was sent to it</source>
        <extracomment>%1 is a D-Bus name, %2 the program holding it (a file path), %3 this program&apos;s file path.</extracomment>
        <translation>%1 gehört %2, nicht diesem Vantrel (%3); es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>a program that cannot be identified</source>
        <translation>einem Programm, das sich nicht bestimmen lässt</translation>
    </message>
    <message>
        <source>The data file was damaged (%1); a copy is at %2</source>
        <extracomment>%1 is what was wrong with the file, %2 the path of the copy kept.</extracomment>
        <translation>Die Datendatei war beschädigt (%1); eine Kopie liegt unter %2</translation>
    </message>
    <message>
        <source>Unknown command “%1”; see vantrel --help</source>
        <extracomment>%1 is the word typed; &quot;vantrel --help&quot; is a command and stays as it is.</extracomment>
        <translation>Unbekannter Befehl „%1“; siehe vantrel --help</translation>
    </message>
    <message>
        <source>[COMMAND]</source>
        <extracomment>COMMAND is a placeholder for one of the commands listed below.</extracomment>
        <translation>[COMMAND]</translation>
    </message>
    <message>
        <source>Without a command, starts Vantrel or opens the running one&apos;s panel.</source>
        <translation>Ohne Befehl wird Vantrel gestartet oder das Panel des laufenden Vantrel geöffnet.</translation>
    </message>
    <message>
        <source>Commands (they ask the running Vantrel):</source>
        <translation>Befehle (sie wenden sich an das laufende Vantrel):</translation>
    </message>
    <message>
        <source>Show this text</source>
        <translation>Diesen Text anzeigen</translation>
    </message>
    <message>
        <source>Show the version</source>
        <translation>Die Version anzeigen</translation>
    </message>
    <message>
        <source>Export and import work on the data file itself when Vantrel is not running.</source>
        <translation>Wenn Vantrel nicht läuft, arbeiten Export und Import direkt mit der Datendatei.</translation>
    </message>
    <message>
        <source>Exit codes: 0 done, 1 Vantrel is not running or did not answer, 2 bad input (nothing changed), 3 the request failed.</source>
        <translation>Rückgabewerte: 0 erledigt, 1 Vantrel läuft nicht oder hat nicht geantwortet, 2 ungültige Eingabe (nichts geändert), 3 die Anfrage ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Vantrel quit before the last step</source>
        <translation>Vantrel wurde vor dem letzten Schritt beendet</translation>
    </message>
    <message>
        <source>Vantrel is busy; try again in a moment</source>
        <translation>Vantrel ist beschäftigt; versuche es gleich noch einmal</translation>
    </message>
    <message>
        <source>Vantrel did not answer</source>
        <translation>Vantrel hat nicht geantwortet</translation>
    </message>
    <message>
        <source>Vantrel is not running</source>
        <translation>Vantrel läuft nicht</translation>
    </message>
    <message>
        <source>Vantrel is not running (there is no session bus)</source>
        <translation>Vantrel läuft nicht (es gibt keinen Sitzungsbus)</translation>
    </message>
    <message>
        <source>Vantrel is running in another session: %1; export or import there, or quit it first</source>
        <extracomment>%1 says why this session cannot hold the data file.</extracomment>
        <translation>Vantrel läuft in einer anderen Sitzung: %1; exportiere oder importiere dort oder beende es zuerst</translation>
    </message>
    <message>
        <source>Vantrel is running without a session bus; quit it to export or import</source>
        <translation>Vantrel läuft ohne Sitzungsbus; beende es, um zu exportieren oder zu importieren</translation>
    </message>
    <message>
        <source>Vantrel is starting; try again in a moment</source>
        <translation>Vantrel startet gerade; versuche es gleich noch einmal</translation>
    </message>
</context>
<context>
    <name>DataTransfer</name>
    <message>
        <source>Another export or import is still running; try again when it has finished.</source>
        <translation>Ein anderer Export oder Import läuft noch; versuche es erneut, wenn er fertig ist.</translation>
    </message>
    <message>
        <source>Vantrel quit before the transfer had finished.</source>
        <translation>Vantrel wurde beendet, bevor die Übertragung fertig war.</translation>
    </message>
    <message>
        <source>The data could not be opened for the transfer: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Die Daten konnten für die Übertragung nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a quoted file name, %2 the system&apos;s reason.</extracomment>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not export: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Export fehlgeschlagen: %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %1 from %Ln table(s) to %2.</source>
        <extracomment>%1 is a number of rows (&quot;12 rows&quot;), %Ln of tables, %2 a quoted file or folder name.</extracomment>
        <translation>
            <numerusform>%1 aus %Ln Tabelle nach %2 exportiert.</numerusform>
            <numerusform>%1 aus %Ln Tabellen nach %2 exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not create the folder %1.</source>
        <extracomment>%1 is a quoted folder name.</extracomment>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>This is not a Vantrel export file.</source>
        <translation>Das ist keine Exportdatei von Vantrel.</translation>
    </message>
    <message>
        <source>This file was written by a newer Vantrel (format %1); update Vantrel to import it.</source>
        <extracomment>%1 is the file&apos;s format number.</extracomment>
        <translation>Diese Datei stammt von einem neueren Vantrel (Format %1); aktualisiere Vantrel, um sie zu importieren.</translation>
    </message>
    <message>
        <source>This file was written by a newer Vantrel (it has %1); update Vantrel to import it.</source>
        <extracomment>%1 is the name of a change to the data&apos;s layout that this version does not know.</extracomment>
        <translation>Diese Datei stammt von einem neueren Vantrel (sie enthält %1); aktualisiere Vantrel, um sie zu importieren.</translation>
    </message>
    <message>
        <source>Nothing was imported: row %1 of “%2” cannot be kept: %3.</source>
        <extracomment>%1 is a row number, %2 a table&apos;s name, %3 the reason.</extracomment>
        <translation>Nichts wurde importiert: Zeile %1 von „%2“ kann nicht übernommen werden: %3.</translation>
    </message>
    <message>
        <source>Could not read %1: %2.</source>
        <extracomment>%1 is a quoted file name, %2 the system&apos;s reason.</extracomment>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Nothing was imported: %1 is %2, larger than any Vantrel export can be.</source>
        <extracomment>%1 is a quoted file name, %2 its size, such as &quot;3.2 GB&quot;.</extracomment>
        <translation>Nichts wurde importiert: %1 ist %2 groß, größer als jeder Export von Vantrel sein kann.</translation>
    </message>
    <message>
        <source>Nothing was imported: %1 is damaged (%2).</source>
        <extracomment>%1 is a quoted file name, %2 what is wrong with it (in English).</extracomment>
        <translation>Nichts wurde importiert: %1 ist beschädigt (%2).</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Nichts wurde importiert: %1</translation>
    </message>
    <message>
        <source>Nothing new to import: all %1 are already here.</source>
        <translation>Nichts Neues zu importieren: Alles ist schon vorhanden (%1).</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>Die Datei enthält keine Zeilen.</translation>
    </message>
    <message>
        <source>Imported %1; %2 already here.</source>
        <extracomment>%1 and %2 are numbers of rows (&quot;12 rows&quot;).</extracomment>
        <translation>%1 importiert; %2 schon vorhanden.</translation>
    </message>
    <message>
        <source>Imported %1.</source>
        <extracomment>%1 is a number of rows (&quot;12 rows&quot;).</extracomment>
        <translation>%1 importiert.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <extracomment>A number of table rows, as part of a sentence such as &quot;Imported 12 rows.&quot;</extracomment>
        <translation>
            <numerusform>%Ln Zeile</numerusform>
            <numerusform>%Ln Zeilen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The data folder “%1” is read-only.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Der Datenordner „%1“ ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The database is damaged (%1) and could not be moved aside: %2</source>
        <extracomment>%1 is what is wrong with the file, %2 the system&apos;s reason.</extracomment>
        <translation>Die Datenbank ist beschädigt (%1) und konnte nicht beiseitegelegt werden: %2</translation>
    </message>
    <message>
        <source>The database was last used by a newer version of Vantrel (%1).</source>
        <extracomment>%1 is the newer version&apos;s number.</extracomment>
        <translation>Die Datenbank wurde zuletzt von einer neueren Version von Vantrel (%1) verwendet.</translation>
    </message>
    <message>
        <source>There is no folder for application data (is HOME set?).</source>
        <translation>Es gibt keinen Ordner für Anwendungsdaten (ist HOME gesetzt?).</translation>
    </message>
    <message>
        <source>The folder “%1” could not be created.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The database could not be backed up to “%1”: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>Die Datenbank konnte nicht nach „%1“ gesichert werden: %2</translation>
    </message>
</context>
<context>
    <name>DatabaseAlerts</name>
    <message>
        <source>Update Vantrel to continue</source>
        <translation>Aktualisiere Vantrel, um fortzufahren</translation>
    </message>
    <message>
        <source>Your data was last used by a newer version of Vantrel (%1). This version can&apos;t open it safely. Download the latest version and your data will be right where you left it.</source>
        <extracomment>%1 is the newer version&apos;s number.</extracomment>
        <translation>Deine Daten wurden zuletzt von einer neueren Version von Vantrel (%1) verwendet. Diese Version kann sie nicht sicher öffnen. Lade die neueste Version herunter, dann sind deine Daten wieder genau so da, wie du sie verlassen hast.</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Aktualisierung herunterladen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Vantrel couldn&apos;t open its database</source>
        <translation>Vantrel konnte seine Datenbank nicht öffnen</translation>
    </message>
    <message>
        <source>Vantrel&apos;s data file was damaged</source>
        <translation>Die Datendatei von Vantrel war beschädigt</translation>
    </message>
    <message>
        <source>Vantrel could not read it safely and went back to its last backup. Anything added since that backup is not there. The damaged file is kept, unchanged, at “%1”.</source>
        <translation>Vantrel konnte sie nicht sicher lesen und ist zur letzten Sicherung zurückgekehrt. Was seit dieser Sicherung hinzukam, fehlt. Die beschädigte Datei liegt unverändert unter „%1“.</translation>
    </message>
    <message>
        <source>Vantrel could not read it safely and started with an empty one. The damaged file is kept, unchanged, at “%1”.</source>
        <translation>Vantrel konnte sie nicht sicher lesen und hat mit einer leeren Datei begonnen. Die beschädigte Datei liegt unverändert unter „%1“.</translation>
    </message>
</context>
<context>
    <name>DurationText</name>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A number of minutes, abbreviated (&quot;25 min&quot;).</extracomment>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>Hours and minutes, abbreviated (&quot;1 h 5 min&quot;).</extracomment>
        <translation>%1 h %2 min</translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <extracomment>A number of whole hours, abbreviated (&quot;2 h&quot;).</extracomment>
        <translation>
            <numerusform>%n h</numerusform>
            <numerusform>%n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n s</source>
        <extracomment>A number of seconds, abbreviated (&quot;39 s&quot;).</extracomment>
        <translation>
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
        </translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>Seconds in a narrow column (&quot;45s&quot;): keep it as short as the English.</extracomment>
        <translation>%1s</translation>
    </message>
    <message>
        <source>%1m</source>
        <extracomment>Minutes in a narrow column (&quot;12m&quot;): keep it as short as the English.</extracomment>
        <translation>%1min</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <extracomment>Hours and minutes in a narrow column (&quot;2h 5m&quot;, &quot;2h 05m&quot;): keep it as short as the English.</extracomment>
        <translation>%1h %2min</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>Minutes and seconds, abbreviated (&quot;2 min 6 s&quot;).</extracomment>
        <translation>%1 min %2 s</translation>
    </message>
</context>
<context>
    <name>FeatureCommand</name>
    <message>
        <source>The %1 must be text</source>
        <extracomment>%1 names what is asked for, such as &quot;name&quot; or &quot;tab&quot;.</extracomment>
        <translation>%1: Text erwartet</translation>
    </message>
    <message>
        <source>The %1 must be between %2 and %3, not “%4”</source>
        <extracomment>%1 names what is asked for, such as &quot;count&quot;; %2 and %3 are the limits, %4 what was given.</extracomment>
        <translation>%1 muss zwischen %2 und %3 liegen, nicht „%4“</translation>
    </message>
    <message>
        <source>The %1 must be %2 or more, not “%3”</source>
        <extracomment>%1 names what is asked for, such as &quot;clip number&quot;; %2 is the least, %3 what was given.</extracomment>
        <translation>%1 muss mindestens %2 sein, nicht „%3“</translation>
    </message>
    <message>
        <source>The %1 must be at most %2, not “%3”</source>
        <extracomment>%1 names what is asked for; %2 is the most, %3 what was given.</extracomment>
        <translation>%1 darf höchstens %2 sein, nicht „%3“</translation>
    </message>
    <message>
        <source>The %1 must be a whole number, not “%2”</source>
        <extracomment>%1 names what is asked for; %2 is what was given.</extracomment>
        <translation>%1 muss eine ganze Zahl sein, nicht „%2“</translation>
    </message>
    <message numerus="yes">
        <source>%1 takes %n argument(s), not %2</source>
        <extracomment>%1 is a D-Bus method name, %n how many arguments it takes, %2 how many it got.</extracomment>
        <translation>
            <numerusform>%1 nimmt %n Argument, nicht %2</numerusform>
            <numerusform>%1 nimmt %n Argumente, nicht %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 takes (%2)</source>
        <extracomment>%1 is a D-Bus method name, %2 its D-Bus argument types, such as &quot;si&quot;.</extracomment>
        <translation>%1 nimmt (%2)</translation>
    </message>
    <message>
        <source>This build of Vantrel cannot do “%1”</source>
        <extracomment>%1 is a D-Bus method name.</extracomment>
        <translation>Diese Version von Vantrel kann „%1“ nicht</translation>
    </message>
    <message>
        <source>Which %1? The name is missing</source>
        <extracomment>%1 is the kind of thing named, such as &quot;project&quot; or &quot;habit&quot;.</extracomment>
        <translation>Der Name fehlt (%1)</translation>
    </message>
    <message>
        <source>No %1 named “%2”</source>
        <extracomment>%1 is the kind of thing named, such as &quot;project&quot; or &quot;habit&quot;; %2 the name given.</extracomment>
        <translation>„%2“ gibt es nicht (%1)</translation>
    </message>
    <message>
        <source>Two %1s are named “%2”</source>
        <extracomment>%1 is the kind of thing named, such as &quot;project&quot; or &quot;habit&quot; (add your own plural around it); %2 the name.</extracomment>
        <translation>Zwei Einträge (%1) heißen „%2“</translation>
    </message>
    <message>
        <source>Three %1s are named “%2”</source>
        <extracomment>%1 is the kind of thing named, such as &quot;project&quot; or &quot;habit&quot;; %2 the name.</extracomment>
        <translation>Drei Einträge (%1) heißen „%2“</translation>
    </message>
    <message numerus="yes">
        <source>%n %1s are named “%2”</source>
        <extracomment>%n is how many, at least four; %1 the kind of thing named, such as &quot;project&quot;; %2 the name.</extracomment>
        <translation>
            <numerusform>%n Eintrag (%1) heißt „%2“</numerusform>
            <numerusform>%n Einträge (%1) heißen „%2“</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 says that more than one has the name, %2 lists them, separated by &quot;; &quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1. Rename one in the panel first</source>
        <extracomment>%1 says that more than one has the name (and which).</extracomment>
        <translation>%1. Benenne zuerst einen davon im Panel um</translation>
    </message>
</context>
<context>
    <name>FolderSwap</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The link %1 could not be copied.</source>
        <translation>Die Verknüpfung %1 konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>%1 could not be copied: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 konnte nicht kopiert werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be replaced: %2.</source>
        <extracomment>%1 is a path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 konnte nicht ersetzt werden: %2.</translation>
    </message>
    <message>
        <source>The existing %1 could not be moved aside: %2.</source>
        <extracomment>%1 is a path, %2 the system&apos;s reason.</extracomment>
        <translation>Das vorhandene %1 konnte nicht beiseitegelegt werden: %2.</translation>
    </message>
    <message>
        <source>The new copy could not be put at %1: %2.</source>
        <extracomment>%1 is a path, %2 the system&apos;s reason.</extracomment>
        <translation>Die neue Kopie konnte nicht nach %1 gelegt werden: %2.</translation>
    </message>
    <message>
        <source>The new copy could not be put at %1.</source>
        <translation>Die neue Kopie konnte nicht nach %1 gelegt werden.</translation>
    </message>
</context>
<context>
    <name>GnomeShellWorkspace</name>
    <message>
        <source>Screen time on GNOME needs the Vantrel Frontmost extension: turn it on in the Extensions app (or run “gnome-extensions enable vantrel-frontmost@vantrel.org”).</source>
        <extracomment>&quot;Vantrel Frontmost&quot; is the extension&apos;s name; the command in quotes stays as it is.</extracomment>
        <translation>Die Bildschirmzeit braucht unter GNOME die Erweiterung „Vantrel Frontmost“: Schalte sie in der App „Erweiterungen“ ein (oder führe „gnome-extensions enable vantrel-frontmost@vantrel.org“ aus).</translation>
    </message>
    <message>
        <source>Screen time on GNOME needs the Vantrel Frontmost extension, which is not installed: install Vantrel&apos;s package, then turn the extension on in the Extensions app.</source>
        <extracomment>&quot;Vantrel Frontmost&quot; is the extension&apos;s name.</extracomment>
        <translation>Die Bildschirmzeit braucht unter GNOME die Erweiterung „Vantrel Frontmost“, die nicht installiert ist: Installiere das Paket von Vantrel und schalte die Erweiterung dann in der App „Erweiterungen“ ein.</translation>
    </message>
    <message>
        <source>Screen time cannot see which application is in front: GNOME Shell is not running in this session.</source>
        <translation>Die Bildschirmzeit kann nicht erkennen, welche Anwendung im Vordergrund ist: GNOME Shell läuft in dieser Sitzung nicht.</translation>
    </message>
</context>
<context>
    <name>Habit</name>
    <message>
        <source>the schedule “%1” is not seven 0s and 1s</source>
        <extracomment>Why an imported habit is refused: %1 its stored weekdays, which must be seven 0s and 1s.</extracomment>
        <translation>der Zeitplan „%1“ besteht nicht aus sieben Nullen und Einsen</translation>
    </message>
    <message>
        <source>a target of %1</source>
        <extracomment>Why an imported habit is refused: its target, %1, is out of range.</extracomment>
        <translation>ein Ziel von %1</translation>
    </message>
    <message>
        <source>a reminder at minute %1 of the day</source>
        <extracomment>Why an imported habit is refused: its reminder, at minute %1 of the day, is out of range.</extracomment>
        <translation>eine Erinnerung in Minute %1 des Tages</translation>
    </message>
</context>
<context>
    <name>HabitLog</name>
    <message>
        <source>the day “%1” is not a date</source>
        <extracomment>Why an imported day of a habit is refused: %1 its stored date.</extracomment>
        <translation>der Tag „%1“ ist kein Datum</translation>
    </message>
    <message>
        <source>a count of %1</source>
        <extracomment>Why an imported day of a habit is refused: its count, %1, is below zero.</extracomment>
        <translation>eine Anzahl von %1</translation>
    </message>
</context>
<context>
    <name>HabitsCommands</name>
    <message>
        <source>Mark a habit done for today</source>
        <extracomment>`vantrel habit done NAME` in the command line&apos;s help.</extracomment>
        <translation>Eine Gewohnheit für heute als erledigt markieren</translation>
    </message>
    <message>
        <source>“%1” is done for today</source>
        <extracomment>The command line&apos;s answer: %1 the habit&apos;s name.</extracomment>
        <translation>„%1“ ist für heute erledigt</translation>
    </message>
</context>
<context>
    <name>HabitsDetail</name>
    <message>
        <source>All habits</source>
        <translation>Alle Gewohnheiten</translation>
    </message>
    <message>
        <source>All habits, last 26 weeks</source>
        <translation>Alle Gewohnheiten, letzte 26 Wochen</translation>
    </message>
    <message>
        <source>last 26 weeks</source>
        <extracomment>Beside the &quot;All habits&quot; heading: the heat map covers the last 26 weeks.</extracomment>
        <translation>letzte 26 Wochen</translation>
    </message>
    <message numerus="yes">
        <source>Streak %n day(s), best %1</source>
        <extracomment>Read out: the selected habit has been done %n days in a row; its longest run was %1 days.</extracomment>
        <translation>
            <numerusform>Serie %n Tag, Rekord %1</numerusform>
            <numerusform>Serie %n Tage, Rekord %1</numerusform>
        </translation>
    </message>
    <message>
        <source>· best %1</source>
        <extracomment>After the current streak&apos;s number: the longest run of days, %1.</extracomment>
        <translation>· Rekord %1</translation>
    </message>
    <message>
        <source>Click a habit to see its history. Colour shows how many of the day&apos;s habits were done.</source>
        <translation>Klicke auf eine Gewohnheit, um ihren Verlauf zu sehen. Die Farbe zeigt, wie viele Gewohnheiten des Tages erledigt wurden.</translation>
    </message>
    <message>
        <source>Choose a habit to see its history. The map shows how many of each day&apos;s habits were done.</source>
        <translation>Wähle eine Gewohnheit, um ihren Verlauf zu sehen. Die Karte zeigt, wie viele Gewohnheiten an jedem Tag erledigt wurden.</translation>
    </message>
    <message>
        <source>this month %1%</source>
        <extracomment>How many of this month&apos;s due days the habit was done, %1 as a percentage.</extracomment>
        <translation>diesen Monat %1&#xa0;%</translation>
    </message>
    <message>
        <source>Reminder %1</source>
        <extracomment>Read out: the habit&apos;s reminder goes off at %1, a time of day.</extracomment>
        <translation>Erinnerung um %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <extracomment>%1: the habit&apos;s name.</extracomment>
        <translation>%1 bearbeiten</translation>
    </message>
</context>
<context>
    <name>HabitsFeature</name>
    <message>
        <source>Habits</source>
        <extracomment>The habits tab&apos;s title, and the label of its line in `vantrel today`.</extracomment>
        <translation>Gewohnheiten</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The button of a habit&apos;s reminder that marks the habit done.</extracomment>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <extracomment>The habits&apos; line in `vantrel today`: %1 habits done of the %2 due today.</extracomment>
        <translation>%1 von %2 erledigt</translation>
    </message>
</context>
<context>
    <name>HabitsForm</name>
    <message>
        <source>Check</source>
        <extracomment>A kind of habit: ticked off once a day. A short label of a three-way picker.</extracomment>
        <translation>Haken</translation>
    </message>
    <message>
        <source>Count</source>
        <extracomment>A kind of habit: tapped a number of times a day. A short label of a three-way picker.</extracomment>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>A kind of habit: ticked by another tool&apos;s figure (water, breathing…). A short label of a three-way picker.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>blue</source>
        <extracomment>A habit&apos;s colour, read out as &quot;Colour blue&quot;.</extracomment>
        <translation>blau</translation>
    </message>
    <message>
        <source>orange</source>
        <extracomment>A habit&apos;s colour, read out as &quot;Colour orange&quot;.</extracomment>
        <translation>orange</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>A habit&apos;s colour, read out as &quot;Colour green&quot;.</extracomment>
        <translation>grün</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A habit&apos;s colour, read out as &quot;Colour red&quot;.</extracomment>
        <translation>rot</translation>
    </message>
    <message>
        <source>purple</source>
        <extracomment>A habit&apos;s colour, read out as &quot;Colour purple&quot;.</extracomment>
        <translation>lila</translation>
    </message>
    <message>
        <source>yellow</source>
        <extracomment>A habit&apos;s colour, read out as &quot;Colour yellow&quot;.</extracomment>
        <translation>gelb</translation>
    </message>
    <message>
        <source>sky blue</source>
        <extracomment>A habit&apos;s colour, read out as &quot;Colour sky blue&quot;.</extracomment>
        <translation>himmelblau</translation>
    </message>
    <message>
        <source>violet</source>
        <extracomment>A habit&apos;s colour, read out as &quot;Colour violet&quot;.</extracomment>
        <translation>violett</translation>
    </message>
    <message>
        <source>check mark</source>
        <extracomment>A habit&apos;s icon, read out as &quot;Icon check mark&quot;.</extracomment>
        <translation>Häkchen</translation>
    </message>
    <message>
        <source>walking</source>
        <extracomment>A habit&apos;s icon: a walking figure.</extracomment>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>running</source>
        <extracomment>A habit&apos;s icon: a running figure.</extracomment>
        <translation>Laufen</translation>
    </message>
    <message>
        <source>dumbbell</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>Hantel</translation>
    </message>
    <message>
        <source>book</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>Buch</translation>
    </message>
    <message>
        <source>pencil</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>Stift</translation>
    </message>
    <message>
        <source>brain</source>
        <extracomment>A habit&apos;s icon: a head with a brain.</extracomment>
        <translation>Gehirn</translation>
    </message>
    <message>
        <source>leaf</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>moon</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>Mond</translation>
    </message>
    <message>
        <source>sunrise</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>Sonnenaufgang</translation>
    </message>
    <message>
        <source>bed</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>Bett</translation>
    </message>
    <message>
        <source>heart</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>Herz</translation>
    </message>
    <message>
        <source>pills</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>Tabletten</translation>
    </message>
    <message>
        <source>fork and knife</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>Messer und Gabel</translation>
    </message>
    <message>
        <source>cup and saucer</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>Tasse und Untertasse</translation>
    </message>
    <message>
        <source>drop</source>
        <extracomment>A habit&apos;s icon: a drop of water.</extracomment>
        <translation>Tropfen</translation>
    </message>
    <message>
        <source>wind</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>Wind</translation>
    </message>
    <message>
        <source>music note</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>Musiknote</translation>
    </message>
    <message>
        <source>paintbrush</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>camera</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>phone</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>bicycle</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>Fahrrad</translation>
    </message>
    <message>
        <source>sparkles</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>Funkeln</translation>
    </message>
    <message>
        <source>star</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Pick…</source>
        <extracomment>The project picker of a habit that follows a project&apos;s hours, before one is picked.</extracomment>
        <translation>Wählen …</translation>
    </message>
    <message>
        <source>Edit habit</source>
        <translation>Gewohnheit bearbeiten</translation>
    </message>
    <message>
        <source>New habit</source>
        <translation>Neue Gewohnheit</translation>
    </message>
    <message>
        <source>Habit name</source>
        <translation>Name der Gewohnheit</translation>
    </message>
    <message>
        <source>Icon %1</source>
        <extracomment>An icon button of the habit form; %1 what it shows (&quot;book&quot;).</extracomment>
        <translation>Symbol %1</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <extracomment>A colour button of the habit form; %1 the colour&apos;s name (&quot;blue&quot;).</extracomment>
        <translation>Farbe %1</translation>
    </message>
    <message>
        <source>Days</source>
        <extracomment>Label of the weekday buttons: on which days the habit is due.</extracomment>
        <translation>Tage</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>A short button after the weekday buttons: due every day.</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Alle Tage</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Label of the picker of the habit&apos;s kind (check, count, auto).</extracomment>
        <translation>Art</translation>
    </message>
    <message>
        <source>Times per day</source>
        <translation>Mal pro Tag</translation>
    </message>
    <message>
        <source>%1 per day</source>
        <extracomment>How many times a day a habit is to be done: %1 times.</extracomment>
        <translation>%1 pro Tag</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Label of the picker of what ticks an automatic habit (water, breathing…).</extracomment>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Follows: %1</source>
        <extracomment>%1: what the automatic habit follows (&quot;Water&quot;).</extracomment>
        <translation>Folgt: %1</translation>
    </message>
    <message>
        <source>Subject: %1</source>
        <extracomment>%1: which project the automatic habit follows.</extracomment>
        <translation>Projekt: %1</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Tagesziel</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A daily goal: %1 the amount, %2 its unit (&quot;30 min&quot;).</extracomment>
        <translation>%1&#xa0;%2</translation>
    </message>
    <message>
        <source>Remind at</source>
        <translation>Erinnern um</translation>
    </message>
    <message>
        <source>Reminder hour: %1</source>
        <extracomment>%1: the hour the reminder goes off (&quot;09&quot;).</extracomment>
        <translation>Stunde der Erinnerung: %1</translation>
    </message>
    <message>
        <source>Reminder minute: %1</source>
        <extracomment>%1: the minute the reminder goes off (&quot;30&quot;).</extracomment>
        <translation>Minute der Erinnerung: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel editing the habit</source>
        <translation>Bearbeiten der Gewohnheit abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save habit</source>
        <translation>Gewohnheit speichern</translation>
    </message>
</context>
<context>
    <name>HabitsHeatmap</name>
    <message>
        <source>All habits</source>
        <translation>Alle Gewohnheiten</translation>
    </message>
    <message>
        <source>done</source>
        <extracomment>A day of the habit heat map.</extracomment>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>partly done</source>
        <extracomment>A day of the habit heat map: some of the day&apos;s habits, or some of a count, done.</extracomment>
        <translation>teilweise erledigt</translation>
    </message>
    <message>
        <source>missed</source>
        <extracomment>A day of the habit heat map.</extracomment>
        <translation>verpasst</translation>
    </message>
    <message>
        <source>skipped</source>
        <extracomment>A day of the habit heat map.</extracomment>
        <translation>ausgelassen</translation>
    </message>
    <message>
        <source>to come</source>
        <extracomment>A day of the habit heat map that has not come yet.</extracomment>
        <translation>steht noch aus</translation>
    </message>
    <message>
        <source>not scheduled</source>
        <extracomment>A day of the habit heat map on which nothing was due.</extracomment>
        <translation>nicht geplant</translation>
    </message>
    <message>
        <source>dddd d MMMM</source>
        <extracomment>How a day of the habit heat map is written, as a Qt date format: dddd the weekday, d the day, MMMM the month.</extracomment>
        <translation>dddd, d. MMMM</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A day of the habit heat map: %1 its date (&quot;Monday 7 December&quot;), %2 how it went (&quot;done&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%4, last 26 weeks: %n day(s) done, %1 partly, %2 missed, %3 skipped</source>
        <extracomment>The heat map read out: %4 whose days (a habit&apos;s name, or all habits); %n days done, %1 partly done, %2 missed, %3 skipped.</extracomment>
        <translation>
            <numerusform>%4, letzte 26 Wochen: %n Tag erledigt, %1 teilweise, %2 verpasst, %3 ausgelassen</numerusform>
            <numerusform>%4, letzte 26 Wochen: %n Tage erledigt, %1 teilweise, %2 verpasst, %3 ausgelassen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HabitsProgress</name>
    <message>
        <source>every day</source>
        <extracomment>When a habit is due.</extracomment>
        <translation>jeden Tag</translation>
    </message>
    <message>
        <source>weekdays</source>
        <extracomment>When a habit is due: Monday to Friday.</extracomment>
        <translation>werktags</translation>
    </message>
    <message>
        <source>weekends</source>
        <extracomment>When a habit is due: Saturday and Sunday.</extracomment>
        <translation>am Wochenende</translation>
    </message>
</context>
<context>
    <name>HabitsReminders</name>
    <message>
        <source>Time for your habit.</source>
        <extracomment>A habit&apos;s reminder; its title is the habit&apos;s name.</extracomment>
        <translation>Zeit für deine Gewohnheit.</translation>
    </message>
</context>
<context>
    <name>HabitsRow</name>
    <message>
        <source>skipped today</source>
        <translation>heute ausgelassen</translation>
    </message>
    <message>
        <source>done today</source>
        <translation>heute erledigt</translation>
    </message>
    <message>
        <source>not done today</source>
        <translation>heute nicht erledigt</translation>
    </message>
    <message>
        <source>%1 of %2 today</source>
        <extracomment>A habit counted in taps: %1 taps so far of the %2 it asks for today.</extracomment>
        <translation>heute %1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>%2, %1, streak %n day(s)</source>
        <extracomment>A habit&apos;s row read out: %2 its name, %1 how it stands today (&quot;done today&quot;), then how many days in a row it has been done.</extracomment>
        <translation>
            <numerusform>%2, %1, Serie %n Tag</numerusform>
            <numerusform>%2, %1, Serie %n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>%2, %1</source>
        <extracomment>A habit&apos;s row read out: %2 its name, %1 how it stands today (&quot;done today&quot;).</extracomment>
        <translation>%2, %1</translation>
    </message>
    <message>
        <source>%1. Enter shows its history; the Menu key offers more</source>
        <extracomment>%1: how the habit stands, such as &quot;1 of 3&quot; or &quot;1.2 L · automatic&quot;.</extracomment>
        <translation>%1. Die Eingabetaste zeigt den Verlauf, die Menütaste bietet mehr</translation>
    </message>
    <message>
        <source>Enter shows its history; the Menu key offers more</source>
        <translation>Die Eingabetaste zeigt den Verlauf, die Menütaste bietet mehr</translation>
    </message>
    <message>
        <source>Completes automatically</source>
        <translation>Wird automatisch erledigt</translation>
    </message>
    <message>
        <source>Mark done</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>Mark %1 not done</source>
        <extracomment>The check button of the habit named %1.</extracomment>
        <translation>%1 als nicht erledigt markieren</translation>
    </message>
    <message>
        <source>Mark %1 done</source>
        <extracomment>The check button of the habit named %1.</extracomment>
        <translation>%1 als erledigt markieren</translation>
    </message>
    <message>
        <source>skipped</source>
        <extracomment>Beside a habit skipped today.</extracomment>
        <translation>ausgelassen</translation>
    </message>
    <message>
        <source>Mark for yesterday</source>
        <translation>Für gestern abhaken</translation>
    </message>
    <message>
        <source>Skip today</source>
        <translation>Heute auslassen</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten …</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <extracomment>%1: the habit&apos;s name.</extracomment>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivieren</translation>
    </message>
    <message>
        <source>Archive %1</source>
        <extracomment>%1: the habit&apos;s name.</extracomment>
        <translation>%1 archivieren</translation>
    </message>
</context>
<context>
    <name>HabitsSources</name>
    <message>
        <source>%1 (archived)</source>
        <extracomment>A project that is archived, %1 its name.</extracomment>
        <translation>%1 (archiviert)</translation>
    </message>
    <message>
        <source>%1 / %2 %3</source>
        <extracomment>How far an automatic habit is today: %1 today&apos;s figure, %2 the habit&apos;s target, %3 its unit (&quot;50 / 60 min&quot;).</extracomment>
        <translation>%1 / %2&#xa0;%3</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <extracomment>How far an automatic habit is today: %1 today&apos;s figure, %2 the habit&apos;s target (&quot;3 / 4&quot;).</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Manual</source>
        <extracomment>What a habit follows when nothing ticks it but the person.</extracomment>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>%1 · no %2</source>
        <extracomment>An automatic habit that follows a figure per subject but has none picked: %1 the figure (&quot;Category minutes&quot;), %2 what a subject is (&quot;project&quot;).</extracomment>
        <translation>%1 · kein %2</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>An automatic habit&apos;s source and the subject it follows: %1 the figure (&quot;Category minutes&quot;), %2 the subject&apos;s name (&quot;Thesis&quot;).</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Name it to save</source>
        <extracomment>On the habit form&apos;s save button while the name is empty.</extracomment>
        <translation>Zum Speichern benennen</translation>
    </message>
    <message>
        <source>Pick a day to save</source>
        <extracomment>On the habit form&apos;s save button while no weekday is picked.</extracomment>
        <translation>Zum Speichern Tag wählen</translation>
    </message>
    <message>
        <source>Set a target to save</source>
        <extracomment>On the habit form&apos;s save button while the target is not set.</extracomment>
        <translation>Zum Speichern Ziel setzen</translation>
    </message>
    <message>
        <source>uses %1</source>
        <extracomment>Beside an automatic habit&apos;s source whose tool keeps the goal: %1 that goal (&quot;your Hydration goal&quot;).</extracomment>
        <translation>nutzt %1</translation>
    </message>
</context>
<context>
    <name>HabitsView</name>
    <message>
        <source>Today · %1 of %2</source>
        <extracomment>Above today&apos;s habits: %1 of them are done, of %2 due today.</extracomment>
        <translation>Heute · %1 von %2</translation>
    </message>
    <message>
        <source>Today: %1 of %2 done</source>
        <extracomment>Read out: %1 of today&apos;s %2 habits are done.</extracomment>
        <translation>Heute: %1 von %2 erledigt</translation>
    </message>
    <message>
        <source>New habit</source>
        <translation>Neue Gewohnheit</translation>
    </message>
    <message>
        <source>No habits yet. Add one, or link one to Hydration, Breathe, or Pomodoros.</source>
        <translation>Noch keine Gewohnheiten. Füge eine hinzu oder verknüpfe eine mit Trinken, Atmen oder Pomodoros.</translation>
    </message>
    <message>
        <source>Nothing scheduled today.</source>
        <translation>Heute steht nichts an.</translation>
    </message>
    <message>
        <source>Scroll today&apos;s habits</source>
        <translation>Heutige Gewohnheiten scrollen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <extracomment>%1: what the button takes back, such as: Skipped “Read” today</extracomment>
        <translation>Rückgängig: %1</translation>
    </message>
</context>
<context>
    <name>HydrationCommands</name>
    <message>
        <source>Log water: 250ml, 0.5l or 8oz (a bare number is in the tab&apos;s unit), or one glass</source>
        <extracomment>Help of &quot;vantrel water [AMOUNT]&quot;; the units after the numbers are read as typed and stay as they are</extracomment>
        <translation>Wasser eintragen: 250ml, 0,5l oder 8oz (eine Zahl allein gilt in der Einheit des Tabs) oder ein Glas</translation>
    </message>
    <message>
        <source>Logged %1 · %2 of %3 today</source>
        <extracomment>Printed by &quot;vantrel water&quot;; %1 is the amount logged, %2 today&apos;s total, %3 the goal (&quot;250 ml&quot;, &quot;1.2 L&quot;, &quot;2.5 L&quot;)</extracomment>
        <translation>%1 eingetragen · heute %2 von %3</translation>
    </message>
</context>
<context>
    <name>HydrationFeature</name>
    <message>
        <source>Hydration</source>
        <extracomment>The water intake tool&apos;s name, on its tab</extracomment>
        <translation>Trinken</translation>
    </message>
    <message>
        <source>Hydration goal</source>
        <extracomment>What a habit can follow: the days the water goal was met</extracomment>
        <translation>Trinkziel</translation>
    </message>
    <message>
        <source>your Hydration goal</source>
        <extracomment>Where a habit&apos;s target comes from, said in the habit&apos;s settings after &quot;uses&quot;</extracomment>
        <translation>dein Trinkziel</translation>
    </message>
    <message>
        <source>Water</source>
        <extracomment>Label of the water line in &quot;vantrel today&quot;</extracomment>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>%1 ml</source>
        <extracomment>Water drunk today in millilitres, in &quot;vantrel today&quot;</extracomment>
        <translation>%1 ml</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Water drunk today against the goal, in &quot;vantrel today&quot;: &quot;550 ml of 2.5 L&quot;</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 of %2 ml</source>
        <extracomment>Water drunk today against the goal in millilitres, in &quot;vantrel today&quot;: &quot;550 ml of 2500 ml&quot;</extracomment>
        <translation>%1 von %2 ml</translation>
    </message>
</context>
<context>
    <name>HydrationRecords</name>
    <message>
        <source>The amount must be above zero, not %1 ml</source>
        <extracomment>Refusal of a drink given on the command line or found in an imported file; %1 is a number of millilitres</extracomment>
        <translation>Die Menge muss größer als null sein, nicht %1 ml</translation>
    </message>
    <message>
        <source>One drink is at most %1 ml (5 L), not %2 ml</source>
        <extracomment>Refusal of a drink given on the command line or found in an imported file; %1 is 5000, %2 the amount given</extracomment>
        <translation>Ein Getränk hat höchstens %1 ml (5 l), nicht %2 ml</translation>
    </message>
    <message>
        <source>the amount “%1” is not a whole number of millilitres</source>
        <extracomment>Why a row of an imported file is refused, completed into a longer sentence (so it starts in lower case); %1 is the value found</extracomment>
        <translation>die Menge „%1“ ist keine ganze Zahl von Millilitern</translation>
    </message>
</context>
<context>
    <name>HydrationView</name>
    <message>
        <source>Logged %1, %2</source>
        <extracomment>Said by a screen reader after logging; %1 is the amount (&quot;250 ml&quot;), %2 today&apos;s total against the goal (&quot;1.2 of 2.5 litres&quot;)</extracomment>
        <translation>%1 eingetragen, %2</translation>
    </message>
    <message numerus="yes">
        <source>Last 7 days: goal met on %n day(s)</source>
        <extracomment>Name of the week chart for a screen reader</extracomment>
        <translation>
            <numerusform>Letzte 7 Tage: Ziel an %n Tag erreicht</numerusform>
            <numerusform>Letzte 7 Tage: Ziel an %n Tagen erreicht</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2, goal met</source>
        <extracomment>One day of the week chart for a screen reader; %1 is the short weekday, %2 the amount drunk</extracomment>
        <translation>%1 %2, Ziel erreicht</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>weekday and amount</comment>
        <extracomment>One day of the week chart for a screen reader; %1 is the short weekday, %2 the amount drunk</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Water today</source>
        <translation>Wasser heute</translation>
    </message>
    <message>
        <source>Today %1</source>
        <extracomment>Today&apos;s total for a screen reader; %1 is the amount (&quot;1.2 L&quot;)</extracomment>
        <translation>Heute %1</translation>
    </message>
    <message>
        <source>of %1</source>
        <extracomment>Under today&apos;s total: the daily goal, such as &quot;of 2.5 L&quot;</extracomment>
        <translation>von %1</translation>
    </message>
    <message>
        <source>%1 of the goal</source>
        <extracomment>%1 is a percentage such as &quot;56%&quot;</extracomment>
        <translation>%1 des Ziels</translation>
    </message>
    <message>
        <source>behind pace</source>
        <extracomment>Under the total: less was drunk than by this time of day the goal asks for</extracomment>
        <translation>im Rückstand</translation>
    </message>
    <message>
        <source>on pace</source>
        <extracomment>Under the total: as much was drunk as by this time of day the goal asks for</extracomment>
        <translation>im Plan</translation>
    </message>
    <message>
        <source>Log a glass</source>
        <translation>Ein Glas eintragen</translation>
    </message>
    <message>
        <source>Adds %1</source>
        <extracomment>What a quick button adds; %1 is an amount such as &quot;250 ml&quot;</extracomment>
        <translation>Fügt %1 hinzu</translation>
    </message>
    <message>
        <source>Log a large drink</source>
        <translation>Ein großes Getränk eintragen</translation>
    </message>
    <message>
        <source>Amount to log in %1</source>
        <extracomment>Name of the amount field; %1 is the unit shown (&quot;ml&quot; or &quot;oz&quot;)</extracomment>
        <translation>Menge zum Eintragen in %1</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button after the amount field: logs the amount typed</extracomment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Log %1</source>
        <extracomment>%1 is the amount typed, such as &quot;330 ml&quot;</extracomment>
        <translation>%1 eintragen</translation>
    </message>
    <message>
        <source>Log the amount typed</source>
        <translation>Eingegebene Menge eintragen</translation>
    </message>
    <message>
        <source>Undo last log</source>
        <translation>Letzten Eintrag rückgängig machen</translation>
    </message>
    <message>
        <source>Took back the last drink, %1</source>
        <extracomment>Said by a screen reader after the undo button; %1 is today&apos;s total against the goal (&quot;1.2 of 2.5 litres&quot;)</extracomment>
        <translation>Letztes Getränk zurückgenommen, %1</translation>
    </message>
    <message numerus="yes">
        <source>%n day streak</source>
        <extracomment>Days in a row the water goal was met</extracomment>
        <translation>
            <numerusform>%n Tag in Folge</numerusform>
            <numerusform>%n Tage in Folge</numerusform>
        </translation>
    </message>
    <message>
        <source>· best %1</source>
        <extracomment>After the streak: the longest streak, a number of days</extracomment>
        <translation>· Rekord %1</translation>
    </message>
    <message numerus="yes">
        <source>best %n day(s)</source>
        <extracomment>The longest streak for a screen reader</extracomment>
        <translation>
            <numerusform>Rekord %n Tag</numerusform>
            <numerusform>Rekord %n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>Name of the choice between the week chart and today&apos;s drinks</extracomment>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Week</source>
        <extracomment>Shows the chart of the last seven days</extracomment>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Today (%1)</source>
        <extracomment>Shows today&apos;s drinks; %1 is how many there are</extracomment>
        <translation>Heute (%1)</translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>Shows today&apos;s drinks</extracomment>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Puts back the drink just removed</extracomment>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Put the drink back</source>
        <translation>Getränk wiederherstellen</translation>
    </message>
    <message>
        <source>Nothing logged today.</source>
        <translation>Heute noch nichts eingetragen.</translation>
    </message>
    <message>
        <source>Today&apos;s drinks</source>
        <translation>Heutige Getränke</translation>
    </message>
    <message>
        <source>Scroll today&apos;s drinks</source>
        <translation>Heutige Getränke blättern</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>One drink for a screen reader; %1 is the amount, %2 the time (&quot;9:14 AM&quot;)</extracomment>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>Remove this drink</source>
        <translation>Dieses Getränk entfernen</translation>
    </message>
    <message>
        <source>Remove %1 from %2</source>
        <extracomment>%1 is the amount, %2 the time it was drunk (&quot;9:14 AM&quot;)</extracomment>
        <translation>%1 von %2 entfernen</translation>
    </message>
    <message>
        <source>Goal</source>
        <extracomment>Short label of the daily water goal setting</extracomment>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Tagesziel</translation>
    </message>
    <message>
        <source>Glass</source>
        <extracomment>Short label of the glass size setting</extracomment>
        <translation>Glas</translation>
    </message>
    <message>
        <source>Glass size</source>
        <translation>Glasgröße</translation>
    </message>
    <message>
        <source>Remind</source>
        <extracomment>Short label of the reminder interval setting</extracomment>
        <translation>Erinnern</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A reminder interval; %1 is a number of minutes, &quot;min&quot; their short unit</extracomment>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>Remind every: %1</source>
        <extracomment>%1 is the interval chosen, such as &quot;60 min&quot;</extracomment>
        <translation>Erinnerungsabstand: %1</translation>
    </message>
    <message>
        <source>Quiet</source>
        <extracomment>Short label of the quiet hours setting: from one hour to another, no reminders</extracomment>
        <translation>Ruhe</translation>
    </message>
    <message>
        <source>Quiet from: %1</source>
        <extracomment>Start of the quiet hours; %1 is an hour such as &quot;22:00&quot;</extracomment>
        <translation>Ruhe ab: %1</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Between the two hours of the quiet hours: &quot;22:00 to 8:00&quot;</extracomment>
        <translation>bis</translation>
    </message>
    <message>
        <source>Quiet until: %1</source>
        <extracomment>End of the quiet hours; %1 is an hour such as &quot;8:00&quot;</extracomment>
        <translation>Ruhe bis: %1</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Ounces</source>
        <extracomment>Switch: amounts in fluid ounces rather than millilitres</extracomment>
        <translation>Unzen</translation>
    </message>
</context>
<context>
    <name>KWinWorkspace</name>
    <message>
        <source>Screen time cannot see which application is in front: KWin did not take Vantrel&apos;s window script. Restart Vantrel once Plasma has started.</source>
        <extracomment>KWin and Plasma are names of KDE&apos;s programs.</extracomment>
        <translation>Die Bildschirmzeit kann nicht erkennen, welche Anwendung im Vordergrund ist: KWin hat das Fensterskript von Vantrel nicht angenommen. Starte Vantrel neu, sobald Plasma gestartet ist.</translation>
    </message>
    <message>
        <source>Screen time cannot see which application is in front: Vantrel&apos;s KWin script is missing from this installation. Reinstall Vantrel.</source>
        <translation>Die Bildschirmzeit kann nicht erkennen, welche Anwendung im Vordergrund ist: Das KWin-Skript von Vantrel fehlt in dieser Installation. Installiere Vantrel neu.</translation>
    </message>
</context>
<context>
    <name>KdeGlobalShortcut</name>
    <message>
        <source>Open or close the panel</source>
        <extracomment>The shortcut&apos;s name in the desktop&apos;s shortcut settings.</extracomment>
        <translation>Panel öffnen oder schließen</translation>
    </message>
</context>
<context>
    <name>LinuxUpdateSystem</name>
    <message>
        <source>No package installer could be started.</source>
        <translation>Es konnte keine Paketinstallation gestartet werden.</translation>
    </message>
    <message>
        <source>The package could not be installed.</source>
        <translation>Das Paket konnte nicht installiert werden.</translation>
    </message>
    <message>
        <source>The package could not be installed: %1.</source>
        <translation>Das Paket konnte nicht installiert werden: %1.</translation>
    </message>
    <message>
        <source>The package installer could not be started.</source>
        <translation>Die Paketinstallation konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>MoveIntoPlace</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t move Vantrel</source>
        <translation>Vantrel konnte nicht verschoben werden</translation>
    </message>
    <message>
        <source>Copy the Vantrel folder to ~/Applications in your file manager, then open it from there.

%1</source>
        <extracomment>%1 says what went wrong. &quot;~/Applications&quot; is a folder&apos;s name and stays as it is.</extracomment>
        <translation>Kopiere den Ordner „Vantrel“ in deiner Dateiverwaltung nach ~/Applications und öffne es von dort.

%1</translation>
    </message>
    <message>
        <source>Vantrel is running from removable media. Moving it to Applications lets you eject it and keeps updates working.</source>
        <translation>Vantrel läuft von einem Wechseldatenträger. Wenn du es nach „Applications“ verschiebst, kannst du den Datenträger auswerfen und Aktualisierungen funktionieren weiter.</translation>
    </message>
    <message>
        <source>Vantrel is running from your Downloads. Moving it to Applications keeps it in the usual place and keeps updates working.</source>
        <translation>Vantrel läuft aus deinem Download-Ordner. Wenn du es nach „Applications“ verschiebst, liegt es am üblichen Ort und Aktualisierungen funktionieren weiter.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Move Vantrel to your Applications folder?</source>
        <translation>Vantrel in deinen Ordner „Applications“ verschieben?</translation>
    </message>
    <message>
        <source>Move to Applications</source>
        <translation>Nach „Applications“ verschieben</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>The copy in %1 could not be started: %2</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Die Kopie in %1 konnte nicht gestartet werden: %2</translation>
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
    <name>PortableUpdate</name>
    <message>
        <source>The folder %1 cannot be written to, so the update cannot be put there.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>In den Ordner %1 kann nicht geschrieben werden, daher kann die Aktualisierung dort nicht abgelegt werden.</translation>
    </message>
    <message>
        <source>The update archive cannot be read: %1.</source>
        <extracomment>%1 is the reason the unpacking program gave.</extracomment>
        <translation>Das Aktualisierungsarchiv kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The update archive is not laid out as a Vantrel folder.</source>
        <translation>Das Aktualisierungsarchiv ist nicht wie ein Vantrel-Ordner aufgebaut.</translation>
    </message>
    <message>
        <source>The update archive cannot be unpacked: %1.</source>
        <extracomment>%1 is the reason the unpacking program gave.</extracomment>
        <translation>Das Aktualisierungsarchiv kann nicht entpackt werden: %1.</translation>
    </message>
    <message>
        <source>The update archive holds no Vantrel program.</source>
        <translation>Das Aktualisierungsarchiv enthält kein Vantrel-Programm.</translation>
    </message>
</context>
<context>
    <name>PortalGlobalShortcut</name>
    <message>
        <source>Open or close the Vantrel panel</source>
        <extracomment>The shortcut&apos;s name in the desktop&apos;s shortcut settings.</extracomment>
        <translation>Vantrel-Panel öffnen oder schließen</translation>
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
    <message>
        <source>Always use English</source>
        <extracomment>Shown in every language: the texts switch to English at once.</extracomment>
        <translation>Immer Englisch verwenden</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Vantrel %1.json</source>
        <extracomment>The file name suggested for an export; %1 is the date (2024-05-31).</extracomment>
        <translation>Vantrel %1.json</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Daten exportieren</translation>
    </message>
    <message>
        <source>Vantrel data (*.json)</source>
        <extracomment>&quot;(*.json)&quot; is the file pattern and stays as it is.</extracomment>
        <translation>Vantrel-Daten (*.json)</translation>
    </message>
    <message>
        <source>Choose a Folder for the CSV Files</source>
        <translation>Ordner für die CSV-Dateien wählen</translation>
    </message>
    <message>
        <source>Import Data</source>
        <translation>Daten importieren</translation>
    </message>
    <message>
        <source>Vantrel data (*.json);;All files (*)</source>
        <extracomment>Two file types; &quot;;;&quot; separates them and the patterns in brackets stay as they are.</extracomment>
        <translation>Vantrel-Daten (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>another Vantrel (process %1) is using the data in %2</source>
        <extracomment>Part of a sentence; %1 is a process number, %2 a folder&apos;s path.</extracomment>
        <translation>ein anderes Vantrel (Prozess %1) verwendet die Daten in %2</translation>
    </message>
    <message>
        <source>another Vantrel (process %1 on %2) is using the data in %3</source>
        <extracomment>Part of a sentence; %1 is a process number, %2 a computer&apos;s name, %3 a folder&apos;s path.</extracomment>
        <translation>ein anderes Vantrel (Prozess %1 auf %2) verwendet die Daten in %3</translation>
    </message>
    <message>
        <source>a command kept the data busy for too long</source>
        <extracomment>Part of a sentence.</extracomment>
        <translation>ein Befehl hat die Daten zu lange belegt</translation>
    </message>
    <message>
        <source>the name %1 changed hands too often</source>
        <extracomment>Part of a sentence; %1 is a D-Bus name.</extracomment>
        <translation>der Name %1 hat zu oft den Besitzer gewechselt</translation>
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
    <message>
        <source>save the meal</source>
        <translation>Speichern der Mahlzeit</translation>
    </message>
    <message>
        <source>save the weigh-in</source>
        <translation>Speichern des Gewichts</translation>
    </message>
    <message>
        <source>save today&apos;s budget</source>
        <translation>Speichern des heutigen Budgets</translation>
    </message>
    <message>
        <source>change the meal</source>
        <translation>Ändern der Mahlzeit</translation>
    </message>
    <message>
        <source>delete the meal</source>
        <translation>Löschen der Mahlzeit</translation>
    </message>
    <message>
        <source>save the profile</source>
        <translation>Speichern des Profils</translation>
    </message>
    <message>
        <source>delete the weigh-in</source>
        <translation>Löschen des Gewichts</translation>
    </message>
    <message>
        <source>delete the calorie data</source>
        <translation>Löschen der Kaloriendaten</translation>
    </message>
    <message>
        <source>save the habit&apos;s day</source>
        <translation>Speichern des Gewohnheitstags</translation>
    </message>
    <message>
        <source>bring the habit back</source>
        <translation>Wiederherstellen der Gewohnheit</translation>
    </message>
    <message>
        <source>save the habit</source>
        <translation>Speichern der Gewohnheit</translation>
    </message>
    <message>
        <source>archive the habit</source>
        <translation>Archivieren der Gewohnheit</translation>
    </message>
    <message>
        <source>save the water</source>
        <translation>Speichern des Wassers</translation>
    </message>
    <message>
        <source>take back the water</source>
        <translation>Zurücknehmen des Wassers</translation>
    </message>
    <message>
        <source>remove the drink</source>
        <translation>Entfernen des Getränks</translation>
    </message>
    <message>
        <source>save the breathing session</source>
        <translation>Speichern der Atemübung</translation>
    </message>
    <message>
        <source>start the time entry</source>
        <translation>Starten des Zeiteintrags</translation>
    </message>
    <message>
        <source>end the time entry</source>
        <translation>Beenden des Zeiteintrags</translation>
    </message>
    <message>
        <source>save the time entry</source>
        <translation>Speichern des Zeiteintrags</translation>
    </message>
    <message>
        <source>add the project</source>
        <translation>Hinzufügen des Projekts</translation>
    </message>
    <message>
        <source>rename the project</source>
        <translation>Umbenennen des Projekts</translation>
    </message>
    <message>
        <source>archive the project</source>
        <translation>Archivieren des Projekts</translation>
    </message>
    <message>
        <source>drop the away time</source>
        <translation>Verwerfen der Abwesenheitszeit</translation>
    </message>
    <message>
        <source>save the timer session</source>
        <translation>Speichern der Timer-Sitzung</translation>
    </message>
    <message>
        <source>read the breathing totals</source>
        <translation>Lesen der Atem-Summen</translation>
    </message>
    <message>
        <source>read the profile</source>
        <translation>Lesen des Profils</translation>
    </message>
    <message>
        <source>read the day&apos;s meals</source>
        <translation>Lesen der Mahlzeiten des Tages</translation>
    </message>
    <message>
        <source>read the meals</source>
        <translation>Lesen der Mahlzeiten</translation>
    </message>
    <message>
        <source>read the weigh-ins</source>
        <translation>Lesen der Gewichtseinträge</translation>
    </message>
    <message>
        <source>read the budgets</source>
        <translation>Lesen der Budgets</translation>
    </message>
    <message>
        <source>read the totals</source>
        <translation>Lesen der Summen</translation>
    </message>
    <message>
        <source>read the habits</source>
        <translation>Lesen der Gewohnheiten</translation>
    </message>
    <message>
        <source>read the last glass</source>
        <translation>Lesen des letzten Glases</translation>
    </message>
    <message>
        <source>read today&apos;s drinks</source>
        <translation>Lesen der heutigen Getränke</translation>
    </message>
    <message>
        <source>read the projects</source>
        <translation>Lesen der Projekte</translation>
    </message>
    <message>
        <source>read the daily totals</source>
        <translation>Lesen der Tagessummen</translation>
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
        <source>× Pomodoro</source>
        <extracomment>What a habit&apos;s target counts, after a number: &quot;4 × Pomodoro&quot; (reads right for any number)</extracomment>
        <translation>× Pomodoro</translation>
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
    <name>UpdateController</name>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>Update to %1…</source>
        <extracomment>A menu item; %1 is the new version number.</extracomment>
        <translation>Auf %1 aktualisieren …</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>The update feed is not a JSON object.</source>
        <translation>Die Aktualisierungsliste ist kein JSON-Objekt.</translation>
    </message>
    <message>
        <source>The update feed has no valid version.</source>
        <translation>Die Aktualisierungsliste hat keine gültige Version.</translation>
    </message>
    <message>
        <source>The update feed lists no packages.</source>
        <translation>Die Aktualisierungsliste nennt keine Pakete.</translation>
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
    <name>WlrToplevelWorkspace</name>
    <message>
        <source>This compositor does not tell other programs which window is active, so screen time cannot be recorded here; sway, labwc, river and other wlroots compositors do.</source>
        <extracomment>sway, labwc and river are names of programs.</extracomment>
        <translation>Dieser Compositor teilt anderen Programmen nicht mit, welches Fenster aktiv ist, daher kann hier keine Bildschirmzeit erfasst werden; sway, labwc, river und andere wlroots-Compositoren tun das.</translation>
    </message>
    <message>
        <source>Vantrel could not connect to the Wayland compositor (%1), so screen time cannot be recorded; start Vantrel from within the desktop session.</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Vantrel konnte sich nicht mit dem Wayland-Compositor verbinden (%1), daher kann keine Bildschirmzeit erfasst werden; starte Vantrel innerhalb der Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>Vantrel lost its connection to the Wayland compositor (%1); restart Vantrel to record screen time again.</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Vantrel hat die Verbindung zum Wayland-Compositor verloren (%1); starte Vantrel neu, um die Bildschirmzeit wieder zu erfassen.</translation>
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
    <name>XdgAutostartLoginItem</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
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
    <name>vantrel::CaloriesStore</name>
    <message>
        <source>Meal</source>
        <extracomment>Shown for a meal logged without a name</extracomment>
        <translation>Mahlzeit</translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>The day whose meals are shown</extracomment>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <extracomment>The day whose meals are shown</extracomment>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>%1 lb</source>
        <extracomment>A body weight in pounds, such as &quot;159.8 lb&quot;</extracomment>
        <translation>%1 lb</translation>
    </message>
    <message>
        <source>%1 kg</source>
        <extracomment>A body weight in kilograms, such as &quot;72.5 kg&quot;</extracomment>
        <translation>%1 kg</translation>
    </message>
    <message>
        <source>≈ %1 lost</source>
        <extracomment>Body weight a calorie deficit comes to, under the deficit: &quot;≈ 0.5 kg lost&quot;</extracomment>
        <translation>≈ %1 abgenommen</translation>
    </message>
    <message>
        <source>≈ %1 gained</source>
        <extracomment>Body weight a calorie surplus comes to, under it: &quot;≈ 0.1 kg gained&quot;</extracomment>
        <translation>≈ %1 zugenommen</translation>
    </message>
    <message>
        <source>goal reached 🎉</source>
        <extracomment>Under the deficit since the start, in small type, once the goal weight is reached</extracomment>
        <translation>Ziel erreicht 🎉</translation>
    </message>
    <message>
        <source>log a few more days to project</source>
        <extracomment>Under the deficit since the start, in small type, until a date for the goal weight can be worked out</extracomment>
        <translation>für eine Prognose noch ein paar Tage eintragen</translation>
    </message>
    <message>
        <source>goal around %1</source>
        <extracomment>Under the deficit since the start, in small type: when the goal weight is expected; %1 is &quot;12 Aug&quot; or &quot;Mar 2026&quot;</extracomment>
        <translation>Ziel etwa %1</translation>
    </message>
    <message>
        <source>Remove last weigh-in (%1, %2)</source>
        <extracomment>Tooltip and name of the button that removes the newest weigh-in; %1 is the weight, %2 the day (&quot;9 Mar 2025&quot;)</extracomment>
        <translation>Letzte Wägung entfernen (%1, %2)</translation>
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
    <name>vantrel::CommandBus</name>
    <message>
        <source>No method %1 in %2 at %3</source>
        <extracomment>%1 is a D-Bus method, %2 a D-Bus interface, %3 an object path.</extracomment>
        <translation>Keine Methode %1 in %2 unter %3</translation>
    </message>
    <message>
        <source>Too many calls at once; try again in a moment</source>
        <translation>Zu viele Aufrufe auf einmal; versuche es gleich noch einmal</translation>
    </message>
    <message>
        <source>Vantrel answers only the user it runs for</source>
        <translation>Vantrel antwortet nur dem Benutzer, für den es läuft</translation>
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
    <name>vantrel::HabitsStore</name>
    <message>
        <source>Reset “%1”</source>
        <extracomment>Beside the Undo button: a count cycled back to nothing; %1 the habit&apos;s name.</extracomment>
        <translation>„%1“ zurückgesetzt</translation>
    </message>
    <message>
        <source>Skipped “%1” today</source>
        <extracomment>Beside the Undo button; %1 the habit&apos;s name.</extracomment>
        <translation>„%1“ heute ausgelassen</translation>
    </message>
    <message>
        <source>Marked “%1” done yesterday</source>
        <extracomment>Beside the Undo button; %1 the habit&apos;s name.</extracomment>
        <translation>„%1“ für gestern abgehakt</translation>
    </message>
    <message>
        <source>“%1” completes itself (%2)</source>
        <extracomment>The command line asked to mark an automatic habit done: %1 its name, %2 what ticks it (&quot;Water&quot;).</extracomment>
        <translation>„%1“ wird automatisch erledigt (%2)</translation>
    </message>
    <message>
        <source>“%1” could not be marked done yet (%2); Vantrel keeps it and tries again</source>
        <extracomment>The command line&apos;s answer: %1 the habit&apos;s name, %2 why it could not be saved.</extracomment>
        <translation>„%1“ konnte noch nicht als erledigt markiert werden (%2); Vantrel behält es und versucht es erneut</translation>
    </message>
    <message>
        <source>Archived “%1”</source>
        <extracomment>Beside the Undo button; %1 the habit&apos;s name.</extracomment>
        <translation>„%1“ archiviert</translation>
    </message>
    <message>
        <source>Rename it to save</source>
        <extracomment>On the save button while another habit has the name.</extracomment>
        <translation>Zum Speichern umbenennen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Under a habit counted in taps: %1 taps today of the %2 it asks for.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>done automatically</source>
        <extracomment>Under an automatic habit that is done today.</extracomment>
        <translation>automatisch erledigt</translation>
    </message>
    <message>
        <source>%1 · automatic</source>
        <extracomment>Under an automatic habit: %1 how far today&apos;s figure is (&quot;1.2 L&quot;).</extracomment>
        <translation>%1 · automatisch</translation>
    </message>
    <message>
        <source>auto · %1</source>
        <extracomment>What ticks the selected automatic habit: %1 (&quot;Water&quot;).</extracomment>
        <translation>auto · %1</translation>
    </message>
    <message>
        <source>“%1” is already a habit; give this one another name</source>
        <extracomment>Under the habit form&apos;s name field: %1 the habit that already has the name.</extracomment>
        <translation>„%1“ gibt es schon als Gewohnheit; gib dieser einen anderen Namen</translation>
    </message>
</context>
<context>
    <name>vantrel::HydrationStore</name>
    <message>
        <source>Removed %1 from %2</source>
        <extracomment>A drink taken out of today&apos;s list, with a button to put it back; %1 is the amount (&quot;250 ml&quot;), %2 the time it was drunk (&quot;9:14 AM&quot;)</extracomment>
        <translation>%1 von %2 entfernt</translation>
    </message>
    <message>
        <source>oz</source>
        <extracomment>Unit abbreviation for fluid ounces, shown in the amount field and on the chart</extracomment>
        <translation>oz</translation>
    </message>
    <message>
        <source>ml</source>
        <extracomment>Unit abbreviation for millilitres, shown in the amount field and on the chart</extracomment>
        <translation>ml</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>Share of the day&apos;s water goal reached, such as &quot;56%&quot;; %1 is a whole number</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 oz</source>
        <extracomment>An amount of water in fluid ounces, such as &quot;8 oz&quot;</extracomment>
        <translation>%1 oz</translation>
    </message>
    <message>
        <source>%1 ml</source>
        <extracomment>An amount of water in millilitres, such as &quot;250 ml&quot;</extracomment>
        <translation>%1 ml</translation>
    </message>
    <message>
        <source>%1 L</source>
        <extracomment>An amount of water in litres, such as &quot;2.5 L&quot;</extracomment>
        <translation>%1 l</translation>
    </message>
    <message>
        <source>%1 of %2 ounces</source>
        <extracomment>Water drunk against the goal, read by a screen reader: &quot;8 of 85 ounces&quot;</extracomment>
        <translation>%1 von %2 Unzen</translation>
    </message>
    <message>
        <source>%1 of %2 millilitres</source>
        <extracomment>Water drunk against the goal, read by a screen reader: &quot;250 of 750 millilitres&quot;</extracomment>
        <translation>%1 von %2 Millilitern</translation>
    </message>
    <message>
        <source>%1 of %2 litres</source>
        <extracomment>Water drunk against the goal, read by a screen reader: &quot;1.2 of 2.5 litres&quot;</extracomment>
        <translation>%1 von %2 Litern</translation>
    </message>
    <message>
        <source>%1 litres</source>
        <extracomment>An amount of water read by a screen reader, such as &quot;2.5 litres&quot;</extracomment>
        <translation>%1 Liter</translation>
    </message>
    <message numerus="yes">
        <source>%n millilitre(s)</source>
        <extracomment>An amount of water read by a screen reader, such as &quot;250 millilitres&quot;</extracomment>
        <translation>
            <numerusform>%n Milliliter</numerusform>
            <numerusform>%n Milliliter</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>amount of goal</comment>
        <extracomment>Water drunk against the goal, each with its unit, read by a screen reader: &quot;250 millilitres of 2.5 litres&quot;</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Type an amount such as 8, 8 oz, 250 ml or 0.5 l</source>
        <extracomment>Hint at the amount field while ounces are shown; the field reads ml, l and oz after the number, a bare number in ounces</extracomment>
        <translation>Gib eine Menge ein, z. B. 8, 8 oz, 250 ml oder 0,5 l</translation>
    </message>
    <message>
        <source>Type an amount such as 250, 250 ml, 0.5 l or 8 oz</source>
        <extracomment>Hint at the amount field while millilitres are shown; the field reads ml, l and oz after the number, a bare number in millilitres</extracomment>
        <translation>Gib eine Menge ein, z. B. 250, 250 ml, 0,5 l oder 8 oz</translation>
    </message>
    <message>
        <source>The amount must be above zero</source>
        <translation>Die Menge muss größer als null sein</translation>
    </message>
    <message>
        <source>One drink is at least 1 ml</source>
        <translation>Ein Getränk hat mindestens 1 ml</translation>
    </message>
    <message>
        <source>One drink is at most %1 (5 L), not %2 %3</source>
        <extracomment>%1 is the largest drink (&quot;5000 ml&quot; or &quot;169 oz&quot;), %2 the number typed, %3 its unit as typed (&quot;ml&quot;, &quot;l&quot;, &quot;oz&quot;)</extracomment>
        <translation>Ein Getränk hat höchstens %1 (5 l), nicht %2 %3</translation>
    </message>
    <message>
        <source>The water could not be saved yet (%1); Vantrel keeps it and tries again</source>
        <extracomment>%1 says why the database refused it</extracomment>
        <translation>Das Wasser konnte noch nicht gespeichert werden (%1); Vantrel behält es und versucht es erneut</translation>
    </message>
    <message>
        <source>You&apos;re behind pace today. Time for a glass.</source>
        <extracomment>Water reminder while less was drunk than by now the day&apos;s goal asks for</extracomment>
        <translation>Du liegst heute im Rückstand. Zeit für ein Glas.</translation>
    </message>
    <message>
        <source>Time for a glass of water.</source>
        <extracomment>Water reminder</extracomment>
        <translation>Zeit für ein Glas Wasser.</translation>
    </message>
    <message>
        <source>Log a glass</source>
        <extracomment>Button on the water reminder: adds one glass of the size set in the tab</extracomment>
        <translation>Ein Glas eintragen</translation>
    </message>
    <message>
        <source>Log a glass (%1)</source>
        <extracomment>Button on the water reminder; %1 is the glass size (&quot;250 ml&quot;)</extracomment>
        <translation>Ein Glas eintragen (%1)</translation>
    </message>
    <message>
        <source>Snooze %1 min</source>
        <extracomment>Button on the water reminder; %1 is a number of minutes, &quot;min&quot; their short unit</extracomment>
        <translation>In %1 Min. erinnern</translation>
    </message>
    <message>
        <source>Hydration</source>
        <extracomment>Title of the water reminder notification, the tool&apos;s name</extracomment>
        <translation>Trinken</translation>
    </message>
    <message>
        <source>Break time. Drink something.</source>
        <extracomment>Water reminder sent when a timer&apos;s break starts</extracomment>
        <translation>Pause. Trink etwas.</translation>
    </message>
</context>
<context>
    <name>vantrel::ProfileForm</name>
    <message>
        <source>Enter your age in whole years.</source>
        <translation>Gib dein Alter in ganzen Jahren ein.</translation>
    </message>
    <message>
        <source>Age must be from %1 to %2.</source>
        <extracomment>%1 and %2 are ages in years</extracomment>
        <translation>Das Alter muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>Enter your height in feet and inches.</source>
        <translation>Gib deine Größe in Fuß und Zoll ein.</translation>
    </message>
    <message>
        <source>Enter your height in centimetres.</source>
        <translation>Gib deine Größe in Zentimetern ein.</translation>
    </message>
    <message>
        <source>Height must be from %1 to %2 cm.</source>
        <extracomment>%1 and %2 are heights in centimetres</extracomment>
        <translation>Die Größe muss zwischen %1 und %2 cm liegen.</translation>
    </message>
    <message>
        <source>Height must be from %1 ft %2 in to %3 ft %4 in.</source>
        <extracomment>Feet (ft) and inches (in): from 3 ft 4 in to 8 ft 2 in</extracomment>
        <translation>Die Größe muss zwischen %1 ft %2 in und %3 ft %4 in liegen.</translation>
    </message>
    <message>
        <source>Enter your goal as a number.</source>
        <translation>Gib dein Zielgewicht als Zahl ein.</translation>
    </message>
    <message>
        <source>Enter your weight as a number.</source>
        <translation>Gib dein Gewicht als Zahl ein.</translation>
    </message>
    <message>
        <source>Goal must be from %1 to %2 lb.</source>
        <extracomment>%1 and %2 are weights in pounds</extracomment>
        <translation>Das Zielgewicht muss zwischen %1 und %2 lb liegen.</translation>
    </message>
    <message>
        <source>Weight must be from %1 to %2 lb.</source>
        <extracomment>%1 and %2 are weights in pounds</extracomment>
        <translation>Das Gewicht muss zwischen %1 und %2 lb liegen.</translation>
    </message>
    <message>
        <source>Goal must be from %1 to %2 kg.</source>
        <extracomment>%1 and %2 are weights in kilograms</extracomment>
        <translation>Das Zielgewicht muss zwischen %1 und %2 kg liegen.</translation>
    </message>
    <message>
        <source>Weight must be from %1 to %2 kg.</source>
        <extracomment>%1 and %2 are weights in kilograms</extracomment>
        <translation>Das Gewicht muss zwischen %1 und %2 kg liegen.</translation>
    </message>
    <message>
        <source>%1 lb</source>
        <extracomment>A weight in pounds: &quot;10.0 lb&quot;</extracomment>
        <translation>%1 lb</translation>
    </message>
    <message>
        <source>%1 kg</source>
        <extracomment>A weight in kilograms: &quot;5.0 kg&quot;, &quot;0.25 kg&quot;</extracomment>
        <translation>%1 kg</translation>
    </message>
    <message>
        <source>Your goal is above your weight, but the pace is set to lose.</source>
        <translation>Dein Ziel liegt über deinem Gewicht, aber als Tempo ist Abnehmen eingestellt.</translation>
    </message>
    <message>
        <source>Your goal is below your weight, but the pace is set to gain.</source>
        <translation>Dein Ziel liegt unter deinem Gewicht, aber als Tempo ist Zunehmen eingestellt.</translation>
    </message>
    <message>
        <source>Budget is held at %1 kcal, the minimum. A slower pace would match your numbers better.</source>
        <extracomment>%1 is the lowest daily budget, 1000</extracomment>
        <translation>Das Budget bleibt beim Minimum von %1 kcal. Ein langsameres Tempo passt besser zu deinen Werten.</translation>
    </message>
    <message>
        <source>Maintain</source>
        <extracomment>Pace in the calorie profile: keep the weight as it is</extracomment>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Lose %1/wk</source>
        <extracomment>Pace in the calorie profile; %1 is a weight such as &quot;0.5 kg&quot;, &quot;/wk&quot; short for &quot;a week&quot;</extracomment>
        <translation>%1/Woche abnehmen</translation>
    </message>
    <message>
        <source>Gain %1/wk</source>
        <extracomment>Pace in the calorie profile; %1 is a weight such as &quot;0.5 kg&quot;, &quot;/wk&quot; short for &quot;a week&quot;</extracomment>
        <translation>%1/Woche zunehmen</translation>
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
    <name>vantrel::SettingsWindow</name>
    <message>
        <source>Vantrel Settings</source>
        <translation>Vantrel-Einstellungen</translation>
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
<context>
    <name>vantrel::TrayIcon</name>
    <message>
        <source>Open Vantrel</source>
        <translation>Vantrel öffnen</translation>
    </message>
    <message>
        <source>Vantrel %1</source>
        <extracomment>The menu&apos;s title line; %1 is the version number.</extracomment>
        <translation>Vantrel %1</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Quit Vantrel</source>
        <translation>Vantrel beenden</translation>
    </message>
</context>
<context>
    <name>vantrel::UpdateController</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Aktualisierungen suchen …</translation>
    </message>
    <message>
        <source>Vantrel %1 is installed and restarts when your breathing session ends.</source>
        <extracomment>%1 is the new version number.</extracomment>
        <translation>Vantrel %1 ist installiert und startet neu, sobald deine Atemübung endet.</translation>
    </message>
    <message>
        <source>Updates are not set up for this build of Vantrel.</source>
        <translation>Für diese Version von Vantrel sind keine Aktualisierungen eingerichtet.</translation>
    </message>
    <message>
        <source>This copy of Vantrel runs from a build folder, which is not updated.</source>
        <translation>Diese Kopie von Vantrel läuft aus einem Build-Ordner, der nicht aktualisiert wird.</translation>
    </message>
    <message>
        <source>This copy of Vantrel was not installed from a package or the portable archive, so it cannot update itself.</source>
        <translation>Diese Kopie von Vantrel wurde weder aus einem Paket noch aus dem portablen Archiv installiert und kann sich daher nicht selbst aktualisieren.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Suche nach Aktualisierungen …</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Suche nach Aktualisierungen fehlgeschlagen</translation>
    </message>
    <message>
        <source>You’re up to date</source>
        <translation>Vantrel ist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>Vantrel %1 is not available for this kind of installation yet.</source>
        <extracomment>%1 is a version number.</extracomment>
        <translation>Vantrel %1 ist für diese Art der Installation noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Vantrel %1 is the newest version.</source>
        <translation>Vantrel %1 ist die neueste Version.</translation>
    </message>
    <message>
        <source>Downloading Vantrel %1…</source>
        <extracomment>%1 is the new version number.</extracomment>
        <translation>Vantrel %1 wird heruntergeladen …</translation>
    </message>
    <message>
        <source>The downloaded update is not signed by Vantrel’s developers, so it was deleted. Your copy of Vantrel has not been changed.</source>
        <translation>Die heruntergeladene Aktualisierung ist nicht von den Entwicklern von Vantrel signiert und wurde daher gelöscht. Deine Kopie von Vantrel wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Installing Vantrel %1…</source>
        <extracomment>%1 is the new version number.</extracomment>
        <translation>Vantrel %1 wird installiert …</translation>
    </message>
    <message>
        <source>%1 Your copy of Vantrel has not been changed.</source>
        <extracomment>%1 says what went wrong, as a whole sentence.</extracomment>
        <translation>%1 Deine Kopie von Vantrel wurde nicht verändert.</translation>
    </message>
    <message>
        <source>The update is open in your software installer. Once it is installed, quit Vantrel and open it again.</source>
        <translation>Die Aktualisierung ist in deiner Softwareinstallation geöffnet. Beende Vantrel nach der Installation und öffne es erneut.</translation>
    </message>
    <message>
        <source>The update was not installed.</source>
        <translation>Die Aktualisierung wurde nicht installiert.</translation>
    </message>
    <message>
        <source>Vantrel was updated but could not restart itself. Quit Vantrel and open it again.</source>
        <translation>Vantrel wurde aktualisiert, konnte sich aber nicht neu starten. Beende Vantrel und öffne es erneut.</translation>
    </message>
    <message>
        <source>Vantrel restarts when your breathing session ends.</source>
        <translation>Vantrel startet neu, sobald deine Atemübung endet.</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>vantrel::UpdateDialogs</name>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>Vantrel %1 is available — you have %2.</source>
        <extracomment>%1 is the new version number, %2 the one installed.</extracomment>
        <translation>Vantrel %1 ist verfügbar – du hast %2.</translation>
    </message>
    <message>
        <source>Would you like to install it now? Vantrel restarts to finish.</source>
        <translation>Möchtest du sie jetzt installieren? Vantrel startet dafür neu.</translation>
    </message>
    <message>
        <source>Release notes</source>
        <extracomment>A link to the page that says what is new in the offered version.</extracomment>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>Installieren und neu starten</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Später erinnern</translation>
    </message>
</context>
<context>
    <name>vantrel::UpdateFetcher</name>
    <message>
        <source>The update server answered %1 %2.</source>
        <extracomment>%1 is an HTTP status number, %2 the server&apos;s own words for it.</extracomment>
        <translation>Der Aktualisierungsserver antwortete mit %1 %2.</translation>
    </message>
    <message>
        <source>The update server stopped answering.</source>
        <translation>Der Aktualisierungsserver antwortet nicht mehr.</translation>
    </message>
    <message>
        <source>The update server could not be reached: %1.</source>
        <extracomment>%1 is the network&apos;s reason.</extracomment>
        <translation>Der Aktualisierungsserver ist nicht erreichbar: %1.</translation>
    </message>
    <message>
        <source>The update feed is too large to be one.</source>
        <translation>Die Aktualisierungsliste ist zu groß, um echt zu sein.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The update cannot be saved: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Die Aktualisierung kann nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>The download came to %1, not the %2 the update feed gives.</source>
        <translation>Der Download umfasst %1, nicht die %2 laut Aktualisierungsliste.</translation>
    </message>
    <message>
        <source>The download is larger than the %1 the update feed gives.</source>
        <extracomment>%1 is a size, such as &quot;12.4 MB&quot;.</extracomment>
        <translation>Der Download ist größer als die %1 laut Aktualisierungsliste.</translation>
    </message>
    <message>
        <source>There is not enough disk space to download the update.</source>
        <translation>Es ist nicht genug Speicherplatz frei, um die Aktualisierung herunterzuladen.</translation>
    </message>
</context>
</TS>
