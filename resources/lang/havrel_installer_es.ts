<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>BackupArchive</name>
        <message>
            <source>This archive is refused: it has a path outside its own folder (%1).</source>
            <translation>Este archivo se rechaza: contiene una ruta fuera de su propia carpeta (%1).</translation>
        </message>
        <message>
            <source>%1 is larger than the 2 MiB allowed in a backup.</source>
            <translation>%1 supera los 2 MiB permitidos en una copia de seguridad.</translation>
        </message>
        <message>
            <source>%1 cannot be read from this archive.</source>
            <translation>No se puede leer %1 de este archivo.</translation>
        </message>
        <message>
            <source>%1 is damaged in this archive.</source>
            <translation>%1 está dañado en este archivo.</translation>
        </message>
        <message>
            <source>This archive is larger than the 8 MiB allowed for a backup.</source>
            <translation>Este archivo supera los 8 MiB permitidos para una copia de seguridad.</translation>
        </message>
        <message>
            <source>This file cannot be read as a zip archive.</source>
            <translation>Este fichero no se puede leer como archivo zip.</translation>
        </message>
        <message>
            <source>This archive holds more than the %1 entries allowed in a backup.</source>
            <translation>Este archivo contiene más de las %1 entradas permitidas en una copia de seguridad.</translation>
        </message>
        <message>
            <source>This archive is refused: %1 is encrypted.</source>
            <translation>Este archivo se rechaza: %1 está cifrado.</translation>
        </message>
        <message>
            <source>This archive holds %1 twice: there is no telling which one to open.</source>
            <translation>Este archivo contiene %1 dos veces: no se puede saber cuál abrir.</translation>
        </message>
        <message>
            <source>This archive holds two project folders: there is no telling which one to open.</source>
            <translation>Este archivo contiene dos carpetas de proyecto: no se puede saber cuál abrir.</translation>
        </message>
        <message>
            <source>This archive is not a Havrel backup: %1 is missing.</source>
            <translation>Este archivo no es una copia de seguridad de Havrel: falta %1.</translation>
        </message>
        <message>
            <source>%1 in this archive is not a valid Havrel project file.</source>
            <translation>%1 en este archivo no es un fichero de proyecto Havrel válido.</translation>
        </message>
        <message>
            <source>The project could not be written to %1.</source>
            <translation>No se ha podido escribir el proyecto en %1.</translation>
        </message>
        <message>
            <source>This folder is temporary: it is deleted when the installer closes. Choose another folder.</source>
            <translation>Esta carpeta es temporal: se elimina al cerrar el instalador. Elija otra carpeta.</translation>
        </message>
    </context>
    <context>
        <name>ClearLineEdit</name>
        <message>
            <source>Clear text</source>
            <translation>Borrar el texto</translation>
        </message>
        <message>
            <source>Filter...</source>
            <translation>Filtrar...</translation>
        </message>
    </context>
    <context>
        <name>DialogAutoDetect</name>
        <message>
            <source>Autodetect</source>
            <translation>Detección automática</translation>
        </message>
        <message>
            <source>Havrel Server Autodetection</source>
            <translation>Detección automática del servidor Havrel</translation>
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
            <translation>Flashear un dispositivo Remote UI</translation>
        </message>
        <message>
            <source>No supported board is available in this version.</source>
            <translation>No hay ninguna placa compatible disponible en esta versión.</translation>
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
            <translation>Havrel Installer - Opciones</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>Configuración</translation>
        </message>
        <message>
            <source>Application language:</source>
            <translation>Idioma de la aplicación:</translation>
        </message>
        <message>
            <source>Default Wago PLC IP Address:</source>
            <translation>Dirección IP predeterminada del PLC Wago:</translation>
        </message>
        <message>
            <source>x.x.x.x</source>
            <translation>x.x.x.x</translation>
        </message>
        <message>
            <source>System default language</source>
            <translation>Idioma del sistema</translation>
        </message>
        <message>
            <source>Relaunch required</source>
            <translation>Es necesario reiniciar</translation>
        </message>
        <message>
            <source>Havrel Installer need to be restarted for the new settings to take effect. Do it now or later after saving your work.</source>
            <translation>Havrel Installer debe reiniciarse para que la nueva configuración surta efecto. Hágalo ahora o más tarde, después de guardar su trabajo.</translation>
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
            <translation>Casa</translation>
        </message>
        <message>
            <source>Rules</source>
            <translation>Reglas</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Project management   </source>
            <translation>Gestión del proyecto   </translation>
        </message>
        <message>
            <source>Wago PLC   </source>
            <translation>PLC Wago   </translation>
        </message>
        <message>
            <source>Havrel Server   </source>
            <translation>Servidor Havrel   </translation>
        </message>
        <message>
            <source>Tools   </source>
            <translation>Herramientas   </translation>
        </message>
        <message>
            <source>Auto Detect</source>
            <translation>Detección automática</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Volver</translation>
        </message>
        <message>
            <source>About Qt</source>
            <translation>Acerca de Qt</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Archivo</translation>
        </message>
        <message>
            <source>Create print report</source>
            <translation>Crear informe de impresión</translation>
        </message>
        <message>
            <source>Wago PLC</source>
            <translation>PLC Wago</translation>
        </message>
        <message>
            <source>Havrel Server</source>
            <translation>Servidor Havrel</translation>
        </message>
        <message>
            <source>Tools</source>
            <translation>Herramientas</translation>
        </message>
        <message>
            <source>New projet...</source>
            <translation>Nuevo proyecto...</translation>
        </message>
        <message>
            <source>Open a projet...</source>
            <translation>Abrir un proyecto...</translation>
        </message>
        <message>
            <source>Open a backup archive...</source>
            <translation>Abrir un archivo de copia de seguridad...</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Save project as...</source>
            <translation>Guardar proyecto como...</translation>
        </message>
        <message>
            <source>By rooms...</source>
            <translation>Por estancias...</translation>
        </message>
        <message>
            <source>By inputs/outputs</source>
            <translation>Por entradas/salidas</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Conectar</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Desconectar</translation>
        </message>
        <message>
            <source>Send failsafe program</source>
            <translation>Enviar programa de emergencia</translation>
        </message>
        <message>
            <source>Upgrade PLC firmware</source>
            <translation>Actualizar el firmware del PLC</translation>
        </message>
        <message>
            <source>Flash PLC with custom firmware...</source>
            <translation>Flashear el PLC con un firmware propio...</translation>
        </message>
        <message>
            <source>Flash PLC with custom firmware</source>
            <translation>Flashear el PLC con un firmware propio</translation>
        </message>
        <message>
            <source>DALI configuration...</source>
            <translation>Configuración DALI...</translation>
        </message>
        <message>
            <source>Set DMX4ALL IP Address</source>
            <translation>Definir la dirección IP del DMX4ALL</translation>
        </message>
        <message>
            <source>Upload Dali Master 647 CSV configuration</source>
            <translation>Enviar la configuración CSV del Dali Master 647</translation>
        </message>
        <message>
            <source>Download project from Havrel Server...</source>
            <translation>Descargar el proyecto del servidor Havrel...</translation>
        </message>
        <message>
            <source>Send project to Havrel Server...</source>
            <translation>Enviar el proyecto al servidor Havrel...</translation>
        </message>
        <message>
            <source>Flash Remote UI Device...</source>
            <translation>Flashear un dispositivo Remote UI...</translation>
        </message>
        <message>
            <source>Create New Image</source>
            <translation>Crear una imagen nueva</translation>
        </message>
        <message>
            <source>Disconnected.</source>
            <translation>Desconectado.</translation>
        </message>
        <message>
            <source>Nouveau</source>
            <translation>Nuevo</translation>
        </message>
        <message>
            <source>[*] %1</source>
            <translation>[*] %1</translation>
        </message>
        <message>
            <source>Connected (%1)</source>
            <translation>Conectado (%1)</translation>
        </message>
        <message>
            <source>Connection failed!</source>
            <translation>¡La conexión ha fallado!</translation>
        </message>
        <message>
            <source>Wago PLC is not connected!</source>
            <translation>¡El PLC Wago no está conectado!</translation>
        </message>
        <message>
            <source>Wait timeout reached, error in communication!</source>
            <translation>¡Tiempo de espera agotado, error de comunicación!</translation>
        </message>
        <message>
            <source>Unknown error!</source>
            <translation>¡Error desconocido!</translation>
        </message>
        <message>
            <source>The PLC firmware update is not available in this version.</source>
            <translation>La actualización del firmware del PLC no está disponible en esta versión.</translation>
        </message>
        <message>
            <source>Please wait...</source>
            <translation>Espere, por favor...</translation>
        </message>
        <message>
            <source>Creating %p%</source>
            <translation>Creando %p%</translation>
        </message>
        <message>
            <source>Loading PLC %p%</source>
            <translation>Cargando el PLC %p%</translation>
        </message>
        <message>
            <source>Canceled</source>
            <translation>Cancelado</translation>
        </message>
        <message>
            <source>Wago PLC upgrade not supported on your PLC!</source>
            <translation>¡Su PLC no admite la actualización!</translation>
        </message>
        <message>
            <source>Your PLC can be upgraded to the latest version right now, do it?</source>
            <translation>Su PLC se puede actualizar ahora a la última versión. ¿Hacerlo?</translation>
        </message>
        <message>
            <source>The WAGO PLC have to be upgraded.

It is actually running the version %1, the last version is %2.
You can do it now, but the PLC memory would be cleared.

Do you want to do it now?</source>
            <translation>El PLC WAGO debe actualizarse.

Actualmente ejecuta la versión %1, la última versión es %2.
Puede hacerlo ahora, pero se borrará la memoria del PLC.

¿Desea hacerlo ahora?</translation>
        </message>
        <message>
            <source>Wago Codesys Boot Files (*.PRG *.CHK)</source>
            <translation>Archivos de arranque Wago Codesys (*.PRG *.CHK)</translation>
        </message>
        <message>
            <source>Too many files selected, please select only one .PRG and one .CHK file</source>
            <translation>Demasiados archivos seleccionados, seleccione solo un archivo .PRG y un archivo .CHK</translation>
        </message>
        <message>
            <source>Not all required files selected, please select one .PRG and one .CHK file</source>
            <translation>Faltan archivos, seleccione un archivo .PRG y un archivo .CHK</translation>
        </message>
        <message>
            <source>DALI configuration tool is not available on your PLC!</source>
            <translation>¡La herramienta de configuración DALI no está disponible para su PLC!</translation>
        </message>
        <message>
            <source>DMX4ALL configuration is not available on your PLC!</source>
            <translation>¡La configuración DMX4ALL no está disponible para su PLC!</translation>
        </message>
        <message>
            <source>Please enter the IP address of the DMX4ALL:</source>
            <translation>Introduzca la dirección IP del DMX4ALL:</translation>
        </message>
        <message>
            <source>Wrong IP Address!</source>
            <translation>¡Dirección IP incorrecta!</translation>
        </message>
        <message>
            <source>IP Address changed successfully</source>
            <translation>Dirección IP cambiada correctamente</translation>
        </message>
        <message>
            <source>The project was modified, do you want to save it?</source>
            <translation>El proyecto ha sido modificado, ¿desea guardarlo?</translation>
        </message>
        <message>
            <source>Choose a project folder...</source>
            <translation>Elegir una carpeta de proyecto...</translation>
        </message>
        <message>
            <source>Loading in progress...</source>
            <translation>Cargando...</translation>
        </message>
        <message>
            <source>Project loaded: %1</source>
            <translation>Proyecto cargado: %1</translation>
        </message>
        <message>
            <source>The file %1 is not valid or is truncated. Only part of the project could be loaded: saving now would overwrite the original file with this incomplete data.</source>
            <translation>El archivo %1 no es válido o está truncado. Solo se ha podido cargar una parte del proyecto: guardar ahora sobrescribiría el archivo original con estos datos incompletos.</translation>
        </message>
        <message>
            <source>Some rules use inputs or outputs that do not exist in this project:

%1

Those references have been kept as they are, so saving the project will not destroy the rules using them. Fix or remove them if they are not expected.</source>
            <translation>Algunas reglas usan entradas o salidas que no existen en este proyecto:

%1

Esas referencias se han conservado tal cual, así que guardar el proyecto no destruirá las reglas que las usan. Corríjalas o elimínelas si no son esperadas.</translation>
        </message>
        <message>
            <source>Project saved: %1</source>
            <translation>Proyecto guardado: %1</translation>
        </message>
        <message>
            <source>The project could not be written to %1.</source>
            <translation>No se ha podido escribir el proyecto en %1.</translation>
        </message>
        <message>
            <source>Havrel Installer</source>
            <translation>Havrel Installer</translation>
        </message>
        <message>
            <source>version: %1</source>
            <translation>versión: %1</translation>
        </message>
        <message>
            <source>More informations are available on the website:</source>
            <translation>Encontrará más información en el sitio web:</translation>
        </message>
        <message>
            <source>No temporary project folder could be created in %1: backup archives and projects from the server cannot be opened in this session.</source>
            <translation>No se ha podido crear una carpeta de proyecto temporal en %1: los archivos de copia de seguridad y los proyectos del servidor no se pueden abrir en esta sesión.</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>The failsafe program could not be sent: the Wago PLC is not connected.</source>
            <translation>No se ha podido enviar el programa de emergencia: el PLC Wago no está conectado.</translation>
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
            <translation>Havrel Installer - Informe</translation>
        </message>
        <message>
            <source>By room</source>
            <translation>Por estancia</translation>
        </message>
        <message>
            <source>I/O list</source>
            <translation>Lista de E/S</translation>
        </message>
    </context>
</TS>
