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
    <name>ClimateProgram</name>
    <message>
        <source>Heating level %1 setpoint</source>
        <translation>Sollwert Heizstufe %1</translation>
    </message>
    <message>
        <source>Heating level %1</source>
        <translation>Heizstufe %1</translation>
    </message>
    <message>
        <source>Cooling level %1 setpoint</source>
        <translation>Sollwert Kühlstufe %1</translation>
    </message>
    <message>
        <source>Cooling level %1</source>
        <translation>Kühlstufe %1</translation>
    </message>
    <message>
        <source>Heating default setpoint</source>
        <translation>Standard-Sollwert Heizen</translation>
    </message>
    <message>
        <source>Cooling default setpoint</source>
        <translation>Standard-Sollwert Kühlen</translation>
    </message>
    <message>
        <source>Cooling off by default</source>
        <translation>Kühlung standardmäßig aus</translation>
    </message>
    <message>
        <source>Program enabled</source>
        <translation>Programm aktiviert</translation>
    </message>
    <message>
        <source>%1 active</source>
        <translation>%1 aktiv</translation>
    </message>
</context>
<context>
    <name>DeviceCommandForm</name>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Target temperature</source>
        <translation>Solltemperatur</translation>
    </message>
    <message>
        <source>Low target</source>
        <translation>Unterer Sollwert</translation>
    </message>
    <message>
        <source>High target</source>
        <translation>Oberer Sollwert</translation>
    </message>
    <message>
        <source>Fan mode</source>
        <translation>Lüftermodus</translation>
    </message>
    <message>
        <source>Swing mode</source>
        <translation>Schwenkmodus</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Heizen</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Kühlen</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Dry</source>
        <translation>Entfeuchten</translation>
    </message>
    <message>
        <source>Fan only</source>
        <translation>Nur Lüfter</translation>
    </message>
    <message>
        <source>The value %1 is outside the bounds of this device (%2 to %3). It is kept as is unless you change it.</source>
        <translation>Der Wert %1 liegt außerhalb der Grenzen dieses Geräts (%2 bis %3). Er bleibt unverändert, solange Sie ihn nicht ändern.</translation>
    </message>
    <message>
        <source>%1 is not in the %2 param of this device.</source>
        <translation>%1 steht nicht im Parameter %2 dieses Geräts.</translation>
    </message>
    <message>
        <source>%1 is not offered by default with the %2 link and no modes param.</source>
        <translation>%1 wird mit der Verknüpfung %2 ohne Parameter modes standardmäßig nicht angeboten.</translation>
    </message>
    <message>
        <source>%1 needs %2, which this device does not offer.</source>
        <translation>%1 braucht %2, was dieses Gerät nicht anbietet.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>%1 needs the link %2, which this device lacks or cannot write.</source>
        <translation>%1 braucht die Verknüpfung %2, die diesem Gerät fehlt oder nicht beschreibbar ist.</translation>
    </message>
    <message>
        <source>%1 is not a documented value of %2.</source>
        <translation>%1 ist kein dokumentierter Wert von %2.</translation>
    </message>
    <message>
        <source>It is kept as is unless you change it.</source>
        <translation>Er bleibt unverändert, solange Sie ihn nicht ändern.</translation>
    </message>
    <message>
        <source>No field to offer: this device has no linked IO to command yet.</source>
        <translation>Kein Feld verfügbar: dieses Gerät hat noch kein verknüpftes IO, das sich steuern lässt.</translation>
    </message>
    <message>
        <source>%1 (link not writable)</source>
        <translation>%1 (Verknüpfung nicht beschreibbar)</translation>
    </message>
    <message numerus="yes">
        <source>%n more field(s) need a link on this device</source>
        <translation>
            <numerusform>%n weiteres Feld braucht eine Verknüpfung an diesem Gerät</numerusform>
            <numerusform>%n weitere Felder brauchen eine Verknüpfung an diesem Gerät</numerusform>
        </translation>
    </message>
    <message>
        <source>Sent as is: %1</source>
        <translation>Unverändert gesendet: %1</translation>
    </message>
    <message>
        <source>These keys of the stored command have no field in this form.</source>
        <translation>Diese Schlüssel des gespeicherten Befehls haben kein Feld in diesem Formular.</translation>
    </message>
    <message>
        <source>Low and high must be at least %1 apart, low below high: the server refuses the pair otherwise.</source>
        <translation>Unterer und oberer Wert müssen mindestens %1 auseinanderliegen, der untere unter dem oberen: sonst lehnt der Server das Paar ab.</translation>
    </message>
</context>
<context>
    <name>DeviceEdit</name>
    <message>
        <source>%1 (&quot;%2&quot; not found)</source>
        <translation>%1 („%2“ nicht gefunden)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is already linked as %3.</source>
        <translation>%1: „%2“ ist bereits als %3 verknüpft.</translation>
    </message>
    <message>
        <source>%1: no IO has the id &quot;%2&quot;.</source>
        <translation>%1: Kein IO hat die ID „%2“.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is one of this device&apos;s own IOs.</source>
        <translation>%1: „%2“ ist ein eigenes IO dieses Geräts.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an IO of the expected kind.</source>
        <translation>%1: „%2“ ist kein IO der erwarteten Art.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is already an output of thermostat &quot;%3&quot;.</source>
        <translation>%1: „%2“ ist bereits ein Ausgang des Thermostats „%3“.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot both be linked: %1 replaces %2.</source>
        <translation>%1 und %2 können nicht beide verknüpft sein: %1 ersetzt %2.</translation>
    </message>
    <message>
        <source>%1 is required.</source>
        <translation>%1 ist erforderlich.</translation>
    </message>
    <message>
        <source>%1 must be a whole number.</source>
        <translation>%1 muss eine ganze Zahl sein.</translation>
    </message>
    <message>
        <source>%1 must be a number.</source>
        <translation>%1 muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3.</source>
        <translation>%1 muss zwischen %2 und %3 liegen.</translation>
    </message>
    <message>
        <source>%1 must be true or false.</source>
        <translation>%1 muss true oder false sein.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not one of the choices.</source>
        <translation>%1: „%2“ gehört nicht zur Auswahl.</translation>
    </message>
</context>
<context>
    <name>DeviceTemplates</name>
    <message>
        <source>%1 is required.</source>
        <translation>%1 ist erforderlich.</translation>
    </message>
    <message>
        <source>%1 must be a number.</source>
        <translation>%1 muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3.</source>
        <translation>%1 muss zwischen %2 und %3 liegen.</translation>
    </message>
    <message>
        <source>%1 must be %2 or more.</source>
        <translation>%1 muss %2 oder mehr sein.</translation>
    </message>
    <message>
        <source>%1 must be %2 or less.</source>
        <translation>%1 muss %2 oder weniger sein.</translation>
    </message>
    <message>
        <source>%1: choose one at least.</source>
        <translation>%1: Wählen Sie mindestens einen Eintrag.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not one of the choices.</source>
        <translation>%1: „%2“ gehört nicht zur Auswahl.</translation>
    </message>
    <message>
        <source>%1: choose a room.</source>
        <translation>%1: Wählen Sie einen Raum.</translation>
    </message>
    <message>
        <source>%1: choose an IO.</source>
        <translation>%1: Wählen Sie ein IO.</translation>
    </message>
    <message>
        <source>%1: no IO has the id &quot;%2&quot;.</source>
        <translation>%1: Kein IO hat die ID „%2“.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an IO of the expected kind.</source>
        <translation>%1: „%2“ ist kein IO der erwarteten Art.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is already an output of thermostat &quot;%3&quot;.</source>
        <translation>%1: „%2“ ist bereits ein Ausgang des Thermostats „%3“.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is already chosen for %3.</source>
        <translation>%1: „%2“ ist bereits für %3 gewählt.</translation>
    </message>
    <message>
        <source>%1: this installer does not know the field type &quot;%2&quot;.</source>
        <translation>%1: Dieser Installer kennt den Feldtyp „%2“ nicht.</translation>
    </message>
    <message>
        <source>%1 must not be above %2.</source>
        <translation>%1 darf nicht über %2 liegen.</translation>
    </message>
    <message>
        <source>The template has no room field.</source>
        <translation>Die Vorlage hat kein Raumfeld.</translation>
    </message>
    <message>
        <source>The template declares an IO of unknown kind &quot;%1&quot;.</source>
        <translation>Die Vorlage deklariert ein IO unbekannter Art „%1“.</translation>
    </message>
    <message>
        <source>An IO of the device has no identifier.</source>
        <translation>Ein IO des Geräts hat keine ID.</translation>
    </message>
    <message>
        <source>The identifier &quot;%1&quot; is planned twice.</source>
        <translation>Die ID „%1“ ist zweimal vorgesehen.</translation>
    </message>
    <message>
        <source>The identifier &quot;%1&quot; is already used in the project.</source>
        <translation>Die ID „%1“ wird im Projekt bereits verwendet.</translation>
    </message>
    <message>
        <source>The IO type &quot;%1&quot; is not known to this installer.</source>
        <translation>Dieser Installer kennt den IO-Typ „%1“ nicht.</translation>
    </message>
    <message>
        <source>The IO type &quot;%1&quot; is no longer supported.</source>
        <translation>Der IO-Typ „%1“ wird nicht mehr unterstützt.</translation>
    </message>
    <message>
        <source>No room is chosen.</source>
        <translation>Kein Raum ist gewählt.</translation>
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
    <name>DialogCameraView</name>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Camera View</source>
        <translation>Kameraansicht</translation>
    </message>
    <message>
        <source>Havrel Installer: Erreur !</source>
        <translation>Havrel Installer: Fehler!</translation>
    </message>
    <message>
        <source>The camera has no http or https snapshot address.</source>
        <translation>Die Kamera hat keine http- oder https-Adresse für Einzelbilder.</translation>
    </message>
    <message>
        <source>Havrel Installer: Error, image is NULL !</source>
        <translation>Havrel Installer: Fehler, kein Bild!</translation>
    </message>
</context>
<context>
    <name>DialogClimateProgram</name>
    <message>
        <source>Time program of &quot;%1&quot;</source>
        <translation>Zeitprogramm von „%1“</translation>
    </message>
    <message>
        <source>The server creates the IOs of a new program at its next start. Unchecking Program deletes its setpoints with their time ranges and the rules using them. Time ranges are saved as soon as their own dialog is accepted, even if this one is cancelled.</source>
        <translation>Der Server legt die E/As eines neuen Programms bei seinem nächsten Start an. Wird „Programm“ abgewählt, werden dessen Sollwerte mit ihren Zeitbereichen und den Regeln, die sie verwenden, gelöscht. Zeitbereiche werden gespeichert, sobald ihr eigener Dialog bestätigt wird, auch wenn dieser hier abgebrochen wird.</translation>
    </message>
    <message>
        <source>This climate does not offer this mode</source>
        <translation>Diese Klimaregelung bietet diese Betriebsart nicht an</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Minimum gap between the low and high setpoints in auto mode</source>
        <translation>Mindestabstand zwischen unterem und oberem Sollwert im Automatikbetrieb</translation>
    </message>
    <message>
        <source>Minimum gap in auto mode</source>
        <translation>Mindestabstand im Automatikbetrieb</translation>
    </message>
    <message>
        <source>Program enabled</source>
        <translation>Programm aktiv</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Heizen</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Kühlen</translation>
    </message>
    <message>
        <source>Setpoints and time ranges of this mode</source>
        <translation>Sollwerte und Zeitbereiche dieser Betriebsart</translation>
    </message>
    <message>
        <source>Setpoint when no level is active</source>
        <translation>Sollwert, wenn keine Stufe aktiv ist</translation>
    </message>
    <message>
        <source>Default setpoint</source>
        <translation>Standardsollwert</translation>
    </message>
    <message>
        <source>Cooling off when no level is active</source>
        <translation>Kühlung aus, wenn keine Stufe aktiv ist</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>Time ranges...</source>
        <translation>Zeitbereiche...</translation>
    </message>
    <message>
        <source>Created by the server at its next start</source>
        <translation>Wird vom Server bei seinem nächsten Start angelegt</translation>
    </message>
    <message>
        <source>Deleted with its time ranges</source>
        <translation>Wird mit seinen Zeitbereichen gelöscht</translation>
    </message>
    <message numerus="yes">
        <source>%n program IO(s) of &quot;%1&quot;</source>
        <translation>
            <numerusform>%n Programm-E/A von „%1“</numerusform>
            <numerusform>%n Programm-E/As von „%1“</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DialogConnect</name>
    <message>
        <source>Controller connexion...</source>
        <translation>Verbindung zur Steuerung...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600;&quot;&gt;Wago PLC connexion&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600;&quot;&gt;Verbindung zur Wago-SPS&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;The connexion to the controller is used to program the failsafe mode. To establish a connexion with the controller, you need first to configure its network IP address. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;The default value of the controller IP Address is &lt;/span&gt;&lt;span style=&quot; font-size:9pt; font-style:italic; color:#797979;&quot;&gt;10.0.0.123&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;You can find more informations on the support web site : &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%SUPPORT_URL%&quot;&gt;&lt;span style=&quot; font-size:9pt; text-decoration: underline; color:#0000ff;&quot;&gt;%SUPPORT_URL%&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;Die Verbindung zur Steuerung dient zum Programmieren des Notbetriebs. Um eine Verbindung zur Steuerung herzustellen, müssen Sie zuerst ihre IP-Adresse im Netzwerk einstellen. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;Die Standard-IP-Adresse der Steuerung ist &lt;/span&gt;&lt;span style=&quot; font-size:9pt; font-style:italic; color:#797979;&quot;&gt;10.0.0.123&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;Weitere Informationen finden Sie auf der Support-Website: &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%SUPPORT_URL%&quot;&gt;&lt;span style=&quot; font-size:9pt; text-decoration: underline; color:#0000ff;&quot;&gt;%SUPPORT_URL%&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>PLC IP Address :</source>
        <translation>IP-Adresse der SPS:</translation>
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
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Havrel Image Creator</source>
        <translation>Havrel Image Creator</translation>
    </message>
    <message>
        <source>Step 1 : Select your Machine :</source>
        <translation>Schritt 1: Wählen Sie Ihr Gerät:</translation>
    </message>
    <message>
        <source>Step 2 : Select Version :</source>
        <translation>Schritt 2: Wählen Sie die Version:</translation>
    </message>
    <message>
        <source>Stable Versions</source>
        <translation>Stabile Versionen</translation>
    </message>
    <message>
        <source>All Versions</source>
        <translation>Alle Versionen</translation>
    </message>
    <message>
        <source>Step 3 : Download Image or select a local image file.</source>
        <translation>Schritt 3: Laden Sie ein Image herunter oder wählen Sie eine lokale Image-Datei.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Select image file</source>
        <translation>Image-Datei wählen</translation>
    </message>
    <message>
        <source>Step 4 : Select flash target (USB Disk or SDCard) :</source>
        <translation>Schritt 4: Wählen Sie das Ziel (USB-Stick oder SD-Karte):</translation>
    </message>
    <message>
        <source>Step 5 : Write image to target</source>
        <translation>Schritt 5: Image auf das Ziel schreiben</translation>
    </message>
    <message>
        <source>Write USB or SDCard</source>
        <translation>Auf USB oder SD-Karte schreiben</translation>
    </message>
    <message>
        <source>Please select an image to write</source>
        <translation>Bitte wählen Sie ein Image zum Schreiben</translation>
    </message>
    <message>
        <source>Only http and https addresses can be downloaded: %1</source>
        <translation>Nur http- und https-Adressen können heruntergeladen werden: %1</translation>
    </message>
    <message>
        <source>The address %1 does not end with a usable file name.</source>
        <translation>Die Adresse %1 endet nicht mit einem verwendbaren Dateinamen.</translation>
    </message>
    <message>
        <source>There already exists a file called %1 in the current directory. Overwrite?</source>
        <translation>Im aktuellen Verzeichnis gibt es bereits eine Datei namens %1. Überschreiben?</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Die Datei %1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Downloading %1.</source>
        <translation>%1 wird heruntergeladen.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The download of %1 failed: %2
The partial file was removed.</source>
        <translation>Der Download von %1 ist fehlgeschlagen: %2
Die unvollständige Datei wurde entfernt.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes arrived</source>
        <translation>nur %1 von %2 Bytes sind angekommen</translation>
    </message>
    <message>
        <source>Downloaded %1.</source>
        <translation>%1 heruntergeladen.</translation>
    </message>
    <message>
        <source>Open Havrel Image</source>
        <translation>Havrel-Image öffnen</translation>
    </message>
    <message>
        <source>Looking for drives...</source>
        <translation>Laufwerke werden gesucht...</translation>
    </message>
    <message>
        <source>No drive list</source>
        <translation>Keine Laufwerksliste</translation>
    </message>
    <message>
        <source>The drives could not be listed: %1</source>
        <translation>Die Laufwerke konnten nicht aufgelistet werden: %1</translation>
    </message>
    <message>
        <source>No removable drive found</source>
        <translation>Kein Wechsellaufwerk gefunden</translation>
    </message>
</context>
<context>
    <name>DialogDaliDeviceConfig</name>
    <message>
        <source>Dali device configuration</source>
        <translation>DALI-Gerätekonfiguration</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Fade rate</source>
        <translation>Dimmgeschwindigkeit</translation>
    </message>
    <message>
        <source>Fade time</source>
        <translation>Dimmzeit</translation>
    </message>
    <message>
        <source>Max value</source>
        <translation>Maximalwert</translation>
    </message>
    <message>
        <source>Min value</source>
        <translation>Minimalwert</translation>
    </message>
    <message>
        <source>System failure level</source>
        <translation>Pegel bei Systemfehler</translation>
    </message>
    <message>
        <source>Power on level</source>
        <translation>Einschaltpegel</translation>
    </message>
</context>
<context>
    <name>DialogDaliMasterItem</name>
    <message>
        <source>Dali Item</source>
        <translation>DALI-Element</translation>
    </message>
    <message>
        <source>Device type:</source>
        <translation>Gerätetyp:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Group Address:</source>
        <translation>Gruppenadresse:</translation>
    </message>
    <message>
        <source>Address presence:</source>
        <translation>Adresse Präsenz:</translation>
    </message>
    <message>
        <source>Address light level:</source>
        <translation>Adresse Helligkeit:</translation>
    </message>
    <message>
        <source>Off timeout (ms):</source>
        <translation>Ausschaltverzögerung (ms):</translation>
    </message>
    <message>
        <source>Address button 1:</source>
        <translation>Adresse Taster 1:</translation>
    </message>
    <message>
        <source>Address button 2:</source>
        <translation>Adresse Taster 2:</translation>
    </message>
    <message>
        <source>Address button 3:</source>
        <translation>Adresse Taster 3:</translation>
    </message>
    <message>
        <source>Address button 4:</source>
        <translation>Adresse Taster 4:</translation>
    </message>
    <message>
        <source>Address IR remote control:</source>
        <translation>Adresse IR-Fernbedienung:</translation>
    </message>
    <message>
        <source>Address buttons:</source>
        <translation>Adresse Taster:</translation>
    </message>
    <message>
        <source>Dali Ballast</source>
        <translation>DALI-Vorschaltgerät</translation>
    </message>
    <message>
        <source>Dali Ballast Group</source>
        <translation>DALI-Vorschaltgerätegruppe</translation>
    </message>
    <message>
        <source>Multi Sensor Type 1</source>
        <translation>Multisensor Typ 1</translation>
    </message>
    <message>
        <source>Push Button Sensor Type 1</source>
        <translation>Tastersensor Typ 1</translation>
    </message>
    <message>
        <source>Multi Sensor Type 2</source>
        <translation>Multisensor Typ 2</translation>
    </message>
    <message>
        <source>Push Button Sensor Type 2</source>
        <translation>Tastersensor Typ 2</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Adresse: %1</translation>
    </message>
    <message>
        <source>Group address: %1</source>
        <translation>Gruppenadresse: %1</translation>
    </message>
    <message>
        <source>Presence_address: %1 Light_address: %2</source>
        <translation>Präsenz-Adresse: %1 Helligkeits-Adresse: %2</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Button1: %1 Button2: %2 Button3: %3 Button4: %4</source>
        <translation>Taster1: %1 Taster2: %2 Taster3: %3 Taster4: %4</translation>
    </message>
    <message>
        <source>Presence_address: %1 Light_address: %2 IR_address: %3</source>
        <translation>Präsenz-Adresse: %1 Helligkeits-Adresse: %2 IR-Adresse: %3</translation>
    </message>
    <message>
        <source>Buttons_address: %1</source>
        <translation>Taster-Adresse: %1</translation>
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
        <translation>%1 löschen?</translation>
    </message>
    <message>
        <source>Deleted with it (%1)</source>
        <translation>Wird mit gelöscht (%1)</translation>
    </message>
    <message>
        <source>Everything in the room.</source>
        <translation>Alles im Raum.</translation>
    </message>
    <message>
        <source>Its own IOs.</source>
        <translation>Seine eigenen IOs.</translation>
    </message>
    <message>
        <source>Rules deleted (%1)</source>
        <translation>Gelöschte Regeln (%1)</translation>
    </message>
    <message>
        <source>They use something that is being deleted.</source>
        <translation>Sie verwenden etwas, das gelöscht wird.</translation>
    </message>
    <message>
        <source>Script rules that will never run (%1)</source>
        <translation>Skriptregeln, die nie ausgeführt werden (%1)</translation>
    </message>
    <message>
        <source>No trigger left: the script is kept, but the server never runs it.</source>
        <translation>Kein Auslöser mehr: Das Skript bleibt erhalten, aber der Server führt es nie aus.</translation>
    </message>
    <message>
        <source>%1, attached camera &quot;%2&quot;</source>
        <translation>%1, zugeordnete Kamera &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1, variable &quot;%2&quot;</source>
        <translation>%1, Variable &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Rules still naming a deleted variable (%1)</source>
        <translation>Regeln, die noch eine gelöschte Variable nennen (%1)</translation>
    </message>
    <message>
        <source>The id stays in the rule and is not given to a new IO.</source>
        <translation>Die ID bleibt in der Regel und wird an kein neues IO vergeben.</translation>
    </message>
    <message>
        <source>%1: link &quot;%2&quot; to %3</source>
        <translation>%1: Verknüpfung &quot;%2&quot; zu %3</translation>
    </message>
    <message>
        <source>Device links left pointing at nothing (%1)</source>
        <translation>Geräteverknüpfungen, die ins Leere zeigen (%1)</translation>
    </message>
    <message>
        <source>The device still loads, without what that link gave it.</source>
        <translation>Das Gerät wird weiterhin geladen, ohne das, was diese Verknüpfung lieferte.</translation>
    </message>
    <message>
        <source>No rule and no other device uses them.</source>
        <translation>Keine Regel und kein anderes Gerät verwendet sie.</translation>
    </message>
    <message>
        <source>No rule and no device uses it.</source>
        <translation>Keine Regel und kein Gerät verwendet es.</translation>
    </message>
    <message>
        <source>This also changes the rest of the project:</source>
        <translation>Dies ändert auch den Rest des Projekts:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>DialogDetectSqueezebox</name>
    <message>
        <source>Squeezebox detection</source>
        <translation>Squeezebox-Suche</translation>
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
        <translation>Server</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>No answer within %1 s, skipped: %2</source>
        <translation>Keine Antwort innerhalb von %1 s, übersprungen: %2</translation>
    </message>
</context>
<context>
    <name>DialogDeviceInfo</name>
    <message>
        <source>Device: %1</source>
        <translation>Gerät: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familie</translation>
    </message>
    <message>
        <source>Implementation</source>
        <translation>Implementierung</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Verknüpfungen</translation>
    </message>
    <message>
        <source>, commands: %1</source>
        <translation>, Befehle: %1</translation>
    </message>
    <message>
        <source>Owned IOs</source>
        <translation>Eigene IOs</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (nicht gefunden)</translation>
    </message>
</context>
<context>
    <name>DialogEditDevice</name>
    <message>
        <source>Device: %1</source>
        <translation>Gerät: %1</translation>
    </message>
    <message>
        <source>Id:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Familie:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Verknüpfungen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>%1, of another kind</source>
        <translation>%1, anderer Art</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (nicht gefunden)</translation>
    </message>
    <message>
        <source>%1, owned by this device</source>
        <translation>%1, gehört zu diesem Gerät</translation>
    </message>
    <message>
        <source>Commands go to %1. Picking another IO drops it: commands then go to the IO picked.</source>
        <translation>Befehle gehen an %1. Wird ein anderes IO gewählt, entfällt dies: Befehle gehen dann an das gewählte IO.</translation>
    </message>
    <message>
        <source>Commands go to %1.</source>
        <translation>Befehle gehen an %1.</translation>
    </message>
    <message>
        <source>IODoc documents no link for this device.</source>
        <translation>IODoc dokumentiert keine Verknüpfung für dieses Gerät.</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nicht gesetzt</translation>
    </message>
    <message>
        <source>Default (%1)</source>
        <translation>Standard (%1)</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Standard: %1</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>, commands: %1</source>
        <translation>, Befehle: %1</translation>
    </message>
    <message>
        <source>Not documented</source>
        <translation>Nicht dokumentiert</translation>
    </message>
    <message>
        <source>IODoc does not describe these links and params: they are kept as they are.</source>
        <translation>IODoc beschreibt diese Verknüpfungen und Parameter nicht: Sie bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Owned IOs</source>
        <translation>Eigene IOs</translation>
    </message>
    <message>
        <source>Created with the device and deleted with it; edit each one from the tree.</source>
        <translation>Mit dem Gerät erstellt und mit ihm gelöscht; jedes einzeln im Baum bearbeiten.</translation>
    </message>
    <message>
        <source>%1 (required):</source>
        <translation>%1 (erforderlich):</translation>
    </message>
    <message>
        <source>No IO for %1: the device loads without what this link gives.</source>
        <translation>Kein IO für %1: Das Gerät lädt ohne das, was diese Verknüpfung liefert.</translation>
    </message>
</context>
<context>
    <name>DialogEditTimeRange</name>
    <message>
        <source>Sunrise</source>
        <translation>Sonnenaufgang</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <source>Noon</source>
        <translation>Mittag</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>Zeitbereich</translation>
    </message>
    <message>
        <source>Fixed time</source>
        <translation>Feste Uhrzeit</translation>
    </message>
    <message>
        <source>Fixed Time:</source>
        <translation>Feste Uhrzeit:</translation>
    </message>
    <message>
        <source>Use the exact sun time</source>
        <translation>Genaue Sonnenzeit verwenden</translation>
    </message>
    <message>
        <source>Add this time</source>
        <translation>Diese Zeit addieren</translation>
    </message>
    <message>
        <source>Substract this time</source>
        <translation>Diese Zeit abziehen</translation>
    </message>
    <message>
        <source>Time offset:</source>
        <translation>Zeitversatz:</translation>
    </message>
    <message>
        <source>Time Range Editor</source>
        <translation>Zeitbereichs-Editor</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Time Range Options</source>
        <translation>Optionen des Zeitbereichs</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Endzeit:</translation>
    </message>
    <message>
        <source>Day of week</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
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
        <translation>Neuer leerer Bereich...</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Zum Bearbeiten klicken</translation>
    </message>
    <message>
        <source>Execute at </source>
        <translation>Ausführen um </translation>
    </message>
    <message>
        <source>Start at </source>
        <translation>Start um </translation>
    </message>
    <message>
        <source>Stop at </source>
        <translation>Ende um </translation>
    </message>
</context>
<context>
    <name>DialogFlashConsole</name>
    <message>
        <source>Flashing Device</source>
        <translation>Gerät wird geflasht</translation>
    </message>
    <message>
        <source>Copy log</source>
        <translation>Protokoll kopieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Flash failed: %1 could not be started.</source>
        <translation>Flashen fehlgeschlagen: %1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Flashing %1</source>
        <translation>%1 wird geflasht</translation>
    </message>
    <message>
        <source>Flash successful. The device is rebooting.</source>
        <translation>Flashen erfolgreich. Das Gerät startet neu.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Flash failed (exit code %1).</source>
        <translation>Flashen fehlgeschlagen (Exit-Code %1).</translation>
    </message>
    <message>
        <source>Cancel Flashing</source>
        <translation>Flashen abbrechen</translation>
    </message>
    <message>
        <source>Flashing is in progress. Stopping now may leave the device in an inconsistent state. Are you sure you want to cancel?</source>
        <translation>Das Flashen läuft. Ein Abbruch kann das Gerät in einem inkonsistenten Zustand hinterlassen. Wirklich abbrechen?</translation>
    </message>
</context>
<context>
    <name>DialogFlashDevice</name>
    <message>
        <source>Flash Remote UI Device</source>
        <translation>Wandbediengerät flashen</translation>
    </message>
    <message>
        <source>The panel settings take %1 bytes, more than the configuration partition can hold (%2 bytes). Shorten the texts of the settings.</source>
        <translation>Die Einstellungen des Wandbediengeräts belegen %1 Bytes, mehr als die Konfigurationspartition aufnehmen kann (%2 Bytes). Kürzen Sie die Texte der Einstellungen.</translation>
    </message>
    <message>
        <source>1. Select Board</source>
        <translation>1. Board auswählen</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Board:</translation>
    </message>
    <message>
        <source>2. Firmware</source>
        <translation>2. Firmware</translation>
    </message>
    <message>
        <source>Download latest</source>
        <translation>Neueste herunterladen</translation>
    </message>
    <message>
        <source>Use local file</source>
        <translation>Lokale Datei verwenden</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Keine Datei ausgewählt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>3. Network Configuration</source>
        <translation>3. Netzwerkeinstellungen</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>WiFi</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>Network interface:</source>
        <translation>Netzwerkschnittstelle:</translation>
    </message>
    <message>
        <source>WiFi SSID:</source>
        <translation>WLAN-SSID:</translation>
    </message>
    <message>
        <source>WiFi Password:</source>
        <translation>WLAN-Passwort:</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Statisch</translation>
    </message>
    <message>
        <source>IP configuration:</source>
        <translation>IP-Konfiguration:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnetzmaske:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>DNS Server (optional):</source>
        <translation>DNS-Server (optional):</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message>
        <source>4. Havrel Server Configuration</source>
        <translation>4. Havrel-Server-Einstellungen</translation>
    </message>
    <message>
        <source>Auto-discovery</source>
        <translation>Automatische Suche</translation>
    </message>
    <message>
        <source>Havrel Server host:</source>
        <translation>Havrel-Server-Host:</translation>
    </message>
    <message>
        <source>192.168.1.10 or hostname</source>
        <translation>192.168.1.10 oder Hostname</translation>
    </message>
    <message>
        <source>Havrel Server port:</source>
        <translation>Havrel-Server-Port:</translation>
    </message>
    <message>
        <source>Use SSL</source>
        <translation>SSL verwenden</translation>
    </message>
    <message>
        <source>5. Serial Port</source>
        <translation>5. Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Erase entire flash before writing (factory reset)</source>
        <translation>Vor dem Schreiben den gesamten Flash löschen (Werkseinstellungen)</translation>
    </message>
    <message>
        <source>Erases all flash memory before flashing. This removes all saved settings, calibration data, and NVS storage.</source>
        <translation>Löscht vor dem Flashen den gesamten Flash-Speicher. Dabei gehen alle gespeicherten Einstellungen, Kalibrierdaten und der NVS-Speicher verloren.</translation>
    </message>
    <message>
        <source>6. Flash Tool</source>
        <translation>6. Flash-Programm</translation>
    </message>
    <message>
        <source>No tool configured</source>
        <translation>Kein Programm eingerichtet</translation>
    </message>
    <message>
        <source>Automated flashing is not available on this platform for this board. Save the config file and follow the online instructions.</source>
        <translation>Für dieses Board ist automatisches Flashen auf diesem System nicht verfügbar. Speichern Sie die Konfigurationsdatei und folgen Sie der Online-Anleitung.</translation>
    </message>
    <message>
        <source>Save config file</source>
        <translation>Konfigurationsdatei speichern</translation>
    </message>
    <message>
        <source>Open flashing instructions</source>
        <translation>Flash-Anleitung öffnen</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flashen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No releases found</source>
        <translation>Keine Versionen gefunden</translation>
    </message>
    <message>
        <source>Tool not found: %1</source>
        <translation>Programm nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Select firmware file</source>
        <translation>Firmware-Datei auswählen</translation>
    </message>
    <message>
        <source>ZIP files (*.zip)</source>
        <translation>ZIP-Dateien (*.zip)</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>%1 suchen</translation>
    </message>
    <message>
        <source>Invalid tool</source>
        <translation>Ungültiges Programm</translation>
    </message>
    <message>
        <source>The selected file is not a valid executable.</source>
        <translation>Die gewählte Datei ist kein gültiges Programm.</translation>
    </message>
    <message>
        <source>WiFi SSID is required.</source>
        <translation>Die WLAN-SSID ist erforderlich.</translation>
    </message>
    <message>
        <source>Invalid IP address.</source>
        <translation>Ungültige IP-Adresse.</translation>
    </message>
    <message>
        <source>Invalid subnet mask.</source>
        <translation>Ungültige Subnetzmaske.</translation>
    </message>
    <message>
        <source>Invalid gateway address.</source>
        <translation>Ungültige Gateway-Adresse.</translation>
    </message>
    <message>
        <source>Invalid DNS address.</source>
        <translation>Ungültige DNS-Adresse.</translation>
    </message>
    <message>
        <source>Server host is required when auto-discovery is disabled.</source>
        <translation>Ohne automatische Suche ist der Server-Host erforderlich.</translation>
    </message>
    <message>
        <source>Please select a serial port.</source>
        <translation>Bitte wählen Sie eine serielle Schnittstelle.</translation>
    </message>
    <message>
        <source>No firmware releases available. Check your internet connection.</source>
        <translation>Keine Firmware-Versionen verfügbar. Prüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>Please select a valid firmware file.</source>
        <translation>Bitte wählen Sie eine gültige Firmware-Datei.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Binary files (*.bin)</source>
        <translation>Binärdateien (*.bin)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Cannot write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Config saved</source>
        <translation>Konfiguration gespeichert</translation>
    </message>
    <message>
        <source>Configuration file saved successfully.</source>
        <translation>Die Konfigurationsdatei wurde gespeichert.</translation>
    </message>
    <message>
        <source>%1 must run with administrator rights through %2, which is not installed on this computer. Install %2 and flash again.</source>
        <translation>%1 muss über %2 mit Administratorrechten laufen, aber %2 ist auf diesem Computer nicht installiert. Installieren Sie %2 und flashen Sie erneut.</translation>
    </message>
    <message>
        <source>No update.img found in firmware package.</source>
        <translation>Im Firmware-Paket wurde keine update.img gefunden.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Download required</source>
        <translation>Download erforderlich</translation>
    </message>
    <message>
        <source>%1 is required for flashing. Download now?</source>
        <translation>%1 wird zum Flashen benötigt. Jetzt herunterladen?</translation>
    </message>
    <message>
        <source>Tool not found</source>
        <translation>Werkzeug nicht gefunden</translation>
    </message>
    <message>
        <source>%1 was not found. Use the Browse button to locate it, or visit the download page.</source>
        <translation>%1 wurde nicht gefunden. Wählen Sie es mit „Durchsuchen...“ aus oder besuchen Sie die Download-Seite.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to download the flash tool.</source>
        <translation>Das Flash-Werkzeug konnte nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <source>Check your internet connection.</source>
        <translation>Prüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>unknown version</source>
        <translation>unbekannte Version</translation>
    </message>
    <message>
        <source>Failed to download firmware. Check your internet connection.</source>
        <translation>Die Firmware konnte nicht heruntergeladen werden. Prüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>Failed to create temporary directory.</source>
        <translation>Der temporäre Ordner konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Firmware error</source>
        <translation>Firmware-Fehler</translation>
    </message>
    <message>
        <source>Failed to write config image.</source>
        <translation>Das Konfigurationsabbild konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Flash tool not found.</source>
        <translation>Flash-Werkzeug nicht gefunden.</translation>
    </message>
    <message>
        <source>Invalid flash offset &quot;%1&quot; for %2 in manifest.json.</source>
        <translation>Ungültige Flash-Adresse „%1“ für %2 in manifest.json.</translation>
    </message>
    <message>
        <source>SHA-256 of the downloaded %1: %2</source>
        <translation>SHA-256 der heruntergeladenen Datei %1: %2</translation>
    </message>
</context>
<context>
    <name>DialogHomeAssistantMqtt</name>
    <message>
        <source>Home Assistant MQTT discovery</source>
        <translation>Home-Assistant-MQTT-Erkennung</translation>
    </message>
    <message>
        <source>Lists the entities that Home Assistant MQTT discovery announces on the broker (ESPHome, Zigbee2MQTT, Tasmota...). The checked ones are added to the project: an MQTT IO each, a climate device for a climate.</source>
        <translation>Listet die Entitäten, die die Home-Assistant-MQTT-Erkennung auf dem Broker ankündigt (ESPHome, Zigbee2MQTT, Tasmota...). Die angehakten werden dem Projekt hinzugefügt: je eine MQTT-E/A, ein Klimagerät für eine Klimatisierung.</translation>
    </message>
    <message>
        <source>Broker used by the Havrel server</source>
        <translation>Vom Havrel-Server verwendeter Broker</translation>
    </message>
    <message>
        <source>Written in the imported IOs. 127.0.0.1 is the Havrel box itself.</source>
        <translation>Wird in die importierten E/As geschrieben. 127.0.0.1 ist die Havrel-Box selbst.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Broker address from this computer:</source>
        <translation>Broker-Adresse von diesem Computer aus:</translation>
    </message>
    <message>
        <source>Address of the Havrel box</source>
        <translation>Adresse der Havrel-Box</translation>
    </message>
    <message>
        <source>Port, user and password are the ones above; the user and the password of the project&apos;s broker are only sent to that broker.</source>
        <translation>Port, Benutzer und Passwort sind die obigen; Benutzer und Passwort des Projekt-Brokers werden nur an diesen Broker gesendet.</translation>
    </message>
    <message>
        <source>Discovery prefix:</source>
        <translation>Erkennungspräfix:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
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
        <translation>Status</translation>
    </message>
    <message>
        <source>Import into the room:</source>
        <translation>In den Raum importieren:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Search the broker to list its entities.</source>
        <translation>Den Broker durchsuchen, um seine Entitäten aufzulisten.</translation>
    </message>
    <message>
        <source>Listening to the broker...</source>
        <translation>Broker wird abgehört...</translation>
    </message>
    <message>
        <source>Type the address of the broker as this computer reaches it.</source>
        <translation>Die Adresse des Brokers eingeben, wie dieser Computer ihn erreicht.</translation>
    </message>
    <message>
        <source>The discovery prefix %1 cannot contain + or #: it is the start of the topics, homeassistant by default.</source>
        <translation>Das Erkennungspräfix %1 darf weder + noch # enthalten: es ist der Anfang der Themen, standardmäßig homeassistant.</translation>
    </message>
    <message>
        <source>Connecting to %1:%2...</source>
        <translation>Verbindung mit %1:%2...</translation>
    </message>
    <message>
        <source>%1 What was read before is listed.</source>
        <translation>%1 Was vorher gelesen wurde, ist aufgelistet.</translation>
    </message>
    <message>
        <source>Entities found: %1. Check the ones to import.</source>
        <translation>Gefundene Entitäten: %1. Die zu importierenden anhaken.</translation>
    </message>
    <message>
        <source>No Home Assistant discovery config under %1/ on this broker. Check the discovery prefix, and that the devices have discovery on.</source>
        <translation>Keine Home-Assistant-Erkennungskonfiguration unter %1/ auf diesem Broker. Das Erkennungspräfix prüfen und ob die Geräte die Erkennung eingeschaltet haben.</translation>
    </message>
    <message>
        <source>Discovery configs that could not be read: %1.</source>
        <translation>Nicht lesbare Erkennungskonfigurationen: %1.</translation>
    </message>
    <message>
        <source>not imported: %1</source>
        <translation>nicht importiert: %1</translation>
    </message>
    <message>
        <source>already in the project</source>
        <translation>bereits im Projekt</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>offline</translation>
    </message>
    <message>
        <source>online</source>
        <translation>online</translation>
    </message>
</context>
<context>
    <name>DialogIOList</name>
    <message>
        <source>Choose an item...</source>
        <translation>Element auswählen...</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>DialogIOProperties</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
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
        <translation>IO auswählen</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Search by IO or Room name...</source>
        <translation>Nach IO- oder Raumname suchen...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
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
        <translation>Eingangsereignisse des Skripts</translation>
    </message>
    <message>
        <source>Avalaible inputs :</source>
        <translation>Verfügbare Eingänge:</translation>
    </message>
    <message>
        <source>Enabled inputs :</source>
        <translation>Aktive Eingänge:</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Raum</translation>
    </message>
</context>
<context>
    <name>DialogListProperties</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Object properties</source>
        <translation>Eigenschaften des Objekts</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Havrel Installer</source>
        <translation>Havrel Installer</translation>
    </message>
    <message>
        <source>This property can&apos;t be changed!</source>
        <translation>Diese Eigenschaft kann nicht geändert werden!</translation>
    </message>
    <message>
        <source>Change the value</source>
        <translation>Wert ändern</translation>
    </message>
    <message>
        <source>Change the property: &quot;%1&quot;</source>
        <translation>Eigenschaft ändern: „%1“</translation>
    </message>
    <message>
        <source>New property</source>
        <translation>Neue Eigenschaft</translation>
    </message>
    <message>
        <source>Enter a property name</source>
        <translation>Namen der Eigenschaft eingeben</translation>
    </message>
    <message>
        <source>This property name is reserved!</source>
        <translation>Dieser Eigenschaftsname ist reserviert!</translation>
    </message>
    <message>
        <source>This property already exists!</source>
        <translation>Diese Eigenschaft existiert bereits!</translation>
    </message>
    <message>
        <source>This property cannot be deleted!</source>
        <translation>Diese Eigenschaft kann nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>The hits of a room must be a whole number.</source>
        <translation>Die Treffer eines Raums müssen eine ganze Zahl sein.</translation>
    </message>
    <message>
        <source>This room already exists!</source>
        <translation>Dieser Raum existiert bereits!</translation>
    </message>
</context>
<context>
    <name>DialogMailMessage</name>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
</context>
<context>
    <name>DialogNewAVReceiver</name>
    <message>
        <source>Add an A/V Receiver</source>
        <translation>A/V-Receiver hinzufügen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Type of A/V Receiver:</source>
        <translation>Art des A/V-Receivers:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Please enter a name for this item..</source>
        <translation>Bitte geben Sie einen Namen für dieses Element ein..</translation>
    </message>
</context>
<context>
    <name>DialogNewAnalog</name>
    <message>
        <source>New IO...</source>
        <translation>Neuer E/A...</translation>
    </message>
    <message>
        <source>Create a new analog Wago Item</source>
        <translation>Neues analoges Wago-Element anlegen</translation>
    </message>
    <message>
        <source>Item Name :</source>
        <translation>Elementname:</translation>
    </message>
    <message>
        <source>Variable :</source>
        <translation>Variable:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Max Wago value :</source>
        <translation>Wago-Höchstwert:</translation>
    </message>
    <message>
        <source>Max displayed value</source>
        <translation>Angezeigter Höchstwert</translation>
    </message>
    <message>
        <source>Please enter the name of the item, and the number of the variable (Wago input or Output). You can then specify the conversion values as defined in the Wago&apos;s documentation of the module. The Wago module 750-467 processes signals of a standard 0–10V range. The documentation give a min/max value of 0-32761. The unit will be used for the display.</source>
        <translation>Bitte geben Sie den Namen des Elements und die Nummer der Variablen (Wago-Eingang oder -Ausgang) ein. Danach können Sie die Umrechnungswerte aus der Wago-Dokumentation des Moduls angeben. Das Wago-Modul 750-467 verarbeitet Signale im Standardbereich 0–10 V. Die Dokumentation nennt einen Wertebereich von 0-32761. Die Einheit wird für die Anzeige verwendet.</translation>
    </message>
    <message>
        <source>Please enter a name for this item..</source>
        <translation>Bitte geben Sie einen Namen für dieses Element ein..</translation>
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
        <translation>Neuer Audioplayer</translation>
    </message>
    <message>
        <source>Item name :</source>
        <translation>Elementname:</translation>
    </message>
    <message>
        <source>Squeezebox</source>
        <translation>Squeezebox</translation>
    </message>
    <message>
        <source>Roon Player</source>
        <translation>Roon-Player</translation>
    </message>
    <message>
        <source>Logitech Media Server IP address:</source>
        <translation>IP-Adresse des Logitech Media Server:</translation>
    </message>
    <message>
        <source>MAC address of the Squeezebox :</source>
        <translation>MAC-Adresse der Squeezebox:</translation>
    </message>
    <message>
        <source>Detect...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Please enter the IP address of Logitech Media Server and the ID of the Squeezebox. The MAC address can be found in the &amp;quot;Settings&amp;quot; menu of Squeezebox Server int the tab Informations.</source>
        <translation>Bitte geben Sie die IP-Adresse des Logitech Media Server und die ID der Squeezebox ein. Die MAC-Adresse finden Sie im Menü &amp;quot;Einstellungen&amp;quot; des Squeezebox Server im Reiter Informationen.</translation>
    </message>
    <message>
        <source>Roon Zone ID :</source>
        <translation>Roon-Zonen-ID:</translation>
    </message>
    <message>
        <source>You can find the Roon Zone ID of your player using &lt;span style=&quot;font-style:normal;&quot;&gt;%1&lt;/span&gt; directly on the Havrel Server.</source>
        <translation>Die Roon-Zonen-ID Ihres Players erhalten Sie mit &lt;span style=&quot;font-style:normal;&quot;&gt;%1&lt;/span&gt; direkt auf dem Havrel Server.</translation>
    </message>
    <message>
        <source>Please enter a name for this item..</source>
        <translation>Bitte geben Sie einen Namen für dieses Element ein..</translation>
    </message>
    <message>
        <source>Please enter valid Roon Zone ID</source>
        <translation>Bitte geben Sie eine gültige Roon-Zonen-ID ein</translation>
    </message>
    <message>
        <source>Please enter valid Squeezebox ID</source>
        <translation>Bitte geben Sie eine gültige Squeezebox-ID ein</translation>
    </message>
</context>
<context>
    <name>DialogNewCamera</name>
    <message>
        <source>IP Address :</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Camera Number :</source>
        <translation>Kameranummer:</translation>
    </message>
    <message>
        <source>Model :</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>UP Address :</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>URL (jpeg) :</source>
        <translation>URL (jpeg):</translation>
    </message>
    <message>
        <source>URL (mjpeg) :</source>
        <translation>URL (mjpeg):</translation>
    </message>
    <message>
        <source>URL (mpeg4) :</source>
        <translation>URL (mpeg4):</translation>
    </message>
    <message>
        <source>DSM Url :</source>
        <translation>DSM-URL:</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Camera ID :</source>
        <translation>Kamera-ID:</translation>
    </message>
    <message>
        <source>port :</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>New Camera ...</source>
        <translation>Neue Kamera ...</translation>
    </message>
    <message>
        <source>Create a new Camera Item</source>
        <translation>Neue Kamera anlegen</translation>
    </message>
    <message>
        <source>Camera name :</source>
        <translation>Kameraname:</translation>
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
        <translation>Standard-MJPEG</translation>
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
        <translation>Die Kameranummer wählt beim Axis-Videoencoder den Kanal. Mögliche Werte sind 1, 2, 3, 4 oder quad; dann werden die 4 Kameras gleichzeitig angezeigt.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Please enter a name for this item..</source>
        <translation>Bitte geben Sie einen Namen für dieses Element ein..</translation>
    </message>
    <message>
        <source>Havrel Installer</source>
        <translation>Havrel Installer</translation>
    </message>
    <message>
        <source>Failed to get api to login</source>
        <translation>Die Anmelde-API wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Failed to login</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to get api to list cameras</source>
        <translation>Die API der Kameraliste wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Failed to list cameras
Details: %1</source>
        <translation>Kameras konnten nicht aufgelistet werden
Details: %1</translation>
    </message>
</context>
<context>
    <name>DialogNewDali</name>
    <message>
        <source>New DALI/DMX item...</source>
        <translation>Neues DALI/DMX-Element...</translation>
    </message>
    <message>
        <source>Create a new DALI/DMX item</source>
        <translation>Neues DALI/DMX-Element anlegen</translation>
    </message>
    <message>
        <source>DALI Light</source>
        <translation>DALI-Leuchte</translation>
    </message>
    <message>
        <source>DMX Light</source>
        <translation>DMX-Leuchte</translation>
    </message>
    <message>
        <source>Item name :</source>
        <translation>Elementname:</translation>
    </message>
    <message>
        <source>Group Address</source>
        <translation>Gruppenadresse</translation>
    </message>
    <message>
        <source>DALI Address</source>
        <translation>DALI-Adresse</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Fade duration :</source>
        <translation>Überblendzeit:</translation>
    </message>
    <message>
        <source>Please enter the name of the item and the address of the DALI device. For a DALI group, check the case &amp;quot;Group Address&amp;quot; and enter the group address in the &lt;b&gt;DALI address&lt;/b&gt; inputbox.</source>
        <translation>Bitte geben Sie den Namen des Elements und die Adresse des DALI-Geräts ein. Für eine DALI-Gruppe kreuzen Sie &amp;quot;Gruppenadresse&amp;quot; an und geben die Gruppenadresse im Feld &lt;b&gt;DALI-Adresse&lt;/b&gt; ein.</translation>
    </message>
    <message>
        <source>Please enter a name for this item..</source>
        <translation>Bitte geben Sie einen Namen für dieses Element ein..</translation>
    </message>
</context>
<context>
    <name>DialogNewDaliRGB</name>
    <message>
        <source>New DALI RGB Item ...</source>
        <translation>Neues DALI-RGB-Element ...</translation>
    </message>
    <message>
        <source>Create a new DALI/DMX RGB Item.</source>
        <translation>Neues DALI/DMX-RGB-Element anlegen.</translation>
    </message>
    <message>
        <source>DALI Light</source>
        <translation>DALI-Leuchte</translation>
    </message>
    <message>
        <source>DMX Light</source>
        <translation>DMX-Leuchte</translation>
    </message>
    <message>
        <source>Item name :</source>
        <translation>Elementname:</translation>
    </message>
    <message>
        <source>Fade duration :</source>
        <translation>Überblendzeit:</translation>
    </message>
    <message>
        <source>Group Address (Red)</source>
        <translation>Gruppenadresse (Rot)</translation>
    </message>
    <message>
        <source>DALI Address (Red)</source>
        <translation>DALI-Adresse (Rot)</translation>
    </message>
    <message>
        <source>Group Address (Green)</source>
        <translation>Gruppenadresse (Grün)</translation>
    </message>
    <message>
        <source>DALI Address (Green)</source>
        <translation>DALI-Adresse (Grün)</translation>
    </message>
    <message>
        <source>Group Address (Blue)</source>
        <translation>Gruppenadresse (Blau)</translation>
    </message>
    <message>
        <source>DALI Address (Blue)</source>
        <translation>DALI-Adresse (Blau)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Please enter the name of the item and the addresses of the DALI devices. For DALI group, check the case &amp;quot;Group Address&amp;quot; and enter the group address in the respective inputboxes.</source>
        <translation>Bitte geben Sie den Namen des Elements und die Adressen der DALI-Geräte ein. Für eine DALI-Gruppe kreuzen Sie &amp;quot;Gruppenadresse&amp;quot; an und geben die Gruppenadresse im jeweiligen Feld ein.</translation>
    </message>
    <message>
        <source>Please enter a name for this item..</source>
        <translation>Bitte geben Sie einen Namen für dieses Element ein..</translation>
    </message>
</context>
<context>
    <name>DialogNewDevice</name>
    <message>
        <source>New device from a template</source>
        <translation>Neues Gerät aus einer Vorlage</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Vorlage:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>No device template is available in this installer.</source>
        <translation>In diesem Installer ist keine Gerätevorlage verfügbar.</translation>
    </message>
    <message>
        <source>No IO of this project fits: create it first.</source>
        <translation>Kein IO dieses Projekts passt: Erstellen Sie es zuerst.</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Verknüpfung: %1</translation>
    </message>
    <message>
        <source>Parameter: %1</source>
        <translation>Parameter: %1</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Choose an IO</source>
        <translation>IO wählen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>The device could not be created.</source>
        <translation>Das Gerät konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Device created</source>
        <translation>Gerät erstellt</translation>
    </message>
    <message>
        <source>%1 is created. Its setup needs a few more steps:</source>
        <translation>%1 ist erstellt. Die Einrichtung braucht noch einige Schritte:</translation>
    </message>
</context>
<context>
    <name>DialogNewInternal</name>
    <message>
        <source>New Internal variable</source>
        <translation>Neue interne Variable</translation>
    </message>
    <message>
        <source>Create a new Internal variable</source>
        <translation>Neue interne Variable anlegen</translation>
    </message>
    <message>
        <source>Item Name :</source>
        <translation>Elementname:</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Boolesch</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Ganzzahl</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Value :</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Bearbeitbar</translation>
    </message>
    <message>
        <source>Automatically save the value</source>
        <translation>Wert automatisch speichern</translation>
    </message>
    <message>
        <source>Please enter a name for this item..</source>
        <translation>Bitte geben Sie einen Namen für dieses Element ein..</translation>
    </message>
</context>
<context>
    <name>DialogNewRemoteUIRelay</name>
    <message>
        <source>New Relay Output</source>
        <translation>Neuer Relaisausgang</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Relay #1</source>
        <translation>Relais 1</translation>
    </message>
    <message>
        <source>Remote UI device:</source>
        <translation>Wandbediengerät:</translation>
    </message>
    <message>
        <source>Relay number:</source>
        <translation>Relaisnummer:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Boiler</source>
        <translation>Warmwasserbereiter</translation>
    </message>
    <message>
        <source>Heater</source>
        <translation>Heizung</translation>
    </message>
    <message>
        <source>Outlet</source>
        <translation>Steckdose</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pumpe</translation>
    </message>
    <message>
        <source>No Remote UI device found. Add one first.</source>
        <translation>Kein Wandbediengerät gefunden. Legen Sie zuerst eines an.</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>Der Name darf nicht leer sein</translation>
    </message>
    <message>
        <source>No Remote UI device available</source>
        <translation>Kein Wandbediengerät verfügbar</translation>
    </message>
</context>
<context>
    <name>DialogNewRoom</name>
    <message>
        <source>New Room...</source>
        <translation>Neuer Raum...</translation>
    </message>
    <message>
        <source>Add a new room</source>
        <translation>Neuen Raum hinzufügen</translation>
    </message>
    <message>
        <source>Room name:</source>
        <translation>Raumname:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please give a room name and select the wanted room type from the right list.&lt;/p&gt;&lt;p&gt;The room type correspond to the category in which the room will be found.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bitte geben Sie einen Raumnamen ein und wählen Sie den gewünschten Raumtyp aus der Liste rechts.&lt;/p&gt;&lt;p&gt;Der Raumtyp entspricht der Kategorie, unter der der Raum zu finden ist.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Room type:</source>
        <translation>Raumtyp:</translation>
    </message>
    <message>
        <source>Living room</source>
        <translation>Wohnzimmer</translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation>Küche</translation>
    </message>
    <message>
        <source>Bedroom</source>
        <translation>Schlafzimmer</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Büro</translation>
    </message>
    <message>
        <source>Dining room</source>
        <translation>Esszimmer</translation>
    </message>
    <message>
        <source>Cellar</source>
        <translation>Keller</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>Garage</translation>
    </message>
    <message>
        <source>Outside / Garden</source>
        <translation>Außen / Garten</translation>
    </message>
    <message>
        <source>Bathroom / WC</source>
        <translation>Bad / WC</translation>
    </message>
    <message>
        <source>Corridor / Hall</source>
        <translation>Flur / Diele</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A room with this name already exists! Please use an other one...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ein Raum mit diesem Namen existiert bereits! Bitte wählen Sie einen anderen...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please give a valid room name...</source>
        <translation>Bitte geben Sie einen gültigen Raumnamen ein...</translation>
    </message>
</context>
<context>
    <name>DialogNewRule</name>
    <message>
        <source>New Rule</source>
        <translation>Neue Regel</translation>
    </message>
    <message>
        <source>Add a new rule</source>
        <translation>Neue Regel hinzufügen</translation>
    </message>
    <message>
        <source>Rule name:</source>
        <translation>Regelname:</translation>
    </message>
    <message>
        <source>Rule type:</source>
        <translation>Regeltyp:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A rule already exists with that name! Please change it...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eine Regel mit diesem Namen existiert bereits! Bitte ändern Sie ihn...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please give a valid rule name...</source>
        <translation>Bitte geben Sie einen gültigen Regelnamen ein...</translation>
    </message>
</context>
<context>
    <name>DialogNewScenario</name>
    <message>
        <source>New scenario...</source>
        <translation>Neues Szenario...</translation>
    </message>
    <message>
        <source>Add a new Scenario item</source>
        <translation>Neues Szenario-Element hinzufügen</translation>
    </message>
    <message>
        <source>Item name:</source>
        <translation>Elementname:</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>A scenario item is like a virtual button displayed on all user interfaces. That particular button is able to start some rules when it is activated.</source>
        <translation>Ein Szenario ist wie eine virtuelle Taste, die auf allen Bedienoberflächen angezeigt wird. Diese Taste kann beim Betätigen Regeln starten.</translation>
    </message>
    <message>
        <source>One can also use those to do &amp;quot;programs&amp;quot; by calling the &amp;quot;true&amp;quot; action of the scenario in a rule.</source>
        <translation>Man kann damit auch &amp;quot;Programme&amp;quot; bauen, indem man in einer Regel die Aktion &amp;quot;true&amp;quot; des Szenarios aufruft.</translation>
    </message>
    <message>
        <source>Please give a valid item name...</source>
        <translation>Bitte geben Sie einen gültigen Elementnamen ein...</translation>
    </message>
</context>
<context>
    <name>DialogNewTemp</name>
    <message>
        <source>New temperature sensor</source>
        <translation>Neuer Temperaturfühler</translation>
    </message>
    <message>
        <source>Add a new Wago temperature item</source>
        <translation>Neues Wago-Temperaturelement hinzufügen</translation>
    </message>
    <message>
        <source>Item name:</source>
        <translation>Elementname:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Please enter a valid name and the temperature sensor address.</source>
        <translation>Bitte geben Sie einen gültigen Namen und die Adresse des Temperaturfühlers ein.</translation>
    </message>
    <message>
        <source>Please give a valid item name...</source>
        <translation>Bitte geben Sie einen gültigen Elementnamen ein...</translation>
    </message>
</context>
<context>
    <name>DialogNewTime</name>
    <message>
        <source>New time variable</source>
        <translation>Neue Zeitvariable</translation>
    </message>
    <message>
        <source>Add a new time item</source>
        <translation>Neues Zeitelement hinzufügen</translation>
    </message>
    <message>
        <source>Item name:</source>
        <translation>Elementname:</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Time Range</source>
        <translation>Zeitbereich</translation>
    </message>
    <message>
        <source>Only time :</source>
        <translation>Nur Uhrzeit:</translation>
    </message>
    <message>
        <source>Date and time :</source>
        <translation>Datum und Uhrzeit:</translation>
    </message>
    <message>
        <source>d MMMM yyyy HH:mm:ss</source>
        <translation>d. MMMM yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>Timer duration :</source>
        <translation>Timer-Dauer:</translation>
    </message>
    <message>
        <source>HH:mm:ss.zzz</source>
        <translation>HH:mm:ss.zzz</translation>
    </message>
    <message>
        <source>Auto start timer at boot</source>
        <translation>Timer beim Start automatisch starten</translation>
    </message>
    <message>
        <source>Auto restart the timer after it expires</source>
        <translation>Timer nach Ablauf automatisch neu starten</translation>
    </message>
    <message>
        <source>You can configure the time ranges by selecting the newly created TimeRange item, and go to &amp;quot;Configure time ranges&amp;quot; in the right click menu.</source>
        <translation>Sie können die Zeitbereiche einstellen, indem Sie das neu angelegte Zeitbereich-Element auswählen und im Kontextmenü &amp;quot;Zeitbereiche einstellen&amp;quot; wählen.</translation>
    </message>
    <message>
        <source>Please give a valid item name...</source>
        <translation>Bitte geben Sie einen gültigen Elementnamen ein...</translation>
    </message>
</context>
<context>
    <name>DialogNewVolet</name>
    <message>
        <source>New shutter...</source>
        <translation>Neuer Rollladen...</translation>
    </message>
    <message>
        <source>Add a Wago Shutter item</source>
        <translation>Wago-Rollladen hinzufügen</translation>
    </message>
    <message>
        <source>Item name :</source>
        <translation>Elementname:</translation>
    </message>
    <message>
        <source>&quot;Smart&quot; shutter</source>
        <translation>&quot;Smart&quot;-Rollladen</translation>
    </message>
    <message>
        <source>Impulse shutter</source>
        <translation>Impuls-Rollladen</translation>
    </message>
    <message>
        <source>841/849/881</source>
        <translation>841/849/881</translation>
    </message>
    <message>
        <source>Up address:</source>
        <translation>Adresse auf:</translation>
    </message>
    <message>
        <source>Down address:</source>
        <translation>Adresse ab:</translation>
    </message>
    <message>
        <source>Down duration (sec.):</source>
        <translation>Dauer ab (s):</translation>
    </message>
    <message>
        <source>Give a name and the up/down address of the shutter.</source>
        <translation>Geben Sie einen Namen und die Adressen für auf und ab des Rollladens ein.</translation>
    </message>
    <message>
        <source>Please give a valid item name...</source>
        <translation>Bitte geben Sie einen gültigen Elementnamen ein...</translation>
    </message>
    <message>
        <source>Up duration (sec.) :</source>
        <translation>Dauer auf (s):</translation>
    </message>
    <message>
        <source>Duration (sec.) :</source>
        <translation>Dauer (s):</translation>
    </message>
</context>
<context>
    <name>DialogNewWago</name>
    <message>
        <source>Ok, next</source>
        <translation>OK, weiter</translation>
    </message>
    <message>
        <source>Add Wago item</source>
        <translation>Wago-Element hinzufügen</translation>
    </message>
    <message>
        <source>Add a new Wago IO</source>
        <translation>Neuen Wago-E/A hinzufügen</translation>
    </message>
    <message>
        <source>Item name :</source>
        <translation>Elementname:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Normal switch</source>
        <translation>Normaler Taster</translation>
    </message>
    <message>
        <source>Triple click switch</source>
        <translation>Taster mit Dreifachklick</translation>
    </message>
    <message>
        <source>Long press switch</source>
        <translation>Taster mit langem Druck</translation>
    </message>
    <message>
        <source>Veuillez entrer un nom d&apos;élément, ainsi que donner le numéro de la variable (entrée ou sortie Wago).</source>
        <translation>Bitte geben Sie einen Elementnamen und die Nummer der Variablen (Wago-Eingang oder -Ausgang) ein.</translation>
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
        <translation>Wählen Sie, ob der E/A an einem KNX-Bus hängt.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Switch ON</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Switch OFF</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>You can try an output by enterring its address and click on the buttons.</source>
        <translation>Sie können einen Ausgang testen, indem Sie seine Adresse eingeben und auf die Schaltflächen klicken.</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>Stop...</source>
        <translation>Stopp...</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Erkennung</translation>
    </message>
    <message>
        <source>Click the button to start automatic detection of the input switch.</source>
        <translation>Klicken Sie auf die Schaltfläche, um die automatische Erkennung des Eingangstasters zu starten.</translation>
    </message>
    <message>
        <source>Please give a valid item name...</source>
        <translation>Bitte geben Sie einen gültigen Elementnamen ein...</translation>
    </message>
</context>
<context>
    <name>DialogNewWebIO</name>
    <message>
        <source>New Web IO</source>
        <translation>Neuer Web-E/A</translation>
    </message>
    <message>
        <source>Create a new Web Light</source>
        <translation>Neue Web-Leuchte anlegen</translation>
    </message>
    <message>
        <source>Create a new Web RGB Light</source>
        <translation>Neue Web-RGB-Leuchte anlegen</translation>
    </message>
    <message>
        <source>Create a new Web Temperature Input</source>
        <translation>Neuen Web-Temperatureingang anlegen</translation>
    </message>
    <message>
        <source>Create a new Web String Input</source>
        <translation>Neuen Web-Texteingang anlegen</translation>
    </message>
    <message>
        <source>Create a new Web String Output</source>
        <translation>Neuen Web-Textausgang anlegen</translation>
    </message>
    <message>
        <source>Create a new Web Analog Input</source>
        <translation>Neuen Web-Analogeingang anlegen</translation>
    </message>
    <message>
        <source>Create a new Web Analog Output</source>
        <translation>Neuen Web-Analogausgang anlegen</translation>
    </message>
    <message>
        <source>Item Name :</source>
        <translation>Elementname:</translation>
    </message>
    <message>
        <source>IO Type</source>
        <translation>E/A-Typ</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leuchte</translation>
    </message>
    <message>
        <source>Light RGB</source>
        <translation>RGB-Leuchte</translation>
    </message>
    <message>
        <source>Temperature Sensor</source>
        <translation>Temperaturfühler</translation>
    </message>
    <message>
        <source>Analog Value Input</source>
        <translation>Analogwert-Eingang</translation>
    </message>
    <message>
        <source>Analog Value Output</source>
        <translation>Analogwert-Ausgang</translation>
    </message>
    <message>
        <source>String Input</source>
        <translation>Texteingang</translation>
    </message>
    <message>
        <source>String Output</source>
        <translation>Textausgang</translation>
    </message>
    <message>
        <source>Url :</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Path :</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Frequency :</source>
        <translation>Intervall:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Value on :</source>
        <translation>Wert ein:</translation>
    </message>
    <message>
        <source>Value off :</source>
        <translation>Wert aus:</translation>
    </message>
    <message>
        <source>Path is the place where the value is read in the downloaded data, for example in a json file it can be : weather/temperature. Value will be temperature field of the weather object. In case of array in a json file, you can use [nth] in the path. For example weather/[5]/temperature will be the temperature field of the 5th item of the weather array.</source>
        <translation>Der Pfad gibt an, wo der Wert in den heruntergeladenen Daten gelesen wird, in einer JSON-Datei zum Beispiel: weather/temperature. Der Wert ist dann das Feld temperature des Objekts weather. Bei einem Array in einer JSON-Datei können Sie [n] im Pfad verwenden. So ist weather/[5]/temperature das Feld temperature des 5. Elements des Arrays weather.</translation>
    </message>
    <message>
        <source>Please enter a valid name</source>
        <translation>Bitte geben Sie einen gültigen Namen ein</translation>
    </message>
    <message>
        <source>Please enter a valid URL</source>
        <translation>Bitte geben Sie eine gültige URL ein</translation>
    </message>
    <message>
        <source>Please enter a valid Path</source>
        <translation>Bitte geben Sie einen gültigen Pfad ein</translation>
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
        <translation>Konfiguration abrufen...</translation>
    </message>
    <message>
        <source>Havrel Server IP Address :</source>
        <translation>IP-Adresse des Havrel-Servers:</translation>
    </message>
    <message>
        <source>Remove saved login</source>
        <translation>Gespeicherte Anmeldung entfernen</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Zugangsdaten</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Admin password:</source>
        <translation>Admin-Passwort:</translation>
    </message>
    <message>
        <source>Kept in memory until you quit Havrel Installer, never saved</source>
        <translation>Bis zum Beenden von Havrel Installer im Speicher gehalten, nie gespeichert</translation>
    </message>
    <message>
        <source>Only if this box has an admin password</source>
        <translation>Nur wenn diese Box ein Admin-Passwort hat</translation>
    </message>
    <message>
        <source>Failed to connect!
Please check your credentials.
HTTP error: </source>
        <translation>Verbindung fehlgeschlagen!
Bitte überprüfen Sie Ihre Zugangsdaten.
HTTP-Fehler: </translation>
    </message>
    <message>
        <source>The server answer has no io.xml or rules.xml.</source>
        <translation>Die Antwort des Servers enthält weder io.xml noch rules.xml.</translation>
    </message>
    <message>
        <source>The server refused the request:
%1</source>
        <translation>Der Server hat die Anfrage abgelehnt:
%1</translation>
    </message>
    <message>
        <source>Failed to load config files!</source>
        <translation>Die Konfigurationsdateien konnten nicht geladen werden!</translation>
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
        <translation>Dieser Befehl kann sein Fenster (%1) nicht öffnen: Es fehlt in diesem Build des Programms.</translation>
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
    <message>
        <source>Wago PLC FTP password:</source>
        <translation>FTP-Passwort der Wago-SPS:</translation>
    </message>
</context>
<context>
    <name>DialogRemoteUI</name>
    <message>
        <source>New Remote UI</source>
        <translation>Neues Wandbediengerät</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Provisioning code</source>
        <translation>Einrichtungscode</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
</context>
<context>
    <name>DialogRemoteUIEditor</name>
    <message>
        <source>QML Load Error</source>
        <translation>QML-Ladefehler</translation>
    </message>
    <message>
        <source>Failed to load QML:

%1</source>
        <translation>QML konnte nicht geladen werden:

%1</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Prüfungsfehler</translation>
    </message>
    <message>
        <source>All IO widgets must have an IO linked.

Page %1 contains a widget at position (%2, %3) without an IO.

Please link an IO to all widgets before saving.</source>
        <translation>Jedes IO-Widget braucht ein verknüpftes IO.

Seite %1 enthält an Position (%2, %3) ein Widget ohne IO.

Bitte verknüpfen Sie vor dem Speichern alle Widgets mit einem IO.</translation>
    </message>
</context>
<context>
    <name>DialogSaveOnline</name>
    <message>
        <source>Send configuration...</source>
        <translation>Konfiguration senden...</translation>
    </message>
    <message>
        <source>Havrel Server IP address :</source>
        <translation>IP-Adresse des Havrel-Servers:</translation>
    </message>
    <message>
        <source>Remove saved login</source>
        <translation>Gespeicherte Anmeldung entfernen</translation>
    </message>
    <message>
        <source>Connect through the Havrel remote access service</source>
        <translation>Über den Havrel-Fernzugriffsdienst verbinden</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Zugangsdaten</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Admin password:</source>
        <translation>Admin-Passwort:</translation>
    </message>
    <message>
        <source>Kept in memory until you quit Havrel Installer, never saved</source>
        <translation>Bis zum Beenden von Havrel Installer im Speicher gehalten, nie gespeichert</translation>
    </message>
    <message>
        <source>Only if this box has an admin password</source>
        <translation>Nur wenn diese Box ein Admin-Passwort hat</translation>
    </message>
    <message>
        <source>Do you want to upload this configuration to Havrel Server at address %1?</source>
        <translation>Möchten Sie diese Konfiguration auf den Havrel-Server unter der Adresse %1 hochladen?</translation>
    </message>
    <message>
        <source>Failed to connect!
Please check your credentials.
HTTP error: </source>
        <translation>Verbindung fehlgeschlagen!
Bitte überprüfen Sie Ihre Zugangsdaten.
HTTP-Fehler: </translation>
    </message>
    <message>
        <source>The server refused the request:
%1</source>
        <translation>Der Server hat die Anfrage abgelehnt:
%1</translation>
    </message>
    <message>
        <source>Error when loading config files!</source>
        <translation>Fehler beim Laden der Konfigurationsdateien!</translation>
    </message>
    <message>
        <source>The project file %1 cannot be read: nothing was sent to the server.</source>
        <translation>Die Projektdatei %1 kann nicht gelesen werden: Es wurde nichts an den Server gesendet.</translation>
    </message>
    <message>
        <source>This server is too old to store devices: update havrel_server, or remove the devices from this project.</source>
        <translation>Dieser Server ist zu alt, um Geräte zu speichern: Aktualisieren Sie havrel_server oder entfernen Sie die Geräte aus diesem Projekt.</translation>
    </message>
    <message numerus="yes">
        <source>This will delete %n device(s) on the server: %1

Continue?</source>
        <translation>
            <numerusform>Dadurch wird %n Gerät auf dem Server gelöscht: %1

Fortfahren?</numerusform>
            <numerusform>Dadurch werden %n Geräte auf dem Server gelöscht: %1

Fortfahren?</numerusform>
        </translation>
    </message>
    <message>
        <source>Configuration successfully uploaded.</source>
        <translation>Konfiguration erfolgreich hochgeladen.</translation>
    </message>
    <message>
        <source>The server refused the configuration:
%1</source>
        <translation>Der Server hat die Konfiguration abgelehnt:
%1</translation>
    </message>
</context>
<context>
    <name>DialogScriptEditor</name>
    <message>
        <source>Home</source>
        <translation>Haus</translation>
    </message>
    <message>
        <source>Script Editor</source>
        <translation>Skripteditor</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The script returns &quot;true&quot;</source>
        <translation>Das Skript gibt &quot;true&quot; zurück</translation>
    </message>
    <message>
        <source>The script returns &quot;false&quot;</source>
        <translation>Das Skript gibt &quot;false&quot; zurück</translation>
    </message>
    <message>
        <source>The script was successfully executed.</source>
        <translation>Das Skript wurde erfolgreich ausgeführt.</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
</context>
<context>
    <name>DialogWagoFirmwareUpdate</name>
    <message>
        <source>Wago PLC firmware upgrade</source>
        <translation>Firmware-Aktualisierung der Wago-SPS</translation>
    </message>
    <message>
        <source>Wago PLC Update</source>
        <translation>Aktualisierung der Wago-SPS</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Sie sind dabei, Ihre SPS auf die neueste Havrel-Software zu aktualisieren. Diese Aktualisierung ist nur für Wago-SPS (750-841/750-849/750-881) verfügbar.&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-style:italic; color:#8b0000;&quot;&gt;Achtung!&lt;/span&gt; Die SPS wird vollständig gelöscht. Nach der Aktualisierung müssen Sie die Notbetriebskonfiguration erneut laden.&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-style:italic; color:#8b0000;&quot;&gt;Achtung!&lt;/span&gt; Bei der Aktualisierung einer 750-849-SPS in einer KNX-Anlage muss die KNX-Verbindung vollständig aus ETS neu eingerichtet werden (Datei .SYM_XML).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start update</source>
        <translation>Aktualisierung starten</translation>
    </message>
    <message>
        <source>The PLC model is not known, so no boot project can be chosen for it. Connect to the PLC first, or choose the boot project files yourself.</source>
        <translation>Das SPS-Modell ist unbekannt, daher kann kein Bootprojekt dafür gewählt werden. Verbinden Sie sich zuerst mit der SPS oder wählen Sie die Bootprojekt-Dateien selbst.</translation>
    </message>
    <message>
        <source>No boot project is available for the PLC model %1. Choose the boot project files yourself.</source>
        <translation>Für das SPS-Modell %1 ist kein Bootprojekt verfügbar. Wählen Sie die Bootprojekt-Dateien selbst.</translation>
    </message>
    <message>
        <source>No check file was chosen for the boot project %1.</source>
        <translation>Für das Bootprojekt %1 wurde keine Prüfdatei gewählt.</translation>
    </message>
    <message>
        <source>Cannot read the file %1:
%2</source>
        <translation>Die Datei %1 kann nicht gelesen werden:
%2</translation>
    </message>
</context>
<context>
    <name>DialogZigbee2mqtt</name>
    <message>
        <source>Zigbee2mqtt discovery</source>
        <translation>Zigbee2mqtt-Erkennung</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Load demo</source>
        <translation>Demo laden</translation>
    </message>
    <message>
        <source>Open zigbee2mqtt json file</source>
        <translation>Zigbee2mqtt-JSON-Datei öffnen</translation>
    </message>
    <message>
        <source>JSON files (*.*)</source>
        <translation>JSON-Dateien (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not open json file</source>
        <translation>Die JSON-Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Please select a device</source>
        <translation>Bitte wählen Sie ein Gerät aus</translation>
    </message>
    <message>
        <source>Please select a parameter from a device, not the full device item</source>
        <translation>Bitte wählen Sie einen Parameter eines Geräts aus, nicht das ganze Gerät</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Select action from device:</source>
        <translation>Aktion des Geräts auswählen:</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
</context>
<context>
    <name>DriveList</name>
    <message>
        <source>%1 gave no answer within %2 s.</source>
        <translation>%1 hat innerhalb von %2 s nicht geantwortet.</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly.</source>
        <translation>%1 wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 endete mit Status %2.</translation>
    </message>
</context>
<context>
    <name>EsphomeDiscovery</name>
    <message>
        <source>Two setpoints (target_temperature_low and _high).</source>
        <translation>Zwei Sollwerte (target_temperature_low und _high).</translation>
    </message>
    <message>
        <source>One setpoint (target_temperature).</source>
        <translation>Ein Sollwert (target_temperature).</translation>
    </message>
    <message>
        <source>Its mode was not read: modes, fan and swing are left as they are.</source>
        <translation>Sein Modus wurde nicht gelesen: Modi, Lüfter und Schwenken bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Mode read: %1.</source>
        <translation>Gelesener Modus: %1.</translation>
    </message>
    <message>
        <source>Modes: %1.</source>
        <translation>Modi: %1.</translation>
    </message>
    <message>
        <source>Fan modes: %1.</source>
        <translation>Lüftermodi: %1.</translation>
    </message>
    <message>
        <source>Swing modes: %1.</source>
        <translation>Schwenkmodi: %1.</translation>
    </message>
    <message>
        <source>Setpoint from %1 to %2 °C.</source>
        <translation>Sollwert von %1 bis %2 °C.</translation>
    </message>
    <message>
        <source>Not offered by this template: %1.</source>
        <translation>Von dieser Vorlage nicht angeboten: %1.</translation>
    </message>
</context>
<context>
    <name>EsptoolRelease</name>
    <message>
        <source>No esptool build exists for this platform (%1).</source>
        <translation>Für diese Plattform (%1) gibt es keinen esptool-Build.</translation>
    </message>
    <message>
        <source>Release %1 gives no HTTPS download URL for %2.</source>
        <translation>Release %1 nennt keine HTTPS-Downloadadresse für %2.</translation>
    </message>
    <message>
        <source>GitHub gives no SHA-256 digest for %1 (release %2): refusing to download an unverifiable file.</source>
        <translation>GitHub nennt keine SHA-256-Prüfsumme für %1 (Release %2): eine nicht prüfbare Datei wird nicht heruntergeladen.</translation>
    </message>
    <message>
        <source>GitHub gives an unexpected size for %1 (release %2): refusing to download it.</source>
        <translation>GitHub nennt eine unerwartete Größe für %1 (Release %2): die Datei wird nicht heruntergeladen.</translation>
    </message>
    <message>
        <source>No esptool build for this platform (%1) in the latest releases.</source>
        <translation>In den neuesten Releases gibt es keinen esptool-Build für diese Plattform (%1).</translation>
    </message>
</context>
<context>
    <name>FirmwareManager</name>
    <message>
        <source>Cannot create temporary directory.</source>
        <translation>Temporäres Verzeichnis kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot open firmware ZIP file.</source>
        <translation>Die Firmware-ZIP-Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Cannot unpack the firmware ZIP file: it is damaged, too large or holds unsafe entries.</source>
        <translation>Die Firmware-ZIP-Datei kann nicht entpackt werden: Sie ist beschädigt, zu groß oder enthält unsichere Einträge.</translation>
    </message>
    <message>
        <source>Firmware ZIP does not contain manifest.json.</source>
        <translation>Die Firmware-ZIP-Datei enthält keine manifest.json.</translation>
    </message>
    <message>
        <source>manifest.json parse error: %1</source>
        <translation>Fehler beim Lesen von manifest.json: %1</translation>
    </message>
    <message>
        <source>Unsupported firmware manifest version: %1</source>
        <translation>Nicht unterstützte Version des Firmware-Manifests: %1</translation>
    </message>
    <message>
        <source>This firmware is for board &quot;%1&quot;, but you selected board &quot;%2&quot;.</source>
        <translation>Diese Firmware ist für die Platine „%1“, Sie haben aber die Platine „%2“ gewählt.</translation>
    </message>
    <message>
        <source>Unsafe file name in manifest.json: %1</source>
        <translation>Unsicherer Dateiname in manifest.json: %1</translation>
    </message>
    <message>
        <source>Missing binary file: %1</source>
        <translation>Fehlende Binärdatei: %1</translation>
    </message>
    <message>
        <source>Checksum mismatch for %1. Firmware may be corrupted.</source>
        <translation>Prüfsumme von %1 stimmt nicht. Die Firmware ist möglicherweise beschädigt.</translation>
    </message>
</context>
<context>
    <name>FlashToolManager</name>
    <message>
        <source>The previous tool is in %1 and could not be put back into %2.</source>
        <translation>Das vorherige Programm liegt in %1 und konnte nicht nach %2 zurückgelegt werden.</translation>
    </message>
    <message>
        <source>Cannot replace the installed tool in %1</source>
        <translation>Das installierte Programm in %1 kann nicht ersetzt werden</translation>
    </message>
    <message>
        <source>Cannot install the tool into %1</source>
        <translation>Das Programm kann nicht in %1 installiert werden</translation>
    </message>
    <message>
        <source>Cannot install the tool into %1, and the previous one could not be put back: it is in %2.</source>
        <translation>Das Programm kann nicht in %1 installiert werden, und das vorherige konnte nicht zurückgelegt werden: Es liegt in %2.</translation>
    </message>
    <message>
        <source>%1 is not a GitHub repository</source>
        <translation>%1 ist kein GitHub-Repository</translation>
    </message>
    <message>
        <source>GitHub refused the request (HTTP %1): the API rate limit is probably reached, try again later.</source>
        <translation>GitHub hat die Anfrage abgelehnt (HTTP %1): Das API-Limit ist vermutlich erreicht, versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Cannot query GitHub releases: %1</source>
        <translation>GitHub-Releases können nicht abgefragt werden: %1</translation>
    </message>
    <message>
        <source>Unexpected answer from the GitHub releases API.</source>
        <translation>Unerwartete Antwort der GitHub-Release-API.</translation>
    </message>
    <message>
        <source>Automatic download is not supported for %1</source>
        <translation>Automatischer Download wird für %1 nicht unterstützt</translation>
    </message>
    <message>
        <source>Cannot clear the staging folder %1</source>
        <translation>Der Zwischenordner %1 kann nicht geleert werden</translation>
    </message>
    <message>
        <source>Refusing the unsafe asset name %1</source>
        <translation>Der unsichere Dateiname %1 wird abgelehnt</translation>
    </message>
    <message>
        <source>Checksum mismatch for %1: the download does not match the digest published by GitHub.</source>
        <translation>Prüfsumme von %1 stimmt nicht: Der Download entspricht nicht der von GitHub veröffentlichten Prüfsumme.</translation>
    </message>
    <message>
        <source>Checksum mismatch for %1: the download does not match the configured digest.</source>
        <translation>Prüfsumme von %1 stimmt nicht: Der Download entspricht nicht der eingerichteten Prüfsumme.</translation>
    </message>
    <message>
        <source>Cannot extract %1</source>
        <translation>%1 kann nicht entpackt werden</translation>
    </message>
    <message>
        <source>Cannot write the tool version file</source>
        <translation>Die Versionsdatei des Werkzeugs kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>No direct download URL for tool: %1</source>
        <translation>Keine direkte Download-Adresse für das Werkzeug: %1</translation>
    </message>
</context>
<context>
    <name>FormActionMail</name>
    <message>
        <source>Sender:</source>
        <translation>Absender:</translation>
    </message>
    <message>
        <source>recipient:</source>
        <translation>Empfänger:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Betreff:</translation>
    </message>
    <message>
        <source>Attach camera screenshot:</source>
        <translation>Kamerabild anhängen:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <source>Edit message...</source>
        <translation>Nachricht bearbeiten...</translation>
    </message>
</context>
<context>
    <name>FormActionPush</name>
    <message>
        <source>Attach camera screenshot:</source>
        <translation>Kamerabild anhängen:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <source>Edit message...</source>
        <translation>Nachricht bearbeiten...</translation>
    </message>
</context>
<context>
    <name>FormActionScript</name>
    <message>
        <source>Script :</source>
        <translation>Skript:</translation>
    </message>
    <message>
        <source>Edit script...</source>
        <translation>Skript bearbeiten...</translation>
    </message>
</context>
<context>
    <name>FormActionStd</name>
    <message>
        <source>Value :</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Dynamic value...</source>
        <translation>Dynamischer Wert...</translation>
    </message>
    <message>
        <source>Edit as text</source>
        <translation>Als Text bearbeiten</translation>
    </message>
    <message>
        <source>Use the form</source>
        <translation>Formular verwenden</translation>
    </message>
    <message>
        <source>The form only reads a JSON command of this device or a mode.</source>
        <translation>Das Formular liest nur einen JSON-Befehl dieses Geräts oder einen Modus.</translation>
    </message>
    <message>
        <source>Switch light on</source>
        <translation>Licht einschalten</translation>
    </message>
    <message>
        <source>Switch light off</source>
        <translation>Licht ausschalten</translation>
    </message>
    <message>
        <source>Toggle light status</source>
        <translation>Licht umschalten</translation>
    </message>
    <message>
        <source>Switch light on for X ms</source>
        <translation>Licht für X ms einschalten</translation>
    </message>
    <message>
        <source>Blink the light following a pattern</source>
        <translation>Licht nach einem Muster blinken lassen</translation>
    </message>
    <message>
        <source>Set light dimming to X percent</source>
        <translation>Helligkeit auf X Prozent setzen</translation>
    </message>
    <message>
        <source>Set light dimming without switching on</source>
        <translation>Helligkeit setzen, ohne einzuschalten</translation>
    </message>
    <message>
        <source>Dim light of X percent</source>
        <translation>Licht um X Prozent dimmen</translation>
    </message>
    <message>
        <source>Brighten light of X percent</source>
        <translation>Licht um X Prozent aufhellen</translation>
    </message>
    <message>
        <source>Change brightness on hold</source>
        <translation>Helligkeit beim Halten ändern</translation>
    </message>
    <message>
        <source>Stop changing brigthness on hold</source>
        <translation>Helligkeitsänderung beim Halten beenden</translation>
    </message>
    <message>
        <source>Set color to X</source>
        <translation>Farbe auf X setzen</translation>
    </message>
    <message>
        <source>Increase red by X percent</source>
        <translation>Rot um X Prozent erhöhen</translation>
    </message>
    <message>
        <source>Decrease red by X percent</source>
        <translation>Rot um X Prozent verringern</translation>
    </message>
    <message>
        <source>Set red to X percent</source>
        <translation>Rot auf X Prozent setzen</translation>
    </message>
    <message>
        <source>Increase green by X percent</source>
        <translation>Grün um X Prozent erhöhen</translation>
    </message>
    <message>
        <source>Decrease green by X percent</source>
        <translation>Grün um X Prozent verringern</translation>
    </message>
    <message>
        <source>Set green to X percent</source>
        <translation>Grün auf X Prozent setzen</translation>
    </message>
    <message>
        <source>Increase blue by X percent</source>
        <translation>Blau um X Prozent erhöhen</translation>
    </message>
    <message>
        <source>Decrease blue by X percent</source>
        <translation>Blau um X Prozent verringern</translation>
    </message>
    <message>
        <source>Set blue to X percent</source>
        <translation>Blau auf X Prozent setzen</translation>
    </message>
    <message>
        <source>Open shutter</source>
        <translation>Rollladen öffnen</translation>
    </message>
    <message>
        <source>Close shutter</source>
        <translation>Rollladen schließen</translation>
    </message>
    <message>
        <source>Stop the shutter</source>
        <translation>Rollladen anhalten</translation>
    </message>
    <message>
        <source>Toggle shutter state</source>
        <translation>Rollladen umschalten</translation>
    </message>
    <message>
        <source>Open shutter for X ms</source>
        <translation>Rollladen X ms lang öffnen</translation>
    </message>
    <message>
        <source>Close shutter for X ms</source>
        <translation>Rollladen X ms lang schließen</translation>
    </message>
    <message>
        <source>Set shutter position to X percent</source>
        <translation>Rollladenposition auf X Prozent setzen</translation>
    </message>
    <message>
        <source>Open shutter for X percent</source>
        <translation>Rollladen um X Prozent öffnen</translation>
    </message>
    <message>
        <source>Close shutter for X percent</source>
        <translation>Rollladen um X Prozent schließen</translation>
    </message>
    <message>
        <source>Start shutter calibration</source>
        <translation>Rollladenkalibrierung starten</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Zeitgeber starten</translation>
    </message>
    <message>
        <source>Stop timer</source>
        <translation>Zeitgeber anhalten</translation>
    </message>
    <message>
        <source>Change timer duration</source>
        <translation>Dauer des Zeitgebers ändern</translation>
    </message>
    <message>
        <source>Start scenario</source>
        <translation>Szenario starten</translation>
    </message>
    <message>
        <source>Stop scenario (if possible)</source>
        <translation>Szenario anhalten (falls möglich)</translation>
    </message>
    <message>
        <source>Set state to true</source>
        <translation>Zustand auf wahr setzen</translation>
    </message>
    <message>
        <source>Set state to false</source>
        <translation>Zustand auf falsch setzen</translation>
    </message>
    <message>
        <source>Toggle state</source>
        <translation>Zustand umschalten</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Next song</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>Previous song</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>Set volume to X percent</source>
        <translation>Lautstärke auf X Prozent setzen</translation>
    </message>
    <message>
        <source>Increase volume by X percent</source>
        <translation>Lautstärke um X Prozent erhöhen</translation>
    </message>
    <message>
        <source>Decrease volume by X percent</source>
        <translation>Lautstärke um X Prozent verringern</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Power of in X sec. (sleep mode)</source>
        <translation>In X Sek. ausschalten (Schlafmodus)</translation>
    </message>
    <message>
        <source>Syncronize with another player</source>
        <translation>Mit einem anderen Player synchronisieren</translation>
    </message>
    <message>
        <source>Remove sync with another player</source>
        <translation>Synchronisierung mit einem anderen Player aufheben</translation>
    </message>
    <message>
        <source>Play something in the database</source>
        <translation>Etwas aus der Datenbank abspielen</translation>
    </message>
    <message>
        <source>Add something from the database to the playlist</source>
        <translation>Etwas aus der Datenbank zur Wiedergabeliste hinzufügen</translation>
    </message>
    <message>
        <source>Recall position position X</source>
        <translation>Position X abrufen</translation>
    </message>
    <message>
        <source>Save position X</source>
        <translation>Position X speichern</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben bewegen</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten bewegen</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Nach links bewegen</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Nach rechts bewegen</translation>
    </message>
    <message>
        <source>Move to default position</source>
        <translation>In die Grundposition bewegen</translation>
    </message>
    <message>
        <source>Switch on the receiver</source>
        <translation>Receiver einschalten</translation>
    </message>
    <message>
        <source>Switch off the receiver</source>
        <translation>Receiver ausschalten</translation>
    </message>
    <message>
        <source>Change input source</source>
        <translation>Eingangsquelle wechseln</translation>
    </message>
    <message>
        <source>Send directly a custom command to the receiver</source>
        <translation>Einen eigenen Befehl direkt an den Receiver senden</translation>
    </message>
</context>
<context>
    <name>FormActionTouchscreen</name>
    <message>
        <source>Action :</source>
        <translation>Aktion:</translation>
    </message>
    <message>
        <source>Camera to display on screens:</source>
        <translation>Auf den Bildschirmen gezeigte Kamera:</translation>
    </message>
    <message>
        <source>Display Camera</source>
        <translation>Kamera anzeigen</translation>
    </message>
</context>
<context>
    <name>FormAnalogProperties</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Analog Properties</source>
        <translation>Analoge Eigenschaften</translation>
    </message>
    <message>
        <source>Unit :</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#9f9f9f;&quot;&gt;displayedValue = value * Coeff + Offset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#9f9f9f;&quot;&gt;angezeigterWert = Wert * Koeff + Offset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Coeff :</source>
        <translation>Koeff.:</translation>
    </message>
    <message>
        <source>Offset :</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>Step :</source>
        <translation>Schritt:</translation>
    </message>
    <message>
        <source>Minimum value :</source>
        <translation>Minimalwert:</translation>
    </message>
    <message>
        <source>unbounded</source>
        <translation>unbegrenzt</translation>
    </message>
    <message>
        <source>Maximum value :</source>
        <translation>Maximalwert:</translation>
    </message>
    <message>
        <source>The minimum and maximum values must be plain numbers.</source>
        <translation>Minimal- und Maximalwert müssen einfache Zahlen sein.</translation>
    </message>
    <message>
        <source>The minimum value cannot be greater than the maximum value.</source>
        <translation>Der Minimalwert darf nicht größer als der Maximalwert sein.</translation>
    </message>
</context>
<context>
    <name>FormConditionScript</name>
    <message>
        <source>Trigger inputs:</source>
        <translation>Auslösende Eingänge:</translation>
    </message>
    <message>
        <source>Script:</source>
        <translation>Skript:</translation>
    </message>
    <message>
        <source>Select inputs...</source>
        <translation>Eingänge wählen...</translation>
    </message>
    <message>
        <source>Edit script...</source>
        <translation>Skript bearbeiten...</translation>
    </message>
</context>
<context>
    <name>FormConditionStart</name>
    <message>
        <source>This condition is true only once at startup.</source>
        <translation>Diese Bedingung ist nur einmal beim Start wahr.</translation>
    </message>
</context>
<context>
    <name>FormConditionStd</name>
    <message>
        <source>Operator:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Use for trigger</source>
        <translation>Als Auslöser verwenden</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>Dynamic value...</source>
        <translation>Dynamischer Wert...</translation>
    </message>
    <message>
        <source>On any event</source>
        <translation>Bei jedem Ereignis</translation>
    </message>
    <message>
        <source>Shutter is open</source>
        <translation>Rollladen ist offen</translation>
    </message>
    <message>
        <source>Shutter is closed</source>
        <translation>Rollladen ist geschlossen</translation>
    </message>
    <message>
        <source>Shutter is stopped</source>
        <translation>Rollladen steht</translation>
    </message>
    <message>
        <source>Event on play</source>
        <translation>Ereignis bei Wiedergabe</translation>
    </message>
    <message>
        <source>Event on pause</source>
        <translation>Ereignis bei Pause</translation>
    </message>
    <message>
        <source>Event on stop</source>
        <translation>Ereignis bei Stopp</translation>
    </message>
    <message>
        <source>Event on song change</source>
        <translation>Ereignis bei Titelwechsel</translation>
    </message>
    <message>
        <source>Event on playlist change</source>
        <translation>Ereignis bei Änderung der Wiedergabeliste</translation>
    </message>
    <message>
        <source>Event on volume change</source>
        <translation>Ereignis bei Lautstärkeänderung</translation>
    </message>
    <message>
        <source>Event on error</source>
        <translation>Ereignis bei Fehler</translation>
    </message>
    <message>
        <source>Shutter is at X%</source>
        <translation>Rollladen steht bei X%</translation>
    </message>
    <message>
        <source>Event when value changes</source>
        <translation>Ereignis bei Wertänderung</translation>
    </message>
    <message>
        <source>Event when entering data/time</source>
        <translation>Ereignis beim Erreichen von Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Event when exiting date/time</source>
        <translation>Ereignis beim Verlassen von Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Event on timer finished</source>
        <translation>Ereignis bei Ablauf des Zeitgebers</translation>
    </message>
    <message>
        <source>Event on timer start</source>
        <translation>Ereignis beim Start des Zeitgebers</translation>
    </message>
    <message>
        <source>Output is active</source>
        <translation>Ausgang ist aktiv</translation>
    </message>
    <message>
        <source>Output is inactive</source>
        <translation>Ausgang ist inaktiv</translation>
    </message>
    <message>
        <source>Input is active</source>
        <translation>Eingang ist aktiv</translation>
    </message>
    <message>
        <source>Input is inactive</source>
        <translation>Eingang ist inaktiv</translation>
    </message>
    <message>
        <source>Event on 1 press</source>
        <translation>Ereignis bei 1 Druck</translation>
    </message>
    <message>
        <source>Event on 2 presses</source>
        <translation>Ereignis bei 2 Drücken</translation>
    </message>
    <message>
        <source>Event on 3 presses</source>
        <translation>Ereignis bei 3 Drücken</translation>
    </message>
    <message>
        <source>Scenario is executed</source>
        <translation>Szenario wird ausgeführt</translation>
    </message>
    <message>
        <source>Variable is true</source>
        <translation>Variable ist wahr</translation>
    </message>
    <message>
        <source>Variable is false</source>
        <translation>Variable ist falsch</translation>
    </message>
    <message>
        <source>Light is on</source>
        <translation>Licht ist an</translation>
    </message>
    <message>
        <source>Light is off</source>
        <translation>Licht ist aus</translation>
    </message>
    <message>
        <source>Light is at XXXX color</source>
        <translation>Licht hat die Farbe XXXX</translation>
    </message>
    <message>
        <source>Event entering time range</source>
        <translation>Ereignis beim Eintritt in den Zeitbereich</translation>
    </message>
    <message>
        <source>Event exiting time range</source>
        <translation>Ereignis beim Verlassen des Zeitbereichs</translation>
    </message>
    <message>
        <source>Light is at X%</source>
        <translation>Licht steht bei X%</translation>
    </message>
    <message>
        <source>Event on normal press</source>
        <translation>Ereignis bei normalem Druck</translation>
    </message>
    <message>
        <source>Event on long press</source>
        <translation>Ereignis bei langem Druck</translation>
    </message>
    <message>
        <source>Event when temperature changes to a value</source>
        <translation>Ereignis, wenn die Temperatur einen Wert erreicht</translation>
    </message>
    <message>
        <source>Event when temperature changes</source>
        <translation>Ereignis bei Temperaturänderung</translation>
    </message>
</context>
<context>
    <name>FormDali</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Addressing</source>
        <translation>Adressierung</translation>
    </message>
    <message>
        <source>All ON</source>
        <translation>Alle EIN</translation>
    </message>
    <message>
        <source>All OFF</source>
        <translation>Alle AUS</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Properties #1</source>
        <translation>Eigenschaften #1</translation>
    </message>
    <message>
        <source>Light ON</source>
        <translation>Licht EIN</translation>
    </message>
    <message>
        <source>Light OFF</source>
        <translation>Licht AUS</translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <source>Stop blinking</source>
        <translation>Blinken beenden</translation>
    </message>
    <message>
        <source>Faire clignoter pendant 20 secondes</source>
        <translation>20 Sekunden lang blinken lassen</translation>
    </message>
    <message>
        <source>Property...</source>
        <translation>Eigenschaft...</translation>
    </message>
    <message>
        <source>DALI Groups</source>
        <translation>DALI-Gruppen</translation>
    </message>
    <message>
        <source>Group ON</source>
        <translation>Gruppe EIN</translation>
    </message>
    <message>
        <source>Group OFF</source>
        <translation>Gruppe AUS</translation>
    </message>
    <message>
        <source>Blink group</source>
        <translation>Gruppe blinken</translation>
    </message>
    <message>
        <source>Stop group blinking</source>
        <translation>Gruppenblinken beenden</translation>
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
        <translation>Wago DALI-Master 753-647</translation>
    </message>
    <message>
        <source>Use this page to configure connected devices on the DALI bus. You should list all devices (ECG, Sensors, Buttons) and their address. This is required to make the DALI master module work correctly with Havrel.</source>
        <translation>Konfigurieren Sie auf dieser Seite die am DALI-Bus angeschlossenen Geräte. Führen Sie alle Geräte (EVG, Sensoren, Taster) mit ihrer Adresse auf. Nur so arbeitet das DALI-Master-Modul korrekt mit Havrel zusammen.</translation>
    </message>
    <message>
        <source>Load from PLC</source>
        <translation>Aus SPS laden</translation>
    </message>
    <message>
        <source>Send to PLC</source>
        <translation>An SPS senden</translation>
    </message>
    <message>
        <source>Load from a file</source>
        <translation>Aus Datei laden</translation>
    </message>
    <message>
        <source>Export to a file</source>
        <translation>In Datei exportieren</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>Off Timeout</source>
        <translation>Ausschaltverzögerung</translation>
    </message>
    <message>
        <source>Havrel Installer</source>
        <translation>Havrel Installer</translation>
    </message>
    <message>
        <source>Do you want to remove selected item?</source>
        <translation>Möchten Sie das ausgewählte Element entfernen?</translation>
    </message>
    <message>
        <source>Open wago DALI Master file</source>
        <translation>Wago-DALI-Master-Datei öffnen</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>Unable to open file %1 with read access</source>
        <translation>Die Datei %1 kann nicht zum Lesen geöffnet werden</translation>
    </message>
    <message>
        <source>Save to wago DALI Master file</source>
        <translation>In Wago-DALI-Master-Datei speichern</translation>
    </message>
    <message>
        <source>Unable to open file %1 with write access</source>
        <translation>Die Datei %1 kann nicht zum Schreiben geöffnet werden</translation>
    </message>
    <message>
        <source>Connecting to PLC...</source>
        <translation>Verbindung zur SPS wird hergestellt...</translation>
    </message>
    <message>
        <source>Login into PLC...</source>
        <translation>Anmeldung an der SPS...</translation>
    </message>
    <message>
        <source>Selecting context...</source>
        <translation>Kontext wird ausgewählt...</translation>
    </message>
    <message>
        <source>Downloading configuration from PLC...</source>
        <translation>Konfiguration wird von der SPS geladen...</translation>
    </message>
    <message>
        <source>Uploading configuration to PLC...</source>
        <translation>Konfiguration wird an die SPS übertragen...</translation>
    </message>
    <message>
        <source>Error connecting to PLC</source>
        <translation>Fehler bei der Verbindung zur SPS</translation>
    </message>
    <message>
        <source>Failed to login into PLC</source>
        <translation>Anmeldung an der SPS fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to switch context on PLC</source>
        <translation>Kontextwechsel auf der SPS fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to send configuration to PLC</source>
        <translation>Senden der Konfiguration an die SPS fehlgeschlagen</translation>
    </message>
    <message>
        <source>Rebooting PLC... Please wait.</source>
        <translation>SPS wird neu gestartet... Bitte warten.</translation>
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
    <message>
        <source>Form</source>
        <translation>Formular</translation>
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
        <translation>Element hinzufügen   </translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Bedingungen</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Touchscreen</source>
        <translation>Touchscreen</translation>
    </message>
    <message>
        <source>Push Notification</source>
        <translation>Push-Benachrichtigung</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Rollladen</translation>
    </message>
    <message>
        <source>DALI/DMX</source>
        <translation>DALI/DMX</translation>
    </message>
    <message>
        <source>DALI/DMX RGB</source>
        <translation>DALI/DMX RGB</translation>
    </message>
    <message>
        <source>Temperature sensor</source>
        <translation>Temperatursensor</translation>
    </message>
    <message>
        <source>Analog Input/Output</source>
        <translation>Analoger Ein-/Ausgang</translation>
    </message>
    <message>
        <source>RGB Light</source>
        <translation>RGB-Licht</translation>
    </message>
    <message>
        <source>Analog Input</source>
        <translation>Analogeingang</translation>
    </message>
    <message>
        <source>Analog Output</source>
        <translation>Analogausgang</translation>
    </message>
    <message>
        <source>String Input</source>
        <translation>Texteingang</translation>
    </message>
    <message>
        <source>String Output</source>
        <translation>Textausgang</translation>
    </message>
    <message>
        <source>Switch input</source>
        <translation>Schaltereingang</translation>
    </message>
    <message>
        <source>Switch triple click</source>
        <translation>Schalter Dreifachklick</translation>
    </message>
    <message>
        <source>Switch long press</source>
        <translation>Schalter langer Druck</translation>
    </message>
    <message>
        <source>Smart Shutter</source>
        <translation>Intelligenter Rollladen</translation>
    </message>
    <message>
        <source>Light dimmer</source>
        <translation>Lichtdimmer</translation>
    </message>
    <message>
        <source>Light RGB</source>
        <translation>RGB-Licht</translation>
    </message>
    <message>
        <source>Ping Switch</source>
        <translation>Ping-Schalter</translation>
    </message>
    <message>
        <source>Wake On Lan Output</source>
        <translation>Wake-on-LAN-Ausgang</translation>
    </message>
    <message>
        <source>Normal Switch</source>
        <translation>Normaler Schalter</translation>
    </message>
    <message>
        <source>Switch triple</source>
        <translation>Dreifachschalter</translation>
    </message>
    <message>
        <source>Switch Long press</source>
        <translation>Schalter langer Druck</translation>
    </message>
    <message>
        <source>Analog input</source>
        <translation>Analogeingang</translation>
    </message>
    <message>
        <source>Analog output</source>
        <translation>Analogausgang</translation>
    </message>
    <message>
        <source>Hue Wizard</source>
        <translation>Hue-Assistent</translation>
    </message>
    <message>
        <source>Philips Hue</source>
        <translation>Philips Hue</translation>
    </message>
    <message>
        <source>Light Dimmer</source>
        <translation>Lichtdimmer</translation>
    </message>
    <message>
        <source>Light Dimmer RGB</source>
        <translation>RGB-Lichtdimmer</translation>
    </message>
    <message>
        <source>Zigbee2mqtt device</source>
        <translation>Zigbee2mqtt-Gerät</translation>
    </message>
    <message>
        <source>Home Assistant MQTT discovery...</source>
        <translation>Home Assistant MQTT-Discovery...</translation>
    </message>
    <message>
        <source>Window or roller shutter</source>
        <translation>Fenster oder Rollladen</translation>
    </message>
    <message>
        <source>Rain sensor</source>
        <translation>Regensensor</translation>
    </message>
    <message>
        <source>Device from a template...</source>
        <translation>Gerät aus einer Vorlage...</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Music zone</source>
        <translation>Musikzone</translation>
    </message>
    <message>
        <source>Audio amplifier</source>
        <translation>Audioverstärker</translation>
    </message>
    <message>
        <source>Remote UI</source>
        <translation>Wandbediengeräte</translation>
    </message>
    <message>
        <source>Remote UI device</source>
        <translation>Wandbediengerät</translation>
    </message>
    <message>
        <source>Relay Output</source>
        <translation>Relaisausgang</translation>
    </message>
    <message>
        <source>Internal Variable</source>
        <translation>Interne Variable</translation>
    </message>
    <message>
        <source>Scenario variable</source>
        <translation>Szenenvariable</translation>
    </message>
    <message>
        <source>Time/Scheduling Variable</source>
        <translation>Zeit-/Zeitplanvariable</translation>
    </message>
    <message>
        <source>Havrel Installer</source>
        <translation>Havrel Installer</translation>
    </message>
    <message>
        <source>Unknown type (%1)</source>
        <translation>Unbekannter Typ (%1)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>device &quot;%1&quot; and its IOs</source>
        <translation>Gerät &quot;%1&quot; und seine IOs</translation>
    </message>
    <message>
        <source>room &quot;%1&quot; and everything in it</source>
        <translation>Raum &quot;%1&quot; und alles darin</translation>
    </message>
    <message>
        <source>Deleted with its device</source>
        <translation>Wird mit seinem Gerät gelöscht</translation>
    </message>
    <message>
        <source>Normal Condition</source>
        <translation>Normale Bedingung</translation>
    </message>
    <message>
        <source>Condition on output event</source>
        <translation>Bedingung bei Ausgangsereignis</translation>
    </message>
    <message>
        <source>Condition at start</source>
        <translation>Bedingung beim Start</translation>
    </message>
    <message>
        <source>Script Condition</source>
        <translation>Skriptbedingung</translation>
    </message>
    <message>
        <source>Normal Action</source>
        <translation>Normale Aktion</translation>
    </message>
    <message>
        <source>E-Mail Action</source>
        <translation>E-Mail-Aktion</translation>
    </message>
    <message>
        <source>Script Action</source>
        <translation>Skriptaktion</translation>
    </message>
    <message>
        <source>Touchscreen Action</source>
        <translation>Touchscreen-Aktion</translation>
    </message>
    <message>
        <source>Push Notification Action</source>
        <translation>Push-Benachrichtigungsaktion</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>You must select an input.</source>
        <translation>Sie müssen einen Eingang auswählen.</translation>
    </message>
    <message>
        <source>You must select an output.</source>
        <translation>Sie müssen einen Ausgang auswählen.</translation>
    </message>
    <message>
        <source>Are you sure to delete the item &quot;%1&quot;</source>
        <translation>Möchten Sie das Element &quot;%1&quot; wirklich löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clone rule</source>
        <translation>Regel klonen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Error when creating the object!</source>
        <translation>Fehler beim Erstellen des Objekts!</translation>
    </message>
    <message>
        <source>Are you sure to clone the selected rule?</source>
        <translation>Möchten Sie die ausgewählte Regel wirklich klonen?</translation>
    </message>
    <message>
        <source>Are you sure to delete the rule?</source>
        <translation>Möchten Sie die Regel wirklich löschen?</translation>
    </message>
    <message>
        <source>Sorry, this is not implemented !</source>
        <translation>Leider ist das nicht implementiert!</translation>
    </message>
    <message>
        <source>Do you want to automatically convert the rules?</source>
        <translation>Möchten Sie die Regeln automatisch umwandeln?</translation>
    </message>
    <message>
        <source>Warning, the rules with double/triple were not converted, do it manually.</source>
        <translation>Achtung: Die Regeln mit Doppel-/Dreifachklick wurden nicht umgewandelt, bitte manuell anpassen.</translation>
    </message>
    <message>
        <source>Are you sure to convert this switch into a triple click switch?</source>
        <translation>Möchten Sie diesen Schalter wirklich in einen Dreifachklick-Schalter umwandeln?</translation>
    </message>
    <message>
        <source>Are you sure to convert this switch into a standard switch?</source>
        <translation>Möchten Sie diesen Schalter wirklich in einen normalen Schalter umwandeln?</translation>
    </message>
    <message>
        <source>Are you sure to convert this switch into a long press switch?</source>
        <translation>Möchten Sie diesen Schalter wirklich in einen Schalter mit langem Druck umwandeln?</translation>
    </message>
    <message>
        <source>Do you want to convert to a smart shutter?</source>
        <translation>Möchten Sie in einen intelligenten Rollladen umwandeln?</translation>
    </message>
    <message>
        <source>Do you want to convert to normal shutter?</source>
        <translation>Möchten Sie in einen normalen Rollladen umwandeln?</translation>
    </message>
    <message>
        <source>Internal error!</source>
        <translation>Interner Fehler!</translation>
    </message>
    <message>
        <source>Move to...</source>
        <translation>Verschieben nach...</translation>
    </message>
    <message>
        <source>Moves with its device</source>
        <translation>Wird mit seinem Gerät verschoben</translation>
    </message>
    <message>
        <source>Edit the time program...</source>
        <translation>Zeitprogramm bearbeiten...</translation>
    </message>
    <message>
        <source>Display the associated rules</source>
        <translation>Zugehörige Regeln anzeigen</translation>
    </message>
    <message>
        <source>Delete device and its IOs...</source>
        <translation>Gerät und seine IOs löschen...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Löschen...</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Display the camera view</source>
        <translation>Kamerabild anzeigen</translation>
    </message>
    <message>
        <source>Convert to normal shutter</source>
        <translation>In normalen Rollladen umwandeln</translation>
    </message>
    <message>
        <source>Convert to smart shutter</source>
        <translation>In intelligenten Rollladen umwandeln</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Edit Remote UI</source>
        <translation>Wandbediengerät bearbeiten</translation>
    </message>
    <message>
        <source>Edit the time ranges...</source>
        <translation>Zeitbereiche bearbeiten...</translation>
    </message>
    <message>
        <source>Convert in triple switch...</source>
        <translation>In Dreifachschalter umwandeln...</translation>
    </message>
    <message>
        <source>Convert in long press switch...</source>
        <translation>In Schalter mit langem Druck umwandeln...</translation>
    </message>
    <message>
        <source>Convert in normal switch...</source>
        <translation>In normalen Schalter umwandeln...</translation>
    </message>
    <message>
        <source>Link a setpoint...</source>
        <translation>Sollwert verknüpfen...</translation>
    </message>
    <message>
        <source>You need to add one room at least!</source>
        <translation>Sie müssen mindestens einen Raum hinzufügen!</translation>
    </message>
    <message>
        <source>You must select a room prior adding elements!</source>
        <translation>Sie müssen einen Raum auswählen, bevor Sie Elemente hinzufügen!</translation>
    </message>
    <message>
        <source>Home Assistant MQTT discovery</source>
        <translation>Home Assistant MQTT-Discovery</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Not connected to an FTP server</source>
        <translation>Nicht mit einem FTP-Server verbunden</translation>
    </message>
    <message>
        <source>An argument holds a line break (CR or LF); the command was not sent</source>
        <translation>Ein Argument enthält einen Zeilenumbruch (CR oder LF); der Befehl wurde nicht gesendet</translation>
    </message>
    <message>
        <source>The device of the transfer no longer exists</source>
        <translation>Das Gerät der Übertragung existiert nicht mehr</translation>
    </message>
    <message>
        <source>Cannot open the device to receive %1: %2</source>
        <translation>Das Gerät zum Empfangen von %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot open the data to send as %1: %2</source>
        <translation>Die als %1 zu sendenden Daten können nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The device to receive %1 is not writable</source>
        <translation>Das Gerät zum Empfangen von %1 ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>The data to send as %1 is not readable</source>
        <translation>Die als %1 zu sendenden Daten sind nicht lesbar</translation>
    </message>
    <message>
        <source>The server closed the connection:
%1</source>
        <translation>Der Server hat die Verbindung geschlossen:
%1</translation>
    </message>
    <message>
        <source>Connecting to %1 failed:
%2</source>
        <translation>Verbindung zu %1 fehlgeschlagen:
%2</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>Anmeldung fehlgeschlagen:
%1</translation>
    </message>
    <message>
        <source>Changing directory failed:
%1</source>
        <translation>Verzeichniswechsel fehlgeschlagen:
%1</translation>
    </message>
    <message>
        <source>Removing file failed:
%1</source>
        <translation>Löschen der Datei fehlgeschlagen:
%1</translation>
    </message>
    <message>
        <source>Setting binary mode failed:
%1</source>
        <translation>Umschalten in den Binärmodus fehlgeschlagen:
%1</translation>
    </message>
    <message>
        <source>Passive mode refused:
%1</source>
        <translation>Passiver Modus abgelehnt:
%1</translation>
    </message>
    <message>
        <source>Unexpected passive-mode reply:
%1</source>
        <translation>Unerwartete Antwort im passiven Modus:
%1</translation>
    </message>
    <message>
        <source>Unexpected reply from the server:
%1</source>
        <translation>Unerwartete Antwort des Servers:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>Herunterladen der Datei fehlgeschlagen:
%1</translation>
    </message>
    <message>
        <source>Uploading file failed:
%1</source>
        <translation>Hochladen der Datei fehlgeschlagen:
%1</translation>
    </message>
    <message>
        <source>Writing %1 failed: %2</source>
        <translation>Schreiben von %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Reading the data to send as %1 failed: %2</source>
        <translation>Lesen der als %1 zu sendenden Daten fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Data connection to %1 failed: %2</source>
        <translation>Datenverbindung zu %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Download of %1 ended after %2 of %3 bytes</source>
        <translation>Download von %1 nach %2 von %3 Bytes abgebrochen</translation>
    </message>
    <message>
        <source>The server ended the upload of %1 before all data was sent</source>
        <translation>Der Server hat das Hochladen von %1 beendet, bevor alle Daten gesendet waren</translation>
    </message>
    <message>
        <source>The server sent an overlong reply line</source>
        <translation>Der Server hat eine zu lange Antwortzeile gesendet</translation>
    </message>
    <message>
        <source>The server sent an overlong reply</source>
        <translation>Der Server hat eine zu lange Antwort gesendet</translation>
    </message>
    <message>
        <source>The server %1 closed the connection</source>
        <translation>Der Server %1 hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>Host %1 not found</source>
        <translation>Host %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>Verbindung zum Host %1 abgelehnt</translation>
    </message>
    <message>
        <source>Connection to %1 timed out</source>
        <translation>Zeitüberschreitung bei der Verbindung zu %1</translation>
    </message>
    <message>
        <source>Connecting to %1 failed: %2</source>
        <translation>Verbindungsaufbau zu %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Connection to %1 failed: %2</source>
        <translation>Verbindung zu %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Data connection to %1 timed out</source>
        <translation>Zeitüberschreitung bei der Datenverbindung zu %1</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time</source>
        <translation>Der Server %1 hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>The server sent more than the %1 bytes of %2</source>
        <translation>Der Server hat mehr als die %1 Bytes von %2 gesendet</translation>
    </message>
</context>
<context>
    <name>HomeAssistantDiscovery</name>
    <message>
        <source>it has no state topic</source>
        <translation>es hat kein Zustandsthema</translation>
    </message>
    <message>
        <source>it has no command topic</source>
        <translation>es hat kein Befehlsthema</translation>
    </message>
    <message>
        <source>it does not report its state</source>
        <translation>es meldet seinen Zustand nicht</translation>
    </message>
    <message>
        <source>it does not report its value</source>
        <translation>es meldet seinen Wert nicht</translation>
    </message>
    <message>
        <source>it does not report its brightness</source>
        <translation>es meldet seine Helligkeit nicht</translation>
    </message>
    <message>
        <source>its value goes through a template Havrel cannot follow</source>
        <translation>sein Wert läuft über eine Vorlage, der Havrel nicht folgen kann</translation>
    </message>
    <message>
        <source>its state goes through a template Havrel cannot follow</source>
        <translation>sein Zustand läuft über eine Vorlage, der Havrel nicht folgen kann</translation>
    </message>
    <message>
        <source>its brightness goes through a template Havrel cannot follow</source>
        <translation>seine Helligkeit läuft über eine Vorlage, der Havrel nicht folgen kann</translation>
    </message>
    <message>
        <source>it reports other values than the ones it takes</source>
        <translation>es meldet andere Werte als die, die es annimmt</translation>
    </message>
    <message>
        <source>Havrel turns it off with brightness 0: switched off elsewhere with its brightness kept, it still shows on.</source>
        <translation>Havrel schaltet es mit Helligkeit 0 aus: anderswo ausgeschaltet und mit erhaltener Helligkeit, wird es weiter als an angezeigt.</translation>
    </message>
    <message>
        <source>Its colour is not imported: Havrel reads colours as x and y on a 0 to 255 brightness.</source>
        <translation>Seine Farbe wird nicht importiert: Havrel liest Farben als x und y bei einer Helligkeit von 0 bis 255.</translation>
    </message>
    <message>
        <source>lights of the %1 schema are not imported</source>
        <translation>Lichter des Schemas %1 werden nicht importiert</translation>
    </message>
    <message>
        <source>Driven by its brightness topic: off is brightness 0.</source>
        <translation>Über sein Helligkeitsthema gesteuert: aus ist Helligkeit 0.</translation>
    </message>
    <message>
        <source>It reports no state: Havrel times its travel, 60 s until set in its properties.</source>
        <translation>Es meldet keinen Zustand: Havrel misst seine Laufzeit, 60 s, bis sie in den Eigenschaften eingestellt wird.</translation>
    </message>
    <message>
        <source>a climate is a device</source>
        <translation>ein Klimagerät ist ein Gerät</translation>
    </message>
    <message>
        <source>Havrel does not import %1 entities</source>
        <translation>Havrel importiert keine %1-Entitäten</translation>
    </message>
    <message>
        <source>its temperatures are in °F, Havrel climates in °C</source>
        <translation>seine Temperaturen sind in °F, Havrel-Klimageräte in °C</translation>
    </message>
    <message>
        <source>its %1 goes through a template Havrel cannot follow</source>
        <translation>sein %1 läuft über eine Vorlage, der Havrel nicht folgen kann</translation>
    </message>
    <message>
        <source>it does not report its %1</source>
        <translation>es meldet sein %1 nicht</translation>
    </message>
    <message>
        <source>Not imported: %1 (%2).</source>
        <translation>Nicht importiert: %1 (%2).</translation>
    </message>
    <message>
        <source>it has no mode topics</source>
        <translation>es hat keine Modusthemen</translation>
    </message>
    <message>
        <source>it has no setpoint topics</source>
        <translation>es hat keine Sollwertthemen</translation>
    </message>
    <message>
        <source>two setpoints without a current temperature: no template takes that</source>
        <translation>zwei Sollwerte ohne aktuelle Temperatur: keine Vorlage nimmt das an</translation>
    </message>
    <message>
        <source>the device template %1 is missing from this installer</source>
        <translation>die Gerätevorlage %1 fehlt in diesem Installationsprogramm</translation>
    </message>
    <message>
        <source>Not imported: action (the template without room temperature has none).</source>
        <translation>Nicht importiert: action (die Vorlage ohne Raumtemperatur hat keine).</translation>
    </message>
    <message>
        <source>No room sensor relay: Havrel publishes it on the topics of an ESPHome node only.</source>
        <translation>Keine Weitergabe des Raumfühlers: Havrel veröffentlicht sie nur auf den Themen eines ESPHome-Knotens.</translation>
    </message>
    <message>
        <source>%1: already in the project, skipped.</source>
        <translation>%1: bereits im Projekt, übersprungen.</translation>
    </message>
    <message>
        <source>%1: not imported, %2.</source>
        <translation>%1: nicht importiert, %2.</translation>
    </message>
    <message>
        <source>the device could not be created</source>
        <translation>das Gerät konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>HomeTree</name>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Time program, edited from the climate</source>
        <translation>Zeitprogramm, bearbeitet über die Klimaregelung</translation>
    </message>
    <message>
        <source>Not supported by the server: kept in the file but it will not run</source>
        <translation>Vom Server nicht unterstützt: bleibt in der Datei, wird aber nicht ausgeführt</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>The answer is larger than expected</source>
        <translation>Die Antwort ist größer als erwartet</translation>
    </message>
    <message>
        <source>Timed out: no complete answer within %1 s</source>
        <translation>Zeitüberschreitung: keine vollständige Antwort innerhalb von %1 s</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Redirect to another address refused: %1</source>
        <translation>Umleitung zu einer anderen Adresse abgelehnt: %1</translation>
    </message>
</context>
<context>
    <name>HttpPost</name>
    <message>
        <source>The server&apos;s answer is not an HTTP answer that can be read.</source>
        <translation>Die Antwort des Servers ist keine lesbare HTTP-Antwort.</translation>
    </message>
    <message>
        <source>The connection closed before the whole answer arrived.</source>
        <translation>Die Verbindung wurde geschlossen, bevor die ganze Antwort ankam.</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Vorgang abgebrochen</translation>
    </message>
    <message>
        <source>Error transferring %1 - server replied: %2</source>
        <translation>Fehler bei der Übertragung von %1 - der Server antwortete: %2</translation>
    </message>
</context>
<context>
    <name>IOPalette</name>
    <message>
        <source>Widget Templates</source>
        <translation>Widget-Vorlagen</translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>Heating setpoint wizard</source>
        <translation>Assistent für Heizungssollwert</translation>
    </message>
    <message>
        <source>This wizard will help you create rules for managing you heating system with a setpoint. It will link the temperature sensor with the setpoint variable and create all assiociated rules. Those rules will let user change the setpoint directly on the Havrel user interface.</source>
        <translation>Dieser Assistent hilft Ihnen, Regeln zur Steuerung Ihrer Heizung über einen Sollwert zu erstellen. Er verknüpft den Temperatursensor mit der Sollwertvariable und erstellt alle zugehörigen Regeln. Mit diesen Regeln kann der Benutzer den Sollwert direkt in der Havrel-Oberfläche ändern.</translation>
    </message>
    <message>
        <source>Setpoint name:</source>
        <translation>Name des Sollwerts:</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation>Sollwert</translation>
    </message>
</context>
<context>
    <name>IoReport</name>
    <message>
        <source>Digital inputs</source>
        <translation>Digitale Eingänge</translation>
    </message>
    <message>
        <source>Analog inputs</source>
        <translation>Analoge Eingänge</translation>
    </message>
    <message>
        <source>Temperature inputs</source>
        <translation>Temperatureingänge</translation>
    </message>
    <message>
        <source>String inputs</source>
        <translation>Texteingänge</translation>
    </message>
    <message>
        <source>Digital outputs</source>
        <translation>Digitale Ausgänge</translation>
    </message>
    <message>
        <source>Dimmers</source>
        <translation>Dimmer</translation>
    </message>
    <message>
        <source>RGB lights</source>
        <translation>RGB-Leuchten</translation>
    </message>
    <message>
        <source>Shutters</source>
        <translation>Rollläden</translation>
    </message>
    <message>
        <source>Analog outputs</source>
        <translation>Analoge Ausgänge</translation>
    </message>
    <message>
        <source>String outputs</source>
        <translation>Textausgänge</translation>
    </message>
    <message>
        <source>Internal booleans</source>
        <translation>Interne Boolesche Werte</translation>
    </message>
    <message>
        <source>Internal integers</source>
        <translation>Interne Ganzzahlen</translation>
    </message>
    <message>
        <source>Internal strings</source>
        <translation>Interne Texte</translation>
    </message>
    <message>
        <source>Scenarios</source>
        <translation>Szenarien</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Zeitgeber</translation>
    </message>
    <message>
        <source>Time events</source>
        <translation>Zeitereignisse</translation>
    </message>
    <message>
        <source>Time ranges</source>
        <translation>Zeitbereiche</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kameras</translation>
    </message>
    <message>
        <source>Audio zones</source>
        <translation>Audiozonen</translation>
    </message>
    <message>
        <source>AV receivers</source>
        <translation>AV-Receiver</translation>
    </message>
    <message>
        <source>Remote UI</source>
        <translation>Wandbediengeräte</translation>
    </message>
    <message>
        <source>Others / unclassified</source>
        <translation>Sonstige / nicht eingeordnet</translation>
    </message>
    <message>
        <source>Other inputs</source>
        <translation>Sonstige Eingänge</translation>
    </message>
    <message>
        <source>Other outputs</source>
        <translation>Sonstige Ausgänge</translation>
    </message>
    <message>
        <source>Other (%1)</source>
        <translation>Sonstige (%1)</translation>
    </message>
    <message>
        <source>(host not set)</source>
        <translation>(Adresse nicht gesetzt)</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>KNX digital inputs</source>
        <translation>Digitale KNX-Eingänge</translation>
    </message>
    <message>
        <source>KNX digital outputs</source>
        <translation>Digitale KNX-Ausgänge</translation>
    </message>
    <message>
        <source>DALI line %1 (groups)</source>
        <translation>DALI-Linie %1 (Gruppen)</translation>
    </message>
    <message>
        <source>DALI line %1</source>
        <translation>DALI-Linie %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Push button</source>
        <translation>Taster</translation>
    </message>
    <message>
        <source>Triple click</source>
        <translation>Dreifachklick</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>Langer Druck</translation>
    </message>
    <message>
        <source>Shutter (up)</source>
        <translation>Rollladen (auf)</translation>
    </message>
    <message>
        <source>Shutter (down)</source>
        <translation>Rollladen (ab)</translation>
    </message>
    <message>
        <source>Shutter (position save)</source>
        <translation>Rollladen (Position speichern)</translation>
    </message>
    <message>
        <source> (Red)</source>
        <translation> (Rot)</translation>
    </message>
    <message>
        <source> (Green)</source>
        <translation> (Grün)</translation>
    </message>
    <message>
        <source> (Blue)</source>
        <translation> (Blau)</translation>
    </message>
    <message>
        <source>Neon (relay output)</source>
        <translation>Leuchtstoffröhre (Relaisausgang)</translation>
    </message>
    <message>
        <source>Neon (analog output)</source>
        <translation>Leuchtstoffröhre (Analogausgang)</translation>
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
        <translation>Wandbediengerät flashen...</translation>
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
        <translation>io.xml wurde beim Öffnen dieses Projekts nur teilweise gelesen und rules.xml konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>io.xml was only partly read when this project was opened.</source>
        <translation>io.xml wurde beim Öffnen dieses Projekts nur teilweise gelesen.</translation>
    </message>
    <message>
        <source>rules.xml could not be read when this project was opened.</source>
        <translation>rules.xml konnte beim Öffnen dieses Projekts nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Saving it into %1 would overwrite the original files with incomplete data: choose another folder.</source>
        <translation>Beim Speichern in %1 würden die Originaldateien mit unvollständigen Daten überschrieben: Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The installer could not create its temporary folder, so a backup or a project from the server cannot be opened.</source>
        <translation>Der Installer konnte seinen temporären Ordner nicht anlegen, daher kann weder eine Sicherung noch ein Projekt vom Server geöffnet werden.</translation>
    </message>
    <message>
        <source>Havrel backup (*.zip)</source>
        <translation>Havrel-Sicherung (*.zip)</translation>
    </message>
    <message>
        <source>This backup also holds local_config.xml (the settings of the box). It was ignored: the installer only handles io.xml and rules.xml. Restore it from the web interface.</source>
        <translation>Diese Sicherung enthält auch local_config.xml (die Einstellungen der Box). Die Datei wurde ignoriert: Der Installer verarbeitet nur io.xml und rules.xml. Stellen Sie sie über die Weboberfläche wieder her.</translation>
    </message>
    <message>
        <source>This project cannot be saved as it was read:

%1</source>
        <translation>Dieses Projekt kann so, wie es gelesen wurde, nicht gespeichert werden:

%1</translation>
    </message>
    <message>
        <source>The files of this project could not be read whole:

%1 is not valid or is truncated: only part of it could be loaded.
%2 could not be read: %3

To keep those files as they are, the project can only be saved into another folder.</source>
        <translation>Die Dateien dieses Projekts konnten nicht vollständig gelesen werden:

%1 ist ungültig oder abgeschnitten: nur ein Teil davon konnte geladen werden.
%2 konnte nicht gelesen werden: %3

Damit diese Dateien unverändert bleiben, kann das Projekt nur in einem anderen Ordner gespeichert werden.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2

The project was loaded without its rules. To keep that file as it is, the project can only be saved into another folder.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: %2

Das Projekt wurde ohne seine Regeln geladen. Damit diese Datei unverändert bleibt, kann das Projekt nur in einem anderen Ordner gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>MqttListener</name>
    <message>
        <source>%1 is not a valid MQTT topic filter.</source>
        <translation>%1 ist kein gültiger MQTT-Themenfilter.</translation>
    </message>
    <message>
        <source>The broker at %1 does not let this user read those topics.</source>
        <translation>Der Broker unter %1 lässt diesen Benutzer diese Themen nicht lesen.</translation>
    </message>
    <message>
        <source>No answer from the broker at %1 within %2 s.</source>
        <translation>Keine Antwort vom Broker unter %1 innerhalb von %2 s.</translation>
    </message>
    <message>
        <source>The broker at %1 does not speak MQTT 3.1.1.</source>
        <translation>Der Broker unter %1 spricht kein MQTT 3.1.1.</translation>
    </message>
    <message>
        <source>The broker at %1 refused the user name or the password.</source>
        <translation>Der Broker unter %1 hat den Benutzernamen oder das Passwort abgelehnt.</translation>
    </message>
    <message>
        <source>The broker at %1 does not let this user in: check the user and the password.</source>
        <translation>Der Broker unter %1 lässt diesen Benutzer nicht herein: Benutzer und Passwort prüfen.</translation>
    </message>
    <message>
        <source>The broker at %1 refused the connection (code %2).</source>
        <translation>Der Broker unter %1 hat die Verbindung abgelehnt (Code %2).</translation>
    </message>
    <message>
        <source>The broker at %1 sent data that is not MQTT.</source>
        <translation>Der Broker unter %1 hat Daten gesendet, die kein MQTT sind.</translation>
    </message>
    <message>
        <source>The broker at %1 sent a message too large to be read.</source>
        <translation>Der Broker unter %1 hat eine Nachricht gesendet, die zu groß zum Lesen ist.</translation>
    </message>
    <message>
        <source>The broker at %1 stopped answering.</source>
        <translation>Der Broker unter %1 antwortet nicht mehr.</translation>
    </message>
    <message>
        <source>The broker at %1 closed the connection: check the user and the password.</source>
        <translation>Der Broker unter %1 hat die Verbindung geschlossen: Benutzer und Passwort prüfen.</translation>
    </message>
    <message>
        <source>The broker at %1 closed the connection.</source>
        <translation>Der Broker unter %1 hat die Verbindung geschlossen.</translation>
    </message>
    <message>
        <source>The broker %1 was not found: check its address.</source>
        <translation>Der Broker %1 wurde nicht gefunden: Adresse prüfen.</translation>
    </message>
    <message>
        <source>Nothing answers on %1: check that the broker runs and listens on this port.</source>
        <translation>Unter %1 antwortet nichts: prüfen, ob der Broker läuft und auf diesem Port lauscht.</translation>
    </message>
    <message>
        <source>Could not reach the broker at %1.</source>
        <translation>Der Broker unter %1 ist nicht erreichbar.</translation>
    </message>
</context>
<context>
    <name>OnlineConfig</name>
    <message>
        <source>This server has an admin password. Enter it in the &quot;Admin password&quot; field (again if the previous admin session expired).</source>
        <translation>Dieser Server hat ein Admin-Passwort. Geben Sie es im Feld &quot;Admin-Passwort&quot; ein (erneut, falls die vorherige Admin-Sitzung abgelaufen ist).</translation>
    </message>
    <message>
        <source>Wrong admin password.</source>
        <translation>Falsches Admin-Passwort.</translation>
    </message>
    <message>
        <source>This server only accepts this request over https. Use its address alone (or https://address/api.php) instead of http://.</source>
        <translation>Dieser Server akzeptiert diese Anfrage nur über https. Verwenden Sie nur seine Adresse (oder https://adresse/api.php) statt http://.</translation>
    </message>
    <message>
        <source>No admin password is set on this server: leave the &quot;Admin password&quot; field empty.</source>
        <translation>Auf diesem Server ist kein Admin-Passwort gesetzt: Lassen Sie das Feld &quot;Admin-Passwort&quot; leer.</translation>
    </message>
    <message>
        <source>Administration is unavailable (havrel-container cannot be reached; it is only available on Havrel OS). Try again in a moment.</source>
        <translation>Die Administration ist nicht verfügbar (havrel-container ist nicht erreichbar; er ist nur unter Havrel OS verfügbar). Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The server cannot reach its system service (havrel-container) to check the admin password. Try again in a moment.</source>
        <translation>Der Server erreicht seinen Systemdienst (havrel-container) nicht, um das Admin-Passwort zu prüfen. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Administration is being enabled on this box. Try again in a moment; restart the box if this lasts more than 2 minutes.</source>
        <translation>Die Administration wird auf dieser Box gerade aktiviert. Versuchen Sie es gleich noch einmal; starten Sie die Box neu, wenn dies länger als 2 Minuten dauert.</translation>
    </message>
    <message>
        <source>An update is already in progress on this box.</source>
        <translation>Auf dieser Box läuft bereits eine Aktualisierung.</translation>
    </message>
    <message>
        <source>Change the household password of this box first.</source>
        <translation>Ändern Sie zuerst das Haushaltspasswort dieser Box.</translation>
    </message>
    <message>
        <source>Someone has just set the admin password of this box.</source>
        <translation>Soeben hat jemand das Admin-Passwort dieser Box gesetzt.</translation>
    </message>
    <message>
        <source>Internal server error. The details are in the havrel_server log.</source>
        <translation>Interner Serverfehler. Die Details stehen im Protokoll von havrel_server.</translation>
    </message>
    <message>
        <source>The server accepted the admin password but returned no admin session. Try again.</source>
        <translation>Der Server hat das Admin-Passwort akzeptiert, aber keine Admin-Sitzung zurückgegeben. Versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Too many attempts, try again in %1 s.</source>
        <translation>Zu viele Versuche, versuchen Sie es in %1 s erneut.</translation>
    </message>
    <message>
        <source>Too many attempts, try again later.</source>
        <translation>Zu viele Versuche, versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The admin password must have at least %1 characters.</source>
        <translation>Das Admin-Passwort muss mindestens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>(device without id)</source>
        <translation>(Gerät ohne ID)</translation>
    </message>
</context>
<context>
    <name>OnlineLoginRows</name>
    <message>
        <source>Are you sure you want to delete this saved host (%1) ?</source>
        <translation>Möchten Sie diesen gespeicherten Host (%1) wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>OnlineSession</name>
    <message>
        <source>The certificate of the server %1 is not the one it showed before. The connection was refused: someone may be intercepting it. If the server was reinstalled, delete its saved login to trust its new certificate.</source>
        <translation>Das Zertifikat des Servers %1 ist nicht das, das er zuvor gezeigt hat. Die Verbindung wurde abgelehnt: Möglicherweise wird sie abgefangen. Wurde der Server neu installiert, löschen Sie seine gespeicherte Anmeldung, um seinem neuen Zertifikat zu vertrauen.</translation>
    </message>
    <message>
        <source>The server did not answer within %1 s: the request was stopped. Check the address and that the server is running, then try again.</source>
        <translation>Der Server hat nicht innerhalb von %1 s geantwortet: Die Anfrage wurde abgebrochen. Prüfen Sie die Adresse und ob der Server läuft, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The server took more than %1 s to answer: the request was stopped. Try again later.</source>
        <translation>Der Server hat länger als %1 s für die Antwort gebraucht: Die Anfrage wurde abgebrochen. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than the %1 bytes an answer may hold: the request was stopped.</source>
        <translation>Die Antwort des Servers ist größer als die zulässigen %1 Bytes: Die Anfrage wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>PageSelector</name>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Change Type</source>
        <translation>Typ ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Rename Page</source>
        <translation>Seite umbenennen</translation>
    </message>
    <message>
        <source>Enter page name</source>
        <translation>Seitennamen eingeben</translation>
    </message>
    <message>
        <source>Change Page Type</source>
        <translation>Seitentyp ändern</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Seite löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the page &quot;%1&quot;?

This action cannot be undone.</source>
        <translation>Möchten Sie die Seite „%1“ wirklich löschen?

Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
</context>
<context>
    <name>PropertiesPanel</name>
    <message>
        <source>Remote UI Properties</source>
        <translation>Eigenschaften des Wandbediengeräts</translation>
    </message>
    <message>
        <source>Grid Width:</source>
        <translation>Rasterbreite:</translation>
    </message>
    <message>
        <source>Grid Height:</source>
        <translation>Rasterhöhe:</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>Bildschirmschoner</translation>
    </message>
    <message>
        <source>Timeout (s):</source>
        <translation>Wartezeit (s):</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Dimming:</source>
        <translation>Dimmung:</translation>
    </message>
    <message>
        <source>0% = screen off (backlight off)</source>
        <translation>0 % = Bildschirm aus (Hintergrundlicht aus)</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Clock Settings</source>
        <translation>Uhreinstellungen</translation>
    </message>
    <message>
        <source>Timezone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Show Date:</source>
        <translation>Datum anzeigen:</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Datumsformat:</translation>
    </message>
    <message>
        <source>Show Seconds:</source>
        <translation>Sekunden anzeigen:</translation>
    </message>
    <message>
        <source>Current Page Properties</source>
        <translation>Eigenschaften der aktuellen Seite</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Selected Item Properties</source>
        <translation>Eigenschaften des gewählten Elements</translation>
    </message>
    <message>
        <source>No item selected</source>
        <translation>Kein Element gewählt</translation>
    </message>
    <message>
        <source>Widget Category:</source>
        <translation>Widget-Kategorie:</translation>
    </message>
    <message>
        <source>Widget Type:</source>
        <translation>Widget-Typ:</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>Nicht verknüpft</translation>
    </message>
    <message>
        <source>Linked IO:</source>
        <translation>Verknüpftes IO:</translation>
    </message>
    <message>
        <source>Not linked to any IO</source>
        <translation>Mit keinem IO verknüpft</translation>
    </message>
    <message>
        <source>IO not found</source>
        <translation>IO nicht gefunden</translation>
    </message>
    <message>
        <source>Change IO...</source>
        <translation>IO ändern...</translation>
    </message>
    <message>
        <source>Select IO...</source>
        <translation>IO wählen...</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>Anzeigename:</translation>
    </message>
    <message>
        <source>Optional — overrides the IO name on the remote UI</source>
        <translation>Optional – ersetzt den IO-Namen auf dem Wandbediengerät</translation>
    </message>
    <message>
        <source>Use IO name</source>
        <translation>IO-Namen verwenden</translation>
    </message>
    <message>
        <source>Clear name override (use IO name)</source>
        <translation>Eigenen Namen entfernen (IO-Namen verwenden)</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>Zeitformat:</translation>
    </message>
    <message>
        <source>Show Date</source>
        <translation>Datum anzeigen</translation>
    </message>
    <message>
        <source>Show Seconds</source>
        <translation>Sekunden anzeigen</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Element löschen</translation>
    </message>
    <message>
        <source>Clear Grid</source>
        <translation>Raster leeren</translation>
    </message>
    <message>
        <source>Delete Widget</source>
        <translation>Widget löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this widget?</source>
        <translation>Möchten Sie dieses Widget wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>This project uses io.xml format &quot;%1&quot;, and this version of Havrel Installer only knows up to format %2. It is opened read-only: saving it would drop what this version cannot represent. Update Havrel Installer to modify this project.</source>
        <translation>Dieses Projekt verwendet das io.xml-Format &quot;%1&quot;, diese Version von Havrel Installer kennt nur Formate bis %2. Es wird schreibgeschützt geöffnet: Beim Speichern ginge verloren, was diese Version nicht darstellen kann. Aktualisieren Sie Havrel Installer, um dieses Projekt zu ändern.</translation>
    </message>
    <message>
        <source>The io.xml of this project declares an invalid format &quot;%1&quot;. It is opened read-only: saving it could drop what this version does not understand. Fix the format attribute of &lt;home&gt; to modify this project.</source>
        <translation>Die io.xml dieses Projekts gibt ein ungültiges Format &quot;%1&quot; an. Es wird schreibgeschützt geöffnet: Beim Speichern könnte verloren gehen, was diese Version nicht versteht. Korrigieren Sie das Attribut format von &lt;home&gt;, um dieses Projekt zu ändern.</translation>
    </message>
    <message>
        <source>The property name &quot;%1&quot; of %2 is not a valid XML name: rename it before saving.</source>
        <translation>Der Eigenschaftsname &quot;%1&quot; von %2 ist kein gültiger XML-Name: Benennen Sie ihn vor dem Speichern um.</translation>
    </message>
    <message>
        <source>The property &quot;%1&quot; of %2 holds a character that XML cannot store.</source>
        <translation>Die Eigenschaft &quot;%1&quot; von %2 enthält ein Zeichen, das XML nicht speichern kann.</translation>
    </message>
    <message>
        <source>The kept XML of %1 is not well-formed or is nested too deeply.</source>
        <translation>Das aufbewahrte XML von %1 ist nicht wohlgeformt oder zu tief verschachtelt.</translation>
    </message>
    <message>
        <source>IO %1</source>
        <translation>IO %1</translation>
    </message>
    <message>
        <source>The wall-panel pages of %1 are not well-formed XML.</source>
        <translation>Die Seiten des Wandbediengeräts %1 sind kein wohlgeformtes XML.</translation>
    </message>
    <message>
        <source>A time range of %1 holds a character that XML cannot store.</source>
        <translation>Ein Zeitbereich von %1 enthält ein Zeichen, das XML nicht speichern kann.</translation>
    </message>
    <message>
        <source>A link of %1 holds a character that XML cannot store.</source>
        <translation>Eine Verknüpfung von %1 enthält ein Zeichen, das XML nicht speichern kann.</translation>
    </message>
    <message>
        <source>A parameter of %1 holds a character that XML cannot store.</source>
        <translation>Ein Parameter von %1 enthält ein Zeichen, das XML nicht speichern kann.</translation>
    </message>
    <message>
        <source>room &quot;%1&quot;</source>
        <translation>Raum &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The name or type of %1 holds a character that XML cannot store.</source>
        <translation>Der Name oder Typ von %1 enthält ein Zeichen, das XML nicht speichern kann.</translation>
    </message>
    <message>
        <source>the home element</source>
        <translation>das Element home</translation>
    </message>
    <message>
        <source>The project holds a character that XML cannot store; %1 was not written.</source>
        <translation>Das Projekt enthält ein Zeichen, das XML nicht speichern kann; %1 wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>Input with id &quot;%1&quot; already exists!</source>
        <translation>Ein Eingang mit der ID &quot;%1&quot; existiert bereits!</translation>
    </message>
    <message>
        <source>Output with id &quot;%1&quot; already exists!</source>
        <translation>Ein Ausgang mit der ID &quot;%1&quot; existiert bereits!</translation>
    </message>
    <message>
        <source>Device with id &quot;%1&quot; already exists!</source>
        <translation>Ein Gerät mit der ID &quot;%1&quot; existiert bereits!</translation>
    </message>
    <message>
        <source>This file is not correctly formated!</source>
        <translation>Diese Datei ist nicht korrekt formatiert!</translation>
    </message>
    <message>
        <source>Cannot open %1 for writing: %2</source>
        <translation>%1 kann nicht zum Schreiben geöffnet werden: %2</translation>
    </message>
    <message>
        <source>not every byte could be written (is the disk full?)</source>
        <translation>nicht alle Bytes konnten geschrieben werden (ist der Datenträger voll?)</translation>
    </message>
    <message>
        <source>Writing %1 failed: %2</source>
        <translation>Schreiben von %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>rule &quot;%1&quot;</source>
        <translation>Regel &quot;%1&quot;</translation>
    </message>
    <message>
        <source>A condition of %1 holds a character that XML cannot store.</source>
        <translation>Eine Bedingung von %1 enthält ein Zeichen, das XML nicht speichern kann.</translation>
    </message>
    <message>
        <source>An action of %1 holds a character that XML cannot store.</source>
        <translation>Eine Aktion von %1 enthält ein Zeichen, das XML nicht speichern kann.</translation>
    </message>
    <message>
        <source>Missing IO (%1)</source>
        <translation>Fehlendes IO (%1)</translation>
    </message>
    <message>
        <source>input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>... and %1 more (the full list is written to the application log)</source>
        <translation>... und %1 weitere (die vollständige Liste steht im Anwendungsprotokoll)</translation>
    </message>
    <message>
        <source>The file holds no root element.</source>
        <translation>Die Datei enthält kein Wurzelelement.</translation>
    </message>
    <message>
        <source>The element &quot;%1&quot; cannot be read: the elements of rules.xml must carry the prefix &quot;havrel&quot;.</source>
        <translation>Das Element &quot;%1&quot; kann nicht gelesen werden: Die Elemente von rules.xml müssen das Präfix &quot;havrel&quot; tragen.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>mindestens %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>höchstens %1</translation>
    </message>
    <message>
        <source>no documented bound</source>
        <translation>keine dokumentierte Grenze</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be put back as it was.</source>
        <translation>%1 konnte nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>The file could not be read to its end: %1</source>
        <translation>Die Datei konnte nicht bis zum Ende gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>RectWidget</name>
    <message>
        <source>Link IO...</source>
        <translation>IO verknüpfen...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete Widget</source>
        <translation>Widget löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this widget?</source>
        <translation>Möchten Sie dieses Widget wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>RuleEntryForm</name>
    <message>
        <source>Condition</source>
        <translation>Bedingung</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
</context>
<context>
    <name>RuleForms</name>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Keine&gt;</translation>
    </message>
</context>
<context>
    <name>RulesPage</name>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Do you want the rules to be automatically created?</source>
        <translation>Sollen die Regeln automatisch erstellt werden?</translation>
    </message>
    <message>
        <source>Create the rules</source>
        <translation>Regeln erstellen</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>The wizard is going to create 2 rules that would start or stop the heating system from the setpoint value. Those rules will not have any actions, you need to add them yourself.</source>
        <translation>Der Assistent erstellt 2 Regeln, die die Heizung anhand des Sollwerts starten oder stoppen. Diese Regeln haben keine Aktionen, die müssen Sie selbst hinzufügen.</translation>
    </message>
</context>
<context>
    <name>TempWizard</name>
    <message>
        <source>Heating setpoint wizard</source>
        <translation>Assistent für Heizungssollwert</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>By room</source>
        <translation>Nach Räumen</translation>
    </message>
    <message>
        <source>I/O list</source>
        <translation>E/A-Liste</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print preview...</source>
        <translation>Druckvorschau...</translation>
    </message>
    <message>
        <source>&amp;Export in PDF...</source>
        <translation>Als PDF &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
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
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Blocksatz</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Farbe...</translation>
    </message>
    <message>
        <source>Havrel Installer - Listing</source>
        <translation>Havrel Installer - Liste</translation>
    </message>
    <message>
        <source>The report could not be saved to %1.</source>
        <translation>Der Bericht konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Havrel Installer</source>
        <translation>Havrel Installer</translation>
    </message>
    <message>
        <source>ODF Files (*.odt);;HTML Files (*.htm *.html);;All files (*)</source>
        <translation>ODF-Dateien (*.odt);;HTML-Dateien (*.htm *.html);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Print the document</source>
        <translation>Dokument drucken</translation>
    </message>
    <message>
        <source>Export in PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>I/O list - %1</source>
        <translation>E/A-Liste - %1</translation>
    </message>
    <message>
        <source>%1 line(s) in %2 table(s)</source>
        <translation>%1 Zeile(n) in %2 Tabelle(n)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Merkmale</translation>
    </message>
    <message>
        <source>By room - %1</source>
        <translation>Nach Raum - %1</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>The paper is too small for the listing: not one line fits on it below the top margin. Choose a larger paper or smaller margins.</source>
        <translation>Das Papier ist zu klein für die Liste: Unter dem oberen Rand passt nicht eine Zeile darauf. Wählen Sie ein größeres Papier oder kleinere Ränder.</translation>
    </message>
</context>
<context>
    <name>ToolUpdatePrompt</name>
    <message>
        <source>Update %1</source>
        <translation>%1 aktualisieren</translation>
    </message>
    <message>
        <source>A newer %1 is available: %2 (installed: %3).

Download and use it?
If you decline, the installed one is used.</source>
        <translation>Ein neueres %1 ist verfügbar: %2 (installiert: %3).

Herunterladen und verwenden?
Wenn Sie ablehnen, wird das installierte verwendet.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>The tool was not updated; the installed one is used.</source>
        <translation>Das Programm wurde nicht aktualisiert; das installierte wird verwendet.</translation>
    </message>
</context>
<context>
    <name>WidgetEsphomeDiscovery</name>
    <message>
        <source>Find it on the MQTT broker</source>
        <translation>Auf dem MQTT-Broker suchen</translation>
    </message>
    <message>
        <source>Broker address from this computer:</source>
        <translation>Broker-Adresse von diesem Computer aus:</translation>
    </message>
    <message>
        <source>Address of the Havrel box</source>
        <translation>Adresse der Havrel-Box</translation>
    </message>
    <message>
        <source>The form&apos;s broker address is the one the Havrel server uses; 127.0.0.1 there is the box itself. Port, user and password are the form&apos;s.</source>
        <translation>Die Broker-Adresse im Formular ist die, die der Havrel-Server verwendet; 127.0.0.1 ist dort die Box selbst. Port, Benutzer und Passwort kommen aus dem Formular.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Lists the ESPHome climates the broker knows; choosing one fills in the form.</source>
        <translation>Listet die ESPHome-Klimageräte auf, die der Broker kennt; die Auswahl eines Geräts füllt das Formular aus.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Topic prefix</source>
        <translation>Topic-Präfix</translation>
    </message>
    <message>
        <source>Object id</source>
        <translation>Objekt-ID</translation>
    </message>
    <message>
        <source>Publishes</source>
        <translation>Veröffentlicht</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Form filled in from %1.</source>
        <translation>Formular aus %1 ausgefüllt.</translation>
    </message>
    <message>
        <source>Type the address of the broker as this computer reaches it.</source>
        <translation>Geben Sie die Adresse des Brokers ein, wie dieser Computer ihn erreicht.</translation>
    </message>
    <message>
        <source>Connecting to %1:%2...</source>
        <translation>Verbindung mit %1:%2...</translation>
    </message>
    <message>
        <source>Listening to the broker...</source>
        <translation>Der Broker wird abgehört...</translation>
    </message>
    <message>
        <source>%1 What was read before is listed.</source>
        <translation>%1 Was zuvor gelesen wurde, ist aufgelistet.</translation>
    </message>
    <message>
        <source>No ESPHome climate on this broker. Check that the node has an mqtt: block and is online, or fill in the form by hand.</source>
        <translation>Kein ESPHome-Klimagerät auf diesem Broker. Prüfen Sie, ob der Knoten einen mqtt:-Block hat und online ist, oder füllen Sie das Formular von Hand aus.</translation>
    </message>
    <message>
        <source>One climate found: choose it to fill in the form.</source>
        <translation>Ein Klimagerät gefunden: Wählen Sie es, um das Formular auszufüllen.</translation>
    </message>
    <message>
        <source>%1 climates found: choose the one to fill in the form with.</source>
        <translation>%1 Klimageräte gefunden: Wählen Sie das, mit dem das Formular ausgefüllt werden soll.</translation>
    </message>
    <message>
        <source>two setpoints</source>
        <translation>zwei Sollwerte</translation>
    </message>
    <message>
        <source>one setpoint</source>
        <translation>ein Sollwert</translation>
    </message>
    <message>
        <source>fan</source>
        <translation>Lüfter</translation>
    </message>
    <message>
        <source>swing</source>
        <translation>Schwenken</translation>
    </message>
    <message>
        <source>action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>now %1</source>
        <translation>jetzt %1</translation>
    </message>
    <message>
        <source>old or offline</source>
        <translation>alt oder offline</translation>
    </message>
    <message>
        <source>Neither discovered nor online: likely retained messages of a former object id.</source>
        <translation>Weder erkannt noch online: wahrscheinlich gespeicherte Nachrichten einer früheren Objekt-ID.</translation>
    </message>
    <message>
        <source>online</source>
        <translation>online</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>offline</translation>
    </message>
</context>
<context>
    <name>WidgetIOProperties</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Main parameters</source>
        <translation>Hauptparameter</translation>
    </message>
    <message>
        <source>Optional parameters</source>
        <translation>Optionale Parameter</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>IO type %1 is not found in IO documentation</source>
        <translation>Der IO-Typ %1 ist in der IO-Dokumentation nicht vorhanden</translation>
    </message>
    <message>
        <source>Revert modification</source>
        <translation>Änderung zurücknehmen</translation>
    </message>
    <message>
        <source>Show the password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Hide the password</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message>
        <source>unbounded</source>
        <translation>unbegrenzt</translation>
    </message>
    <message>
        <source>The value %1 is outside the documented range (%2). It is kept as is unless you change it.</source>
        <translation>Der Wert %1 liegt außerhalb des dokumentierten Bereichs (%2). Er bleibt erhalten, solange Sie ihn nicht ändern.</translation>
    </message>
    <message>
        <source>%1 must be a plain number.</source>
        <translation>%1 muss eine einfache Zahl sein.</translation>
    </message>
    <message>
        <source>The minimum value cannot be greater than the maximum value.</source>
        <translation>Der Minimalwert darf nicht größer als der Maximalwert sein.</translation>
    </message>
</context>
<context>
    <name>WizardHue</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Press the link button on the bridge.</source>
        <translation>Drücken Sie die Link-Taste der Bridge.</translation>
    </message>
    <message>
        <source>Bridge not detected !
Did you really press the link button on the bridge ?</source>
        <translation>Bridge nicht gefunden!
Haben Sie die Link-Taste der Bridge wirklich gedrückt?</translation>
    </message>
    <message>
        <source>Available Hue Lights :</source>
        <translation>Verfügbare Hue-Leuchten:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Hue Name</source>
        <translation>Hue-Name</translation>
    </message>
    <message>
        <source>Hue Lights in config:</source>
        <translation>Hue-Leuchten im Projekt:</translation>
    </message>
    <message>
        <source>Havrel Name</source>
        <translation>Havrel-Name</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Already in the project</source>
        <translation>Schon im Projekt</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>IO Palette</source>
        <translation>IO-Palette</translation>
    </message>
</context>
</TS>
