<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>BackupArchive</name>
        <message>
            <source>This archive is refused: it has a path outside its own folder (%1).</source>
            <translation>Dieses Archiv wird abgelehnt: Es enthält einen Pfad außerhalb seines eigenen Ordners (%1).</translation>
        </message>
        <message>
            <source>%1 is larger than the 2 MiB allowed in a backup.</source>
            <translation>%1 ist größer als die in einer Sicherung erlaubten 2 MiB.</translation>
        </message>
        <message>
            <source>%1 cannot be read from this archive.</source>
            <translation>%1 kann nicht aus diesem Archiv gelesen werden.</translation>
        </message>
        <message>
            <source>%1 is damaged in this archive.</source>
            <translation>%1 ist in diesem Archiv beschädigt.</translation>
        </message>
        <message>
            <source>This archive is larger than the 8 MiB allowed for a backup.</source>
            <translation>Dieses Archiv ist größer als die für eine Sicherung erlaubten 8 MiB.</translation>
        </message>
        <message>
            <source>This file cannot be read as a zip archive.</source>
            <translation>Diese Datei kann nicht als ZIP-Archiv gelesen werden.</translation>
        </message>
        <message>
            <source>This archive holds more than the %1 entries allowed in a backup.</source>
            <translation>Dieses Archiv enthält mehr als die in einer Sicherung erlaubten %1 Einträge.</translation>
        </message>
        <message>
            <source>This archive is refused: %1 is encrypted.</source>
            <translation>Dieses Archiv wird abgelehnt: %1 ist verschlüsselt.</translation>
        </message>
        <message>
            <source>This archive holds %1 twice: there is no telling which one to open.</source>
            <translation>Dieses Archiv enthält %1 zweimal: Es ist nicht zu erkennen, welche Datei geöffnet werden soll.</translation>
        </message>
        <message>
            <source>This archive holds two project folders: there is no telling which one to open.</source>
            <translation>Dieses Archiv enthält zwei Projektordner: Es ist nicht zu erkennen, welcher geöffnet werden soll.</translation>
        </message>
        <message>
            <source>This archive is not a Havrel backup: %1 is missing.</source>
            <translation>Dieses Archiv ist keine Havrel-Sicherung: %1 fehlt.</translation>
        </message>
        <message>
            <source>%1 in this archive is not a valid Havrel project file.</source>
            <translation>%1 in diesem Archiv ist keine gültige Havrel-Projektdatei.</translation>
        </message>
        <message>
            <source>The project could not be written to %1.</source>
            <translation>Das Projekt konnte nicht nach %1 geschrieben werden.</translation>
        </message>
        <message>
            <source>This folder is temporary: it is deleted when the installer closes. Choose another folder.</source>
            <translation>Dieser Ordner ist temporär: Er wird beim Beenden des Installers gelöscht. Wählen Sie einen anderen Ordner.</translation>
        </message>
    </context>
    <context>
        <name>ClearLineEdit</name>
        <message>
            <source>Clear text</source>
            <translation>Text löschen</translation>
        </message>
        <message>
            <source>Filter...</source>
            <translation>Filtern...</translation>
        </message>
    </context>
    <context>
        <name>DialogAutoDetect</name>
        <message>
            <source>Autodetect</source>
            <translation>Automatische Suche</translation>
        </message>
        <message>
            <source>Havrel Server Autodetection</source>
            <translation>Automatische Suche nach Havrel-Servern</translation>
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
            <translation>Remote-UI-Gerät flashen</translation>
        </message>
        <message>
            <source>No supported board is available in this version.</source>
            <translation>In dieser Version ist keine unterstützte Platine verfügbar.</translation>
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
            <translation>Havrel Installer - Optionen</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>Konfiguration</translation>
        </message>
        <message>
            <source>Application language:</source>
            <translation>Sprache der Anwendung:</translation>
        </message>
        <message>
            <source>Default Wago PLC IP Address:</source>
            <translation>Standard-IP-Adresse der Wago-SPS:</translation>
        </message>
        <message>
            <source>x.x.x.x</source>
            <translation>x.x.x.x</translation>
        </message>
        <message>
            <source>System default language</source>
            <translation>Sprache des Systems</translation>
        </message>
        <message>
            <source>Relaunch required</source>
            <translation>Neustart erforderlich</translation>
        </message>
        <message>
            <source>Havrel Installer need to be restarted for the new settings to take effect. Do it now or later after saving your work.</source>
            <translation>Havrel Installer muss neu gestartet werden, damit die neuen Einstellungen wirksam werden. Starten Sie jetzt neu oder später, nachdem Sie Ihre Arbeit gespeichert haben.</translation>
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
            <translation>Haus</translation>
        </message>
        <message>
            <source>Rules</source>
            <translation>Regeln</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Project management   </source>
            <translation>Projektverwaltung   </translation>
        </message>
        <message>
            <source>Wago PLC   </source>
            <translation>Wago-SPS   </translation>
        </message>
        <message>
            <source>Havrel Server   </source>
            <translation>Havrel-Server   </translation>
        </message>
        <message>
            <source>Tools   </source>
            <translation>Werkzeuge   </translation>
        </message>
        <message>
            <source>Auto Detect</source>
            <translation>Automatisch suchen</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>About Qt</source>
            <translation>Über Qt</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Datei</translation>
        </message>
        <message>
            <source>Create print report</source>
            <translation>Druckbericht erstellen</translation>
        </message>
        <message>
            <source>Wago PLC</source>
            <translation>Wago-SPS</translation>
        </message>
        <message>
            <source>Havrel Server</source>
            <translation>Havrel-Server</translation>
        </message>
        <message>
            <source>Tools</source>
            <translation>Werkzeuge</translation>
        </message>
        <message>
            <source>New projet...</source>
            <translation>Neues Projekt...</translation>
        </message>
        <message>
            <source>Open a projet...</source>
            <translation>Projekt öffnen...</translation>
        </message>
        <message>
            <source>Open a backup archive...</source>
            <translation>Sicherungsarchiv öffnen...</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Save project as...</source>
            <translation>Projekt speichern unter...</translation>
        </message>
        <message>
            <source>By rooms...</source>
            <translation>Nach Räumen...</translation>
        </message>
        <message>
            <source>By inputs/outputs</source>
            <translation>Nach Ein-/Ausgängen</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Verbinden</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Trennen</translation>
        </message>
        <message>
            <source>Send failsafe program</source>
            <translation>Notfallprogramm senden</translation>
        </message>
        <message>
            <source>Upgrade PLC firmware</source>
            <translation>SPS-Firmware aktualisieren</translation>
        </message>
        <message>
            <source>Flash PLC with custom firmware...</source>
            <translation>SPS mit eigener Firmware flashen...</translation>
        </message>
        <message>
            <source>Flash PLC with custom firmware</source>
            <translation>SPS mit eigener Firmware flashen</translation>
        </message>
        <message>
            <source>DALI configuration...</source>
            <translation>DALI-Konfiguration...</translation>
        </message>
        <message>
            <source>Set DMX4ALL IP Address</source>
            <translation>DMX4ALL-IP-Adresse festlegen</translation>
        </message>
        <message>
            <source>Upload Dali Master 647 CSV configuration</source>
            <translation>CSV-Konfiguration des Dali Master 647 hochladen</translation>
        </message>
        <message>
            <source>Download project from Havrel Server...</source>
            <translation>Projekt vom Havrel-Server laden...</translation>
        </message>
        <message>
            <source>Send project to Havrel Server...</source>
            <translation>Projekt an den Havrel-Server senden...</translation>
        </message>
        <message>
            <source>Flash Remote UI Device...</source>
            <translation>Remote-UI-Gerät flashen...</translation>
        </message>
        <message>
            <source>Create New Image</source>
            <translation>Neues Abbild erstellen</translation>
        </message>
        <message>
            <source>Disconnected.</source>
            <translation>Getrennt.</translation>
        </message>
        <message>
            <source>Nouveau</source>
            <translation>Neu</translation>
        </message>
        <message>
            <source>[*] %1</source>
            <translation>[*] %1</translation>
        </message>
        <message>
            <source>Connected (%1)</source>
            <translation>Verbunden (%1)</translation>
        </message>
        <message>
            <source>Connection failed!</source>
            <translation>Verbindung fehlgeschlagen!</translation>
        </message>
        <message>
            <source>Wago PLC is not connected!</source>
            <translation>Die Wago-SPS ist nicht verbunden!</translation>
        </message>
        <message>
            <source>Wait timeout reached, error in communication!</source>
            <translation>Zeitüberschreitung, Fehler in der Kommunikation!</translation>
        </message>
        <message>
            <source>Unknown error!</source>
            <translation>Unbekannter Fehler!</translation>
        </message>
        <message>
            <source>The PLC firmware update is not available in this version.</source>
            <translation>Die Aktualisierung der SPS-Firmware ist in dieser Version nicht verfügbar.</translation>
        </message>
        <message>
            <source>Please wait...</source>
            <translation>Bitte warten...</translation>
        </message>
        <message>
            <source>Creating %p%</source>
            <translation>Erstellen %p%</translation>
        </message>
        <message>
            <source>Loading PLC %p%</source>
            <translation>SPS wird geladen %p%</translation>
        </message>
        <message>
            <source>Canceled</source>
            <translation>Abgebrochen</translation>
        </message>
        <message>
            <source>Wago PLC upgrade not supported on your PLC!</source>
            <translation>Die Aktualisierung wird von Ihrer SPS nicht unterstützt!</translation>
        </message>
        <message>
            <source>Your PLC can be upgraded to the latest version right now, do it?</source>
            <translation>Ihre SPS kann jetzt auf die neueste Version aktualisiert werden. Jetzt aktualisieren?</translation>
        </message>
        <message>
            <source>The WAGO PLC have to be upgraded.

It is actually running the version %1, the last version is %2.
You can do it now, but the PLC memory would be cleared.

Do you want to do it now?</source>
            <translation>Die WAGO-SPS muss aktualisiert werden.

Sie läuft derzeit mit der Version %1, die neueste Version ist %2.
Sie können es jetzt tun, aber der Speicher der SPS wird dabei gelöscht.

Jetzt aktualisieren?</translation>
        </message>
        <message>
            <source>Wago Codesys Boot Files (*.PRG *.CHK)</source>
            <translation>Wago-Codesys-Bootdateien (*.PRG *.CHK)</translation>
        </message>
        <message>
            <source>Too many files selected, please select only one .PRG and one .CHK file</source>
            <translation>Zu viele Dateien ausgewählt, bitte nur eine .PRG- und eine .CHK-Datei auswählen</translation>
        </message>
        <message>
            <source>Not all required files selected, please select one .PRG and one .CHK file</source>
            <translation>Nicht alle benötigten Dateien ausgewählt, bitte eine .PRG- und eine .CHK-Datei auswählen</translation>
        </message>
        <message>
            <source>DALI configuration tool is not available on your PLC!</source>
            <translation>Das DALI-Konfigurationswerkzeug ist für Ihre SPS nicht verfügbar!</translation>
        </message>
        <message>
            <source>DMX4ALL configuration is not available on your PLC!</source>
            <translation>Die DMX4ALL-Konfiguration ist für Ihre SPS nicht verfügbar!</translation>
        </message>
        <message>
            <source>Please enter the IP address of the DMX4ALL:</source>
            <translation>Bitte die IP-Adresse des DMX4ALL eingeben:</translation>
        </message>
        <message>
            <source>Wrong IP Address!</source>
            <translation>Ungültige IP-Adresse!</translation>
        </message>
        <message>
            <source>IP Address changed successfully</source>
            <translation>IP-Adresse erfolgreich geändert</translation>
        </message>
        <message>
            <source>The project was modified, do you want to save it?</source>
            <translation>Das Projekt wurde geändert. Möchten Sie es speichern?</translation>
        </message>
        <message>
            <source>Choose a project folder...</source>
            <translation>Projektordner wählen...</translation>
        </message>
        <message>
            <source>Loading in progress...</source>
            <translation>Wird geladen...</translation>
        </message>
        <message>
            <source>Project loaded: %1</source>
            <translation>Projekt geladen: %1</translation>
        </message>
        <message>
            <source>The file %1 is not valid or is truncated. Only part of the project could be loaded: saving now would overwrite the original file with this incomplete data.</source>
            <translation>Die Datei %1 ist ungültig oder abgeschnitten. Nur ein Teil des Projekts konnte geladen werden: Speichern würde die Originaldatei jetzt mit diesen unvollständigen Daten überschreiben.</translation>
        </message>
        <message>
            <source>Some rules use inputs or outputs that do not exist in this project:

%1

Those references have been kept as they are, so saving the project will not destroy the rules using them. Fix or remove them if they are not expected.</source>
            <translation>Einige Regeln verwenden Ein- oder Ausgänge, die es in diesem Projekt nicht gibt:

%1

Diese Verweise wurden unverändert beibehalten, sodass das Speichern die Regeln, die sie verwenden, nicht zerstört. Korrigieren oder entfernen Sie sie, wenn sie nicht erwartet sind.</translation>
        </message>
        <message>
            <source>Project saved: %1</source>
            <translation>Projekt gespeichert: %1</translation>
        </message>
        <message>
            <source>The project could not be written to %1.</source>
            <translation>Das Projekt konnte nicht nach %1 geschrieben werden.</translation>
        </message>
        <message>
            <source>Havrel Installer</source>
            <translation>Havrel Installer</translation>
        </message>
        <message>
            <source>version: %1</source>
            <translation>Version: %1</translation>
        </message>
        <message>
            <source>More informations are available on the website:</source>
            <translation>Weitere Informationen finden Sie auf der Website:</translation>
        </message>
        <message>
            <source>No temporary project folder could be created in %1: backup archives and projects from the server cannot be opened in this session.</source>
            <translation>Im Ordner %1 konnte kein temporärer Projektordner angelegt werden: Sicherungsarchive und Projekte vom Server können in dieser Sitzung nicht geöffnet werden.</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Fehlgeschlagen</translation>
        </message>
        <message>
            <source>The failsafe program could not be sent: the Wago PLC is not connected.</source>
            <translation>Das Notfallprogramm konnte nicht gesendet werden: Die Wago-SPS ist nicht verbunden.</translation>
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
            <translation>Havrel Installer - Bericht</translation>
        </message>
        <message>
            <source>By room</source>
            <translation>Nach Räumen</translation>
        </message>
        <message>
            <source>I/O list</source>
            <translation>E/A-Liste</translation>
        </message>
    </context>
</TS>
