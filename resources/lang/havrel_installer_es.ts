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
    <name>ClimateProgram</name>
    <message>
        <source>Heating level %1 setpoint</source>
        <translation>Consigna del nivel de calefacción %1</translation>
    </message>
    <message>
        <source>Heating level %1</source>
        <translation>Nivel de calefacción %1</translation>
    </message>
    <message>
        <source>Cooling level %1 setpoint</source>
        <translation>Consigna del nivel de refrigeración %1</translation>
    </message>
    <message>
        <source>Cooling level %1</source>
        <translation>Nivel de refrigeración %1</translation>
    </message>
    <message>
        <source>Heating default setpoint</source>
        <translation>Consigna de calefacción predeterminada</translation>
    </message>
    <message>
        <source>Cooling default setpoint</source>
        <translation>Consigna de refrigeración predeterminada</translation>
    </message>
    <message>
        <source>Cooling off by default</source>
        <translation>Refrigeración apagada por defecto</translation>
    </message>
    <message>
        <source>Program enabled</source>
        <translation>Programa activado</translation>
    </message>
    <message>
        <source>%1 active</source>
        <translation>%1 activo</translation>
    </message>
</context>
<context>
    <name>DeviceCommandForm</name>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Target temperature</source>
        <translation>Temperatura objetivo</translation>
    </message>
    <message>
        <source>Low target</source>
        <translation>Consigna baja</translation>
    </message>
    <message>
        <source>High target</source>
        <translation>Consigna alta</translation>
    </message>
    <message>
        <source>Fan mode</source>
        <translation>Modo del ventilador</translation>
    </message>
    <message>
        <source>Swing mode</source>
        <translation>Modo de oscilación</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Calor</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Frío</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Dry</source>
        <translation>Deshumidificación</translation>
    </message>
    <message>
        <source>Fan only</source>
        <translation>Solo ventilador</translation>
    </message>
    <message>
        <source>The value %1 is outside the bounds of this device (%2 to %3). It is kept as is unless you change it.</source>
        <translation>El valor %1 está fuera de los límites de este dispositivo (%2 a %3). Se conserva tal cual mientras no lo cambie.</translation>
    </message>
    <message>
        <source>%1 is not in the %2 param of this device.</source>
        <translation>%1 no está en el parámetro %2 de este dispositivo.</translation>
    </message>
    <message>
        <source>%1 is not offered by default with the %2 link and no modes param.</source>
        <translation>%1 no se ofrece por defecto con el enlace %2 sin parámetro modes.</translation>
    </message>
    <message>
        <source>%1 needs %2, which this device does not offer.</source>
        <translation>%1 necesita %2, que este dispositivo no ofrece.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>%1 needs the link %2, which this device lacks or cannot write.</source>
        <translation>%1 necesita el enlace %2, que falta en este dispositivo o no se puede escribir.</translation>
    </message>
    <message>
        <source>%1 is not a documented value of %2.</source>
        <translation>%1 no es un valor documentado de %2.</translation>
    </message>
    <message>
        <source>It is kept as is unless you change it.</source>
        <translation>Se conserva tal cual mientras no lo cambie.</translation>
    </message>
    <message>
        <source>No field to offer: this device has no linked IO to command yet.</source>
        <translation>Ningún campo que ofrecer: este dispositivo aún no tiene un IO enlazado que controlar.</translation>
    </message>
    <message>
        <source>%1 (link not writable)</source>
        <translation>%1 (enlace no escribible)</translation>
    </message>
    <message numerus="yes">
        <source>%n more field(s) need a link on this device</source>
        <translation>
            <numerusform>%n campo más necesita un enlace en este dispositivo</numerusform>
            <numerusform>%n campos más necesitan un enlace en este dispositivo</numerusform>
        </translation>
    </message>
    <message>
        <source>Sent as is: %1</source>
        <translation>Enviado tal cual: %1</translation>
    </message>
    <message>
        <source>These keys of the stored command have no field in this form.</source>
        <translation>Estas claves del comando guardado no tienen campo en este formulario.</translation>
    </message>
    <message>
        <source>Low and high must be at least %1 apart, low below high: the server refuses the pair otherwise.</source>
        <translation>Los valores bajo y alto deben distar al menos %1, el bajo por debajo del alto: de lo contrario el servidor rechaza el par.</translation>
    </message>
</context>
<context>
    <name>DeviceEdit</name>
    <message>
        <source>%1 (&quot;%2&quot; not found)</source>
        <translation>%1 («%2» no encontrado)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is already linked as %3.</source>
        <translation>%1: «%2» ya está vinculado como %3.</translation>
    </message>
    <message>
        <source>%1: no IO has the id &quot;%2&quot;.</source>
        <translation>%1: ninguna IO tiene el id «%2».</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is one of this device&apos;s own IOs.</source>
        <translation>%1: «%2» es una de las IO propias de este dispositivo.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an IO of the expected kind.</source>
        <translation>%1: «%2» no es una IO del tipo esperado.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is already an output of thermostat &quot;%3&quot;.</source>
        <translation>%1: «%2» ya es una salida del termostato «%3».</translation>
    </message>
    <message>
        <source>%1 and %2 cannot both be linked: %1 replaces %2.</source>
        <translation>%1 y %2 no pueden estar vinculados a la vez: %1 sustituye a %2.</translation>
    </message>
    <message>
        <source>%1 is required.</source>
        <translation>%1 es obligatorio.</translation>
    </message>
    <message>
        <source>%1 must be a whole number.</source>
        <translation>%1 debe ser un número entero.</translation>
    </message>
    <message>
        <source>%1 must be a number.</source>
        <translation>%1 debe ser un número.</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3.</source>
        <translation>%1 debe estar entre %2 y %3.</translation>
    </message>
    <message>
        <source>%1 must be true or false.</source>
        <translation>%1 debe ser true o false.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not one of the choices.</source>
        <translation>%1: «%2» no es una de las opciones.</translation>
    </message>
</context>
<context>
    <name>DeviceTemplates</name>
    <message>
        <source>%1 is required.</source>
        <translation>%1 es obligatorio.</translation>
    </message>
    <message>
        <source>%1 must be a number.</source>
        <translation>%1 debe ser un número.</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3.</source>
        <translation>%1 debe estar entre %2 y %3.</translation>
    </message>
    <message>
        <source>%1 must be %2 or more.</source>
        <translation>%1 debe ser %2 o más.</translation>
    </message>
    <message>
        <source>%1 must be %2 or less.</source>
        <translation>%1 debe ser %2 o menos.</translation>
    </message>
    <message>
        <source>%1: choose one at least.</source>
        <translation>%1: elija al menos uno.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not one of the choices.</source>
        <translation>%1: «%2» no es una de las opciones.</translation>
    </message>
    <message>
        <source>%1: choose a room.</source>
        <translation>%1: elija una habitación.</translation>
    </message>
    <message>
        <source>%1: choose an IO.</source>
        <translation>%1: elija una IO.</translation>
    </message>
    <message>
        <source>%1: no IO has the id &quot;%2&quot;.</source>
        <translation>%1: ninguna IO tiene el id «%2».</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not an IO of the expected kind.</source>
        <translation>%1: «%2» no es una IO del tipo esperado.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is already an output of thermostat &quot;%3&quot;.</source>
        <translation>%1: «%2» ya es una salida del termostato «%3».</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is already chosen for %3.</source>
        <translation>%1: «%2» ya está elegido para %3.</translation>
    </message>
    <message>
        <source>%1: this installer does not know the field type &quot;%2&quot;.</source>
        <translation>%1: este instalador no conoce el tipo de campo «%2».</translation>
    </message>
    <message>
        <source>%1 must not be above %2.</source>
        <translation>%1 no debe superar %2.</translation>
    </message>
    <message>
        <source>The template has no room field.</source>
        <translation>La plantilla no tiene campo de habitación.</translation>
    </message>
    <message>
        <source>The template declares an IO of unknown kind &quot;%1&quot;.</source>
        <translation>La plantilla declara una IO de tipo desconocido «%1».</translation>
    </message>
    <message>
        <source>An IO of the device has no identifier.</source>
        <translation>Una IO del dispositivo no tiene identificador.</translation>
    </message>
    <message>
        <source>The identifier &quot;%1&quot; is planned twice.</source>
        <translation>El identificador «%1» está previsto dos veces.</translation>
    </message>
    <message>
        <source>The identifier &quot;%1&quot; is already used in the project.</source>
        <translation>El identificador «%1» ya se usa en el proyecto.</translation>
    </message>
    <message>
        <source>The IO type &quot;%1&quot; is not known to this installer.</source>
        <translation>Este instalador no conoce el tipo de IO «%1».</translation>
    </message>
    <message>
        <source>The IO type &quot;%1&quot; is no longer supported.</source>
        <translation>El tipo de IO «%1» ya no es compatible.</translation>
    </message>
    <message>
        <source>No room is chosen.</source>
        <translation>No se ha elegido ninguna habitación.</translation>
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
    <name>DialogCameraView</name>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Camera View</source>
        <translation>Vista de la cámara</translation>
    </message>
    <message>
        <source>Havrel Installer: Erreur !</source>
        <translation>Havrel Installer: ¡Error!</translation>
    </message>
    <message>
        <source>The camera has no http or https snapshot address.</source>
        <translation>La cámara no tiene una dirección http o https de instantáneas.</translation>
    </message>
    <message>
        <source>Havrel Installer: Error, image is NULL !</source>
        <translation>Havrel Installer: Error, ¡la imagen está vacía!</translation>
    </message>
</context>
<context>
    <name>DialogClimateProgram</name>
    <message>
        <source>Time program of &quot;%1&quot;</source>
        <translation>Programa horario de «%1»</translation>
    </message>
    <message>
        <source>The server creates the IOs of a new program at its next start. Unchecking Program deletes its setpoints with their time ranges and the rules using them. Time ranges are saved as soon as their own dialog is accepted, even if this one is cancelled.</source>
        <translation>El servidor crea las E/S de un programa nuevo en su próximo arranque. Desmarcar Programa borra sus consignas con sus franjas horarias y las reglas que las usan. Las franjas horarias se guardan en cuanto se acepta su propio diálogo, aunque este se cancele.</translation>
    </message>
    <message>
        <source>This climate does not offer this mode</source>
        <translation>Esta climatización no ofrece este modo</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Minimum gap between the low and high setpoints in auto mode</source>
        <translation>Diferencia mínima entre las consignas baja y alta en modo automático</translation>
    </message>
    <message>
        <source>Minimum gap in auto mode</source>
        <translation>Diferencia mínima en modo automático</translation>
    </message>
    <message>
        <source>Program enabled</source>
        <translation>Programa activado</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Calefacción</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Refrigeración</translation>
    </message>
    <message>
        <source>Setpoints and time ranges of this mode</source>
        <translation>Consignas y franjas horarias de este modo</translation>
    </message>
    <message>
        <source>Setpoint when no level is active</source>
        <translation>Consigna cuando ningún nivel está activo</translation>
    </message>
    <message>
        <source>Default setpoint</source>
        <translation>Consigna por defecto</translation>
    </message>
    <message>
        <source>Cooling off when no level is active</source>
        <translation>Refrigeración apagada cuando ningún nivel está activo</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Time ranges...</source>
        <translation>Franjas horarias...</translation>
    </message>
    <message>
        <source>Created by the server at its next start</source>
        <translation>Lo crea el servidor en su próximo arranque</translation>
    </message>
    <message>
        <source>Deleted with its time ranges</source>
        <translation>Se borra con sus franjas horarias</translation>
    </message>
    <message numerus="yes">
        <source>%n program IO(s) of &quot;%1&quot;</source>
        <translation>
            <numerusform>%n E/S de programa de «%1»</numerusform>
            <numerusform>%n E/S de programa de «%1»</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DialogConnect</name>
    <message>
        <source>Controller connexion...</source>
        <translation>Conexión con el controlador...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600;&quot;&gt;Wago PLC connexion&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt; font-weight:600;&quot;&gt;Conexión con el PLC Wago&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;The connexion to the controller is used to program the failsafe mode. To establish a connexion with the controller, you need first to configure its network IP address. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;The default value of the controller IP Address is &lt;/span&gt;&lt;span style=&quot; font-size:9pt; font-style:italic; color:#797979;&quot;&gt;10.0.0.123&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;You can find more informations on the support web site : &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%SUPPORT_URL%&quot;&gt;&lt;span style=&quot; font-size:9pt; text-decoration: underline; color:#0000ff;&quot;&gt;%SUPPORT_URL%&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;La conexión con el controlador sirve para programar el modo de emergencia. Para establecer una conexión con el controlador, primero debe configurar su dirección IP de red. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;La dirección IP predeterminada del controlador es &lt;/span&gt;&lt;span style=&quot; font-size:9pt; font-style:italic; color:#797979;&quot;&gt;10.0.0.123&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;&lt;br/&gt;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:9pt; color:#797979;&quot;&gt;Encontrará más información en el sitio web de soporte: &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%SUPPORT_URL%&quot;&gt;&lt;span style=&quot; font-size:9pt; text-decoration: underline; color:#0000ff;&quot;&gt;%SUPPORT_URL%&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>PLC IP Address :</source>
        <translation>Dirección IP del PLC:</translation>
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
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Havrel Image Creator</source>
        <translation>Havrel Image Creator</translation>
    </message>
    <message>
        <source>Step 1 : Select your Machine :</source>
        <translation>Paso 1: seleccione su equipo:</translation>
    </message>
    <message>
        <source>Step 2 : Select Version :</source>
        <translation>Paso 2: seleccione la versión:</translation>
    </message>
    <message>
        <source>Stable Versions</source>
        <translation>Versiones estables</translation>
    </message>
    <message>
        <source>All Versions</source>
        <translation>Todas las versiones</translation>
    </message>
    <message>
        <source>Step 3 : Download Image or select a local image file.</source>
        <translation>Paso 3: descargue una imagen o seleccione un archivo de imagen local.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Select image file</source>
        <translation>Seleccionar archivo de imagen</translation>
    </message>
    <message>
        <source>Step 4 : Select flash target (USB Disk or SDCard) :</source>
        <translation>Paso 4: seleccione el destino (disco USB o tarjeta SD):</translation>
    </message>
    <message>
        <source>Step 5 : Write image to target</source>
        <translation>Paso 5: escribir la imagen en el destino</translation>
    </message>
    <message>
        <source>Write USB or SDCard</source>
        <translation>Escribir en USB o tarjeta SD</translation>
    </message>
    <message>
        <source>Please select an image to write</source>
        <translation>Seleccione una imagen para escribir</translation>
    </message>
    <message>
        <source>Only http and https addresses can be downloaded: %1</source>
        <translation>Solo se pueden descargar direcciones http y https: %1</translation>
    </message>
    <message>
        <source>The address %1 does not end with a usable file name.</source>
        <translation>La dirección %1 no termina con un nombre de archivo utilizable.</translation>
    </message>
    <message>
        <source>There already exists a file called %1 in the current directory. Overwrite?</source>
        <translation>Ya existe un archivo llamado %1 en la carpeta actual. ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>No se puede guardar el archivo %1: %2.</translation>
    </message>
    <message>
        <source>Downloading %1.</source>
        <translation>Descargando %1.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Error en la descarga: %1</translation>
    </message>
    <message>
        <source>The download of %1 failed: %2
The partial file was removed.</source>
        <translation>La descarga de %1 ha fallado: %2
Se ha eliminado el archivo incompleto.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes arrived</source>
        <translation>solo llegaron %1 de %2 bytes</translation>
    </message>
    <message>
        <source>Downloaded %1.</source>
        <translation>%1 descargado.</translation>
    </message>
    <message>
        <source>Open Havrel Image</source>
        <translation>Abrir imagen de Havrel</translation>
    </message>
    <message>
        <source>Looking for drives...</source>
        <translation>Buscando unidades...</translation>
    </message>
    <message>
        <source>No drive list</source>
        <translation>Sin lista de unidades</translation>
    </message>
    <message>
        <source>The drives could not be listed: %1</source>
        <translation>No se pudieron listar las unidades: %1</translation>
    </message>
    <message>
        <source>No removable drive found</source>
        <translation>No se encontró ninguna unidad extraíble</translation>
    </message>
</context>
<context>
    <name>DialogDaliDeviceConfig</name>
    <message>
        <source>Dali device configuration</source>
        <translation>Configuración del dispositivo DALI</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Fade rate</source>
        <translation>Velocidad de atenuación</translation>
    </message>
    <message>
        <source>Fade time</source>
        <translation>Tiempo de atenuación</translation>
    </message>
    <message>
        <source>Max value</source>
        <translation>Valor máximo</translation>
    </message>
    <message>
        <source>Min value</source>
        <translation>Valor mínimo</translation>
    </message>
    <message>
        <source>System failure level</source>
        <translation>Nivel en caso de fallo del sistema</translation>
    </message>
    <message>
        <source>Power on level</source>
        <translation>Nivel al encender</translation>
    </message>
</context>
<context>
    <name>DialogDaliMasterItem</name>
    <message>
        <source>Dali Item</source>
        <translation>Elemento DALI</translation>
    </message>
    <message>
        <source>Device type:</source>
        <translation>Tipo de dispositivo:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Group Address:</source>
        <translation>Dirección de grupo:</translation>
    </message>
    <message>
        <source>Address presence:</source>
        <translation>Dirección de presencia:</translation>
    </message>
    <message>
        <source>Address light level:</source>
        <translation>Dirección de luminosidad:</translation>
    </message>
    <message>
        <source>Off timeout (ms):</source>
        <translation>Retardo de apagado (ms):</translation>
    </message>
    <message>
        <source>Address button 1:</source>
        <translation>Dirección del pulsador 1:</translation>
    </message>
    <message>
        <source>Address button 2:</source>
        <translation>Dirección del pulsador 2:</translation>
    </message>
    <message>
        <source>Address button 3:</source>
        <translation>Dirección del pulsador 3:</translation>
    </message>
    <message>
        <source>Address button 4:</source>
        <translation>Dirección del pulsador 4:</translation>
    </message>
    <message>
        <source>Address IR remote control:</source>
        <translation>Dirección del mando a distancia IR:</translation>
    </message>
    <message>
        <source>Address buttons:</source>
        <translation>Dirección de los pulsadores:</translation>
    </message>
    <message>
        <source>Dali Ballast</source>
        <translation>Balasto DALI</translation>
    </message>
    <message>
        <source>Dali Ballast Group</source>
        <translation>Grupo de balastos DALI</translation>
    </message>
    <message>
        <source>Multi Sensor Type 1</source>
        <translation>Multisensor tipo 1</translation>
    </message>
    <message>
        <source>Push Button Sensor Type 1</source>
        <translation>Sensor de pulsador tipo 1</translation>
    </message>
    <message>
        <source>Multi Sensor Type 2</source>
        <translation>Multisensor tipo 2</translation>
    </message>
    <message>
        <source>Push Button Sensor Type 2</source>
        <translation>Sensor de pulsador tipo 2</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Dirección: %1</translation>
    </message>
    <message>
        <source>Group address: %1</source>
        <translation>Dirección de grupo: %1</translation>
    </message>
    <message>
        <source>Presence_address: %1 Light_address: %2</source>
        <translation>Dirección presencia: %1 Dirección luminosidad: %2</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Button1: %1 Button2: %2 Button3: %3 Button4: %4</source>
        <translation>Pulsador1: %1 Pulsador2: %2 Pulsador3: %3 Pulsador4: %4</translation>
    </message>
    <message>
        <source>Presence_address: %1 Light_address: %2 IR_address: %3</source>
        <translation>Dirección presencia: %1 Dirección luminosidad: %2 Dirección IR: %3</translation>
    </message>
    <message>
        <source>Buttons_address: %1</source>
        <translation>Dirección pulsadores: %1</translation>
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
        <translation>¿Eliminar %1?</translation>
    </message>
    <message>
        <source>Deleted with it (%1)</source>
        <translation>Se eliminan con ello (%1)</translation>
    </message>
    <message>
        <source>Everything in the room.</source>
        <translation>Todo lo que hay en la habitación.</translation>
    </message>
    <message>
        <source>Its own IOs.</source>
        <translation>Sus propias E/S.</translation>
    </message>
    <message>
        <source>Rules deleted (%1)</source>
        <translation>Reglas eliminadas (%1)</translation>
    </message>
    <message>
        <source>They use something that is being deleted.</source>
        <translation>Usan algo que se va a eliminar.</translation>
    </message>
    <message>
        <source>Script rules that will never run (%1)</source>
        <translation>Reglas de script que nunca se ejecutarán (%1)</translation>
    </message>
    <message>
        <source>No trigger left: the script is kept, but the server never runs it.</source>
        <translation>No queda ningún disparador: el script se conserva, pero el servidor nunca lo ejecuta.</translation>
    </message>
    <message>
        <source>%1, attached camera &quot;%2&quot;</source>
        <translation>%1, cámara asociada «%2»</translation>
    </message>
    <message>
        <source>%1, variable &quot;%2&quot;</source>
        <translation>%1, variable «%2»</translation>
    </message>
    <message>
        <source>Rules still naming a deleted variable (%1)</source>
        <translation>Reglas que aún nombran una variable eliminada (%1)</translation>
    </message>
    <message>
        <source>The id stays in the rule and is not given to a new IO.</source>
        <translation>El identificador permanece en la regla y no se asigna a una nueva E/S.</translation>
    </message>
    <message>
        <source>%1: link &quot;%2&quot; to %3</source>
        <translation>%1: enlace «%2» a %3</translation>
    </message>
    <message>
        <source>Device links left pointing at nothing (%1)</source>
        <translation>Enlaces de dispositivos que ya no apuntan a nada (%1)</translation>
    </message>
    <message>
        <source>The device still loads, without what that link gave it.</source>
        <translation>El dispositivo se sigue cargando, sin lo que le aportaba ese enlace.</translation>
    </message>
    <message>
        <source>No rule and no other device uses them.</source>
        <translation>Ninguna regla ni ningún otro dispositivo los usa.</translation>
    </message>
    <message>
        <source>No rule and no device uses it.</source>
        <translation>Ninguna regla ni ningún dispositivo lo usa.</translation>
    </message>
    <message>
        <source>This also changes the rest of the project:</source>
        <translation>Esto también cambia el resto del proyecto:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>DialogDetectSqueezebox</name>
    <message>
        <source>Squeezebox detection</source>
        <translation>Detección de Squeezebox</translation>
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
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>No answer within %1 s, skipped: %2</source>
        <translation>Sin respuesta en %1 s, omitido: %2</translation>
    </message>
</context>
<context>
    <name>DialogDeviceInfo</name>
    <message>
        <source>Device: %1</source>
        <translation>Dispositivo: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Implementation</source>
        <translation>Implementación</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Vínculos</translation>
    </message>
    <message>
        <source>, commands: %1</source>
        <translation>, órdenes: %1</translation>
    </message>
    <message>
        <source>Owned IOs</source>
        <translation>IO propias</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (no encontrado)</translation>
    </message>
</context>
<context>
    <name>DialogEditDevice</name>
    <message>
        <source>Device: %1</source>
        <translation>Dispositivo: %1</translation>
    </message>
    <message>
        <source>Id:</source>
        <translation>Id:</translation>
    </message>
    <message>
        <source>Family:</source>
        <translation>Familia:</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Vínculos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>%1, of another kind</source>
        <translation>%1, de otro tipo</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (no encontrado)</translation>
    </message>
    <message>
        <source>%1, owned by this device</source>
        <translation>%1, propia de este dispositivo</translation>
    </message>
    <message>
        <source>Commands go to %1. Picking another IO drops it: commands then go to the IO picked.</source>
        <translation>Las órdenes van a %1. Elegir otra IO lo descarta: las órdenes van entonces a la IO elegida.</translation>
    </message>
    <message>
        <source>Commands go to %1.</source>
        <translation>Las órdenes van a %1.</translation>
    </message>
    <message>
        <source>IODoc documents no link for this device.</source>
        <translation>IODoc no documenta ningún vínculo para este dispositivo.</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>Default (%1)</source>
        <translation>Predeterminado (%1)</translation>
    </message>
    <message>
        <source>Default: %1</source>
        <translation>Predeterminado: %1</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>, commands: %1</source>
        <translation>, órdenes: %1</translation>
    </message>
    <message>
        <source>Not documented</source>
        <translation>Sin documentar</translation>
    </message>
    <message>
        <source>IODoc does not describe these links and params: they are kept as they are.</source>
        <translation>IODoc no describe estos vínculos y parámetros: se conservan tal cual.</translation>
    </message>
    <message>
        <source>Owned IOs</source>
        <translation>IO propias</translation>
    </message>
    <message>
        <source>Created with the device and deleted with it; edit each one from the tree.</source>
        <translation>Creadas con el dispositivo y borradas con él; edite cada una desde el árbol.</translation>
    </message>
    <message>
        <source>%1 (required):</source>
        <translation>%1 (obligatorio):</translation>
    </message>
    <message>
        <source>No IO for %1: the device loads without what this link gives.</source>
        <translation>Ninguna IO para %1: el dispositivo se carga sin lo que aporta este vínculo.</translation>
    </message>
</context>
<context>
    <name>DialogEditTimeRange</name>
    <message>
        <source>Sunrise</source>
        <translation>Amanecer</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Atardecer</translation>
    </message>
    <message>
        <source>Noon</source>
        <translation>Mediodía</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>Franja horaria</translation>
    </message>
    <message>
        <source>Fixed time</source>
        <translation>Hora fija</translation>
    </message>
    <message>
        <source>Fixed Time:</source>
        <translation>Hora fija:</translation>
    </message>
    <message>
        <source>Use the exact sun time</source>
        <translation>Usar la hora solar exacta</translation>
    </message>
    <message>
        <source>Add this time</source>
        <translation>Sumar este tiempo</translation>
    </message>
    <message>
        <source>Substract this time</source>
        <translation>Restar este tiempo</translation>
    </message>
    <message>
        <source>Time offset:</source>
        <translation>Desfase:</translation>
    </message>
    <message>
        <source>Time Range Editor</source>
        <translation>Editor de franjas horarias</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Time Range Options</source>
        <translation>Opciones de la franja horaria</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Hora de fin:</translation>
    </message>
    <message>
        <source>Day of week</source>
        <translation>Día de la semana</translation>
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
        <translation>Mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>J</source>
        <comment>January</comment>
        <translation>E</translation>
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
        <translation>Nueva franja vacía...</translation>
    </message>
    <message>
        <source>Click to edit</source>
        <translation>Pulse para editar</translation>
    </message>
    <message>
        <source>Execute at </source>
        <translation>Ejecutar a las </translation>
    </message>
    <message>
        <source>Start at </source>
        <translation>Inicio a las </translation>
    </message>
    <message>
        <source>Stop at </source>
        <translation>Fin a las </translation>
    </message>
</context>
<context>
    <name>DialogFlashConsole</name>
    <message>
        <source>Flashing Device</source>
        <translation>Flasheando el dispositivo</translation>
    </message>
    <message>
        <source>Copy log</source>
        <translation>Copiar registro</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Flash failed: %1 could not be started.</source>
        <translation>Error al flashear: no se pudo iniciar %1.</translation>
    </message>
    <message>
        <source>Flashing %1</source>
        <translation>Flasheando %1</translation>
    </message>
    <message>
        <source>Flash successful. The device is rebooting.</source>
        <translation>Flasheo correcto. El dispositivo se está reiniciando.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Flash failed (exit code %1).</source>
        <translation>Error al flashear (código de salida %1).</translation>
    </message>
    <message>
        <source>Cancel Flashing</source>
        <translation>Cancelar el flasheo</translation>
    </message>
    <message>
        <source>Flashing is in progress. Stopping now may leave the device in an inconsistent state. Are you sure you want to cancel?</source>
        <translation>El flasheo está en curso. Detenerlo ahora puede dejar el dispositivo en un estado inconsistente. ¿Seguro que desea cancelar?</translation>
    </message>
</context>
<context>
    <name>DialogFlashDevice</name>
    <message>
        <source>Flash Remote UI Device</source>
        <translation>Flashear un panel mural</translation>
    </message>
    <message>
        <source>The panel settings take %1 bytes, more than the configuration partition can hold (%2 bytes). Shorten the texts of the settings.</source>
        <translation>Los ajustes del panel mural ocupan %1 bytes, más de lo que cabe en la partición de configuración (%2 bytes). Acorte los textos de los ajustes.</translation>
    </message>
    <message>
        <source>1. Select Board</source>
        <translation>1. Seleccionar placa</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Placa:</translation>
    </message>
    <message>
        <source>2. Firmware</source>
        <translation>2. Firmware</translation>
    </message>
    <message>
        <source>Download latest</source>
        <translation>Descargar la última</translation>
    </message>
    <message>
        <source>Use local file</source>
        <translation>Usar archivo local</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Ningún archivo seleccionado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>3. Network Configuration</source>
        <translation>3. Configuración de red</translation>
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
        <translation>Interfaz de red:</translation>
    </message>
    <message>
        <source>WiFi SSID:</source>
        <translation>SSID de Wi-Fi:</translation>
    </message>
    <message>
        <source>WiFi Password:</source>
        <translation>Contraseña de Wi-Fi:</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Estática</translation>
    </message>
    <message>
        <source>IP configuration:</source>
        <translation>Configuración IP:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Máscara de subred:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Puerta de enlace:</translation>
    </message>
    <message>
        <source>DNS Server (optional):</source>
        <translation>Servidor DNS (opcional):</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message>
        <source>4. Havrel Server Configuration</source>
        <translation>4. Configuración del servidor Havrel</translation>
    </message>
    <message>
        <source>Auto-discovery</source>
        <translation>Detección automática</translation>
    </message>
    <message>
        <source>Havrel Server host:</source>
        <translation>Host del servidor Havrel:</translation>
    </message>
    <message>
        <source>192.168.1.10 or hostname</source>
        <translation>192.168.1.10 o nombre de host</translation>
    </message>
    <message>
        <source>Havrel Server port:</source>
        <translation>Puerto del servidor Havrel:</translation>
    </message>
    <message>
        <source>Use SSL</source>
        <translation>Usar SSL</translation>
    </message>
    <message>
        <source>5. Serial Port</source>
        <translation>5. Puerto serie</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Erase entire flash before writing (factory reset)</source>
        <translation>Borrar toda la flash antes de escribir (restablecimiento de fábrica)</translation>
    </message>
    <message>
        <source>Erases all flash memory before flashing. This removes all saved settings, calibration data, and NVS storage.</source>
        <translation>Borra toda la memoria flash antes de flashear. Esto elimina todos los ajustes guardados, los datos de calibración y el almacenamiento NVS.</translation>
    </message>
    <message>
        <source>6. Flash Tool</source>
        <translation>6. Herramienta de flasheo</translation>
    </message>
    <message>
        <source>No tool configured</source>
        <translation>Ninguna herramienta configurada</translation>
    </message>
    <message>
        <source>Automated flashing is not available on this platform for this board. Save the config file and follow the online instructions.</source>
        <translation>El flasheo automático no está disponible en este sistema para esta placa. Guarde el archivo de configuración y siga las instrucciones en línea.</translation>
    </message>
    <message>
        <source>Save config file</source>
        <translation>Guardar archivo de configuración</translation>
    </message>
    <message>
        <source>Open flashing instructions</source>
        <translation>Abrir instrucciones de flasheo</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flashear</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No releases found</source>
        <translation>No se encontraron versiones</translation>
    </message>
    <message>
        <source>Tool not found: %1</source>
        <translation>Herramienta no encontrada: %1</translation>
    </message>
    <message>
        <source>Select firmware file</source>
        <translation>Seleccionar archivo de firmware</translation>
    </message>
    <message>
        <source>ZIP files (*.zip)</source>
        <translation>Archivos ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>Localizar %1</translation>
    </message>
    <message>
        <source>Invalid tool</source>
        <translation>Herramienta no válida</translation>
    </message>
    <message>
        <source>The selected file is not a valid executable.</source>
        <translation>El archivo seleccionado no es un ejecutable válido.</translation>
    </message>
    <message>
        <source>WiFi SSID is required.</source>
        <translation>El SSID de Wi-Fi es obligatorio.</translation>
    </message>
    <message>
        <source>Invalid IP address.</source>
        <translation>Dirección IP no válida.</translation>
    </message>
    <message>
        <source>Invalid subnet mask.</source>
        <translation>Máscara de subred no válida.</translation>
    </message>
    <message>
        <source>Invalid gateway address.</source>
        <translation>Dirección de puerta de enlace no válida.</translation>
    </message>
    <message>
        <source>Invalid DNS address.</source>
        <translation>Dirección DNS no válida.</translation>
    </message>
    <message>
        <source>Server host is required when auto-discovery is disabled.</source>
        <translation>El host del servidor es obligatorio cuando la detección automática está desactivada.</translation>
    </message>
    <message>
        <source>Please select a serial port.</source>
        <translation>Seleccione un puerto serie.</translation>
    </message>
    <message>
        <source>No firmware releases available. Check your internet connection.</source>
        <translation>No hay versiones de firmware disponibles. Compruebe su conexión a Internet.</translation>
    </message>
    <message>
        <source>Please select a valid firmware file.</source>
        <translation>Seleccione un archivo de firmware válido.</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Error de validación</translation>
    </message>
    <message>
        <source>Binary files (*.bin)</source>
        <translation>Archivos binarios (*.bin)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cannot write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Config saved</source>
        <translation>Configuración guardada</translation>
    </message>
    <message>
        <source>Configuration file saved successfully.</source>
        <translation>El archivo de configuración se guardó correctamente.</translation>
    </message>
    <message>
        <source>%1 must run with administrator rights through %2, which is not installed on this computer. Install %2 and flash again.</source>
        <translation>%1 debe ejecutarse con derechos de administrador mediante %2, que no está instalado en este equipo. Instale %2 y vuelva a flashear.</translation>
    </message>
    <message>
        <source>No update.img found in firmware package.</source>
        <translation>No se encontró ningún update.img en el paquete de firmware.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Download required</source>
        <translation>Descarga necesaria</translation>
    </message>
    <message>
        <source>%1 is required for flashing. Download now?</source>
        <translation>Se necesita %1 para flashear. ¿Descargarlo ahora?</translation>
    </message>
    <message>
        <source>Tool not found</source>
        <translation>Herramienta no encontrada</translation>
    </message>
    <message>
        <source>%1 was not found. Use the Browse button to locate it, or visit the download page.</source>
        <translation>No se encontró %1. Localícelo con el botón Examinar o visite la página de descarga.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Error de descarga</translation>
    </message>
    <message>
        <source>Failed to download the flash tool.</source>
        <translation>No se pudo descargar la herramienta de flasheo.</translation>
    </message>
    <message>
        <source>Check your internet connection.</source>
        <translation>Compruebe su conexión a Internet.</translation>
    </message>
    <message>
        <source>unknown version</source>
        <translation>versión desconocida</translation>
    </message>
    <message>
        <source>Failed to download firmware. Check your internet connection.</source>
        <translation>No se pudo descargar el firmware. Compruebe su conexión a Internet.</translation>
    </message>
    <message>
        <source>Failed to create temporary directory.</source>
        <translation>No se pudo crear la carpeta temporal.</translation>
    </message>
    <message>
        <source>Firmware error</source>
        <translation>Error de firmware</translation>
    </message>
    <message>
        <source>Failed to write config image.</source>
        <translation>No se pudo escribir la imagen de configuración.</translation>
    </message>
    <message>
        <source>Flash tool not found.</source>
        <translation>No se encontró la herramienta de flasheo.</translation>
    </message>
    <message>
        <source>Invalid flash offset &quot;%1&quot; for %2 in manifest.json.</source>
        <translation>Dirección de flasheo «%1» no válida para %2 en manifest.json.</translation>
    </message>
    <message>
        <source>SHA-256 of the downloaded %1: %2</source>
        <translation>SHA-256 del archivo descargado %1: %2</translation>
    </message>
</context>
<context>
    <name>DialogHomeAssistantMqtt</name>
    <message>
        <source>Home Assistant MQTT discovery</source>
        <translation>Descubrimiento MQTT de Home Assistant</translation>
    </message>
    <message>
        <source>Lists the entities that Home Assistant MQTT discovery announces on the broker (ESPHome, Zigbee2MQTT, Tasmota...). The checked ones are added to the project: an MQTT IO each, a climate device for a climate.</source>
        <translation>Enumera las entidades que el descubrimiento MQTT de Home Assistant anuncia en el bróker (ESPHome, Zigbee2MQTT, Tasmota...). Las marcadas se añaden al proyecto: una E/S MQTT cada una, un dispositivo de climatización para una climatización.</translation>
    </message>
    <message>
        <source>Broker used by the Havrel server</source>
        <translation>Bróker usado por el servidor Havrel</translation>
    </message>
    <message>
        <source>Written in the imported IOs. 127.0.0.1 is the Havrel box itself.</source>
        <translation>Se escribe en las E/S importadas. 127.0.0.1 es la propia caja Havrel.</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Broker address from this computer:</source>
        <translation>Dirección del bróker desde este ordenador:</translation>
    </message>
    <message>
        <source>Address of the Havrel box</source>
        <translation>Dirección de la caja Havrel</translation>
    </message>
    <message>
        <source>Port, user and password are the ones above; the user and the password of the project&apos;s broker are only sent to that broker.</source>
        <translation>El puerto, el usuario y la contraseña son los de arriba; el usuario y la contraseña del bróker del proyecto solo se envían a ese bróker.</translation>
    </message>
    <message>
        <source>Discovery prefix:</source>
        <translation>Prefijo de descubrimiento:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <translation>Estado</translation>
    </message>
    <message>
        <source>Import into the room:</source>
        <translation>Importar en la habitación:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Search the broker to list its entities.</source>
        <translation>Busque en el bróker para enumerar sus entidades.</translation>
    </message>
    <message>
        <source>Listening to the broker...</source>
        <translation>Escuchando el bróker...</translation>
    </message>
    <message>
        <source>Type the address of the broker as this computer reaches it.</source>
        <translation>Escriba la dirección del bróker tal como la alcanza este ordenador.</translation>
    </message>
    <message>
        <source>The discovery prefix %1 cannot contain + or #: it is the start of the topics, homeassistant by default.</source>
        <translation>El prefijo de descubrimiento %1 no puede contener + ni #: es el comienzo de los temas, homeassistant por defecto.</translation>
    </message>
    <message>
        <source>Connecting to %1:%2...</source>
        <translation>Conectando con %1:%2...</translation>
    </message>
    <message>
        <source>%1 What was read before is listed.</source>
        <translation>%1 Se enumera lo que se leyó antes.</translation>
    </message>
    <message>
        <source>Entities found: %1. Check the ones to import.</source>
        <translation>Entidades encontradas: %1. Marque las que desea importar.</translation>
    </message>
    <message>
        <source>No Home Assistant discovery config under %1/ on this broker. Check the discovery prefix, and that the devices have discovery on.</source>
        <translation>Ninguna configuración de descubrimiento de Home Assistant bajo %1/ en este bróker. Compruebe el prefijo de descubrimiento y que los dispositivos tengan el descubrimiento activado.</translation>
    </message>
    <message>
        <source>Discovery configs that could not be read: %1.</source>
        <translation>Configuraciones de descubrimiento que no se pudieron leer: %1.</translation>
    </message>
    <message>
        <source>not imported: %1</source>
        <translation>no importado: %1</translation>
    </message>
    <message>
        <source>already in the project</source>
        <translation>ya está en el proyecto</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>desconectado</translation>
    </message>
    <message>
        <source>online</source>
        <translation>conectado</translation>
    </message>
</context>
<context>
    <name>DialogIOList</name>
    <message>
        <source>Choose an item...</source>
        <translation>Elija un elemento...</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Habitación</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>DialogIOProperties</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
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
        <translation>Seleccionar E/S</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Search by IO or Room name...</source>
        <translation>Buscar por nombre de E/S o de estancia...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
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
        <translation>Eventos de entrada del script</translation>
    </message>
    <message>
        <source>Avalaible inputs :</source>
        <translation>Entradas disponibles:</translation>
    </message>
    <message>
        <source>Enabled inputs :</source>
        <translation>Entradas activadas:</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Estancia</translation>
    </message>
</context>
<context>
    <name>DialogListProperties</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Object properties</source>
        <translation>Propiedades del objeto</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Havrel Installer</source>
        <translation>Havrel Installer</translation>
    </message>
    <message>
        <source>This property can&apos;t be changed!</source>
        <translation>¡Esta propiedad no se puede cambiar!</translation>
    </message>
    <message>
        <source>Change the value</source>
        <translation>Cambiar el valor</translation>
    </message>
    <message>
        <source>Change the property: &quot;%1&quot;</source>
        <translation>Cambiar la propiedad: «%1»</translation>
    </message>
    <message>
        <source>New property</source>
        <translation>Nueva propiedad</translation>
    </message>
    <message>
        <source>Enter a property name</source>
        <translation>Introduzca un nombre de propiedad</translation>
    </message>
    <message>
        <source>This property name is reserved!</source>
        <translation>¡Este nombre de propiedad está reservado!</translation>
    </message>
    <message>
        <source>This property already exists!</source>
        <translation>¡Esta propiedad ya existe!</translation>
    </message>
    <message>
        <source>This property cannot be deleted!</source>
        <translation>¡Esta propiedad no se puede borrar!</translation>
    </message>
    <message>
        <source>The hits of a room must be a whole number.</source>
        <translation>Los usos de una habitación deben ser un número entero.</translation>
    </message>
    <message>
        <source>This room already exists!</source>
        <translation>¡Esta habitación ya existe!</translation>
    </message>
</context>
<context>
    <name>DialogMailMessage</name>
    <message>
        <source>E-Mail</source>
        <translation>Correo electrónico</translation>
    </message>
</context>
<context>
    <name>DialogNewAVReceiver</name>
    <message>
        <source>Add an A/V Receiver</source>
        <translation>Añadir un receptor A/V</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Type of A/V Receiver:</source>
        <translation>Tipo de receptor A/V:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Please enter a name for this item..</source>
        <translation>Introduzca un nombre para este elemento..</translation>
    </message>
</context>
<context>
    <name>DialogNewAnalog</name>
    <message>
        <source>New IO...</source>
        <translation>Nueva E/S...</translation>
    </message>
    <message>
        <source>Create a new analog Wago Item</source>
        <translation>Crear un nuevo elemento analógico Wago</translation>
    </message>
    <message>
        <source>Item Name :</source>
        <translation>Nombre del elemento:</translation>
    </message>
    <message>
        <source>Variable :</source>
        <translation>Variable:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Max Wago value :</source>
        <translation>Valor Wago máximo:</translation>
    </message>
    <message>
        <source>Max displayed value</source>
        <translation>Valor mostrado máximo</translation>
    </message>
    <message>
        <source>Please enter the name of the item, and the number of the variable (Wago input or Output). You can then specify the conversion values as defined in the Wago&apos;s documentation of the module. The Wago module 750-467 processes signals of a standard 0–10V range. The documentation give a min/max value of 0-32761. The unit will be used for the display.</source>
        <translation>Introduzca el nombre del elemento y el número de la variable (entrada o salida Wago). Después puede indicar los valores de conversión definidos en la documentación Wago del módulo. El módulo Wago 750-467 procesa señales del rango estándar 0–10 V. La documentación da un valor mín./máx. de 0-32761. La unidad se usa para la visualización.</translation>
    </message>
    <message>
        <source>Please enter a name for this item..</source>
        <translation>Introduzca un nombre para este elemento..</translation>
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
        <translation>Nuevo reproductor de audio</translation>
    </message>
    <message>
        <source>Item name :</source>
        <translation>Nombre del elemento:</translation>
    </message>
    <message>
        <source>Squeezebox</source>
        <translation>Squeezebox</translation>
    </message>
    <message>
        <source>Roon Player</source>
        <translation>Reproductor Roon</translation>
    </message>
    <message>
        <source>Logitech Media Server IP address:</source>
        <translation>Dirección IP del Logitech Media Server:</translation>
    </message>
    <message>
        <source>MAC address of the Squeezebox :</source>
        <translation>Dirección MAC de la Squeezebox:</translation>
    </message>
    <message>
        <source>Detect...</source>
        <translation>Detectar...</translation>
    </message>
    <message>
        <source>Please enter the IP address of Logitech Media Server and the ID of the Squeezebox. The MAC address can be found in the &amp;quot;Settings&amp;quot; menu of Squeezebox Server int the tab Informations.</source>
        <translation>Introduzca la dirección IP del Logitech Media Server y el ID de la Squeezebox. La dirección MAC se encuentra en el menú &amp;quot;Ajustes&amp;quot; del Squeezebox Server, pestaña Información.</translation>
    </message>
    <message>
        <source>Roon Zone ID :</source>
        <translation>ID de zona Roon:</translation>
    </message>
    <message>
        <source>You can find the Roon Zone ID of your player using &lt;span style=&quot;font-style:normal;&quot;&gt;%1&lt;/span&gt; directly on the Havrel Server.</source>
        <translation>Puede obtener el ID de zona Roon de su reproductor con &lt;span style=&quot;font-style:normal;&quot;&gt;%1&lt;/span&gt; directamente en el Havrel Server.</translation>
    </message>
    <message>
        <source>Please enter a name for this item..</source>
        <translation>Introduzca un nombre para este elemento..</translation>
    </message>
    <message>
        <source>Please enter valid Roon Zone ID</source>
        <translation>Introduzca un ID de zona Roon válido</translation>
    </message>
    <message>
        <source>Please enter valid Squeezebox ID</source>
        <translation>Introduzca un ID de Squeezebox válido</translation>
    </message>
</context>
<context>
    <name>DialogNewCamera</name>
    <message>
        <source>IP Address :</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>Camera Number :</source>
        <translation>Número de cámara:</translation>
    </message>
    <message>
        <source>Model :</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>UP Address :</source>
        <translation>Dirección IP:</translation>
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
        <translation>URL del DSM:</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Camera ID :</source>
        <translation>ID de la cámara:</translation>
    </message>
    <message>
        <source>port :</source>
        <translation>puerto:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>New Camera ...</source>
        <translation>Nueva cámara ...</translation>
    </message>
    <message>
        <source>Create a new Camera Item</source>
        <translation>Crear una nueva cámara</translation>
    </message>
    <message>
        <source>Camera name :</source>
        <translation>Nombre de la cámara:</translation>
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
        <translation>MJPEG estándar</translation>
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
        <translation>El número de cámara selecciona el canal de un codificador de vídeo Axis. Puede ser 1, 2, 3, 4 o quad; en ese caso se muestran las 4 cámaras a la vez.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Please enter a name for this item..</source>
        <translation>Introduzca un nombre para este elemento..</translation>
    </message>
    <message>
        <source>Havrel Installer</source>
        <translation>Havrel Installer</translation>
    </message>
    <message>
        <source>Failed to get api to login</source>
        <translation>No se pudo obtener la API de inicio de sesión</translation>
    </message>
    <message>
        <source>Failed to login</source>
        <translation>Error al iniciar sesión</translation>
    </message>
    <message>
        <source>Failed to get api to list cameras</source>
        <translation>No se pudo obtener la API de la lista de cámaras</translation>
    </message>
    <message>
        <source>Failed to list cameras
Details: %1</source>
        <translation>No se pudieron listar las cámaras
Detalles: %1</translation>
    </message>
</context>
<context>
    <name>DialogNewDali</name>
    <message>
        <source>New DALI/DMX item...</source>
        <translation>Nuevo elemento DALI/DMX...</translation>
    </message>
    <message>
        <source>Create a new DALI/DMX item</source>
        <translation>Crear un nuevo elemento DALI/DMX</translation>
    </message>
    <message>
        <source>DALI Light</source>
        <translation>Luz DALI</translation>
    </message>
    <message>
        <source>DMX Light</source>
        <translation>Luz DMX</translation>
    </message>
    <message>
        <source>Item name :</source>
        <translation>Nombre del elemento:</translation>
    </message>
    <message>
        <source>Group Address</source>
        <translation>Dirección de grupo</translation>
    </message>
    <message>
        <source>DALI Address</source>
        <translation>Dirección DALI</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encender</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Fade duration :</source>
        <translation>Duración del fundido:</translation>
    </message>
    <message>
        <source>Please enter the name of the item and the address of the DALI device. For a DALI group, check the case &amp;quot;Group Address&amp;quot; and enter the group address in the &lt;b&gt;DALI address&lt;/b&gt; inputbox.</source>
        <translation>Introduzca el nombre del elemento y la dirección del dispositivo DALI. Para un grupo DALI, marque la casilla &amp;quot;Dirección de grupo&amp;quot; e introduzca la dirección del grupo en el campo &lt;b&gt;Dirección DALI&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Please enter a name for this item..</source>
        <translation>Introduzca un nombre para este elemento..</translation>
    </message>
</context>
<context>
    <name>DialogNewDaliRGB</name>
    <message>
        <source>New DALI RGB Item ...</source>
        <translation>Nuevo elemento DALI RGB ...</translation>
    </message>
    <message>
        <source>Create a new DALI/DMX RGB Item.</source>
        <translation>Crear un nuevo elemento DALI/DMX RGB.</translation>
    </message>
    <message>
        <source>DALI Light</source>
        <translation>Luz DALI</translation>
    </message>
    <message>
        <source>DMX Light</source>
        <translation>Luz DMX</translation>
    </message>
    <message>
        <source>Item name :</source>
        <translation>Nombre del elemento:</translation>
    </message>
    <message>
        <source>Fade duration :</source>
        <translation>Duración del fundido:</translation>
    </message>
    <message>
        <source>Group Address (Red)</source>
        <translation>Dirección de grupo (Rojo)</translation>
    </message>
    <message>
        <source>DALI Address (Red)</source>
        <translation>Dirección DALI (Rojo)</translation>
    </message>
    <message>
        <source>Group Address (Green)</source>
        <translation>Dirección de grupo (Verde)</translation>
    </message>
    <message>
        <source>DALI Address (Green)</source>
        <translation>Dirección DALI (Verde)</translation>
    </message>
    <message>
        <source>Group Address (Blue)</source>
        <translation>Dirección de grupo (Azul)</translation>
    </message>
    <message>
        <source>DALI Address (Blue)</source>
        <translation>Dirección DALI (Azul)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encender</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Please enter the name of the item and the addresses of the DALI devices. For DALI group, check the case &amp;quot;Group Address&amp;quot; and enter the group address in the respective inputboxes.</source>
        <translation>Introduzca el nombre del elemento y las direcciones de los dispositivos DALI. Para un grupo DALI, marque la casilla &amp;quot;Dirección de grupo&amp;quot; e introduzca la dirección del grupo en el campo correspondiente.</translation>
    </message>
    <message>
        <source>Please enter a name for this item..</source>
        <translation>Introduzca un nombre para este elemento..</translation>
    </message>
</context>
<context>
    <name>DialogNewDevice</name>
    <message>
        <source>New device from a template</source>
        <translation>Nuevo dispositivo a partir de una plantilla</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Plantilla:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>No device template is available in this installer.</source>
        <translation>No hay ninguna plantilla de dispositivo en este instalador.</translation>
    </message>
    <message>
        <source>No IO of this project fits: create it first.</source>
        <translation>Ninguna IO de este proyecto encaja: créela primero.</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Vínculo: %1</translation>
    </message>
    <message>
        <source>Parameter: %1</source>
        <translation>Parámetro: %1</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Choose an IO</source>
        <translation>Elija una IO</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>The device could not be created.</source>
        <translation>No se pudo crear el dispositivo.</translation>
    </message>
    <message>
        <source>Device created</source>
        <translation>Dispositivo creado</translation>
    </message>
    <message>
        <source>%1 is created. Its setup needs a few more steps:</source>
        <translation>%1 está creado. Su puesta en marcha necesita unos pasos más:</translation>
    </message>
</context>
<context>
    <name>DialogNewInternal</name>
    <message>
        <source>New Internal variable</source>
        <translation>Nueva variable interna</translation>
    </message>
    <message>
        <source>Create a new Internal variable</source>
        <translation>Crear una nueva variable interna</translation>
    </message>
    <message>
        <source>Item Name :</source>
        <translation>Nombre del elemento:</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Booleano</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entero</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Value :</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Modo de edición</translation>
    </message>
    <message>
        <source>Automatically save the value</source>
        <translation>Guardar el valor automáticamente</translation>
    </message>
    <message>
        <source>Please enter a name for this item..</source>
        <translation>Introduzca un nombre para este elemento..</translation>
    </message>
</context>
<context>
    <name>DialogNewRemoteUIRelay</name>
    <message>
        <source>New Relay Output</source>
        <translation>Nueva salida de relé</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Relay #1</source>
        <translation>Relé n.º 1</translation>
    </message>
    <message>
        <source>Remote UI device:</source>
        <translation>Panel mural:</translation>
    </message>
    <message>
        <source>Relay number:</source>
        <translation>Número de relé:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>Boiler</source>
        <translation>Calentador de agua</translation>
    </message>
    <message>
        <source>Heater</source>
        <translation>Calefactor</translation>
    </message>
    <message>
        <source>Outlet</source>
        <translation>Enchufe</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Bomba</translation>
    </message>
    <message>
        <source>No Remote UI device found. Add one first.</source>
        <translation>No se encontró ningún panel mural. Añada uno primero.</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>El nombre no puede estar vacío</translation>
    </message>
    <message>
        <source>No Remote UI device available</source>
        <translation>No hay ningún panel mural disponible</translation>
    </message>
</context>
<context>
    <name>DialogNewRoom</name>
    <message>
        <source>New Room...</source>
        <translation>Nueva habitación...</translation>
    </message>
    <message>
        <source>Add a new room</source>
        <translation>Añadir una nueva habitación</translation>
    </message>
    <message>
        <source>Room name:</source>
        <translation>Nombre de la habitación:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please give a room name and select the wanted room type from the right list.&lt;/p&gt;&lt;p&gt;The room type correspond to the category in which the room will be found.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Escriba un nombre de habitación y seleccione el tipo de habitación deseado en la lista de la derecha.&lt;/p&gt;&lt;p&gt;El tipo de habitación corresponde a la categoría en la que se encontrará la habitación.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Room type:</source>
        <translation>Tipo de habitación:</translation>
    </message>
    <message>
        <source>Living room</source>
        <translation>Salón</translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation>Cocina</translation>
    </message>
    <message>
        <source>Bedroom</source>
        <translation>Dormitorio</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Despacho</translation>
    </message>
    <message>
        <source>Dining room</source>
        <translation>Comedor</translation>
    </message>
    <message>
        <source>Cellar</source>
        <translation>Sótano</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>Garaje</translation>
    </message>
    <message>
        <source>Outside / Garden</source>
        <translation>Exterior / Jardín</translation>
    </message>
    <message>
        <source>Bathroom / WC</source>
        <translation>Baño / WC</translation>
    </message>
    <message>
        <source>Corridor / Hall</source>
        <translation>Pasillo / Vestíbulo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A room with this name already exists! Please use an other one...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;¡Ya existe una habitación con este nombre! Elija otro...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please give a valid room name...</source>
        <translation>Escriba un nombre de habitación válido...</translation>
    </message>
</context>
<context>
    <name>DialogNewRule</name>
    <message>
        <source>New Rule</source>
        <translation>Nueva regla</translation>
    </message>
    <message>
        <source>Add a new rule</source>
        <translation>Añadir una nueva regla</translation>
    </message>
    <message>
        <source>Rule name:</source>
        <translation>Nombre de la regla:</translation>
    </message>
    <message>
        <source>Rule type:</source>
        <translation>Tipo de regla:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A rule already exists with that name! Please change it...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;¡Ya existe una regla con ese nombre! Cámbielo...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please give a valid rule name...</source>
        <translation>Escriba un nombre de regla válido...</translation>
    </message>
</context>
<context>
    <name>DialogNewScenario</name>
    <message>
        <source>New scenario...</source>
        <translation>Nuevo escenario...</translation>
    </message>
    <message>
        <source>Add a new Scenario item</source>
        <translation>Añadir un nuevo escenario</translation>
    </message>
    <message>
        <source>Item name:</source>
        <translation>Nombre del elemento:</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>A scenario item is like a virtual button displayed on all user interfaces. That particular button is able to start some rules when it is activated.</source>
        <translation>Un escenario es como un botón virtual mostrado en todas las interfaces de usuario. Ese botón puede iniciar reglas cuando se activa.</translation>
    </message>
    <message>
        <source>One can also use those to do &amp;quot;programs&amp;quot; by calling the &amp;quot;true&amp;quot; action of the scenario in a rule.</source>
        <translation>También se pueden usar para hacer &amp;quot;programas&amp;quot; llamando a la acción &amp;quot;true&amp;quot; del escenario en una regla.</translation>
    </message>
    <message>
        <source>Please give a valid item name...</source>
        <translation>Introduzca un nombre de elemento válido...</translation>
    </message>
</context>
<context>
    <name>DialogNewTemp</name>
    <message>
        <source>New temperature sensor</source>
        <translation>Nuevo sensor de temperatura</translation>
    </message>
    <message>
        <source>Add a new Wago temperature item</source>
        <translation>Añadir un nuevo elemento de temperatura Wago</translation>
    </message>
    <message>
        <source>Item name:</source>
        <translation>Nombre del elemento:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Please enter a valid name and the temperature sensor address.</source>
        <translation>Introduzca un nombre válido y la dirección del sensor de temperatura.</translation>
    </message>
    <message>
        <source>Please give a valid item name...</source>
        <translation>Introduzca un nombre de elemento válido...</translation>
    </message>
</context>
<context>
    <name>DialogNewTime</name>
    <message>
        <source>New time variable</source>
        <translation>Nueva variable de tiempo</translation>
    </message>
    <message>
        <source>Add a new time item</source>
        <translation>Añadir un nuevo elemento de tiempo</translation>
    </message>
    <message>
        <source>Item name:</source>
        <translation>Nombre del elemento:</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/Hora</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Time Range</source>
        <translation>Franja horaria</translation>
    </message>
    <message>
        <source>Only time :</source>
        <translation>Solo hora:</translation>
    </message>
    <message>
        <source>Date and time :</source>
        <translation>Fecha y hora:</translation>
    </message>
    <message>
        <source>d MMMM yyyy HH:mm:ss</source>
        <translation>d MMMM yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>Timer duration :</source>
        <translation>Duración del temporizador:</translation>
    </message>
    <message>
        <source>HH:mm:ss.zzz</source>
        <translation>HH:mm:ss.zzz</translation>
    </message>
    <message>
        <source>Auto start timer at boot</source>
        <translation>Iniciar el temporizador al arrancar</translation>
    </message>
    <message>
        <source>Auto restart the timer after it expires</source>
        <translation>Reiniciar el temporizador cuando expire</translation>
    </message>
    <message>
        <source>You can configure the time ranges by selecting the newly created TimeRange item, and go to &amp;quot;Configure time ranges&amp;quot; in the right click menu.</source>
        <translation>Puede configurar las franjas horarias seleccionando el elemento de franja horaria recién creado y eligiendo &amp;quot;Configurar franjas horarias&amp;quot; en el menú contextual.</translation>
    </message>
    <message>
        <source>Please give a valid item name...</source>
        <translation>Introduzca un nombre de elemento válido...</translation>
    </message>
</context>
<context>
    <name>DialogNewVolet</name>
    <message>
        <source>New shutter...</source>
        <translation>Nueva persiana...</translation>
    </message>
    <message>
        <source>Add a Wago Shutter item</source>
        <translation>Añadir una persiana Wago</translation>
    </message>
    <message>
        <source>Item name :</source>
        <translation>Nombre del elemento:</translation>
    </message>
    <message>
        <source>&quot;Smart&quot; shutter</source>
        <translation>Persiana &quot;Smart&quot;</translation>
    </message>
    <message>
        <source>Impulse shutter</source>
        <translation>Persiana por impulsos</translation>
    </message>
    <message>
        <source>841/849/881</source>
        <translation>841/849/881</translation>
    </message>
    <message>
        <source>Up address:</source>
        <translation>Dirección de subida:</translation>
    </message>
    <message>
        <source>Down address:</source>
        <translation>Dirección de bajada:</translation>
    </message>
    <message>
        <source>Down duration (sec.):</source>
        <translation>Duración de bajada (s):</translation>
    </message>
    <message>
        <source>Give a name and the up/down address of the shutter.</source>
        <translation>Indique un nombre y las direcciones de subida y bajada de la persiana.</translation>
    </message>
    <message>
        <source>Please give a valid item name...</source>
        <translation>Introduzca un nombre de elemento válido...</translation>
    </message>
    <message>
        <source>Up duration (sec.) :</source>
        <translation>Duración de subida (s):</translation>
    </message>
    <message>
        <source>Duration (sec.) :</source>
        <translation>Duración (s):</translation>
    </message>
</context>
<context>
    <name>DialogNewWago</name>
    <message>
        <source>Ok, next</source>
        <translation>Aceptar, siguiente</translation>
    </message>
    <message>
        <source>Add Wago item</source>
        <translation>Añadir elemento Wago</translation>
    </message>
    <message>
        <source>Add a new Wago IO</source>
        <translation>Añadir una nueva E/S Wago</translation>
    </message>
    <message>
        <source>Item name :</source>
        <translation>Nombre del elemento:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Normal switch</source>
        <translation>Interruptor normal</translation>
    </message>
    <message>
        <source>Triple click switch</source>
        <translation>Interruptor de triple clic</translation>
    </message>
    <message>
        <source>Long press switch</source>
        <translation>Interruptor de pulsación larga</translation>
    </message>
    <message>
        <source>Veuillez entrer un nom d&apos;élément, ainsi que donner le numéro de la variable (entrée ou sortie Wago).</source>
        <translation>Introduzca un nombre de elemento y el número de la variable (entrada o salida Wago).</translation>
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
        <translation>Indique si la E/S está conectada a un bus KNX.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Switch ON</source>
        <translation>Encender</translation>
    </message>
    <message>
        <source>Switch OFF</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>You can try an output by enterring its address and click on the buttons.</source>
        <translation>Puede probar una salida introduciendo su dirección y pulsando los botones.</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Detectar</translation>
    </message>
    <message>
        <source>Stop...</source>
        <translation>Detener...</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Detección</translation>
    </message>
    <message>
        <source>Click the button to start automatic detection of the input switch.</source>
        <translation>Pulse el botón para iniciar la detección automática del interruptor de entrada.</translation>
    </message>
    <message>
        <source>Please give a valid item name...</source>
        <translation>Introduzca un nombre de elemento válido...</translation>
    </message>
</context>
<context>
    <name>DialogNewWebIO</name>
    <message>
        <source>New Web IO</source>
        <translation>Nueva E/S web</translation>
    </message>
    <message>
        <source>Create a new Web Light</source>
        <translation>Crear una nueva luz web</translation>
    </message>
    <message>
        <source>Create a new Web RGB Light</source>
        <translation>Crear una nueva luz RGB web</translation>
    </message>
    <message>
        <source>Create a new Web Temperature Input</source>
        <translation>Crear una nueva entrada de temperatura web</translation>
    </message>
    <message>
        <source>Create a new Web String Input</source>
        <translation>Crear una nueva entrada de texto web</translation>
    </message>
    <message>
        <source>Create a new Web String Output</source>
        <translation>Crear una nueva salida de texto web</translation>
    </message>
    <message>
        <source>Create a new Web Analog Input</source>
        <translation>Crear una nueva entrada analógica web</translation>
    </message>
    <message>
        <source>Create a new Web Analog Output</source>
        <translation>Crear una nueva salida analógica web</translation>
    </message>
    <message>
        <source>Item Name :</source>
        <translation>Nombre del elemento:</translation>
    </message>
    <message>
        <source>IO Type</source>
        <translation>Tipo de E/S</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>Light RGB</source>
        <translation>Luz RGB</translation>
    </message>
    <message>
        <source>Temperature Sensor</source>
        <translation>Sensor de temperatura</translation>
    </message>
    <message>
        <source>Analog Value Input</source>
        <translation>Entrada de valor analógico</translation>
    </message>
    <message>
        <source>Analog Value Output</source>
        <translation>Salida de valor analógico</translation>
    </message>
    <message>
        <source>String Input</source>
        <translation>Entrada de texto</translation>
    </message>
    <message>
        <source>String Output</source>
        <translation>Salida de texto</translation>
    </message>
    <message>
        <source>Url :</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Path :</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <source>Frequency :</source>
        <translation>Frecuencia:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Value on :</source>
        <translation>Valor encendido:</translation>
    </message>
    <message>
        <source>Value off :</source>
        <translation>Valor apagado:</translation>
    </message>
    <message>
        <source>Path is the place where the value is read in the downloaded data, for example in a json file it can be : weather/temperature. Value will be temperature field of the weather object. In case of array in a json file, you can use [nth] in the path. For example weather/[5]/temperature will be the temperature field of the 5th item of the weather array.</source>
        <translation>La ruta indica dónde se lee el valor en los datos descargados, por ejemplo en un archivo json: weather/temperature. El valor será el campo temperature del objeto weather. En caso de una matriz en un archivo json, puede usar [n] en la ruta. Por ejemplo, weather/[5]/temperature será el campo temperature del 5.º elemento de la matriz weather.</translation>
    </message>
    <message>
        <source>Please enter a valid name</source>
        <translation>Introduzca un nombre válido</translation>
    </message>
    <message>
        <source>Please enter a valid URL</source>
        <translation>Introduzca una URL válida</translation>
    </message>
    <message>
        <source>Please enter a valid Path</source>
        <translation>Introduzca una ruta válida</translation>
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
        <translation>Recuperar la configuración...</translation>
    </message>
    <message>
        <source>Havrel Server IP Address :</source>
        <translation>Dirección IP del servidor Havrel:</translation>
    </message>
    <message>
        <source>Remove saved login</source>
        <translation>Eliminar el inicio de sesión guardado</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Credenciales</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>Admin password:</source>
        <translation>Contraseña de administrador:</translation>
    </message>
    <message>
        <source>Kept in memory until you quit Havrel Installer, never saved</source>
        <translation>Se guarda en memoria hasta cerrar Havrel Installer, nunca se almacena</translation>
    </message>
    <message>
        <source>Only if this box has an admin password</source>
        <translation>Solo si este equipo tiene contraseña de administrador</translation>
    </message>
    <message>
        <source>Failed to connect!
Please check your credentials.
HTTP error: </source>
        <translation>¡Error de conexión!
Compruebe sus credenciales.
Error HTTP: </translation>
    </message>
    <message>
        <source>The server answer has no io.xml or rules.xml.</source>
        <translation>La respuesta del servidor no contiene io.xml ni rules.xml.</translation>
    </message>
    <message>
        <source>The server refused the request:
%1</source>
        <translation>El servidor ha rechazado la solicitud:
%1</translation>
    </message>
    <message>
        <source>Failed to load config files!</source>
        <translation>¡No se pudieron cargar los archivos de configuración!</translation>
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
        <translation>Este comando no puede abrir su ventana (%1): falta en esta compilación del programa.</translation>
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
    <message>
        <source>Wago PLC FTP password:</source>
        <translation>Contraseña FTP del PLC Wago:</translation>
    </message>
</context>
<context>
    <name>DialogRemoteUI</name>
    <message>
        <source>New Remote UI</source>
        <translation>Nuevo panel mural</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Provisioning code</source>
        <translation>Código de aprovisionamiento</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
</context>
<context>
    <name>DialogRemoteUIEditor</name>
    <message>
        <source>QML Load Error</source>
        <translation>Error al cargar QML</translation>
    </message>
    <message>
        <source>Failed to load QML:

%1</source>
        <translation>No se pudo cargar el QML:

%1</translation>
    </message>
    <message>
        <source>Validation Error</source>
        <translation>Error de validación</translation>
    </message>
    <message>
        <source>All IO widgets must have an IO linked.

Page %1 contains a widget at position (%2, %3) without an IO.

Please link an IO to all widgets before saving.</source>
        <translation>Todos los widgets de E/S deben tener una E/S vinculada.

La página %1 contiene un widget sin E/S en la posición (%2, %3).

Vincule una E/S a todos los widgets antes de guardar.</translation>
    </message>
</context>
<context>
    <name>DialogSaveOnline</name>
    <message>
        <source>Send configuration...</source>
        <translation>Enviar la configuración...</translation>
    </message>
    <message>
        <source>Havrel Server IP address :</source>
        <translation>Dirección IP del servidor Havrel:</translation>
    </message>
    <message>
        <source>Remove saved login</source>
        <translation>Eliminar el inicio de sesión guardado</translation>
    </message>
    <message>
        <source>Connect through the Havrel remote access service</source>
        <translation>Conectar mediante el servicio de acceso remoto de Havrel</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Credenciales</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>Admin password:</source>
        <translation>Contraseña de administrador:</translation>
    </message>
    <message>
        <source>Kept in memory until you quit Havrel Installer, never saved</source>
        <translation>Se guarda en memoria hasta cerrar Havrel Installer, nunca se almacena</translation>
    </message>
    <message>
        <source>Only if this box has an admin password</source>
        <translation>Solo si este equipo tiene contraseña de administrador</translation>
    </message>
    <message>
        <source>Do you want to upload this configuration to Havrel Server at address %1?</source>
        <translation>¿Desea enviar esta configuración al servidor Havrel en la dirección %1?</translation>
    </message>
    <message>
        <source>Failed to connect!
Please check your credentials.
HTTP error: </source>
        <translation>¡Error de conexión!
Compruebe sus credenciales.
Error HTTP: </translation>
    </message>
    <message>
        <source>The server refused the request:
%1</source>
        <translation>El servidor ha rechazado la solicitud:
%1</translation>
    </message>
    <message>
        <source>Error when loading config files!</source>
        <translation>¡Error al cargar los archivos de configuración!</translation>
    </message>
    <message>
        <source>The project file %1 cannot be read: nothing was sent to the server.</source>
        <translation>No se puede leer el archivo de proyecto %1: no se ha enviado nada al servidor.</translation>
    </message>
    <message>
        <source>This server is too old to store devices: update havrel_server, or remove the devices from this project.</source>
        <translation>Este servidor es demasiado antiguo para guardar dispositivos: actualice havrel_server o quite los dispositivos de este proyecto.</translation>
    </message>
    <message numerus="yes">
        <source>This will delete %n device(s) on the server: %1

Continue?</source>
        <translation>
            <numerusform>Esto eliminará %n dispositivo del servidor: %1

¿Continuar?</numerusform>
            <numerusform>Esto eliminará %n dispositivos del servidor: %1

¿Continuar?</numerusform>
        </translation>
    </message>
    <message>
        <source>Configuration successfully uploaded.</source>
        <translation>Configuración enviada correctamente.</translation>
    </message>
    <message>
        <source>The server refused the configuration:
%1</source>
        <translation>El servidor ha rechazado la configuración:
%1</translation>
    </message>
</context>
<context>
    <name>DialogScriptEditor</name>
    <message>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Script Editor</source>
        <translation>Editor de scripts</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The script returns &quot;true&quot;</source>
        <translation>El script devuelve &quot;true&quot;</translation>
    </message>
    <message>
        <source>The script returns &quot;false&quot;</source>
        <translation>El script devuelve &quot;false&quot;</translation>
    </message>
    <message>
        <source>The script was successfully executed.</source>
        <translation>El script se ejecutó correctamente.</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
</context>
<context>
    <name>DialogWagoFirmwareUpdate</name>
    <message>
        <source>Wago PLC firmware upgrade</source>
        <translation>Actualización del firmware del PLC Wago</translation>
    </message>
    <message>
        <source>Wago PLC Update</source>
        <translation>Actualización del PLC Wago</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Va a actualizar su PLC con el software Havrel más reciente. Esta actualización solo está disponible para PLC Wago (750-841/750-849/750-881).&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-style:italic; color:#8b0000;&quot;&gt;¡Atención!&lt;/span&gt; El PLC se borrará por completo. Tendrá que volver a cargar la configuración de emergencia después de la actualización.&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-style:italic; color:#8b0000;&quot;&gt;¡Atención!&lt;/span&gt; Al actualizar un PLC 750-849 en una instalación KNX, es necesario reinstalar por completo el enlace KNX desde ETS (archivo .SYM_XML).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start update</source>
        <translation>Iniciar la actualización</translation>
    </message>
    <message>
        <source>The PLC model is not known, so no boot project can be chosen for it. Connect to the PLC first, or choose the boot project files yourself.</source>
        <translation>Se desconoce el modelo del PLC, por lo que no se puede elegir un proyecto de arranque. Conéctese primero al PLC o elija usted mismo los archivos del proyecto de arranque.</translation>
    </message>
    <message>
        <source>No boot project is available for the PLC model %1. Choose the boot project files yourself.</source>
        <translation>No hay ningún proyecto de arranque disponible para el modelo de PLC %1. Elija usted mismo los archivos del proyecto de arranque.</translation>
    </message>
    <message>
        <source>No check file was chosen for the boot project %1.</source>
        <translation>No se ha elegido ningún archivo de comprobación para el proyecto de arranque %1.</translation>
    </message>
    <message>
        <source>Cannot read the file %1:
%2</source>
        <translation>No se puede leer el archivo %1:
%2</translation>
    </message>
</context>
<context>
    <name>DialogZigbee2mqtt</name>
    <message>
        <source>Zigbee2mqtt discovery</source>
        <translation>Detección de Zigbee2mqtt</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Load demo</source>
        <translation>Cargar demostración</translation>
    </message>
    <message>
        <source>Open zigbee2mqtt json file</source>
        <translation>Abrir un archivo JSON de zigbee2mqtt</translation>
    </message>
    <message>
        <source>JSON files (*.*)</source>
        <translation>Archivos JSON (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not open json file</source>
        <translation>No se pudo abrir el archivo JSON</translation>
    </message>
    <message>
        <source>Please select a device</source>
        <translation>Seleccione un dispositivo</translation>
    </message>
    <message>
        <source>Please select a parameter from a device, not the full device item</source>
        <translation>Seleccione un parámetro de un dispositivo, no el dispositivo completo</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Select action from device:</source>
        <translation>Seleccione la acción del dispositivo:</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
</context>
<context>
    <name>DriveList</name>
    <message>
        <source>%1 gave no answer within %2 s.</source>
        <translation>%1 no respondió en %2 s.</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly.</source>
        <translation>%1 se detuvo de forma inesperada.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 terminó con el estado %2.</translation>
    </message>
</context>
<context>
    <name>EsphomeDiscovery</name>
    <message>
        <source>Two setpoints (target_temperature_low and _high).</source>
        <translation>Dos consignas (target_temperature_low y _high).</translation>
    </message>
    <message>
        <source>One setpoint (target_temperature).</source>
        <translation>Una consigna (target_temperature).</translation>
    </message>
    <message>
        <source>Its mode was not read: modes, fan and swing are left as they are.</source>
        <translation>No se leyó su modo: los modos, el ventilador y la oscilación se quedan como están.</translation>
    </message>
    <message>
        <source>Mode read: %1.</source>
        <translation>Modo leído: %1.</translation>
    </message>
    <message>
        <source>Modes: %1.</source>
        <translation>Modos: %1.</translation>
    </message>
    <message>
        <source>Fan modes: %1.</source>
        <translation>Modos de ventilador: %1.</translation>
    </message>
    <message>
        <source>Swing modes: %1.</source>
        <translation>Modos de oscilación: %1.</translation>
    </message>
    <message>
        <source>Setpoint from %1 to %2 °C.</source>
        <translation>Consigna de %1 a %2 °C.</translation>
    </message>
    <message>
        <source>Not offered by this template: %1.</source>
        <translation>No ofrecido por esta plantilla: %1.</translation>
    </message>
</context>
<context>
    <name>EsptoolRelease</name>
    <message>
        <source>No esptool build exists for this platform (%1).</source>
        <translation>No existe ninguna compilación de esptool para esta plataforma (%1).</translation>
    </message>
    <message>
        <source>Release %1 gives no HTTPS download URL for %2.</source>
        <translation>La versión %1 no da ninguna dirección de descarga HTTPS para %2.</translation>
    </message>
    <message>
        <source>GitHub gives no SHA-256 digest for %1 (release %2): refusing to download an unverifiable file.</source>
        <translation>GitHub no da ningún resumen SHA-256 para %1 (versión %2): no se descarga un archivo no verificable.</translation>
    </message>
    <message>
        <source>GitHub gives an unexpected size for %1 (release %2): refusing to download it.</source>
        <translation>GitHub da un tamaño inesperado para %1 (versión %2): no se descarga.</translation>
    </message>
    <message>
        <source>No esptool build for this platform (%1) in the latest releases.</source>
        <translation>No hay ninguna compilación de esptool para esta plataforma (%1) en las últimas versiones.</translation>
    </message>
</context>
<context>
    <name>FirmwareManager</name>
    <message>
        <source>Cannot create temporary directory.</source>
        <translation>No se puede crear el directorio temporal.</translation>
    </message>
    <message>
        <source>Cannot open firmware ZIP file.</source>
        <translation>No se puede abrir el archivo ZIP del firmware.</translation>
    </message>
    <message>
        <source>Cannot unpack the firmware ZIP file: it is damaged, too large or holds unsafe entries.</source>
        <translation>No se puede descomprimir el archivo ZIP del firmware: está dañado, es demasiado grande o contiene entradas inseguras.</translation>
    </message>
    <message>
        <source>Firmware ZIP does not contain manifest.json.</source>
        <translation>El archivo ZIP del firmware no contiene manifest.json.</translation>
    </message>
    <message>
        <source>manifest.json parse error: %1</source>
        <translation>Error al leer manifest.json: %1</translation>
    </message>
    <message>
        <source>Unsupported firmware manifest version: %1</source>
        <translation>Versión del manifiesto de firmware no admitida: %1</translation>
    </message>
    <message>
        <source>This firmware is for board &quot;%1&quot;, but you selected board &quot;%2&quot;.</source>
        <translation>Este firmware es para la placa «%1», pero ha elegido la placa «%2».</translation>
    </message>
    <message>
        <source>Unsafe file name in manifest.json: %1</source>
        <translation>Nombre de archivo inseguro en manifest.json: %1</translation>
    </message>
    <message>
        <source>Missing binary file: %1</source>
        <translation>Falta el archivo binario: %1</translation>
    </message>
    <message>
        <source>Checksum mismatch for %1. Firmware may be corrupted.</source>
        <translation>La suma de comprobación de %1 no coincide. El firmware puede estar dañado.</translation>
    </message>
</context>
<context>
    <name>FlashToolManager</name>
    <message>
        <source>The previous tool is in %1 and could not be put back into %2.</source>
        <translation>La herramienta anterior está en %1 y no se pudo devolver a %2.</translation>
    </message>
    <message>
        <source>Cannot replace the installed tool in %1</source>
        <translation>No se puede reemplazar la herramienta instalada en %1</translation>
    </message>
    <message>
        <source>Cannot install the tool into %1</source>
        <translation>No se puede instalar la herramienta en %1</translation>
    </message>
    <message>
        <source>Cannot install the tool into %1, and the previous one could not be put back: it is in %2.</source>
        <translation>No se puede instalar la herramienta en %1 y la anterior no se pudo restaurar: está en %2.</translation>
    </message>
    <message>
        <source>%1 is not a GitHub repository</source>
        <translation>%1 no es un repositorio de GitHub</translation>
    </message>
    <message>
        <source>GitHub refused the request (HTTP %1): the API rate limit is probably reached, try again later.</source>
        <translation>GitHub rechazó la solicitud (HTTP %1): probablemente se alcanzó el límite de la API, inténtelo más tarde.</translation>
    </message>
    <message>
        <source>Cannot query GitHub releases: %1</source>
        <translation>No se pueden consultar las versiones de GitHub: %1</translation>
    </message>
    <message>
        <source>Unexpected answer from the GitHub releases API.</source>
        <translation>Respuesta inesperada de la API de versiones de GitHub.</translation>
    </message>
    <message>
        <source>Automatic download is not supported for %1</source>
        <translation>La descarga automática no está disponible para %1</translation>
    </message>
    <message>
        <source>Cannot clear the staging folder %1</source>
        <translation>No se puede vaciar la carpeta de preparación %1</translation>
    </message>
    <message>
        <source>Refusing the unsafe asset name %1</source>
        <translation>Se rechaza el nombre de archivo inseguro %1</translation>
    </message>
    <message>
        <source>Checksum mismatch for %1: the download does not match the digest published by GitHub.</source>
        <translation>La suma de verificación de %1 no coincide: la descarga no corresponde al resumen publicado por GitHub.</translation>
    </message>
    <message>
        <source>Checksum mismatch for %1: the download does not match the configured digest.</source>
        <translation>La suma de verificación de %1 no coincide: la descarga no corresponde al resumen configurado.</translation>
    </message>
    <message>
        <source>Cannot extract %1</source>
        <translation>No se puede extraer %1</translation>
    </message>
    <message>
        <source>Cannot write the tool version file</source>
        <translation>No se puede escribir el archivo de versión de la herramienta</translation>
    </message>
    <message>
        <source>No direct download URL for tool: %1</source>
        <translation>No hay una dirección de descarga directa para la herramienta: %1</translation>
    </message>
</context>
<context>
    <name>FormActionMail</name>
    <message>
        <source>Sender:</source>
        <translation>Remitente:</translation>
    </message>
    <message>
        <source>recipient:</source>
        <translation>destinatario:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Asunto:</translation>
    </message>
    <message>
        <source>Attach camera screenshot:</source>
        <translation>Adjuntar captura de cámara:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Mensaje:</translation>
    </message>
    <message>
        <source>Edit message...</source>
        <translation>Editar el mensaje...</translation>
    </message>
</context>
<context>
    <name>FormActionPush</name>
    <message>
        <source>Attach camera screenshot:</source>
        <translation>Adjuntar captura de cámara:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Mensaje:</translation>
    </message>
    <message>
        <source>Edit message...</source>
        <translation>Editar el mensaje...</translation>
    </message>
</context>
<context>
    <name>FormActionScript</name>
    <message>
        <source>Script :</source>
        <translation>Script:</translation>
    </message>
    <message>
        <source>Edit script...</source>
        <translation>Editar el script...</translation>
    </message>
</context>
<context>
    <name>FormActionStd</name>
    <message>
        <source>Value :</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Dynamic value...</source>
        <translation>Valor dinámico...</translation>
    </message>
    <message>
        <source>Edit as text</source>
        <translation>Editar como texto</translation>
    </message>
    <message>
        <source>Use the form</source>
        <translation>Usar el formulario</translation>
    </message>
    <message>
        <source>The form only reads a JSON command of this device or a mode.</source>
        <translation>El formulario solo lee un comando JSON de este dispositivo o un modo.</translation>
    </message>
    <message>
        <source>Switch light on</source>
        <translation>Encender la luz</translation>
    </message>
    <message>
        <source>Switch light off</source>
        <translation>Apagar la luz</translation>
    </message>
    <message>
        <source>Toggle light status</source>
        <translation>Conmutar la luz</translation>
    </message>
    <message>
        <source>Switch light on for X ms</source>
        <translation>Encender la luz durante X ms</translation>
    </message>
    <message>
        <source>Blink the light following a pattern</source>
        <translation>Hacer parpadear la luz según un patrón</translation>
    </message>
    <message>
        <source>Set light dimming to X percent</source>
        <translation>Ajustar la atenuación al X por ciento</translation>
    </message>
    <message>
        <source>Set light dimming without switching on</source>
        <translation>Ajustar la atenuación sin encender</translation>
    </message>
    <message>
        <source>Dim light of X percent</source>
        <translation>Atenuar la luz un X por ciento</translation>
    </message>
    <message>
        <source>Brighten light of X percent</source>
        <translation>Aumentar la luz un X por ciento</translation>
    </message>
    <message>
        <source>Change brightness on hold</source>
        <translation>Cambiar el brillo al mantener</translation>
    </message>
    <message>
        <source>Stop changing brigthness on hold</source>
        <translation>Dejar de cambiar el brillo al mantener</translation>
    </message>
    <message>
        <source>Set color to X</source>
        <translation>Poner el color a X</translation>
    </message>
    <message>
        <source>Increase red by X percent</source>
        <translation>Aumentar el rojo un X por ciento</translation>
    </message>
    <message>
        <source>Decrease red by X percent</source>
        <translation>Disminuir el rojo un X por ciento</translation>
    </message>
    <message>
        <source>Set red to X percent</source>
        <translation>Poner el rojo al X por ciento</translation>
    </message>
    <message>
        <source>Increase green by X percent</source>
        <translation>Aumentar el verde un X por ciento</translation>
    </message>
    <message>
        <source>Decrease green by X percent</source>
        <translation>Disminuir el verde un X por ciento</translation>
    </message>
    <message>
        <source>Set green to X percent</source>
        <translation>Poner el verde al X por ciento</translation>
    </message>
    <message>
        <source>Increase blue by X percent</source>
        <translation>Aumentar el azul un X por ciento</translation>
    </message>
    <message>
        <source>Decrease blue by X percent</source>
        <translation>Disminuir el azul un X por ciento</translation>
    </message>
    <message>
        <source>Set blue to X percent</source>
        <translation>Poner el azul al X por ciento</translation>
    </message>
    <message>
        <source>Open shutter</source>
        <translation>Abrir la persiana</translation>
    </message>
    <message>
        <source>Close shutter</source>
        <translation>Cerrar la persiana</translation>
    </message>
    <message>
        <source>Stop the shutter</source>
        <translation>Detener la persiana</translation>
    </message>
    <message>
        <source>Toggle shutter state</source>
        <translation>Conmutar la persiana</translation>
    </message>
    <message>
        <source>Open shutter for X ms</source>
        <translation>Abrir la persiana durante X ms</translation>
    </message>
    <message>
        <source>Close shutter for X ms</source>
        <translation>Cerrar la persiana durante X ms</translation>
    </message>
    <message>
        <source>Set shutter position to X percent</source>
        <translation>Poner la persiana al X por ciento</translation>
    </message>
    <message>
        <source>Open shutter for X percent</source>
        <translation>Abrir la persiana un X por ciento</translation>
    </message>
    <message>
        <source>Close shutter for X percent</source>
        <translation>Cerrar la persiana un X por ciento</translation>
    </message>
    <message>
        <source>Start shutter calibration</source>
        <translation>Iniciar la calibración de la persiana</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Iniciar el temporizador</translation>
    </message>
    <message>
        <source>Stop timer</source>
        <translation>Detener el temporizador</translation>
    </message>
    <message>
        <source>Change timer duration</source>
        <translation>Cambiar la duración del temporizador</translation>
    </message>
    <message>
        <source>Start scenario</source>
        <translation>Iniciar el escenario</translation>
    </message>
    <message>
        <source>Stop scenario (if possible)</source>
        <translation>Detener el escenario (si es posible)</translation>
    </message>
    <message>
        <source>Set state to true</source>
        <translation>Poner el estado a verdadero</translation>
    </message>
    <message>
        <source>Set state to false</source>
        <translation>Poner el estado a falso</translation>
    </message>
    <message>
        <source>Toggle state</source>
        <translation>Conmutar el estado</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Next song</source>
        <translation>Canción siguiente</translation>
    </message>
    <message>
        <source>Previous song</source>
        <translation>Canción anterior</translation>
    </message>
    <message>
        <source>Set volume to X percent</source>
        <translation>Poner el volumen al X por ciento</translation>
    </message>
    <message>
        <source>Increase volume by X percent</source>
        <translation>Subir el volumen un X por ciento</translation>
    </message>
    <message>
        <source>Decrease volume by X percent</source>
        <translation>Bajar el volumen un X por ciento</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>Encender</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Power of in X sec. (sleep mode)</source>
        <translation>Apagar en X s (modo reposo)</translation>
    </message>
    <message>
        <source>Syncronize with another player</source>
        <translation>Sincronizar con otro reproductor</translation>
    </message>
    <message>
        <source>Remove sync with another player</source>
        <translation>Quitar la sincronización con otro reproductor</translation>
    </message>
    <message>
        <source>Play something in the database</source>
        <translation>Reproducir algo de la base de datos</translation>
    </message>
    <message>
        <source>Add something from the database to the playlist</source>
        <translation>Añadir algo de la base de datos a la lista de reproducción</translation>
    </message>
    <message>
        <source>Recall position position X</source>
        <translation>Recuperar la posición X</translation>
    </message>
    <message>
        <source>Save position X</source>
        <translation>Guardar la posición X</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mover arriba</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mover abajo</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>Move to default position</source>
        <translation>Ir a la posición predeterminada</translation>
    </message>
    <message>
        <source>Switch on the receiver</source>
        <translation>Encender el receptor</translation>
    </message>
    <message>
        <source>Switch off the receiver</source>
        <translation>Apagar el receptor</translation>
    </message>
    <message>
        <source>Change input source</source>
        <translation>Cambiar la fuente de entrada</translation>
    </message>
    <message>
        <source>Send directly a custom command to the receiver</source>
        <translation>Enviar directamente un comando personalizado al receptor</translation>
    </message>
</context>
<context>
    <name>FormActionTouchscreen</name>
    <message>
        <source>Action :</source>
        <translation>Acción:</translation>
    </message>
    <message>
        <source>Camera to display on screens:</source>
        <translation>Cámara que mostrar en las pantallas:</translation>
    </message>
    <message>
        <source>Display Camera</source>
        <translation>Mostrar la cámara</translation>
    </message>
</context>
<context>
    <name>FormAnalogProperties</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Analog Properties</source>
        <translation>Propiedades analógicas</translation>
    </message>
    <message>
        <source>Unit :</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#9f9f9f;&quot;&gt;displayedValue = value * Coeff + Offset&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#9f9f9f;&quot;&gt;valorMostrado = valor * Coef + Desplazamiento&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Coeff :</source>
        <translation>Coef.:</translation>
    </message>
    <message>
        <source>Offset :</source>
        <translation>Desplazamiento:</translation>
    </message>
    <message>
        <source>Step :</source>
        <translation>Paso:</translation>
    </message>
    <message>
        <source>Minimum value :</source>
        <translation>Valor mínimo:</translation>
    </message>
    <message>
        <source>unbounded</source>
        <translation>sin límite</translation>
    </message>
    <message>
        <source>Maximum value :</source>
        <translation>Valor máximo:</translation>
    </message>
    <message>
        <source>The minimum and maximum values must be plain numbers.</source>
        <translation>Los valores mínimo y máximo deben ser números simples.</translation>
    </message>
    <message>
        <source>The minimum value cannot be greater than the maximum value.</source>
        <translation>El valor mínimo no puede ser mayor que el valor máximo.</translation>
    </message>
</context>
<context>
    <name>FormConditionScript</name>
    <message>
        <source>Trigger inputs:</source>
        <translation>Entradas disparadoras:</translation>
    </message>
    <message>
        <source>Script:</source>
        <translation>Script:</translation>
    </message>
    <message>
        <source>Select inputs...</source>
        <translation>Elegir las entradas...</translation>
    </message>
    <message>
        <source>Edit script...</source>
        <translation>Editar el script...</translation>
    </message>
</context>
<context>
    <name>FormConditionStart</name>
    <message>
        <source>This condition is true only once at startup.</source>
        <translation>Esta condición solo es verdadera una vez, al arrancar.</translation>
    </message>
</context>
<context>
    <name>FormConditionStd</name>
    <message>
        <source>Operator:</source>
        <translation>Operador:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Use for trigger</source>
        <translation>Usar como disparador</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Disparador</translation>
    </message>
    <message>
        <source>Dynamic value...</source>
        <translation>Valor dinámico...</translation>
    </message>
    <message>
        <source>On any event</source>
        <translation>En cualquier evento</translation>
    </message>
    <message>
        <source>Shutter is open</source>
        <translation>La persiana está abierta</translation>
    </message>
    <message>
        <source>Shutter is closed</source>
        <translation>La persiana está cerrada</translation>
    </message>
    <message>
        <source>Shutter is stopped</source>
        <translation>La persiana está detenida</translation>
    </message>
    <message>
        <source>Event on play</source>
        <translation>Evento al reproducir</translation>
    </message>
    <message>
        <source>Event on pause</source>
        <translation>Evento al pausar</translation>
    </message>
    <message>
        <source>Event on stop</source>
        <translation>Evento al detener</translation>
    </message>
    <message>
        <source>Event on song change</source>
        <translation>Evento al cambiar de canción</translation>
    </message>
    <message>
        <source>Event on playlist change</source>
        <translation>Evento al cambiar la lista de reproducción</translation>
    </message>
    <message>
        <source>Event on volume change</source>
        <translation>Evento al cambiar el volumen</translation>
    </message>
    <message>
        <source>Event on error</source>
        <translation>Evento en caso de error</translation>
    </message>
    <message>
        <source>Shutter is at X%</source>
        <translation>La persiana está al X%</translation>
    </message>
    <message>
        <source>Event when value changes</source>
        <translation>Evento al cambiar el valor</translation>
    </message>
    <message>
        <source>Event when entering data/time</source>
        <translation>Evento al entrar en la fecha/hora</translation>
    </message>
    <message>
        <source>Event when exiting date/time</source>
        <translation>Evento al salir de la fecha/hora</translation>
    </message>
    <message>
        <source>Event on timer finished</source>
        <translation>Evento al terminar el temporizador</translation>
    </message>
    <message>
        <source>Event on timer start</source>
        <translation>Evento al iniciar el temporizador</translation>
    </message>
    <message>
        <source>Output is active</source>
        <translation>La salida está activa</translation>
    </message>
    <message>
        <source>Output is inactive</source>
        <translation>La salida está inactiva</translation>
    </message>
    <message>
        <source>Input is active</source>
        <translation>La entrada está activa</translation>
    </message>
    <message>
        <source>Input is inactive</source>
        <translation>La entrada está inactiva</translation>
    </message>
    <message>
        <source>Event on 1 press</source>
        <translation>Evento con 1 pulsación</translation>
    </message>
    <message>
        <source>Event on 2 presses</source>
        <translation>Evento con 2 pulsaciones</translation>
    </message>
    <message>
        <source>Event on 3 presses</source>
        <translation>Evento con 3 pulsaciones</translation>
    </message>
    <message>
        <source>Scenario is executed</source>
        <translation>El escenario se ejecuta</translation>
    </message>
    <message>
        <source>Variable is true</source>
        <translation>La variable es verdadera</translation>
    </message>
    <message>
        <source>Variable is false</source>
        <translation>La variable es falsa</translation>
    </message>
    <message>
        <source>Light is on</source>
        <translation>La luz está encendida</translation>
    </message>
    <message>
        <source>Light is off</source>
        <translation>La luz está apagada</translation>
    </message>
    <message>
        <source>Light is at XXXX color</source>
        <translation>La luz está en el color XXXX</translation>
    </message>
    <message>
        <source>Event entering time range</source>
        <translation>Evento al entrar en la franja horaria</translation>
    </message>
    <message>
        <source>Event exiting time range</source>
        <translation>Evento al salir de la franja horaria</translation>
    </message>
    <message>
        <source>Light is at X%</source>
        <translation>La luz está al X%</translation>
    </message>
    <message>
        <source>Event on normal press</source>
        <translation>Evento con pulsación normal</translation>
    </message>
    <message>
        <source>Event on long press</source>
        <translation>Evento con pulsación larga</translation>
    </message>
    <message>
        <source>Event when temperature changes to a value</source>
        <translation>Evento cuando la temperatura llega a un valor</translation>
    </message>
    <message>
        <source>Event when temperature changes</source>
        <translation>Evento al cambiar la temperatura</translation>
    </message>
</context>
<context>
    <name>FormDali</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Addressing</source>
        <translation>Direccionamiento</translation>
    </message>
    <message>
        <source>All ON</source>
        <translation>Todo encendido</translation>
    </message>
    <message>
        <source>All OFF</source>
        <translation>Todo apagado</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Properties #1</source>
        <translation>Propiedades #1</translation>
    </message>
    <message>
        <source>Light ON</source>
        <translation>Encender luz</translation>
    </message>
    <message>
        <source>Light OFF</source>
        <translation>Apagar luz</translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>Parpadear</translation>
    </message>
    <message>
        <source>Stop blinking</source>
        <translation>Detener parpadeo</translation>
    </message>
    <message>
        <source>Faire clignoter pendant 20 secondes</source>
        <translation>Hacer parpadear durante 20 segundos</translation>
    </message>
    <message>
        <source>Property...</source>
        <translation>Propiedad...</translation>
    </message>
    <message>
        <source>DALI Groups</source>
        <translation>Grupos DALI</translation>
    </message>
    <message>
        <source>Group ON</source>
        <translation>Encender grupo</translation>
    </message>
    <message>
        <source>Group OFF</source>
        <translation>Apagar grupo</translation>
    </message>
    <message>
        <source>Blink group</source>
        <translation>Hacer parpadear el grupo</translation>
    </message>
    <message>
        <source>Stop group blinking</source>
        <translation>Detener parpadeo del grupo</translation>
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
        <translation>Maestro DALI Wago 753-647</translation>
    </message>
    <message>
        <source>Use this page to configure connected devices on the DALI bus. You should list all devices (ECG, Sensors, Buttons) and their address. This is required to make the DALI master module work correctly with Havrel.</source>
        <translation>Utilice esta página para configurar los dispositivos conectados al bus DALI. Indique todos los dispositivos (balastos, sensores, pulsadores) y su dirección. Es necesario para que el módulo maestro DALI funcione correctamente con Havrel.</translation>
    </message>
    <message>
        <source>Load from PLC</source>
        <translation>Cargar del PLC</translation>
    </message>
    <message>
        <source>Send to PLC</source>
        <translation>Enviar al PLC</translation>
    </message>
    <message>
        <source>Load from a file</source>
        <translation>Cargar de un archivo</translation>
    </message>
    <message>
        <source>Export to a file</source>
        <translation>Exportar a un archivo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Direcciones</translation>
    </message>
    <message>
        <source>Off Timeout</source>
        <translation>Retardo de apagado</translation>
    </message>
    <message>
        <source>Havrel Installer</source>
        <translation>Havrel Installer</translation>
    </message>
    <message>
        <source>Do you want to remove selected item?</source>
        <translation>¿Desea quitar el elemento seleccionado?</translation>
    </message>
    <message>
        <source>Open wago DALI Master file</source>
        <translation>Abrir archivo de maestro DALI Wago</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>Unable to open file %1 with read access</source>
        <translation>No se puede abrir el archivo %1 para lectura</translation>
    </message>
    <message>
        <source>Save to wago DALI Master file</source>
        <translation>Guardar en archivo de maestro DALI Wago</translation>
    </message>
    <message>
        <source>Unable to open file %1 with write access</source>
        <translation>No se puede abrir el archivo %1 para escritura</translation>
    </message>
    <message>
        <source>Connecting to PLC...</source>
        <translation>Conectando con el PLC...</translation>
    </message>
    <message>
        <source>Login into PLC...</source>
        <translation>Iniciando sesión en el PLC...</translation>
    </message>
    <message>
        <source>Selecting context...</source>
        <translation>Seleccionando el contexto...</translation>
    </message>
    <message>
        <source>Downloading configuration from PLC...</source>
        <translation>Descargando la configuración del PLC...</translation>
    </message>
    <message>
        <source>Uploading configuration to PLC...</source>
        <translation>Enviando la configuración al PLC...</translation>
    </message>
    <message>
        <source>Error connecting to PLC</source>
        <translation>Error al conectar con el PLC</translation>
    </message>
    <message>
        <source>Failed to login into PLC</source>
        <translation>Error al iniciar sesión en el PLC</translation>
    </message>
    <message>
        <source>Failed to switch context on PLC</source>
        <translation>Error al cambiar de contexto en el PLC</translation>
    </message>
    <message>
        <source>Failed to send configuration to PLC</source>
        <translation>Error al enviar la configuración al PLC</translation>
    </message>
    <message>
        <source>Rebooting PLC... Please wait.</source>
        <translation>Reiniciando el PLC... Espere, por favor.</translation>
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
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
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
        <translation>Añadir elemento   </translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Condiciones</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Touchscreen</source>
        <translation>Pantalla táctil</translation>
    </message>
    <message>
        <source>Push Notification</source>
        <translation>Notificación push</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Habitación</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Interruptor</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Persiana</translation>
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
        <translation>Sensor de temperatura</translation>
    </message>
    <message>
        <source>Analog Input/Output</source>
        <translation>Entrada/salida analógica</translation>
    </message>
    <message>
        <source>RGB Light</source>
        <translation>Luz RGB</translation>
    </message>
    <message>
        <source>Analog Input</source>
        <translation>Entrada analógica</translation>
    </message>
    <message>
        <source>Analog Output</source>
        <translation>Salida analógica</translation>
    </message>
    <message>
        <source>String Input</source>
        <translation>Entrada de texto</translation>
    </message>
    <message>
        <source>String Output</source>
        <translation>Salida de texto</translation>
    </message>
    <message>
        <source>Switch input</source>
        <translation>Entrada de interruptor</translation>
    </message>
    <message>
        <source>Switch triple click</source>
        <translation>Interruptor de triple clic</translation>
    </message>
    <message>
        <source>Switch long press</source>
        <translation>Interruptor de pulsación larga</translation>
    </message>
    <message>
        <source>Smart Shutter</source>
        <translation>Persiana inteligente</translation>
    </message>
    <message>
        <source>Light dimmer</source>
        <translation>Regulador de luz</translation>
    </message>
    <message>
        <source>Light RGB</source>
        <translation>Luz RGB</translation>
    </message>
    <message>
        <source>Ping Switch</source>
        <translation>Interruptor ping</translation>
    </message>
    <message>
        <source>Wake On Lan Output</source>
        <translation>Salida Wake On Lan</translation>
    </message>
    <message>
        <source>Normal Switch</source>
        <translation>Interruptor normal</translation>
    </message>
    <message>
        <source>Switch triple</source>
        <translation>Interruptor triple</translation>
    </message>
    <message>
        <source>Switch Long press</source>
        <translation>Interruptor de pulsación larga</translation>
    </message>
    <message>
        <source>Analog input</source>
        <translation>Entrada analógica</translation>
    </message>
    <message>
        <source>Analog output</source>
        <translation>Salida analógica</translation>
    </message>
    <message>
        <source>Hue Wizard</source>
        <translation>Asistente Hue</translation>
    </message>
    <message>
        <source>Philips Hue</source>
        <translation>Philips Hue</translation>
    </message>
    <message>
        <source>Light Dimmer</source>
        <translation>Regulador de luz</translation>
    </message>
    <message>
        <source>Light Dimmer RGB</source>
        <translation>Regulador de luz RGB</translation>
    </message>
    <message>
        <source>Zigbee2mqtt device</source>
        <translation>Dispositivo Zigbee2mqtt</translation>
    </message>
    <message>
        <source>Home Assistant MQTT discovery...</source>
        <translation>Descubrimiento MQTT de Home Assistant...</translation>
    </message>
    <message>
        <source>Window or roller shutter</source>
        <translation>Ventana o persiana enrollable</translation>
    </message>
    <message>
        <source>Rain sensor</source>
        <translation>Sensor de lluvia</translation>
    </message>
    <message>
        <source>Device from a template...</source>
        <translation>Dispositivo a partir de una plantilla...</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Music zone</source>
        <translation>Zona de música</translation>
    </message>
    <message>
        <source>Audio amplifier</source>
        <translation>Amplificador de audio</translation>
    </message>
    <message>
        <source>Remote UI</source>
        <translation>Paneles murales</translation>
    </message>
    <message>
        <source>Remote UI device</source>
        <translation>Panel mural</translation>
    </message>
    <message>
        <source>Relay Output</source>
        <translation>Salida de relé</translation>
    </message>
    <message>
        <source>Internal Variable</source>
        <translation>Variable interna</translation>
    </message>
    <message>
        <source>Scenario variable</source>
        <translation>Variable de escenario</translation>
    </message>
    <message>
        <source>Time/Scheduling Variable</source>
        <translation>Variable de hora/programación</translation>
    </message>
    <message>
        <source>Havrel Installer</source>
        <translation>Havrel Installer</translation>
    </message>
    <message>
        <source>Unknown type (%1)</source>
        <translation>Tipo desconocido (%1)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>device &quot;%1&quot; and its IOs</source>
        <translation>el dispositivo «%1» y sus E/S</translation>
    </message>
    <message>
        <source>room &quot;%1&quot; and everything in it</source>
        <translation>la habitación «%1» y todo lo que contiene</translation>
    </message>
    <message>
        <source>Deleted with its device</source>
        <translation>Se elimina con su dispositivo</translation>
    </message>
    <message>
        <source>Normal Condition</source>
        <translation>Condición normal</translation>
    </message>
    <message>
        <source>Condition on output event</source>
        <translation>Condición en evento de salida</translation>
    </message>
    <message>
        <source>Condition at start</source>
        <translation>Condición al inicio</translation>
    </message>
    <message>
        <source>Script Condition</source>
        <translation>Condición de script</translation>
    </message>
    <message>
        <source>Normal Action</source>
        <translation>Acción normal</translation>
    </message>
    <message>
        <source>E-Mail Action</source>
        <translation>Acción de correo electrónico</translation>
    </message>
    <message>
        <source>Script Action</source>
        <translation>Acción de script</translation>
    </message>
    <message>
        <source>Touchscreen Action</source>
        <translation>Acción de pantalla táctil</translation>
    </message>
    <message>
        <source>Push Notification Action</source>
        <translation>Acción de notificación push</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>You must select an input.</source>
        <translation>Debe seleccionar una entrada.</translation>
    </message>
    <message>
        <source>You must select an output.</source>
        <translation>Debe seleccionar una salida.</translation>
    </message>
    <message>
        <source>Are you sure to delete the item &quot;%1&quot;</source>
        <translation>Confirme que desea eliminar el elemento «%1»</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Clone rule</source>
        <translation>Duplicar regla</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Error when creating the object!</source>
        <translation>¡Error al crear el objeto!</translation>
    </message>
    <message>
        <source>Are you sure to clone the selected rule?</source>
        <translation>¿Seguro que desea duplicar la regla seleccionada?</translation>
    </message>
    <message>
        <source>Are you sure to delete the rule?</source>
        <translation>¿Seguro que desea eliminar la regla?</translation>
    </message>
    <message>
        <source>Sorry, this is not implemented !</source>
        <translation>¡Lo sentimos, esto no está implementado!</translation>
    </message>
    <message>
        <source>Do you want to automatically convert the rules?</source>
        <translation>¿Desea convertir automáticamente las reglas?</translation>
    </message>
    <message>
        <source>Warning, the rules with double/triple were not converted, do it manually.</source>
        <translation>Atención: las reglas con doble/triple clic no se han convertido, hágalo manualmente.</translation>
    </message>
    <message>
        <source>Are you sure to convert this switch into a triple click switch?</source>
        <translation>¿Seguro que desea convertir este interruptor en un interruptor de triple clic?</translation>
    </message>
    <message>
        <source>Are you sure to convert this switch into a standard switch?</source>
        <translation>¿Seguro que desea convertir este interruptor en un interruptor normal?</translation>
    </message>
    <message>
        <source>Are you sure to convert this switch into a long press switch?</source>
        <translation>¿Seguro que desea convertir este interruptor en un interruptor de pulsación larga?</translation>
    </message>
    <message>
        <source>Do you want to convert to a smart shutter?</source>
        <translation>¿Desea convertirla en persiana inteligente?</translation>
    </message>
    <message>
        <source>Do you want to convert to normal shutter?</source>
        <translation>¿Desea convertirla en persiana normal?</translation>
    </message>
    <message>
        <source>Internal error!</source>
        <translation>¡Error interno!</translation>
    </message>
    <message>
        <source>Move to...</source>
        <translation>Mover a...</translation>
    </message>
    <message>
        <source>Moves with its device</source>
        <translation>Se mueve con su dispositivo</translation>
    </message>
    <message>
        <source>Edit the time program...</source>
        <translation>Editar el programa horario...</translation>
    </message>
    <message>
        <source>Display the associated rules</source>
        <translation>Mostrar las reglas asociadas</translation>
    </message>
    <message>
        <source>Delete device and its IOs...</source>
        <translation>Eliminar el dispositivo y sus E/S...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Eliminar...</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>Encender</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Display the camera view</source>
        <translation>Mostrar la imagen de la cámara</translation>
    </message>
    <message>
        <source>Convert to normal shutter</source>
        <translation>Convertir en persiana normal</translation>
    </message>
    <message>
        <source>Convert to smart shutter</source>
        <translation>Convertir en persiana inteligente</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Edit Remote UI</source>
        <translation>Editar el panel mural</translation>
    </message>
    <message>
        <source>Edit the time ranges...</source>
        <translation>Editar los intervalos horarios...</translation>
    </message>
    <message>
        <source>Convert in triple switch...</source>
        <translation>Convertir en interruptor triple...</translation>
    </message>
    <message>
        <source>Convert in long press switch...</source>
        <translation>Convertir en interruptor de pulsación larga...</translation>
    </message>
    <message>
        <source>Convert in normal switch...</source>
        <translation>Convertir en interruptor normal...</translation>
    </message>
    <message>
        <source>Link a setpoint...</source>
        <translation>Vincular una consigna...</translation>
    </message>
    <message>
        <source>You need to add one room at least!</source>
        <translation>¡Debe añadir al menos una habitación!</translation>
    </message>
    <message>
        <source>You must select a room prior adding elements!</source>
        <translation>¡Debe seleccionar una habitación antes de añadir elementos!</translation>
    </message>
    <message>
        <source>Home Assistant MQTT discovery</source>
        <translation>Descubrimiento MQTT de Home Assistant</translation>
    </message>
</context>
<context>
    <name>FtpClient</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Not connected to an FTP server</source>
        <translation>No conectado a un servidor FTP</translation>
    </message>
    <message>
        <source>An argument holds a line break (CR or LF); the command was not sent</source>
        <translation>Un argumento contiene un salto de línea (CR o LF); no se ha enviado el comando</translation>
    </message>
    <message>
        <source>The device of the transfer no longer exists</source>
        <translation>El dispositivo de la transferencia ya no existe</translation>
    </message>
    <message>
        <source>Cannot open the device to receive %1: %2</source>
        <translation>No se puede abrir el dispositivo para recibir %1: %2</translation>
    </message>
    <message>
        <source>Cannot open the data to send as %1: %2</source>
        <translation>No se pueden abrir los datos que se enviarán como %1: %2</translation>
    </message>
    <message>
        <source>The device to receive %1 is not writable</source>
        <translation>El dispositivo para recibir %1 no admite escritura</translation>
    </message>
    <message>
        <source>The data to send as %1 is not readable</source>
        <translation>Los datos que se enviarán como %1 no se pueden leer</translation>
    </message>
    <message>
        <source>The server closed the connection:
%1</source>
        <translation>El servidor ha cerrado la conexión:
%1</translation>
    </message>
    <message>
        <source>Connecting to %1 failed:
%2</source>
        <translation>Error al conectar con %1:
%2</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>Error de inicio de sesión:
%1</translation>
    </message>
    <message>
        <source>Changing directory failed:
%1</source>
        <translation>Error al cambiar de carpeta:
%1</translation>
    </message>
    <message>
        <source>Removing file failed:
%1</source>
        <translation>Error al eliminar el archivo:
%1</translation>
    </message>
    <message>
        <source>Setting binary mode failed:
%1</source>
        <translation>Error al activar el modo binario:
%1</translation>
    </message>
    <message>
        <source>Passive mode refused:
%1</source>
        <translation>Modo pasivo rechazado:
%1</translation>
    </message>
    <message>
        <source>Unexpected passive-mode reply:
%1</source>
        <translation>Respuesta inesperada en modo pasivo:
%1</translation>
    </message>
    <message>
        <source>Unexpected reply from the server:
%1</source>
        <translation>Respuesta inesperada del servidor:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>Error al descargar el archivo:
%1</translation>
    </message>
    <message>
        <source>Uploading file failed:
%1</source>
        <translation>Error al enviar el archivo:
%1</translation>
    </message>
    <message>
        <source>Writing %1 failed: %2</source>
        <translation>Error al escribir %1: %2</translation>
    </message>
    <message>
        <source>Reading the data to send as %1 failed: %2</source>
        <translation>Error al leer los datos que se enviarán como %1: %2</translation>
    </message>
    <message>
        <source>Data connection to %1 failed: %2</source>
        <translation>Error en la conexión de datos con %1: %2</translation>
    </message>
    <message>
        <source>Download of %1 ended after %2 of %3 bytes</source>
        <translation>La descarga de %1 terminó tras %2 de %3 bytes</translation>
    </message>
    <message>
        <source>The server ended the upload of %1 before all data was sent</source>
        <translation>El servidor terminó la subida de %1 antes de que se enviaran todos los datos</translation>
    </message>
    <message>
        <source>The server sent an overlong reply line</source>
        <translation>El servidor ha enviado una línea de respuesta demasiado larga</translation>
    </message>
    <message>
        <source>The server sent an overlong reply</source>
        <translation>El servidor ha enviado una respuesta demasiado larga</translation>
    </message>
    <message>
        <source>The server %1 closed the connection</source>
        <translation>El servidor %1 ha cerrado la conexión</translation>
    </message>
    <message>
        <source>Host %1 not found</source>
        <translation>No se encuentra el host %1</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>Conexión rechazada por el host %1</translation>
    </message>
    <message>
        <source>Connection to %1 timed out</source>
        <translation>Tiempo de espera agotado al conectar con %1</translation>
    </message>
    <message>
        <source>Connecting to %1 failed: %2</source>
        <translation>Error al conectar con %1: %2</translation>
    </message>
    <message>
        <source>Connection to %1 failed: %2</source>
        <translation>Falló la conexión con %1: %2</translation>
    </message>
    <message>
        <source>Data connection to %1 timed out</source>
        <translation>Tiempo de espera agotado en la conexión de datos con %1</translation>
    </message>
    <message>
        <source>The server %1 did not answer in time</source>
        <translation>El servidor %1 no ha respondido a tiempo</translation>
    </message>
    <message>
        <source>The server sent more than the %1 bytes of %2</source>
        <translation>El servidor envió más de los %1 bytes de %2</translation>
    </message>
</context>
<context>
    <name>HomeAssistantDiscovery</name>
    <message>
        <source>it has no state topic</source>
        <translation>no tiene tema de estado</translation>
    </message>
    <message>
        <source>it has no command topic</source>
        <translation>no tiene tema de órdenes</translation>
    </message>
    <message>
        <source>it does not report its state</source>
        <translation>no informa de su estado</translation>
    </message>
    <message>
        <source>it does not report its value</source>
        <translation>no informa de su valor</translation>
    </message>
    <message>
        <source>it does not report its brightness</source>
        <translation>no informa de su brillo</translation>
    </message>
    <message>
        <source>its value goes through a template Havrel cannot follow</source>
        <translation>su valor pasa por una plantilla que Havrel no puede seguir</translation>
    </message>
    <message>
        <source>its state goes through a template Havrel cannot follow</source>
        <translation>su estado pasa por una plantilla que Havrel no puede seguir</translation>
    </message>
    <message>
        <source>its brightness goes through a template Havrel cannot follow</source>
        <translation>su brillo pasa por una plantilla que Havrel no puede seguir</translation>
    </message>
    <message>
        <source>it reports other values than the ones it takes</source>
        <translation>informa de otros valores que los que acepta</translation>
    </message>
    <message>
        <source>Havrel turns it off with brightness 0: switched off elsewhere with its brightness kept, it still shows on.</source>
        <translation>Havrel lo apaga con brillo 0: apagado en otro sitio conservando su brillo, sigue mostrándose encendido.</translation>
    </message>
    <message>
        <source>Its colour is not imported: Havrel reads colours as x and y on a 0 to 255 brightness.</source>
        <translation>Su color no se importa: Havrel lee los colores como x e y con un brillo de 0 a 255.</translation>
    </message>
    <message>
        <source>lights of the %1 schema are not imported</source>
        <translation>las luces del esquema %1 no se importan</translation>
    </message>
    <message>
        <source>Driven by its brightness topic: off is brightness 0.</source>
        <translation>Controlado por su tema de brillo: apagado es brillo 0.</translation>
    </message>
    <message>
        <source>It reports no state: Havrel times its travel, 60 s until set in its properties.</source>
        <translation>No informa de su estado: Havrel cronometra su recorrido, 60 s hasta que se ajuste en sus propiedades.</translation>
    </message>
    <message>
        <source>a climate is a device</source>
        <translation>una climatización es un dispositivo</translation>
    </message>
    <message>
        <source>Havrel does not import %1 entities</source>
        <translation>Havrel no importa entidades %1</translation>
    </message>
    <message>
        <source>its temperatures are in °F, Havrel climates in °C</source>
        <translation>sus temperaturas están en °F, las climatizaciones de Havrel en °C</translation>
    </message>
    <message>
        <source>its %1 goes through a template Havrel cannot follow</source>
        <translation>su %1 pasa por una plantilla que Havrel no puede seguir</translation>
    </message>
    <message>
        <source>it does not report its %1</source>
        <translation>no informa de su %1</translation>
    </message>
    <message>
        <source>Not imported: %1 (%2).</source>
        <translation>No importado: %1 (%2).</translation>
    </message>
    <message>
        <source>it has no mode topics</source>
        <translation>no tiene temas de modo</translation>
    </message>
    <message>
        <source>it has no setpoint topics</source>
        <translation>no tiene temas de consigna</translation>
    </message>
    <message>
        <source>two setpoints without a current temperature: no template takes that</source>
        <translation>dos consignas sin temperatura actual: ninguna plantilla lo admite</translation>
    </message>
    <message>
        <source>the device template %1 is missing from this installer</source>
        <translation>falta la plantilla de dispositivo %1 en este instalador</translation>
    </message>
    <message>
        <source>Not imported: action (the template without room temperature has none).</source>
        <translation>No importado: action (la plantilla sin temperatura ambiente no la tiene).</translation>
    </message>
    <message>
        <source>No room sensor relay: Havrel publishes it on the topics of an ESPHome node only.</source>
        <translation>Sin retransmisión del sensor ambiente: Havrel solo la publica en los temas de un nodo ESPHome.</translation>
    </message>
    <message>
        <source>%1: already in the project, skipped.</source>
        <translation>%1: ya está en el proyecto, omitido.</translation>
    </message>
    <message>
        <source>%1: not imported, %2.</source>
        <translation>%1: no importado, %2.</translation>
    </message>
    <message>
        <source>the device could not be created</source>
        <translation>no se pudo crear el dispositivo</translation>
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
        <translation>Programa</translation>
    </message>
    <message>
        <source>Time program, edited from the climate</source>
        <translation>Programa horario, editado desde la climatización</translation>
    </message>
    <message>
        <source>Not supported by the server: kept in the file but it will not run</source>
        <translation>No admitido por el servidor: se conserva en el archivo, pero no se ejecutará</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>The answer is larger than expected</source>
        <translation>La respuesta es más grande de lo esperado</translation>
    </message>
    <message>
        <source>Timed out: no complete answer within %1 s</source>
        <translation>Tiempo agotado: ninguna respuesta completa en %1 s</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Redirect to another address refused: %1</source>
        <translation>Redirección a otra dirección rechazada: %1</translation>
    </message>
</context>
<context>
    <name>HttpPost</name>
    <message>
        <source>The server&apos;s answer is not an HTTP answer that can be read.</source>
        <translation>La respuesta del servidor no es una respuesta HTTP legible.</translation>
    </message>
    <message>
        <source>The connection closed before the whole answer arrived.</source>
        <translation>La conexión se cerró antes de que llegara la respuesta completa.</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Operación cancelada</translation>
    </message>
    <message>
        <source>Error transferring %1 - server replied: %2</source>
        <translation>Error al transferir %1 - el servidor respondió: %2</translation>
    </message>
</context>
<context>
    <name>IOPalette</name>
    <message>
        <source>Widget Templates</source>
        <translation>Plantillas de widgets</translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>Heating setpoint wizard</source>
        <translation>Asistente de consigna de calefacción</translation>
    </message>
    <message>
        <source>This wizard will help you create rules for managing you heating system with a setpoint. It will link the temperature sensor with the setpoint variable and create all assiociated rules. Those rules will let user change the setpoint directly on the Havrel user interface.</source>
        <translation>Este asistente le ayuda a crear reglas para gestionar su calefacción con una consigna. Vincula el sensor de temperatura con la variable de consigna y crea todas las reglas asociadas. Estas reglas permiten al usuario cambiar la consigna directamente en la interfaz de Havrel.</translation>
    </message>
    <message>
        <source>Setpoint name:</source>
        <translation>Nombre de la consigna:</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation>Consigna</translation>
    </message>
</context>
<context>
    <name>IoReport</name>
    <message>
        <source>Digital inputs</source>
        <translation>Entradas digitales</translation>
    </message>
    <message>
        <source>Analog inputs</source>
        <translation>Entradas analógicas</translation>
    </message>
    <message>
        <source>Temperature inputs</source>
        <translation>Entradas de temperatura</translation>
    </message>
    <message>
        <source>String inputs</source>
        <translation>Entradas de texto</translation>
    </message>
    <message>
        <source>Digital outputs</source>
        <translation>Salidas digitales</translation>
    </message>
    <message>
        <source>Dimmers</source>
        <translation>Reguladores</translation>
    </message>
    <message>
        <source>RGB lights</source>
        <translation>Luces RGB</translation>
    </message>
    <message>
        <source>Shutters</source>
        <translation>Persianas</translation>
    </message>
    <message>
        <source>Analog outputs</source>
        <translation>Salidas analógicas</translation>
    </message>
    <message>
        <source>String outputs</source>
        <translation>Salidas de texto</translation>
    </message>
    <message>
        <source>Internal booleans</source>
        <translation>Booleanos internos</translation>
    </message>
    <message>
        <source>Internal integers</source>
        <translation>Enteros internos</translation>
    </message>
    <message>
        <source>Internal strings</source>
        <translation>Textos internos</translation>
    </message>
    <message>
        <source>Scenarios</source>
        <translation>Escenarios</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>Temporizadores</translation>
    </message>
    <message>
        <source>Time events</source>
        <translation>Eventos horarios</translation>
    </message>
    <message>
        <source>Time ranges</source>
        <translation>Franjas horarias</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Cámaras</translation>
    </message>
    <message>
        <source>Audio zones</source>
        <translation>Zonas de audio</translation>
    </message>
    <message>
        <source>AV receivers</source>
        <translation>Receptores A/V</translation>
    </message>
    <message>
        <source>Remote UI</source>
        <translation>Paneles murales</translation>
    </message>
    <message>
        <source>Others / unclassified</source>
        <translation>Otros / sin clasificar</translation>
    </message>
    <message>
        <source>Other inputs</source>
        <translation>Otras entradas</translation>
    </message>
    <message>
        <source>Other outputs</source>
        <translation>Otras salidas</translation>
    </message>
    <message>
        <source>Other (%1)</source>
        <translation>Otro (%1)</translation>
    </message>
    <message>
        <source>(host not set)</source>
        <translation>(dirección no definida)</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>KNX digital inputs</source>
        <translation>Entradas digitales KNX</translation>
    </message>
    <message>
        <source>KNX digital outputs</source>
        <translation>Salidas digitales KNX</translation>
    </message>
    <message>
        <source>DALI line %1 (groups)</source>
        <translation>Línea DALI %1 (grupos)</translation>
    </message>
    <message>
        <source>DALI line %1</source>
        <translation>Línea DALI %1</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Push button</source>
        <translation>Pulsador</translation>
    </message>
    <message>
        <source>Triple click</source>
        <translation>Triple pulsación</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>Pulsación larga</translation>
    </message>
    <message>
        <source>Shutter (up)</source>
        <translation>Persiana (subir)</translation>
    </message>
    <message>
        <source>Shutter (down)</source>
        <translation>Persiana (bajar)</translation>
    </message>
    <message>
        <source>Shutter (position save)</source>
        <translation>Persiana (guardar posición)</translation>
    </message>
    <message>
        <source> (Red)</source>
        <translation> (Rojo)</translation>
    </message>
    <message>
        <source> (Green)</source>
        <translation> (Verde)</translation>
    </message>
    <message>
        <source> (Blue)</source>
        <translation> (Azul)</translation>
    </message>
    <message>
        <source>Neon (relay output)</source>
        <translation>Fluorescente (salida de relé)</translation>
    </message>
    <message>
        <source>Neon (analog output)</source>
        <translation>Fluorescente (salida analógica)</translation>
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
        <translation>Flashear un panel mural...</translation>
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
        <translation>io.xml solo se leyó en parte y rules.xml no se pudo leer al abrir este proyecto.</translation>
    </message>
    <message>
        <source>io.xml was only partly read when this project was opened.</source>
        <translation>io.xml solo se leyó en parte al abrir este proyecto.</translation>
    </message>
    <message>
        <source>rules.xml could not be read when this project was opened.</source>
        <translation>rules.xml no se pudo leer al abrir este proyecto.</translation>
    </message>
    <message>
        <source>Saving it into %1 would overwrite the original files with incomplete data: choose another folder.</source>
        <translation>Guardarlo en %1 sobrescribiría los archivos originales con datos incompletos: elija otra carpeta.</translation>
    </message>
    <message>
        <source>The installer could not create its temporary folder, so a backup or a project from the server cannot be opened.</source>
        <translation>El instalador no ha podido crear su carpeta temporal, por lo que no se puede abrir una copia de seguridad ni un proyecto del servidor.</translation>
    </message>
    <message>
        <source>Havrel backup (*.zip)</source>
        <translation>Copia de seguridad de Havrel (*.zip)</translation>
    </message>
    <message>
        <source>This backup also holds local_config.xml (the settings of the box). It was ignored: the installer only handles io.xml and rules.xml. Restore it from the web interface.</source>
        <translation>Esta copia de seguridad también contiene local_config.xml (los ajustes del equipo). Se ha ignorado: el instalador solo trata io.xml y rules.xml. Restáurelo desde la interfaz web.</translation>
    </message>
    <message>
        <source>This project cannot be saved as it was read:

%1</source>
        <translation>Este proyecto no se puede guardar tal como se leyó:

%1</translation>
    </message>
    <message>
        <source>The files of this project could not be read whole:

%1 is not valid or is truncated: only part of it could be loaded.
%2 could not be read: %3

To keep those files as they are, the project can only be saved into another folder.</source>
        <translation>Los archivos de este proyecto no se han podido leer por completo:

%1 no es válido o está truncado: solo se ha podido cargar una parte.
%2 no se ha podido leer: %3

Para conservar esos archivos tal como están, el proyecto solo se puede guardar en otra carpeta.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2

The project was loaded without its rules. To keep that file as it is, the project can only be saved into another folder.</source>
        <translation>No se ha podido leer el archivo %1: %2

El proyecto se ha cargado sin sus reglas. Para conservar ese archivo tal como está, el proyecto solo se puede guardar en otra carpeta.</translation>
    </message>
</context>
<context>
    <name>MqttListener</name>
    <message>
        <source>%1 is not a valid MQTT topic filter.</source>
        <translation>%1 no es un filtro de temas MQTT válido.</translation>
    </message>
    <message>
        <source>The broker at %1 does not let this user read those topics.</source>
        <translation>El bróker en %1 no deja que este usuario lea esos temas.</translation>
    </message>
    <message>
        <source>No answer from the broker at %1 within %2 s.</source>
        <translation>Ninguna respuesta del bróker en %1 en %2 s.</translation>
    </message>
    <message>
        <source>The broker at %1 does not speak MQTT 3.1.1.</source>
        <translation>El bróker en %1 no habla MQTT 3.1.1.</translation>
    </message>
    <message>
        <source>The broker at %1 refused the user name or the password.</source>
        <translation>El bróker en %1 rechazó el nombre de usuario o la contraseña.</translation>
    </message>
    <message>
        <source>The broker at %1 does not let this user in: check the user and the password.</source>
        <translation>El bróker en %1 no deja entrar a este usuario: compruebe el usuario y la contraseña.</translation>
    </message>
    <message>
        <source>The broker at %1 refused the connection (code %2).</source>
        <translation>El bróker en %1 rechazó la conexión (código %2).</translation>
    </message>
    <message>
        <source>The broker at %1 sent data that is not MQTT.</source>
        <translation>El bróker en %1 envió datos que no son MQTT.</translation>
    </message>
    <message>
        <source>The broker at %1 sent a message too large to be read.</source>
        <translation>El bróker en %1 envió un mensaje demasiado grande para leerlo.</translation>
    </message>
    <message>
        <source>The broker at %1 stopped answering.</source>
        <translation>El bróker en %1 dejó de responder.</translation>
    </message>
    <message>
        <source>The broker at %1 closed the connection: check the user and the password.</source>
        <translation>El bróker en %1 cerró la conexión: compruebe el usuario y la contraseña.</translation>
    </message>
    <message>
        <source>The broker at %1 closed the connection.</source>
        <translation>El bróker en %1 cerró la conexión.</translation>
    </message>
    <message>
        <source>The broker %1 was not found: check its address.</source>
        <translation>No se encontró el bróker %1: compruebe su dirección.</translation>
    </message>
    <message>
        <source>Nothing answers on %1: check that the broker runs and listens on this port.</source>
        <translation>Nada responde en %1: compruebe que el bróker funciona y escucha en este puerto.</translation>
    </message>
    <message>
        <source>Could not reach the broker at %1.</source>
        <translation>No se pudo alcanzar el bróker en %1.</translation>
    </message>
</context>
<context>
    <name>OnlineConfig</name>
    <message>
        <source>This server has an admin password. Enter it in the &quot;Admin password&quot; field (again if the previous admin session expired).</source>
        <translation>Este servidor tiene contraseña de administrador. Escríbala en el campo «Contraseña de administrador» (de nuevo si la sesión de administrador anterior ha caducado).</translation>
    </message>
    <message>
        <source>Wrong admin password.</source>
        <translation>Contraseña de administrador incorrecta.</translation>
    </message>
    <message>
        <source>This server only accepts this request over https. Use its address alone (or https://address/api.php) instead of http://.</source>
        <translation>Este servidor solo acepta esta solicitud por https. Use solo su dirección (o https://dirección/api.php) en lugar de http://.</translation>
    </message>
    <message>
        <source>No admin password is set on this server: leave the &quot;Admin password&quot; field empty.</source>
        <translation>Este servidor no tiene contraseña de administrador: deje vacío el campo «Contraseña de administrador».</translation>
    </message>
    <message>
        <source>Administration is unavailable (havrel-container cannot be reached; it is only available on Havrel OS). Try again in a moment.</source>
        <translation>La administración no está disponible (no se puede acceder a havrel-container; solo existe en Havrel OS). Vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>The server cannot reach its system service (havrel-container) to check the admin password. Try again in a moment.</source>
        <translation>El servidor no puede acceder a su servicio del sistema (havrel-container) para comprobar la contraseña de administrador. Vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>Administration is being enabled on this box. Try again in a moment; restart the box if this lasts more than 2 minutes.</source>
        <translation>Se está activando la administración en este equipo. Vuelva a intentarlo en un momento; reinicie el equipo si tarda más de 2 minutos.</translation>
    </message>
    <message>
        <source>An update is already in progress on this box.</source>
        <translation>Ya hay una actualización en curso en este equipo.</translation>
    </message>
    <message>
        <source>Change the household password of this box first.</source>
        <translation>Cambie primero la contraseña del hogar de este equipo.</translation>
    </message>
    <message>
        <source>Someone has just set the admin password of this box.</source>
        <translation>Alguien acaba de establecer la contraseña de administrador de este equipo.</translation>
    </message>
    <message>
        <source>Internal server error. The details are in the havrel_server log.</source>
        <translation>Error interno del servidor. Los detalles están en el registro de havrel_server.</translation>
    </message>
    <message>
        <source>The server accepted the admin password but returned no admin session. Try again.</source>
        <translation>El servidor aceptó la contraseña de administrador pero no devolvió ninguna sesión de administrador. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Too many attempts, try again in %1 s.</source>
        <translation>Demasiados intentos, vuelva a intentarlo en %1 s.</translation>
    </message>
    <message>
        <source>Too many attempts, try again later.</source>
        <translation>Demasiados intentos, vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The admin password must have at least %1 characters.</source>
        <translation>La contraseña de administrador debe tener al menos %1 caracteres.</translation>
    </message>
    <message>
        <source>(device without id)</source>
        <translation>(dispositivo sin identificador)</translation>
    </message>
</context>
<context>
    <name>OnlineLoginRows</name>
    <message>
        <source>Are you sure you want to delete this saved host (%1) ?</source>
        <translation>¿Seguro que desea eliminar este host guardado (%1)?</translation>
    </message>
</context>
<context>
    <name>OnlineSession</name>
    <message>
        <source>The certificate of the server %1 is not the one it showed before. The connection was refused: someone may be intercepting it. If the server was reinstalled, delete its saved login to trust its new certificate.</source>
        <translation>El certificado del servidor %1 no es el que mostraba antes. Se ha rechazado la conexión: alguien podría estar interceptándola. Si el servidor se ha reinstalado, elimine su inicio de sesión guardado para confiar en su nuevo certificado.</translation>
    </message>
    <message>
        <source>The server did not answer within %1 s: the request was stopped. Check the address and that the server is running, then try again.</source>
        <translation>El servidor no respondió en %1 s: se ha detenido la solicitud. Compruebe la dirección y que el servidor está en marcha, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The server took more than %1 s to answer: the request was stopped. Try again later.</source>
        <translation>El servidor tardó más de %1 s en responder: se detuvo la solicitud. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than the %1 bytes an answer may hold: the request was stopped.</source>
        <translation>La respuesta del servidor supera los %1 bytes que puede tener una respuesta: se detuvo la solicitud.</translation>
    </message>
</context>
<context>
    <name>PageSelector</name>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Change Type</source>
        <translation>Cambiar tipo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Rename Page</source>
        <translation>Cambiar nombre de la página</translation>
    </message>
    <message>
        <source>Enter page name</source>
        <translation>Introduzca el nombre de la página</translation>
    </message>
    <message>
        <source>Change Page Type</source>
        <translation>Cambiar tipo de página</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Eliminar página</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the page &quot;%1&quot;?

This action cannot be undone.</source>
        <translation>¿Seguro que desea eliminar la página «%1»?

Esta acción no se puede deshacer.</translation>
    </message>
</context>
<context>
    <name>PropertiesPanel</name>
    <message>
        <source>Remote UI Properties</source>
        <translation>Propiedades del panel mural</translation>
    </message>
    <message>
        <source>Grid Width:</source>
        <translation>Ancho de la cuadrícula:</translation>
    </message>
    <message>
        <source>Grid Height:</source>
        <translation>Alto de la cuadrícula:</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>Salvapantallas</translation>
    </message>
    <message>
        <source>Timeout (s):</source>
        <translation>Tiempo de espera (s):</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Dimming:</source>
        <translation>Atenuación:</translation>
    </message>
    <message>
        <source>0% = screen off (backlight off)</source>
        <translation>0 % = pantalla apagada (retroiluminación apagada)</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Clock Settings</source>
        <translation>Ajustes del reloj</translation>
    </message>
    <message>
        <source>Timezone:</source>
        <translation>Zona horaria:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Show Date:</source>
        <translation>Mostrar fecha:</translation>
    </message>
    <message>
        <source>Date Format:</source>
        <translation>Formato de fecha:</translation>
    </message>
    <message>
        <source>Show Seconds:</source>
        <translation>Mostrar segundos:</translation>
    </message>
    <message>
        <source>Current Page Properties</source>
        <translation>Propiedades de la página actual</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Selected Item Properties</source>
        <translation>Propiedades del elemento seleccionado</translation>
    </message>
    <message>
        <source>No item selected</source>
        <translation>Ningún elemento seleccionado</translation>
    </message>
    <message>
        <source>Widget Category:</source>
        <translation>Categoría del widget:</translation>
    </message>
    <message>
        <source>Widget Type:</source>
        <translation>Tipo de widget:</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>Sin vincular</translation>
    </message>
    <message>
        <source>Linked IO:</source>
        <translation>E/S vinculada:</translation>
    </message>
    <message>
        <source>Not linked to any IO</source>
        <translation>Sin E/S vinculada</translation>
    </message>
    <message>
        <source>IO not found</source>
        <translation>E/S no encontrada</translation>
    </message>
    <message>
        <source>Change IO...</source>
        <translation>Cambiar E/S...</translation>
    </message>
    <message>
        <source>Select IO...</source>
        <translation>Seleccionar E/S...</translation>
    </message>
    <message>
        <source>Display Name:</source>
        <translation>Nombre mostrado:</translation>
    </message>
    <message>
        <source>Optional — overrides the IO name on the remote UI</source>
        <translation>Opcional: sustituye el nombre de la E/S en el panel mural</translation>
    </message>
    <message>
        <source>Use IO name</source>
        <translation>Usar el nombre de la E/S</translation>
    </message>
    <message>
        <source>Clear name override (use IO name)</source>
        <translation>Quitar el nombre propio (usar el de la E/S)</translation>
    </message>
    <message>
        <source>Time Format:</source>
        <translation>Formato de hora:</translation>
    </message>
    <message>
        <source>Show Date</source>
        <translation>Mostrar fecha</translation>
    </message>
    <message>
        <source>Show Seconds</source>
        <translation>Mostrar segundos</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posición:</translation>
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
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>An:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>Al:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eliminar elemento</translation>
    </message>
    <message>
        <source>Clear Grid</source>
        <translation>Vaciar la cuadrícula</translation>
    </message>
    <message>
        <source>Delete Widget</source>
        <translation>Eliminar widget</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this widget?</source>
        <translation>¿Seguro que desea eliminar este widget?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>This project uses io.xml format &quot;%1&quot;, and this version of Havrel Installer only knows up to format %2. It is opened read-only: saving it would drop what this version cannot represent. Update Havrel Installer to modify this project.</source>
        <translation>Este proyecto usa el formato de io.xml «%1» y esta versión de Havrel Installer solo conoce hasta el formato %2. Se abre en modo de solo lectura: al guardarlo se perdería lo que esta versión no puede representar. Actualice Havrel Installer para modificar este proyecto.</translation>
    </message>
    <message>
        <source>The io.xml of this project declares an invalid format &quot;%1&quot;. It is opened read-only: saving it could drop what this version does not understand. Fix the format attribute of &lt;home&gt; to modify this project.</source>
        <translation>El io.xml de este proyecto declara un formato no válido «%1». Se abre en modo de solo lectura: al guardarlo se podría perder lo que esta versión no entiende. Corrija el atributo format de &lt;home&gt; para modificar este proyecto.</translation>
    </message>
    <message>
        <source>The property name &quot;%1&quot; of %2 is not a valid XML name: rename it before saving.</source>
        <translation>El nombre de propiedad «%1» de %2 no es un nombre XML válido: cámbielo antes de guardar.</translation>
    </message>
    <message>
        <source>The property &quot;%1&quot; of %2 holds a character that XML cannot store.</source>
        <translation>La propiedad «%1» de %2 contiene un carácter que XML no puede almacenar.</translation>
    </message>
    <message>
        <source>The kept XML of %1 is not well-formed or is nested too deeply.</source>
        <translation>El XML conservado de %1 no está bien formado o está anidado a demasiada profundidad.</translation>
    </message>
    <message>
        <source>IO %1</source>
        <translation>E/S %1</translation>
    </message>
    <message>
        <source>The wall-panel pages of %1 are not well-formed XML.</source>
        <translation>Las páginas del panel mural de %1 no son XML bien formado.</translation>
    </message>
    <message>
        <source>A time range of %1 holds a character that XML cannot store.</source>
        <translation>Un intervalo horario de %1 contiene un carácter que XML no puede almacenar.</translation>
    </message>
    <message>
        <source>A link of %1 holds a character that XML cannot store.</source>
        <translation>Un enlace de %1 contiene un carácter que XML no puede almacenar.</translation>
    </message>
    <message>
        <source>A parameter of %1 holds a character that XML cannot store.</source>
        <translation>Un parámetro de %1 contiene un carácter que XML no puede almacenar.</translation>
    </message>
    <message>
        <source>room &quot;%1&quot;</source>
        <translation>la habitación «%1»</translation>
    </message>
    <message>
        <source>The name or type of %1 holds a character that XML cannot store.</source>
        <translation>El nombre o el tipo de %1 contiene un carácter que XML no puede almacenar.</translation>
    </message>
    <message>
        <source>the home element</source>
        <translation>el elemento home</translation>
    </message>
    <message>
        <source>The project holds a character that XML cannot store; %1 was not written.</source>
        <translation>El proyecto contiene un carácter que XML no puede almacenar; no se ha escrito %1.</translation>
    </message>
    <message>
        <source>Input with id &quot;%1&quot; already exists!</source>
        <translation>¡Ya existe una entrada con el identificador «%1»!</translation>
    </message>
    <message>
        <source>Output with id &quot;%1&quot; already exists!</source>
        <translation>¡Ya existe una salida con el identificador «%1»!</translation>
    </message>
    <message>
        <source>Device with id &quot;%1&quot; already exists!</source>
        <translation>¡Ya existe un dispositivo con el identificador «%1»!</translation>
    </message>
    <message>
        <source>This file is not correctly formated!</source>
        <translation>¡Este archivo no tiene el formato correcto!</translation>
    </message>
    <message>
        <source>Cannot open %1 for writing: %2</source>
        <translation>No se puede abrir %1 para escritura: %2</translation>
    </message>
    <message>
        <source>not every byte could be written (is the disk full?)</source>
        <translation>no se pudieron escribir todos los bytes (¿está lleno el disco?)</translation>
    </message>
    <message>
        <source>Writing %1 failed: %2</source>
        <translation>Error al escribir %1: %2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>rule &quot;%1&quot;</source>
        <translation>la regla «%1»</translation>
    </message>
    <message>
        <source>A condition of %1 holds a character that XML cannot store.</source>
        <translation>Una condición de %1 contiene un carácter que XML no puede almacenar.</translation>
    </message>
    <message>
        <source>An action of %1 holds a character that XML cannot store.</source>
        <translation>Una acción de %1 contiene un carácter que XML no puede almacenar.</translation>
    </message>
    <message>
        <source>Missing IO (%1)</source>
        <translation>E/S que falta (%1)</translation>
    </message>
    <message>
        <source>input</source>
        <translation>entrada</translation>
    </message>
    <message>
        <source>output</source>
        <translation>salida</translation>
    </message>
    <message>
        <source>... and %1 more (the full list is written to the application log)</source>
        <translation>... y %1 más (la lista completa está en el registro de la aplicación)</translation>
    </message>
    <message>
        <source>The file holds no root element.</source>
        <translation>El archivo no contiene ningún elemento raíz.</translation>
    </message>
    <message>
        <source>The element &quot;%1&quot; cannot be read: the elements of rules.xml must carry the prefix &quot;havrel&quot;.</source>
        <translation>No se puede leer el elemento «%1»: los elementos de rules.xml deben llevar el prefijo «havrel».</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>al menos %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>como máximo %1</translation>
    </message>
    <message>
        <source>no documented bound</source>
        <translation>ningún límite documentado</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be put back as it was.</source>
        <translation>No se pudo devolver %1 a su estado anterior.</translation>
    </message>
    <message>
        <source>The file could not be read to its end: %1</source>
        <translation>No se pudo leer el archivo hasta el final: %1</translation>
    </message>
</context>
<context>
    <name>RectWidget</name>
    <message>
        <source>Link IO...</source>
        <translation>Vincular E/S...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete Widget</source>
        <translation>Eliminar widget</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this widget?</source>
        <translation>¿Seguro que desea eliminar este widget?</translation>
    </message>
</context>
<context>
    <name>RuleEntryForm</name>
    <message>
        <source>Condition</source>
        <translation>Condición</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
</context>
<context>
    <name>RuleForms</name>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Ninguna&gt;</translation>
    </message>
</context>
<context>
    <name>RulesPage</name>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Do you want the rules to be automatically created?</source>
        <translation>¿Desea que las reglas se creen automáticamente?</translation>
    </message>
    <message>
        <source>Create the rules</source>
        <translation>Crear las reglas</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>The wizard is going to create 2 rules that would start or stop the heating system from the setpoint value. Those rules will not have any actions, you need to add them yourself.</source>
        <translation>El asistente va a crear 2 reglas que encienden o apagan la calefacción según el valor de consigna. Estas reglas no tendrán acciones; debe añadirlas usted mismo.</translation>
    </message>
</context>
<context>
    <name>TempWizard</name>
    <message>
        <source>Heating setpoint wizard</source>
        <translation>Asistente de consigna de calefacción</translation>
    </message>
</context>
<context>
    <name>TextEdit</name>
    <message>
        <source>By room</source>
        <translation>Por estancia</translation>
    </message>
    <message>
        <source>I/O list</source>
        <translation>Lista de E/S</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print preview...</source>
        <translation>Vista previa de impresión...</translation>
    </message>
    <message>
        <source>&amp;Export in PDF...</source>
        <translation>&amp;Exportar a PDF...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormato</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Negrita</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Cursiva</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subrayado</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justificado</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Color...</translation>
    </message>
    <message>
        <source>Havrel Installer - Listing</source>
        <translation>Havrel Installer - Listado</translation>
    </message>
    <message>
        <source>The report could not be saved to %1.</source>
        <translation>No se pudo guardar el informe en %1.</translation>
    </message>
    <message>
        <source>Havrel Installer</source>
        <translation>Havrel Installer</translation>
    </message>
    <message>
        <source>ODF Files (*.odt);;HTML Files (*.htm *.html);;All files (*)</source>
        <translation>Archivos ODF (*.odt);;Archivos HTML (*.htm *.html);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Print the document</source>
        <translation>Imprimir el documento</translation>
    </message>
    <message>
        <source>Export in PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <source>I/O list - %1</source>
        <translation>Lista de E/S - %1</translation>
    </message>
    <message>
        <source>%1 line(s) in %2 table(s)</source>
        <translation>%1 línea(s) en %2 tabla(s)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Habitación</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Indicadores</translation>
    </message>
    <message>
        <source>By room - %1</source>
        <translation>Por habitación - %1</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>The paper is too small for the listing: not one line fits on it below the top margin. Choose a larger paper or smaller margins.</source>
        <translation>El papel es demasiado pequeño para el listado: no cabe en él ni una línea bajo el margen superior. Elija un papel más grande o márgenes más pequeños.</translation>
    </message>
</context>
<context>
    <name>ToolUpdatePrompt</name>
    <message>
        <source>Update %1</source>
        <translation>Actualizar %1</translation>
    </message>
    <message>
        <source>A newer %1 is available: %2 (installed: %3).

Download and use it?
If you decline, the installed one is used.</source>
        <translation>Hay una versión más reciente de %1: %2 (instalada: %3).

¿Descargarla y usarla?
Si la rechaza, se usa la instalada.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Error en la actualización</translation>
    </message>
    <message>
        <source>The tool was not updated; the installed one is used.</source>
        <translation>La herramienta no se actualizó; se usa la instalada.</translation>
    </message>
</context>
<context>
    <name>WidgetEsphomeDiscovery</name>
    <message>
        <source>Find it on the MQTT broker</source>
        <translation>Buscarlo en el broker MQTT</translation>
    </message>
    <message>
        <source>Broker address from this computer:</source>
        <translation>Dirección del broker desde este equipo:</translation>
    </message>
    <message>
        <source>Address of the Havrel box</source>
        <translation>Dirección de la caja Havrel</translation>
    </message>
    <message>
        <source>The form&apos;s broker address is the one the Havrel server uses; 127.0.0.1 there is the box itself. Port, user and password are the form&apos;s.</source>
        <translation>La dirección del broker del formulario es la que usa el servidor Havrel; allí 127.0.0.1 es la propia caja. El puerto, el usuario y la contraseña son los del formulario.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Lists the ESPHome climates the broker knows; choosing one fills in the form.</source>
        <translation>Muestra los climatizadores ESPHome que conoce el broker; elegir uno rellena el formulario.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Topic prefix</source>
        <translation>Prefijo de topic</translation>
    </message>
    <message>
        <source>Object id</source>
        <translation>Id. de objeto</translation>
    </message>
    <message>
        <source>Publishes</source>
        <translation>Publica</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Form filled in from %1.</source>
        <translation>Formulario rellenado desde %1.</translation>
    </message>
    <message>
        <source>Type the address of the broker as this computer reaches it.</source>
        <translation>Escriba la dirección del broker tal como este equipo lo alcanza.</translation>
    </message>
    <message>
        <source>Connecting to %1:%2...</source>
        <translation>Conectando con %1:%2...</translation>
    </message>
    <message>
        <source>Listening to the broker...</source>
        <translation>Escuchando el broker...</translation>
    </message>
    <message>
        <source>%1 What was read before is listed.</source>
        <translation>%1 Se muestra lo que se leyó antes.</translation>
    </message>
    <message>
        <source>No ESPHome climate on this broker. Check that the node has an mqtt: block and is online, or fill in the form by hand.</source>
        <translation>No hay ningún climatizador ESPHome en este broker. Compruebe que el nodo tiene un bloque mqtt: y está en línea, o rellene el formulario a mano.</translation>
    </message>
    <message>
        <source>One climate found: choose it to fill in the form.</source>
        <translation>Se encontró un climatizador: elíjalo para rellenar el formulario.</translation>
    </message>
    <message>
        <source>%1 climates found: choose the one to fill in the form with.</source>
        <translation>Se encontraron %1 climatizadores: elija con cuál rellenar el formulario.</translation>
    </message>
    <message>
        <source>two setpoints</source>
        <translation>dos consignas</translation>
    </message>
    <message>
        <source>one setpoint</source>
        <translation>una consigna</translation>
    </message>
    <message>
        <source>fan</source>
        <translation>ventilador</translation>
    </message>
    <message>
        <source>swing</source>
        <translation>oscilación</translation>
    </message>
    <message>
        <source>action</source>
        <translation>acción</translation>
    </message>
    <message>
        <source>now %1</source>
        <translation>ahora %1</translation>
    </message>
    <message>
        <source>old or offline</source>
        <translation>antiguo o sin conexión</translation>
    </message>
    <message>
        <source>Neither discovered nor online: likely retained messages of a former object id.</source>
        <translation>Ni detectado ni en línea: probablemente mensajes retenidos de un id. de objeto anterior.</translation>
    </message>
    <message>
        <source>online</source>
        <translation>en línea</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>sin conexión</translation>
    </message>
</context>
<context>
    <name>WidgetIOProperties</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Main parameters</source>
        <translation>Parámetros principales</translation>
    </message>
    <message>
        <source>Optional parameters</source>
        <translation>Parámetros opcionales</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>IO type %1 is not found in IO documentation</source>
        <translation>El tipo de IO %1 no figura en la documentación de IO</translation>
    </message>
    <message>
        <source>Revert modification</source>
        <translation>Deshacer la modificación</translation>
    </message>
    <message>
        <source>Show the password</source>
        <translation>Mostrar la contraseña</translation>
    </message>
    <message>
        <source>Hide the password</source>
        <translation>Ocultar la contraseña</translation>
    </message>
    <message>
        <source>unbounded</source>
        <translation>sin límite</translation>
    </message>
    <message>
        <source>The value %1 is outside the documented range (%2). It is kept as is unless you change it.</source>
        <translation>El valor %1 está fuera del rango documentado (%2). Se conserva tal cual mientras no lo cambie.</translation>
    </message>
    <message>
        <source>%1 must be a plain number.</source>
        <translation>%1 debe ser un número simple.</translation>
    </message>
    <message>
        <source>The minimum value cannot be greater than the maximum value.</source>
        <translation>El valor mínimo no puede ser mayor que el valor máximo.</translation>
    </message>
</context>
<context>
    <name>WizardHue</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Press the link button on the bridge.</source>
        <translation>Pulse el botón de enlace del puente.</translation>
    </message>
    <message>
        <source>Bridge not detected !
Did you really press the link button on the bridge ?</source>
        <translation>¡Puente no detectado!
¿Ha pulsado realmente el botón de enlace del puente?</translation>
    </message>
    <message>
        <source>Available Hue Lights :</source>
        <translation>Luces Hue disponibles:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Hue Name</source>
        <translation>Nombre Hue</translation>
    </message>
    <message>
        <source>Hue Lights in config:</source>
        <translation>Luces Hue en la configuración:</translation>
    </message>
    <message>
        <source>Havrel Name</source>
        <translation>Nombre Havrel</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Habitación</translation>
    </message>
    <message>
        <source>Already in the project</source>
        <translation>Ya está en el proyecto</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>IO Palette</source>
        <translation>Paleta de E/S</translation>
    </message>
</context>
</TS>
