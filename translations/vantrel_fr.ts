<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
</TS>
