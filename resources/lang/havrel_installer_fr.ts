<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BackupArchive</name>
    <message>
        <source>This archive is refused: it has a path outside its own folder (%1).</source>
        <translation>Cette archive est refusée : elle contient un chemin hors de son propre dossier (%1).</translation>
    </message>
    <message>
        <source>%1 is larger than the 2 MiB allowed in a backup.</source>
        <translation>%1 dépasse les 2 Mio autorisés dans une sauvegarde.</translation>
    </message>
    <message>
        <source>%1 cannot be read from this archive.</source>
        <translation>%1 ne peut pas être lu dans cette archive.</translation>
    </message>
    <message>
        <source>%1 is damaged in this archive.</source>
        <translation>%1 est endommagé dans cette archive.</translation>
    </message>
    <message>
        <source>This archive is larger than the 8 MiB allowed for a backup.</source>
        <translation>Cette archive dépasse les 8 Mio autorisés pour une sauvegarde.</translation>
    </message>
    <message>
        <source>This file cannot be read as a zip archive.</source>
        <translation>Ce fichier ne peut pas être lu comme une archive zip.</translation>
    </message>
    <message>
        <source>This archive holds more than the %1 entries allowed in a backup.</source>
        <translation>Cette archive contient plus que les %1 entrées autorisées dans une sauvegarde.</translation>
    </message>
    <message>
        <source>This archive is refused: %1 is encrypted.</source>
        <translation>Cette archive est refusée : %1 est chiffré.</translation>
    </message>
    <message>
        <source>This archive holds %1 twice: there is no telling which one to open.</source>
        <translation>Cette archive contient %1 deux fois : impossible de savoir lequel ouvrir.</translation>
    </message>
    <message>
        <source>This archive holds two project folders: there is no telling which one to open.</source>
        <translation>Cette archive contient deux dossiers de projet : impossible de savoir lequel ouvrir.</translation>
    </message>
    <message>
        <source>This archive is not a Havrel backup: %1 is missing.</source>
        <translation>Cette archive n&apos;est pas une sauvegarde Havrel : %1 est absent.</translation>
    </message>
    <message>
        <source>%1 in this archive is not a valid Havrel project file.</source>
        <translation>%1 dans cette archive n&apos;est pas un fichier de projet Havrel valide.</translation>
    </message>
    <message>
        <source>The project could not be written to %1.</source>
        <translation>Le projet n&apos;a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <source>This folder is temporary: it is deleted when the installer closes. Choose another folder.</source>
        <translation>Ce dossier est temporaire : il est supprimé à la fermeture de l&apos;installeur. Choisissez un autre dossier.</translation>
    </message>
</context>
<context>
    <name>ClearLineEdit</name>
    <message>
        <source>Clear text</source>
        <translation>Effacer le texte</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filtrer...</translation>
    </message>
</context>
<context>
    <name>ClimateProgram</name>
    <message>
        <source>Heating level %1 setpoint</source>
        <translation>Consigne du niveau de chauffage %1</translation>
    </message>
    <message>
        <source>Heating level %1</source>
        <translation>Niveau de chauffage %1</translation>
    </message>
    <message>
        <source>Cooling level %1 setpoint</source>
        <translation>Consigne du niveau de refroidissement %1</translation>
    </message>
    <message>
        <source>Cooling level %1</source>
        <translation>Niveau de refroidissement %1</translation>
    </message>
    <message>
        <source>Heating default setpoint</source>
        <translation>Consigne de chauffage par défaut</translation>
    </message>
    <message>
        <source>Cooling default setpoint</source>
        <translation>Consigne de refroidissement par défaut</translation>
    </message>
    <message>
        <source>Cooling off by default</source>
        <translation>Refroidissement arrêté par défaut</translation>
    </message>
    <message>
        <source>Program enabled</source>
        <translation>Programme activé</translation>
    </message>
    <message>
        <source>%1 active</source>
        <translation>%1 actif</translation>
    </message>
</context>
<context>
    <name>DeviceCommandForm</name>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Target temperature</source>
        <translation>Température de consigne</translation>
    </message>
    <message>
        <source>Low target</source>
        <translation>Consigne basse</translation>
    </message>
    <message>
        <source>High target</source>
        <translation>Consigne haute</translation>
    </message>
    <message>
        <source>Fan mode</source>
        <translation>Mode de ventilation</translation>
    </message>
    <message>
        <source>Swing mode</source>
        <translation>Mode d&apos;oscillation</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Chauffage</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Dry</source>
        <translation>Déshumidification</translation>
    </message>
    <message>
        <source>Fan only</source>
        <translation>Ventilation seule</translation>
    </message>
    <message>
        <source>The value %1 is outside the bounds of this device (%2 to %3). It is kept as is unless you change it.</source>
        <translation>La valeur %1 est hors des limites de cet appareil (%2 à %3). Elle est gardée telle quelle tant que vous ne la changez pas.</translation>
    </message>
    <message>
        <source>%1 is not in the %2 param of this device.</source>
        <translation>%1 n&apos;est pas dans le paramètre %2 de cet appareil.</translation>
    </message>
    <message>
        <source>%1 is not offered by default with the %2 link and no modes param.</source>
        <translation>%1 n&apos;est pas proposé par défaut avec le lien %2 sans paramètre modes.</translation>
    </message>
    <message>
        <source>%1 needs %2, which this device does not offer.</source>
        <translation>%1 a besoin de %2, que cet appareil ne propose pas.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>%1 needs the link %2, which this device lacks or cannot write.</source>
        <translation>%1 a besoin du lien %2, qui manque à cet appareil ou n&apos;est pas inscriptible.</translation>
    </message>
    <message>
        <source>%1 is not a documented value of %2.</source>
        <translation>%1 n&apos;est pas une valeur documentée de %2.</translation>
    </message>
    <message>
        <source>It is kept as is unless you change it.</source>
        <translation>Elle est gardée telle quelle tant que vous ne la changez pas.</translation>
    </message>
    <message>
        <source>No field to offer: this device has no linked IO to command yet.</source>
        <translation>Aucun champ à proposer : cet appareil n&apos;a pas encore d&apos;IO lié à commander.</translation>
    </message>
    <message>
        <source>%1 (link not writable)</source>
        <translation>%1 (lien non inscriptible)</translation>
    </message>
    <message numerus="yes">
        <source>%n more field(s) need a link on this device</source>
        <translation>
            <numerusform>%n autre champ a besoin d&apos;un lien sur cet appareil</numerusform>
            <numerusform>%n autres champs ont besoin d&apos;un lien sur cet appareil</numerusform>
        </translation>
    </message>
    <message>
        <source>Sent as is: %1</source>
        <translation>Envoyé tel quel : %1</translation>
    </message>
    <message>
        <source>These keys of the stored command have no field in this form.</source>
        <translation>Ces clés de la commande enregistrée n&apos;ont pas de champ dans ce formulaire.</translation>
    </message>
    <message>
        <source>Low and high must be at least %1 apart, low below high: the server refuses the pair otherwise.</source>
        <translation>Les valeurs basse et haute doivent être écartées d&apos;au moins %1, la basse sous la haute : sinon le serveur refuse la paire.</translation>
    </message>
</context>
<context>
    <name>DeviceEdit</name>
    <message>
        <source>%1 (&quot;%2&quot; not found)</source>
        <translation>%1 (« %2 » introuvable)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is already linked as %3.</source>
        <translation>%1 : « %2 » est déjà lié comme %3.</translation>
    </message>
    <message>
        <source>%1: no IO has the id &quot;%2&quot;.</source>
        <translation>%1 : aucune IO n&apos;a l&apos;identifiant « %2 ».</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is one of this device&apos;s own IOs.</source>
        <translation>%1 : « %2 » est une des IO propres de cet appareil.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an IO of the expected kind.</source>
        <translation>%1 : « %2 » n&apos;est pas une IO du type attendu.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is already an output of thermostat &quot;%3&quot;.</source>
        <translation>%1 : « %2 » est déjà une sortie du thermostat « %3 ».</translation>
    </message>
    <message>
        <source>%1 and %2 cannot both be linked: %1 replaces %2.</source>
        <translation>%1 et %2 ne peuvent pas être liés tous les deux : %1 remplace %2.</translation>
    </message>
    <message>
        <source>%1 is required.</source>
        <translation>%1 est obligatoire.</translation>
    </message>
    <message>
        <source>%1 must be a whole number.</source>
        <translation>%1 doit être un nombre entier.</translation>
    </message>
    <message>
        <source>%1 must be a number.</source>
        <translation>%1 doit être un nombre.</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3.</source>
        <translation>%1 doit être entre %2 et %3.</translation>
    </message>
    <message>
        <source>%1 must be true or false.</source>
        <translation>%1 doit valoir true ou false.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not one of the choices.</source>
        <translation>%1 : « %2 » ne fait pas partie des choix.</translation>
    </message>
</context>
<context>
    <name>DeviceTemplates</name>
    <message>
        <source>%1 is required.</source>
        <translation>%1 est obligatoire.</translation>
    </message>
    <message>
        <source>%1 must be a number.</source>
        <translation>%1 doit être un nombre.</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3.</source>
        <translation>%1 doit être entre %2 et %3.</translation>
    </message>
    <message>
        <source>%1 must be %2 or more.</source>
        <translation>%1 doit valoir %2 ou plus.</translation>
    </message>
    <message>
        <source>%1 must be %2 or less.</source>
        <translation>%1 doit valoir %2 ou moins.</translation>
    </message>
    <message>
        <source>%1: choose one at least.</source>
        <translation>%1 : choisissez-en au moins un.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not one of the choices.</source>
        <translation>%1 : « %2 » ne fait pas partie des choix.</translation>
    </message>
    <message>
        <source>%1: choose a room.</source>
        <translation>%1 : choisissez une pièce.</translation>
    </message>
    <message>
        <source>%1: choose an IO.</source>
        <translation>%1 : choisissez une IO.</translation>
    </message>
    <message>
        <source>%1: no IO has the id &quot;%2&quot;.</source>
        <translation>%1 : aucune IO n&apos;a l&apos;identifiant « %2 ».</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an IO of the expected kind.</source>
        <translation>%1 : « %2 » n&apos;est pas une IO du type attendu.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is already an output of thermostat &quot;%3&quot;.</source>
        <translation>%1 : « %2 » est déjà une sortie du thermostat « %3 ».</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is already chosen for %3.</source>
        <translation>%1 : « %2 » est déjà choisi pour %3.</translation>
    </message>
    <message>
        <source>%1: this installer does not know the field type &quot;%2&quot;.</source>
        <translation>%1 : cet installateur ne connaît pas le type de champ « %2 ».</translation>
    </message>
    <message>
        <source>%1 must not be above %2.</source>
        <translation>%1 ne doit pas dépasser %2.</translation>
    </message>
    <message>
        <source>The template has no room field.</source>
        <translation>Le modèle n&apos;a pas de champ de pièce.</translation>
    </message>
    <message>
        <source>The template declares an IO of unknown kind &quot;%1&quot;.</source>
        <translation>Le modèle déclare une IO de type inconnu « %1 ».</translation>
    </message>
    <message>
        <source>An IO of the device has no identifier.</source>
        <translation>Une IO de l&apos;appareil n&apos;a pas d&apos;identifiant.</translation>
    </message>
    <message>
        <source>The identifier &quot;%1&quot; is planned twice.</source>
        <translation>L&apos;identifiant « %1 » est prévu deux fois.</translation>
    </message>
    <message>
        <source>The identifier &quot;%1&quot; is already used in the project.</source>
        <translation>L&apos;identifiant « %1 » est déjà utilisé dans le projet.</translation>
    </message>
    <message>
        <source>The IO type &quot;%1&quot; is not known to this installer.</source>
        <translation>Cet installateur ne connaît pas le type d&apos;IO « %1 ».</translation>
    </message>
    <message>
        <source>The IO type &quot;%1&quot; is no longer supported.</source>
        <translation>Le type d&apos;IO « %1 » n&apos;est plus pris en charge.</translation>
    </message>
    <message>
        <source>No room is chosen.</source>
        <translation>Aucune pièce n&apos;est choisie.</translation>
    </message>
</context>
<context>
    <name>DialogAutoDetect</name>
    <message>
        <source>Autodetect</source>
        <translation>Détection automatique</translation>
    </message>
    <message>
        <source>Havrel Server Autodetection</source>
        <translation>Détection automatique du serveur Havrel</translation>
    </message>
</context>
<context>
    <name>DialogCameraView</name>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Camera View</source>
        <translation>Vue de la caméra</translation>
    </message>
    <message>
        <source>Havrel Installer: Erreur !</source>
        <translation>Havrel Installer: Erreur !</translation>
    </message>
    <message>
        <source>The camera has no http or https snapshot address.</source>
        <translation>La caméra n&apos;a pas d&apos;adresse http ou https pour ses images.</translation>
    </message>
    <message>
        <source>Havrel Installer: Error, image is NULL !</source>
        <translation>Havrel Installer : Erreur, image vide !</translation>
    </message>
</context>
<context>
    <name>DialogClimateProgram</name>
    <message>
        <source>Time program of &quot;%1&quot;</source>
        <translation>Programme horaire de « %1 »</translation>
    </message>
    <message>
        <source>The server creates the IOs of a new program at its next start. Unchecking Program deletes its setpoints with their time ranges and the rules using them. Time ranges are saved as soon as their own dialog is accepted, even if this one is cancelled.</source>
        <translation>Le serveur crée les E/S d&apos;un nouveau programme à son prochain démarrage. Décocher Programme supprime ses consignes avec leurs plages horaires et les règles qui les utilisent. Les plages horaires sont enregistrées dès que leur propre fenêtre est validée, même si celle-ci est annulée.</translation>
    </message>
    <message>
        <source>This climate does not offer this mode</source>
        <translation>Ce climat ne propose pas ce mode</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Minimum gap between the low and high setpoints in auto mode</source>
        <translation>Écart minimal entre les consignes basse et haute en mode automatique</translation>
    </message>
    <message>
        <source>Minimum gap in auto mode</source>
        <translation>Écart minimal en mode automatique</translation>
    </message>
    <message>
        <source>Program enabled</source>
        <translation>Programme activé</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Chauffage</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <source>Setpoints and time ranges of this mode</source>
        <translation>Consignes et plages horaires de ce mode</translation>
    </message>
    <message>
        <source>Setpoint when no level is active</source>
        <translation>Consigne quand aucun niveau n&apos;est actif</translation>
    </message>
    <message>
        <source>Default setpoint</source>
        <translation>Consigne par défaut</translation>
    </message>
    <message>
        <source>Cooling off when no level is active</source>
        <translation>Refroidissement arrêté quand aucun niveau n&apos;est actif</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Time ranges...</source>
        <translation>Plages horaires...</translation>
    </message>
    <message>
        <source>Created by the server at its next start</source>
        <translation>Créé par le serveur à son prochain démarrage</translation>
    </message>
    <message>
        <source>Deleted with its time ranges</source>
        <translation>Supprimé avec ses plages horaires</translation>
    </message>
    <message numerus="yes">
        <source>%n program IO(s) of &quot;%1&quot;</source>
        <translation>
            <numerusform>%n E/S de programme de « %1 »</numerusform>
            <numerusform>%n E/S de programme de « %1 »</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DialogConnect</name>
    <message>
        <source>Controller connexion...</source>
        <translation>Connexion à l&apos;automate...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600;&quot;&gt;Wago PLC connexion&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600;&quot;&gt;Connexion à l&apos;automate Wago&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;The connexion to the controller is used to program the failsafe mode. To establish a connexion with the controller, you need first to configure its network IP address. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;The default value of the controller IP Address is &lt;/span&gt;&lt;span style=&quot; font-size:9pt; font-style:italic; color:#797979;&quot;&gt;10.0.0.123&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;You can find more informations on the support web site : &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%SUPPORT_URL%&quot;&gt;&lt;span style=&quot; font-size:9pt; text-decoration: underline; color:#0000ff;&quot;&gt;%SUPPORT_URL%&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;La connexion à l&apos;automate sert à programmer le mode de secours. Pour établir une connexion avec l&apos;automate, vous devez d&apos;abord configurer son adresse IP sur le réseau. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;L&apos;adresse IP par défaut de l&apos;automate est &lt;/span&gt;&lt;span style=&quot; font-size:9pt; font-style:italic; color:#797979;&quot;&gt;10.0.0.123&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;Vous trouverez plus d&apos;informations sur le site d&apos;assistance : &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%SUPPORT_URL%&quot;&gt;&lt;span style=&quot; font-size:9pt; text-decoration: underline; color:#0000ff;&quot;&gt;%SUPPORT_URL%&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>PLC IP Address :</source>
        <translation>Adresse IP de l&apos;automate :</translation>
    </message>
    <message>
        <source>10.0.0.123</source>
        <translation>10.0.0.123</translation>
    </message>
</context>
<context>
    <name>DialogCreateNewImage</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Havrel Image Creator</source>
        <translation>Havrel Image Creator</translation>
    </message>
    <message>
        <source>Step 1 : Select your Machine :</source>
        <translation>Étape 1 : choisissez votre machine :</translation>
    </message>
    <message>
        <source>Step 2 : Select Version :</source>
        <translation>Étape 2 : choisissez la version :</translation>
    </message>
    <message>
        <source>Stable Versions</source>
        <translation>Versions stables</translation>
    </message>
    <message>
        <source>All Versions</source>
        <translation>Toutes les versions</translation>
    </message>
    <message>
        <source>Step 3 : Download Image or select a local image file.</source>
        <translation>Étape 3 : téléchargez une image ou choisissez un fichier image local.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Select image file</source>
        <translation>Choisir un fichier image</translation>
    </message>
    <message>
        <source>Step 4 : Select flash target (USB Disk or SDCard) :</source>
        <translation>Étape 4 : choisissez la cible (clé USB ou carte SD) :</translation>
    </message>
    <message>
        <source>Step 5 : Write image to target</source>
        <translation>Étape 5 : écrire l&apos;image sur la cible</translation>
    </message>
    <message>
        <source>Write USB or SDCard</source>
        <translation>Écrire sur USB ou carte SD</translation>
    </message>
    <message>
        <source>Please select an image to write</source>
        <translation>Veuillez choisir une image à écrire</translation>
    </message>
    <message>
        <source>Only http and https addresses can be downloaded: %1</source>
        <translation>Seules les adresses http et https peuvent être téléchargées : %1</translation>
    </message>
    <message>
        <source>The address %1 does not end with a usable file name.</source>
        <translation>L&apos;adresse %1 ne se termine pas par un nom de fichier utilisable.</translation>
    </message>
    <message>
        <source>There already exists a file called %1 in the current directory. Overwrite?</source>
        <translation>Un fichier nommé %1 existe déjà dans le dossier courant. L&apos;écraser ?</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1 : %2.</translation>
    </message>
    <message>
        <source>Downloading %1.</source>
        <translation>Téléchargement de %1.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Échec du téléchargement : %1</translation>
    </message>
    <message>
        <source>The download of %1 failed: %2
The partial file was removed.</source>
        <translation>Le téléchargement de %1 a échoué : %2
Le fichier incomplet a été supprimé.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes arrived</source>
        <translation>seuls %1 octets sur %2 sont arrivés</translation>
    </message>
    <message>
        <source>Downloaded %1.</source>
        <translation>%1 téléchargé.</translation>
    </message>
    <message>
        <source>Open Havrel Image</source>
        <translation>Ouvrir une image Havrel</translation>
    </message>
    <message>
        <source>Looking for drives...</source>
        <translation>Recherche des lecteurs...</translation>
    </message>
    <message>
        <source>No drive list</source>
        <translation>Aucune liste de lecteurs</translation>
    </message>
    <message>
        <source>The drives could not be listed: %1</source>
        <translation>Les lecteurs n&apos;ont pas pu être listés : %1</translation>
    </message>
    <message>
        <source>No removable drive found</source>
        <translation>Aucun lecteur amovible trouvé</translation>
    </message>
</context>
<context>
    <name>DialogDaliDeviceConfig</name>
    <message>
        <source>Dali device configuration</source>
        <translation>Configuration de l&apos;équipement DALI</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Fade rate</source>
        <translation>Vitesse de variation</translation>
    </message>
    <message>
        <source>Fade time</source>
        <translation>Temps de variation</translation>
    </message>
    <message>
        <source>Max value</source>
        <translation>Valeur max.</translation>
    </message>
    <message>
        <source>Min value</source>
        <translation>Valeur min.</translation>
    </message>
    <message>
        <source>System failure level</source>
        <translation>Niveau en cas de panne système</translation>
    </message>
    <message>
        <source>Power on level</source>
        <translation>Niveau à la mise sous tension</translation>
    </message>
</context>
<context>
    <name>DialogDaliMasterItem</name>
    <message>
        <source>Dali Item</source>
        <translation>Élément DALI</translation>
    </message>
    <message>
        <source>Device type:</source>
        <translation>Type d&apos;équipement :</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Group Address:</source>
        <translation>Adresse de groupe :</translation>
    </message>
    <message>
        <source>Address presence:</source>
        <translation>Adresse de présence :</translation>
    </message>
    <message>
        <source>Address light level:</source>
        <translation>Adresse de luminosité :</translation>
    </message>
    <message>
        <source>Off timeout (ms):</source>
        <translation>Délai d&apos;extinction (ms) :</translation>
    </message>
    <message>
        <source>Address button 1:</source>
        <translation>Adresse du bouton 1 :</translation>
    </message>
    <message>
        <source>Address button 2:</source>
        <translation>Adresse du bouton 2 :</translation>
    </message>
    <message>
        <source>Address button 3:</source>
        <translation>Adresse du bouton 3 :</translation>
    </message>
    <message>
        <source>Address button 4:</source>
        <translation>Adresse du bouton 4 :</translation>
    </message>
    <message>
        <source>Address IR remote control:</source>
        <translation>Adresse de la télécommande IR :</translation>
    </message>
    <message>
        <source>Address buttons:</source>
        <translation>Adresse des boutons :</translation>
    </message>
    <message>
        <source>Dali Ballast</source>
        <translation>Ballast DALI</translation>
    </message>
    <message>
        <source>Dali Ballast Group</source>
        <translation>Groupe de ballasts DALI</translation>
    </message>
    <message>
        <source>Multi Sensor Type 1</source>
        <translation>Multicapteur type 1</translation>
    </message>
    <message>
        <source>Push Button Sensor Type 1</source>
        <translation>Capteur bouton-poussoir type 1</translation>
    </message>
    <message>
        <source>Multi Sensor Type 2</source>
        <translation>Multicapteur type 2</translation>
    </message>
    <message>
        <source>Push Button Sensor Type 2</source>
        <translation>Capteur bouton-poussoir type 2</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Adresse : %1</translation>
    </message>
    <message>
        <source>Group address: %1</source>
        <translation>Adresse de groupe : %1</translation>
    </message>
    <message>
        <source>Presence_address: %1 Light_address: %2</source>
        <translation>Adresse présence : %1 Adresse luminosité : %2</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Button1: %1 Button2: %2 Button3: %3 Button4: %4</source>
        <translation>Bouton1 : %1 Bouton2 : %2 Bouton3 : %3 Bouton4 : %4</translation>
    </message>
    <message>
        <source>Presence_address: %1 Light_address: %2 IR_address: %3</source>
        <translation>Adresse présence : %1 Adresse luminosité : %2 Adresse IR : %3</translation>
    </message>
    <message>
        <source>Buttons_address: %1</source>
        <translation>Adresse boutons : %1</translation>
    </message>
</context>
<context>
    <name>DialogDeleteImpact</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Havrel Installer</source>
        <translation>Havrel Installer</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Supprimer %1 ?</translation>
    </message>
    <message>
        <source>Deleted with it (%1)</source>
        <translation>Supprimés avec (%1)</translation>
    </message>
    <message>
        <source>Everything in the room.</source>
        <translation>Tout ce qui est dans la pièce.</translation>
    </message>
    <message>
        <source>Its own IOs.</source>
        <translation>Ses propres IO.</translation>
    </message>
    <message>
        <source>Rules deleted (%1)</source>
        <translation>Règles supprimées (%1)</translation>
    </message>
    <message>
        <source>They use something that is being deleted.</source>
        <translation>Elles utilisent quelque chose qui va être supprimé.</translation>
    </message>
    <message>
        <source>Script rules that will never run (%1)</source>
        <translation>Règles script qui ne s&apos;exécuteront jamais (%1)</translation>
    </message>
    <message>
        <source>No trigger left: the script is kept, but the server never runs it.</source>
        <translation>Plus aucun déclencheur : le script est conservé, mais le serveur ne l&apos;exécute jamais.</translation>
    </message>
    <message>
        <source>%1, attached camera &quot;%2&quot;</source>
        <translation>%1, caméra associée « %2 »</translation>
    </message>
    <message>
        <source>%1, variable &quot;%2&quot;</source>
        <translation>%1, variable « %2 »</translation>
    </message>
    <message>
        <source>Rules still naming a deleted variable (%1)</source>
        <translation>Règles qui citent encore une variable supprimée (%1)</translation>
    </message>
    <message>
        <source>The id stays in the rule and is not given to a new IO.</source>
        <translation>L&apos;identifiant reste dans la règle et n&apos;est pas attribué à un nouvel IO.</translation>
    </message>
    <message>
        <source>%1: link &quot;%2&quot; to %3</source>
        <translation>%1 : lien « %2 » vers %3</translation>
    </message>
    <message>
        <source>Device links left pointing at nothing (%1)</source>
        <translation>Liens d&apos;appareils qui ne pointent plus sur rien (%1)</translation>
    </message>
    <message>
        <source>The device still loads, without what that link gave it.</source>
        <translation>L&apos;appareil se charge toujours, sans ce que ce lien lui apportait.</translation>
    </message>
    <message>
        <source>No rule and no other device uses them.</source>
        <translation>Aucune règle ni aucun autre appareil ne les utilise.</translation>
    </message>
    <message>
        <source>No rule and no device uses it.</source>
        <translation>Aucune règle ni aucun appareil ne l&apos;utilise.</translation>
    </message>
    <message>
        <source>This also changes the rest of the project:</source>
        <translation>Cela modifie aussi le reste du projet :</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>DialogDetectSqueezebox</name>
    <message>
        <source>Squeezebox detection</source>
        <translation>Détection des Squeezebox</translation>
    </message>
    <message>
        <source>Squeezebox</source>
        <translation>Squeezebox</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>No answer within %1 s, skipped: %2</source>
        <translation>Pas de réponse en %1 s, ignoré : %2</translation>
    </message>
</context>
<context>
    <name>DialogDeviceInfo</name>
    <message>
        <source>Device: %1</source>
        <translation>Appareil : %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Implementation</source>
        <translation>Implémentation</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>, commands: %1</source>
        <translation>, commandes : %1</translation>
    </message>
    <message>
        <source>Owned IOs</source>
        <translation>IO propres</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (introuvable)</translation>
    </message>
</context>
<context>
    <name>DialogEditDevice</name>
    <message>
        <source>Device: %1</source>
        <translation>Appareil : %1</translation>
    </message>
    <message>
        <source>Id:</source>
        <translation>Identifiant :</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Famille :</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>%1, of another kind</source>
        <translation>%1, d&apos;un autre type</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (introuvable)</translation>
    </message>
    <message>
        <source>%1, owned by this device</source>
        <translation>%1, propre à cet appareil</translation>
    </message>
    <message>
        <source>Commands go to %1. Picking another IO drops it: commands then go to the IO picked.</source>
        <translation>Les commandes vont à %1. Choisir une autre IO l&apos;abandonne : les commandes vont alors à l&apos;IO choisie.</translation>
    </message>
    <message>
        <source>Commands go to %1.</source>
        <translation>Les commandes vont à %1.</translation>
    </message>
    <message>
        <source>IODoc documents no link for this device.</source>
        <translation>IODoc ne documente aucun lien pour cet appareil.</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Default (%1)</source>
        <translation>Par défaut (%1)</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Par défaut : %1</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1 :</translation>
    </message>
    <message>
        <source>, commands: %1</source>
        <translation>, commandes : %1</translation>
    </message>
    <message>
        <source>Not documented</source>
        <translation>Non documenté</translation>
    </message>
    <message>
        <source>IODoc does not describe these links and params: they are kept as they are.</source>
        <translation>IODoc ne décrit pas ces liens et paramètres : ils sont gardés tels quels.</translation>
    </message>
    <message>
        <source>Owned IOs</source>
        <translation>IO propres</translation>
    </message>
    <message>
        <source>Created with the device and deleted with it; edit each one from the tree.</source>
        <translation>Créées avec l&apos;appareil et supprimées avec lui ; modifiez chacune depuis l&apos;arbre.</translation>
    </message>
    <message>
        <source>%1 (required):</source>
        <translation>%1 (obligatoire) :</translation>
    </message>
    <message>
        <source>No IO for %1: the device loads without what this link gives.</source>
        <translation>Aucune IO pour %1 : l&apos;appareil se charge sans ce que ce lien apporte.</translation>
    </message>
</context>
<context>
    <name>DialogEditTimeRange</name>
    <message>
        <source>Sunrise</source>
        <translation>Lever du soleil</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Coucher du soleil</translation>
    </message>
    <message>
        <source>Noon</source>
        <translation>Midi</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>Plage horaire</translation>
    </message>
    <message>
        <source>Fixed time</source>
        <translation>Heure fixe</translation>
    </message>
    <message>
        <source>Fixed Time:</source>
        <translation>Heure fixe :</translation>
    </message>
    <message>
        <source>Use the exact sun time</source>
        <translation>Utiliser l&apos;heure solaire exacte</translation>
    </message>
    <message>
        <source>Add this time</source>
        <translation>Ajouter ce temps</translation>
    </message>
    <message>
        <source>Substract this time</source>
        <translation>Soustraire ce temps</translation>
    </message>
    <message>
        <source>Time offset:</source>
        <translation>Décalage :</translation>
    </message>
    <message>
        <source>Time Range Editor</source>
        <translation>Éditeur de plages horaires</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Time Range Options</source>
        <translation>Options de la plage horaire</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Heure de début :</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Heure de fin :</translation>
    </message>
    <message>
        <source>Day of week</source>
        <translation>Jour de la semaine</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sam</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dim</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>J</source>
        <comment>January</comment>
        <translation>J</translation>
    </message>
    <message>
        <source>F</source>
        <comment>February</comment>
        <translation>F</translation>
    </message>
    <message>
        <source>M</source>
        <comment>March</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>A</source>
        <comment>April</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>M</source>
        <comment>May</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>J</source>
        <comment>June</comment>
        <translation>J</translation>
    </message>
    <message>
        <source>J</source>
        <comment>July</comment>
        <translation>J</translation>
    </message>
    <message>
        <source>A</source>
        <comment>August</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>S</source>
        <comment>September</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>O</source>
        <comment>October</comment>
        <translation>O</translation>
    </message>
    <message>
        <source>N</source>
        <comment>November</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>D</source>
        <comment>December</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>New empty range...</source>
        <translation>Nouvelle plage vide...</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Cliquer pour modifier</translation>
    </message>
    <message>
        <source>Execute at </source>
        <translation>Exécuter à </translation>
    </message>
    <message>
        <source>Start at </source>
        <translation>Début à </translation>
    </message>
    <message>
        <source>Stop at </source>
        <translation>Fin à </translation>
    </message>
</context>
<context>
    <name>DialogFlashConsole</name>
    <message>
        <source>Flashing Device</source>
        <translation>Flashage de l&apos;appareil</translation>
    </message>
    <message>
        <source>Copy log</source>
        <translation>Copier le journal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Flash failed: %1 could not be started.</source>
        <translation>Échec du flashage : impossible de lancer %1.</translation>
    </message>
    <message>
        <source>Flashing %1</source>
        <translation>Flashage de %1</translation>
    </message>
    <message>
        <source>Flash successful. The device is rebooting.</source>
        <translation>Flashage réussi. L&apos;appareil redémarre.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Flash failed (exit code %1).</source>
        <translation>Échec du flashage (code de sortie %1).</translation>
    </message>
    <message>
        <source>Cancel Flashing</source>
        <translation>Annuler le flashage</translation>
    </message>
    <message>
        <source>Flashing is in progress. Stopping now may leave the device in an inconsistent state. Are you sure you want to cancel?</source>
        <translation>Le flashage est en cours. L&apos;arrêter maintenant peut laisser l&apos;appareil dans un état incohérent. Voulez-vous vraiment annuler ?</translation>
    </message>
</context>
<context>
    <name>DialogFlashDevice</name>
    <message>
        <source>Flash Remote UI Device</source>
        <translation>Flasher un écran mural</translation>
    </message>
    <message>
        <source>The panel settings take %1 bytes, more than the configuration partition can hold (%2 bytes). Shorten the texts of the settings.</source>
        <translation>Les réglages de l&apos;écran mural occupent %1 octets, plus que la partition de configuration ne peut contenir (%2 octets). Raccourcissez les textes des réglages.</translation>
    </message>
    <message>
        <source>1. Select Board</source>
        <translation>1. Choisir la carte</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Carte :</translation>
    </message>
    <message>
        <source>2. Firmware</source>
        <translation>2. Micrologiciel</translation>
    </message>
    <message>
        <source>Download latest</source>
        <translation>Télécharger la dernière</translation>
    </message>
    <message>
        <source>Use local file</source>
        <translation>Utiliser un fichier local</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Aucun fichier choisi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>3. Network Configuration</source>
        <translation>3. Configuration réseau</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Network interface:</source>
        <translation>Interface réseau :</translation>
    </message>
    <message>
        <source>WiFi SSID:</source>
        <translation>SSID Wi-Fi :</translation>
    </message>
    <message>
        <source>WiFi Password:</source>
        <translation>Mot de passe Wi-Fi :</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statique</translation>
    </message>
    <message>
        <source>IP configuration:</source>
        <translation>Configuration IP :</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Masque de sous-réseau :</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Passerelle :</translation>
    </message>
    <message>
        <source>DNS Server (optional):</source>
        <translation>Serveur DNS (facultatif) :</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>4. Havrel Server Configuration</source>
        <translation>4. Configuration du serveur Havrel</translation>
    </message>
    <message>
        <source>Auto-discovery</source>
        <translation>Découverte automatique</translation>
    </message>
    <message>
        <source>Havrel Server host:</source>
        <translation>Hôte du serveur Havrel :</translation>
    </message>
    <message>
        <source>192.168.1.10 or hostname</source>
        <translation>192.168.1.10 ou nom d&apos;hôte</translation>
    </message>
    <message>
        <source>Havrel Server port:</source>
        <translation>Port du serveur Havrel :</translation>
    </message>
    <message>
        <source>Use SSL</source>
        <translation>Utiliser SSL</translation>
    </message>
    <message>
        <source>5. Serial Port</source>
        <translation>5. Port série</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Erase entire flash before writing (factory reset)</source>
        <translation>Effacer toute la mémoire flash avant l&apos;écriture (réinitialisation d&apos;usine)</translation>
    </message>
    <message>
        <source>Erases all flash memory before flashing. This removes all saved settings, calibration data, and NVS storage.</source>
        <translation>Efface toute la mémoire flash avant le flashage. Cela supprime tous les réglages enregistrés, les données d&apos;étalonnage et le stockage NVS.</translation>
    </message>
    <message>
        <source>6. Flash Tool</source>
        <translation>6. Outil de flashage</translation>
    </message>
    <message>
        <source>No tool configured</source>
        <translation>Aucun outil configuré</translation>
    </message>
    <message>
        <source>Automated flashing is not available on this platform for this board. Save the config file and follow the online instructions.</source>
        <translation>Le flashage automatique n&apos;est pas disponible sur ce système pour cette carte. Enregistrez le fichier de configuration et suivez les instructions en ligne.</translation>
    </message>
    <message>
        <source>Save config file</source>
        <translation>Enregistrer le fichier de configuration</translation>
    </message>
    <message>
        <source>Open flashing instructions</source>
        <translation>Ouvrir les instructions de flashage</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flasher</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No releases found</source>
        <translation>Aucune version trouvée</translation>
    </message>
    <message>
        <source>Tool not found: %1</source>
        <translation>Outil introuvable : %1</translation>
    </message>
    <message>
        <source>Select firmware file</source>
        <translation>Choisir le fichier du micrologiciel</translation>
    </message>
    <message>
        <source>ZIP files (*.zip)</source>
        <translation>Fichiers ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>Localiser %1</translation>
    </message>
    <message>
        <source>Invalid tool</source>
        <translation>Outil non valide</translation>
    </message>
    <message>
        <source>The selected file is not a valid executable.</source>
        <translation>Le fichier choisi n&apos;est pas un exécutable valide.</translation>
    </message>
    <message>
        <source>WiFi SSID is required.</source>
        <translation>Le SSID Wi-Fi est obligatoire.</translation>
    </message>
    <message>
        <source>Invalid IP address.</source>
        <translation>Adresse IP non valide.</translation>
    </message>
    <message>
        <source>Invalid subnet mask.</source>
        <translation>Masque de sous-réseau non valide.</translation>
    </message>
    <message>
        <source>Invalid gateway address.</source>
        <translation>Adresse de passerelle non valide.</translation>
    </message>
    <message>
        <source>Invalid DNS address.</source>
        <translation>Adresse DNS non valide.</translation>
    </message>
    <message>
        <source>Server host is required when auto-discovery is disabled.</source>
        <translation>L&apos;hôte du serveur est obligatoire lorsque la découverte automatique est désactivée.</translation>
    </message>
    <message>
        <source>Please select a serial port.</source>
        <translation>Veuillez choisir un port série.</translation>
    </message>
    <message>
        <source>No firmware releases available. Check your internet connection.</source>
        <translation>Aucune version du micrologiciel disponible. Vérifiez votre connexion Internet.</translation>
    </message>
    <message>
        <source>Please select a valid firmware file.</source>
        <translation>Veuillez choisir un fichier de micrologiciel valide.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Erreur de saisie</translation>
    </message>
    <message>
        <source>Binary files (*.bin)</source>
        <translation>Fichiers binaires (*.bin)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Cannot write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>Config saved</source>
        <translation>Configuration enregistrée</translation>
    </message>
    <message>
        <source>Configuration file saved successfully.</source>
        <translation>Le fichier de configuration a été enregistré.</translation>
    </message>
    <message>
        <source>%1 must run with administrator rights through %2, which is not installed on this computer. Install %2 and flash again.</source>
        <translation>%1 doit s&apos;exécuter avec les droits d&apos;administrateur via %2, qui n&apos;est pas installé sur cet ordinateur. Installez %2 et relancez le flashage.</translation>
    </message>
    <message>
        <source>No update.img found in firmware package.</source>
        <translation>Aucun update.img trouvé dans le paquet du micrologiciel.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Download required</source>
        <translation>Téléchargement nécessaire</translation>
    </message>
    <message>
        <source>%1 is required for flashing. Download now?</source>
        <translation>%1 est nécessaire pour flasher. Le télécharger maintenant ?</translation>
    </message>
    <message>
        <source>Tool not found</source>
        <translation>Outil introuvable</translation>
    </message>
    <message>
        <source>%1 was not found. Use the Browse button to locate it, or visit the download page.</source>
        <translation>%1 est introuvable. Indiquez son emplacement avec le bouton Parcourir, ou consultez la page de téléchargement.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>Failed to download the flash tool.</source>
        <translation>Impossible de télécharger l’outil de flashage.</translation>
    </message>
    <message>
        <source>Check your internet connection.</source>
        <translation>Vérifiez votre connexion Internet.</translation>
    </message>
    <message>
        <source>unknown version</source>
        <translation>version inconnue</translation>
    </message>
    <message>
        <source>Failed to download firmware. Check your internet connection.</source>
        <translation>Impossible de télécharger le firmware. Vérifiez votre connexion Internet.</translation>
    </message>
    <message>
        <source>Failed to create temporary directory.</source>
        <translation>Impossible de créer le dossier temporaire.</translation>
    </message>
    <message>
        <source>Firmware error</source>
        <translation>Erreur de firmware</translation>
    </message>
    <message>
        <source>Failed to write config image.</source>
        <translation>Impossible d’écrire l’image de configuration.</translation>
    </message>
    <message>
        <source>Flash tool not found.</source>
        <translation>Outil de flashage introuvable.</translation>
    </message>
    <message>
        <source>Invalid flash offset &quot;%1&quot; for %2 in manifest.json.</source>
        <translation>Adresse de flashage « %1 » invalide pour %2 dans manifest.json.</translation>
    </message>
    <message>
        <source>SHA-256 of the downloaded %1: %2</source>
        <translation>SHA-256 du fichier téléchargé %1 : %2</translation>
    </message>
</context>
<context>
    <name>DialogHomeAssistantMqtt</name>
    <message>
        <source>Home Assistant MQTT discovery</source>
        <translation>Découverte MQTT Home Assistant</translation>
    </message>
    <message>
        <source>Lists the entities that Home Assistant MQTT discovery announces on the broker (ESPHome, Zigbee2MQTT, Tasmota...). The checked ones are added to the project: an MQTT IO each, a climate device for a climate.</source>
        <translation>Liste les entités que la découverte MQTT Home Assistant annonce sur le broker (ESPHome, Zigbee2MQTT, Tasmota...). Les entités cochées sont ajoutées au projet : une E/S MQTT chacune, un appareil de climatisation pour une climatisation.</translation>
    </message>
    <message>
        <source>Broker used by the Havrel server</source>
        <translation>Broker utilisé par le serveur Havrel</translation>
    </message>
    <message>
        <source>Written in the imported IOs. 127.0.0.1 is the Havrel box itself.</source>
        <translation>Écrit dans les E/S importées. 127.0.0.1 est la box Havrel elle-même.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Broker address from this computer:</source>
        <translation>Adresse du broker depuis cet ordinateur :</translation>
    </message>
    <message>
        <source>Address of the Havrel box</source>
        <translation>Adresse de la box Havrel</translation>
    </message>
    <message>
        <source>Port, user and password are the ones above; the user and the password of the project&apos;s broker are only sent to that broker.</source>
        <translation>Le port, l&apos;utilisateur et le mot de passe sont ceux ci-dessus ; l&apos;utilisateur et le mot de passe du broker du projet ne sont envoyés qu&apos;à ce broker.</translation>
    </message>
    <message>
        <source>Discovery prefix:</source>
        <translation>Préfixe de découverte :</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Home Assistant</source>
        <translation>Home Assistant</translation>
    </message>
    <message>
        <source>Havrel</source>
        <translation>Havrel</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Import into the room:</source>
        <translation>Importer dans la pièce :</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Search the broker to list its entities.</source>
        <translation>Recherchez sur le broker pour lister ses entités.</translation>
    </message>
    <message>
        <source>Listening to the broker...</source>
        <translation>Écoute du broker...</translation>
    </message>
    <message>
        <source>Type the address of the broker as this computer reaches it.</source>
        <translation>Saisissez l&apos;adresse du broker telle que cet ordinateur l&apos;atteint.</translation>
    </message>
    <message>
        <source>The discovery prefix %1 cannot contain + or #: it is the start of the topics, homeassistant by default.</source>
        <translation>Le préfixe de découverte %1 ne peut pas contenir + ni # : c&apos;est le début des sujets, homeassistant par défaut.</translation>
    </message>
    <message>
        <source>Connecting to %1:%2...</source>
        <translation>Connexion à %1:%2...</translation>
    </message>
    <message>
        <source>%1 What was read before is listed.</source>
        <translation>%1 Ce qui a été lu avant est listé.</translation>
    </message>
    <message>
        <source>Entities found: %1. Check the ones to import.</source>
        <translation>Entités trouvées : %1. Cochez celles à importer.</translation>
    </message>
    <message>
        <source>No Home Assistant discovery config under %1/ on this broker. Check the discovery prefix, and that the devices have discovery on.</source>
        <translation>Aucune configuration de découverte Home Assistant sous %1/ sur ce broker. Vérifiez le préfixe de découverte et que la découverte est activée sur les appareils.</translation>
    </message>
    <message>
        <source>Discovery configs that could not be read: %1.</source>
        <translation>Configurations de découverte illisibles : %1.</translation>
    </message>
    <message>
        <source>not imported: %1</source>
        <translation>non importé : %1</translation>
    </message>
    <message>
        <source>already in the project</source>
        <translation>déjà dans le projet</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>hors ligne</translation>
    </message>
    <message>
        <source>online</source>
        <translation>en ligne</translation>
    </message>
</context>
<context>
    <name>DialogIOList</name>
    <message>
        <source>Choose an item...</source>
        <translation>Choisir un élément...</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>DialogIOProperties</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Havrel Installer</source>
        <translation>Havrel Installer</translation>
    </message>
</context>
<context>
    <name>DialogIOSelector</name>
    <message>
        <source>Select IO</source>
        <translation>Choisir une E/S</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtre :</translation>
    </message>
    <message>
        <source>Search by IO or Room name...</source>
        <translation>Rechercher par nom d&apos;E/S ou de pièce...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
</context>
<context>
    <name>DialogInputEventScript</name>
    <message>
        <source>Input event script</source>
        <translation>Événements d&apos;entrée du script</translation>
    </message>
    <message>
        <source>Avalaible inputs :</source>
        <translation>Entrées disponibles :</translation>
    </message>
    <message>
        <source>Enabled inputs :</source>
        <translation>Entrées activées :</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Pièce</translation>
    </message>
</context>
<context>
    <name>DialogListProperties</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Object properties</source>
        <translation>Propriétés de l&apos;objet</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Havrel Installer</source>
        <translation>Havrel Installer</translation>
    </message>
    <message>
        <source>This property can&apos;t be changed!</source>
        <translation>Cette propriété ne peut pas être modifiée !</translation>
    </message>
    <message>
        <source>Change the value</source>
        <translation>Modifier la valeur</translation>
    </message>
    <message>
        <source>Change the property: &quot;%1&quot;</source>
        <translation>Modifier la propriété : « %1 »</translation>
    </message>
    <message>
        <source>New property</source>
        <translation>Nouvelle propriété</translation>
    </message>
    <message>
        <source>Enter a property name</source>
        <translation>Saisissez un nom de propriété</translation>
    </message>
    <message>
        <source>This property name is reserved!</source>
        <translation>Ce nom de propriété est réservé !</translation>
    </message>
    <message>
        <source>This property already exists!</source>
        <translation>Cette propriété existe déjà !</translation>
    </message>
    <message>
        <source>This property cannot be deleted!</source>
        <translation>Cette propriété ne peut pas être supprimée !</translation>
    </message>
    <message>
        <source>The hits of a room must be a whole number.</source>
        <translation>Les passages d&apos;une pièce doivent être un nombre entier.</translation>
    </message>
    <message>
        <source>This room already exists!</source>
        <translation>Cette pièce existe déjà !</translation>
    </message>
</context>
<context>
    <name>DialogMailMessage</name>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
</context>
<context>
    <name>DialogNewAVReceiver</name>
    <message>
        <source>Add an A/V Receiver</source>
        <translation>Ajouter un ampli A/V</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Type of A/V Receiver:</source>
        <translation>Type d&apos;ampli A/V :</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hôte :</translation>
    </message>
    <message>
        <source>Please enter a name for this item..</source>
        <translation>Veuillez entrer un nom pour cet élément..</translation>
    </message>
</context>
<context>
    <name>DialogNewAnalog</name>
    <message>
        <source>New IO...</source>
        <translation>Nouvelle E/S...</translation>
    </message>
    <message>
        <source>Create a new analog Wago Item</source>
        <translation>Créer un nouvel élément analogique Wago</translation>
    </message>
    <message>
        <source>Item Name :</source>
        <translation>Nom de l&apos;élément :</translation>
    </message>
    <message>
        <source>Variable :</source>
        <translation>Variable :</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Max Wago value :</source>
        <translation>Valeur Wago max :</translation>
    </message>
    <message>
        <source>Max displayed value</source>
        <translation>Valeur affichée max</translation>
    </message>
    <message>
        <source>Please enter the name of the item, and the number of the variable (Wago input or Output). You can then specify the conversion values as defined in the Wago&apos;s documentation of the module. The Wago module 750-467 processes signals of a standard 0–10V range. The documentation give a min/max value of 0-32761. The unit will be used for the display.</source>
        <translation>Veuillez entrer le nom de l&apos;élément et le numéro de la variable (entrée ou sortie Wago). Vous pouvez ensuite indiquer les valeurs de conversion définies dans la documentation Wago du module. Le module Wago 750-467 traite des signaux de la plage standard 0–10 V. La documentation donne une valeur min/max de 0-32761. L&apos;unité sert à l&apos;affichage.</translation>
    </message>
    <message>
        <source>Please enter a name for this item..</source>
        <translation>Veuillez entrer un nom pour cet élément..</translation>
    </message>
    <message>
        <source>Havrel Installer</source>
        <translation>Havrel Installer</translation>
    </message>
</context>
<context>
    <name>DialogNewAudio</name>
    <message>
        <source>New Audio player</source>
        <translation>Nouveau lecteur audio</translation>
    </message>
    <message>
        <source>Item name :</source>
        <translation>Nom de l&apos;élément :</translation>
    </message>
    <message>
        <source>Squeezebox</source>
        <translation>Squeezebox</translation>
    </message>
    <message>
        <source>Roon Player</source>
        <translation>Lecteur Roon</translation>
    </message>
    <message>
        <source>Logitech Media Server IP address:</source>
        <translation>Adresse IP du Logitech Media Server :</translation>
    </message>
    <message>
        <source>MAC address of the Squeezebox :</source>
        <translation>Adresse MAC de la Squeezebox :</translation>
    </message>
    <message>
        <source>Detect...</source>
        <translation>Détecter...</translation>
    </message>
    <message>
        <source>Please enter the IP address of Logitech Media Server and the ID of the Squeezebox. The MAC address can be found in the &amp;quot;Settings&amp;quot; menu of Squeezebox Server int the tab Informations.</source>
        <translation>Veuillez entrer l&apos;adresse IP du Logitech Media Server et l&apos;identifiant de la Squeezebox. L&apos;adresse MAC se trouve dans le menu &amp;quot;Réglages&amp;quot; du Squeezebox Server, onglet Informations.</translation>
    </message>
    <message>
        <source>Roon Zone ID :</source>
        <translation>ID de zone Roon :</translation>
    </message>
    <message>
        <source>You can find the Roon Zone ID of your player using &lt;span style=&quot;font-style:normal;&quot;&gt;%1&lt;/span&gt; directly on the Havrel Server.</source>
        <translation>Vous trouverez l&apos;ID de zone Roon de votre lecteur avec &lt;span style=&quot;font-style:normal;&quot;&gt;%1&lt;/span&gt; directement sur le Havrel Server.</translation>
    </message>
    <message>
        <source>Please enter a name for this item..</source>
        <translation>Veuillez entrer un nom pour cet élément..</translation>
    </message>
    <message>
        <source>Please enter valid Roon Zone ID</source>
        <translation>Veuillez entrer un ID de zone Roon valide</translation>
    </message>
    <message>
        <source>Please enter valid Squeezebox ID</source>
        <translation>Veuillez entrer un identifiant de Squeezebox valide</translation>
    </message>
</context>
<context>
    <name>DialogNewCamera</name>
    <message>
        <source>IP Address :</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>Camera Number :</source>
        <translation>Numéro de caméra :</translation>
    </message>
    <message>
        <source>Model :</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>UP Address :</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>URL (jpeg) :</source>
        <translation>URL (jpeg) :</translation>
    </message>
    <message>
        <source>URL (mjpeg) :</source>
        <translation>URL (mjpeg) :</translation>
    </message>
    <message>
        <source>URL (mpeg4) :</source>
        <translation>URL (mpeg4) :</translation>
    </message>
    <message>
        <source>DSM Url :</source>
        <translation>URL du DSM :</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Camera ID :</source>
        <translation>ID de la caméra :</translation>
    </message>
    <message>
        <source>port :</source>
        <translation>port :</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>New Camera ...</source>
        <translation>Nouvelle caméra ...</translation>
    </message>
    <message>
        <source>Create a new Camera Item</source>
        <translation>Créer une nouvelle caméra</translation>
    </message>
    <message>
        <source>Camera name :</source>
        <translation>Nom de la caméra :</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Axis</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>Planet</translation>
    </message>
    <message>
        <source>Standard MJPEG</source>
        <translation>MJPEG standard</translation>
    </message>
    <message>
        <source>Synology Surveillance Station</source>
        <translation>Synology Surveillance Station</translation>
    </message>
    <message>
        <source>Foscam</source>
        <translation>Foscam</translation>
    </message>
    <message>
        <source>The Camera number is used for Axis Video encoder, to select the channel. Value can be 1,2,3,4 or quad, in that case the 4 cameras are displayed at the same time.</source>
        <translation>Le numéro de caméra sert à choisir le canal d&apos;un encodeur vidéo Axis. Valeurs possibles : 1, 2, 3, 4 ou quad, auquel cas les 4 caméras sont affichées en même temps.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Please enter a name for this item..</source>
        <translation>Veuillez entrer un nom pour cet élément..</translation>
    </message>
    <message>
        <source>Havrel Installer</source>
        <translation>Havrel Installer</translation>
    </message>
    <message>
        <source>Failed to get api to login</source>
        <translation>Impossible d&apos;obtenir l&apos;API de connexion</translation>
    </message>
    <message>
        <source>Failed to login</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Failed to get api to list cameras</source>
        <translation>Impossible d&apos;obtenir l&apos;API de la liste des caméras</translation>
    </message>
    <message>
        <source>Failed to list cameras
Details: %1</source>
        <translation>Impossible de lister les caméras
Détails : %1</translation>
    </message>
</context>
<context>
    <name>DialogNewDali</name>
    <message>
        <source>New DALI/DMX item...</source>
        <translation>Nouvel élément DALI/DMX...</translation>
    </message>
    <message>
        <source>Create a new DALI/DMX item</source>
        <translation>Créer un nouvel élément DALI/DMX</translation>
    </message>
    <message>
        <source>DALI Light</source>
        <translation>Lumière DALI</translation>
    </message>
    <message>
        <source>DMX Light</source>
        <translation>Lumière DMX</translation>
    </message>
    <message>
        <source>Item name :</source>
        <translation>Nom de l&apos;élément :</translation>
    </message>
    <message>
        <source>Group Address</source>
        <translation>Adresse de groupe</translation>
    </message>
    <message>
        <source>DALI Address</source>
        <translation>Adresse DALI</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Fade duration :</source>
        <translation>Durée de fondu :</translation>
    </message>
    <message>
        <source>Please enter the name of the item and the address of the DALI device. For a DALI group, check the case &amp;quot;Group Address&amp;quot; and enter the group address in the &lt;b&gt;DALI address&lt;/b&gt; inputbox.</source>
        <translation>Veuillez entrer le nom de l&apos;élément et l&apos;adresse de l&apos;appareil DALI. Pour un groupe DALI, cochez la case &amp;quot;Adresse de groupe&amp;quot; et entrez l&apos;adresse du groupe dans le champ &lt;b&gt;Adresse DALI&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please enter a name for this item..</source>
        <translation>Veuillez entrer un nom pour cet élément..</translation>
    </message>
</context>
<context>
    <name>DialogNewDaliRGB</name>
    <message>
        <source>New DALI RGB Item ...</source>
        <translation>Nouvel élément DALI RVB ...</translation>
    </message>
    <message>
        <source>Create a new DALI/DMX RGB Item.</source>
        <translation>Créer un nouvel élément DALI/DMX RVB.</translation>
    </message>
    <message>
        <source>DALI Light</source>
        <translation>Lumière DALI</translation>
    </message>
    <message>
        <source>DMX Light</source>
        <translation>Lumière DMX</translation>
    </message>
    <message>
        <source>Item name :</source>
        <translation>Nom de l&apos;élément :</translation>
    </message>
    <message>
        <source>Fade duration :</source>
        <translation>Durée de fondu :</translation>
    </message>
    <message>
        <source>Group Address (Red)</source>
        <translation>Adresse de groupe (Rouge)</translation>
    </message>
    <message>
        <source>DALI Address (Red)</source>
        <translation>Adresse DALI (Rouge)</translation>
    </message>
    <message>
        <source>Group Address (Green)</source>
        <translation>Adresse de groupe (Vert)</translation>
    </message>
    <message>
        <source>DALI Address (Green)</source>
        <translation>Adresse DALI (Vert)</translation>
    </message>
    <message>
        <source>Group Address (Blue)</source>
        <translation>Adresse de groupe (Bleu)</translation>
    </message>
    <message>
        <source>DALI Address (Blue)</source>
        <translation>Adresse DALI (Bleu)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Please enter the name of the item and the addresses of the DALI devices. For DALI group, check the case &amp;quot;Group Address&amp;quot; and enter the group address in the respective inputboxes.</source>
        <translation>Veuillez entrer le nom de l&apos;élément et les adresses des appareils DALI. Pour un groupe DALI, cochez la case &amp;quot;Adresse de groupe&amp;quot; et entrez l&apos;adresse du groupe dans le champ correspondant.</translation>
    </message>
    <message>
        <source>Please enter a name for this item..</source>
        <translation>Veuillez entrer un nom pour cet élément..</translation>
    </message>
</context>
<context>
    <name>DialogNewDevice</name>
    <message>
        <source>New device from a template</source>
        <translation>Nouvel appareil à partir d&apos;un modèle</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>No device template is available in this installer.</source>
        <translation>Aucun modèle d&apos;appareil n&apos;est disponible dans cet installateur.</translation>
    </message>
    <message>
        <source>No IO of this project fits: create it first.</source>
        <translation>Aucune IO de ce projet ne convient : créez-la d&apos;abord.</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Lien : %1</translation>
    </message>
    <message>
        <source>Parameter: %1</source>
        <translation>Paramètre : %1</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1 :</translation>
    </message>
    <message>
        <source>Choose an IO</source>
        <translation>Choisissez une IO</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>The device could not be created.</source>
        <translation>L&apos;appareil n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Device created</source>
        <translation>Appareil créé</translation>
    </message>
    <message>
        <source>%1 is created. Its setup needs a few more steps:</source>
        <translation>%1 est créé. Sa mise en service demande encore quelques étapes :</translation>
    </message>
</context>
<context>
    <name>DialogNewInternal</name>
    <message>
        <source>New Internal variable</source>
        <translation>Nouvelle variable interne</translation>
    </message>
    <message>
        <source>Create a new Internal variable</source>
        <translation>Créer une nouvelle variable interne</translation>
    </message>
    <message>
        <source>Item Name :</source>
        <translation>Nom de l&apos;élément :</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Booléen</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entier</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Value :</source>
        <translation>Valeur :</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Mode édition</translation>
    </message>
    <message>
        <source>Automatically save the value</source>
        <translation>Enregistrer automatiquement la valeur</translation>
    </message>
    <message>
        <source>Please enter a name for this item..</source>
        <translation>Veuillez entrer un nom pour cet élément..</translation>
    </message>
</context>
<context>
    <name>DialogNewRemoteUIRelay</name>
    <message>
        <source>New Relay Output</source>
        <translation>Nouvelle sortie relais</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Relay #1</source>
        <translation>Relais n°1</translation>
    </message>
    <message>
        <source>Remote UI device:</source>
        <translation>Écran mural :</translation>
    </message>
    <message>
        <source>Relay number:</source>
        <translation>Numéro du relais :</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Style :</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <source>Boiler</source>
        <translation>Chauffe-eau</translation>
    </message>
    <message>
        <source>Heater</source>
        <translation>Radiateur</translation>
    </message>
    <message>
        <source>Outlet</source>
        <translation>Prise</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pompe</translation>
    </message>
    <message>
        <source>No Remote UI device found. Add one first.</source>
        <translation>Aucun écran mural trouvé. Ajoutez-en d&apos;abord un.</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>Le nom ne peut pas être vide</translation>
    </message>
    <message>
        <source>No Remote UI device available</source>
        <translation>Aucun écran mural disponible</translation>
    </message>
</context>
<context>
    <name>DialogNewRoom</name>
    <message>
        <source>New Room...</source>
        <translation>Nouvelle pièce...</translation>
    </message>
    <message>
        <source>Add a new room</source>
        <translation>Ajouter une nouvelle pièce</translation>
    </message>
    <message>
        <source>Room name:</source>
        <translation>Nom de la pièce :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please give a room name and select the wanted room type from the right list.&lt;/p&gt;&lt;p&gt;The room type correspond to the category in which the room will be found.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Veuillez saisir un nom de pièce et choisir le type de pièce voulu dans la liste de droite.&lt;/p&gt;&lt;p&gt;Le type de pièce correspond à la catégorie dans laquelle la pièce sera classée.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Room type:</source>
        <translation>Type de pièce :</translation>
    </message>
    <message>
        <source>Living room</source>
        <translation>Salon</translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation>Cuisine</translation>
    </message>
    <message>
        <source>Bedroom</source>
        <translation>Chambre</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Dining room</source>
        <translation>Salle à manger</translation>
    </message>
    <message>
        <source>Cellar</source>
        <translation>Cave</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>Garage</translation>
    </message>
    <message>
        <source>Outside / Garden</source>
        <translation>Extérieur / Jardin</translation>
    </message>
    <message>
        <source>Bathroom / WC</source>
        <translation>Salle de bain / WC</translation>
    </message>
    <message>
        <source>Corridor / Hall</source>
        <translation>Couloir / Entrée</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A room with this name already exists! Please use an other one...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Une pièce portant ce nom existe déjà ! Veuillez en choisir un autre...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please give a valid room name...</source>
        <translation>Veuillez saisir un nom de pièce valide...</translation>
    </message>
</context>
<context>
    <name>DialogNewRule</name>
    <message>
        <source>New Rule</source>
        <translation>Nouvelle règle</translation>
    </message>
    <message>
        <source>Add a new rule</source>
        <translation>Ajouter une nouvelle règle</translation>
    </message>
    <message>
        <source>Rule name:</source>
        <translation>Nom de la règle :</translation>
    </message>
    <message>
        <source>Rule type:</source>
        <translation>Type de règle :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A rule already exists with that name! Please change it...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Une règle porte déjà ce nom ! Veuillez le modifier...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please give a valid rule name...</source>
        <translation>Veuillez saisir un nom de règle valide...</translation>
    </message>
</context>
<context>
    <name>DialogNewScenario</name>
    <message>
        <source>New scenario...</source>
        <translation>Nouveau scénario...</translation>
    </message>
    <message>
        <source>Add a new Scenario item</source>
        <translation>Ajouter un nouveau scénario</translation>
    </message>
    <message>
        <source>Item name:</source>
        <translation>Nom de l&apos;élément :</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>A scenario item is like a virtual button displayed on all user interfaces. That particular button is able to start some rules when it is activated.</source>
        <translation>Un scénario est comme un bouton virtuel affiché sur toutes les interfaces utilisateur. Ce bouton peut lancer des règles lorsqu&apos;il est activé.</translation>
    </message>
    <message>
        <source>One can also use those to do &amp;quot;programs&amp;quot; by calling the &amp;quot;true&amp;quot; action of the scenario in a rule.</source>
        <translation>On peut aussi s&apos;en servir pour faire des &amp;quot;programmes&amp;quot; en appelant l&apos;action &amp;quot;true&amp;quot; du scénario dans une règle.</translation>
    </message>
    <message>
        <source>Please give a valid item name...</source>
        <translation>Veuillez donner un nom d&apos;élément valide...</translation>
    </message>
</context>
<context>
    <name>DialogNewTemp</name>
    <message>
        <source>New temperature sensor</source>
        <translation>Nouvelle sonde de température</translation>
    </message>
    <message>
        <source>Add a new Wago temperature item</source>
        <translation>Ajouter un nouvel élément de température Wago</translation>
    </message>
    <message>
        <source>Item name:</source>
        <translation>Nom de l&apos;élément :</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Please enter a valid name and the temperature sensor address.</source>
        <translation>Veuillez entrer un nom valide et l&apos;adresse de la sonde de température.</translation>
    </message>
    <message>
        <source>Please give a valid item name...</source>
        <translation>Veuillez donner un nom d&apos;élément valide...</translation>
    </message>
</context>
<context>
    <name>DialogNewTime</name>
    <message>
        <source>New time variable</source>
        <translation>Nouvelle variable horaire</translation>
    </message>
    <message>
        <source>Add a new time item</source>
        <translation>Ajouter un nouvel élément horaire</translation>
    </message>
    <message>
        <source>Item name:</source>
        <translation>Nom de l&apos;élément :</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/Heure</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuterie</translation>
    </message>
    <message>
        <source>Time Range</source>
        <translation>Plage horaire</translation>
    </message>
    <message>
        <source>Only time :</source>
        <translation>Heure seule :</translation>
    </message>
    <message>
        <source>Date and time :</source>
        <translation>Date et heure :</translation>
    </message>
    <message>
        <source>d MMMM yyyy HH:mm:ss</source>
        <translation>d MMMM yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>Timer duration :</source>
        <translation>Durée de la minuterie :</translation>
    </message>
    <message>
        <source>HH:mm:ss.zzz</source>
        <translation>HH:mm:ss.zzz</translation>
    </message>
    <message>
        <source>Auto start timer at boot</source>
        <translation>Démarrer la minuterie au démarrage</translation>
    </message>
    <message>
        <source>Auto restart the timer after it expires</source>
        <translation>Redémarrer la minuterie à son expiration</translation>
    </message>
    <message>
        <source>You can configure the time ranges by selecting the newly created TimeRange item, and go to &amp;quot;Configure time ranges&amp;quot; in the right click menu.</source>
        <translation>Vous pouvez configurer les plages horaires en sélectionnant l&apos;élément Plage horaire nouvellement créé, puis &amp;quot;Configurer les plages horaires&amp;quot; dans le menu contextuel.</translation>
    </message>
    <message>
        <source>Please give a valid item name...</source>
        <translation>Veuillez donner un nom d&apos;élément valide...</translation>
    </message>
</context>
<context>
    <name>DialogNewVolet</name>
    <message>
        <source>New shutter...</source>
        <translation>Nouveau volet...</translation>
    </message>
    <message>
        <source>Add a Wago Shutter item</source>
        <translation>Ajouter un volet Wago</translation>
    </message>
    <message>
        <source>Item name :</source>
        <translation>Nom de l&apos;élément :</translation>
    </message>
    <message>
        <source>&quot;Smart&quot; shutter</source>
        <translation>Volet &quot;Smart&quot;</translation>
    </message>
    <message>
        <source>Impulse shutter</source>
        <translation>Volet à impulsion</translation>
    </message>
    <message>
        <source>841/849/881</source>
        <translation>841/849/881</translation>
    </message>
    <message>
        <source>Up address:</source>
        <translation>Adresse montée :</translation>
    </message>
    <message>
        <source>Down address:</source>
        <translation>Adresse descente :</translation>
    </message>
    <message>
        <source>Down duration (sec.):</source>
        <translation>Durée de descente (s) :</translation>
    </message>
    <message>
        <source>Give a name and the up/down address of the shutter.</source>
        <translation>Donnez un nom et les adresses de montée et de descente du volet.</translation>
    </message>
    <message>
        <source>Please give a valid item name...</source>
        <translation>Veuillez donner un nom d&apos;élément valide...</translation>
    </message>
    <message>
        <source>Up duration (sec.) :</source>
        <translation>Durée de montée (s) :</translation>
    </message>
    <message>
        <source>Duration (sec.) :</source>
        <translation>Durée (s) :</translation>
    </message>
</context>
<context>
    <name>DialogNewWago</name>
    <message>
        <source>Ok, next</source>
        <translation>Ok, suivant</translation>
    </message>
    <message>
        <source>Add Wago item</source>
        <translation>Ajouter un élément Wago</translation>
    </message>
    <message>
        <source>Add a new Wago IO</source>
        <translation>Ajouter une nouvelle E/S Wago</translation>
    </message>
    <message>
        <source>Item name :</source>
        <translation>Nom de l&apos;élément :</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Normal switch</source>
        <translation>Interrupteur normal</translation>
    </message>
    <message>
        <source>Triple click switch</source>
        <translation>Interrupteur triple clic</translation>
    </message>
    <message>
        <source>Long press switch</source>
        <translation>Interrupteur appui long</translation>
    </message>
    <message>
        <source>Veuillez entrer un nom d&apos;élément, ainsi que donner le numéro de la variable (entrée ou sortie Wago).</source>
        <translation>Veuillez entrer un nom d&apos;élément, ainsi que donner le numéro de la variable (entrée ou sortie Wago).</translation>
    </message>
    <message>
        <source>KNX</source>
        <translation>KNX</translation>
    </message>
    <message>
        <source>841/849/881</source>
        <translation>841/849/881</translation>
    </message>
    <message>
        <source>Choose if the I/O is connected to a KNX bus.</source>
        <translation>Indiquez si l&apos;E/S est reliée à un bus KNX.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Switch ON</source>
        <translation>Allumer</translation>
    </message>
    <message>
        <source>Switch OFF</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>You can try an output by enterring its address and click on the buttons.</source>
        <translation>Vous pouvez essayer une sortie en saisissant son adresse puis en cliquant sur les boutons.</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Détecter</translation>
    </message>
    <message>
        <source>Stop...</source>
        <translation>Arrêter...</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Détection</translation>
    </message>
    <message>
        <source>Click the button to start automatic detection of the input switch.</source>
        <translation>Cliquez sur le bouton pour lancer la détection automatique de l&apos;interrupteur d&apos;entrée.</translation>
    </message>
    <message>
        <source>Please give a valid item name...</source>
        <translation>Veuillez donner un nom d&apos;élément valide...</translation>
    </message>
</context>
<context>
    <name>DialogNewWebIO</name>
    <message>
        <source>New Web IO</source>
        <translation>Nouvelle E/S Web</translation>
    </message>
    <message>
        <source>Create a new Web Light</source>
        <translation>Créer une nouvelle lumière Web</translation>
    </message>
    <message>
        <source>Create a new Web RGB Light</source>
        <translation>Créer une nouvelle lumière RVB Web</translation>
    </message>
    <message>
        <source>Create a new Web Temperature Input</source>
        <translation>Créer une nouvelle entrée de température Web</translation>
    </message>
    <message>
        <source>Create a new Web String Input</source>
        <translation>Créer une nouvelle entrée texte Web</translation>
    </message>
    <message>
        <source>Create a new Web String Output</source>
        <translation>Créer une nouvelle sortie texte Web</translation>
    </message>
    <message>
        <source>Create a new Web Analog Input</source>
        <translation>Créer une nouvelle entrée analogique Web</translation>
    </message>
    <message>
        <source>Create a new Web Analog Output</source>
        <translation>Créer une nouvelle sortie analogique Web</translation>
    </message>
    <message>
        <source>Item Name :</source>
        <translation>Nom de l&apos;élément :</translation>
    </message>
    <message>
        <source>IO Type</source>
        <translation>Type d&apos;E/S</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <source>Light RGB</source>
        <translation>Lumière RVB</translation>
    </message>
    <message>
        <source>Temperature Sensor</source>
        <translation>Sonde de température</translation>
    </message>
    <message>
        <source>Analog Value Input</source>
        <translation>Entrée de valeur analogique</translation>
    </message>
    <message>
        <source>Analog Value Output</source>
        <translation>Sortie de valeur analogique</translation>
    </message>
    <message>
        <source>String Input</source>
        <translation>Entrée texte</translation>
    </message>
    <message>
        <source>String Output</source>
        <translation>Sortie texte</translation>
    </message>
    <message>
        <source>Url :</source>
        <translation>URL :</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Path :</source>
        <translation>Chemin :</translation>
    </message>
    <message>
        <source>Frequency :</source>
        <translation>Fréquence :</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Value on :</source>
        <translation>Valeur allumé :</translation>
    </message>
    <message>
        <source>Value off :</source>
        <translation>Valeur éteint :</translation>
    </message>
    <message>
        <source>Path is the place where the value is read in the downloaded data, for example in a json file it can be : weather/temperature. Value will be temperature field of the weather object. In case of array in a json file, you can use [nth] in the path. For example weather/[5]/temperature will be the temperature field of the 5th item of the weather array.</source>
        <translation>Le chemin indique où la valeur est lue dans les données téléchargées, par exemple dans un fichier json : weather/temperature. La valeur sera le champ temperature de l&apos;objet weather. Pour un tableau dans un fichier json, vous pouvez utiliser [n] dans le chemin. Par exemple weather/[5]/temperature sera le champ temperature du 5e élément du tableau weather.</translation>
    </message>
    <message>
        <source>Please enter a valid name</source>
        <translation>Veuillez entrer un nom valide</translation>
    </message>
    <message>
        <source>Please enter a valid URL</source>
        <translation>Veuillez entrer une URL valide</translation>
    </message>
    <message>
        <source>Please enter a valid Path</source>
        <translation>Veuillez entrer un chemin valide</translation>
    </message>
    <message>
        <source>Havrel Installer</source>
        <translation>Havrel Installer</translation>
    </message>
</context>
<context>
    <name>DialogOpenOnline</name>
    <message>
        <source>Retrieve configuration...</source>
        <translation>Récupérer la configuration...</translation>
    </message>
    <message>
        <source>Havrel Server IP Address :</source>
        <translation>Adresse IP du serveur Havrel :</translation>
    </message>
    <message>
        <source>Remove saved login</source>
        <translation>Supprimer l&apos;identifiant enregistré</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Identifiants</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Admin password:</source>
        <translation>Mot de passe admin :</translation>
    </message>
    <message>
        <source>Kept in memory until you quit Havrel Installer, never saved</source>
        <translation>Gardé en mémoire jusqu&apos;à la fermeture de Havrel Installer, jamais enregistré</translation>
    </message>
    <message>
        <source>Only if this box has an admin password</source>
        <translation>Seulement si ce boîtier a un mot de passe admin</translation>
    </message>
    <message>
        <source>Failed to connect!
Please check your credentials.
HTTP error: </source>
        <translation>Échec de la connexion !
Veuillez vérifier vos identifiants.
Erreur HTTP : </translation>
    </message>
    <message>
        <source>The server answer has no io.xml or rules.xml.</source>
        <translation>La réponse du serveur ne contient ni io.xml ni rules.xml.</translation>
    </message>
    <message>
        <source>The server refused the request:
%1</source>
        <translation>Le serveur a refusé la requête :
%1</translation>
    </message>
    <message>
        <source>Failed to load config files!</source>
        <translation>Échec du chargement des fichiers de configuration !</translation>
    </message>
</context>
<context>
    <name>DialogOpeners</name>
    <message>
        <source>Havrel Installer</source>
        <translation>Havrel Installer</translation>
    </message>
    <message>
        <source>This command cannot open its window (%1): it is missing from this build of the program.</source>
        <translation>Cette commande ne peut pas ouvrir sa fenêtre (%1) : elle manque dans cette version du programme.</translation>
    </message>
</context>
<context>
    <name>DialogOptions</name>
    <message>
        <source>Havrel Installer - Options</source>
        <translation>Havrel Installer - Options</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Application language:</source>
        <translation>Langue de l&apos;application :</translation>
    </message>
    <message>
        <source>Default Wago PLC IP Address:</source>
        <translation>Adresse IP par défaut de l&apos;automate Wago :</translation>
    </message>
    <message>
        <source>x.x.x.x</source>
        <translation>x.x.x.x</translation>
    </message>
    <message>
        <source>System default language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Relaunch required</source>
        <translation>Redémarrage nécessaire</translation>
    </message>
    <message>
        <source>Havrel Installer need to be restarted for the new settings to take effect. Do it now or later after saving your work.</source>
        <translation>Havrel Installer doit être redémarré pour que les nouveaux réglages prennent effet. Faites-le maintenant ou plus tard, après avoir enregistré votre travail.</translation>
    </message>
    <message>
        <source>Wago PLC FTP password:</source>
        <translation>Mot de passe FTP de l&apos;automate Wago :</translation>
    </message>
</context>
<context>
    <name>DialogRemoteUI</name>
    <message>
        <source>New Remote UI</source>
        <translation>Nouvel écran mural</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Provisioning code</source>
        <translation>Code d&apos;appairage</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
</context>
<context>
    <name>DialogRemoteUIEditor</name>
    <message>
        <source>QML Load Error</source>
        <translation>Erreur de chargement QML</translation>
    </message>
    <message>
        <source>Failed to load QML:

%1</source>
        <translation>Impossible de charger le QML :

%1</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Erreur de validation</translation>
    </message>
    <message>
        <source>All IO widgets must have an IO linked.

Page %1 contains a widget at position (%2, %3) without an IO.

Please link an IO to all widgets before saving.</source>
        <translation>Chaque widget d&apos;E/S doit être lié à une E/S.

La page %1 contient un widget sans E/S à la position (%2, %3).

Liez une E/S à tous les widgets avant d&apos;enregistrer.</translation>
    </message>
</context>
<context>
    <name>DialogSaveOnline</name>
    <message>
        <source>Send configuration...</source>
        <translation>Envoyer la configuration...</translation>
    </message>
    <message>
        <source>Havrel Server IP address :</source>
        <translation>Adresse IP du serveur Havrel :</translation>
    </message>
    <message>
        <source>Remove saved login</source>
        <translation>Supprimer l&apos;identifiant enregistré</translation>
    </message>
    <message>
        <source>Connect through the Havrel remote access service</source>
        <translation>Se connecter via le service d&apos;accès à distance Havrel</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Identifiants</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Admin password:</source>
        <translation>Mot de passe admin :</translation>
    </message>
    <message>
        <source>Kept in memory until you quit Havrel Installer, never saved</source>
        <translation>Gardé en mémoire jusqu&apos;à la fermeture de Havrel Installer, jamais enregistré</translation>
    </message>
    <message>
        <source>Only if this box has an admin password</source>
        <translation>Seulement si ce boîtier a un mot de passe admin</translation>
    </message>
    <message>
        <source>Do you want to upload this configuration to Havrel Server at address %1?</source>
        <translation>Voulez-vous envoyer cette configuration au serveur Havrel à l&apos;adresse %1 ?</translation>
    </message>
    <message>
        <source>Failed to connect!
Please check your credentials.
HTTP error: </source>
        <translation>Échec de la connexion !
Veuillez vérifier vos identifiants.
Erreur HTTP : </translation>
    </message>
    <message>
        <source>The server refused the request:
%1</source>
        <translation>Le serveur a refusé la requête :
%1</translation>
    </message>
    <message>
        <source>Error when loading config files!</source>
        <translation>Erreur lors du chargement des fichiers de configuration !</translation>
    </message>
    <message>
        <source>The project file %1 cannot be read: nothing was sent to the server.</source>
        <translation>Le fichier de projet %1 ne peut pas être lu : rien n&apos;a été envoyé au serveur.</translation>
    </message>
    <message>
        <source>This server is too old to store devices: update havrel_server, or remove the devices from this project.</source>
        <translation>Ce serveur est trop ancien pour enregistrer des appareils : mettez à jour havrel_server ou retirez les appareils de ce projet.</translation>
    </message>
    <message numerus="yes">
        <source>This will delete %n device(s) on the server: %1

Continue?</source>
        <translation>
            <numerusform>Cela va supprimer %n appareil sur le serveur : %1

Continuer ?</numerusform>
            <numerusform>Cela va supprimer %n appareils sur le serveur : %1

Continuer ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Configuration successfully uploaded.</source>
        <translation>Configuration envoyée avec succès.</translation>
    </message>
    <message>
        <source>The server refused the configuration:
%1</source>
        <translation>Le serveur a refusé la configuration :
%1</translation>
    </message>
</context>
<context>
    <name>DialogScriptEditor</name>
    <message>
        <source>Home</source>
        <translation>Maison</translation>
    </message>
    <message>
        <source>Script Editor</source>
        <translation>Éditeur de script</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The script returns &quot;true&quot;</source>
        <translation>Le script renvoie &quot;true&quot;</translation>
    </message>
    <message>
        <source>The script returns &quot;false&quot;</source>
        <translation>Le script renvoie &quot;false&quot;</translation>
    </message>
    <message>
        <source>The script was successfully executed.</source>
        <translation>Le script a été exécuté avec succès.</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
</context>
<context>
    <name>DialogWagoFirmwareUpdate</name>
    <message>
        <source>Wago PLC firmware upgrade</source>
        <translation>Mise à jour du firmware de l&apos;automate Wago</translation>
    </message>
    <message>
        <source>Wago PLC Update</source>
        <translation>Mise à jour de l&apos;automate Wago</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-size:11pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;You are going to update your PLC to the latest Havrel software. This update system is only available to Wago PLC (750-841/750-849/750-881).&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-style:italic; color:#8b0000;&quot;&gt;Warning !&lt;/span&gt; The PLC will be completely erased. You will need to reload the failsafe configuration after upgrading.&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-style:italic; color:#8b0000;&quot;&gt;Warning !&lt;/span&gt; When upgrading a 750-849 PLC running on a KNX installation, a full reinstallation of the KNX link is required from ETS (.SYM_XML file).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-size:11pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Vous allez mettre à jour votre automate avec le dernier logiciel Havrel. Cette mise à jour n&apos;est disponible que pour les automates Wago (750-841/750-849/750-881).&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-style:italic; color:#8b0000;&quot;&gt;Attention !&lt;/span&gt; L&apos;automate sera entièrement effacé. Vous devrez recharger la configuration de secours après la mise à jour.&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-style:italic; color:#8b0000;&quot;&gt;Attention !&lt;/span&gt; Lors de la mise à jour d&apos;un automate 750-849 sur une installation KNX, une réinstallation complète du lien KNX depuis ETS est nécessaire (fichier .SYM_XML).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start update</source>
        <translation>Lancer la mise à jour</translation>
    </message>
    <message>
        <source>The PLC model is not known, so no boot project can be chosen for it. Connect to the PLC first, or choose the boot project files yourself.</source>
        <translation>Le modèle de l&apos;automate est inconnu, aucun projet de démarrage ne peut donc être choisi pour lui. Connectez-vous d&apos;abord à l&apos;automate, ou choisissez vous-même les fichiers du projet de démarrage.</translation>
    </message>
    <message>
        <source>No boot project is available for the PLC model %1. Choose the boot project files yourself.</source>
        <translation>Aucun projet de démarrage n&apos;est disponible pour le modèle d&apos;automate %1. Choisissez vous-même les fichiers du projet de démarrage.</translation>
    </message>
    <message>
        <source>No check file was chosen for the boot project %1.</source>
        <translation>Aucun fichier de contrôle n&apos;a été choisi pour le projet de démarrage %1.</translation>
    </message>
    <message>
        <source>Cannot read the file %1:
%2</source>
        <translation>Impossible de lire le fichier %1 :
%2</translation>
    </message>
</context>
<context>
    <name>DialogZigbee2mqtt</name>
    <message>
        <source>Zigbee2mqtt discovery</source>
        <translation>Découverte Zigbee2mqtt</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hôte :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Load demo</source>
        <translation>Charger la démo</translation>
    </message>
    <message>
        <source>Open zigbee2mqtt json file</source>
        <translation>Ouvrir un fichier JSON zigbee2mqtt</translation>
    </message>
    <message>
        <source>JSON files (*.*)</source>
        <translation>Fichiers JSON (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Could not open json file</source>
        <translation>Impossible d&apos;ouvrir le fichier JSON</translation>
    </message>
    <message>
        <source>Please select a device</source>
        <translation>Veuillez sélectionner un appareil</translation>
    </message>
    <message>
        <source>Please select a parameter from a device, not the full device item</source>
        <translation>Veuillez sélectionner un paramètre d&apos;un appareil, pas l&apos;appareil entier</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Select action from device:</source>
        <translation>Choisissez l&apos;action de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Se déconnecter</translation>
    </message>
</context>
<context>
    <name>DriveList</name>
    <message>
        <source>%1 gave no answer within %2 s.</source>
        <translation>%1 n&apos;a pas répondu en %2 s.</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly.</source>
        <translation>%1 s&apos;est arrêté de façon inattendue.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 s&apos;est terminé avec le code %2.</translation>
    </message>
</context>
<context>
    <name>EsphomeDiscovery</name>
    <message>
        <source>Two setpoints (target_temperature_low and _high).</source>
        <translation>Deux consignes (target_temperature_low et _high).</translation>
    </message>
    <message>
        <source>One setpoint (target_temperature).</source>
        <translation>Une consigne (target_temperature).</translation>
    </message>
    <message>
        <source>Its mode was not read: modes, fan and swing are left as they are.</source>
        <translation>Son mode n&apos;a pas été lu : modes, ventilation et oscillation restent tels quels.</translation>
    </message>
    <message>
        <source>Mode read: %1.</source>
        <translation>Mode lu : %1.</translation>
    </message>
    <message>
        <source>Modes: %1.</source>
        <translation>Modes : %1.</translation>
    </message>
    <message>
        <source>Fan modes: %1.</source>
        <translation>Modes de ventilation : %1.</translation>
    </message>
    <message>
        <source>Swing modes: %1.</source>
        <translation>Modes d&apos;oscillation : %1.</translation>
    </message>
    <message>
        <source>Setpoint from %1 to %2 °C.</source>
        <translation>Consigne de %1 à %2 °C.</translation>
    </message>
    <message>
        <source>Not offered by this template: %1.</source>
        <translation>Non proposé par ce modèle : %1.</translation>
    </message>
</context>
<context>
    <name>EsptoolRelease</name>
    <message>
        <source>No esptool build exists for this platform (%1).</source>
        <translation>Aucune version d&apos;esptool n&apos;existe pour cette plateforme (%1).</translation>
    </message>
    <message>
        <source>Release %1 gives no HTTPS download URL for %2.</source>
        <translation>La version %1 ne donne aucune adresse de téléchargement HTTPS pour %2.</translation>
    </message>
    <message>
        <source>GitHub gives no SHA-256 digest for %1 (release %2): refusing to download an unverifiable file.</source>
        <translation>GitHub ne donne aucune empreinte SHA-256 pour %1 (version %2) : un fichier invérifiable n&apos;est pas téléchargé.</translation>
    </message>
    <message>
        <source>GitHub gives an unexpected size for %1 (release %2): refusing to download it.</source>
        <translation>GitHub donne une taille inattendue pour %1 (version %2) : le fichier n&apos;est pas téléchargé.</translation>
    </message>
    <message>
        <source>No esptool build for this platform (%1) in the latest releases.</source>
        <translation>Aucune version d&apos;esptool pour cette plateforme (%1) dans les dernières publications.</translation>
    </message>
</context>
<context>
    <name>FirmwareManager</name>
    <message>
        <source>Cannot create temporary directory.</source>
        <translation>Impossible de créer le dossier temporaire.</translation>
    </message>
    <message>
        <source>Cannot open firmware ZIP file.</source>
        <translation>Impossible d&apos;ouvrir le fichier ZIP du firmware.</translation>
    </message>
    <message>
        <source>Cannot unpack the firmware ZIP file: it is damaged, too large or holds unsafe entries.</source>
        <translation>Impossible de décompresser le fichier ZIP du firmware : il est endommagé, trop volumineux ou contient des entrées dangereuses.</translation>
    </message>
    <message>
        <source>Firmware ZIP does not contain manifest.json.</source>
        <translation>Le fichier ZIP du firmware ne contient pas de manifest.json.</translation>
    </message>
    <message>
        <source>manifest.json parse error: %1</source>
        <translation>Erreur de lecture de manifest.json : %1</translation>
    </message>
    <message>
        <source>Unsupported firmware manifest version: %1</source>
        <translation>Version du manifeste de firmware non prise en charge : %1</translation>
    </message>
    <message>
        <source>This firmware is for board &quot;%1&quot;, but you selected board &quot;%2&quot;.</source>
        <translation>Ce firmware est destiné à la carte « %1 », mais vous avez choisi la carte « %2 ».</translation>
    </message>
    <message>
        <source>Unsafe file name in manifest.json: %1</source>
        <translation>Nom de fichier dangereux dans manifest.json : %1</translation>
    </message>
    <message>
        <source>Missing binary file: %1</source>
        <translation>Fichier binaire manquant : %1</translation>
    </message>
    <message>
        <source>Checksum mismatch for %1. Firmware may be corrupted.</source>
        <translation>La somme de contrôle de %1 ne correspond pas. Le firmware est peut-être corrompu.</translation>
    </message>
</context>
<context>
    <name>FlashToolManager</name>
    <message>
        <source>The previous tool is in %1 and could not be put back into %2.</source>
        <translation>L&apos;outil précédent se trouve dans %1 et n&apos;a pas pu être remis dans %2.</translation>
    </message>
    <message>
        <source>Cannot replace the installed tool in %1</source>
        <translation>Impossible de remplacer l&apos;outil installé dans %1</translation>
    </message>
    <message>
        <source>Cannot install the tool into %1</source>
        <translation>Impossible d&apos;installer l&apos;outil dans %1</translation>
    </message>
    <message>
        <source>Cannot install the tool into %1, and the previous one could not be put back: it is in %2.</source>
        <translation>Impossible d&apos;installer l&apos;outil dans %1, et l&apos;outil précédent n&apos;a pas pu être remis en place : il se trouve dans %2.</translation>
    </message>
    <message>
        <source>%1 is not a GitHub repository</source>
        <translation>%1 n&apos;est pas un dépôt GitHub</translation>
    </message>
    <message>
        <source>GitHub refused the request (HTTP %1): the API rate limit is probably reached, try again later.</source>
        <translation>GitHub a refusé la requête (HTTP %1) : la limite de requêtes de l&apos;API est probablement atteinte, réessayez plus tard.</translation>
    </message>
    <message>
        <source>Cannot query GitHub releases: %1</source>
        <translation>Impossible d&apos;interroger les versions GitHub : %1</translation>
    </message>
    <message>
        <source>Unexpected answer from the GitHub releases API.</source>
        <translation>Réponse inattendue de l&apos;API des versions GitHub.</translation>
    </message>
    <message>
        <source>Automatic download is not supported for %1</source>
        <translation>Le téléchargement automatique n&apos;est pas pris en charge pour %1</translation>
    </message>
    <message>
        <source>Cannot clear the staging folder %1</source>
        <translation>Impossible de vider le dossier de préparation %1</translation>
    </message>
    <message>
        <source>Refusing the unsafe asset name %1</source>
        <translation>Nom de fichier dangereux refusé : %1</translation>
    </message>
    <message>
        <source>Checksum mismatch for %1: the download does not match the digest published by GitHub.</source>
        <translation>Somme de contrôle incorrecte pour %1 : le téléchargement ne correspond pas à l&apos;empreinte publiée par GitHub.</translation>
    </message>
    <message>
        <source>Checksum mismatch for %1: the download does not match the configured digest.</source>
        <translation>Somme de contrôle incorrecte pour %1 : le téléchargement ne correspond pas à l&apos;empreinte configurée.</translation>
    </message>
    <message>
        <source>Cannot extract %1</source>
        <translation>Impossible d&apos;extraire %1</translation>
    </message>
    <message>
        <source>Cannot write the tool version file</source>
        <translation>Impossible d&apos;écrire le fichier de version de l&apos;outil</translation>
    </message>
    <message>
        <source>No direct download URL for tool: %1</source>
        <translation>Aucune adresse de téléchargement direct pour l&apos;outil : %1</translation>
    </message>
</context>
<context>
    <name>FormActionMail</name>
    <message>
        <source>Sender:</source>
        <translation>Expéditeur :</translation>
    </message>
    <message>
        <source>recipient:</source>
        <translation>destinataire :</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Objet :</translation>
    </message>
    <message>
        <source>Attach camera screenshot:</source>
        <translation>Joindre une capture de caméra :</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Message :</translation>
    </message>
    <message>
        <source>Edit message...</source>
        <translation>Modifier le message...</translation>
    </message>
</context>
<context>
    <name>FormActionPush</name>
    <message>
        <source>Attach camera screenshot:</source>
        <translation>Joindre une capture de caméra :</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Message :</translation>
    </message>
    <message>
        <source>Edit message...</source>
        <translation>Modifier le message...</translation>
    </message>
</context>
<context>
    <name>FormActionScript</name>
    <message>
        <source>Script :</source>
        <translation>Script :</translation>
    </message>
    <message>
        <source>Edit script...</source>
        <translation>Modifier le script...</translation>
    </message>
</context>
<context>
    <name>FormActionStd</name>
    <message>
        <source>Value :</source>
        <translation>Valeur :</translation>
    </message>
    <message>
        <source>Dynamic value...</source>
        <translation>Valeur dynamique...</translation>
    </message>
    <message>
        <source>Edit as text</source>
        <translation>Modifier en texte</translation>
    </message>
    <message>
        <source>Use the form</source>
        <translation>Utiliser le formulaire</translation>
    </message>
    <message>
        <source>The form only reads a JSON command of this device or a mode.</source>
        <translation>Le formulaire ne lit qu&apos;une commande JSON de cet appareil ou un mode.</translation>
    </message>
    <message>
        <source>Switch light on</source>
        <translation>Allumer la lumière</translation>
    </message>
    <message>
        <source>Switch light off</source>
        <translation>Éteindre la lumière</translation>
    </message>
    <message>
        <source>Toggle light status</source>
        <translation>Inverser l&apos;état de la lumière</translation>
    </message>
    <message>
        <source>Switch light on for X ms</source>
        <translation>Allumer la lumière pendant X ms</translation>
    </message>
    <message>
        <source>Blink the light following a pattern</source>
        <translation>Faire clignoter la lumière selon un motif</translation>
    </message>
    <message>
        <source>Set light dimming to X percent</source>
        <translation>Régler la variation à X pour cent</translation>
    </message>
    <message>
        <source>Set light dimming without switching on</source>
        <translation>Régler la variation sans allumer</translation>
    </message>
    <message>
        <source>Dim light of X percent</source>
        <translation>Baisser la lumière de X pour cent</translation>
    </message>
    <message>
        <source>Brighten light of X percent</source>
        <translation>Augmenter la lumière de X pour cent</translation>
    </message>
    <message>
        <source>Change brightness on hold</source>
        <translation>Changer la luminosité en maintenant</translation>
    </message>
    <message>
        <source>Stop changing brigthness on hold</source>
        <translation>Arrêter de changer la luminosité en maintenant</translation>
    </message>
    <message>
        <source>Set color to X</source>
        <translation>Régler la couleur à X</translation>
    </message>
    <message>
        <source>Increase red by X percent</source>
        <translation>Augmenter le rouge de X pour cent</translation>
    </message>
    <message>
        <source>Decrease red by X percent</source>
        <translation>Diminuer le rouge de X pour cent</translation>
    </message>
    <message>
        <source>Set red to X percent</source>
        <translation>Régler le rouge à X pour cent</translation>
    </message>
    <message>
        <source>Increase green by X percent</source>
        <translation>Augmenter le vert de X pour cent</translation>
    </message>
    <message>
        <source>Decrease green by X percent</source>
        <translation>Diminuer le vert de X pour cent</translation>
    </message>
    <message>
        <source>Set green to X percent</source>
        <translation>Régler le vert à X pour cent</translation>
    </message>
    <message>
        <source>Increase blue by X percent</source>
        <translation>Augmenter le bleu de X pour cent</translation>
    </message>
    <message>
        <source>Decrease blue by X percent</source>
        <translation>Diminuer le bleu de X pour cent</translation>
    </message>
    <message>
        <source>Set blue to X percent</source>
        <translation>Régler le bleu à X pour cent</translation>
    </message>
    <message>
        <source>Open shutter</source>
        <translation>Ouvrir le volet</translation>
    </message>
    <message>
        <source>Close shutter</source>
        <translation>Fermer le volet</translation>
    </message>
    <message>
        <source>Stop the shutter</source>
        <translation>Arrêter le volet</translation>
    </message>
    <message>
        <source>Toggle shutter state</source>
        <translation>Inverser l&apos;état du volet</translation>
    </message>
    <message>
        <source>Open shutter for X ms</source>
        <translation>Ouvrir le volet pendant X ms</translation>
    </message>
    <message>
        <source>Close shutter for X ms</source>
        <translation>Fermer le volet pendant X ms</translation>
    </message>
    <message>
        <source>Set shutter position to X percent</source>
        <translation>Régler la position du volet à X pour cent</translation>
    </message>
    <message>
        <source>Open shutter for X percent</source>
        <translation>Ouvrir le volet de X pour cent</translation>
    </message>
    <message>
        <source>Close shutter for X percent</source>
        <translation>Fermer le volet de X pour cent</translation>
    </message>
    <message>
        <source>Start shutter calibration</source>
        <translation>Lancer l&apos;étalonnage du volet</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Démarrer la minuterie</translation>
    </message>
    <message>
        <source>Stop timer</source>
        <translation>Arrêter la minuterie</translation>
    </message>
    <message>
        <source>Change timer duration</source>
        <translation>Changer la durée de la minuterie</translation>
    </message>
    <message>
        <source>Start scenario</source>
        <translation>Lancer le scénario</translation>
    </message>
    <message>
        <source>Stop scenario (if possible)</source>
        <translation>Arrêter le scénario (si possible)</translation>
    </message>
    <message>
        <source>Set state to true</source>
        <translation>Mettre l&apos;état à vrai</translation>
    </message>
    <message>
        <source>Set state to false</source>
        <translation>Mettre l&apos;état à faux</translation>
    </message>
    <message>
        <source>Toggle state</source>
        <translation>Inverser l&apos;état</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Next song</source>
        <translation>Morceau suivant</translation>
    </message>
    <message>
        <source>Previous song</source>
        <translation>Morceau précédent</translation>
    </message>
    <message>
        <source>Set volume to X percent</source>
        <translation>Régler le volume à X pour cent</translation>
    </message>
    <message>
        <source>Increase volume by X percent</source>
        <translation>Augmenter le volume de X pour cent</translation>
    </message>
    <message>
        <source>Decrease volume by X percent</source>
        <translation>Diminuer le volume de X pour cent</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>Allumer</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Power of in X sec. (sleep mode)</source>
        <translation>Éteindre dans X s (mode veille)</translation>
    </message>
    <message>
        <source>Syncronize with another player</source>
        <translation>Synchroniser avec un autre lecteur</translation>
    </message>
    <message>
        <source>Remove sync with another player</source>
        <translation>Retirer la synchronisation avec un autre lecteur</translation>
    </message>
    <message>
        <source>Play something in the database</source>
        <translation>Lire un élément de la base</translation>
    </message>
    <message>
        <source>Add something from the database to the playlist</source>
        <translation>Ajouter un élément de la base à la liste de lecture</translation>
    </message>
    <message>
        <source>Recall position position X</source>
        <translation>Rappeler la position X</translation>
    </message>
    <message>
        <source>Save position X</source>
        <translation>Enregistrer la position X</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Aller à gauche</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Aller à droite</translation>
    </message>
    <message>
        <source>Move to default position</source>
        <translation>Aller à la position par défaut</translation>
    </message>
    <message>
        <source>Switch on the receiver</source>
        <translation>Allumer l&apos;amplificateur</translation>
    </message>
    <message>
        <source>Switch off the receiver</source>
        <translation>Éteindre l&apos;amplificateur</translation>
    </message>
    <message>
        <source>Change input source</source>
        <translation>Changer la source d&apos;entrée</translation>
    </message>
    <message>
        <source>Send directly a custom command to the receiver</source>
        <translation>Envoyer directement une commande personnalisée à l&apos;amplificateur</translation>
    </message>
</context>
<context>
    <name>FormActionTouchscreen</name>
    <message>
        <source>Action :</source>
        <translation>Action :</translation>
    </message>
    <message>
        <source>Camera to display on screens:</source>
        <translation>Caméra à afficher sur les écrans :</translation>
    </message>
    <message>
        <source>Display Camera</source>
        <translation>Afficher la caméra</translation>
    </message>
</context>
<context>
    <name>FormAnalogProperties</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Analog Properties</source>
        <translation>Propriétés analogiques</translation>
    </message>
    <message>
        <source>Unit :</source>
        <translation>Unité :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#9f9f9f;&quot;&gt;displayedValue = value * Coeff + Offset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#9f9f9f;&quot;&gt;valeurAffichée = valeur * Coeff + Décalage&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Coeff :</source>
        <translation>Coeff :</translation>
    </message>
    <message>
        <source>Offset :</source>
        <translation>Décalage :</translation>
    </message>
    <message>
        <source>Step :</source>
        <translation>Pas :</translation>
    </message>
    <message>
        <source>Minimum value :</source>
        <translation>Valeur minimale :</translation>
    </message>
    <message>
        <source>unbounded</source>
        <translation>illimité</translation>
    </message>
    <message>
        <source>Maximum value :</source>
        <translation>Valeur maximale :</translation>
    </message>
    <message>
        <source>The minimum and maximum values must be plain numbers.</source>
        <translation>Les valeurs minimale et maximale doivent être des nombres simples.</translation>
    </message>
    <message>
        <source>The minimum value cannot be greater than the maximum value.</source>
        <translation>La valeur minimale ne peut pas être supérieure à la valeur maximale.</translation>
    </message>
</context>
<context>
    <name>FormConditionScript</name>
    <message>
        <source>Trigger inputs:</source>
        <translation>Entrées déclenchantes :</translation>
    </message>
    <message>
        <source>Script:</source>
        <translation>Script :</translation>
    </message>
    <message>
        <source>Select inputs...</source>
        <translation>Choisir les entrées...</translation>
    </message>
    <message>
        <source>Edit script...</source>
        <translation>Modifier le script...</translation>
    </message>
</context>
<context>
    <name>FormConditionStart</name>
    <message>
        <source>This condition is true only once at startup.</source>
        <translation>Cette condition n&apos;est vraie qu&apos;une fois, au démarrage.</translation>
    </message>
</context>
<context>
    <name>FormConditionStd</name>
    <message>
        <source>Operator:</source>
        <translation>Opérateur :</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur :</translation>
    </message>
    <message>
        <source>Use for trigger</source>
        <translation>Utiliser comme déclencheur</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <source>Dynamic value...</source>
        <translation>Valeur dynamique...</translation>
    </message>
    <message>
        <source>On any event</source>
        <translation>À chaque événement</translation>
    </message>
    <message>
        <source>Shutter is open</source>
        <translation>Le volet est ouvert</translation>
    </message>
    <message>
        <source>Shutter is closed</source>
        <translation>Le volet est fermé</translation>
    </message>
    <message>
        <source>Shutter is stopped</source>
        <translation>Le volet est arrêté</translation>
    </message>
    <message>
        <source>Event on play</source>
        <translation>Événement à la lecture</translation>
    </message>
    <message>
        <source>Event on pause</source>
        <translation>Événement à la pause</translation>
    </message>
    <message>
        <source>Event on stop</source>
        <translation>Événement à l&apos;arrêt</translation>
    </message>
    <message>
        <source>Event on song change</source>
        <translation>Événement au changement de morceau</translation>
    </message>
    <message>
        <source>Event on playlist change</source>
        <translation>Événement au changement de liste de lecture</translation>
    </message>
    <message>
        <source>Event on volume change</source>
        <translation>Événement au changement de volume</translation>
    </message>
    <message>
        <source>Event on error</source>
        <translation>Événement en cas d&apos;erreur</translation>
    </message>
    <message>
        <source>Shutter is at X%</source>
        <translation>Le volet est à X%</translation>
    </message>
    <message>
        <source>Event when value changes</source>
        <translation>Événement au changement de valeur</translation>
    </message>
    <message>
        <source>Event when entering data/time</source>
        <translation>Événement à l&apos;entrée dans la date/l&apos;heure</translation>
    </message>
    <message>
        <source>Event when exiting date/time</source>
        <translation>Événement à la sortie de la date/l&apos;heure</translation>
    </message>
    <message>
        <source>Event on timer finished</source>
        <translation>Événement à la fin de la minuterie</translation>
    </message>
    <message>
        <source>Event on timer start</source>
        <translation>Événement au démarrage de la minuterie</translation>
    </message>
    <message>
        <source>Output is active</source>
        <translation>La sortie est active</translation>
    </message>
    <message>
        <source>Output is inactive</source>
        <translation>La sortie est inactive</translation>
    </message>
    <message>
        <source>Input is active</source>
        <translation>L&apos;entrée est active</translation>
    </message>
    <message>
        <source>Input is inactive</source>
        <translation>L&apos;entrée est inactive</translation>
    </message>
    <message>
        <source>Event on 1 press</source>
        <translation>Événement sur 1 appui</translation>
    </message>
    <message>
        <source>Event on 2 presses</source>
        <translation>Événement sur 2 appuis</translation>
    </message>
    <message>
        <source>Event on 3 presses</source>
        <translation>Événement sur 3 appuis</translation>
    </message>
    <message>
        <source>Scenario is executed</source>
        <translation>Le scénario est exécuté</translation>
    </message>
    <message>
        <source>Variable is true</source>
        <translation>La variable est vraie</translation>
    </message>
    <message>
        <source>Variable is false</source>
        <translation>La variable est fausse</translation>
    </message>
    <message>
        <source>Light is on</source>
        <translation>La lumière est allumée</translation>
    </message>
    <message>
        <source>Light is off</source>
        <translation>La lumière est éteinte</translation>
    </message>
    <message>
        <source>Light is at XXXX color</source>
        <translation>La lumière est à la couleur XXXX</translation>
    </message>
    <message>
        <source>Event entering time range</source>
        <translation>Événement à l&apos;entrée dans la plage horaire</translation>
    </message>
    <message>
        <source>Event exiting time range</source>
        <translation>Événement à la sortie de la plage horaire</translation>
    </message>
    <message>
        <source>Light is at X%</source>
        <translation>La lumière est à X%</translation>
    </message>
    <message>
        <source>Event on normal press</source>
        <translation>Événement sur appui normal</translation>
    </message>
    <message>
        <source>Event on long press</source>
        <translation>Événement sur appui long</translation>
    </message>
    <message>
        <source>Event when temperature changes to a value</source>
        <translation>Événement quand la température atteint une valeur</translation>
    </message>
    <message>
        <source>Event when temperature changes</source>
        <translation>Événement au changement de température</translation>
    </message>
</context>
<context>
    <name>FormDali</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Addressing</source>
        <translation>Adressage</translation>
    </message>
    <message>
        <source>All ON</source>
        <translation>Tout allumer</translation>
    </message>
    <message>
        <source>All OFF</source>
        <translation>Tout éteindre</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Properties #1</source>
        <translation>Propriétés #1</translation>
    </message>
    <message>
        <source>Light ON</source>
        <translation>Allumer</translation>
    </message>
    <message>
        <source>Light OFF</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>Clignoter</translation>
    </message>
    <message>
        <source>Stop blinking</source>
        <translation>Arrêter le clignotement</translation>
    </message>
    <message>
        <source>Faire clignoter pendant 20 secondes</source>
        <translation>Faire clignoter pendant 20 secondes</translation>
    </message>
    <message>
        <source>Property...</source>
        <translation>Propriété...</translation>
    </message>
    <message>
        <source>DALI Groups</source>
        <translation>Groupes DALI</translation>
    </message>
    <message>
        <source>Group ON</source>
        <translation>Allumer le groupe</translation>
    </message>
    <message>
        <source>Group OFF</source>
        <translation>Éteindre le groupe</translation>
    </message>
    <message>
        <source>Blink group</source>
        <translation>Faire clignoter le groupe</translation>
    </message>
    <message>
        <source>Stop group blinking</source>
        <translation>Arrêter le clignotement du groupe</translation>
    </message>
    <message>
        <source>Havrel Installer</source>
        <translation>Havrel Installer</translation>
    </message>
</context>
<context>
    <name>FormDaliMaster</name>
    <message>
        <source>Wago Dali Master 753-647</source>
        <translation>Maître DALI Wago 753-647</translation>
    </message>
    <message>
        <source>Use this page to configure connected devices on the DALI bus. You should list all devices (ECG, Sensors, Buttons) and their address. This is required to make the DALI master module work correctly with Havrel.</source>
        <translation>Cette page sert à configurer les équipements raccordés au bus DALI. Listez tous les équipements (ballasts, capteurs, boutons) avec leur adresse. C&apos;est nécessaire pour que le module maître DALI fonctionne correctement avec Havrel.</translation>
    </message>
    <message>
        <source>Load from PLC</source>
        <translation>Charger depuis l&apos;automate</translation>
    </message>
    <message>
        <source>Send to PLC</source>
        <translation>Envoyer à l&apos;automate</translation>
    </message>
    <message>
        <source>Load from a file</source>
        <translation>Charger un fichier</translation>
    </message>
    <message>
        <source>Export to a file</source>
        <translation>Exporter vers un fichier</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Type d&apos;équipement</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adresses</translation>
    </message>
    <message>
        <source>Off Timeout</source>
        <translation>Délai d&apos;extinction</translation>
    </message>
    <message>
        <source>Havrel Installer</source>
        <translation>Havrel Installer</translation>
    </message>
    <message>
        <source>Do you want to remove selected item?</source>
        <translation>Voulez-vous retirer l&apos;élément sélectionné ?</translation>
    </message>
    <message>
        <source>Open wago DALI Master file</source>
        <translation>Ouvrir un fichier maître DALI Wago</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>Unable to open file %1 with read access</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 en lecture</translation>
    </message>
    <message>
        <source>Save to wago DALI Master file</source>
        <translation>Enregistrer dans un fichier maître DALI Wago</translation>
    </message>
    <message>
        <source>Unable to open file %1 with write access</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 en écriture</translation>
    </message>
    <message>
        <source>Connecting to PLC...</source>
        <translation>Connexion à l&apos;automate...</translation>
    </message>
    <message>
        <source>Login into PLC...</source>
        <translation>Authentification sur l&apos;automate...</translation>
    </message>
    <message>
        <source>Selecting context...</source>
        <translation>Sélection du contexte...</translation>
    </message>
    <message>
        <source>Downloading configuration from PLC...</source>
        <translation>Téléchargement de la configuration depuis l&apos;automate...</translation>
    </message>
    <message>
        <source>Uploading configuration to PLC...</source>
        <translation>Envoi de la configuration à l&apos;automate...</translation>
    </message>
    <message>
        <source>Error connecting to PLC</source>
        <translation>Erreur de connexion à l&apos;automate</translation>
    </message>
    <message>
        <source>Failed to login into PLC</source>
        <translation>Échec de l&apos;authentification sur l&apos;automate</translation>
    </message>
    <message>
        <source>Failed to switch context on PLC</source>
        <translation>Échec du changement de contexte sur l&apos;automate</translation>
    </message>
    <message>
        <source>Failed to send configuration to PLC</source>
        <translation>Échec de l&apos;envoi de la configuration à l&apos;automate</translation>
    </message>
    <message>
        <source>Rebooting PLC... Please wait.</source>
        <translation>Redémarrage de l&apos;automate... Veuillez patienter.</translation>
    </message>
</context>
<context>
    <name>FormRules</name>
    <message>
        <source>Home</source>
        <translation>Maison</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>FrameBox</source>
        <translation>FrameBox</translation>
    </message>
    <message>
        <source>FrameHeader</source>
        <translation>FrameHeader</translation>
    </message>
    <message>
        <source>FrameTitle</source>
        <translation>FrameTitle</translation>
    </message>
    <message>
        <source>Add Item   </source>
        <translation>Ajouter un élément   </translation>
    </message>
    <message>
        <source>HeaderButton</source>
        <translation>HeaderButton</translation>
    </message>
    <message>
        <source>InnerFrame</source>
        <translation>InnerFrame</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Touchscreen</source>
        <translation>Écran tactile</translation>
    </message>
    <message>
        <source>Push Notification</source>
        <translation>Notification push</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Interrupteur</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Volet</translation>
    </message>
    <message>
        <source>DALI/DMX</source>
        <translation>DALI/DMX</translation>
    </message>
    <message>
        <source>DALI/DMX RGB</source>
        <translation>DALI/DMX RVB</translation>
    </message>
    <message>
        <source>Temperature sensor</source>
        <translation>Capteur de température</translation>
    </message>
    <message>
        <source>Analog Input/Output</source>
        <translation>Entrée/sortie analogique</translation>
    </message>
    <message>
        <source>RGB Light</source>
        <translation>Lumière RVB</translation>
    </message>
    <message>
        <source>Analog Input</source>
        <translation>Entrée analogique</translation>
    </message>
    <message>
        <source>Analog Output</source>
        <translation>Sortie analogique</translation>
    </message>
    <message>
        <source>String Input</source>
        <translation>Entrée texte</translation>
    </message>
    <message>
        <source>String Output</source>
        <translation>Sortie texte</translation>
    </message>
    <message>
        <source>Switch input</source>
        <translation>Entrée interrupteur</translation>
    </message>
    <message>
        <source>Switch triple click</source>
        <translation>Interrupteur triple clic</translation>
    </message>
    <message>
        <source>Switch long press</source>
        <translation>Interrupteur appui long</translation>
    </message>
    <message>
        <source>Smart Shutter</source>
        <translation>Volet intelligent</translation>
    </message>
    <message>
        <source>Light dimmer</source>
        <translation>Variateur de lumière</translation>
    </message>
    <message>
        <source>Light RGB</source>
        <translation>Lumière RVB</translation>
    </message>
    <message>
        <source>Ping Switch</source>
        <translation>Interrupteur ping</translation>
    </message>
    <message>
        <source>Wake On Lan Output</source>
        <translation>Sortie Wake On Lan</translation>
    </message>
    <message>
        <source>Normal Switch</source>
        <translation>Interrupteur normal</translation>
    </message>
    <message>
        <source>Switch triple</source>
        <translation>Interrupteur triple</translation>
    </message>
    <message>
        <source>Switch Long press</source>
        <translation>Interrupteur appui long</translation>
    </message>
    <message>
        <source>Analog input</source>
        <translation>Entrée analogique</translation>
    </message>
    <message>
        <source>Analog output</source>
        <translation>Sortie analogique</translation>
    </message>
    <message>
        <source>Hue Wizard</source>
        <translation>Assistant Hue</translation>
    </message>
    <message>
        <source>Philips Hue</source>
        <translation>Philips Hue</translation>
    </message>
    <message>
        <source>Light Dimmer</source>
        <translation>Variateur de lumière</translation>
    </message>
    <message>
        <source>Light Dimmer RGB</source>
        <translation>Variateur de lumière RVB</translation>
    </message>
    <message>
        <source>Zigbee2mqtt device</source>
        <translation>Appareil Zigbee2mqtt</translation>
    </message>
    <message>
        <source>Home Assistant MQTT discovery...</source>
        <translation>Découverte MQTT Home Assistant...</translation>
    </message>
    <message>
        <source>Window or roller shutter</source>
        <translation>Fenêtre ou volet roulant</translation>
    </message>
    <message>
        <source>Rain sensor</source>
        <translation>Capteur de pluie</translation>
    </message>
    <message>
        <source>Device from a template...</source>
        <translation>Appareil depuis un modèle...</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Music zone</source>
        <translation>Zone musicale</translation>
    </message>
    <message>
        <source>Audio amplifier</source>
        <translation>Amplificateur audio</translation>
    </message>
    <message>
        <source>Remote UI</source>
        <translation>Écrans muraux</translation>
    </message>
    <message>
        <source>Remote UI device</source>
        <translation>Écran mural</translation>
    </message>
    <message>
        <source>Relay Output</source>
        <translation>Sortie relais</translation>
    </message>
    <message>
        <source>Internal Variable</source>
        <translation>Variable interne</translation>
    </message>
    <message>
        <source>Scenario variable</source>
        <translation>Variable de scénario</translation>
    </message>
    <message>
        <source>Time/Scheduling Variable</source>
        <translation>Variable horaire/planification</translation>
    </message>
    <message>
        <source>Havrel Installer</source>
        <translation>Havrel Installer</translation>
    </message>
    <message>
        <source>Unknown type (%1)</source>
        <translation>Type inconnu (%1)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>device &quot;%1&quot; and its IOs</source>
        <translation>l&apos;appareil « %1 » et ses IO</translation>
    </message>
    <message>
        <source>room &quot;%1&quot; and everything in it</source>
        <translation>la pièce « %1 » et tout ce qu&apos;elle contient</translation>
    </message>
    <message>
        <source>Deleted with its device</source>
        <translation>Supprimé avec son appareil</translation>
    </message>
    <message>
        <source>Normal Condition</source>
        <translation>Condition normale</translation>
    </message>
    <message>
        <source>Condition on output event</source>
        <translation>Condition sur événement de sortie</translation>
    </message>
    <message>
        <source>Condition at start</source>
        <translation>Condition au démarrage</translation>
    </message>
    <message>
        <source>Script Condition</source>
        <translation>Condition script</translation>
    </message>
    <message>
        <source>Normal Action</source>
        <translation>Action normale</translation>
    </message>
    <message>
        <source>E-Mail Action</source>
        <translation>Action e-mail</translation>
    </message>
    <message>
        <source>Script Action</source>
        <translation>Action script</translation>
    </message>
    <message>
        <source>Touchscreen Action</source>
        <translation>Action écran tactile</translation>
    </message>
    <message>
        <source>Push Notification Action</source>
        <translation>Action notification push</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>You must select an input.</source>
        <translation>Vous devez choisir une entrée.</translation>
    </message>
    <message>
        <source>You must select an output.</source>
        <translation>Vous devez choisir une sortie.</translation>
    </message>
    <message>
        <source>Are you sure to delete the item &quot;%1&quot;</source>
        <translation>Voulez-vous vraiment supprimer l&apos;élément « %1 »</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Clone rule</source>
        <translation>Dupliquer la règle</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Error when creating the object!</source>
        <translation>Erreur lors de la création de l&apos;objet !</translation>
    </message>
    <message>
        <source>Are you sure to clone the selected rule?</source>
        <translation>Voulez-vous vraiment dupliquer la règle sélectionnée ?</translation>
    </message>
    <message>
        <source>Are you sure to delete the rule?</source>
        <translation>Voulez-vous vraiment supprimer la règle ?</translation>
    </message>
    <message>
        <source>Sorry, this is not implemented !</source>
        <translation>Désolé, ce n&apos;est pas implémenté !</translation>
    </message>
    <message>
        <source>Do you want to automatically convert the rules?</source>
        <translation>Voulez-vous convertir automatiquement les règles ?</translation>
    </message>
    <message>
        <source>Warning, the rules with double/triple were not converted, do it manually.</source>
        <translation>Attention, les règles avec double/triple clic n&apos;ont pas été converties, faites-le manuellement.</translation>
    </message>
    <message>
        <source>Are you sure to convert this switch into a triple click switch?</source>
        <translation>Voulez-vous vraiment convertir cet interrupteur en interrupteur triple clic ?</translation>
    </message>
    <message>
        <source>Are you sure to convert this switch into a standard switch?</source>
        <translation>Voulez-vous vraiment convertir cet interrupteur en interrupteur standard ?</translation>
    </message>
    <message>
        <source>Are you sure to convert this switch into a long press switch?</source>
        <translation>Voulez-vous vraiment convertir cet interrupteur en interrupteur appui long ?</translation>
    </message>
    <message>
        <source>Do you want to convert to a smart shutter?</source>
        <translation>Voulez-vous convertir en volet intelligent ?</translation>
    </message>
    <message>
        <source>Do you want to convert to normal shutter?</source>
        <translation>Voulez-vous convertir en volet normal ?</translation>
    </message>
    <message>
        <source>Internal error!</source>
        <translation>Erreur interne !</translation>
    </message>
    <message>
        <source>Move to...</source>
        <translation>Déplacer vers...</translation>
    </message>
    <message>
        <source>Moves with its device</source>
        <translation>Se déplace avec son appareil</translation>
    </message>
    <message>
        <source>Edit the time program...</source>
        <translation>Modifier le programme horaire...</translation>
    </message>
    <message>
        <source>Display the associated rules</source>
        <translation>Afficher les règles associées</translation>
    </message>
    <message>
        <source>Delete device and its IOs...</source>
        <translation>Supprimer l&apos;appareil et ses IO...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Supprimer...</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>Allumer</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Display the camera view</source>
        <translation>Afficher la vue de la caméra</translation>
    </message>
    <message>
        <source>Convert to normal shutter</source>
        <translation>Convertir en volet normal</translation>
    </message>
    <message>
        <source>Convert to smart shutter</source>
        <translation>Convertir en volet intelligent</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Edit Remote UI</source>
        <translation>Modifier l&apos;écran mural</translation>
    </message>
    <message>
        <source>Edit the time ranges...</source>
        <translation>Modifier les plages horaires...</translation>
    </message>
    <message>
        <source>Convert in triple switch...</source>
        <translation>Convertir en interrupteur triple...</translation>
    </message>
    <message>
        <source>Convert in long press switch...</source>
        <translation>Convertir en interrupteur appui long...</translation>
    </message>
    <message>
        <source>Convert in normal switch...</source>
        <translation>Convertir en interrupteur normal...</translation>
    </message>
    <message>
        <source>Link a setpoint...</source>
        <translation>Associer une consigne...</translation>
    </message>
    <message>
        <source>You need to add one room at least!</source>
        <translation>Vous devez ajouter au moins une pièce !</translation>
    </message>
    <message>
        <source>You must select a room prior adding elements!</source>
        <translation>Vous devez choisir une pièce avant d&apos;ajouter des éléments !</translation>
    </message>
    <message>
        <source>Home Assistant MQTT discovery</source>
        <translation>Découverte MQTT Home Assistant</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Not connected to an FTP server</source>
        <translation>Non connecté à un serveur FTP</translation>
    </message>
    <message>
        <source>An argument holds a line break (CR or LF); the command was not sent</source>
        <translation>Un argument contient un saut de ligne (CR ou LF) ; la commande n&apos;a pas été envoyée</translation>
    </message>
    <message>
        <source>The device of the transfer no longer exists</source>
        <translation>Le périphérique du transfert n&apos;existe plus</translation>
    </message>
    <message>
        <source>Cannot open the device to receive %1: %2</source>
        <translation>Impossible d&apos;ouvrir le périphérique de réception de %1 : %2</translation>
    </message>
    <message>
        <source>Cannot open the data to send as %1: %2</source>
        <translation>Impossible d&apos;ouvrir les données à envoyer sous le nom %1 : %2</translation>
    </message>
    <message>
        <source>The device to receive %1 is not writable</source>
        <translation>Le périphérique de réception de %1 n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>The data to send as %1 is not readable</source>
        <translation>Les données à envoyer sous le nom %1 ne sont pas lisibles</translation>
    </message>
    <message>
        <source>The server closed the connection:
%1</source>
        <translation>Le serveur a fermé la connexion :
%1</translation>
    </message>
    <message>
        <source>Connecting to %1 failed:
%2</source>
        <translation>La connexion à %1 a échoué :
%2</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>Échec de l&apos;authentification :
%1</translation>
    </message>
    <message>
        <source>Changing directory failed:
%1</source>
        <translation>Échec du changement de dossier :
%1</translation>
    </message>
    <message>
        <source>Removing file failed:
%1</source>
        <translation>Échec de la suppression du fichier :
%1</translation>
    </message>
    <message>
        <source>Setting binary mode failed:
%1</source>
        <translation>Échec du passage en mode binaire :
%1</translation>
    </message>
    <message>
        <source>Passive mode refused:
%1</source>
        <translation>Mode passif refusé :
%1</translation>
    </message>
    <message>
        <source>Unexpected passive-mode reply:
%1</source>
        <translation>Réponse inattendue en mode passif :
%1</translation>
    </message>
    <message>
        <source>Unexpected reply from the server:
%1</source>
        <translation>Réponse inattendue du serveur :
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>Échec du téléchargement du fichier :
%1</translation>
    </message>
    <message>
        <source>Uploading file failed:
%1</source>
        <translation>Échec de l&apos;envoi du fichier :
%1</translation>
    </message>
    <message>
        <source>Writing %1 failed: %2</source>
        <translation>L&apos;écriture de %1 a échoué : %2</translation>
    </message>
    <message>
        <source>Reading the data to send as %1 failed: %2</source>
        <translation>La lecture des données à envoyer sous le nom %1 a échoué : %2</translation>
    </message>
    <message>
        <source>Data connection to %1 failed: %2</source>
        <translation>La connexion de données à %1 a échoué : %2</translation>
    </message>
    <message>
        <source>Download of %1 ended after %2 of %3 bytes</source>
        <translation>Le téléchargement de %1 s&apos;est arrêté après %2 octets sur %3</translation>
    </message>
    <message>
        <source>The server ended the upload of %1 before all data was sent</source>
        <translation>Le serveur a terminé l&apos;envoi de %1 avant que toutes les données soient transmises</translation>
    </message>
    <message>
        <source>The server sent an overlong reply line</source>
        <translation>Le serveur a envoyé une ligne de réponse trop longue</translation>
    </message>
    <message>
        <source>The server sent an overlong reply</source>
        <translation>Le serveur a envoyé une réponse trop longue</translation>
    </message>
    <message>
        <source>The server %1 closed the connection</source>
        <translation>Le serveur %1 a fermé la connexion</translation>
    </message>
    <message>
        <source>Host %1 not found</source>
        <translation>Hôte %1 introuvable</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>Connexion refusée par l&apos;hôte %1</translation>
    </message>
    <message>
        <source>Connection to %1 timed out</source>
        <translation>Délai dépassé pour la connexion à %1</translation>
    </message>
    <message>
        <source>Connecting to %1 failed: %2</source>
        <translation>La connexion à %1 a échoué : %2</translation>
    </message>
    <message>
        <source>Connection to %1 failed: %2</source>
        <translation>Connexion à %1 en échec : %2</translation>
    </message>
    <message>
        <source>Data connection to %1 timed out</source>
        <translation>Délai dépassé pour la connexion de données à %1</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time</source>
        <translation>Le serveur %1 n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>The server sent more than the %1 bytes of %2</source>
        <translation>Le serveur a envoyé plus que les %1 octets de %2</translation>
    </message>
</context>
<context>
    <name>HomeAssistantDiscovery</name>
    <message>
        <source>it has no state topic</source>
        <translation>il n&apos;a pas de sujet d&apos;état</translation>
    </message>
    <message>
        <source>it has no command topic</source>
        <translation>il n&apos;a pas de sujet de commande</translation>
    </message>
    <message>
        <source>it does not report its state</source>
        <translation>il ne signale pas son état</translation>
    </message>
    <message>
        <source>it does not report its value</source>
        <translation>il ne signale pas sa valeur</translation>
    </message>
    <message>
        <source>it does not report its brightness</source>
        <translation>il ne signale pas sa luminosité</translation>
    </message>
    <message>
        <source>its value goes through a template Havrel cannot follow</source>
        <translation>sa valeur passe par un modèle que Havrel ne sait pas suivre</translation>
    </message>
    <message>
        <source>its state goes through a template Havrel cannot follow</source>
        <translation>son état passe par un modèle que Havrel ne sait pas suivre</translation>
    </message>
    <message>
        <source>its brightness goes through a template Havrel cannot follow</source>
        <translation>sa luminosité passe par un modèle que Havrel ne sait pas suivre</translation>
    </message>
    <message>
        <source>it reports other values than the ones it takes</source>
        <translation>il signale d&apos;autres valeurs que celles qu&apos;il accepte</translation>
    </message>
    <message>
        <source>Havrel turns it off with brightness 0: switched off elsewhere with its brightness kept, it still shows on.</source>
        <translation>Havrel l&apos;éteint avec une luminosité 0 : éteint ailleurs en gardant sa luminosité, il reste affiché allumé.</translation>
    </message>
    <message>
        <source>Its colour is not imported: Havrel reads colours as x and y on a 0 to 255 brightness.</source>
        <translation>Sa couleur n&apos;est pas importée : Havrel lit les couleurs en x et y avec une luminosité de 0 à 255.</translation>
    </message>
    <message>
        <source>lights of the %1 schema are not imported</source>
        <translation>les lumières du schéma %1 ne sont pas importées</translation>
    </message>
    <message>
        <source>Driven by its brightness topic: off is brightness 0.</source>
        <translation>Piloté par son sujet de luminosité : éteint vaut luminosité 0.</translation>
    </message>
    <message>
        <source>It reports no state: Havrel times its travel, 60 s until set in its properties.</source>
        <translation>Il ne signale pas d&apos;état : Havrel chronomètre sa course, 60 s tant qu&apos;elle n&apos;est pas réglée dans ses propriétés.</translation>
    </message>
    <message>
        <source>a climate is a device</source>
        <translation>une climatisation est un appareil</translation>
    </message>
    <message>
        <source>Havrel does not import %1 entities</source>
        <translation>Havrel n&apos;importe pas les entités %1</translation>
    </message>
    <message>
        <source>its temperatures are in °F, Havrel climates in °C</source>
        <translation>ses températures sont en °F, les climatisations Havrel en °C</translation>
    </message>
    <message>
        <source>its %1 goes through a template Havrel cannot follow</source>
        <translation>son %1 passe par un modèle que Havrel ne sait pas suivre</translation>
    </message>
    <message>
        <source>it does not report its %1</source>
        <translation>il ne signale pas son %1</translation>
    </message>
    <message>
        <source>Not imported: %1 (%2).</source>
        <translation>Non importé : %1 (%2).</translation>
    </message>
    <message>
        <source>it has no mode topics</source>
        <translation>il n&apos;a pas de sujets de mode</translation>
    </message>
    <message>
        <source>it has no setpoint topics</source>
        <translation>il n&apos;a pas de sujets de consigne</translation>
    </message>
    <message>
        <source>two setpoints without a current temperature: no template takes that</source>
        <translation>deux consignes sans température actuelle : aucun modèle ne l&apos;accepte</translation>
    </message>
    <message>
        <source>the device template %1 is missing from this installer</source>
        <translation>le modèle d&apos;appareil %1 manque à cet installateur</translation>
    </message>
    <message>
        <source>Not imported: action (the template without room temperature has none).</source>
        <translation>Non importé : action (le modèle sans température ambiante n&apos;en a pas).</translation>
    </message>
    <message>
        <source>No room sensor relay: Havrel publishes it on the topics of an ESPHome node only.</source>
        <translation>Pas de relais de la sonde d&apos;ambiance : Havrel ne la publie que sur les sujets d&apos;un nœud ESPHome.</translation>
    </message>
    <message>
        <source>%1: already in the project, skipped.</source>
        <translation>%1 : déjà dans le projet, ignoré.</translation>
    </message>
    <message>
        <source>%1: not imported, %2.</source>
        <translation>%1 : non importé, %2.</translation>
    </message>
    <message>
        <source>the device could not be created</source>
        <translation>l&apos;appareil n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>HomeTree</name>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Time program, edited from the climate</source>
        <translation>Programme horaire, modifié depuis le climat</translation>
    </message>
    <message>
        <source>Not supported by the server: kept in the file but it will not run</source>
        <translation>Non pris en charge par le serveur : conservé dans le fichier, mais ne s&apos;exécutera pas</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>The answer is larger than expected</source>
        <translation>La réponse est plus grande que prévu</translation>
    </message>
    <message>
        <source>Timed out: no complete answer within %1 s</source>
        <translation>Délai dépassé : aucune réponse complète en %1 s</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Redirect to another address refused: %1</source>
        <translation>Redirection vers une autre adresse refusée : %1</translation>
    </message>
</context>
<context>
    <name>HttpPost</name>
    <message>
        <source>The server&apos;s answer is not an HTTP answer that can be read.</source>
        <translation>La réponse du serveur n&apos;est pas une réponse HTTP lisible.</translation>
    </message>
    <message>
        <source>The connection closed before the whole answer arrived.</source>
        <translation>La connexion s&apos;est fermée avant que la réponse complète n&apos;arrive.</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Opération annulée</translation>
    </message>
    <message>
        <source>Error transferring %1 - server replied: %2</source>
        <translation>Erreur lors du transfert de %1 - le serveur a répondu : %2</translation>
    </message>
</context>
<context>
    <name>IOPalette</name>
    <message>
        <source>Widget Templates</source>
        <translation>Modèles de widgets</translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>Heating setpoint wizard</source>
        <translation>Assistant de consigne de chauffage</translation>
    </message>
    <message>
        <source>This wizard will help you create rules for managing you heating system with a setpoint. It will link the temperature sensor with the setpoint variable and create all assiociated rules. Those rules will let user change the setpoint directly on the Havrel user interface.</source>
        <translation>Cet assistant vous aide à créer les règles de gestion de votre chauffage avec une consigne. Il associe le capteur de température à la variable de consigne et crée toutes les règles correspondantes. Ces règles permettent à l&apos;utilisateur de modifier la consigne directement dans l&apos;interface Havrel.</translation>
    </message>
    <message>
        <source>Setpoint name:</source>
        <translation>Nom de la consigne :</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation>Consigne</translation>
    </message>
</context>
<context>
    <name>IoReport</name>
    <message>
        <source>Digital inputs</source>
        <translation>Entrées numériques</translation>
    </message>
    <message>
        <source>Analog inputs</source>
        <translation>Entrées analogiques</translation>
    </message>
    <message>
        <source>Temperature inputs</source>
        <translation>Entrées de température</translation>
    </message>
    <message>
        <source>String inputs</source>
        <translation>Entrées texte</translation>
    </message>
    <message>
        <source>Digital outputs</source>
        <translation>Sorties numériques</translation>
    </message>
    <message>
        <source>Dimmers</source>
        <translation>Variateurs</translation>
    </message>
    <message>
        <source>RGB lights</source>
        <translation>Éclairages RVB</translation>
    </message>
    <message>
        <source>Shutters</source>
        <translation>Volets</translation>
    </message>
    <message>
        <source>Analog outputs</source>
        <translation>Sorties analogiques</translation>
    </message>
    <message>
        <source>String outputs</source>
        <translation>Sorties texte</translation>
    </message>
    <message>
        <source>Internal booleans</source>
        <translation>Booléens internes</translation>
    </message>
    <message>
        <source>Internal integers</source>
        <translation>Entiers internes</translation>
    </message>
    <message>
        <source>Internal strings</source>
        <translation>Textes internes</translation>
    </message>
    <message>
        <source>Scenarios</source>
        <translation>Scénarios</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Minuteries</translation>
    </message>
    <message>
        <source>Time events</source>
        <translation>Événements horaires</translation>
    </message>
    <message>
        <source>Time ranges</source>
        <translation>Plages horaires</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Caméras</translation>
    </message>
    <message>
        <source>Audio zones</source>
        <translation>Zones audio</translation>
    </message>
    <message>
        <source>AV receivers</source>
        <translation>Amplis A/V</translation>
    </message>
    <message>
        <source>Remote UI</source>
        <translation>Écrans muraux</translation>
    </message>
    <message>
        <source>Others / unclassified</source>
        <translation>Autres / non classés</translation>
    </message>
    <message>
        <source>Other inputs</source>
        <translation>Autres entrées</translation>
    </message>
    <message>
        <source>Other outputs</source>
        <translation>Autres sorties</translation>
    </message>
    <message>
        <source>Other (%1)</source>
        <translation>Autre (%1)</translation>
    </message>
    <message>
        <source>(host not set)</source>
        <translation>(adresse non définie)</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>KNX digital inputs</source>
        <translation>Entrées numériques KNX</translation>
    </message>
    <message>
        <source>KNX digital outputs</source>
        <translation>Sorties numériques KNX</translation>
    </message>
    <message>
        <source>DALI line %1 (groups)</source>
        <translation>Ligne DALI %1 (groupes)</translation>
    </message>
    <message>
        <source>DALI line %1</source>
        <translation>Ligne DALI %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Push button</source>
        <translation>Bouton poussoir</translation>
    </message>
    <message>
        <source>Triple click</source>
        <translation>Triple clic</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>Appui long</translation>
    </message>
    <message>
        <source>Shutter (up)</source>
        <translation>Volet (montée)</translation>
    </message>
    <message>
        <source>Shutter (down)</source>
        <translation>Volet (descente)</translation>
    </message>
    <message>
        <source>Shutter (position save)</source>
        <translation>Volet (mémorisation de position)</translation>
    </message>
    <message>
        <source> (Red)</source>
        <translation> (Rouge)</translation>
    </message>
    <message>
        <source> (Green)</source>
        <translation> (Vert)</translation>
    </message>
    <message>
        <source> (Blue)</source>
        <translation> (Bleu)</translation>
    </message>
    <message>
        <source>Neon (relay output)</source>
        <translation>Néon (sortie relais)</translation>
    </message>
    <message>
        <source>Neon (analog output)</source>
        <translation>Néon (sortie analogique)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Project management   </source>
        <translation>Gestion du projet   </translation>
    </message>
    <message>
        <source>Wago PLC   </source>
        <translation>Automate Wago   </translation>
    </message>
    <message>
        <source>Havrel Server   </source>
        <translation>Serveur Havrel   </translation>
    </message>
    <message>
        <source>Tools   </source>
        <translation>Outils   </translation>
    </message>
    <message>
        <source>Auto Detect</source>
        <translation>Détection auto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>À propos de Qt</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Create print report</source>
        <translation>Créer un rapport d&apos;impression</translation>
    </message>
    <message>
        <source>Wago PLC</source>
        <translation>Automate Wago</translation>
    </message>
    <message>
        <source>Havrel Server</source>
        <translation>Serveur Havrel</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>New projet...</source>
        <translation>Nouveau projet...</translation>
    </message>
    <message>
        <source>Open a projet...</source>
        <translation>Ouvrir un projet...</translation>
    </message>
    <message>
        <source>Open a backup archive...</source>
        <translation>Ouvrir une archive de sauvegarde...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save project as...</source>
        <translation>Enregistrer le projet sous...</translation>
    </message>
    <message>
        <source>By rooms...</source>
        <translation>Par pièces...</translation>
    </message>
    <message>
        <source>By inputs/outputs</source>
        <translation>Par entrées/sorties</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Send failsafe program</source>
        <translation>Envoyer le programme de secours</translation>
    </message>
    <message>
        <source>Upgrade PLC firmware</source>
        <translation>Mettre à jour le firmware de l&apos;automate</translation>
    </message>
    <message>
        <source>Flash PLC with custom firmware...</source>
        <translation>Flasher l&apos;automate avec un firmware personnalisé...</translation>
    </message>
    <message>
        <source>Flash PLC with custom firmware</source>
        <translation>Flasher l&apos;automate avec un firmware personnalisé</translation>
    </message>
    <message>
        <source>DALI configuration...</source>
        <translation>Configuration DALI...</translation>
    </message>
    <message>
        <source>Set DMX4ALL IP Address</source>
        <translation>Définir l&apos;adresse IP du DMX4ALL</translation>
    </message>
    <message>
        <source>Upload Dali Master 647 CSV configuration</source>
        <translation>Envoyer la configuration CSV du Dali Master 647</translation>
    </message>
    <message>
        <source>Download project from Havrel Server...</source>
        <translation>Télécharger le projet depuis le serveur Havrel...</translation>
    </message>
    <message>
        <source>Send project to Havrel Server...</source>
        <translation>Envoyer le projet au serveur Havrel...</translation>
    </message>
    <message>
        <source>Flash Remote UI Device...</source>
        <translation>Flasher un écran mural...</translation>
    </message>
    <message>
        <source>Create New Image</source>
        <translation>Créer une nouvelle image</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>Déconnecté.</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>[*] %1</source>
        <translation>[*] %1</translation>
    </message>
    <message>
        <source>Connected (%1)</source>
        <translation>Connecté (%1)</translation>
    </message>
    <message>
        <source>Connection failed!</source>
        <translation>La connexion a échoué !</translation>
    </message>
    <message>
        <source>Wago PLC is not connected!</source>
        <translation>L&apos;automate Wago n&apos;est pas connecté !</translation>
    </message>
    <message>
        <source>Wait timeout reached, error in communication!</source>
        <translation>Délai d&apos;attente dépassé, erreur de communication !</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>Erreur inconnue !</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Creating %p%</source>
        <translation>Création %p%</translation>
    </message>
    <message>
        <source>Loading PLC %p%</source>
        <translation>Chargement de l&apos;automate %p%</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Wago PLC upgrade not supported on your PLC!</source>
        <translation>La mise à jour n&apos;est pas prise en charge par votre automate !</translation>
    </message>
    <message>
        <source>Your PLC can be upgraded to the latest version right now, do it?</source>
        <translation>Votre automate peut être mis à jour vers la dernière version dès maintenant. Le faire ?</translation>
    </message>
    <message>
        <source>The WAGO PLC have to be upgraded.

It is actually running the version %1, the last version is %2.
You can do it now, but the PLC memory would be cleared.

Do you want to do it now?</source>
        <translation>L&apos;automate WAGO doit être mis à jour.

Il utilise actuellement la version %1, la dernière version est %2.
Vous pouvez le faire maintenant, mais la mémoire de l&apos;automate sera effacée.

Voulez-vous le faire maintenant ?</translation>
    </message>
    <message>
        <source>Wago Codesys Boot Files (*.PRG *.CHK)</source>
        <translation>Fichiers de démarrage Wago Codesys (*.PRG *.CHK)</translation>
    </message>
    <message>
        <source>Too many files selected, please select only one .PRG and one .CHK file</source>
        <translation>Trop de fichiers sélectionnés, sélectionnez un seul fichier .PRG et un seul fichier .CHK</translation>
    </message>
    <message>
        <source>Not all required files selected, please select one .PRG and one .CHK file</source>
        <translation>Il manque des fichiers, sélectionnez un fichier .PRG et un fichier .CHK</translation>
    </message>
    <message>
        <source>DALI configuration tool is not available on your PLC!</source>
        <translation>L&apos;outil de configuration DALI n&apos;est pas disponible pour votre automate !</translation>
    </message>
    <message>
        <source>DMX4ALL configuration is not available on your PLC!</source>
        <translation>La configuration DMX4ALL n&apos;est pas disponible pour votre automate !</translation>
    </message>
    <message>
        <source>Please enter the IP address of the DMX4ALL:</source>
        <translation>Saisissez l&apos;adresse IP du DMX4ALL :</translation>
    </message>
    <message>
        <source>Wrong IP Address!</source>
        <translation>Adresse IP incorrecte !</translation>
    </message>
    <message>
        <source>IP Address changed successfully</source>
        <translation>Adresse IP modifiée avec succès</translation>
    </message>
    <message>
        <source>The project was modified, do you want to save it?</source>
        <translation>Le projet a été modifié, voulez-vous l&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>Choose a project folder...</source>
        <translation>Choisir un dossier de projet...</translation>
    </message>
    <message>
        <source>Loading in progress...</source>
        <translation>Chargement en cours...</translation>
    </message>
    <message>
        <source>Project loaded: %1</source>
        <translation>Projet chargé : %1</translation>
    </message>
    <message>
        <source>The file %1 is not valid or is truncated. Only part of the project could be loaded: saving now would overwrite the original file with this incomplete data.</source>
        <translation>Le fichier %1 n&apos;est pas valide ou est tronqué. Seule une partie du projet a pu être chargée : enregistrer maintenant écraserait le fichier d&apos;origine avec ces données incomplètes.</translation>
    </message>
    <message>
        <source>Some rules use inputs or outputs that do not exist in this project:

%1

Those references have been kept as they are, so saving the project will not destroy the rules using them. Fix or remove them if they are not expected.</source>
        <translation>Certaines règles utilisent des entrées ou des sorties qui n&apos;existent pas dans ce projet :

%1

Ces références ont été conservées telles quelles : enregistrer le projet ne détruira pas les règles qui les utilisent. Corrigez-les ou supprimez-les si elles ne sont pas attendues.</translation>
    </message>
    <message>
        <source>Project saved: %1</source>
        <translation>Projet enregistré : %1</translation>
    </message>
    <message>
        <source>The project could not be written to %1.</source>
        <translation>Le projet n&apos;a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <source>Havrel Installer</source>
        <translation>Havrel Installer</translation>
    </message>
    <message>
        <source>version: %1</source>
        <translation>version : %1</translation>
    </message>
    <message>
        <source>More informations are available on the website:</source>
        <translation>Plus d&apos;informations sont disponibles sur le site web :</translation>
    </message>
    <message>
        <source>No temporary project folder could be created in %1: backup archives and projects from the server cannot be opened in this session.</source>
        <translation>Aucun dossier de projet temporaire n&apos;a pu être créé dans %1 : les archives de sauvegarde et les projets du serveur ne peuvent pas être ouverts pendant cette session.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>The failsafe program could not be sent: the Wago PLC is not connected.</source>
        <translation>Le programme de secours n&apos;a pas pu être envoyé : l&apos;automate Wago n&apos;est pas connecté.</translation>
    </message>
    <message>
        <source>io.xml was only partly read and rules.xml could not be read when this project was opened.</source>
        <translation>io.xml n&apos;a été lu qu&apos;en partie et rules.xml n&apos;a pas pu être lu à l&apos;ouverture de ce projet.</translation>
    </message>
    <message>
        <source>io.xml was only partly read when this project was opened.</source>
        <translation>io.xml n&apos;a été lu qu&apos;en partie à l&apos;ouverture de ce projet.</translation>
    </message>
    <message>
        <source>rules.xml could not be read when this project was opened.</source>
        <translation>rules.xml n&apos;a pas pu être lu à l&apos;ouverture de ce projet.</translation>
    </message>
    <message>
        <source>Saving it into %1 would overwrite the original files with incomplete data: choose another folder.</source>
        <translation>L&apos;enregistrer dans %1 écraserait les fichiers d&apos;origine avec des données incomplètes : choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>The installer could not create its temporary folder, so a backup or a project from the server cannot be opened.</source>
        <translation>L&apos;installateur n&apos;a pas pu créer son dossier temporaire : impossible d&apos;ouvrir une sauvegarde ou un projet du serveur.</translation>
    </message>
    <message>
        <source>Havrel backup (*.zip)</source>
        <translation>Sauvegarde Havrel (*.zip)</translation>
    </message>
    <message>
        <source>This backup also holds local_config.xml (the settings of the box). It was ignored: the installer only handles io.xml and rules.xml. Restore it from the web interface.</source>
        <translation>Cette sauvegarde contient aussi local_config.xml (les réglages du boîtier). Il a été ignoré : l&apos;installateur ne traite que io.xml et rules.xml. Restaurez-le depuis l&apos;interface web.</translation>
    </message>
    <message>
        <source>This project cannot be saved as it was read:

%1</source>
        <translation>Ce projet ne peut pas être enregistré tel qu&apos;il a été lu :

%1</translation>
    </message>
    <message>
        <source>The files of this project could not be read whole:

%1 is not valid or is truncated: only part of it could be loaded.
%2 could not be read: %3

To keep those files as they are, the project can only be saved into another folder.</source>
        <translation>Les fichiers de ce projet n&apos;ont pas pu être lus en entier :

%1 n&apos;est pas valide ou est tronqué : seule une partie a pu en être chargée.
%2 n&apos;a pas pu être lu : %3

Pour conserver ces fichiers tels quels, le projet ne peut être enregistré que dans un autre dossier.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2

The project was loaded without its rules. To keep that file as it is, the project can only be saved into another folder.</source>
        <translation>Le fichier %1 n&apos;a pas pu être lu : %2

Le projet a été chargé sans ses règles. Pour conserver ce fichier tel quel, le projet ne peut être enregistré que dans un autre dossier.</translation>
    </message>
</context>
<context>
    <name>MqttListener</name>
    <message>
        <source>%1 is not a valid MQTT topic filter.</source>
        <translation>%1 n&apos;est pas un filtre de sujets MQTT valide.</translation>
    </message>
    <message>
        <source>The broker at %1 does not let this user read those topics.</source>
        <translation>Le broker %1 ne laisse pas cet utilisateur lire ces sujets.</translation>
    </message>
    <message>
        <source>No answer from the broker at %1 within %2 s.</source>
        <translation>Pas de réponse du broker %1 en %2 s.</translation>
    </message>
    <message>
        <source>The broker at %1 does not speak MQTT 3.1.1.</source>
        <translation>Le broker %1 ne parle pas MQTT 3.1.1.</translation>
    </message>
    <message>
        <source>The broker at %1 refused the user name or the password.</source>
        <translation>Le broker %1 a refusé le nom d&apos;utilisateur ou le mot de passe.</translation>
    </message>
    <message>
        <source>The broker at %1 does not let this user in: check the user and the password.</source>
        <translation>Le broker %1 refuse cet utilisateur : vérifiez l&apos;utilisateur et le mot de passe.</translation>
    </message>
    <message>
        <source>The broker at %1 refused the connection (code %2).</source>
        <translation>Le broker %1 a refusé la connexion (code %2).</translation>
    </message>
    <message>
        <source>The broker at %1 sent data that is not MQTT.</source>
        <translation>Le broker %1 a envoyé des données qui ne sont pas du MQTT.</translation>
    </message>
    <message>
        <source>The broker at %1 sent a message too large to be read.</source>
        <translation>Le broker %1 a envoyé un message trop grand pour être lu.</translation>
    </message>
    <message>
        <source>The broker at %1 stopped answering.</source>
        <translation>Le broker %1 ne répond plus.</translation>
    </message>
    <message>
        <source>The broker at %1 closed the connection: check the user and the password.</source>
        <translation>Le broker %1 a fermé la connexion : vérifiez l&apos;utilisateur et le mot de passe.</translation>
    </message>
    <message>
        <source>The broker at %1 closed the connection.</source>
        <translation>Le broker %1 a fermé la connexion.</translation>
    </message>
    <message>
        <source>The broker %1 was not found: check its address.</source>
        <translation>Le broker %1 est introuvable : vérifiez son adresse.</translation>
    </message>
    <message>
        <source>Nothing answers on %1: check that the broker runs and listens on this port.</source>
        <translation>Rien ne répond sur %1 : vérifiez que le broker tourne et écoute sur ce port.</translation>
    </message>
    <message>
        <source>Could not reach the broker at %1.</source>
        <translation>Impossible de joindre le broker %1.</translation>
    </message>
</context>
<context>
    <name>OnlineConfig</name>
    <message>
        <source>This server has an admin password. Enter it in the &quot;Admin password&quot; field (again if the previous admin session expired).</source>
        <translation>Ce serveur a un mot de passe admin. Saisissez-le dans le champ « Mot de passe admin » (à nouveau si la session admin précédente a expiré).</translation>
    </message>
    <message>
        <source>Wrong admin password.</source>
        <translation>Mot de passe admin incorrect.</translation>
    </message>
    <message>
        <source>This server only accepts this request over https. Use its address alone (or https://address/api.php) instead of http://.</source>
        <translation>Ce serveur n&apos;accepte cette requête qu&apos;en https. Utilisez son adresse seule (ou https://adresse/api.php) au lieu de http://.</translation>
    </message>
    <message>
        <source>No admin password is set on this server: leave the &quot;Admin password&quot; field empty.</source>
        <translation>Aucun mot de passe admin n&apos;est défini sur ce serveur : laissez le champ « Mot de passe admin » vide.</translation>
    </message>
    <message>
        <source>Administration is unavailable (havrel-container cannot be reached; it is only available on Havrel OS). Try again in a moment.</source>
        <translation>L&apos;administration est indisponible (havrel-container est injoignable ; il n&apos;existe que sur Havrel OS). Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>The server cannot reach its system service (havrel-container) to check the admin password. Try again in a moment.</source>
        <translation>Le serveur ne parvient pas à joindre son service système (havrel-container) pour vérifier le mot de passe admin. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Administration is being enabled on this box. Try again in a moment; restart the box if this lasts more than 2 minutes.</source>
        <translation>L&apos;administration est en cours d&apos;activation sur ce boîtier. Réessayez dans un instant ; redémarrez le boîtier si cela dure plus de 2 minutes.</translation>
    </message>
    <message>
        <source>An update is already in progress on this box.</source>
        <translation>Une mise à jour est déjà en cours sur ce boîtier.</translation>
    </message>
    <message>
        <source>Change the household password of this box first.</source>
        <translation>Changez d&apos;abord le mot de passe du foyer de ce boîtier.</translation>
    </message>
    <message>
        <source>Someone has just set the admin password of this box.</source>
        <translation>Quelqu&apos;un vient de définir le mot de passe admin de ce boîtier.</translation>
    </message>
    <message>
        <source>Internal server error. The details are in the havrel_server log.</source>
        <translation>Erreur interne du serveur. Les détails sont dans le journal de havrel_server.</translation>
    </message>
    <message>
        <source>The server accepted the admin password but returned no admin session. Try again.</source>
        <translation>Le serveur a accepté le mot de passe admin mais n&apos;a renvoyé aucune session admin. Réessayez.</translation>
    </message>
    <message>
        <source>Too many attempts, try again in %1 s.</source>
        <translation>Trop de tentatives, réessayez dans %1 s.</translation>
    </message>
    <message>
        <source>Too many attempts, try again later.</source>
        <translation>Trop de tentatives, réessayez plus tard.</translation>
    </message>
    <message>
        <source>The admin password must have at least %1 characters.</source>
        <translation>Le mot de passe admin doit comporter au moins %1 caractères.</translation>
    </message>
    <message>
        <source>(device without id)</source>
        <translation>(appareil sans identifiant)</translation>
    </message>
</context>
<context>
    <name>OnlineLoginRows</name>
    <message>
        <source>Are you sure you want to delete this saved host (%1) ?</source>
        <translation>Voulez-vous vraiment supprimer cet hôte enregistré (%1) ?</translation>
    </message>
</context>
<context>
    <name>OnlineSession</name>
    <message>
        <source>The certificate of the server %1 is not the one it showed before. The connection was refused: someone may be intercepting it. If the server was reinstalled, delete its saved login to trust its new certificate.</source>
        <translation>Le certificat du serveur %1 n&apos;est pas celui qu&apos;il présentait auparavant. La connexion a été refusée : quelqu&apos;un l&apos;intercepte peut-être. Si le serveur a été réinstallé, supprimez son identifiant enregistré pour faire confiance à son nouveau certificat.</translation>
    </message>
    <message>
        <source>The server did not answer within %1 s: the request was stopped. Check the address and that the server is running, then try again.</source>
        <translation>Le serveur n&apos;a pas répondu en %1 s : la requête a été interrompue. Vérifiez l&apos;adresse et que le serveur est en marche, puis réessayez.</translation>
    </message>
    <message>
        <source>The server took more than %1 s to answer: the request was stopped. Try again later.</source>
        <translation>Le serveur a mis plus de %1 s à répondre : la requête a été arrêtée. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than the %1 bytes an answer may hold: the request was stopped.</source>
        <translation>La réponse du serveur dépasse les %1 octets qu&apos;une réponse peut contenir : la requête a été arrêtée.</translation>
    </message>
</context>
<context>
    <name>PageSelector</name>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Change Type</source>
        <translation>Changer le type</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rename Page</source>
        <translation>Renommer la page</translation>
    </message>
    <message>
        <source>Enter page name</source>
        <translation>Saisissez le nom de la page</translation>
    </message>
    <message>
        <source>Change Page Type</source>
        <translation>Changer le type de page</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Supprimer la page</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the page &quot;%1&quot;?

This action cannot be undone.</source>
        <translation>Voulez-vous vraiment supprimer la page « %1 » ?

Cette action est irréversible.</translation>
    </message>
</context>
<context>
    <name>PropertiesPanel</name>
    <message>
        <source>Remote UI Properties</source>
        <translation>Propriétés de l&apos;écran mural</translation>
    </message>
    <message>
        <source>Grid Width:</source>
        <translation>Largeur de la grille :</translation>
    </message>
    <message>
        <source>Grid Height:</source>
        <translation>Hauteur de la grille :</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>Économiseur d&apos;écran</translation>
    </message>
    <message>
        <source>Timeout (s):</source>
        <translation>Délai (s) :</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Dimming:</source>
        <translation>Atténuation :</translation>
    </message>
    <message>
        <source>0% = screen off (backlight off)</source>
        <translation>0 % = écran éteint (rétroéclairage éteint)</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Clock Settings</source>
        <translation>Réglages de l&apos;horloge</translation>
    </message>
    <message>
        <source>Timezone:</source>
        <translation>Fuseau horaire :</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Show Date:</source>
        <translation>Afficher la date :</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Format de date :</translation>
    </message>
    <message>
        <source>Show Seconds:</source>
        <translation>Afficher les secondes :</translation>
    </message>
    <message>
        <source>Current Page Properties</source>
        <translation>Propriétés de la page courante</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Selected Item Properties</source>
        <translation>Propriétés de l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>No item selected</source>
        <translation>Aucun élément sélectionné</translation>
    </message>
    <message>
        <source>Widget Category:</source>
        <translation>Catégorie du widget :</translation>
    </message>
    <message>
        <source>Widget Type:</source>
        <translation>Type de widget :</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>Non lié</translation>
    </message>
    <message>
        <source>Linked IO:</source>
        <translation>E/S liée :</translation>
    </message>
    <message>
        <source>Not linked to any IO</source>
        <translation>Liée à aucune E/S</translation>
    </message>
    <message>
        <source>IO not found</source>
        <translation>E/S introuvable</translation>
    </message>
    <message>
        <source>Change IO...</source>
        <translation>Changer d&apos;E/S...</translation>
    </message>
    <message>
        <source>Select IO...</source>
        <translation>Choisir une E/S...</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>Nom affiché :</translation>
    </message>
    <message>
        <source>Optional — overrides the IO name on the remote UI</source>
        <translation>Facultatif — remplace le nom de l&apos;E/S sur l&apos;écran mural</translation>
    </message>
    <message>
        <source>Use IO name</source>
        <translation>Utiliser le nom de l&apos;E/S</translation>
    </message>
    <message>
        <source>Clear name override (use IO name)</source>
        <translation>Effacer le nom personnalisé (nom de l&apos;E/S)</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>Format de l&apos;heure :</translation>
    </message>
    <message>
        <source>Show Date</source>
        <translation>Afficher la date</translation>
    </message>
    <message>
        <source>Show Seconds</source>
        <translation>Afficher les secondes</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position :</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X :</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>L :</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H :</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Supprimer l&apos;élément</translation>
    </message>
    <message>
        <source>Clear Grid</source>
        <translation>Vider la grille</translation>
    </message>
    <message>
        <source>Delete Widget</source>
        <translation>Supprimer le widget</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this widget?</source>
        <translation>Voulez-vous vraiment supprimer ce widget ?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>This project uses io.xml format &quot;%1&quot;, and this version of Havrel Installer only knows up to format %2. It is opened read-only: saving it would drop what this version cannot represent. Update Havrel Installer to modify this project.</source>
        <translation>Ce projet utilise le format io.xml « %1 », et cette version de Havrel Installer ne connaît que les formats jusqu&apos;à %2. Il est ouvert en lecture seule : l&apos;enregistrer perdrait ce que cette version ne sait pas représenter. Mettez à jour Havrel Installer pour modifier ce projet.</translation>
    </message>
    <message>
        <source>The io.xml of this project declares an invalid format &quot;%1&quot;. It is opened read-only: saving it could drop what this version does not understand. Fix the format attribute of &lt;home&gt; to modify this project.</source>
        <translation>Le io.xml de ce projet déclare un format invalide « %1 ». Il est ouvert en lecture seule : l&apos;enregistrer pourrait perdre ce que cette version ne comprend pas. Corrigez l&apos;attribut format de &lt;home&gt; pour modifier ce projet.</translation>
    </message>
    <message>
        <source>The property name &quot;%1&quot; of %2 is not a valid XML name: rename it before saving.</source>
        <translation>Le nom de propriété « %1 » de %2 n&apos;est pas un nom XML valide : renommez-le avant d&apos;enregistrer.</translation>
    </message>
    <message>
        <source>The property &quot;%1&quot; of %2 holds a character that XML cannot store.</source>
        <translation>La propriété « %1 » de %2 contient un caractère que XML ne peut pas stocker.</translation>
    </message>
    <message>
        <source>The kept XML of %1 is not well-formed or is nested too deeply.</source>
        <translation>Le XML conservé de %1 est mal formé ou trop profondément imbriqué.</translation>
    </message>
    <message>
        <source>IO %1</source>
        <translation>IO %1</translation>
    </message>
    <message>
        <source>The wall-panel pages of %1 are not well-formed XML.</source>
        <translation>Les pages d&apos;écran mural de %1 ne sont pas du XML bien formé.</translation>
    </message>
    <message>
        <source>A time range of %1 holds a character that XML cannot store.</source>
        <translation>Une plage horaire de %1 contient un caractère que XML ne peut pas stocker.</translation>
    </message>
    <message>
        <source>A link of %1 holds a character that XML cannot store.</source>
        <translation>Un lien de %1 contient un caractère que XML ne peut pas stocker.</translation>
    </message>
    <message>
        <source>A parameter of %1 holds a character that XML cannot store.</source>
        <translation>Un paramètre de %1 contient un caractère que XML ne peut pas stocker.</translation>
    </message>
    <message>
        <source>room &quot;%1&quot;</source>
        <translation>la pièce « %1 »</translation>
    </message>
    <message>
        <source>The name or type of %1 holds a character that XML cannot store.</source>
        <translation>Le nom ou le type de %1 contient un caractère que XML ne peut pas stocker.</translation>
    </message>
    <message>
        <source>the home element</source>
        <translation>l&apos;élément home</translation>
    </message>
    <message>
        <source>The project holds a character that XML cannot store; %1 was not written.</source>
        <translation>Le projet contient un caractère que XML ne peut pas stocker ; %1 n&apos;a pas été écrit.</translation>
    </message>
    <message>
        <source>Input with id &quot;%1&quot; already exists!</source>
        <translation>Une entrée avec l&apos;identifiant « %1 » existe déjà !</translation>
    </message>
    <message>
        <source>Output with id &quot;%1&quot; already exists!</source>
        <translation>Une sortie avec l&apos;identifiant « %1 » existe déjà !</translation>
    </message>
    <message>
        <source>Device with id &quot;%1&quot; already exists!</source>
        <translation>Un appareil avec l&apos;identifiant « %1 » existe déjà !</translation>
    </message>
    <message>
        <source>This file is not correctly formated!</source>
        <translation>Ce fichier n&apos;est pas correctement formaté !</translation>
    </message>
    <message>
        <source>Cannot open %1 for writing: %2</source>
        <translation>Impossible d&apos;ouvrir %1 en écriture : %2</translation>
    </message>
    <message>
        <source>not every byte could be written (is the disk full?)</source>
        <translation>tous les octets n&apos;ont pas pu être écrits (le disque est-il plein ?)</translation>
    </message>
    <message>
        <source>Writing %1 failed: %2</source>
        <translation>L&apos;écriture de %1 a échoué : %2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>rule &quot;%1&quot;</source>
        <translation>la règle « %1 »</translation>
    </message>
    <message>
        <source>A condition of %1 holds a character that XML cannot store.</source>
        <translation>Une condition de %1 contient un caractère que XML ne peut pas stocker.</translation>
    </message>
    <message>
        <source>An action of %1 holds a character that XML cannot store.</source>
        <translation>Une action de %1 contient un caractère que XML ne peut pas stocker.</translation>
    </message>
    <message>
        <source>Missing IO (%1)</source>
        <translation>IO manquant (%1)</translation>
    </message>
    <message>
        <source>input</source>
        <translation>entrée</translation>
    </message>
    <message>
        <source>output</source>
        <translation>sortie</translation>
    </message>
    <message>
        <source>... and %1 more (the full list is written to the application log)</source>
        <translation>... et %1 de plus (la liste complète est écrite dans le journal de l&apos;application)</translation>
    </message>
    <message>
        <source>The file holds no root element.</source>
        <translation>Le fichier ne contient aucun élément racine.</translation>
    </message>
    <message>
        <source>The element &quot;%1&quot; cannot be read: the elements of rules.xml must carry the prefix &quot;havrel&quot;.</source>
        <translation>L&apos;élément « %1 » ne peut pas être lu : les éléments de rules.xml doivent porter le préfixe « havrel ».</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>au moins %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>au plus %1</translation>
    </message>
    <message>
        <source>no documented bound</source>
        <translation>aucune borne documentée</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 could not be put back as it was.</source>
        <translation>%1 n&apos;a pas pu être remis dans son état d&apos;origine.</translation>
    </message>
    <message>
        <source>The file could not be read to its end: %1</source>
        <translation>Le fichier n&apos;a pas pu être lu jusqu&apos;au bout : %1</translation>
    </message>
</context>
<context>
    <name>RectWidget</name>
    <message>
        <source>Link IO...</source>
        <translation>Lier une E/S...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete Widget</source>
        <translation>Supprimer le widget</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this widget?</source>
        <translation>Voulez-vous vraiment supprimer ce widget ?</translation>
    </message>
</context>
<context>
    <name>RuleEntryForm</name>
    <message>
        <source>Condition</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
</context>
<context>
    <name>RuleForms</name>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Aucune&gt;</translation>
    </message>
</context>
<context>
    <name>RulesPage</name>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Do you want the rules to be automatically created?</source>
        <translation>Voulez-vous que les règles soient créées automatiquement ?</translation>
    </message>
    <message>
        <source>Create the rules</source>
        <translation>Créer les règles</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>The wizard is going to create 2 rules that would start or stop the heating system from the setpoint value. Those rules will not have any actions, you need to add them yourself.</source>
        <translation>L&apos;assistant va créer 2 règles qui démarrent ou arrêtent le chauffage selon la valeur de consigne. Ces règles n&apos;auront aucune action, vous devez les ajouter vous-même.</translation>
    </message>
</context>
<context>
    <name>TempWizard</name>
    <message>
        <source>Heating setpoint wizard</source>
        <translation>Assistant de consigne de chauffage</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>By room</source>
        <translation>Par pièce</translation>
    </message>
    <message>
        <source>I/O list</source>
        <translation>Liste des E/S</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print preview...</source>
        <translation>Aperçu avant impression...</translation>
    </message>
    <message>
        <source>&amp;Export in PDF...</source>
        <translation>&amp;Exporter en PDF...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Italique</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <source>left</source>
        <translation>à gauche</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>À droite</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justifié</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Couleur...</translation>
    </message>
    <message>
        <source>Havrel Installer - Listing</source>
        <translation>Havrel Installer - Listing</translation>
    </message>
    <message>
        <source>The report could not be saved to %1.</source>
        <translation>Le rapport n&apos;a pas pu être enregistré dans %1.</translation>
    </message>
    <message>
        <source>Havrel Installer</source>
        <translation>Havrel Installer</translation>
    </message>
    <message>
        <source>ODF Files (*.odt);;HTML Files (*.htm *.html);;All files (*)</source>
        <translation>Fichiers ODF (*.odt);;Fichiers HTML (*.htm *.html);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Print the document</source>
        <translation>Imprimer le document</translation>
    </message>
    <message>
        <source>Export in PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>I/O list - %1</source>
        <translation>Liste des E/S - %1</translation>
    </message>
    <message>
        <source>%1 line(s) in %2 table(s)</source>
        <translation>%1 ligne(s) dans %2 tableau(x)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Indicateurs</translation>
    </message>
    <message>
        <source>By room - %1</source>
        <translation>Par pièce - %1</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>The paper is too small for the listing: not one line fits on it below the top margin. Choose a larger paper or smaller margins.</source>
        <translation>Le papier est trop petit pour la liste : pas une ligne n&apos;y tient sous la marge du haut. Choisissez un papier plus grand ou des marges plus petites.</translation>
    </message>
</context>
<context>
    <name>ToolUpdatePrompt</name>
    <message>
        <source>Update %1</source>
        <translation>Mettre à jour %1</translation>
    </message>
    <message>
        <source>A newer %1 is available: %2 (installed: %3).

Download and use it?
If you decline, the installed one is used.</source>
        <translation>Une version plus récente de %1 est disponible : %2 (installée : %3).

La télécharger et l&apos;utiliser ?
Si vous refusez, la version installée est utilisée.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>The tool was not updated; the installed one is used.</source>
        <translation>L&apos;outil n&apos;a pas été mis à jour ; la version installée est utilisée.</translation>
    </message>
</context>
<context>
    <name>WidgetEsphomeDiscovery</name>
    <message>
        <source>Find it on the MQTT broker</source>
        <translation>Le trouver sur le broker MQTT</translation>
    </message>
    <message>
        <source>Broker address from this computer:</source>
        <translation>Adresse du broker depuis cet ordinateur :</translation>
    </message>
    <message>
        <source>Address of the Havrel box</source>
        <translation>Adresse du boîtier Havrel</translation>
    </message>
    <message>
        <source>The form&apos;s broker address is the one the Havrel server uses; 127.0.0.1 there is the box itself. Port, user and password are the form&apos;s.</source>
        <translation>L&apos;adresse du broker du formulaire est celle qu&apos;utilise le serveur Havrel ; 127.0.0.1 y désigne le boîtier lui-même. Le port, l&apos;utilisateur et le mot de passe sont ceux du formulaire.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Lists the ESPHome climates the broker knows; choosing one fills in the form.</source>
        <translation>Liste les climatisations ESPHome connues du broker ; en choisir une remplit le formulaire.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Topic prefix</source>
        <translation>Préfixe de topic</translation>
    </message>
    <message>
        <source>Object id</source>
        <translation>Identifiant d&apos;objet</translation>
    </message>
    <message>
        <source>Publishes</source>
        <translation>Publie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Form filled in from %1.</source>
        <translation>Formulaire rempli depuis %1.</translation>
    </message>
    <message>
        <source>Type the address of the broker as this computer reaches it.</source>
        <translation>Saisissez l&apos;adresse du broker telle que cet ordinateur l&apos;atteint.</translation>
    </message>
    <message>
        <source>Connecting to %1:%2...</source>
        <translation>Connexion à %1:%2...</translation>
    </message>
    <message>
        <source>Listening to the broker...</source>
        <translation>Écoute du broker...</translation>
    </message>
    <message>
        <source>%1 What was read before is listed.</source>
        <translation>%1 Ce qui a été lu avant est listé.</translation>
    </message>
    <message>
        <source>No ESPHome climate on this broker. Check that the node has an mqtt: block and is online, or fill in the form by hand.</source>
        <translation>Aucune climatisation ESPHome sur ce broker. Vérifiez que le nœud a un bloc mqtt: et qu&apos;il est en ligne, ou remplissez le formulaire à la main.</translation>
    </message>
    <message>
        <source>One climate found: choose it to fill in the form.</source>
        <translation>Une climatisation trouvée : choisissez-la pour remplir le formulaire.</translation>
    </message>
    <message>
        <source>%1 climates found: choose the one to fill in the form with.</source>
        <translation>%1 climatisations trouvées : choisissez celle qui remplira le formulaire.</translation>
    </message>
    <message>
        <source>two setpoints</source>
        <translation>deux consignes</translation>
    </message>
    <message>
        <source>one setpoint</source>
        <translation>une consigne</translation>
    </message>
    <message>
        <source>fan</source>
        <translation>ventilation</translation>
    </message>
    <message>
        <source>swing</source>
        <translation>oscillation</translation>
    </message>
    <message>
        <source>action</source>
        <translation>action</translation>
    </message>
    <message>
        <source>now %1</source>
        <translation>actuellement %1</translation>
    </message>
    <message>
        <source>old or offline</source>
        <translation>ancienne ou hors ligne</translation>
    </message>
    <message>
        <source>Neither discovered nor online: likely retained messages of a former object id.</source>
        <translation>Ni découverte ni en ligne : sans doute des messages retenus d&apos;un ancien identifiant d&apos;objet.</translation>
    </message>
    <message>
        <source>online</source>
        <translation>en ligne</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>hors ligne</translation>
    </message>
</context>
<context>
    <name>WidgetIOProperties</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Main parameters</source>
        <translation>Paramètres principaux</translation>
    </message>
    <message>
        <source>Optional parameters</source>
        <translation>Paramètres optionnels</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>IO type %1 is not found in IO documentation</source>
        <translation>Le type d&apos;IO %1 est introuvable dans la documentation des IO</translation>
    </message>
    <message>
        <source>Revert modification</source>
        <translation>Annuler la modification</translation>
    </message>
    <message>
        <source>Show the password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Hide the password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>unbounded</source>
        <translation>illimité</translation>
    </message>
    <message>
        <source>The value %1 is outside the documented range (%2). It is kept as is unless you change it.</source>
        <translation>La valeur %1 est hors de la plage documentée (%2). Elle est conservée telle quelle tant que vous ne la modifiez pas.</translation>
    </message>
    <message>
        <source>%1 must be a plain number.</source>
        <translation>%1 doit être un nombre simple.</translation>
    </message>
    <message>
        <source>The minimum value cannot be greater than the maximum value.</source>
        <translation>La valeur minimale ne peut pas être supérieure à la valeur maximale.</translation>
    </message>
</context>
<context>
    <name>WizardHue</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Press the link button on the bridge.</source>
        <translation>Appuyez sur le bouton de liaison du pont.</translation>
    </message>
    <message>
        <source>Bridge not detected !
Did you really press the link button on the bridge ?</source>
        <translation>Pont non détecté !
Avez-vous vraiment appuyé sur le bouton de liaison du pont ?</translation>
    </message>
    <message>
        <source>Available Hue Lights :</source>
        <translation>Lampes Hue disponibles :</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Hue Name</source>
        <translation>Nom Hue</translation>
    </message>
    <message>
        <source>Hue Lights in config:</source>
        <translation>Lampes Hue dans la configuration :</translation>
    </message>
    <message>
        <source>Havrel Name</source>
        <translation>Nom Havrel</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <source>Already in the project</source>
        <translation>Déjà dans le projet</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>IO Palette</source>
        <translation>Palette d&apos;E/S</translation>
    </message>
</context>
</TS>
