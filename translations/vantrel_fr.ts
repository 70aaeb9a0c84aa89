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
    <name>SettingsView</name>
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
