<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Habit</name>
    <message>
        <source>the schedule “%1” is not seven 0s and 1s</source>
        <extracomment>Why an imported habit is refused: %1 its stored weekdays, which must be seven 0s and 1s.</extracomment>
        <translation>le calendrier «&#xa0;%1&#xa0;» ne se compose pas de sept 0 et 1</translation>
    </message>
    <message>
        <source>a target of %1</source>
        <extracomment>Why an imported habit is refused: its target, %1, is out of range.</extracomment>
        <translation>un objectif de %1</translation>
    </message>
    <message>
        <source>a reminder at minute %1 of the day</source>
        <extracomment>Why an imported habit is refused: its reminder, at minute %1 of the day, is out of range.</extracomment>
        <translation>un rappel à la minute %1 de la journée</translation>
    </message>
</context>
<context>
    <name>HabitLog</name>
    <message>
        <source>the day “%1” is not a date</source>
        <extracomment>Why an imported day of a habit is refused: %1 its stored date.</extracomment>
        <translation>le jour «&#xa0;%1&#xa0;» n’est pas une date</translation>
    </message>
    <message>
        <source>a count of %1</source>
        <extracomment>Why an imported day of a habit is refused: its count, %1, is below zero.</extracomment>
        <translation>un nombre de %1</translation>
    </message>
</context>
<context>
    <name>HabitsCommands</name>
    <message>
        <source>Mark a habit done for today</source>
        <extracomment>`vantrel habit done NAME` in the command line&apos;s help.</extracomment>
        <translation>Marquer une habitude comme faite pour aujourd’hui</translation>
    </message>
    <message>
        <source>“%1” is done for today</source>
        <extracomment>The command line&apos;s answer: %1 the habit&apos;s name.</extracomment>
        <translation>«&#xa0;%1&#xa0;» est faite pour aujourd’hui</translation>
    </message>
</context>
<context>
    <name>HabitsDetail</name>
    <message>
        <source>All habits</source>
        <translation>Toutes les habitudes</translation>
    </message>
    <message>
        <source>All habits, last 26 weeks</source>
        <translation>Toutes les habitudes, 26 dernières semaines</translation>
    </message>
    <message>
        <source>last 26 weeks</source>
        <extracomment>Beside the &quot;All habits&quot; heading: the heat map covers the last 26 weeks.</extracomment>
        <translation>26 dernières semaines</translation>
    </message>
    <message numerus="yes">
        <source>Streak %n day(s), best %1</source>
        <extracomment>Read out: the selected habit has been done %n days in a row; its longest run was %1 days.</extracomment>
        <translation>
            <numerusform>Série de %n jour, record %1</numerusform>
            <numerusform>Série de %n jours, record %1</numerusform>
        </translation>
    </message>
    <message>
        <source>· best %1</source>
        <extracomment>After the current streak&apos;s number: the longest run of days, %1.</extracomment>
        <translation>· record %1</translation>
    </message>
    <message>
        <source>Click a habit to see its history. Colour shows how many of the day&apos;s habits were done.</source>
        <translation>Cliquez sur une habitude pour voir son historique. La couleur indique combien d’habitudes du jour ont été faites.</translation>
    </message>
    <message>
        <source>Choose a habit to see its history. The map shows how many of each day&apos;s habits were done.</source>
        <translation>Choisissez une habitude pour voir son historique. La carte indique combien d’habitudes ont été faites chaque jour.</translation>
    </message>
    <message>
        <source>this month %1%</source>
        <extracomment>How many of this month&apos;s due days the habit was done, %1 as a percentage.</extracomment>
        <translation>ce mois-ci %1&#xa0;%</translation>
    </message>
    <message>
        <source>Reminder %1</source>
        <extracomment>Read out: the habit&apos;s reminder goes off at %1, a time of day.</extracomment>
        <translation>Rappel à %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <extracomment>%1: the habit&apos;s name.</extracomment>
        <translation>Modifier %1</translation>
    </message>
</context>
<context>
    <name>HabitsFeature</name>
    <message>
        <source>Habits</source>
        <extracomment>The habits tab&apos;s title, and the label of its line in `vantrel today`.</extracomment>
        <translation>Habitudes</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>The button of a habit&apos;s reminder that marks the habit done.</extracomment>
        <translation>Fait</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <extracomment>The habits&apos; line in `vantrel today`: %1 habits done of the %2 due today.</extracomment>
        <translation>%1 sur %2 faites</translation>
    </message>
</context>
<context>
    <name>HabitsForm</name>
    <message>
        <source>Check</source>
        <extracomment>A kind of habit: ticked off once a day. A short label of a three-way picker.</extracomment>
        <translation>Coche</translation>
    </message>
    <message>
        <source>Count</source>
        <extracomment>A kind of habit: tapped a number of times a day. A short label of a three-way picker.</extracomment>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>A kind of habit: ticked by another tool&apos;s figure (water, breathing…). A short label of a three-way picker.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>blue</source>
        <extracomment>A habit&apos;s colour, read out as &quot;Colour blue&quot;.</extracomment>
        <translation>bleu</translation>
    </message>
    <message>
        <source>orange</source>
        <extracomment>A habit&apos;s colour, read out as &quot;Colour orange&quot;.</extracomment>
        <translation>orange</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>A habit&apos;s colour, read out as &quot;Colour green&quot;.</extracomment>
        <translation>vert</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A habit&apos;s colour, read out as &quot;Colour red&quot;.</extracomment>
        <translation>rouge</translation>
    </message>
    <message>
        <source>purple</source>
        <extracomment>A habit&apos;s colour, read out as &quot;Colour purple&quot;.</extracomment>
        <translation>pourpre</translation>
    </message>
    <message>
        <source>yellow</source>
        <extracomment>A habit&apos;s colour, read out as &quot;Colour yellow&quot;.</extracomment>
        <translation>jaune</translation>
    </message>
    <message>
        <source>sky blue</source>
        <extracomment>A habit&apos;s colour, read out as &quot;Colour sky blue&quot;.</extracomment>
        <translation>bleu ciel</translation>
    </message>
    <message>
        <source>violet</source>
        <extracomment>A habit&apos;s colour, read out as &quot;Colour violet&quot;.</extracomment>
        <translation>violet</translation>
    </message>
    <message>
        <source>check mark</source>
        <extracomment>A habit&apos;s icon, read out as &quot;Icon check mark&quot;.</extracomment>
        <translation>coche</translation>
    </message>
    <message>
        <source>walking</source>
        <extracomment>A habit&apos;s icon: a walking figure.</extracomment>
        <translation>marche</translation>
    </message>
    <message>
        <source>running</source>
        <extracomment>A habit&apos;s icon: a running figure.</extracomment>
        <translation>course</translation>
    </message>
    <message>
        <source>dumbbell</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>haltère</translation>
    </message>
    <message>
        <source>book</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>livre</translation>
    </message>
    <message>
        <source>pencil</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>crayon</translation>
    </message>
    <message>
        <source>brain</source>
        <extracomment>A habit&apos;s icon: a head with a brain.</extracomment>
        <translation>cerveau</translation>
    </message>
    <message>
        <source>leaf</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>feuille</translation>
    </message>
    <message>
        <source>moon</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>lune</translation>
    </message>
    <message>
        <source>sunrise</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>lever du soleil</translation>
    </message>
    <message>
        <source>bed</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>lit</translation>
    </message>
    <message>
        <source>heart</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>cœur</translation>
    </message>
    <message>
        <source>pills</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>pilules</translation>
    </message>
    <message>
        <source>fork and knife</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>couteau et fourchette</translation>
    </message>
    <message>
        <source>cup and saucer</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>tasse et soucoupe</translation>
    </message>
    <message>
        <source>drop</source>
        <extracomment>A habit&apos;s icon: a drop of water.</extracomment>
        <translation>goutte</translation>
    </message>
    <message>
        <source>wind</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>vent</translation>
    </message>
    <message>
        <source>music note</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>note de musique</translation>
    </message>
    <message>
        <source>paintbrush</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>pinceau</translation>
    </message>
    <message>
        <source>camera</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>appareil photo</translation>
    </message>
    <message>
        <source>phone</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>téléphone</translation>
    </message>
    <message>
        <source>bicycle</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>vélo</translation>
    </message>
    <message>
        <source>sparkles</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>étincelles</translation>
    </message>
    <message>
        <source>star</source>
        <extracomment>A habit&apos;s icon.</extracomment>
        <translation>étoile</translation>
    </message>
    <message>
        <source>Pick…</source>
        <extracomment>The project picker of a habit that follows a project&apos;s hours, before one is picked.</extracomment>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Edit habit</source>
        <translation>Modifier l’habitude</translation>
    </message>
    <message>
        <source>New habit</source>
        <translation>Nouvelle habitude</translation>
    </message>
    <message>
        <source>Habit name</source>
        <translation>Nom de l’habitude</translation>
    </message>
    <message>
        <source>Icon %1</source>
        <extracomment>An icon button of the habit form; %1 what it shows (&quot;book&quot;).</extracomment>
        <translation>Icône %1</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <extracomment>A colour button of the habit form; %1 the colour&apos;s name (&quot;blue&quot;).</extracomment>
        <translation>Couleur %1</translation>
    </message>
    <message>
        <source>Days</source>
        <extracomment>Label of the weekday buttons: on which days the habit is due.</extracomment>
        <translation>Jours</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>A short button after the weekday buttons: due every day.</extracomment>
        <translation>Tous</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Label of the picker of the habit&apos;s kind (check, count, auto).</extracomment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Times per day</source>
        <translation>Fois par jour</translation>
    </message>
    <message>
        <source>%1 per day</source>
        <extracomment>How many times a day a habit is to be done: %1 times.</extracomment>
        <translation>%1 par jour</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Label of the picker of what ticks an automatic habit (water, breathing…).</extracomment>
        <translation>Source</translation>
    </message>
    <message>
        <source>Follows: %1</source>
        <extracomment>%1: what the automatic habit follows (&quot;Water&quot;).</extracomment>
        <translation>Suit&#xa0;: %1</translation>
    </message>
    <message>
        <source>Subject: %1</source>
        <extracomment>%1: which project the automatic habit follows.</extracomment>
        <translation>Projet&#xa0;: %1</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Objectif quotidien</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A daily goal: %1 the amount, %2 its unit (&quot;30 min&quot;).</extracomment>
        <translation>%1&#xa0;%2</translation>
    </message>
    <message>
        <source>Remind at</source>
        <translation>Rappel à</translation>
    </message>
    <message>
        <source>Reminder hour: %1</source>
        <extracomment>%1: the hour the reminder goes off (&quot;09&quot;).</extracomment>
        <translation>Heure du rappel&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reminder minute: %1</source>
        <extracomment>%1: the minute the reminder goes off (&quot;30&quot;).</extracomment>
        <translation>Minute du rappel&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel editing the habit</source>
        <translation>Annuler la modification de l’habitude</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save habit</source>
        <translation>Enregistrer l’habitude</translation>
    </message>
</context>
<context>
    <name>HabitsHeatmap</name>
    <message>
        <source>All habits</source>
        <translation>Toutes les habitudes</translation>
    </message>
    <message>
        <source>done</source>
        <extracomment>A day of the habit heat map.</extracomment>
        <translation>fait</translation>
    </message>
    <message>
        <source>partly done</source>
        <extracomment>A day of the habit heat map: some of the day&apos;s habits, or some of a count, done.</extracomment>
        <translation>fait en partie</translation>
    </message>
    <message>
        <source>missed</source>
        <extracomment>A day of the habit heat map.</extracomment>
        <translation>manqué</translation>
    </message>
    <message>
        <source>skipped</source>
        <extracomment>A day of the habit heat map.</extracomment>
        <translation>sauté</translation>
    </message>
    <message>
        <source>to come</source>
        <extracomment>A day of the habit heat map that has not come yet.</extracomment>
        <translation>à venir</translation>
    </message>
    <message>
        <source>not scheduled</source>
        <extracomment>A day of the habit heat map on which nothing was due.</extracomment>
        <translation>non prévu</translation>
    </message>
    <message>
        <source>dddd d MMMM</source>
        <extracomment>How a day of the habit heat map is written, as a Qt date format: dddd the weekday, d the day, MMMM the month.</extracomment>
        <translation>dddd d MMMM</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A day of the habit heat map: %1 its date (&quot;Monday 7 December&quot;), %2 how it went (&quot;done&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%4, last 26 weeks: %n day(s) done, %1 partly, %2 missed, %3 skipped</source>
        <extracomment>The heat map read out: %4 whose days (a habit&apos;s name, or all habits); %n days done, %1 partly done, %2 missed, %3 skipped.</extracomment>
        <translation>
            <numerusform>%4, 26 dernières semaines&#xa0;: %n jour fait, en partie&#xa0;: %1, manqués&#xa0;: %2, sautés&#xa0;: %3</numerusform>
            <numerusform>%4, 26 dernières semaines&#xa0;: %n jours faits, en partie&#xa0;: %1, manqués&#xa0;: %2, sautés&#xa0;: %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HabitsProgress</name>
    <message>
        <source>every day</source>
        <extracomment>When a habit is due.</extracomment>
        <translation>tous les jours</translation>
    </message>
    <message>
        <source>weekdays</source>
        <extracomment>When a habit is due: Monday to Friday.</extracomment>
        <translation>en semaine</translation>
    </message>
    <message>
        <source>weekends</source>
        <extracomment>When a habit is due: Saturday and Sunday.</extracomment>
        <translation>le week-end</translation>
    </message>
</context>
<context>
    <name>HabitsReminders</name>
    <message>
        <source>Time for your habit.</source>
        <extracomment>A habit&apos;s reminder; its title is the habit&apos;s name.</extracomment>
        <translation>C’est l’heure de votre habitude.</translation>
    </message>
</context>
<context>
    <name>HabitsRow</name>
    <message>
        <source>skipped today</source>
        <translation>sautée aujourd’hui</translation>
    </message>
    <message>
        <source>done today</source>
        <translation>faite aujourd’hui</translation>
    </message>
    <message>
        <source>not done today</source>
        <translation>pas faite aujourd’hui</translation>
    </message>
    <message>
        <source>%1 of %2 today</source>
        <extracomment>A habit counted in taps: %1 taps so far of the %2 it asks for today.</extracomment>
        <translation>%1 sur %2 aujourd’hui</translation>
    </message>
    <message numerus="yes">
        <source>%2, %1, streak %n day(s)</source>
        <extracomment>A habit&apos;s row read out: %2 its name, %1 how it stands today (&quot;done today&quot;), then how many days in a row it has been done.</extracomment>
        <translation>
            <numerusform>%2, %1, série de %n jour</numerusform>
            <numerusform>%2, %1, série de %n jours</numerusform>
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
        <translation>%1. Entrée affiche son historique&#xa0;; la touche Menu propose d’autres actions</translation>
    </message>
    <message>
        <source>Enter shows its history; the Menu key offers more</source>
        <translation>Entrée affiche son historique&#xa0;; la touche Menu propose d’autres actions</translation>
    </message>
    <message>
        <source>Completes automatically</source>
        <translation>Se coche automatiquement</translation>
    </message>
    <message>
        <source>Mark done</source>
        <translation>Marquer comme faite</translation>
    </message>
    <message>
        <source>Mark %1 not done</source>
        <extracomment>The check button of the habit named %1.</extracomment>
        <translation>Marquer %1 comme non faite</translation>
    </message>
    <message>
        <source>Mark %1 done</source>
        <extracomment>The check button of the habit named %1.</extracomment>
        <translation>Marquer %1 comme faite</translation>
    </message>
    <message>
        <source>skipped</source>
        <extracomment>Beside a habit skipped today.</extracomment>
        <translation>sautée</translation>
    </message>
    <message>
        <source>Mark for yesterday</source>
        <translation>Cocher pour hier</translation>
    </message>
    <message>
        <source>Skip today</source>
        <translation>Sauter aujourd’hui</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <extracomment>%1: the habit&apos;s name.</extracomment>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiver</translation>
    </message>
    <message>
        <source>Archive %1</source>
        <extracomment>%1: the habit&apos;s name.</extracomment>
        <translation>Archiver %1</translation>
    </message>
</context>
<context>
    <name>HabitsSources</name>
    <message>
        <source>%1 (archived)</source>
        <extracomment>A project that is archived, %1 its name.</extracomment>
        <translation>%1 (archivé)</translation>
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
        <translation>Manuel</translation>
    </message>
    <message>
        <source>%1 · no %2</source>
        <extracomment>An automatic habit that follows a figure per subject but has none picked: %1 the figure (&quot;Category minutes&quot;), %2 what a subject is (&quot;project&quot;).</extracomment>
        <translation>%1 · aucun %2</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>An automatic habit&apos;s source and the subject it follows: %1 the figure (&quot;Category minutes&quot;), %2 the subject&apos;s name (&quot;Thesis&quot;).</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Name it to save</source>
        <extracomment>On the habit form&apos;s save button while the name is empty.</extracomment>
        <translation>Nommez-la pour enregistrer</translation>
    </message>
    <message>
        <source>Pick a day to save</source>
        <extracomment>On the habit form&apos;s save button while no weekday is picked.</extracomment>
        <translation>Choisissez un jour pour enregistrer</translation>
    </message>
    <message>
        <source>Set a target to save</source>
        <extracomment>On the habit form&apos;s save button while the target is not set.</extracomment>
        <translation>Fixez un objectif pour enregistrer</translation>
    </message>
    <message>
        <source>uses %1</source>
        <extracomment>Beside an automatic habit&apos;s source whose tool keeps the goal: %1 that goal (&quot;your Hydration goal&quot;).</extracomment>
        <translation>utilise %1</translation>
    </message>
</context>
<context>
    <name>HabitsView</name>
    <message>
        <source>Today · %1 of %2</source>
        <extracomment>Above today&apos;s habits: %1 of them are done, of %2 due today.</extracomment>
        <translation>Aujourd’hui · %1 sur %2</translation>
    </message>
    <message>
        <source>Today: %1 of %2 done</source>
        <extracomment>Read out: %1 of today&apos;s %2 habits are done.</extracomment>
        <translation>Aujourd’hui&#xa0;: %1 sur %2 faites</translation>
    </message>
    <message>
        <source>New habit</source>
        <translation>Nouvelle habitude</translation>
    </message>
    <message>
        <source>No habits yet. Add one, or link one to Hydration, Breathe, or Pomodoros.</source>
        <translation>Aucune habitude pour l’instant. Ajoutez-en une, ou liez-en une à Hydratation, Respirer ou aux pomodoros.</translation>
    </message>
    <message>
        <source>Nothing scheduled today.</source>
        <translation>Rien de prévu aujourd’hui.</translation>
    </message>
    <message>
        <source>Scroll today&apos;s habits</source>
        <translation>Faire défiler les habitudes du jour</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <extracomment>%1: what the button takes back, such as: Skipped “Read” today</extracomment>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>vantrel::HabitsStore</name>
    <message>
        <source>Reset “%1”</source>
        <extracomment>Beside the Undo button: a count cycled back to nothing; %1 the habit&apos;s name.</extracomment>
        <translation>«&#xa0;%1&#xa0;» remise à zéro</translation>
    </message>
    <message>
        <source>Skipped “%1” today</source>
        <extracomment>Beside the Undo button; %1 the habit&apos;s name.</extracomment>
        <translation>«&#xa0;%1&#xa0;» sautée aujourd’hui</translation>
    </message>
    <message>
        <source>Marked “%1” done yesterday</source>
        <extracomment>Beside the Undo button; %1 the habit&apos;s name.</extracomment>
        <translation>«&#xa0;%1&#xa0;» cochée pour hier</translation>
    </message>
    <message>
        <source>“%1” completes itself (%2)</source>
        <extracomment>The command line asked to mark an automatic habit done: %1 its name, %2 what ticks it (&quot;Water&quot;).</extracomment>
        <translation>«&#xa0;%1&#xa0;» se coche automatiquement (%2)</translation>
    </message>
    <message>
        <source>“%1” could not be marked done yet (%2); Vantrel keeps it and tries again</source>
        <extracomment>The command line&apos;s answer: %1 the habit&apos;s name, %2 why it could not be saved.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’a pas encore pu être marquée comme faite (%2)&#xa0;; Vantrel la garde et réessaie</translation>
    </message>
    <message>
        <source>Archived “%1”</source>
        <extracomment>Beside the Undo button; %1 the habit&apos;s name.</extracomment>
        <translation>«&#xa0;%1&#xa0;» archivée</translation>
    </message>
    <message>
        <source>Rename it to save</source>
        <extracomment>On the save button while another habit has the name.</extracomment>
        <translation>Renommez-la pour enregistrer</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Under a habit counted in taps: %1 taps today of the %2 it asks for.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>done automatically</source>
        <extracomment>Under an automatic habit that is done today.</extracomment>
        <translation>faite automatiquement</translation>
    </message>
    <message>
        <source>%1 · automatic</source>
        <extracomment>Under an automatic habit: %1 how far today&apos;s figure is (&quot;1.2 L&quot;).</extracomment>
        <translation>%1 · automatique</translation>
    </message>
    <message>
        <source>auto · %1</source>
        <extracomment>What ticks the selected automatic habit: %1 (&quot;Water&quot;).</extracomment>
        <translation>auto · %1</translation>
    </message>
    <message>
        <source>“%1” is already a habit; give this one another name</source>
        <extracomment>Under the habit form&apos;s name field: %1 the habit that already has the name.</extracomment>
        <translation>«&#xa0;%1&#xa0;» est déjà une habitude&#xa0;; donnez un autre nom à celle-ci</translation>
    </message>
</context>
</TS>
