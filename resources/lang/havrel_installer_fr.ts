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
            <translation>Cette archive n'est pas une sauvegarde Havrel : %1 est absent.</translation>
        </message>
        <message>
            <source>%1 in this archive is not a valid Havrel project file.</source>
            <translation>%1 dans cette archive n'est pas un fichier de projet Havrel valide.</translation>
        </message>
        <message>
            <source>The project could not be written to %1.</source>
            <translation>Le projet n'a pas pu être écrit dans %1.</translation>
        </message>
        <message>
            <source>This folder is temporary: it is deleted when the installer closes. Choose another folder.</source>
            <translation>Ce dossier est temporaire : il est supprimé à la fermeture de l'installeur. Choisissez un autre dossier.</translation>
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
        <name>DialogCreateNewImage</name>
        <message>
            <source>Dialog</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Havrel Image Creator</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Step 1 : Select your Machine :</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Step 2 : Select Version :</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stable Versions</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>All Versions</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Step 3 : Download Image or select a local image file.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Download</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select image file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Step 4 : Select flash target (USB Disk or SDCard) :</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Step 5 : Write image to target</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Write USB or SDCard</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please select an image to write</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Only http and https addresses can be downloaded: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The address %1 does not end with a usable file name.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>There already exists a file called %1 in the current directory. Overwrite?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unable to save the file %1: %2.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Downloading %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Download failed: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The download of %1 failed: %2
The partial file was removed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>only %1 of %2 bytes arrived</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Downloaded %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open Havrel Image</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>DialogFlashDevice</name>
        <message>
            <source>Flash Remote UI Device</source>
            <translation>Flasher un appareil Remote UI</translation>
        </message>
        <message>
            <source>No supported board is available in this version.</source>
            <translation>Aucune carte prise en charge n'est disponible dans cette version.</translation>
        </message>
    </context>
    <context>
        <name>DialogOpenOnline</name>
        <message>
            <source>Retrieve configuration...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Havrel Server IP Address :</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove saved login</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Credentials</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Username:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Password:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show password</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Admin password:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Kept in memory until you quit Havrel Installer, never saved</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Only if this box has an admin password</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to connect!
Please check your credentials.
HTTP error: </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The server answer has no io.xml or rules.xml.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The server refused the request:
%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to load config files!</source>
            <translation type="unfinished" />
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
            <translation>Langue de l'application :</translation>
        </message>
        <message>
            <source>Default Wago PLC IP Address:</source>
            <translation>Adresse IP par défaut de l'automate Wago :</translation>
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
    </context>
    <context>
        <name>DialogSaveOnline</name>
        <message>
            <source>Send configuration...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Havrel Server IP address :</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove saved login</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connect through the Havrel remote access service</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Credentials</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Username:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Password:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show password</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Admin password:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Kept in memory until you quit Havrel Installer, never saved</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Only if this box has an admin password</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Do you want to upload this configuration to Havrel Server at address %1?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to connect!
Please check your credentials.
HTTP error: </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The server refused the request:
%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error when loading config files!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The project file %1 cannot be read: nothing was sent to the server.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This server is too old to store devices: update havrel_server, or remove the devices from this project.</source>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>This will delete %n device(s) on the server: %1

Continue?</source>
            <translation type="unfinished">
                <numerusform />
                <numerusform />
            </translation>
        </message>
        <message>
            <source>Configuration successfully uploaded.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The server refused the configuration:
%1</source>
            <translation type="unfinished" />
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
            <translation>Créer un rapport d'impression</translation>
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
            <translation>Mettre à jour le firmware de l'automate</translation>
        </message>
        <message>
            <source>Flash PLC with custom firmware...</source>
            <translation>Flasher l'automate avec un firmware personnalisé...</translation>
        </message>
        <message>
            <source>Flash PLC with custom firmware</source>
            <translation>Flasher l'automate avec un firmware personnalisé</translation>
        </message>
        <message>
            <source>DALI configuration...</source>
            <translation>Configuration DALI...</translation>
        </message>
        <message>
            <source>Set DMX4ALL IP Address</source>
            <translation>Définir l'adresse IP du DMX4ALL</translation>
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
            <translation>Flasher un appareil Remote UI...</translation>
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
            <translation>L'automate Wago n'est pas connecté !</translation>
        </message>
        <message>
            <source>Wait timeout reached, error in communication!</source>
            <translation>Délai d'attente dépassé, erreur de communication !</translation>
        </message>
        <message>
            <source>Unknown error!</source>
            <translation>Erreur inconnue !</translation>
        </message>
        <message>
            <source>The PLC firmware update is not available in this version.</source>
            <translation>La mise à jour du firmware de l'automate n'est pas disponible dans cette version.</translation>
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
            <translation>Chargement de l'automate %p%</translation>
        </message>
        <message>
            <source>Canceled</source>
            <translation>Annulé</translation>
        </message>
        <message>
            <source>Wago PLC upgrade not supported on your PLC!</source>
            <translation>La mise à jour n'est pas prise en charge par votre automate !</translation>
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
            <translation>L'automate WAGO doit être mis à jour.

Il utilise actuellement la version %1, la dernière version est %2.
Vous pouvez le faire maintenant, mais la mémoire de l'automate sera effacée.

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
            <translation>L'outil de configuration DALI n'est pas disponible pour votre automate !</translation>
        </message>
        <message>
            <source>DMX4ALL configuration is not available on your PLC!</source>
            <translation>La configuration DMX4ALL n'est pas disponible pour votre automate !</translation>
        </message>
        <message>
            <source>Please enter the IP address of the DMX4ALL:</source>
            <translation>Saisissez l'adresse IP du DMX4ALL :</translation>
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
            <translation>Le projet a été modifié, voulez-vous l'enregistrer ?</translation>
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
            <translation>Le fichier %1 n'est pas valide ou est tronqué. Seule une partie du projet a pu être chargée : enregistrer maintenant écraserait le fichier d'origine avec ces données incomplètes.</translation>
        </message>
        <message>
            <source>Some rules use inputs or outputs that do not exist in this project:

%1

Those references have been kept as they are, so saving the project will not destroy the rules using them. Fix or remove them if they are not expected.</source>
            <translation>Certaines règles utilisent des entrées ou des sorties qui n'existent pas dans ce projet :

%1

Ces références ont été conservées telles quelles : enregistrer le projet ne détruira pas les règles qui les utilisent. Corrigez-les ou supprimez-les si elles ne sont pas attendues.</translation>
        </message>
        <message>
            <source>Project saved: %1</source>
            <translation>Projet enregistré : %1</translation>
        </message>
        <message>
            <source>The project could not be written to %1.</source>
            <translation>Le projet n'a pas pu être écrit dans %1.</translation>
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
            <translation>Plus d'informations sont disponibles sur le site web :</translation>
        </message>
        <message>
            <source>No temporary project folder could be created in %1: backup archives and projects from the server cannot be opened in this session.</source>
            <translation>Aucun dossier de projet temporaire n'a pu être créé dans %1 : les archives de sauvegarde et les projets du serveur ne peuvent pas être ouverts pendant cette session.</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Échec</translation>
        </message>
        <message>
            <source>The failsafe program could not be sent: the Wago PLC is not connected.</source>
            <translation>Le programme de secours n'a pas pu être envoyé : l'automate Wago n'est pas connecté.</translation>
        </message>
        <message>
            <source>io.xml was only partly read and rules.xml could not be read when this project was opened.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>io.xml was only partly read when this project was opened.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>rules.xml could not be read when this project was opened.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Saving it into %1 would overwrite the original files with incomplete data: choose another folder.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>OnlineConfig</name>
        <message>
            <source>This server has an admin password. Enter it in the "Admin password" field (again if the previous admin session expired).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Wrong admin password.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This server only accepts this request over https. Use its address alone (or https://address/api.php) instead of http://.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No admin password is set on this server: leave the "Admin password" field empty.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Administration is unavailable (havrel-container cannot be reached; it is only available on Havrel OS). Try again in a moment.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The server cannot reach its system service (havrel-container) to check the admin password. Try again in a moment.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Administration is being enabled on this box. Try again in a moment; restart the box if this lasts more than 2 minutes.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>An update is already in progress on this box.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change the household password of this box first.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Someone has just set the admin password of this box.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Internal server error. The details are in the havrel_server log.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The server accepted the admin password but returned no admin session. Try again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Too many attempts, try again in %1 s.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Too many attempts, try again later.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The admin password must have at least %1 characters.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>(device without id)</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>OnlineLoginRows</name>
        <message>
            <source>Are you sure you want to delete this saved host (%1) ?</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>OnlineSession</name>
        <message>
            <source>The certificate of the server %1 is not the one it showed before. The connection was refused: someone may be intercepting it. If the server was reinstalled, delete its saved login to trust its new certificate.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The server did not answer within %1 s: the request was stopped. Check the address and that the server is running, then try again.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TextEdit</name>
        <message>
            <source>Havrel Installer - Report</source>
            <translation>Havrel Installer - Rapport</translation>
        </message>
        <message>
            <source>By room</source>
            <translation>Par pièce</translation>
        </message>
        <message>
            <source>I/O list</source>
            <translation>Liste des E/S</translation>
        </message>
    </context>
</TS>
