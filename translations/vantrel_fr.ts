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
    <name>XdgAutostartLoginItem</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Le dossier %1 n’a pas pu être créé.</translation>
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
    <name>vantrel::SettingsWindow</name>
    <message>
        <source>Vantrel Settings</source>
        <translation>Paramètres de Vantrel</translation>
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
