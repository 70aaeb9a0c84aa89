<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AppCommands</name>
    <message>
        <source>Open the panel</source>
        <translation>Ouvrir le panneau</translation>
    </message>
    <message>
        <source>Open or close the panel, on TAB if given</source>
        <extracomment>TAB is the placeholder in the command&apos;s usage (&quot;toggle [TAB]&quot;); keep it as it is.</extracomment>
        <translation>Ouvrir ou fermer le panneau, sur TAB s’il est indiqué</translation>
    </message>
    <message>
        <source>Today&apos;s figures</source>
        <translation>Les chiffres du jour</translation>
    </message>
    <message>
        <source>Today&apos;s figures as lines for people</source>
        <translation>Les chiffres du jour sous forme de lignes lisibles</translation>
    </message>
    <message>
        <source>Write every table to a file as JSON, or to a folder as CSV files</source>
        <translation>Écrire toutes les tables dans un fichier en JSON, ou dans un dossier en fichiers CSV</translation>
    </message>
    <message>
        <source>Read an exported file back in</source>
        <translation>Réimporter un fichier exporté</translation>
    </message>
</context>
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
    <name>BusInterface</name>
    <message>
        <source>No tab named “%1”; the tabs are %2</source>
        <extracomment>%1 is the tab asked for, %2 the list of tab ids, which stay as they are.</extracomment>
        <translation>Aucun onglet ne s’appelle «&#xa0;%1&#xa0;»&#xa0;; les onglets sont %2</translation>
    </message>
    <message>
        <source>Unknown export format “%1”; use json or csv</source>
        <extracomment>%1 is the format asked for; &quot;json&quot; and &quot;csv&quot; are words of the command and stay as they are.</extracomment>
        <translation>Format d’exportation inconnu «&#xa0;%1&#xa0;»&#xa0;; utilisez json ou csv</translation>
    </message>
</context>
<context>
    <name>CalorieRecords</name>
    <message>
        <source>there is one profile, kept as row 1, not %1</source>
        <extracomment>Why a row of an imported file is refused, completed into a longer sentence (so it starts in lower case); %1 is the row&apos;s number</extracomment>
        <translation>il n’y a qu’un profil, en ligne 1, pas %1</translation>
    </message>
    <message>
        <source>the sex is “%1”, not male or female</source>
        <extracomment>Why a row of an imported file is refused, completed into a longer sentence (so it starts in lower case); %1 is the value found</extracomment>
        <translation>le sexe est «&#xa0;%1&#xa0;», ni homme ni femme</translation>
    </message>
    <message>
        <source>age %1, height %2 cm, weight %3 kg and goal %4 kg are not all within age 10–100, height 100–250 cm, weight and goal 20–400 kg</source>
        <extracomment>Why a row of an imported file is refused, completed into a longer sentence (so it starts in lower case)</extracomment>
        <translation>l’âge %1, la taille %2 cm, le poids %3 kg et l’objectif %4 kg ne sont pas tous dans les plages âge 10–100, taille 100–250 cm, poids et objectif 20–400 kg</translation>
    </message>
    <message>
        <source>an activity of %1 or a pace of %2 kg a week is not one the tool offers</source>
        <extracomment>Why a row of an imported file is refused, completed into a longer sentence (so it starts in lower case); %1 is a factor such as 1.55, %2 a number of kilograms</extracomment>
        <translation>une activité de %1 ou un rythme de %2 kg par semaine ne fait pas partie des choix proposés</translation>
    </message>
    <message>
        <source>a meal of %1 kcal; a meal is 1 to %2 kcal</source>
        <extracomment>Why a row of an imported file is refused, completed into a longer sentence (so it starts in lower case); kcal: kilocalories</extracomment>
        <translation>un repas de %1 kcal&#xa0;; un repas fait de 1 à %2 kcal</translation>
    </message>
    <message>
        <source>a weight of %1 kg; a weight is %2 to %3 kg</source>
        <extracomment>Why a row of an imported file is refused, completed into a longer sentence (so it starts in lower case)</extracomment>
        <translation>un poids de %1 kg&#xa0;; un poids est compris entre %2 et %3 kg</translation>
    </message>
    <message>
        <source>the day “%1” is not a date</source>
        <extracomment>Why a row of an imported file is refused, completed into a longer sentence (so it starts in lower case); %1 is the value found</extracomment>
        <translation>le jour «&#xa0;%1&#xa0;» n’est pas une date</translation>
    </message>
    <message>
        <source>a daily budget of %1 kcal</source>
        <extracomment>Why a row of an imported file is refused, completed into a longer sentence (so it starts in lower case); kcal: kilocalories</extracomment>
        <translation>un budget quotidien de %1 kcal</translation>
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
        <translation>Jour précédent</translation>
    </message>
    <message>
        <source>%1, go to today</source>
        <extracomment>The day shown, as a button that goes back to today; %1 is &quot;Yesterday&quot; or &quot;Mon 9 Mar&quot;</extracomment>
        <translation>%1, revenir à aujourd’hui</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Jour suivant</translation>
    </message>
    <message>
        <source>%1 of %2 kcal</source>
        <extracomment>Energy eaten on the day against the daily budget: &quot;250 of 1855 kcal&quot;</extracomment>
        <translation>%1 sur %2 kcal</translation>
    </message>
    <message>
        <source>maintenance %1</source>
        <extracomment>Small type under the day&apos;s total: the energy that keeps the weight as it is, in kcal</extracomment>
        <translation>maintien %1</translation>
    </message>
    <message>
        <source>Maintenance %1 kcal</source>
        <extracomment>The energy that keeps the weight as it is, for a screen reader</extracomment>
        <translation>Maintien %1 kcal</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Modifier le profil</translation>
    </message>
    <message>
        <source>Meal</source>
        <extracomment>Placeholder of the field for a meal&apos;s name</extracomment>
        <translation>Repas</translation>
    </message>
    <message>
        <source>Meal name</source>
        <translation>Nom du repas</translation>
    </message>
    <message>
        <source>kcal</source>
        <extracomment>Placeholder of the meal&apos;s energy field; kilocalories</extracomment>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Calories</source>
        <extracomment>Name of the meal&apos;s energy field</extracomment>
        <translation>Calories</translation>
    </message>
    <message>
        <source>kcal, a whole number</source>
        <translation>kcal, un nombre entier</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Adds the meal typed</extracomment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Enter the energy as a whole number from 1 to %1 kcal.</source>
        <extracomment>%1 is the largest meal, 20000</extracomment>
        <translation>Saisissez l’énergie en nombre entier de 1 à %1 kcal.</translation>
    </message>
    <message>
        <source>Scroll the meals</source>
        <translation>Faire défiler les repas</translation>
    </message>
    <message>
        <source>Scroll the meals sideways</source>
        <translation>Faire défiler les repas horizontalement</translation>
    </message>
    <message>
        <source>Nothing logged yet.</source>
        <translation>Rien d’enregistré pour l’instant.</translation>
    </message>
    <message>
        <source>Nothing logged on this day.</source>
        <translation>Rien d’enregistré ce jour-là.</translation>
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
        <translation>Ajouter %2, %1 kcal</translation>
    </message>
</context>
<context>
    <name>CaloriesFeature</name>
    <message>
        <source>Calories</source>
        <extracomment>The calorie budget tool&apos;s name, on its tab</extracomment>
        <translation>Calories</translation>
    </message>
    <message>
        <source>within budget</source>
        <extracomment>A day&apos;s calories against the budget, as a habit following it shows the day</extracomment>
        <translation>dans le budget</translation>
    </message>
    <message>
        <source>over budget</source>
        <extracomment>A day&apos;s calories against the budget, as a habit following it shows the day</extracomment>
        <translation>au-dessus du budget</translation>
    </message>
    <message>
        <source>Under calorie budget</source>
        <extracomment>What a habit can follow: the days eaten within the calorie budget</extracomment>
        <translation>Sous le budget calorique</translation>
    </message>
    <message>
        <source>Calories</source>
        <comment>today line</comment>
        <extracomment>Label of the calories line in &quot;vantrel today&quot;</extracomment>
        <translation>Calories</translation>
    </message>
    <message>
        <source>%1 kcal left</source>
        <extracomment>Energy still to eat today within the budget, in &quot;vantrel today&quot;; kcal: kilocalories</extracomment>
        <translation>%1 kcal restantes</translation>
    </message>
    <message>
        <source>%1 kcal over</source>
        <extracomment>Energy eaten today beyond the budget, in &quot;vantrel today&quot;; kcal: kilocalories</extracomment>
        <translation>%1 kcal en trop</translation>
    </message>
</context>
<context>
    <name>CaloriesMealRow</name>
    <message>
        <source>Enter edits the meal, Delete removes it</source>
        <extracomment>Enter and Delete are the keys</extracomment>
        <translation>Entrée modifie le repas, Suppr le supprime</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Cliquez pour modifier</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>%1 is the meal&apos;s name</extracomment>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>Edit meal name</source>
        <translation>Modifier le nom du repas</translation>
    </message>
    <message>
        <source>Edit calories</source>
        <translation>Modifier les calories</translation>
    </message>
    <message>
        <source>a whole number from 1 to %1</source>
        <extracomment>What the energy field takes, said while it holds something else; %1 is 20000</extracomment>
        <translation>un nombre entier de 1 à %1</translation>
    </message>
    <message>
        <source>Save %1</source>
        <extracomment>%1 is the meal&apos;s name</extracomment>
        <translation>Enregistrer %1</translation>
    </message>
    <message>
        <source>Cancel editing %1</source>
        <extracomment>%1 is the meal&apos;s name</extracomment>
        <translation>Annuler la modification de %1</translation>
    </message>
    <message>
        <source>%3, %1 kcal at %2</source>
        <extracomment>A meal for a screen reader; %3 is its name, %1 its energy, %2 the time (&quot;9:14 AM&quot;)</extracomment>
        <translation>%3, %1 kcal à %2</translation>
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
            <numerusform>7 derniers jours&#xa0;: dans le budget %n jour</numerusform>
            <numerusform>7 derniers jours&#xa0;: dans le budget %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>This week</source>
        <extracomment>Heading of the calorie deficit of the last six finished days</extracomment>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Since start</source>
        <extracomment>Heading of the calorie deficit since tracking started</extracomment>
        <translation>Depuis le début</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>A deficit for a screen reader; %1 its heading, %2 the figure (&quot;−3850 kcal&quot;), %3 the line under it</extracomment>
        <translation>%1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A deficit for a screen reader; %1 its heading, %2 the figure (&quot;−3850 kcal&quot;)</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) under 40% of budget skipped (grey bars). Use ‹ to fill them in.</source>
        <extracomment>Under the deficits; ‹ is the button for the day before, next to the day&apos;s name</extracomment>
        <translation>
            <numerusform>%n jour sous 40&#xa0;% du budget ignoré (barre grise). Utilisez ‹ pour le compléter.</numerusform>
            <numerusform>%n jours sous 40&#xa0;% du budget ignorés (barres grises). Utilisez ‹ pour les compléter.</numerusform>
        </translation>
    </message>
    <message>
        <source>Log today&apos;s meals. From tomorrow you&apos;ll see your deficit here, and after a few days a projected date for %1.</source>
        <extracomment>Shown on the first day; %1 is the goal weight (&quot;70.0 kg&quot;)</extracomment>
        <translation>Enregistrez les repas d’aujourd’hui. Dès demain, vous verrez ici votre déficit, et après quelques jours une date prévue pour %1.</translation>
    </message>
    <message>
        <source>Weight</source>
        <extracomment>Label before the field for a new weigh-in</extracomment>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Weight in lb</source>
        <translation>Poids en lb</translation>
    </message>
    <message>
        <source>Weight in kg</source>
        <translation>Poids en kg</translation>
    </message>
    <message>
        <source>Last weighed %1</source>
        <extracomment>%1 is the last weight logged (&quot;72.5 kg&quot;)</extracomment>
        <translation>Dernière pesée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Log</source>
        <extracomment>Logs the weight typed</extracomment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Log weight</source>
        <translation>Enregistrer le poids</translation>
    </message>
    <message>
        <source>Goal %1</source>
        <extracomment>The goal weight for a screen reader; %1 is a weight (&quot;70.0 kg&quot;)</extracomment>
        <translation>Objectif %1</translation>
    </message>
    <message>
        <source>goal %1</source>
        <extracomment>Small type after the weight field: the goal weight; %1 is a weight (&quot;70.0 kg&quot;)</extracomment>
        <translation>objectif %1</translation>
    </message>
    <message>
        <source>Enter a weight from %1 to %2 lb.</source>
        <extracomment>%1 and %2 are the lightest and heaviest weights in pounds</extracomment>
        <translation>Saisissez un poids de %1 à %2 lb.</translation>
    </message>
    <message>
        <source>Enter a weight from %1 to %2 kg.</source>
        <extracomment>%1 and %2 are the lightest and heaviest weights in kilograms</extracomment>
        <translation>Saisissez un poids de %1 à %2 kg.</translation>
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
        <translation>%1 sur %2 kcal, %3 en trop</translation>
    </message>
    <message>
        <source>%1 of %2 kcal, %3 left</source>
        <extracomment>The ring for a screen reader: eaten of the budget, and how much is left</extracomment>
        <translation>%1 sur %2 kcal, %3 restantes</translation>
    </message>
    <message>
        <source>Eaten %1 kcal of a %2 kcal budget; %3 kcal over</source>
        <extracomment>The ring in full for a screen reader; %1 eaten, %2 the budget, %3 how much over it</extracomment>
        <translation>%1 kcal mangées sur un budget de %2 kcal&#xa0;; %3 kcal en trop</translation>
    </message>
    <message>
        <source>Eaten %1 kcal of a %2 kcal budget; %3 kcal left</source>
        <extracomment>The ring in full for a screen reader; %1 eaten, %2 the budget, %3 how much is left</extracomment>
        <translation>%1 kcal mangées sur un budget de %2 kcal&#xa0;; %3 kcal restantes</translation>
    </message>
    <message>
        <source>over</source>
        <extracomment>Under the figure in the ring: kcal beyond the budget</extracomment>
        <translation>en trop</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>Under the figure in the ring: kcal still within the budget</extracomment>
        <translation>restantes</translation>
    </message>
</context>
<context>
    <name>CaloriesSetupView</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A figure of the preview for a screen reader; %1 its heading, %2 its value (&quot;1786 kcal&quot;)</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Edit your profile</source>
        <translation>Modifier votre profil</translation>
    </message>
    <message>
        <source>Set up your calorie budget</source>
        <translation>Configurer votre budget calorique</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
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
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Age in years</source>
        <translation>Âge en années</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Height, feet</source>
        <translation>Taille, pieds</translation>
    </message>
    <message>
        <source>ft</source>
        <extracomment>Feet, after the first height field</extracomment>
        <translation>ft</translation>
    </message>
    <message>
        <source>Height, inches</source>
        <translation>Taille, pouces</translation>
    </message>
    <message>
        <source>in</source>
        <extracomment>Inches, after the second height field</extracomment>
        <translation>in</translation>
    </message>
    <message>
        <source>Height in cm</source>
        <translation>Taille en cm</translation>
    </message>
    <message>
        <source>cm</source>
        <extracomment>Centimetres, after the height field</extracomment>
        <translation>cm</translation>
    </message>
    <message>
        <source>Activity</source>
        <extracomment>How active the person is in a usual week</extracomment>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Activity: %1</source>
        <extracomment>%1 is the level chosen, such as &quot;Moderate&quot;</extracomment>
        <translation>Activité&#xa0;: %1</translation>
    </message>
    <message>
        <source>Weight</source>
        <extracomment>The body weight now</extracomment>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Weight in lb</source>
        <translation>Poids en lb</translation>
    </message>
    <message>
        <source>Weight in kg</source>
        <translation>Poids en kg</translation>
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
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Goal weight in lb</source>
        <translation>Poids visé en lb</translation>
    </message>
    <message>
        <source>Goal weight in kg</source>
        <translation>Poids visé en kg</translation>
    </message>
    <message>
        <source>Pace</source>
        <extracomment>How fast to lose or gain weight</extracomment>
        <translation>Rythme</translation>
    </message>
    <message>
        <source>Pace: %1</source>
        <extracomment>%1 is the pace chosen, such as &quot;Lose 0.5 kg/wk&quot;</extracomment>
        <translation>Rythme&#xa0;: %1</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <extracomment>The energy that keeps the weight as it is</extracomment>
        <translation>Maintien</translation>
    </message>
    <message>
        <source>%1 kcal</source>
        <extracomment>An energy in kilocalories: &quot;1786 kcal&quot;</extracomment>
        <translation>%1 kcal</translation>
    </message>
    <message>
        <source>Daily budget</source>
        <extracomment>The energy to eat each day for the pace chosen</extracomment>
        <translation>Budget quotidien</translation>
    </message>
    <message>
        <source>To goal</source>
        <extracomment>The weight between now and the goal</extracomment>
        <translation>Jusqu’à l’objectif</translation>
    </message>
    <message>
        <source>Delete all calorie data</source>
        <translation>Supprimer toutes les données caloriques</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Press again to confirm</source>
        <translation>Appuyez à nouveau pour confirmer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Start tracking</source>
        <translation>Commencer le suivi</translation>
    </message>
</context>
<context>
    <name>CaloriesStore</name>
    <message>
        <source>Sedentary</source>
        <extracomment>Activity level in the calorie profile: little or no exercise</extracomment>
        <translation>Sédentaire</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Activity level in the calorie profile: light exercise 1–3 days a week</extracomment>
        <translation>Léger</translation>
    </message>
    <message>
        <source>Moderate</source>
        <extracomment>Activity level in the calorie profile: moderate exercise 3–5 days a week</extracomment>
        <translation>Modéré</translation>
    </message>
    <message>
        <source>Active</source>
        <extracomment>Activity level in the calorie profile: hard exercise 6–7 days a week</extracomment>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Very active</source>
        <extracomment>Activity level in the calorie profile: very hard exercise or a physical job</extracomment>
        <translation>Très actif</translation>
    </message>
</context>
<context>
    <name>CaloriesWeightLine</name>
    <message>
        <source>no change</source>
        <extracomment>The weigh-ins&apos; trend for a screen reader: no change from the first to the last</extracomment>
        <translation>aucun changement</translation>
    </message>
    <message>
        <source>down %1 %2</source>
        <extracomment>The weigh-ins&apos; trend for a screen reader; %1 is the loss, %2 the unit (&quot;kg&quot; or &quot;lb&quot;)</extracomment>
        <translation>en baisse de %1 %2</translation>
    </message>
    <message>
        <source>up %1 %2</source>
        <extracomment>The weigh-ins&apos; trend for a screen reader; %1 is the gain, %2 the unit (&quot;kg&quot; or &quot;lb&quot;)</extracomment>
        <translation>en hausse de %1 %2</translation>
    </message>
    <message>
        <source>Weight from %1 %2 on %3 to %4 %2 on %5, %6</source>
        <extracomment>The weigh-in chart for a screen reader: &quot;Weight from 80.0 kg on 12 Mar to 78.5 kg on 18 Mar, down 1.5 kg&quot;</extracomment>
        <translation>Poids de %1 %2 le %3 à %4 %2 le %5, %6</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <extracomment>One weigh-in for a screen reader; %1 is the day, %2 the weight, %3 its unit (&quot;kg&quot; or &quot;lb&quot;)</extracomment>
        <translation>%1&#xa0;: %2 %3</translation>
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
        <translation>Lister les N derniers extraits (10) ou copier l’extrait N</translation>
    </message>
    <message>
        <source>The newest clips, one line each, newest first</source>
        <translation>Les derniers extraits, un par ligne, du plus récent au plus ancien</translation>
    </message>
    <message>
        <source>number of clips</source>
        <translation>nombre d’extraits</translation>
    </message>
    <message>
        <source>Copy a clip of that list again (1: the newest); answers its line</source>
        <translation>Copier à nouveau un extrait de cette liste (1&#xa0;: le plus récent)&#xa0;; renvoie sa ligne</translation>
    </message>
    <message>
        <source>clip number</source>
        <translation>numéro d’extrait</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <extracomment>The command line&apos;s answer: %1 is the clip copied</extracomment>
        <translation>Copié&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ClipboardText</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <extracomment>A copied list of files: how many, then the first of their paths (%1)</extracomment>
        <translation>
            <numerusform>%n fichier&#xa0;: %1</numerusform>
            <numerusform>%n fichiers&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>truncated, %1 in all</source>
        <extracomment>Beside a clip kept only in part: %1 is the size of the whole copy (&quot;5.0 MB&quot;)</extracomment>
        <translation>tronqué, %1 au total</translation>
    </message>
    <message>
        <source>Removed a clip</source>
        <extracomment>Beside the Undo button, after one entry of the clipboard history was deleted</extracomment>
        <translation>Extrait supprimé</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n clips</source>
        <extracomment>Beside the Undo button, after the whole clipboard history was cleared</extracomment>
        <translation>
            <numerusform>%n extrait effacé</numerusform>
            <numerusform>%n extraits effacés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipboardView</name>
    <message>
        <source>Copied</source>
        <extracomment>The button on a clip that copies it again, and what it says once it has</extracomment>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search the clipboard history</source>
        <translation>Rechercher dans l’historique du presse-papiers</translation>
    </message>
    <message>
        <source>Clear the whole history</source>
        <translation>Effacer tout l’historique</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Button that empties the whole clipboard history</extracomment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clipboard history</source>
        <translation>Historique du presse-papiers</translation>
    </message>
    <message>
        <source>Scroll the clipboard history</source>
        <translation>Faire défiler l’historique du presse-papiers</translation>
    </message>
    <message>
        <source>Clip: %1</source>
        <extracomment>A screen reader&apos;s name for an entry of the clipboard history; %1 is its first words</extracomment>
        <translation>Extrait&#xa0;: %1</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Copy clip: %1</source>
        <extracomment>%1 is the first words of the clip</extracomment>
        <translation>Copier l’extrait&#xa0;: %1</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Delete clip: %1</source>
        <extracomment>%1 is the first words of the clip</extracomment>
        <translation>Supprimer l’extrait&#xa0;: %1</translation>
    </message>
    <message>
        <source>Removes it from the history</source>
        <translation>Le retire de l’historique</translation>
    </message>
    <message>
        <source>Remove from history</source>
        <translation>Retirer de l’historique</translation>
    </message>
    <message>
        <source>No matches.</source>
        <translation>Aucun résultat.</translation>
    </message>
    <message>
        <source>The clipboard history could not be read.</source>
        <translation>Impossible de lire l’historique du presse-papiers.</translation>
    </message>
    <message>
        <source>Copy something and it will show up here.</source>
        <translation>Copiez quelque chose et il apparaîtra ici.</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <extracomment>%1 is what Undo takes back (&quot;Cleared 3 clips&quot;)</extracomment>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: vantrel %1</source>
        <extracomment>%1 is the command&apos;s usage, such as &quot;export FILE [--csv DIR]&quot;; the words in it stay as they are.</extracomment>
        <translation>Utilisation&#xa0;: vantrel %1</translation>
    </message>
    <message>
        <source>%1 takes at most one %2</source>
        <extracomment>%1 is a command such as &quot;water&quot;, %2 what it takes, such as &quot;amount&quot; or &quot;tab&quot;.</extracomment>
        <translation>%1 accepte au plus un argument (%2)</translation>
    </message>
    <message>
        <source>Write every table to FILE as JSON (and to DIR as CSV files)</source>
        <extracomment>FILE and DIR are the placeholders of the usage beside this text; keep them as they are.</extracomment>
        <translation>Écrire toutes les tables dans FILE en JSON (et dans DIR en fichiers CSV)</translation>
    </message>
    <message>
        <source>Read an exported FILE back in</source>
        <extracomment>FILE is the placeholder of the usage beside this text; keep it as it is.</extracomment>
        <translation>Réimporter un fichier exporté FILE</translation>
    </message>
    <message>
        <source>%1 is held by another user (uid %2); nothing was sent to it</source>
        <extracomment>%1 is a D-Bus name, %2 a user id number.</extracomment>
        <translation>%1 appartient à un autre utilisateur (UID %2)&#xa0;; rien ne lui a été envoyé</translation>
    </message>
    <message>
        <source>The bus cannot say who holds %1; nothing was sent to it</source>
        <extracomment>%1 is a D-Bus name.</extracomment>
        <translation>Le bus ne peut pas dire qui détient %1&#xa0;; rien ne lui a été envoyé</translation>
    </message>
    <message>
        <source>%1 is held by %2, not by this Vantrel (%3); nothing was sent to it</source>
        <extracomment>%1 is a D-Bus name, %2 the program holding it (a file path), %3 this program&apos;s file path.</extracomment>
        <translation>%1 est détenu par %2, et non par ce Vantrel (%3)&#xa0;; rien ne lui a été envoyé</translation>
    </message>
    <message>
        <source>a program that cannot be identified</source>
        <translation>un programme impossible à identifier</translation>
    </message>
    <message>
        <source>The data file was damaged (%1); a copy is at %2</source>
        <extracomment>%1 is what was wrong with the file, %2 the path of the copy kept.</extracomment>
        <translation>Le fichier de données était endommagé (%1)&#xa0;; une copie se trouve dans %2</translation>
    </message>
    <message>
        <source>Unknown command “%1”; see vantrel --help</source>
        <extracomment>%1 is the word typed; &quot;vantrel --help&quot; is a command and stays as it is.</extracomment>
        <translation>Commande inconnue «&#xa0;%1&#xa0;»&#xa0;; voir vantrel --help</translation>
    </message>
    <message>
        <source>[COMMAND]</source>
        <extracomment>COMMAND is a placeholder for one of the commands listed below.</extracomment>
        <translation>[COMMAND]</translation>
    </message>
    <message>
        <source>Without a command, starts Vantrel or opens the running one&apos;s panel.</source>
        <translation>Sans commande, lance Vantrel ou ouvre le panneau de celui qui tourne déjà.</translation>
    </message>
    <message>
        <source>Commands (they ask the running Vantrel):</source>
        <translation>Commandes (elles s’adressent au Vantrel en cours)&#xa0;:</translation>
    </message>
    <message>
        <source>Show this text</source>
        <translation>Afficher ce texte</translation>
    </message>
    <message>
        <source>Show the version</source>
        <translation>Afficher la version</translation>
    </message>
    <message>
        <source>Export and import work on the data file itself when Vantrel is not running.</source>
        <translation>Si Vantrel ne tourne pas, l’exportation et l’importation agissent directement sur le fichier de données.</translation>
    </message>
    <message>
        <source>Exit codes: 0 done, 1 Vantrel is not running or did not answer, 2 bad input (nothing changed), 3 the request failed.</source>
        <translation>Codes de sortie&#xa0;: 0 terminé, 1 Vantrel ne tourne pas ou n’a pas répondu, 2 saisie incorrecte (rien n’a changé), 3 la requête a échoué.</translation>
    </message>
    <message>
        <source>Vantrel quit before the last step</source>
        <translation>Vantrel s’est arrêté avant la dernière étape</translation>
    </message>
    <message>
        <source>Vantrel is busy; try again in a moment</source>
        <translation>Vantrel est occupé&#xa0;; réessayez dans un instant</translation>
    </message>
    <message>
        <source>Vantrel did not answer</source>
        <translation>Vantrel n’a pas répondu</translation>
    </message>
    <message>
        <source>Vantrel is not running</source>
        <translation>Vantrel ne tourne pas</translation>
    </message>
    <message>
        <source>Vantrel is not running (there is no session bus)</source>
        <translation>Vantrel ne tourne pas (il n’y a pas de bus de session)</translation>
    </message>
    <message>
        <source>Vantrel is running in another session: %1; export or import there, or quit it first</source>
        <extracomment>%1 says why this session cannot hold the data file.</extracomment>
        <translation>Vantrel tourne dans une autre session&#xa0;: %1&#xa0;; exportez ou importez depuis celle-ci, ou quittez-le d’abord</translation>
    </message>
    <message>
        <source>Vantrel is running without a session bus; quit it to export or import</source>
        <translation>Vantrel tourne sans bus de session&#xa0;; quittez-le pour exporter ou importer</translation>
    </message>
    <message>
        <source>Vantrel is starting; try again in a moment</source>
        <translation>Vantrel est en cours de démarrage&#xa0;; réessayez dans un instant</translation>
    </message>
</context>
<context>
    <name>DataTransfer</name>
    <message>
        <source>Another export or import is still running; try again when it has finished.</source>
        <translation>Une autre exportation ou importation est en cours&#xa0;; réessayez lorsqu’elle sera terminée.</translation>
    </message>
    <message>
        <source>Vantrel quit before the transfer had finished.</source>
        <translation>Vantrel s’est arrêté avant la fin du transfert.</translation>
    </message>
    <message>
        <source>The data could not be opened for the transfer: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Les données n’ont pas pu être ouvertes pour le transfert&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a quoted file name, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not export: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Échec de l’exportation&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Exported %1 from %Ln table(s) to %2.</source>
        <extracomment>%1 is a number of rows (&quot;12 rows&quot;), %Ln of tables, %2 a quoted file or folder name.</extracomment>
        <translation>
            <numerusform>Exportation terminée&#xa0;: %1 de %Ln table vers %2.</numerusform>
            <numerusform>Exportation terminée&#xa0;: %1 de %Ln tables vers %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not create the folder %1.</source>
        <extracomment>%1 is a quoted folder name.</extracomment>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>This is not a Vantrel export file.</source>
        <translation>Ce n’est pas un fichier d’exportation Vantrel.</translation>
    </message>
    <message>
        <source>This file was written by a newer Vantrel (format %1); update Vantrel to import it.</source>
        <extracomment>%1 is the file&apos;s format number.</extracomment>
        <translation>Ce fichier a été écrit par un Vantrel plus récent (format %1)&#xa0;; mettez Vantrel à jour pour l’importer.</translation>
    </message>
    <message>
        <source>This file was written by a newer Vantrel (it has %1); update Vantrel to import it.</source>
        <extracomment>%1 is the name of a change to the data&apos;s layout that this version does not know.</extracomment>
        <translation>Ce fichier a été écrit par un Vantrel plus récent (il contient %1)&#xa0;; mettez Vantrel à jour pour l’importer.</translation>
    </message>
    <message>
        <source>Nothing was imported: row %1 of “%2” cannot be kept: %3.</source>
        <extracomment>%1 is a row number, %2 a table&apos;s name, %3 the reason.</extracomment>
        <translation>Rien n’a été importé&#xa0;: la ligne %1 de «&#xa0;%2&#xa0;» ne peut pas être conservée&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Could not read %1: %2.</source>
        <extracomment>%1 is a quoted file name, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible de lire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Nothing was imported: %1 is %2, larger than any Vantrel export can be.</source>
        <extracomment>%1 is a quoted file name, %2 its size, such as &quot;3.2 GB&quot;.</extracomment>
        <translation>Rien n’a été importé&#xa0;: %1 fait %2, plus qu’aucune exportation de Vantrel ne peut faire.</translation>
    </message>
    <message>
        <source>Nothing was imported: %1 is damaged (%2).</source>
        <extracomment>%1 is a quoted file name, %2 what is wrong with it (in English).</extracomment>
        <translation>Rien n’a été importé&#xa0;: %1 est endommagé (%2).</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Rien n’a été importé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nothing new to import: all %1 are already here.</source>
        <translation>Rien de nouveau à importer&#xa0;: tout est déjà là (%1).</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>Le fichier ne contient aucune ligne.</translation>
    </message>
    <message>
        <source>Imported %1; %2 already here.</source>
        <extracomment>%1 and %2 are numbers of rows (&quot;12 rows&quot;).</extracomment>
        <translation>Importation terminée&#xa0;: %1&#xa0;; déjà présentes&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Imported %1.</source>
        <extracomment>%1 is a number of rows (&quot;12 rows&quot;).</extracomment>
        <translation>Importation terminée&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <extracomment>A number of table rows, as part of a sentence such as &quot;Imported 12 rows.&quot;</extracomment>
        <translation>
            <numerusform>%Ln ligne</numerusform>
            <numerusform>%Ln lignes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The data folder “%1” is read-only.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Le dossier de données «&#xa0;%1&#xa0;» est en lecture seule.</translation>
    </message>
    <message>
        <source>The database is damaged (%1) and could not be moved aside: %2</source>
        <extracomment>%1 is what is wrong with the file, %2 the system&apos;s reason.</extracomment>
        <translation>La base de données est endommagée (%1) et n’a pas pu être mise de côté&#xa0;: %2</translation>
    </message>
    <message>
        <source>The database was last used by a newer version of Vantrel (%1).</source>
        <extracomment>%1 is the newer version&apos;s number.</extracomment>
        <translation>La base de données a été utilisée en dernier par une version plus récente de Vantrel (%1).</translation>
    </message>
    <message>
        <source>There is no folder for application data (is HOME set?).</source>
        <translation>Il n’y a pas de dossier pour les données d’application (HOME est-il défini&#xa0;?).</translation>
    </message>
    <message>
        <source>The folder “%1” could not be created.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Le dossier «&#xa0;%1&#xa0;» n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The database could not be backed up to “%1”: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>La base de données n’a pas pu être sauvegardée dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>DatabaseAlerts</name>
    <message>
        <source>Update Vantrel to continue</source>
        <translation>Mettez Vantrel à jour pour continuer</translation>
    </message>
    <message>
        <source>Your data was last used by a newer version of Vantrel (%1). This version can&apos;t open it safely. Download the latest version and your data will be right where you left it.</source>
        <extracomment>%1 is the newer version&apos;s number.</extracomment>
        <translation>Vos données ont été utilisées en dernier par une version plus récente de Vantrel (%1). Cette version ne peut pas les ouvrir sans risque. Téléchargez la dernière version et vous retrouverez vos données telles que vous les avez laissées.</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Télécharger la mise à jour</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Vantrel couldn&apos;t open its database</source>
        <translation>Vantrel n’a pas pu ouvrir sa base de données</translation>
    </message>
    <message>
        <source>Vantrel&apos;s data file was damaged</source>
        <translation>Le fichier de données de Vantrel était endommagé</translation>
    </message>
    <message>
        <source>Vantrel could not read it safely and went back to its last backup. Anything added since that backup is not there. The damaged file is kept, unchanged, at “%1”.</source>
        <translation>Vantrel n’a pas pu le lire sans risque et est revenu à sa dernière sauvegarde. Ce qui a été ajouté depuis cette sauvegarde n’y figure pas. Le fichier endommagé est conservé, intact, dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Vantrel could not read it safely and started with an empty one. The damaged file is kept, unchanged, at “%1”.</source>
        <translation>Vantrel n’a pas pu le lire sans risque et a commencé avec un fichier vide. Le fichier endommagé est conservé, intact, dans «&#xa0;%1&#xa0;».</translation>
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
        <translation>%1&#xa0;: du texte est attendu</translation>
    </message>
    <message>
        <source>The %1 must be between %2 and %3, not “%4”</source>
        <extracomment>%1 names what is asked for, such as &quot;count&quot;; %2 and %3 are the limits, %4 what was given.</extracomment>
        <translation>%1 doit être compris entre %2 et %3, et non «&#xa0;%4&#xa0;»</translation>
    </message>
    <message>
        <source>The %1 must be %2 or more, not “%3”</source>
        <extracomment>%1 names what is asked for, such as &quot;clip number&quot;; %2 is the least, %3 what was given.</extracomment>
        <translation>%1 doit valoir au moins %2, et non «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>The %1 must be at most %2, not “%3”</source>
        <extracomment>%1 names what is asked for; %2 is the most, %3 what was given.</extracomment>
        <translation>%1 doit valoir au plus %2, et non «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>The %1 must be a whole number, not “%2”</source>
        <extracomment>%1 names what is asked for; %2 is what was given.</extracomment>
        <translation>%1 doit être un nombre entier, et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>%1 takes %n argument(s), not %2</source>
        <extracomment>%1 is a D-Bus method name, %n how many arguments it takes, %2 how many it got.</extracomment>
        <translation>
            <numerusform>%1 accepte %n argument, et non %2</numerusform>
            <numerusform>%1 accepte %n arguments, et non %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 takes (%2)</source>
        <extracomment>%1 is a D-Bus method name, %2 its D-Bus argument types, such as &quot;si&quot;.</extracomment>
        <translation>%1 accepte (%2)</translation>
    </message>
    <message>
        <source>This build of Vantrel cannot do “%1”</source>
        <extracomment>%1 is a D-Bus method name.</extracomment>
        <translation>Cette version de Vantrel ne sait pas faire «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Which %1? The name is missing</source>
        <extracomment>%1 is the kind of thing named, such as &quot;project&quot; or &quot;habit&quot;.</extracomment>
        <translation>Le nom manque (%1)</translation>
    </message>
    <message>
        <source>No %1 named “%2”</source>
        <extracomment>%1 is the kind of thing named, such as &quot;project&quot; or &quot;habit&quot;; %2 the name given.</extracomment>
        <translation>Aucun élément (%1) ne s’appelle «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Two %1s are named “%2”</source>
        <extracomment>%1 is the kind of thing named, such as &quot;project&quot; or &quot;habit&quot; (add your own plural around it); %2 the name.</extracomment>
        <translation>Deux éléments (%1) s’appellent «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Three %1s are named “%2”</source>
        <extracomment>%1 is the kind of thing named, such as &quot;project&quot; or &quot;habit&quot;; %2 the name.</extracomment>
        <translation>Trois éléments (%1) s’appellent «&#xa0;%2&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>%n %1s are named “%2”</source>
        <extracomment>%n is how many, at least four; %1 the kind of thing named, such as &quot;project&quot;; %2 the name.</extracomment>
        <translation>
            <numerusform>%n élément (%1) s’appelle «&#xa0;%2&#xa0;»</numerusform>
            <numerusform>%n éléments (%1) s’appellent «&#xa0;%2&#xa0;»</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 says that more than one has the name, %2 lists them, separated by &quot;; &quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1. Rename one in the panel first</source>
        <extracomment>%1 says that more than one has the name (and which).</extracomment>
        <translation>%1. Renommez d’abord l’un d’eux dans le panneau</translation>
    </message>
</context>
<context>
    <name>FolderSwap</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Le dossier %1 n’existe pas.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Le dossier %1 n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The link %1 could not be copied.</source>
        <translation>Le lien %1 n’a pas pu être copié.</translation>
    </message>
    <message>
        <source>%1 could not be copied: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 n’a pas pu être copié&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 could not be replaced: %2.</source>
        <extracomment>%1 is a path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 n’a pas pu être remplacé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The existing %1 could not be moved aside: %2.</source>
        <extracomment>%1 is a path, %2 the system&apos;s reason.</extracomment>
        <translation>L’élément existant %1 n’a pas pu être mis de côté&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The new copy could not be put at %1: %2.</source>
        <extracomment>%1 is a path, %2 the system&apos;s reason.</extracomment>
        <translation>La nouvelle copie n’a pas pu être placée dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The new copy could not be put at %1.</source>
        <translation>La nouvelle copie n’a pas pu être placée dans %1.</translation>
    </message>
</context>
<context>
    <name>GnomeShellWorkspace</name>
    <message>
        <source>Screen time on GNOME needs the Vantrel Frontmost extension: turn it on in the Extensions app (or run “gnome-extensions enable vantrel-frontmost@vantrel.org”).</source>
        <extracomment>&quot;Vantrel Frontmost&quot; is the extension&apos;s name; the command in quotes stays as it is.</extracomment>
        <translation>Sous GNOME, le temps d’écran a besoin de l’extension Vantrel Frontmost&#xa0;: activez-la dans l’application Extensions (ou lancez «&#xa0;gnome-extensions enable vantrel-frontmost@vantrel.org&#xa0;»).</translation>
    </message>
    <message>
        <source>Screen time on GNOME needs the Vantrel Frontmost extension, which is not installed: install Vantrel&apos;s package, then turn the extension on in the Extensions app.</source>
        <extracomment>&quot;Vantrel Frontmost&quot; is the extension&apos;s name.</extracomment>
        <translation>Sous GNOME, le temps d’écran a besoin de l’extension Vantrel Frontmost, qui n’est pas installée&#xa0;: installez le paquet de Vantrel, puis activez l’extension dans l’application Extensions.</translation>
    </message>
    <message>
        <source>Screen time cannot see which application is in front: GNOME Shell is not running in this session.</source>
        <translation>Le temps d’écran ne peut pas voir quelle application est au premier plan&#xa0;: GNOME Shell ne tourne pas dans cette session.</translation>
    </message>
</context>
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
    <name>HydrationCommands</name>
    <message>
        <source>Log water: 250ml, 0.5l or 8oz (a bare number is in the tab&apos;s unit), or one glass</source>
        <extracomment>Help of &quot;vantrel water [AMOUNT]&quot;; the units after the numbers are read as typed and stay as they are</extracomment>
        <translation>Ajouter de l’eau&#xa0;: 250ml, 0,5l ou 8oz (un nombre seul est dans l’unité de l’onglet), ou un verre</translation>
    </message>
    <message>
        <source>Logged %1 · %2 of %3 today</source>
        <extracomment>Printed by &quot;vantrel water&quot;; %1 is the amount logged, %2 today&apos;s total, %3 the goal (&quot;250 ml&quot;, &quot;1.2 L&quot;, &quot;2.5 L&quot;)</extracomment>
        <translation>Ajouté&#xa0;: %1 · %2 sur %3 aujourd’hui</translation>
    </message>
</context>
<context>
    <name>HydrationFeature</name>
    <message>
        <source>Hydration</source>
        <extracomment>The water intake tool&apos;s name, on its tab</extracomment>
        <translation>Hydratation</translation>
    </message>
    <message>
        <source>Hydration goal</source>
        <extracomment>What a habit can follow: the days the water goal was met</extracomment>
        <translation>Objectif d’hydratation</translation>
    </message>
    <message>
        <source>your Hydration goal</source>
        <extracomment>Where a habit&apos;s target comes from, said in the habit&apos;s settings after &quot;uses&quot;</extracomment>
        <translation>votre objectif d’hydratation</translation>
    </message>
    <message>
        <source>Water</source>
        <extracomment>Label of the water line in &quot;vantrel today&quot;</extracomment>
        <translation>Eau</translation>
    </message>
    <message>
        <source>%1 ml</source>
        <extracomment>Water drunk today in millilitres, in &quot;vantrel today&quot;</extracomment>
        <translation>%1 ml</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Water drunk today against the goal, in &quot;vantrel today&quot;: &quot;550 ml of 2.5 L&quot;</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 of %2 ml</source>
        <extracomment>Water drunk today against the goal in millilitres, in &quot;vantrel today&quot;: &quot;550 ml of 2500 ml&quot;</extracomment>
        <translation>%1 sur %2 ml</translation>
    </message>
</context>
<context>
    <name>HydrationRecords</name>
    <message>
        <source>The amount must be above zero, not %1 ml</source>
        <extracomment>Refusal of a drink given on the command line or found in an imported file; %1 is a number of millilitres</extracomment>
        <translation>La quantité doit être supérieure à zéro, pas %1 ml</translation>
    </message>
    <message>
        <source>One drink is at most %1 ml (5 L), not %2 ml</source>
        <extracomment>Refusal of a drink given on the command line or found in an imported file; %1 is 5000, %2 the amount given</extracomment>
        <translation>Une boisson fait au plus %1 ml (5 l), pas %2 ml</translation>
    </message>
    <message>
        <source>the amount “%1” is not a whole number of millilitres</source>
        <extracomment>Why a row of an imported file is refused, completed into a longer sentence (so it starts in lower case); %1 is the value found</extracomment>
        <translation>la quantité «&#xa0;%1&#xa0;» n’est pas un nombre entier de millilitres</translation>
    </message>
</context>
<context>
    <name>HydrationView</name>
    <message>
        <source>Logged %1, %2</source>
        <extracomment>Said by a screen reader after logging; %1 is the amount (&quot;250 ml&quot;), %2 today&apos;s total against the goal (&quot;1.2 of 2.5 litres&quot;)</extracomment>
        <translation>Ajouté&#xa0;: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>Last 7 days: goal met on %n day(s)</source>
        <extracomment>Name of the week chart for a screen reader</extracomment>
        <translation>
            <numerusform>7 derniers jours&#xa0;: objectif atteint %n jour</numerusform>
            <numerusform>7 derniers jours&#xa0;: objectif atteint %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2, goal met</source>
        <extracomment>One day of the week chart for a screen reader; %1 is the short weekday, %2 the amount drunk</extracomment>
        <translation>%1 %2, objectif atteint</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>weekday and amount</comment>
        <extracomment>One day of the week chart for a screen reader; %1 is the short weekday, %2 the amount drunk</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Water today</source>
        <translation>Eau aujourd’hui</translation>
    </message>
    <message>
        <source>Today %1</source>
        <extracomment>Today&apos;s total for a screen reader; %1 is the amount (&quot;1.2 L&quot;)</extracomment>
        <translation>Aujourd’hui %1</translation>
    </message>
    <message>
        <source>of %1</source>
        <extracomment>Under today&apos;s total: the daily goal, such as &quot;of 2.5 L&quot;</extracomment>
        <translation>sur %1</translation>
    </message>
    <message>
        <source>%1 of the goal</source>
        <extracomment>%1 is a percentage such as &quot;56%&quot;</extracomment>
        <translation>%1 de l’objectif</translation>
    </message>
    <message>
        <source>behind pace</source>
        <extracomment>Under the total: less was drunk than by this time of day the goal asks for</extracomment>
        <translation>en retard</translation>
    </message>
    <message>
        <source>on pace</source>
        <extracomment>Under the total: as much was drunk as by this time of day the goal asks for</extracomment>
        <translation>dans les temps</translation>
    </message>
    <message>
        <source>Log a glass</source>
        <translation>Ajouter un verre</translation>
    </message>
    <message>
        <source>Adds %1</source>
        <extracomment>What a quick button adds; %1 is an amount such as &quot;250 ml&quot;</extracomment>
        <translation>Ajoute %1</translation>
    </message>
    <message>
        <source>Log a large drink</source>
        <translation>Ajouter une grande boisson</translation>
    </message>
    <message>
        <source>Amount to log in %1</source>
        <extracomment>Name of the amount field; %1 is the unit shown (&quot;ml&quot; or &quot;oz&quot;)</extracomment>
        <translation>Quantité à ajouter en %1</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button after the amount field: logs the amount typed</extracomment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Log %1</source>
        <extracomment>%1 is the amount typed, such as &quot;330 ml&quot;</extracomment>
        <translation>Ajouter %1</translation>
    </message>
    <message>
        <source>Log the amount typed</source>
        <translation>Ajouter la quantité saisie</translation>
    </message>
    <message>
        <source>Undo last log</source>
        <translation>Annuler le dernier ajout</translation>
    </message>
    <message>
        <source>Took back the last drink, %1</source>
        <extracomment>Said by a screen reader after the undo button; %1 is today&apos;s total against the goal (&quot;1.2 of 2.5 litres&quot;)</extracomment>
        <translation>Dernière boisson retirée, %1</translation>
    </message>
    <message numerus="yes">
        <source>%n day streak</source>
        <extracomment>Days in a row the water goal was met</extracomment>
        <translation>
            <numerusform>%n jour d’affilée</numerusform>
            <numerusform>%n jours d’affilée</numerusform>
        </translation>
    </message>
    <message>
        <source>· best %1</source>
        <extracomment>After the streak: the longest streak, a number of days</extracomment>
        <translation>· record %1</translation>
    </message>
    <message numerus="yes">
        <source>best %n day(s)</source>
        <extracomment>The longest streak for a screen reader</extracomment>
        <translation>
            <numerusform>record %n jour</numerusform>
            <numerusform>record %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>Name of the choice between the week chart and today&apos;s drinks</extracomment>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Week</source>
        <extracomment>Shows the chart of the last seven days</extracomment>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Today (%1)</source>
        <extracomment>Shows today&apos;s drinks; %1 is how many there are</extracomment>
        <translation>Aujourd’hui (%1)</translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>Shows today&apos;s drinks</extracomment>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Puts back the drink just removed</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Put the drink back</source>
        <translation>Remettre la boisson</translation>
    </message>
    <message>
        <source>Nothing logged today.</source>
        <translation>Rien d’enregistré aujourd’hui.</translation>
    </message>
    <message>
        <source>Today&apos;s drinks</source>
        <translation>Boissons du jour</translation>
    </message>
    <message>
        <source>Scroll today&apos;s drinks</source>
        <translation>Faire défiler les boissons du jour</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>One drink for a screen reader; %1 is the amount, %2 the time (&quot;9:14 AM&quot;)</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Remove this drink</source>
        <translation>Retirer cette boisson</translation>
    </message>
    <message>
        <source>Remove %1 from %2</source>
        <extracomment>%1 is the amount, %2 the time it was drunk (&quot;9:14 AM&quot;)</extracomment>
        <translation>Retirer %1 de %2</translation>
    </message>
    <message>
        <source>Goal</source>
        <extracomment>Short label of the daily water goal setting</extracomment>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Objectif quotidien</translation>
    </message>
    <message>
        <source>Glass</source>
        <extracomment>Short label of the glass size setting</extracomment>
        <translation>Verre</translation>
    </message>
    <message>
        <source>Glass size</source>
        <translation>Taille du verre</translation>
    </message>
    <message>
        <source>Remind</source>
        <extracomment>Short label of the reminder interval setting</extracomment>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A reminder interval; %1 is a number of minutes, &quot;min&quot; their short unit</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Remind every: %1</source>
        <extracomment>%1 is the interval chosen, such as &quot;60 min&quot;</extracomment>
        <translation>Intervalle de rappel&#xa0;: %1</translation>
    </message>
    <message>
        <source>Quiet</source>
        <extracomment>Short label of the quiet hours setting: from one hour to another, no reminders</extracomment>
        <translation>Silence</translation>
    </message>
    <message>
        <source>Quiet from: %1</source>
        <extracomment>Start of the quiet hours; %1 is an hour such as &quot;22:00&quot;</extracomment>
        <translation>Silence à partir de&#xa0;: %1</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Between the two hours of the quiet hours: &quot;22:00 to 8:00&quot;</extracomment>
        <translation>à</translation>
    </message>
    <message>
        <source>Quiet until: %1</source>
        <extracomment>End of the quiet hours; %1 is an hour such as &quot;8:00&quot;</extracomment>
        <translation>Silence jusqu’à&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Ounces</source>
        <extracomment>Switch: amounts in fluid ounces rather than millilitres</extracomment>
        <translation>Onces</translation>
    </message>
</context>
<context>
    <name>KWinWorkspace</name>
    <message>
        <source>Screen time cannot see which application is in front: KWin did not take Vantrel&apos;s window script. Restart Vantrel once Plasma has started.</source>
        <extracomment>KWin and Plasma are names of KDE&apos;s programs.</extracomment>
        <translation>Le temps d’écran ne peut pas voir quelle application est au premier plan&#xa0;: KWin n’a pas accepté le script de fenêtres de Vantrel. Redémarrez Vantrel une fois Plasma démarré.</translation>
    </message>
    <message>
        <source>Screen time cannot see which application is in front: Vantrel&apos;s KWin script is missing from this installation. Reinstall Vantrel.</source>
        <translation>Le temps d’écran ne peut pas voir quelle application est au premier plan&#xa0;: le script KWin de Vantrel manque dans cette installation. Réinstallez Vantrel.</translation>
    </message>
</context>
<context>
    <name>KdeGlobalShortcut</name>
    <message>
        <source>Open or close the panel</source>
        <extracomment>The shortcut&apos;s name in the desktop&apos;s shortcut settings.</extracomment>
        <translation>Ouvrir ou fermer le panneau</translation>
    </message>
</context>
<context>
    <name>LinuxUpdateSystem</name>
    <message>
        <source>No package installer could be started.</source>
        <translation>Aucun installateur de paquets n’a pu être lancé.</translation>
    </message>
    <message>
        <source>The package could not be installed.</source>
        <translation>Le paquet n’a pas pu être installé.</translation>
    </message>
    <message>
        <source>The package could not be installed: %1.</source>
        <translation>Le paquet n’a pas pu être installé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The package installer could not be started.</source>
        <translation>L’installateur de paquets n’a pas pu être lancé.</translation>
    </message>
</context>
<context>
    <name>MoveIntoPlace</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Le dossier %1 n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 n’a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t move Vantrel</source>
        <translation>Impossible de déplacer Vantrel</translation>
    </message>
    <message>
        <source>Copy the Vantrel folder to ~/Applications in your file manager, then open it from there.

%1</source>
        <extracomment>%1 says what went wrong. &quot;~/Applications&quot; is a folder&apos;s name and stays as it is.</extracomment>
        <translation>Copiez le dossier Vantrel dans ~/Applications avec votre gestionnaire de fichiers, puis ouvrez-le depuis cet emplacement.

%1</translation>
    </message>
    <message>
        <source>Vantrel is running from removable media. Moving it to Applications lets you eject it and keeps updates working.</source>
        <translation>Vantrel tourne depuis un support amovible. Le déplacer dans Applications vous permet d’éjecter le support et garde les mises à jour fonctionnelles.</translation>
    </message>
    <message>
        <source>Vantrel is running from your Downloads. Moving it to Applications keeps it in the usual place and keeps updates working.</source>
        <translation>Vantrel tourne depuis vos téléchargements. Le déplacer dans Applications le range à l’endroit habituel et garde les mises à jour fonctionnelles.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason.</extracomment>
        <translation>%1 n’a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>Move Vantrel to your Applications folder?</source>
        <translation>Déplacer Vantrel dans votre dossier Applications&#xa0;?</translation>
    </message>
    <message>
        <source>Move to Applications</source>
        <translation>Déplacer dans Applications</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>The copy in %1 could not be started: %2</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>La copie dans %1 n’a pas pu être lancée&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>NotchMenuPicker</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A screen reader&apos;s name for a menu: what is chosen (%1) and the choice (%2)</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>NotchStepper</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A screen reader&apos;s words for a stepper: what the value is of (%1) and the value (%2)</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <extracomment>The minus button of a stepper; %1 is what it changes (&quot;Glass size&quot;)</extracomment>
        <translation>Diminuer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>The plus button of a stepper; %1 is what it changes (&quot;Glass size&quot;)</extracomment>
        <translation>Augmenter&#xa0;: %1</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Augmenter</translation>
    </message>
</context>
<context>
    <name>NotchTab</name>
    <message>
        <source>Scratchpad</source>
        <extracomment>Tab title: a free-form note</extracomment>
        <translation>Bloc-notes</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <extracomment>Tab title: the clipboard history</extracomment>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Timers</source>
        <extracomment>Tab title: countdown timers</extracomment>
        <translation>Minuteurs</translation>
    </message>
    <message>
        <source>Hours</source>
        <extracomment>Tab title: hours worked on projects</extracomment>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Screen Time</source>
        <extracomment>Tab title: time spent in each application</extracomment>
        <translation>Temps d’écran</translation>
    </message>
    <message>
        <source>Hydration</source>
        <extracomment>Tab title: water drunk today</extracomment>
        <translation>Hydratation</translation>
    </message>
    <message>
        <source>Calories</source>
        <extracomment>Tab title: the calorie budget</extracomment>
        <translation>Calories</translation>
    </message>
    <message>
        <source>Breathe</source>
        <extracomment>Tab title: guided breathing</extracomment>
        <translation>Respirer</translation>
    </message>
    <message>
        <source>Habits</source>
        <extracomment>Tab title: daily habits</extracomment>
        <translation>Habitudes</translation>
    </message>
</context>
<context>
    <name>PanelHeader</name>
    <message>
        <source>A new version is ready to install</source>
        <translation>Une nouvelle version est prête à être installée</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <extracomment>%1 is a version number (&quot;1.4.2&quot;)</extracomment>
        <translation>Mettre à jour vers %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Open the settings window</source>
        <translation>Ouvrir la fenêtre des paramètres</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Tooltip of the button that closes the panel</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the panel</source>
        <translation>Fermer le panneau</translation>
    </message>
</context>
<context>
    <name>PortableUpdate</name>
    <message>
        <source>The folder %1 cannot be written to, so the update cannot be put there.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Le dossier %1 n’est pas accessible en écriture&#xa0;; la mise à jour ne peut donc pas y être placée.</translation>
    </message>
    <message>
        <source>The update archive cannot be read: %1.</source>
        <extracomment>%1 is the reason the unpacking program gave.</extracomment>
        <translation>L’archive de mise à jour ne peut pas être lue&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The update archive is not laid out as a Vantrel folder.</source>
        <translation>L’archive de mise à jour n’est pas organisée comme un dossier Vantrel.</translation>
    </message>
    <message>
        <source>The update archive cannot be unpacked: %1.</source>
        <extracomment>%1 is the reason the unpacking program gave.</extracomment>
        <translation>L’archive de mise à jour ne peut pas être décompressée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The update archive holds no Vantrel program.</source>
        <translation>L’archive de mise à jour ne contient pas de programme Vantrel.</translation>
    </message>
</context>
<context>
    <name>PortalGlobalShortcut</name>
    <message>
        <source>Open or close the Vantrel panel</source>
        <extracomment>The shortcut&apos;s name in the desktop&apos;s shortcut settings.</extracomment>
        <translation>Ouvrir ou fermer le panneau de Vantrel</translation>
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
    <name>ScratchpadCommands</name>
    <message>
        <source>Add a line to the scratchpad</source>
        <translation>Ajouter une ligne au bloc-notes</translation>
    </message>
</context>
<context>
    <name>ScratchpadView</name>
    <message>
        <source>Scratchpad</source>
        <extracomment>A screen reader&apos;s name for the note, as the tab is called</extracomment>
        <translation>Bloc-notes</translation>
    </message>
    <message>
        <source>Scroll the note</source>
        <translation>Faire défiler la note</translation>
    </message>
    <message>
        <source>Scratchpad note</source>
        <translation>Note du bloc-notes</translation>
    </message>
</context>
<context>
    <name>ScreenTimeFeature</name>
    <message>
        <source>Screen time</source>
        <extracomment>Label of a line of &quot;vantrel today&quot;: the time spent at the computer today</extracomment>
        <translation>Temps d’écran</translation>
    </message>
</context>
<context>
    <name>ScreenTimeView</name>
    <message>
        <source>%1 min</source>
        <extracomment>A number of minutes (%1), short: &quot;240 min&quot;</extracomment>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <source>Minutes per day this week, %1 in all</source>
        <extracomment>A screen reader&apos;s name for the chart; %1 is the total (&quot;240 min&quot;)</extracomment>
        <translation>Minutes par jour cette semaine, %1 au total</translation>
    </message>
    <message>
        <source>Minutes per hour today, %1 in all</source>
        <translation>Minutes par heure aujourd’hui, %1 au total</translation>
    </message>
    <message>
        <source>Minutes per day this week in %1, %2 in all</source>
        <extracomment>A screen reader&apos;s name for the chart of one application (%1); %2 is the total (&quot;60 min&quot;)</extracomment>
        <translation>Minutes par jour cette semaine dans %1, %2 au total</translation>
    </message>
    <message>
        <source>Minutes per hour today in %1, %2 in all</source>
        <translation>Minutes par heure aujourd’hui dans %1, %2 au total</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>%1: %2 in all</source>
        <extracomment>The total time: the period (%1, &quot;Today&quot;) and the time (&quot;4h 0m&quot;)</extracomment>
        <translation>%1&#xa0;: %2 au total</translation>
    </message>
    <message>
        <source>Nothing tracked yet. Use your computer and come back.</source>
        <translation>Rien n’a encore été mesuré. Utilisez votre ordinateur et revenez plus tard.</translation>
    </message>
    <message>
        <source>%1% of the time</source>
        <extracomment>%1 is a whole number: the application&apos;s share of all the time</extracomment>
        <translation>%1&#xa0;% du temps</translation>
    </message>
    <message>
        <source>Period</source>
        <extracomment>A screen reader&apos;s name for the choice between today and this week</extracomment>
        <translation>Période</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>Minutes, short, after the numbers on the chart&apos;s axis</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>Showing %1</source>
        <translation>Affichage&#xa0;: %1</translation>
    </message>
    <message>
        <source>Showing every application</source>
        <translation>Affichage de toutes les applications</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Seconds</source>
        <extracomment>What the delay sliders count in</extracomment>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Opening</source>
        <extracomment>Settings section: how the panel opens and closes</extracomment>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Open on hover</source>
        <translation>Ouvrir au survol</translation>
    </message>
    <message>
        <source>Open the panel when the pointer rests on the notch</source>
        <translation>Ouvrir le panneau quand le pointeur s’arrête sur l’encoche</translation>
    </message>
    <message>
        <source>Open delay</source>
        <translation>Délai d’ouverture</translation>
    </message>
    <message>
        <source>Close delay</source>
        <translation>Délai de fermeture</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Reduce animation</source>
        <translation>Réduire les animations</translation>
    </message>
    <message>
        <source>Your desktop asks for less motion</source>
        <translation>Votre bureau demande moins d’animations</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>Panel shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Press the keys…</source>
        <extracomment>On the shortcut button while it waits for keys, or when there is no shortcut (&quot;None&quot;)</extracomment>
        <translation>Appuyez sur les touches…</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no shortcut</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A screen reader&apos;s name for the shortcut button: its label (%1) and the keys (%2)</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Press the keys for the shortcut; Escape cancels, Backspace clears</source>
        <translation>Appuyez sur les touches du raccourci&#xa0;; Échap annule, Retour arrière efface</translation>
    </message>
    <message>
        <source>Press to record other keys</source>
        <translation>Appuyez pour enregistrer d’autres touches</translation>
    </message>
    <message>
        <source>Data</source>
        <extracomment>Settings section: export and import of all data</extracomment>
        <translation>Données</translation>
    </message>
    <message>
        <source>Export Data…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>as JSON</source>
        <extracomment>Completes &quot;Export Data…&quot;: the file format to export in</extracomment>
        <translation>en JSON</translation>
    </message>
    <message>
        <source>as CSV files</source>
        <translation>en fichiers CSV</translation>
    </message>
    <message>
        <source>Export format</source>
        <translation>Format d’exportation</translation>
    </message>
    <message>
        <source>Import Data…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Data transfer</source>
        <extracomment>A screen reader&apos;s name for the progress bar of an export or import</extracomment>
        <translation>Transfert de données</translation>
    </message>
    <message>
        <source>Always use English</source>
        <extracomment>Shown in every language: the texts switch to English at once.</extracomment>
        <translation>Toujours utiliser l’anglais</translation>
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
        <translation>Exporter les données</translation>
    </message>
    <message>
        <source>Vantrel data (*.json)</source>
        <extracomment>&quot;(*.json)&quot; is the file pattern and stays as it is.</extracomment>
        <translation>Données Vantrel (*.json)</translation>
    </message>
    <message>
        <source>Choose a Folder for the CSV Files</source>
        <translation>Choisir un dossier pour les fichiers CSV</translation>
    </message>
    <message>
        <source>Import Data</source>
        <translation>Importer des données</translation>
    </message>
    <message>
        <source>Vantrel data (*.json);;All files (*)</source>
        <extracomment>Two file types; &quot;;;&quot; separates them and the patterns in brackets stay as they are.</extracomment>
        <translation>Données Vantrel (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>another Vantrel (process %1) is using the data in %2</source>
        <extracomment>Part of a sentence; %1 is a process number, %2 a folder&apos;s path.</extracomment>
        <translation>un autre Vantrel (processus %1) utilise les données de %2</translation>
    </message>
    <message>
        <source>another Vantrel (process %1 on %2) is using the data in %3</source>
        <extracomment>Part of a sentence; %1 is a process number, %2 a computer&apos;s name, %3 a folder&apos;s path.</extracomment>
        <translation>un autre Vantrel (processus %1 sur %2) utilise les données de %3</translation>
    </message>
    <message>
        <source>a command kept the data busy for too long</source>
        <extracomment>Part of a sentence.</extracomment>
        <translation>une commande a occupé les données trop longtemps</translation>
    </message>
    <message>
        <source>the name %1 changed hands too often</source>
        <extracomment>Part of a sentence; %1 is a D-Bus name.</extracomment>
        <translation>le nom %1 a changé de détenteur trop souvent</translation>
    </message>
</context>
<context>
    <name>StoreWrites</name>
    <message>
        <source>save the copy</source>
        <extracomment>Completes &quot;Couldn&apos;t …&quot;</extracomment>
        <translation>enregistrer la copie</translation>
    </message>
    <message>
        <source>remove the entry</source>
        <extracomment>Completes &quot;Couldn&apos;t …&quot;</extracomment>
        <translation>supprimer l’entrée</translation>
    </message>
    <message>
        <source>clear the history</source>
        <extracomment>Completes &quot;Couldn&apos;t …&quot;</extracomment>
        <translation>effacer l’historique</translation>
    </message>
    <message>
        <source>bring the clips back</source>
        <translation>restaurer les extraits</translation>
    </message>
    <message>
        <source>save the note</source>
        <extracomment>Completes &quot;Couldn&apos;t …&quot;</extracomment>
        <translation>enregistrer la note</translation>
    </message>
    <message>
        <source>read the usage</source>
        <translation>lire l’utilisation</translation>
    </message>
    <message>
        <source>save the screen time</source>
        <translation>enregistrer le temps d’écran</translation>
    </message>
    <message>
        <source>save the meal</source>
        <translation>enregistrer le repas</translation>
    </message>
    <message>
        <source>save the weigh-in</source>
        <translation>enregistrer la pesée</translation>
    </message>
    <message>
        <source>save today&apos;s budget</source>
        <translation>enregistrer le budget du jour</translation>
    </message>
    <message>
        <source>change the meal</source>
        <translation>modifier le repas</translation>
    </message>
    <message>
        <source>delete the meal</source>
        <translation>supprimer le repas</translation>
    </message>
    <message>
        <source>save the profile</source>
        <translation>enregistrer le profil</translation>
    </message>
    <message>
        <source>delete the weigh-in</source>
        <translation>supprimer la pesée</translation>
    </message>
    <message>
        <source>delete the calorie data</source>
        <translation>supprimer les données de calories</translation>
    </message>
    <message>
        <source>save the habit&apos;s day</source>
        <translation>enregistrer la journée de l’habitude</translation>
    </message>
    <message>
        <source>bring the habit back</source>
        <translation>restaurer l’habitude</translation>
    </message>
    <message>
        <source>save the habit</source>
        <translation>enregistrer l’habitude</translation>
    </message>
    <message>
        <source>archive the habit</source>
        <translation>archiver l’habitude</translation>
    </message>
    <message>
        <source>save the water</source>
        <translation>enregistrer l’eau</translation>
    </message>
    <message>
        <source>take back the water</source>
        <translation>annuler l’eau</translation>
    </message>
    <message>
        <source>remove the drink</source>
        <translation>supprimer la boisson</translation>
    </message>
    <message>
        <source>save the breathing session</source>
        <translation>enregistrer la séance de respiration</translation>
    </message>
    <message>
        <source>start the time entry</source>
        <translation>démarrer l’entrée de temps</translation>
    </message>
    <message>
        <source>end the time entry</source>
        <translation>terminer l’entrée de temps</translation>
    </message>
    <message>
        <source>save the time entry</source>
        <translation>enregistrer l’entrée de temps</translation>
    </message>
    <message>
        <source>add the project</source>
        <translation>ajouter le projet</translation>
    </message>
    <message>
        <source>rename the project</source>
        <translation>renommer le projet</translation>
    </message>
    <message>
        <source>archive the project</source>
        <translation>archiver le projet</translation>
    </message>
    <message>
        <source>drop the away time</source>
        <translation>abandonner le temps d’absence</translation>
    </message>
    <message>
        <source>save the timer session</source>
        <translation>enregistrer la session du minuteur</translation>
    </message>
    <message>
        <source>read the breathing totals</source>
        <translation>lire les totaux de respiration</translation>
    </message>
    <message>
        <source>read the profile</source>
        <translation>lire le profil</translation>
    </message>
    <message>
        <source>read the day&apos;s meals</source>
        <translation>lire les repas du jour</translation>
    </message>
    <message>
        <source>read the meals</source>
        <translation>lire les repas</translation>
    </message>
    <message>
        <source>read the weigh-ins</source>
        <translation>lire les pesées</translation>
    </message>
    <message>
        <source>read the budgets</source>
        <translation>lire les budgets</translation>
    </message>
    <message>
        <source>read the totals</source>
        <translation>lire les totaux</translation>
    </message>
    <message>
        <source>read the habits</source>
        <translation>lire les habitudes</translation>
    </message>
    <message>
        <source>read the last glass</source>
        <translation>lire le dernier verre</translation>
    </message>
    <message>
        <source>read today&apos;s drinks</source>
        <translation>lire les boissons du jour</translation>
    </message>
    <message>
        <source>read the projects</source>
        <translation>lire les projets</translation>
    </message>
    <message>
        <source>read the daily totals</source>
        <translation>lire les totaux quotidiens</translation>
    </message>
</context>
<context>
    <name>TabBarView</name>
    <message>
        <source>Tools</source>
        <extracomment>A screen reader&apos;s name for the row of tab buttons</extracomment>
        <translation>Outils</translation>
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
        <source>× Pomodoro</source>
        <extracomment>What a habit&apos;s target counts, after a number: &quot;4 × Pomodoro&quot; (reads right for any number)</extracomment>
        <translation>× pomodoro</translation>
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
    <name>UpdateController</name>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Update to %1…</source>
        <extracomment>A menu item; %1 is the new version number.</extracomment>
        <translation>Mettre à jour vers %1…</translation>
    </message>
</context>
<context>
    <name>UpdateFeed</name>
    <message>
        <source>The update feed is not a JSON object.</source>
        <translation>La liste des mises à jour n’est pas un objet JSON.</translation>
    </message>
    <message>
        <source>The update feed has no valid version.</source>
        <translation>La liste des mises à jour n’a pas de version valide.</translation>
    </message>
    <message>
        <source>The update feed lists no packages.</source>
        <translation>La liste des mises à jour ne contient aucun paquet.</translation>
    </message>
</context>
<context>
    <name>WeekBarChart</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A bar&apos;s value: the number (%1) and its unit (%2, &quot;ml&quot;, &quot;min&quot;)</extracomment>
        <translation>%1&#xa0;%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>One bar of a chart as a screen reader hears it: its day or hour (%1) and its value (%2)</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
</context>
<context>
    <name>WlrToplevelWorkspace</name>
    <message>
        <source>This compositor does not tell other programs which window is active, so screen time cannot be recorded here; sway, labwc, river and other wlroots compositors do.</source>
        <extracomment>sway, labwc and river are names of programs.</extracomment>
        <translation>Ce compositeur n’indique pas aux autres programmes quelle fenêtre est active&#xa0;; le temps d’écran ne peut donc pas être enregistré ici. sway, labwc, river et les autres compositeurs wlroots le font.</translation>
    </message>
    <message>
        <source>Vantrel could not connect to the Wayland compositor (%1), so screen time cannot be recorded; start Vantrel from within the desktop session.</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Vantrel n’a pas pu se connecter au compositeur Wayland (%1)&#xa0;; le temps d’écran ne peut donc pas être enregistré. Lancez Vantrel depuis la session de bureau.</translation>
    </message>
    <message>
        <source>Vantrel lost its connection to the Wayland compositor (%1); restart Vantrel to record screen time again.</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Vantrel a perdu sa connexion au compositeur Wayland (%1)&#xa0;; redémarrez Vantrel pour enregistrer à nouveau le temps d’écran.</translation>
    </message>
</context>
<context>
    <name>WriteProblem</name>
    <message>
        <source>Dismiss</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Dismiss the message</source>
        <translation>Masquer le message</translation>
    </message>
</context>
<context>
    <name>XdgAutostartLoginItem</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Le dossier %1 n’a pas pu être créé.</translation>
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
    <name>vantrel::CaloriesStore</name>
    <message>
        <source>Meal</source>
        <extracomment>Shown for a meal logged without a name</extracomment>
        <translation>Repas</translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>The day whose meals are shown</extracomment>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <extracomment>The day whose meals are shown</extracomment>
        <translation>Hier</translation>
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
        <translation>≈ %1 perdus</translation>
    </message>
    <message>
        <source>≈ %1 gained</source>
        <extracomment>Body weight a calorie surplus comes to, under it: &quot;≈ 0.1 kg gained&quot;</extracomment>
        <translation>≈ %1 pris</translation>
    </message>
    <message>
        <source>goal reached 🎉</source>
        <extracomment>Under the deficit since the start, in small type, once the goal weight is reached</extracomment>
        <translation>objectif atteint 🎉</translation>
    </message>
    <message>
        <source>log a few more days to project</source>
        <extracomment>Under the deficit since the start, in small type, until a date for the goal weight can be worked out</extracomment>
        <translation>encore quelques jours pour une prévision</translation>
    </message>
    <message>
        <source>goal around %1</source>
        <extracomment>Under the deficit since the start, in small type: when the goal weight is expected; %1 is &quot;12 Aug&quot; or &quot;Mar 2026&quot;</extracomment>
        <translation>objectif vers %1</translation>
    </message>
    <message>
        <source>Remove last weigh-in (%1, %2)</source>
        <extracomment>Tooltip and name of the button that removes the newest weigh-in; %1 is the weight, %2 the day (&quot;9 Mar 2025&quot;)</extracomment>
        <translation>Supprimer la dernière pesée (%1, %2)</translation>
    </message>
</context>
<context>
    <name>vantrel::ClipboardStore</name>
    <message>
        <source>The number of clips must be 1 or more</source>
        <translation>Le nombre d’extraits doit être d’au moins 1</translation>
    </message>
    <message>
        <source>The clipboard history is empty</source>
        <translation>L’historique du presse-papiers est vide</translation>
    </message>
    <message>
        <source>There is no clip %1; the history holds %2</source>
        <translation>Il n’y a pas d’extrait %1&#xa0;; l’historique en contient %2</translation>
    </message>
    <message>
        <source>The clip could not be read back</source>
        <translation>Impossible de relire l’extrait</translation>
    </message>
</context>
<context>
    <name>vantrel::CommandBus</name>
    <message>
        <source>No method %1 in %2 at %3</source>
        <extracomment>%1 is a D-Bus method, %2 a D-Bus interface, %3 an object path.</extracomment>
        <translation>Aucune méthode %1 dans %2 à %3</translation>
    </message>
    <message>
        <source>Too many calls at once; try again in a moment</source>
        <translation>Trop d’appels à la fois&#xa0;; réessayez dans un instant</translation>
    </message>
    <message>
        <source>Vantrel answers only the user it runs for</source>
        <translation>Vantrel ne répond qu’à l’utilisateur pour lequel il tourne</translation>
    </message>
</context>
<context>
    <name>vantrel::DataTransferActions</name>
    <message>
        <source>Exporting…</source>
        <translation>Exportation…</translation>
    </message>
    <message>
        <source>Import “%1” into your Vantrel data? Rows you already have are kept.</source>
        <extracomment>%1 is the name of the file to import</extracomment>
        <translation>Importer «&#xa0;%1&#xa0;» dans vos données Vantrel&#xa0;? Les lignes que vous avez déjà sont conservées.</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importation…</translation>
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
<context>
    <name>vantrel::HydrationStore</name>
    <message>
        <source>Removed %1 from %2</source>
        <extracomment>A drink taken out of today&apos;s list, with a button to put it back; %1 is the amount (&quot;250 ml&quot;), %2 the time it was drunk (&quot;9:14 AM&quot;)</extracomment>
        <translation>Retiré&#xa0;: %1 de %2</translation>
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
        <translation>%1 sur %2 onces</translation>
    </message>
    <message>
        <source>%1 of %2 millilitres</source>
        <extracomment>Water drunk against the goal, read by a screen reader: &quot;250 of 750 millilitres&quot;</extracomment>
        <translation>%1 sur %2 millilitres</translation>
    </message>
    <message>
        <source>%1 of %2 litres</source>
        <extracomment>Water drunk against the goal, read by a screen reader: &quot;1.2 of 2.5 litres&quot;</extracomment>
        <translation>%1 sur %2 litres</translation>
    </message>
    <message>
        <source>%1 litres</source>
        <extracomment>An amount of water read by a screen reader, such as &quot;2.5 litres&quot;</extracomment>
        <translation>%1 litres</translation>
    </message>
    <message numerus="yes">
        <source>%n millilitre(s)</source>
        <extracomment>An amount of water read by a screen reader, such as &quot;250 millilitres&quot;</extracomment>
        <translation>
            <numerusform>%n millilitre</numerusform>
            <numerusform>%n millilitres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>amount of goal</comment>
        <extracomment>Water drunk against the goal, each with its unit, read by a screen reader: &quot;250 millilitres of 2.5 litres&quot;</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Type an amount such as 8, 8 oz, 250 ml or 0.5 l</source>
        <extracomment>Hint at the amount field while ounces are shown; the field reads ml, l and oz after the number, a bare number in ounces</extracomment>
        <translation>Saisissez une quantité, par exemple 8, 8 oz, 250 ml ou 0,5 l</translation>
    </message>
    <message>
        <source>Type an amount such as 250, 250 ml, 0.5 l or 8 oz</source>
        <extracomment>Hint at the amount field while millilitres are shown; the field reads ml, l and oz after the number, a bare number in millilitres</extracomment>
        <translation>Saisissez une quantité, par exemple 250, 250 ml, 0,5 l ou 8 oz</translation>
    </message>
    <message>
        <source>The amount must be above zero</source>
        <translation>La quantité doit être supérieure à zéro</translation>
    </message>
    <message>
        <source>One drink is at least 1 ml</source>
        <translation>Une boisson fait au moins 1 ml</translation>
    </message>
    <message>
        <source>One drink is at most %1 (5 L), not %2 %3</source>
        <extracomment>%1 is the largest drink (&quot;5000 ml&quot; or &quot;169 oz&quot;), %2 the number typed, %3 its unit as typed (&quot;ml&quot;, &quot;l&quot;, &quot;oz&quot;)</extracomment>
        <translation>Une boisson fait au plus %1 (5 l), pas %2 %3</translation>
    </message>
    <message>
        <source>The water could not be saved yet (%1); Vantrel keeps it and tries again</source>
        <extracomment>%1 says why the database refused it</extracomment>
        <translation>L’eau n’a pas encore pu être enregistrée (%1)&#xa0;; Vantrel la garde et réessaiera</translation>
    </message>
    <message>
        <source>You&apos;re behind pace today. Time for a glass.</source>
        <extracomment>Water reminder while less was drunk than by now the day&apos;s goal asks for</extracomment>
        <translation>Vous êtes en retard aujourd’hui. C’est l’heure d’un verre.</translation>
    </message>
    <message>
        <source>Time for a glass of water.</source>
        <extracomment>Water reminder</extracomment>
        <translation>C’est l’heure d’un verre d’eau.</translation>
    </message>
    <message>
        <source>Log a glass</source>
        <extracomment>Button on the water reminder: adds one glass of the size set in the tab</extracomment>
        <translation>Ajouter un verre</translation>
    </message>
    <message>
        <source>Log a glass (%1)</source>
        <extracomment>Button on the water reminder; %1 is the glass size (&quot;250 ml&quot;)</extracomment>
        <translation>Ajouter un verre (%1)</translation>
    </message>
    <message>
        <source>Snooze %1 min</source>
        <extracomment>Button on the water reminder; %1 is a number of minutes, &quot;min&quot; their short unit</extracomment>
        <translation>Rappeler dans %1 min</translation>
    </message>
    <message>
        <source>Hydration</source>
        <extracomment>Title of the water reminder notification, the tool&apos;s name</extracomment>
        <translation>Hydratation</translation>
    </message>
    <message>
        <source>Break time. Drink something.</source>
        <extracomment>Water reminder sent when a timer&apos;s break starts</extracomment>
        <translation>C’est la pause. Buvez quelque chose.</translation>
    </message>
</context>
<context>
    <name>vantrel::ProfileForm</name>
    <message>
        <source>Enter your age in whole years.</source>
        <translation>Saisissez votre âge en années entières.</translation>
    </message>
    <message>
        <source>Age must be from %1 to %2.</source>
        <extracomment>%1 and %2 are ages in years</extracomment>
        <translation>L’âge doit être compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Enter your height in feet and inches.</source>
        <translation>Saisissez votre taille en pieds et pouces.</translation>
    </message>
    <message>
        <source>Enter your height in centimetres.</source>
        <translation>Saisissez votre taille en centimètres.</translation>
    </message>
    <message>
        <source>Height must be from %1 to %2 cm.</source>
        <extracomment>%1 and %2 are heights in centimetres</extracomment>
        <translation>La taille doit être comprise entre %1 et %2 cm.</translation>
    </message>
    <message>
        <source>Height must be from %1 ft %2 in to %3 ft %4 in.</source>
        <extracomment>Feet (ft) and inches (in): from 3 ft 4 in to 8 ft 2 in</extracomment>
        <translation>La taille doit être comprise entre %1 ft %2 in et %3 ft %4 in.</translation>
    </message>
    <message>
        <source>Enter your goal as a number.</source>
        <translation>Saisissez votre objectif sous forme de nombre.</translation>
    </message>
    <message>
        <source>Enter your weight as a number.</source>
        <translation>Saisissez votre poids sous forme de nombre.</translation>
    </message>
    <message>
        <source>Goal must be from %1 to %2 lb.</source>
        <extracomment>%1 and %2 are weights in pounds</extracomment>
        <translation>L’objectif doit être compris entre %1 et %2 lb.</translation>
    </message>
    <message>
        <source>Weight must be from %1 to %2 lb.</source>
        <extracomment>%1 and %2 are weights in pounds</extracomment>
        <translation>Le poids doit être compris entre %1 et %2 lb.</translation>
    </message>
    <message>
        <source>Goal must be from %1 to %2 kg.</source>
        <extracomment>%1 and %2 are weights in kilograms</extracomment>
        <translation>L’objectif doit être compris entre %1 et %2 kg.</translation>
    </message>
    <message>
        <source>Weight must be from %1 to %2 kg.</source>
        <extracomment>%1 and %2 are weights in kilograms</extracomment>
        <translation>Le poids doit être compris entre %1 et %2 kg.</translation>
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
        <translation>Votre objectif est au-dessus de votre poids, mais le rythme est réglé pour perdre du poids.</translation>
    </message>
    <message>
        <source>Your goal is below your weight, but the pace is set to gain.</source>
        <translation>Votre objectif est en dessous de votre poids, mais le rythme est réglé pour prendre du poids.</translation>
    </message>
    <message>
        <source>Budget is held at %1 kcal, the minimum. A slower pace would match your numbers better.</source>
        <extracomment>%1 is the lowest daily budget, 1000</extracomment>
        <translation>Le budget est maintenu au minimum de %1 kcal. Un rythme plus lent conviendrait mieux à vos valeurs.</translation>
    </message>
    <message>
        <source>Maintain</source>
        <extracomment>Pace in the calorie profile: keep the weight as it is</extracomment>
        <translation>Maintenir</translation>
    </message>
    <message>
        <source>Lose %1/wk</source>
        <extracomment>Pace in the calorie profile; %1 is a weight such as &quot;0.5 kg&quot;, &quot;/wk&quot; short for &quot;a week&quot;</extracomment>
        <translation>Perdre %1/sem.</translation>
    </message>
    <message>
        <source>Gain %1/wk</source>
        <extracomment>Pace in the calorie profile; %1 is a weight such as &quot;0.5 kg&quot;, &quot;/wk&quot; short for &quot;a week&quot;</extracomment>
        <translation>Prendre %1/sem.</translation>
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
    <name>vantrel::ScratchpadStore</name>
    <message>
        <source>The line to add is empty</source>
        <translation>La ligne à ajouter est vide</translation>
    </message>
    <message>
        <source>The line to add has %1 characters; at most %2 are added at once</source>
        <extracomment>%1 and %2 are numbers of characters; %1 is always more than %2</extracomment>
        <translation>La ligne à ajouter compte %1 caractères&#xa0;; %2 au plus sont ajoutés à la fois</translation>
    </message>
    <message>
        <source>The scratchpad holds %1 characters; lines are added only while it stays within %2</source>
        <extracomment>%1 and %2 are numbers of characters</extracomment>
        <translation>Le bloc-notes contient %1 caractères&#xa0;; des lignes ne sont ajoutées que tant qu’il n’en dépasse pas %2</translation>
    </message>
    <message>
        <source>The line was added but could not be saved yet: %1</source>
        <extracomment>%1 is the reason (&quot;the data file is read-only&quot;)</extracomment>
        <translation>La ligne a été ajoutée mais n’a pas encore pu être enregistrée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>vantrel::SettingsWindow</name>
    <message>
        <source>Vantrel Settings</source>
        <translation>Paramètres de Vantrel</translation>
    </message>
</context>
<context>
    <name>vantrel::ShortcutSetting</name>
    <message>
        <source>Press the keys; Escape cancels, Backspace clears.</source>
        <translation>Appuyez sur les touches&#xa0;; Échap annule, Retour arrière efface.</translation>
    </message>
    <message>
        <source>No shortcut: the panel opens from the tray icon or when the pointer rests on it.</source>
        <translation>Aucun raccourci&#xa0;: le panneau s’ouvre depuis l’icône de la zone de notification ou quand le pointeur s’y arrête.</translation>
    </message>
    <message>
        <source>Waiting for the desktop to accept it…</source>
        <translation>En attente de l’accord du bureau…</translation>
    </message>
    <message>
        <source>Opens and closes the panel from any application.</source>
        <translation>Ouvre et ferme le panneau depuis n’importe quelle application.</translation>
    </message>
    <message>
        <source>Another program already uses this shortcut: choose another.</source>
        <translation>Un autre programme utilise déjà ce raccourci&#xa0;: choisissez-en un autre.</translation>
    </message>
    <message>
        <source>The desktop did not accept this shortcut: choose another.</source>
        <translation>Le bureau n’a pas accepté ce raccourci&#xa0;: choisissez-en un autre.</translation>
    </message>
    <message>
        <source>This desktop does not let applications have a shortcut: add one in its keyboard settings that runs “vantrel toggle”.</source>
        <extracomment>&quot;vantrel toggle&quot; is a command to type as it is: keep it untranslated</extracomment>
        <translation>Ce bureau ne permet pas aux applications d’avoir un raccourci&#xa0;: ajoutez-en un dans ses paramètres du clavier qui exécute «&#xa0;vantrel toggle&#xa0;».</translation>
    </message>
</context>
<context>
    <name>vantrel::StoreWrites</name>
    <message>
        <source>Couldn&apos;t %1 — %2.</source>
        <extracomment>%1 is what was not done, from the context StoreWrites (&quot;save the note&quot;): translate both so they make one sentence (German: &quot;%1 fehlgeschlagen&quot; with &quot;Speichern der Notiz&quot;; French: &quot;Impossible de %1&quot; with &quot;enregistrer la note&quot;); %2 is the reason (&quot;the data file is read-only&quot;)</extracomment>
        <translation>Impossible de %1 — %2.</translation>
    </message>
    <message>
        <source>Couldn&apos;t %1 yet — %2. It is kept and tried again.</source>
        <extracomment>%1 is what was not done, from the context StoreWrites (&quot;save the note&quot;), as in the sentence before; %2 is the reason (&quot;the data file is read-only&quot;)</extracomment>
        <translation>Impossible de %1 pour l’instant — %2. L’entrée est conservée et sera réessayée.</translation>
    </message>
    <message numerus="yes">
        <source>Couldn&apos;t save %n entries yet — %1. They are kept and tried again.</source>
        <extracomment>%1 is the reason (&quot;the data file is read-only&quot;)</extracomment>
        <translation>
            <numerusform>Impossible d’enregistrer %n entrée pour l’instant — %1. Elle est conservée et sera réessayée.</numerusform>
            <numerusform>Impossible d’enregistrer %n entrées pour l’instant — %1. Elles sont conservées et seront réessayées.</numerusform>
        </translation>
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
<context>
    <name>vantrel::TrayIcon</name>
    <message>
        <source>Open Vantrel</source>
        <translation>Ouvrir Vantrel</translation>
    </message>
    <message>
        <source>Vantrel %1</source>
        <extracomment>The menu&apos;s title line; %1 is the version number.</extracomment>
        <translation>Vantrel %1</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Quit Vantrel</source>
        <translation>Quitter Vantrel</translation>
    </message>
</context>
<context>
    <name>vantrel::UpdateController</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Vantrel %1 is installed and restarts when your breathing session ends.</source>
        <extracomment>%1 is the new version number.</extracomment>
        <translation>Vantrel %1 est installé et redémarrera à la fin de votre séance de respiration.</translation>
    </message>
    <message>
        <source>Updates are not set up for this build of Vantrel.</source>
        <translation>Les mises à jour ne sont pas configurées pour cette version de Vantrel.</translation>
    </message>
    <message>
        <source>This copy of Vantrel runs from a build folder, which is not updated.</source>
        <translation>Cette copie de Vantrel tourne depuis un dossier de compilation, qui n’est pas mis à jour.</translation>
    </message>
    <message>
        <source>This copy of Vantrel was not installed from a package or the portable archive, so it cannot update itself.</source>
        <translation>Cette copie de Vantrel n’a été installée ni depuis un paquet ni depuis l’archive portable&#xa0;; elle ne peut donc pas se mettre à jour elle-même.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Échec de la recherche de mises à jour</translation>
    </message>
    <message>
        <source>You’re up to date</source>
        <translation>Vantrel est à jour</translation>
    </message>
    <message>
        <source>Vantrel %1 is not available for this kind of installation yet.</source>
        <extracomment>%1 is a version number.</extracomment>
        <translation>Vantrel %1 n’est pas encore disponible pour ce type d’installation.</translation>
    </message>
    <message>
        <source>Vantrel %1 is the newest version.</source>
        <translation>Vantrel %1 est la version la plus récente.</translation>
    </message>
    <message>
        <source>Downloading Vantrel %1…</source>
        <extracomment>%1 is the new version number.</extracomment>
        <translation>Téléchargement de Vantrel %1…</translation>
    </message>
    <message>
        <source>The downloaded update is not signed by Vantrel’s developers, so it was deleted. Your copy of Vantrel has not been changed.</source>
        <translation>La mise à jour téléchargée n’est pas signée par les développeurs de Vantrel&#xa0;; elle a donc été supprimée. Votre copie de Vantrel n’a pas été modifiée.</translation>
    </message>
    <message>
        <source>Installing Vantrel %1…</source>
        <extracomment>%1 is the new version number.</extracomment>
        <translation>Installation de Vantrel %1…</translation>
    </message>
    <message>
        <source>%1 Your copy of Vantrel has not been changed.</source>
        <extracomment>%1 says what went wrong, as a whole sentence.</extracomment>
        <translation>%1 Votre copie de Vantrel n’a pas été modifiée.</translation>
    </message>
    <message>
        <source>The update is open in your software installer. Once it is installed, quit Vantrel and open it again.</source>
        <translation>La mise à jour est ouverte dans votre installateur de logiciels. Une fois installée, quittez Vantrel et rouvrez-le.</translation>
    </message>
    <message>
        <source>The update was not installed.</source>
        <translation>La mise à jour n’a pas été installée.</translation>
    </message>
    <message>
        <source>Vantrel was updated but could not restart itself. Quit Vantrel and open it again.</source>
        <translation>Vantrel a été mis à jour mais n’a pas pu redémarrer. Quittez Vantrel et rouvrez-le.</translation>
    </message>
    <message>
        <source>Vantrel restarts when your breathing session ends.</source>
        <translation>Vantrel redémarrera à la fin de votre séance de respiration.</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
</context>
<context>
    <name>vantrel::UpdateDialogs</name>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Vantrel %1 is available — you have %2.</source>
        <extracomment>%1 is the new version number, %2 the one installed.</extracomment>
        <translation>Vantrel %1 est disponible — vous avez la version %2.</translation>
    </message>
    <message>
        <source>Would you like to install it now? Vantrel restarts to finish.</source>
        <translation>Voulez-vous l’installer maintenant&#xa0;? Vantrel redémarrera pour terminer.</translation>
    </message>
    <message>
        <source>Release notes</source>
        <extracomment>A link to the page that says what is new in the offered version.</extracomment>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>Install and Relaunch</source>
        <translation>Installer et redémarrer</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Ignorer cette version</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Me le rappeler plus tard</translation>
    </message>
</context>
<context>
    <name>vantrel::UpdateFetcher</name>
    <message>
        <source>The update server answered %1 %2.</source>
        <extracomment>%1 is an HTTP status number, %2 the server&apos;s own words for it.</extracomment>
        <translation>Le serveur de mises à jour a répondu %1 %2.</translation>
    </message>
    <message>
        <source>The update server stopped answering.</source>
        <translation>Le serveur de mises à jour ne répond plus.</translation>
    </message>
    <message>
        <source>The update server could not be reached: %1.</source>
        <extracomment>%1 is the network&apos;s reason.</extracomment>
        <translation>Le serveur de mises à jour est injoignable&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The update feed is too large to be one.</source>
        <translation>La liste des mises à jour est trop volumineuse pour en être une.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The update cannot be saved: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>La mise à jour ne peut pas être enregistrée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The download came to %1, not the %2 the update feed gives.</source>
        <translation>Le téléchargement fait %1, et non les %2 annoncés par la liste des mises à jour.</translation>
    </message>
    <message>
        <source>The download is larger than the %1 the update feed gives.</source>
        <extracomment>%1 is a size, such as &quot;12.4 MB&quot;.</extracomment>
        <translation>Le téléchargement dépasse les %1 annoncés par la liste des mises à jour.</translation>
    </message>
    <message>
        <source>There is not enough disk space to download the update.</source>
        <translation>L’espace disque est insuffisant pour télécharger la mise à jour.</translation>
    </message>
</context>
</TS>
