<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BreatheAudio</name>
    <message>
        <source>The tones can&apos;t be heard: %1</source>
        <extracomment>%1 is the sound system&apos;s reason</extracomment>
        <translation>Impossible d’entendre les tonalités&#xa0;: %1</translation>
    </message>
    <message>
        <source>The voice can&apos;t be heard: no recording of “%1” for this voice</source>
        <extracomment>%1 is the breathing cue (&quot;Breathe in&quot;)</extracomment>
        <translation>Impossible d’entendre la voix&#xa0;: aucun enregistrement de «&#xa0;%1&#xa0;» pour cette voix</translation>
    </message>
    <message>
        <source>The voice can&apos;t be heard: its recording of “%1” could not be read</source>
        <extracomment>%1 is the breathing cue (&quot;Breathe in&quot;)</extracomment>
        <translation>Impossible d’entendre la voix&#xa0;: son enregistrement de «&#xa0;%1&#xa0;» est illisible</translation>
    </message>
    <message>
        <source>The voice can&apos;t be heard: %1</source>
        <extracomment>%1 is the sound system&apos;s reason</extracomment>
        <translation>Impossible d’entendre la voix&#xa0;: %1</translation>
    </message>
    <message>
        <source>Daniel · US</source>
        <extracomment>A voice for the breathing cues: its name and its English accent (US: American)</extracomment>
        <translation>Daniel · américain</translation>
    </message>
    <message>
        <source>Alba · Scottish</source>
        <extracomment>A voice for the breathing cues: its name and its English accent</extracomment>
        <translation>Alba · écossais</translation>
    </message>
    <message>
        <source>Amy · US</source>
        <extracomment>A voice for the breathing cues: its name and its English accent (US: American)</extracomment>
        <translation>Amy · américain</translation>
    </message>
</context>
<context>
    <name>BreatheFeature</name>
    <message>
        <source>Breathe</source>
        <extracomment>The tab&apos;s title: guided breathing</extracomment>
        <translation>Respiration</translation>
    </message>
    <message>
        <source>Breathe minutes</source>
        <extracomment>A value a habit can follow: the minutes of guided breathing in a day</extracomment>
        <translation>Minutes de respiration</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Minutes, after a number</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>Breathing</source>
        <extracomment>A line of `vantrel today`: the time spent breathing</extracomment>
        <translation>Respiration</translation>
    </message>
</context>
<context>
    <name>BreathePattern</name>
    <message>
        <source>Breathe in</source>
        <extracomment>Breathing cue, shown in the circle while the person breathes in</extracomment>
        <translation>Inspirez</translation>
    </message>
    <message>
        <source>A little more</source>
        <extracomment>Breathing cue of the physiological sigh: a second, short breath in on top of the first</extracomment>
        <translation>Encore un peu</translation>
    </message>
    <message>
        <source>Hold</source>
        <extracomment>Breathing cue, shown in the circle while the person holds the breath</extracomment>
        <translation>Retenez</translation>
    </message>
    <message>
        <source>Breathe out</source>
        <extracomment>Breathing cue, shown in the circle while the person breathes out</extracomment>
        <translation>Expirez</translation>
    </message>
    <message>
        <source>Physiological sigh</source>
        <extracomment>A breathing pattern: two breaths in through the nose, one long breath out</extracomment>
        <translation>Soupir physiologique</translation>
    </message>
    <message>
        <source>Fastest way to calm down</source>
        <translation>Le plus rapide pour se calmer</translation>
    </message>
    <message>
        <source>Box</source>
        <extracomment>A breathing pattern: in, hold, out, hold, four seconds each (box breathing)</extracomment>
        <translation>Respiration carrée</translation>
    </message>
    <message>
        <source>Steady focus before hard work</source>
        <translation>Se concentrer avant l’effort</translation>
    </message>
    <message>
        <source>4-7-8</source>
        <extracomment>A breathing pattern named after its seconds: in 4, hold 7, out 8</extracomment>
        <translation>4-7-8</translation>
    </message>
    <message>
        <source>Wind down, before sleep</source>
        <translation>Se détendre avant de dormir</translation>
    </message>
    <message>
        <source>Coherent</source>
        <extracomment>A breathing pattern: about six slow, even breaths a minute (coherent breathing)</extracomment>
        <translation>Cohérence cardiaque</translation>
    </message>
    <message>
        <source>Slow, even breaths for 5 to 10 min</source>
        <extracomment>min: minutes</extracomment>
        <translation>Souffle lent et régulier, 5 à 10 min</translation>
    </message>
    <message>
        <source>Extended exhale</source>
        <extracomment>A breathing pattern: breathing out twice as long as in</extracomment>
        <translation>Expiration prolongée</translation>
    </message>
    <message>
        <source>Settle a spike, no holding</source>
        <extracomment>Calm a sudden rise of stress, without holding the breath</extracomment>
        <translation>Apaiser un pic de stress, sans rétention</translation>
    </message>
    <message>
        <source>Energise</source>
        <extracomment>A breathing pattern: long breath in, short breath out, to wake up</extracomment>
        <translation>Dynamiser</translation>
    </message>
    <message>
        <source>Short lift before a meeting</source>
        <translation>Un regain d’énergie avant une réunion</translation>
    </message>
    <message>
        <source>Calm</source>
        <extracomment>What a breathing pattern is for, on its card</extracomment>
        <translation>Calme</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sommeil</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
</context>
<context>
    <name>BreatheView</name>
    <message>
        <source>Session finished: %1</source>
        <extracomment>Said when a session ends; %1 is its summary (&quot;1 min 4 s · 4 breaths&quot;)</extracomment>
        <translation>Séance terminée&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 seconds. %2. %3</source>
        <extracomment>A pattern&apos;s card for a screen reader: %1 its seconds per phase (&quot;4-7-8&quot;), %2 what it is good for, %3 its mood (&quot;Calm&quot;)</extracomment>
        <translation>%1 secondes. %2. %3</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A session length on a small button; %1 is a number of minutes</extracomment>
        <translation>%1 min</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message numerus="yes">
        <source>%1 for %n minute(s)</source>
        <extracomment>What Start begins: %1 the pattern (&quot;Box&quot;), %n the session&apos;s minutes</extracomment>
        <translation>
            <numerusform>%1 pendant %n minute</numerusform>
            <numerusform>%1 pendant %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>How the cues are given: tones, a voice or nothing</extracomment>
        <translation>Son</translation>
    </message>
    <message>
        <source>Tones</source>
        <extracomment>Cues as sounds</extracomment>
        <translation>Tonalités</translation>
    </message>
    <message>
        <source>Voice</source>
        <extracomment>Cues spoken by a voice</extracomment>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Voice: %1</source>
        <extracomment>%1 is the voice chosen (&quot;Amy · US&quot;)</extracomment>
        <translation>Voix&#xa0;: %1</translation>
    </message>
    <message>
        <source>Hear this voice</source>
        <translation>Écouter cette voix</translation>
    </message>
    <message>
        <source>Breathed %1</source>
        <extracomment>%1 is the time breathed (&quot;today 12 min · this week 40 min&quot;)</extracomment>
        <translation>Respiration&#xa0;: %1</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>In the circle while the session is paused</extracomment>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Breath %1 of %2</source>
        <extracomment>Under the circle: the breath being taken (%1) of those planned (%2)</extracomment>
        <translation>Respiration %1 sur %2</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>Terminer la séance</translation>
    </message>
    <message>
        <source>End</source>
        <extracomment>Button: end the breathing session</extracomment>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Session %1% done</source>
        <extracomment>The session&apos;s progress; %1 is a whole percentage</extracomment>
        <translation>Séance effectuée à %1&#xa0;%</translation>
    </message>
    <message>
        <source>Finished: %1</source>
        <extracomment>%1 is the session&apos;s summary (&quot;1 min 4 s · 4 breaths&quot;)</extracomment>
        <translation>Terminé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Again</source>
        <extracomment>Button: another session of the same pattern</extracomment>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>ProjectsCategoryRow</name>
    <message>
        <source>%1, %2, running</source>
        <extracomment>A category for a screen reader: %1 its name, %2 its time in the range (&quot;1h 05m&quot;)</extracomment>
        <translation>%1, %2, en cours</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>New name for %1</source>
        <extracomment>%1 is the category&apos;s name</extracomment>
        <translation>Nouveau nom pour %1</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <extracomment>%1 is the category&apos;s name</extracomment>
        <translation>Arrêter %1</translation>
    </message>
    <message>
        <source>Start %1</source>
        <translation>Démarrer %1</translation>
    </message>
    <message>
        <source>Started %1</source>
        <extracomment>Said when the category starts or stops; %1 is its name</extracomment>
        <translation>Suivi démarré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stopped %1</source>
        <translation>Suivi arrêté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Archive category</source>
        <translation>Archiver la catégorie</translation>
    </message>
    <message>
        <source>Archived %1</source>
        <extracomment>Said once the category is archived; %1 is its name</extracomment>
        <translation>Catégorie archivée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ProjectsCommands</name>
    <message>
        <source>Start tracking a project, or stop</source>
        <translation>Démarrer ou arrêter le suivi d’un projet</translation>
    </message>
    <message>
        <source>Start tracking the project of that name</source>
        <translation>Démarrer le suivi du projet portant ce nom</translation>
    </message>
    <message>
        <source>Started “%1”</source>
        <extracomment>%1 is the project&apos;s name</extracomment>
        <translation>«&#xa0;%1&#xa0;» démarré</translation>
    </message>
    <message>
        <source>Stop the running project</source>
        <translation>Arrêter le projet en cours</translation>
    </message>
    <message>
        <source>Stopped “%1”</source>
        <extracomment>%1 is the project&apos;s name</extracomment>
        <translation>«&#xa0;%1&#xa0;» arrêté</translation>
    </message>
</context>
<context>
    <name>ProjectsFeature</name>
    <message>
        <source>Hours</source>
        <extracomment>The tab&apos;s title: time logged on projects</extracomment>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>Notification button: the time away counts for the project</extracomment>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Drop the away time</source>
        <translation>Retirer l’absence</translation>
    </message>
    <message>
        <source>Category minutes</source>
        <extracomment>A value a habit can follow: the minutes logged on one category in a day</extracomment>
        <translation>Minutes par catégorie</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Minutes, after a number</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>Projects</source>
        <extracomment>A line of `vantrel today`: the time logged on projects</extracomment>
        <translation>Projets</translation>
    </message>
</context>
<context>
    <name>ProjectsReport</name>
    <message>
        <source>Other</source>
        <extracomment>The donut&apos;s slice for the categories too small to show on their own</extracomment>
        <translation>Autres</translation>
    </message>
    <message>
        <source>0m</source>
        <extracomment>No time yet, in the tray&apos;s tooltip after the project&apos;s name: 0 minutes</extracomment>
        <translation>0 min</translation>
    </message>
    <message>
        <source>Type whole minutes, like 45</source>
        <translation>Saisissez des minutes entières, par exemple 45</translation>
    </message>
    <message>
        <source>Type at least 1 minute</source>
        <translation>Saisissez au moins 1 minute</translation>
    </message>
    <message>
        <source>A day has only %1 minutes</source>
        <translation>Une journée ne compte que %1 minutes</translation>
    </message>
</context>
<context>
    <name>ProjectsSummary</name>
    <message numerus="yes">
        <source>Time by category: %n category(s), %1 in all</source>
        <extracomment>The donut for a screen reader: %n slices, %1 the time in all (&quot;3h 05m&quot;)</extracomment>
        <translation>
            <numerusform>Temps par catégorie&#xa0;: %n catégorie, %1 au total</numerusform>
            <numerusform>Temps par catégorie&#xa0;: %n catégories, %1 au total</numerusform>
        </translation>
    </message>
    <message>
        <source>Time by category: no time yet</source>
        <translation>Temps par catégorie&#xa0;: aucun temps pour l’instant</translation>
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
        <translation>pas encore
de temps</translation>
    </message>
</context>
<context>
    <name>ProjectsView</name>
    <message>
        <source>Added %1 min to %2</source>
        <extracomment>Said once minutes are logged by hand: %1 the minutes, %2 the category</extracomment>
        <translation>%1 min ajoutées à %2</translation>
    </message>
    <message>
        <source>Time per day today, %1 in all</source>
        <extracomment>The daily chart for a screen reader; %1 is the time in all (&quot;3h 05m&quot;)</extracomment>
        <translation>Temps par jour aujourd’hui, %1 au total</translation>
    </message>
    <message>
        <source>Time per day in the last 30 days, %1 in all</source>
        <translation>Temps par jour sur les 30 derniers jours, %1 au total</translation>
    </message>
    <message>
        <source>Time per day in the last 7 days, %1 in all</source>
        <translation>Temps par jour sur les 7 derniers jours, %1 au total</translation>
    </message>
    <message>
        <source>Total today: %1</source>
        <extracomment>%1 is the time logged in the range (&quot;3h 05m&quot;)</extracomment>
        <translation>Total aujourd’hui&#xa0;: %1</translation>
    </message>
    <message>
        <source>Total in the last 30 days: %1</source>
        <translation>Total sur les 30 derniers jours&#xa0;: %1</translation>
    </message>
    <message>
        <source>Total in the last 7 days: %1</source>
        <translation>Total sur les 7 derniers jours&#xa0;: %1</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Ask after away</source>
        <extracomment>Before a choice of minutes: ask whether time away from the computer counts</extracomment>
        <translation>Absence dès</translation>
    </message>
    <message>
        <source>Never</source>
        <extracomment>Never ask about time away</extracomment>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>%1 minutes</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Ask whether time away counts after this long</source>
        <translation>Demander si le temps d’absence compte au-delà de cette durée</translation>
    </message>
    <message>
        <source>Ask after away: %1</source>
        <extracomment>%1 is the chosen time (&quot;10 min&quot;) or &quot;Never&quot;</extracomment>
        <translation>Demander après une absence&#xa0;: %1</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Nouvelle catégorie</translation>
    </message>
    <message>
        <source>%1. Keep it or drop it?</source>
        <extracomment>%1 is the question about the time away (&quot;You were away 12 min while «Writing» ran&quot;)</extracomment>
        <translation>%1. La garder ou la retirer&#xa0;?</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>Button: the time away counts for the project</extracomment>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Keep the away time</source>
        <translation>Garder le temps d’absence</translation>
    </message>
    <message>
        <source>Drop the away time</source>
        <translation>Retirer l’absence</translation>
    </message>
    <message>
        <source>Category name</source>
        <translation>Nom de la catégorie</translation>
    </message>
    <message>
        <source>New category name</source>
        <translation>Nom de la nouvelle catégorie</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Ajouter la catégorie</translation>
    </message>
    <message>
        <source>No categories yet. Add one to start logging.</source>
        <translation>Aucune catégorie pour l’instant. Ajoutez-en une pour commencer le suivi.</translation>
    </message>
    <message>
        <source>Category to add minutes to: %1</source>
        <extracomment>%1 is the chosen category</extracomment>
        <translation>Catégorie où ajouter les minutes&#xa0;: %1</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Placeholder of a small field for minutes
----------
Minutes, the unit of the daily chart</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>Minutes to add</source>
        <translation>Minutes à ajouter</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Add to yesterday</source>
        <translation>Ajouter à hier</translation>
    </message>
    <message>
        <source>Add minutes</source>
        <translation>Ajouter les minutes</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Week</source>
        <extracomment>The last 7 days</extracomment>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>The last 30 days</extracomment>
        <translation>Mois</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
</context>
<context>
    <name>TimersCommands</name>
    <message>
        <source>Pomodoro break</source>
        <translation>Pause Pomodoro</translation>
    </message>
    <message>
        <source>Pomodoro focus</source>
        <translation>Concentration Pomodoro</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Chronomètre</translation>
    </message>
    <message>
        <source>idle</source>
        <extracomment>The timer&apos;s state, after its clock: &quot;Countdown 4:59, idle&quot; (idle: not started)</extracomment>
        <translation>pas démarré</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pause</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>The timer on the command line: %1 its mode (&quot;Pomodoro focus&quot;, &quot;Countdown&quot;), %2 its clock (&quot;24:59&quot;), %3 its state (&quot;running&quot;)</extracomment>
        <translation>%1 %2, %3</translation>
    </message>
    <message>
        <source>Control or read the timer</source>
        <translation>Contrôler ou lire le minuteur</translation>
    </message>
    <message>
        <source>Start or resume the timer</source>
        <translation>Démarrer ou reprendre le minuteur</translation>
    </message>
    <message>
        <source>Pause the timer</source>
        <translation>Mettre le minuteur en pause</translation>
    </message>
    <message>
        <source>Reset the timer</source>
        <translation>Réinitialiser le minuteur</translation>
    </message>
    <message>
        <source>Read the timer</source>
        <translation>Lire le minuteur</translation>
    </message>
</context>
<context>
    <name>TimersFeature</name>
    <message>
        <source>Timers</source>
        <extracomment>The tab&apos;s title</extracomment>
        <translation>Minuteurs</translation>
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
        <translation>sessions</translation>
    </message>
</context>
<context>
    <name>TimersView</name>
    <message>
        <source>%1 elapsed, stopped</source>
        <extracomment>The stopwatch&apos;s clock for a screen reader; %1 is the time (&quot;3:05&quot;)</extracomment>
        <translation>%1 écoulé, arrêté</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>%1 elapsed, paused</source>
        <extracomment>The stopwatch&apos;s clock for a screen reader; %1 is the time (&quot;3:05&quot;)</extracomment>
        <translation>%1 écoulé, en pause</translation>
    </message>
    <message>
        <source>%1 elapsed, not started</source>
        <translation>%1 écoulé, pas démarré</translation>
    </message>
    <message>
        <source>%1 elapsed</source>
        <translation>%1 écoulé</translation>
    </message>
    <message>
        <source>%1 left of the break, paused</source>
        <extracomment>The timer&apos;s clock for a screen reader during a pomodoro break; %1 is the time left (&quot;4:12&quot;)</extracomment>
        <translation>Pause&#xa0;: %1 restant, en pause</translation>
    </message>
    <message>
        <source>%1 left of the break, not started</source>
        <translation>Pause&#xa0;: %1 restant, pas démarré</translation>
    </message>
    <message>
        <source>%1 left of the break</source>
        <translation>Pause&#xa0;: %1 restant</translation>
    </message>
    <message>
        <source>%1 left, paused</source>
        <extracomment>The timer&apos;s clock for a screen reader; %1 is the time left (&quot;12:41&quot;)</extracomment>
        <translation>%1 restant, en pause</translation>
    </message>
    <message>
        <source>%1 left, not started</source>
        <translation>%1 restant, pas démarré</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 restant</translation>
    </message>
    <message>
        <source>%1 finished</source>
        <extracomment>Said when the timer ends; %1 is what the person named it</extracomment>
        <translation>Terminé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Timer finished</source>
        <translation>Minuteur terminé</translation>
    </message>
    <message>
        <source>Focus block done. Take a break.</source>
        <translation>Bloc de concentration terminé. Faites une pause.</translation>
    </message>
    <message>
        <source>Break over. Back to focus.</source>
        <translation>Pause terminée. Retour à la concentration.</translation>
    </message>
    <message>
        <source>Pomodoro</source>
        <extracomment>A timer mode: focus blocks of 25 minutes with breaks between</extracomment>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Chronomètre</translation>
    </message>
    <message>
        <source>Timer mode</source>
        <translation>Mode du minuteur</translation>
    </message>
    <message>
        <source>What are you timing?</source>
        <translation>Que chronométrez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>What you are timing</source>
        <translation>Ce que vous chronométrez</translation>
    </message>
    <message>
        <source>Press Enter to type a length</source>
        <translation>Appuyez sur Entrée pour saisir une durée</translation>
    </message>
    <message>
        <source>Click to type a length</source>
        <translation>Cliquez pour saisir une durée</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <extracomment>The form a length is typed in: minutes and seconds</extracomment>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>Countdown length</source>
        <translation>Durée du compte à rebours</translation>
    </message>
    <message>
        <source>Minutes, mm:ss or h:mm:ss, then Enter</source>
        <extracomment>How to type a countdown length; mm:ss is minutes and seconds</extracomment>
        <translation>Minutes, mm:ss ou h:mm:ss, puis Entrée</translation>
    </message>
    <message>
        <source>Timer progress</source>
        <translation>Progression du minuteur</translation>
    </message>
    <message>
        <source>%1% done</source>
        <extracomment>%1 is a whole percentage</extracomment>
        <translation>%1&#xa0;% effectué</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The pomodoro&apos;s phase under the clock</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Finished while you were away</source>
        <translation>Terminé pendant votre absence</translation>
    </message>
    <message>
        <source>%1m</source>
        <extracomment>A countdown length on a small button: %1 minutes (&quot;5m&quot;)</extracomment>
        <translation>%1 min</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Skip break</source>
        <translation>Passer la pause</translation>
    </message>
    <message>
        <source>Lap</source>
        <extracomment>Button: record a lap of the stopwatch</extracomment>
        <translation>Tour</translation>
    </message>
    <message numerus="yes">
        <source>Add %n minute(s)</source>
        <translation>
            <numerusform>Ajouter %n minute</numerusform>
            <numerusform>Ajouter %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Ends the focus block; it counts as a pomodoro once 25 minutes have run</source>
        <translation>Termine le bloc de concentration&#xa0;; il compte comme un pomodoro après 25 minutes</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Lap %1: %2, total %3</source>
        <extracomment>One lap for a screen reader: %1 its number, %2 its own time, %3 the time so far</extracomment>
        <translation>Tour %1&#xa0;: %2, total %3</translation>
    </message>
</context>
<context>
    <name>vantrel::BreatheEngine</name>
    <message numerus="yes">
        <source>%1 · %n breath(s)</source>
        <extracomment>The session so far: %1 its length (&quot;1 min 4 s&quot;), %n the breaths taken</extracomment>
        <translation>
            <numerusform>%1 · %n respiration</numerusform>
            <numerusform>%1 · %n respirations</numerusform>
        </translation>
    </message>
    <message>
        <source>today %1 · this week %2</source>
        <extracomment>Time spent breathing: %1 today, %2 this week (&quot;12 min&quot;)</extracomment>
        <translation>aujourd’hui %1 · cette semaine %2</translation>
    </message>
</context>
<context>
    <name>vantrel::ProjectsStore</name>
    <message>
        <source>“%1” could not be started</source>
        <translation>Impossible de démarrer «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>No project is running</source>
        <translation>Aucun projet en cours</translation>
    </message>
    <message>
        <source>The running entry could not be ended</source>
        <translation>Impossible de terminer l’entrée en cours</translation>
    </message>
    <message>
        <source>The entry was stopped but could not be saved yet (%1); Vantrel keeps it and tries again</source>
        <extracomment>%1 is why the entry could not be saved</extracomment>
        <translation>L’entrée a été arrêtée mais n’a pas encore pu être enregistrée (%1)&#xa0;; Vantrel la garde et réessaiera</translation>
    </message>
    <message>
        <source>You were away %1 while «%2» ran</source>
        <extracomment>%1 is how long (&quot;12 min&quot;), %2 the project&apos;s name</extracomment>
        <translation>Absence de %1 pendant le suivi de «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Hours</source>
        <extracomment>The notification&apos;s title: the tab&apos;s name</extracomment>
        <translation>Heures</translation>
    </message>
</context>
<context>
    <name>vantrel::TimerEngine</name>
    <message>
        <source>Only a countdown takes a length.</source>
        <translation>Seul un compte à rebours a une durée.</translation>
    </message>
    <message>
        <source>The length can be changed before the countdown starts.</source>
        <translation>La durée ne peut être modifiée qu’avant le début du compte à rebours.</translation>
    </message>
    <message>
        <source>That is longer than a countdown can run.</source>
        <translation>Un compte à rebours ne peut pas durer aussi longtemps.</translation>
    </message>
    <message>
        <source>Type a length, such as 5, 1:30 or 1:00:00.</source>
        <translation>Saisissez une durée, par exemple 5, 1:30 ou 1:00:00.</translation>
    </message>
    <message>
        <source>“%1” is not a length: type minutes (5), mm:ss (1:30) or h:mm:ss (1:00:00).</source>
        <extracomment>%1 is what the person typed; mm:ss and h:mm:ss are the forms a length can be typed in</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas une durée&#xa0;: saisissez des minutes (5), mm:ss (1:30) ou h:mm:ss (1:00:00).</translation>
    </message>
    <message>
        <source>A length has at most three parts, as in 1:00:00.</source>
        <translation>Une durée a au plus trois parties, comme 1:00:00.</translation>
    </message>
    <message>
        <source>A countdown needs a length above zero.</source>
        <translation>Un compte à rebours doit durer plus de zéro.</translation>
    </message>
    <message>
        <source>Timer finished</source>
        <extracomment>Notification title when the timer has no name of its own</extracomment>
        <translation>Minuteur terminé</translation>
    </message>
    <message>
        <source>Focus block done. Take a break.</source>
        <translation>Bloc de concentration terminé. Faites une pause.</translation>
    </message>
    <message>
        <source>Break over. Back to focus.</source>
        <translation>Pause terminée. Retour à la concentration.</translation>
    </message>
    <message>
        <source>Your countdown is done.</source>
        <translation>Votre compte à rebours est terminé.</translation>
    </message>
    <message>
        <source>Your stopwatch is done.</source>
        <translation>Votre chronomètre est arrêté.</translation>
    </message>
</context>
</TS>
