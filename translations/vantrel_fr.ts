<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
</TS>
