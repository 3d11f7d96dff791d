#!/usr/bin/env python3
# Writes en/io_doc.json and fr/io_doc.json next to this script from one bilingual
# table, so that both catalogues keep the same entries, parameters, roles and
# command fields and differ only in their texts. Run it after every change:
#   python3 resources/doc/make_io_doc.py
import json, os, sys
from collections import OrderedDict as OD

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))

def T(en, fr):
    return {"en": en, "fr": fr}

# ---------------------------------------------------------------- parameters
def P(name, typ, label, desc, mandatory=False, default=None, mn=None, mx=None,
      lst=None, readonly=False, storage=None, list_rule=None):
    return dict(name=name, type=typ, label=label, desc=desc, mandatory=mandatory,
                default=default, min=mn, max=mx, lst=lst, readonly=readonly,
                storage=storage, list_rule=list_rule)

def L(*pairs):
    # list_value entries: (key, en, fr)
    return OD((k, T(en, fr)) for k, en, fr in pairs)

NAME = P("name", "string", T("Name", "Nom"),
         T("Name of the IO shown in every interface of the server.",
           "Nom de l'IO affiché dans toutes les interfaces du serveur."), mandatory=True)
ID = P("id", "string", T("Identifier", "Identifiant"),
       T("Unique identifier of the IO in the project; rules name the IO by it.",
         "Identifiant unique de l'IO dans le projet ; les règles désignent l'IO par lui."),
       mandatory=True, readonly=True)
TYPE = P("type", "string", T("IO type", "Type d'IO"),
         T("IO type as the server knows it; it decides which other parameters apply.",
           "Type d'IO tel que le serveur le connaît ; il décide des autres paramètres applicables."),
         mandatory=True, readonly=True)
VISIBLE = P("visible", "bool", T("Visible", "Visible"),
            T("Shows the IO in the user interfaces (apps, web, wall panels). Hidden IOs still work in rules.",
              "Affiche l'IO dans les interfaces utilisateur (applications, web, écrans muraux). Une IO cachée fonctionne toujours dans les règles."),
            default="true")
ENABLED_LOG = P("logged", "bool", T("Logged", "Historisé"),
                T("Keeps a history of the values so that graphs can be drawn in the user interfaces.",
                  "Conserve l'historique des valeurs pour tracer des courbes dans les interfaces utilisateur."),
                default="false")

def base():
    return [NAME, ID, TYPE, VISIBLE]

# WAGO controller
W_HOST = P("host", "string", T("Controller address", "Adresse de l'automate"),
           T("IP address of the WAGO controller that carries the module.",
             "Adresse IP de l'automate WAGO qui porte le module."), mandatory=True, default="10.0.0.123")
W_PORT = P("port", "int", T("Modbus port", "Port Modbus"),
           T("Modbus TCP port of the controller, 502 unless the controller was set up otherwise.",
             "Port Modbus TCP de l'automate, 502 sauf configuration particulière de l'automate."),
           default="502", mn="1", mx="65535")
W_841 = P("wago_841", "bool", T("750-841 addressing", "Adressage 750-841"),
          T("The controller uses the addressing of the WAGO 750-841 (older boot project). Set by the tool from the controller at this address.",
            "L'automate utilise l'adressage du WAGO 750-841 (ancien programme de démarrage). Renseigné par l'outil d'après l'automate de cette adresse."),
          default="false")
W_KNX = P("knx", "bool", T("KNX address", "Adresse KNX"),
          T("The address is a KNX address of the controller's KNX module rather than a digital channel.",
            "L'adresse est une adresse KNX du module KNX de l'automate plutôt qu'une voie numérique."),
          default="false")
def W_VAR(en, fr, endesc, frdesc):
    return P("var", "int", T(en, fr), T(endesc, frdesc), mandatory=True, default="0", mn="0", mx="65535")
W_VAR_IN = W_VAR("Input number", "Numéro d'entrée",
                 "Number of the digital input on the controller, counted from 0 over all input modules.",
                 "Numéro de l'entrée numérique sur l'automate, comptée à partir de 0 sur tous les modules d'entrée.")
W_VAR_OUT = W_VAR("Output number", "Numéro de sortie",
                  "Number of the digital output on the controller, counted from 0 over all output modules.",
                  "Numéro de la sortie numérique sur l'automate, comptée à partir de 0 sur tous les modules de sortie.")
W_VAR_AN = W_VAR("Channel number", "Numéro de voie",
                 "Number of the analog channel on the controller, counted from 0 over all analog modules of that direction.",
                 "Numéro de la voie analogique sur l'automate, comptée à partir de 0 sur tous les modules analogiques de ce sens.")
W_VAR_TEMP = W_VAR("Sensor channel", "Voie de la sonde",
                   "Number of the temperature channel (PT100 or thermocouple module) on the controller, counted from 0.",
                   "Numéro de la voie de température (module PT100 ou thermocouple) sur l'automate, comptée à partir de 0.")

SWITCH_STYLES = L(("default", "Default", "Par défaut"), ("door", "Door", "Porte"),
                  ("garage_door", "Garage door", "Porte de garage"), ("motion", "Motion", "Mouvement"),
                  ("presence", "Presence", "Présence"), ("smoke", "Smoke", "Fumée"),
                  ("gas", "Gas", "Gaz"), ("water", "Water leak", "Fuite d'eau"),
                  ("lock", "Lock", "Serrure"), ("light", "Light", "Lumière"),
                  ("heat", "Heat", "Chaleur"), ("cold", "Cold", "Froid"),
                  ("vibration", "Vibration", "Vibration"), ("battery", "Battery", "Batterie"),
                  ("problem", "Problem", "Défaut"))
ANALOG_STYLES = L(("default", "Default", "Par défaut"), ("humidity", "Humidity", "Humidité"),
                  ("pressure", "Pressure", "Pression"), ("voltage", "Voltage", "Tension"),
                  ("current", "Current", "Courant"), ("watt", "Power", "Puissance"),
                  ("luminosity", "Luminosity", "Luminosité"), ("speed", "Speed", "Vitesse"),
                  ("co2", "CO2", "CO2"), ("water", "Water", "Eau"), ("gas", "Gas", "Gaz"))
OUTPUT_STYLES = L(("light", "Light", "Lumière"), ("outlet", "Outlet", "Prise"),
                  ("heater", "Heater", "Radiateur"), ("boiler", "Boiler", "Chaudière"),
                  ("pump", "Pump", "Pompe"), ("fan", "Fan", "Ventilateur"))

def STYLE(lst, en, fr):
    return P("io_style", "list", T("Style", "Style"), T(en, fr), default=next(iter(lst)), lst=lst)

SW_STYLE = STYLE(SWITCH_STYLES, "Icon and wording of the input in the user interfaces (door, motion, smoke...).",
                 "Icône et libellés de l'entrée dans les interfaces utilisateur (porte, mouvement, fumée...).")
AN_STYLE = STYLE(ANALOG_STYLES, "Icon of the value in the user interfaces (humidity, pressure, power...).",
                 "Icône de la valeur dans les interfaces utilisateur (humidité, pression, puissance...).")
OUT_STYLE = STYLE(OUTPUT_STYLES, "Kind of load the output drives; gives its icon in the user interfaces.",
                  "Nature de la charge commandée par la sortie ; donne son icône dans les interfaces utilisateur.")

INVERTED = P("inverted", "bool", T("Inverted", "Inversée"),
             T("Reads the input the other way round: a closed contact gives false.",
               "Lit l'entrée à l'envers : un contact fermé donne faux."), default="false")

def UNIT(default=""):
    return P("unit", "string", T("Unit", "Unité"),
             T("Unit shown after the value (°C, %, W, lux...).",
               "Unité affichée après la valeur (°C, %, W, lux...)."), default=default)
# Temperature inputs read in °C unless told otherwise (the MQTT imports leave °C out).
TEMP_UNIT = P("unit", "string", T("Unit", "Unité"),
              T("Unit shown after the temperature; empty: °C.",
                "Unité affichée après la température ; vide : °C."), default="°C")
PRECISION = P("precision", "int", T("Decimals", "Décimales"),
              T("Number of decimals shown in the user interfaces.",
                "Nombre de décimales affichées dans les interfaces utilisateur."), default="1", mn="0", mx="6")
# Scaling factors keep every digit: no default, so the editor is a plain number field.
COEFF_A = P("coeff_a", "float", T("Coefficient", "Coefficient"),
            T("Scaling: the value shown is the raw value multiplied by this coefficient, plus the offset; empty: 1.",
              "Mise à l'échelle : la valeur affichée est la valeur brute multipliée par ce coefficient, plus le décalage ; vide : 1."))
COEFF_B = P("coeff_b", "float", T("Offset", "Décalage"),
            T("Scaling: added to the raw value after the coefficient; empty: 0.",
              "Mise à l'échelle : ajouté à la valeur brute après le coefficient ; vide : 0."))
STEP = P("step", "float", T("Step", "Pas"),
         T("Increment of the value when it is changed from a user interface; empty: 1.",
           "Incrément de la valeur lorsqu'elle est changée depuis une interface utilisateur ; vide : 1."))
VMIN = P("value_min", "float", T("Minimum value", "Valeur minimale"),
         T("Lowest value accepted and shown on sliders; empty: unbounded.",
           "Plus petite valeur acceptée et affichée sur les curseurs ; vide : sans borne."))
VMAX = P("value_max", "float", T("Maximum value", "Valeur maximale"),
         T("Highest value accepted and shown on sliders; empty: unbounded.",
           "Plus grande valeur acceptée et affichée sur les curseurs ; vide : sans borne."))
TEMP_OFFSET = P("offset", "float", T("Correction", "Correction"),
                T("Correction added to the measured temperature, in °C (for a sensor placed near a heat source).",
                  "Correction ajoutée à la température mesurée, en °C (pour une sonde placée près d'une source de chaleur)."),
                default="0", mn="-20", mx="20")
FREQ_MS = P("frequency", "int", T("Polling period", "Période d'interrogation"),
            T("Time between two reads, in milliseconds.", "Temps entre deux lectures, en millisecondes."),
            default="10000", mn="100", mx="86400000")

# Analog scaling of the WAGO analog modules
WAGO_MAX = P("wago_max", "float", T("Raw maximum", "Maximum brut"),
             T("Raw value of the module at the top of its range (32767 for most 750 analog modules).",
               "Valeur brute du module en haut de sa plage (32767 pour la plupart des modules analogiques 750)."),
             mandatory=True, default="32767")
REAL_MAX = P("real_max", "float", T("Real maximum", "Maximum réel"),
             T("Value in the unit of the IO that the raw maximum stands for (10 for a 0-10 V module read in volts).",
               "Valeur dans l'unité de l'IO correspondant au maximum brut (10 pour un module 0-10 V lu en volts)."),
             mandatory=True, default="10")
AN_FREQ = P("frequency", "float", T("Refresh period", "Période de rafraîchissement"),
            T("Time between two reads of the channel, in seconds.",
              "Temps entre deux lectures de la voie, en secondes."), default="15.0", mn="0.1", mx="3600")

# Web
URL = P("url", "string", T("URL", "URL"),
        T("Address of the web resource, with http:// or https://.",
          "Adresse de la ressource web, avec http:// ou https://."), mandatory=True)
WPATH = P("path", "string", T("Path in the document", "Chemin dans le document"),
          T("Where the value lies in the document: members separated by / for JSON, an element path for XML, a line number for text.",
            "Emplacement de la valeur dans le document : membres séparés par / en JSON, chemin d'éléments en XML, numéro de ligne en texte."))
FILE_TYPE = P("file_type", "list", T("Document format", "Format du document"),
              T("Format of the document that the URL returns.", "Format du document renvoyé par l'URL."),
              mandatory=True, default="json",
              lst=L(("json", "JSON", "JSON"), ("xml", "XML", "XML"), ("text", "Text", "Texte")))
ON_VALUE = P("on_value", "string", T("On value", "Valeur marche"),
             T("Text that means on (sent to switch on, read as true).",
               "Texte signifiant marche (envoyé pour allumer, lu comme vrai)."), default="true")
OFF_VALUE = P("off_value", "string", T("Off value", "Valeur arrêt"),
              T("Text that means off (sent to switch off, read as false).",
                "Texte signifiant arrêt (envoyé pour éteindre, lu comme faux)."), default="false")

# MQTT
M_HOST = P("host", "string", T("Broker", "Broker"), T("Address of the MQTT broker.", "Adresse du broker MQTT."),
           mandatory=True, default="127.0.0.1")
M_PORT = P("port", "int", T("Broker port", "Port du broker"), T("TCP port of the MQTT broker.", "Port TCP du broker MQTT."),
           mandatory=True, default="1883", mn="1", mx="65535")
M_USER = P("user", "string", T("User", "Utilisateur"), T("User name on the broker, when it asks for one.",
                                                          "Nom d'utilisateur sur le broker, s'il en demande un."))
M_PASS = P("password", "string", T("Password", "Mot de passe"), T("Password of that user on the broker.",
                                                                   "Mot de passe de cet utilisateur sur le broker."))
TOPIC_SUB = P("topic_sub", "string", T("State topic", "Topic d'état"),
              T("Topic on which the device publishes its state.", "Topic sur lequel l'appareil publie son état."),
              mandatory=True)
TOPIC_PUB = P("topic_pub", "string", T("Command topic", "Topic de commande"),
              T("Topic on which the server publishes the commands.", "Topic sur lequel le serveur publie les commandes."),
              mandatory=True)
M_PATH = P("path", "string", T("Value path", "Chemin de la valeur"),
           T("Path of the value in a JSON payload, members separated by /; empty when the payload is the value itself.",
             "Chemin de la valeur dans un message JSON, membres séparés par / ; vide quand le message est la valeur elle-même."))
DATA = P("data", "string", T("Payload template", "Modèle de message"),
         T("Payload published for a command; __##VALUE##__ is replaced by the value.",
           "Message publié pour une commande ; __##VALUE##__ est remplacé par la valeur."), default="__##VALUE##__")
M_ON = P("on_value", "string", T("On payload", "Message marche"),
         T("Value that means on in the state and in the commands.", "Valeur signifiant marche dans l'état et les commandes."), default="ON")
M_OFF = P("off_value", "string", T("Off payload", "Message arrêt"),
          T("Value that means off in the state and in the commands.", "Valeur signifiant arrêt dans l'état et les commandes."), default="OFF")
OUT_EXPR = P("out_expr", "string", T("Output expression", "Expression de sortie"),
             T("Expression applied to the value before it is sent, x being the value (x * 2.55 turns percent into 0-255).",
               "Expression appliquée à la valeur avant envoi, x étant la valeur (x * 2.55 passe de pourcent à 0-255)."))
IN_EXPR = P("in_expr", "string", T("Input expression", "Expression d'entrée"),
            T("Expression applied to a received value, x being the value (x / 2.55 turns 0-255 into percent).",
              "Expression appliquée à une valeur reçue, x étant la valeur (x / 2.55 passe de 0-255 à pourcent)."))
PATH_X = P("path_x", "string", T("X colour path", "Chemin couleur X"),
           T("Path of the X colour coordinate in the state payload.", "Chemin de la coordonnée de couleur X dans le message d'état."), default="color/x")
PATH_Y = P("path_y", "string", T("Y colour path", "Chemin couleur Y"),
           T("Path of the Y colour coordinate in the state payload.", "Chemin de la coordonnée de couleur Y dans le message d'état."), default="color/y")
PATH_BRI = P("path_brightness", "string", T("Brightness path", "Chemin de la luminosité"),
             T("Path of the brightness (0 to 255) in the state payload.", "Chemin de la luminosité (0 à 255) dans le message d'état."), default="brightness")
CS_TOPIC = P("connected_status_topic", "string", T("Availability topic", "Topic de disponibilité"),
             T("Topic that tells whether the device is online; empty: always considered online.",
               "Topic indiquant si l'appareil est en ligne ; vide : toujours considéré en ligne."))
CS_PATH = P("connected_status_path", "string", T("Availability path", "Chemin de disponibilité"),
            T("Path of the availability value in a JSON payload of the availability topic.",
              "Chemin de la valeur de disponibilité dans un message JSON du topic de disponibilité."))
CS_EXPR = P("connected_status_expr", "string", T("Availability expression", "Expression de disponibilité"),
            T("Expression that is true while the device is online, value being the received text (value == 'online').",
              "Expression vraie tant que l'appareil est en ligne, value étant le texte reçu (value == 'online')."))
PAY_OPEN = P("payload_open", "string", T("Open payload", "Message ouverture"), T("Payload that opens the cover.", "Message qui ouvre le volet."), default="OPEN")
PAY_CLOSE = P("payload_close", "string", T("Close payload", "Message fermeture"), T("Payload that closes the cover.", "Message qui ferme le volet."), default="CLOSE")
PAY_STOP = P("payload_stop", "string", T("Stop payload", "Message arrêt"), T("Payload that stops the cover.", "Message qui arrête le volet."), default="STOP")
ST_OPEN = P("state_open", "string", T("Open state", "État ouvert"), T("State value of an open cover.", "Valeur d'état d'un volet ouvert."), default="open")
ST_CLOSE = P("state_close", "string", T("Closed state", "État fermé"), T("State value of a closed cover.", "Valeur d'état d'un volet fermé."), default="closed")

def mqtt_common():
    return [M_HOST, M_PORT, M_USER, M_PASS, CS_TOPIC, CS_PATH, CS_EXPR]

# Shutters
TRAVEL = P("time", "int", T("Travel time", "Temps de course"),
           T("Time the shutter takes to travel from fully open to fully closed, in seconds.",
             "Temps mis par le volet pour passer d'ouvert à fermé, en secondes."), mandatory=True, default="60", mn="1", mx="600")
TIME_UP = P("time_up", "int", T("Opening time", "Temps d'ouverture"),
            T("Time the shutter takes to open fully, in seconds; the position is computed from it.",
              "Temps d'ouverture complète du volet, en secondes ; la position est calculée d'après lui."),
            mandatory=True, default="30", mn="1", mx="600")
TIME_DOWN = P("time_down", "int", T("Closing time", "Temps de fermeture"),
              T("Time the shutter takes to close fully, in seconds.", "Temps de fermeture complète du volet, en secondes."),
              mandatory=True, default="28", mn="1", mx="600")
IMPULSE = P("impulse_time", "int", T("Impulse time", "Durée d'impulsion"),
            T("For motors driven by impulses: length of the impulse in milliseconds; 0 keeps the relay closed during the travel.",
              "Pour les moteurs commandés par impulsions : durée de l'impulsion en millisecondes ; 0 garde le relais fermé pendant la course."),
            default="0", mn="0", mx="10000")
VAR_UP = P("var_up", "int", T("Up output", "Sortie montée"), T("Controller output that raises the shutter.", "Sortie de l'automate qui monte le volet."),
           mandatory=True, default="0", mn="0", mx="65535")
VAR_DOWN = P("var_down", "int", T("Down output", "Sortie descente"), T("Controller output that lowers the shutter.", "Sortie de l'automate qui descend le volet."),
             mandatory=True, default="0", mn="0", mx="65535")
VAR_SAVE = P("var_save", "int", T("Position slot", "Emplacement de position"),
             T("Slot of the controller memory where the position is kept; each smart shutter of a controller needs its own.",
               "Emplacement de la mémoire de l'automate où la position est conservée ; chaque volet intelligent d'un automate a le sien."),
             mandatory=True, default="0", mn="0", mx="255")

# DALI
def dali(prefix="", en_colour="", fr_colour=""):
    sfx_en = (" (" + en_colour + ")") if en_colour else ""
    sfx_fr = (" (" + fr_colour + ")") if fr_colour else ""
    return [
        P(prefix + "line", "int", T("DALI line" + sfx_en, "Ligne DALI" + sfx_fr),
          T("DALI line of the controller's DALI master module, from 1 (1 for a single line).",
            "Ligne DALI du module maître DALI de l'automate, à partir de 1 (1 pour une seule ligne)."),
          mandatory=True, default="1", mn="1", mx="16"),
        # A DMX channel goes through the same command with 100 added to it.
        P(prefix + "address", "int", T("DALI address" + sfx_en, "Adresse DALI" + sfx_fr),
          T("Short address of the ballast (1 to 64), or group number (1 to 16) when the address is a group; a DMX channel is stored plus 100 (channel 5 is 105).",
            "Adresse courte du ballast (1 à 64), ou numéro de groupe (1 à 16) quand l'adresse est un groupe ; un canal DMX est enregistré plus 100 (le canal 5 donne 105)."),
          mandatory=True, default="1", mn="1", mx="164"),
        P(prefix + "fade_time", "int", T("Fade time" + sfx_en, "Temps de fondu" + sfx_fr),
          T("DALI fade time code (0 to 15) sent with each level: 0 changes at once, higher codes fade more slowly.",
            "Code de temps de fondu DALI (0 à 15) envoyé avec chaque niveau : 0 change immédiatement, les codes plus grands sont plus lents."),
          default="1", mn="0", mx="15"),
        # Stored as "1" or "0": the controller's link table reads "1" exactly.
        P(prefix + "group", "list", T("Address kind" + sfx_en, "Type d'adresse" + sfx_fr),
          T("Whether the address is one ballast or a DALI group, which drives every ballast of the group at once.",
            "Indique si l'adresse désigne un ballast ou un groupe DALI, qui commande tous les ballasts du groupe à la fois."),
          default="0", lst=L(("0", "Single ballast", "Ballast seul"), ("1", "DALI group", "Groupe DALI"))),
    ]

# KNX
KNX_GROUP = P("knx_group", "string", T("Group address", "Adresse de groupe"),
              T("KNX group address written by the server, as main/middle/sub (1/2/3).",
                "Adresse de groupe KNX écrite par le serveur, sous la forme principal/médian/sous (1/2/3)."), mandatory=True)
KNX_LISTEN = P("listen_knx_group", "string", T("Status group address", "Adresse de groupe d'état"),
               T("KNX group address on which the actuator reports its state; empty: the group address.",
                 "Adresse de groupe KNX sur laquelle l'actionneur renvoie son état ; vide : l'adresse de groupe."))
KNX_IN_GROUP = P("knx_group", "string", T("Group address", "Adresse de groupe"),
                 T("KNX group address listened to, as main/middle/sub (1/2/3).",
                   "Adresse de groupe KNX écoutée, sous la forme principal/médian/sous (1/2/3)."), mandatory=True)
def KNX_EIS(default, en, fr):
    return P("eis", "list", T("Datapoint type", "Type de donnée"), T(en, fr), mandatory=True, default=default,
             lst=L(("1.001", "1.001 switch", "1.001 commutation"), ("3.007", "3.007 dimming step", "3.007 variation"),
                   ("5.001", "5.001 percent", "5.001 pourcentage"), ("5.010", "5.010 counter 0-255", "5.010 compteur 0-255"),
                   ("9.001", "9.001 temperature", "9.001 température"), ("9.004", "9.004 illuminance", "9.004 éclairement"),
                   ("9.007", "9.007 humidity", "9.007 humidité"), ("14.056", "14.056 power", "14.056 puissance"),
                   ("232.600", "232.600 RGB colour", "232.600 couleur RVB")))
KNX_HOST = P("host", "string", T("KNX gateway", "Passerelle KNX"),
             T("Address of the KNX/IP gateway or router; empty: the server's default gateway.",
               "Adresse de la passerelle ou du routeur KNX/IP ; vide : la passerelle par défaut du serveur."))

# GPIO
GPIO = P("gpio", "int", T("GPIO number", "Numéro de GPIO"),
         T("Number of the GPIO line of the server's board.", "Numéro de la ligne GPIO de la carte du serveur."),
         mandatory=True, default="0", mn="0", mx="512")
ACTIVE_LOW = P("active_low", "bool", T("Active low", "Actif à l'état bas"),
               T("The line is active when it reads 0 (contact to ground with a pull-up).",
                 "La ligne est active quand elle lit 0 (contact à la masse avec résistance de rappel)."), default="false")

# Long press / triple
LONG_TIME = P("long_press_time", "int", T("Long press time", "Durée d'appui long"),
              T("Time after which a press counts as a long press, in milliseconds.",
                "Durée au-delà de laquelle un appui compte comme appui long, en millisecondes."), default="500", mn="100", mx="10000")
TRIPLE_TIME = P("double_click_time", "int", T("Click interval", "Intervalle de clic"),
                T("Longest pause between the presses of a double or triple click, in milliseconds.",
                  "Pause maximale entre les appuis d'un double ou triple clic, en millisecondes."), default="400", mn="100", mx="5000")

OUT_KIND = P("gtype", "list", T("Load kind", "Type de charge"),
             T("Kind of load the output drives; gives its icon in the user interfaces.",
               "Nature de la charge commandée par la sortie ; donne son icône dans les interfaces utilisateur."),
             default="light", lst=OUTPUT_STYLES)

# ---------------------------------------------------------------- actions / conditions
def A(name, en, fr):
    return (name, T(en, fr))

LIGHT_BASE = [A("true", "Switch the light on", "Allumer la lumière"),
              A("false", "Switch the light off", "Éteindre la lumière"),
              A("toggle", "Toggle the light", "Inverser l'état de la lumière")]
IMPULSES = [A("impulse 500", "Switch on for 500 ms (change the figure for another duration)", "Allumer pendant 500 ms (changer le nombre pour une autre durée)"),
            A("impulse 500 200 500 200", "Blink following a pattern: on 500 ms, off 200 ms, on 500 ms, off 200 ms",
              "Clignoter selon un motif : allumé 500 ms, éteint 200 ms, allumé 500 ms, éteint 200 ms")]
ACT_LIGHT = LIGHT_BASE + IMPULSES
ACT_DIMMER = LIGHT_BASE + IMPULSES + [
    A("set 50", "Set the brightness to 50 percent", "Régler la luminosité à 50 pour cent"),
    A("set off 50", "Set the brightness to 50 percent without switching on", "Régler la luminosité à 50 pour cent sans allumer"),
    A("up 2", "Brighten by 2 percent", "Augmenter la luminosité de 2 pour cent"),
    A("down 2", "Dim by 2 percent", "Baisser la luminosité de 2 pour cent"),
    A("hold press", "Start changing the brightness, as while a button is held", "Commencer à faire varier la luminosité, comme un bouton maintenu"),
    A("hold stop", "Stop changing the brightness", "Arrêter la variation de luminosité")]
ACT_RGB = LIGHT_BASE + [
    A("set #FF8800", "Set the colour (#RRGGBB)", "Régler la couleur (#RRVVBB)"),
    A("up_red 10", "Increase red by 10 percent", "Augmenter le rouge de 10 pour cent"),
    A("down_red 10", "Decrease red by 10 percent", "Diminuer le rouge de 10 pour cent"),
    A("set_red 50", "Set red to 50 percent", "Régler le rouge à 50 pour cent"),
    A("up_green 10", "Increase green by 10 percent", "Augmenter le vert de 10 pour cent"),
    A("down_green 10", "Decrease green by 10 percent", "Diminuer le vert de 10 pour cent"),
    A("set_green 50", "Set green to 50 percent", "Régler le vert à 50 pour cent"),
    A("up_blue 10", "Increase blue by 10 percent", "Augmenter le bleu de 10 pour cent"),
    A("down_blue 10", "Decrease blue by 10 percent", "Diminuer le bleu de 10 pour cent"),
    A("set_blue 50", "Set blue to 50 percent", "Régler le bleu à 50 pour cent")]
ACT_SHUTTER = [A("up", "Open the shutter", "Ouvrir le volet"),
               A("down", "Close the shutter", "Fermer le volet"),
               A("stop", "Stop the shutter", "Arrêter le volet"),
               A("toggle", "Reverse the shutter's travel", "Inverser le mouvement du volet"),
               A("impulse up 200", "Open for 200 ms", "Ouvrir pendant 200 ms"),
               A("impulse down 200", "Close for 200 ms", "Fermer pendant 200 ms")]
ACT_SMART = ACT_SHUTTER + [A("set 50", "Move to 50 percent open", "Amener à 50 pour cent d'ouverture"),
                           A("up 10", "Open by 10 percent more", "Ouvrir de 10 pour cent de plus"),
                           A("down 10", "Close by 10 percent more", "Fermer de 10 pour cent de plus"),
                           A("calibrate", "Run a full travel to find the position again", "Faire une course complète pour retrouver la position")]
ACT_ANALOG = [A("50", "Write the value 50 (any number)", "Écrire la valeur 50 (n'importe quel nombre)")]
ACT_STRING = [A("text", "Send this text (any text)", "Envoyer ce texte (n'importe quel texte)")]
ACT_BOOL = [A("true", "Set the state to true", "Passer l'état à vrai"),
            A("false", "Set the state to false", "Passer l'état à faux"),
            A("toggle", "Toggle the state", "Inverser l'état")]
ACT_WOL = [A("true", "Send the wake-on-LAN packet", "Envoyer le paquet de réveil réseau")]
ACT_TIMER = [A("true", "Start the timer", "Démarrer la minuterie"),
             A("false", "Stop the timer", "Arrêter la minuterie"),
             A("0:0:30:0", "Change the duration (h:m:s:ms)", "Changer la durée (h:m:s:ms)")]
ACT_SCENARIO = [A("true", "Start the scenario", "Lancer le scénario"),
                A("false", "Stop the scenario, when it can be stopped", "Arrêter le scénario, s'il peut l'être")]
ACT_INT = [A("20", "Set the value to 20 (any number)", "Régler la valeur à 20 (n'importe quel nombre)")]
ACT_AUDIO = [A("play", "Play", "Lecture"), A("pause", "Pause", "Pause"), A("stop", "Stop", "Arrêt"),
             A("next", "Next song", "Morceau suivant"), A("previous", "Previous song", "Morceau précédent"),
             A("volume set 30", "Set the volume to 30 percent", "Régler le volume à 30 pour cent"),
             A("volume up 5", "Increase the volume by 5 percent", "Monter le volume de 5 pour cent"),
             A("volume down 5", "Decrease the volume by 5 percent", "Baisser le volume de 5 pour cent"),
             A("power on", "Switch the player on", "Allumer le lecteur"),
             A("power off", "Switch the player off", "Éteindre le lecteur"),
             A("sleep 60", "Switch off in 60 seconds (sleep)", "Éteindre dans 60 secondes (veille)")]
ACT_SLIM_EXTRA = [A("sync 00:11:22:33:44:55", "Synchronise with another player (its id)", "Synchroniser avec un autre lecteur (son identifiant)"),
                  A("unsync 00:11:22:33:44:55", "End the synchronisation with another player", "Arrêter la synchronisation avec un autre lecteur"),
                  A("play 0", "Play an item of the music library (its id)", "Lire un élément de la bibliothèque musicale (son identifiant)"),
                  A("add 0", "Add an item of the music library to the playlist", "Ajouter un élément de la bibliothèque musicale à la liste de lecture")]
ACT_CAMERA = [A("recall 1", "Go to stored position 1", "Aller à la position mémorisée 1"),
              A("save 1", "Store the current position as position 1", "Mémoriser la position actuelle en position 1"),
              A("move up", "Move up", "Monter"), A("move down", "Move down", "Descendre"),
              A("move left", "Move left", "Aller à gauche"), A("move right", "Move right", "Aller à droite"),
              A("move home", "Move to the home position", "Aller à la position d'origine")]
ACT_AVR = [A("power on", "Switch the receiver on", "Allumer l'amplificateur"),
           A("power off", "Switch the receiver off", "Éteindre l'amplificateur"),
           A("volume 30", "Set the volume to 30 percent", "Régler le volume à 30 pour cent"),
           A("source 1", "Select input source 1", "Choisir la source d'entrée 1"),
           A("custom ", "Send a command of the receiver's own protocol", "Envoyer une commande du protocole propre à l'amplificateur")]
ACT_RELAY = [A("true", "Close the relay", "Fermer le relais"), A("false", "Open the relay", "Ouvrir le relais"),
             A("toggle", "Toggle the relay", "Inverser le relais"),
             A("impulse 500", "Close the relay for 500 ms", "Fermer le relais pendant 500 ms")]

C_SWITCH = [A("true", "The contact closes (or is closed)", "Le contact se ferme (ou est fermé)"),
            A("false", "The contact opens (or is open)", "Le contact s'ouvre (ou est ouvert)"),
            A("changed", "The state changes", "L'état change")]
C_LONG = [A("1", "Short press", "Appui court"), A("2", "Long press", "Appui long"), A("3", "End of a long press", "Fin d'un appui long")]
C_TRIPLE = [A("1", "Single click", "Simple clic"), A("2", "Double click", "Double clic"), A("3", "Triple click", "Triple clic")]
C_NUMBER = [A("changed", "The value changes", "La valeur change")]
C_TIME = [A("true", "The time is reached", "L'heure est atteinte")]
C_RANGE = [A("true", "A range begins or is running", "Une plage commence ou est en cours"),
           A("false", "A range ends or none is running", "Une plage se termine ou aucune n'est en cours")]

# ---------------------------------------------------------------- type entries
types = OD()

def entry(key, en, fr, params, actions=None, conditions=None, alias=None):
    assert key not in types, key
    types[key] = dict(desc=T(en, fr), params=params, actions=actions, conditions=conditions, alias=alias or [])

# Time
entry("InputTime", "Time of day, or a date and time: true at that moment, then false.",
      "Heure du jour, ou date et heure : vrai à cet instant, puis faux.",
      base() + [P("hour", "int", T("Hour", "Heure"), T("Hour (0 to 23).", "Heure (0 à 23)."), True, "0", "0", "23"),
                P("min", "int", T("Minute", "Minute"), T("Minute (0 to 59).", "Minute (0 à 59)."), True, "0", "0", "59"),
                P("sec", "int", T("Second", "Seconde"), T("Second (0 to 59).", "Seconde (0 à 59)."), True, "0", "0", "59"),
                P("day", "int", T("Day", "Jour"), T("Day of the month (1 to 31); 0 or absent: every day.", "Jour du mois (1 à 31) ; 0 ou absent : tous les jours."), False, "0", "0", "31"),
                P("month", "int", T("Month", "Mois"), T("Month (1 to 12); 0 or absent: every month.", "Mois (1 à 12) ; 0 ou absent : tous les mois."), False, "0", "0", "12"),
                P("year", "int", T("Year", "Année"), T("Year; 0 or absent: every year.", "Année ; 0 ou absent : toutes les années."), False, "0", "0", "2100")],
      conditions=C_TIME, alias=["InputTimeDate"])
entry("InPlageHoraire", "Weekly time ranges: true while one of the ranges of the day runs. Ranges may start or end at sunrise, sunset or noon.",
      "Plages horaires hebdomadaires : vrai pendant qu'une des plages du jour est en cours. Une plage peut commencer ou finir au lever, au coucher du soleil ou à midi.",
      base() + [P("chauffage_id", "string", T("Heating identifier", "Identifiant de chauffage"),
                  T("Ties the range to the setpoint variables of one heating zone (set by the setpoint wizard).",
                    "Rattache la plage aux variables de consigne d'une zone de chauffage (renseigné par l'assistant de consigne).")),
                P("save", "bool", T("Keep changes", "Conserver les modifications"),
                  T("Keeps the ranges changed from a user interface across server restarts.",
                    "Conserve les plages modifiées depuis une interface utilisateur après un redémarrage du serveur."), default="true")],
      conditions=C_RANGE, alias=["TimeRange"])

# GPIO
entry("GpioInputSwitch", "Contact on a GPIO line of the server's board.", "Contact sur une ligne GPIO de la carte du serveur.",
      base() + [GPIO, ACTIVE_LOW, SW_STYLE], conditions=C_SWITCH)
entry("GpioInputSwitchLongPress", "Push button on a GPIO line that tells a short from a long press.",
      "Bouton-poussoir sur une ligne GPIO qui distingue l'appui court de l'appui long.",
      base() + [GPIO, ACTIVE_LOW, LONG_TIME], conditions=C_LONG)
entry("GpioInputSwitchTriple", "Push button on a GPIO line that counts single, double and triple clicks.",
      "Bouton-poussoir sur une ligne GPIO qui compte les clics simples, doubles et triples.",
      base() + [GPIO, ACTIVE_LOW, TRIPLE_TIME], conditions=C_TRIPLE)

entry("OWTemp", "1-Wire temperature sensor (DS18B20 and alike) read by the server.",
      "Sonde de température 1-Wire (DS18B20 et similaires) lue par le serveur.",
      base() + [P("ow_id", "string", T("Sensor ROM id", "Identifiant ROM de la sonde"),
                  T("64-bit ROM identifier of the sensor, as 28-0000012345ab.", "Identifiant ROM 64 bits de la sonde, sous la forme 28-0000012345ab."), True),
                P("ow_path", "string", T("Bus folder", "Dossier du bus"),
                  T("Folder where the 1-Wire bus shows its sensors.", "Dossier où le bus 1-Wire présente ses sondes."), default="/sys/bus/w1/devices"),
                TEMP_OFFSET, PRECISION, ENABLED_LOG], conditions=C_NUMBER)

# WAGO inputs
entry("WIAnalog", "Analog input of a WAGO controller (0-10 V, 4-20 mA...), scaled to a value in its unit.",
      "Entrée analogique d'un automate WAGO (0-10 V, 4-20 mA...), mise à l'échelle dans son unité.",
      base() + [W_HOST, W_PORT, W_VAR_AN, WAGO_MAX, REAL_MAX, AN_FREQ, UNIT(), COEFF_A, COEFF_B, STEP, VMIN, VMAX, PRECISION, AN_STYLE, ENABLED_LOG],
      conditions=C_NUMBER, alias=["WagoInputAnalog"])
entry("WIDigitalBP", "Push button on a digital input of a WAGO controller: true while pressed.",
      "Bouton-poussoir sur une entrée numérique d'un automate WAGO : vrai tant qu'il est appuyé.",
      base() + [W_HOST, W_PORT, W_VAR_IN, W_KNX, W_841, SW_STYLE], conditions=C_SWITCH, alias=["WagoInputSwitch"])
entry("WIDigital", "Contact on a digital input of a WAGO controller (door contact, detector, switch).",
      "Contact sur une entrée numérique d'un automate WAGO (contact de porte, détecteur, interrupteur).",
      base() + [W_HOST, W_PORT, W_VAR_IN, W_KNX, INVERTED, SW_STYLE], conditions=C_SWITCH)
entry("WIDigitalLong", "Push button on a WAGO digital input that tells a short from a long press.",
      "Bouton-poussoir sur une entrée numérique WAGO qui distingue l'appui court de l'appui long.",
      base() + [W_HOST, W_PORT, W_VAR_IN, W_KNX, W_841, LONG_TIME], conditions=C_LONG, alias=["WagoInputSwitchLongPress"])
entry("WIDigitalTriple", "Push button on a WAGO digital input that counts single, double and triple clicks.",
      "Bouton-poussoir sur une entrée numérique WAGO qui compte les clics simples, doubles et triples.",
      base() + [W_HOST, W_PORT, W_VAR_IN, W_KNX, W_841, TRIPLE_TIME], conditions=C_TRIPLE, alias=["WagoInputSwitchTriple"])
entry("WITemp", "Temperature sensor on a WAGO PT100 or thermocouple module.",
      "Sonde de température sur un module PT100 ou thermocouple WAGO.",
      base() + [W_HOST, W_PORT, W_VAR_TEMP, TEMP_OFFSET, AN_FREQ, PRECISION, ENABLED_LOG],
      conditions=C_NUMBER, alias=["WagoInputTemp"])

# Web inputs
WEB_IN = [URL, WPATH, FILE_TYPE, FREQ_MS]
entry("WebInputAnalog", "Number read from a web page or web API (JSON, XML or text), polled at a fixed period.",
      "Nombre lu sur une page ou une API web (JSON, XML ou texte), interrogée à période fixe.",
      base() + WEB_IN + [UNIT(), COEFF_A, COEFF_B, PRECISION, AN_STYLE, ENABLED_LOG], conditions=C_NUMBER)
entry("WebInputTemp", "Temperature read from a web page or web API (weather service, other system).",
      "Température lue sur une page ou une API web (service météo, autre système).",
      base() + WEB_IN + [TEMP_UNIT, COEFF_A, COEFF_B, PRECISION, ENABLED_LOG], conditions=C_NUMBER)
entry("WebInputString", "Text read from a web page or web API.", "Texte lu sur une page ou une API web.",
      base() + WEB_IN, conditions=C_NUMBER)
entry("PingInputSwitch", "True while a host answers ping: tells whether a device or a phone is on the network.",
      "Vrai tant qu'un hôte répond au ping : indique si un appareil ou un téléphone est sur le réseau.",
      base() + [P("host", "string", T("Host", "Hôte"), T("Address or name of the host to ping.", "Adresse ou nom de l'hôte à interroger."), True),
                P("interval", "int", T("Interval", "Intervalle"), T("Time between two pings, in seconds.", "Temps entre deux pings, en secondes."), default="15", mn="1", mx="3600"),
                P("timeout", "int", T("Time-out", "Délai"), T("Time without answer after which the host counts as gone, in seconds.",
                                                              "Temps sans réponse après lequel l'hôte est considéré absent, en secondes."), default="60", mn="1", mx="86400"),
                SW_STYLE], conditions=C_SWITCH)

# KNX inputs
KNX_IN = [KNX_HOST, KNX_IN_GROUP]
entry("KNXInputSwitch", "Switch telegram of a KNX group address (1-bit).", "Télégramme de commutation d'une adresse de groupe KNX (1 bit).",
      base() + KNX_IN + [KNX_EIS("1.001", "Datapoint type of the group address.", "Type de donnée de l'adresse de groupe."), INVERTED, SW_STYLE], conditions=C_SWITCH)
entry("KNXInputAnalog", "Number sent on a KNX group address (percent, illuminance, power...).",
      "Nombre envoyé sur une adresse de groupe KNX (pourcentage, éclairement, puissance...).",
      base() + KNX_IN + [KNX_EIS("9.004", "Datapoint type of the group address; decides how the telegram is decoded.",
                                 "Type de donnée de l'adresse de groupe ; décide du décodage du télégramme."),
                         UNIT(), COEFF_A, COEFF_B, PRECISION, AN_STYLE, ENABLED_LOG], conditions=C_NUMBER)
entry("KNXInputSwitchLongPress", "KNX push button that tells a short from a long press.",
      "Bouton-poussoir KNX qui distingue l'appui court de l'appui long.", base() + KNX_IN + [LONG_TIME], conditions=C_LONG)
entry("KNXInputSwitchTriple", "KNX push button that counts single, double and triple clicks.",
      "Bouton-poussoir KNX qui compte les clics simples, doubles et triples.", base() + KNX_IN + [TRIPLE_TIME], conditions=C_TRIPLE)
entry("KNXInputTemp", "Temperature sent on a KNX group address (datapoint 9.001).",
      "Température envoyée sur une adresse de groupe KNX (type 9.001).",
      base() + KNX_IN + [TEMP_OFFSET, PRECISION, ENABLED_LOG], conditions=C_NUMBER)

# MQTT inputs
entry("MqttInputTemp", "Temperature published on an MQTT topic (Zigbee2MQTT, ESPHome, Home Assistant...).",
      "Température publiée sur un topic MQTT (Zigbee2MQTT, ESPHome, Home Assistant...).",
      base() + mqtt_common() + [TOPIC_SUB, M_PATH, TEMP_UNIT, TEMP_OFFSET, PRECISION, ENABLED_LOG], conditions=C_NUMBER)
entry("MqttInputAnalog", "Number published on an MQTT topic: humidity, power, illuminance, battery...",
      "Nombre publié sur un topic MQTT : humidité, puissance, éclairement, batterie...",
      base() + mqtt_common() + [TOPIC_SUB, M_PATH, UNIT(), COEFF_A, COEFF_B, PRECISION, AN_STYLE, ENABLED_LOG], conditions=C_NUMBER)
entry("MqttInputString", "Text published on an MQTT topic (an action, a state word...).",
      "Texte publié sur un topic MQTT (une action, un mot d'état...).",
      base() + mqtt_common() + [TOPIC_SUB, M_PATH], conditions=C_NUMBER)
entry("MqttInputSwitch", "Binary state published on an MQTT topic: contact, motion, leak, button event...",
      "État binaire publié sur un topic MQTT : contact, mouvement, fuite, événement de bouton...",
      base() + mqtt_common() + [TOPIC_SUB, M_PATH,
                                P("on_value", "string", T("True value", "Valeur vraie"),
                                  T("Value of the state that reads as true; every other value reads as false unless an off value is given.",
                                    "Valeur de l'état lue comme vraie ; toute autre valeur est lue fausse sauf si une valeur fausse est donnée."), True, "ON"),
                                P("off_value", "string", T("False value", "Valeur fausse"),
                                  T("Value of the state that reads as false; empty: any value other than the true value.",
                                    "Valeur de l'état lue comme fausse ; vide : toute valeur autre que la valeur vraie."), default="OFF"),
                                SW_STYLE], conditions=C_SWITCH)
entry("ReolinkInputSwitch", "Detection event of a Reolink camera or doorbell (motion, person, vehicle, ring).",
      "Événement de détection d'une caméra ou sonnette Reolink (mouvement, personne, véhicule, appel).",
      base() + [P("host", "string", T("Camera address", "Adresse de la caméra"), T("Address of the Reolink camera.", "Adresse de la caméra Reolink."), True),
                P("username", "string", T("User", "Utilisateur"), T("User of the camera.", "Utilisateur de la caméra."), True, "admin"),
                P("password", "string", T("Password", "Mot de passe"), T("Password of that user.", "Mot de passe de cet utilisateur.")),
                P("channel", "int", T("Channel", "Canal"), T("Channel of the camera on an NVR, 0 for a single camera.", "Canal de la caméra sur un enregistreur, 0 pour une caméra seule."), default="0", mn="0", mx="64"),
                P("event", "list", T("Event", "Événement"), T("Detection that makes the input true.", "Détection qui rend l'entrée vraie."), True, "motion",
                  lst=L(("motion", "Motion", "Mouvement"), ("people", "Person", "Personne"), ("vehicle", "Vehicle", "Véhicule"),
                        ("dog_cat", "Animal", "Animal"), ("visitor", "Doorbell ring", "Appel de sonnette"))),
                SW_STYLE], conditions=C_SWITCH)
KLF_HOST = P("host", "string", T("KLF 200 address", "Adresse du KLF 200"), T("Address of the Velux KLF 200 box.", "Adresse du boîtier Velux KLF 200."), True)
KLF_PASS = P("password", "string", T("KLF 200 password", "Mot de passe du KLF 200"),
             T("Password of the box (the WiFi password printed on it).", "Mot de passe du boîtier (celui du WiFi imprimé dessus)."), True)
KLF_NODE = P("node_id", "int", T("Node", "Nœud"), T("Number of the product in the box's list.", "Numéro du produit dans la liste du boîtier."), True, "0", "0", "199")
entry("Klf200InputSwitch", "State of a Velux or io-homecontrol product seen through a KLF 200 box (a window open, a sensor).",
      "État d'un produit Velux ou io-homecontrol vu par un boîtier KLF 200 (fenêtre ouverte, capteur).",
      base() + [KLF_HOST, KLF_PASS, KLF_NODE, SW_STYLE], conditions=C_SWITCH)

# Outputs
entry("OutputFake", "Output that drives nothing: for tests and for a state shown in the interfaces.",
      "Sortie qui ne commande rien : pour des essais et pour un état affiché dans les interfaces.",
      base() + [OUT_STYLE], actions=ACT_LIGHT)
entry("GpioOutputSwitch", "Relay on a GPIO line of the server's board.", "Relais sur une ligne GPIO de la carte du serveur.",
      base() + [GPIO, ACTIVE_LOW, OUT_STYLE], actions=ACT_LIGHT)
entry("GpioOutputShutter", "Shutter driven by two GPIO lines (up and down).", "Volet commandé par deux lignes GPIO (montée et descente).",
      base() + [P("gpio_up", "int", T("Up GPIO", "GPIO montée"), T("GPIO line that raises the shutter.", "Ligne GPIO qui monte le volet."), True, "0", "0", "512"),
                P("gpio_down", "int", T("Down GPIO", "GPIO descente"), T("GPIO line that lowers the shutter.", "Ligne GPIO qui descend le volet."), True, "0", "0", "512"),
                ACTIVE_LOW, TRAVEL, IMPULSE], actions=ACT_SHUTTER)
entry("GpioOutputShutterSmart", "Shutter driven by two GPIO lines whose position is computed from its travel times.",
      "Volet commandé par deux lignes GPIO dont la position est calculée d'après ses temps de course.",
      base() + [P("gpio_up", "int", T("Up GPIO", "GPIO montée"), T("GPIO line that raises the shutter.", "Ligne GPIO qui monte le volet."), True, "0", "0", "512"),
                P("gpio_down", "int", T("Down GPIO", "GPIO descente"), T("GPIO line that lowers the shutter.", "Ligne GPIO qui descend le volet."), True, "0", "0", "512"),
                ACTIVE_LOW, TIME_UP, TIME_DOWN], actions=ACT_SMART)
entry("WOAnalog", "Analog output of a WAGO controller (0-10 V), from a value in its unit.",
      "Sortie analogique d'un automate WAGO (0-10 V), commandée par une valeur dans son unité.",
      base() + [W_HOST, W_PORT, W_VAR_AN, WAGO_MAX, REAL_MAX, UNIT(), COEFF_A, COEFF_B, STEP, VMIN, VMAX, PRECISION, AN_STYLE],
      actions=ACT_ANALOG, alias=["WagoOutputAnalog"])
entry("WebOutputAnalog", "Number sent to a web API by an HTTP request.", "Nombre envoyé à une API web par une requête HTTP.",
      base() + [P("url", "string", T("URL", "URL"), T("Address called for a new value; __##VALUE##__ is replaced by the value.",
                                                     "Adresse appelée pour une nouvelle valeur ; __##VALUE##__ est remplacé par la valeur."), True),
                WPATH, FILE_TYPE, FREQ_MS, UNIT(), COEFF_A, COEFF_B, STEP, VMIN, VMAX], actions=ACT_ANALOG)
entry("WODali", "DALI ballast, DALI group or DMX channel dimmed through the WAGO DALI master.",
      "Ballast DALI, groupe DALI ou canal DMX commandé en variation par le maître DALI WAGO.",
      base() + [W_HOST, W_PORT] + dali() + [OUT_STYLE], actions=ACT_DIMMER, alias=["WagoOutputDimmer"])
entry("WODaliRVB", "Colour light made of three DALI ballasts (red, green, blue) on the WAGO DALI master.",
      "Lumière couleur faite de trois ballasts DALI (rouge, vert, bleu) sur le maître DALI WAGO.",
      base() + [W_HOST, W_PORT] + dali("r", "red", "rouge") + dali("g", "green", "vert") + dali("b", "blue", "bleu"),
      actions=ACT_RGB, alias=["WagoOutputDimmerRGB"])
entry("WODigital", "Relay on a digital output of a WAGO controller (light, outlet, heater...).",
      "Relais sur une sortie numérique d'un automate WAGO (lumière, prise, radiateur...).",
      base() + [W_HOST, W_PORT, W_VAR_OUT, W_KNX, W_841, OUT_KIND], actions=ACT_LIGHT, alias=["WagoOutputLight"])
entry("WOVolet", "Shutter on two digital outputs of a WAGO controller (up and down).",
      "Volet sur deux sorties numériques d'un automate WAGO (montée et descente).",
      base() + [W_HOST, W_PORT, VAR_UP, VAR_DOWN, TRAVEL, IMPULSE, W_841], actions=ACT_SHUTTER, alias=["WagoOutputShutter"])
entry("WOVoletSmart", "Shutter on two WAGO outputs whose position the controller computes from its travel times; it can be set to a percentage.",
      "Volet sur deux sorties WAGO dont l'automate calcule la position d'après ses temps de course ; il peut être réglé à un pourcentage.",
      base() + [W_HOST, W_PORT, VAR_UP, VAR_DOWN, TIME_UP, TIME_DOWN, VAR_SAVE, IMPULSE, W_841], actions=ACT_SMART, alias=["WagoOutputShutterSmart"])
entry("WebOutputString", "Text sent to a web API by an HTTP request.", "Texte envoyé à une API web par une requête HTTP.",
      base() + [P("url", "string", T("URL", "URL"), T("Address called for a new text; __##VALUE##__ is replaced by the text.",
                                                     "Adresse appelée pour un nouveau texte ; __##VALUE##__ est remplacé par le texte."), True),
                WPATH, FILE_TYPE, FREQ_MS], actions=ACT_STRING)
entry("WebOutputLight", "On/off device driven by HTTP requests (smart plug, relay board).",
      "Appareil marche/arrêt commandé par requêtes HTTP (prise connectée, carte relais).",
      base() + [P("url", "string", T("URL", "URL"), T("Address called to switch; __##VALUE##__ is replaced by the on or off value.",
                                                     "Adresse appelée pour commuter ; __##VALUE##__ est remplacé par la valeur marche ou arrêt."), True),
                WPATH, FILE_TYPE, FREQ_MS, ON_VALUE, OFF_VALUE, OUT_STYLE], actions=ACT_LIGHT)
entry("WebOutputLightRGB", "Colour light driven by HTTP requests.", "Lumière couleur commandée par requêtes HTTP.",
      base() + [P("url", "string", T("URL", "URL"), T("Address called for a new colour; __##VALUE##__ is replaced by the colour.",
                                                     "Adresse appelée pour une nouvelle couleur ; __##VALUE##__ est remplacé par la couleur."), True),
                WPATH, FILE_TYPE, FREQ_MS], actions=ACT_RGB)
OLA_UNI = P("universe", "int", T("DMX universe", "Univers DMX"), T("DMX universe of the OLA daemon.", "Univers DMX du démon OLA."), True, "1", "0", "65535")
def OLA_CH(name, en, fr):
    return P(name, "int", T(en, fr), T("DMX channel (1 to 512).", "Canal DMX (1 à 512)."), True, "1", "1", "512")
entry("OLAOutputLightDimmer", "Dimmer on a DMX channel through the Open Lighting Architecture daemon.",
      "Variateur sur un canal DMX via le démon Open Lighting Architecture.",
      base() + [OLA_UNI, OLA_CH("channel", "Channel", "Canal"), OUT_STYLE], actions=ACT_DIMMER)
entry("OLAOutputLightRGB", "Colour light on three DMX channels through the Open Lighting Architecture daemon.",
      "Lumière couleur sur trois canaux DMX via le démon Open Lighting Architecture.",
      base() + [OLA_UNI, OLA_CH("channel_red", "Red channel", "Canal rouge"), OLA_CH("channel_green", "Green channel", "Canal vert"),
                OLA_CH("channel_blue", "Blue channel", "Canal bleu")], actions=ACT_RGB)
entry("WOLOutputBool", "Wakes a computer up by sending it a wake-on-LAN packet.",
      "Réveille un ordinateur en lui envoyant un paquet de réveil réseau (wake-on-LAN).",
      base() + [P("address", "string", T("MAC address", "Adresse MAC"), T("MAC address of the computer, as 00:11:22:33:44:55.",
                                                                          "Adresse MAC de l'ordinateur, sous la forme 00:11:22:33:44:55."), True),
                P("interface", "string", T("Broadcast address", "Adresse de diffusion"),
                  T("Broadcast address the packet is sent to.", "Adresse de diffusion à laquelle le paquet est envoyé."), default="255.255.255.255")],
      actions=ACT_WOL)

KNX_OUT = [KNX_HOST, KNX_GROUP, KNX_LISTEN]
entry("KNXOutputLight", "KNX switching actuator (1-bit group address).", "Actionneur de commutation KNX (adresse de groupe 1 bit).",
      base() + KNX_OUT + [OUT_STYLE], actions=ACT_LIGHT)
entry("KNXOutputAnalog", "Number written on a KNX group address.", "Nombre écrit sur une adresse de groupe KNX.",
      base() + KNX_OUT + [KNX_EIS("5.001", "Datapoint type of the group address; decides how the value is encoded.",
                                  "Type de donnée de l'adresse de groupe ; décide du codage de la valeur."),
                          UNIT(), STEP, VMIN, VMAX], actions=ACT_ANALOG)
entry("KNXOutputLightDimmer", "KNX dimming actuator.", "Actionneur de variation KNX.",
      base() + KNX_OUT + [P("knx_group_dim", "string", T("Brightness group address", "Adresse de groupe de luminosité"),
                            T("Group address of the brightness value (5.001).", "Adresse de groupe de la valeur de luminosité (5.001)."), True),
                          P("listen_knx_group_dim", "string", T("Brightness status address", "Adresse d'état de luminosité"),
                            T("Group address on which the actuator reports its brightness.", "Adresse de groupe sur laquelle l'actionneur renvoie sa luminosité.")),
                          OUT_STYLE], actions=ACT_DIMMER)
entry("KNXOutputLightRGB", "KNX colour light (RGB datapoint 232.600).", "Lumière couleur KNX (type RVB 232.600).",
      base() + KNX_OUT, actions=ACT_RGB)
entry("KNXOutputShutter", "KNX shutter actuator driven up, down and stop.", "Actionneur de volet KNX commandé en montée, descente et arrêt.",
      base() + KNX_OUT + [P("knx_group_stop", "string", T("Stop group address", "Adresse de groupe d'arrêt"),
                            T("Group address of the stop/step object.", "Adresse de groupe de l'objet arrêt/pas."), True), TRAVEL],
      actions=ACT_SHUTTER)
entry("KNXOutputShutterSmart", "KNX shutter actuator with a position object: it can be set to a percentage.",
      "Actionneur de volet KNX avec objet de position : il peut être réglé à un pourcentage.",
      base() + KNX_OUT + [P("knx_group_stop", "string", T("Stop group address", "Adresse de groupe d'arrêt"),
                            T("Group address of the stop/step object.", "Adresse de groupe de l'objet arrêt/pas."), True),
                          P("knx_group_position", "string", T("Position group address", "Adresse de groupe de position"),
                            T("Group address of the position object (5.001).", "Adresse de groupe de l'objet de position (5.001)."), True),
                          P("listen_knx_group_position", "string", T("Position status address", "Adresse d'état de position"),
                            T("Group address on which the actuator reports its position.", "Adresse de groupe sur laquelle l'actionneur renvoie sa position."))],
      actions=ACT_SMART)
entry("HueOutputLightRGB", "Philips Hue light (colour, white or dimmable) driven through its bridge.",
      "Lumière Philips Hue (couleur, blanche ou variable) commandée par son pont.",
      base() + [P("host", "string", T("Bridge address", "Adresse du pont"), T("Address of the Hue bridge.", "Adresse du pont Hue."), True),
                P("api", "string", T("Bridge user", "Utilisateur du pont"), T("User key that the bridge gave when its button was pressed.",
                                                                               "Clé utilisateur donnée par le pont lors de l'appui sur son bouton."), True),
                P("id_hue", "string", T("Light number", "Numéro de la lumière"), T("Identifier of the light on the bridge.", "Identifiant de la lumière sur le pont."), True)],
      actions=ACT_RGB)

# MQTT outputs
entry("MqttOutputLight", "On/off device over MQTT: Zigbee or WiFi plug, relay, light.",
      "Appareil marche/arrêt par MQTT : prise Zigbee ou WiFi, relais, lumière.",
      base() + mqtt_common() + [TOPIC_SUB, TOPIC_PUB, M_PATH, DATA, M_ON, M_OFF, OUT_STYLE], actions=ACT_LIGHT)
entry("MqttOutputLightDimmer", "Dimmable light over MQTT.", "Lumière variable par MQTT.",
      base() + mqtt_common() + [TOPIC_SUB, TOPIC_PUB, M_PATH, DATA, OUT_EXPR, IN_EXPR, OUT_STYLE], actions=ACT_DIMMER)
entry("MqttOutputLightRGB", "Colour light over MQTT, driven in x/y colour and brightness.",
      "Lumière couleur par MQTT, commandée en couleur x/y et luminosité.",
      base() + mqtt_common() + [TOPIC_SUB, TOPIC_PUB,
                                P("data", "string", T("Payload template", "Modèle de message"),
                                  T("Payload published for a colour; __##VALUE_X##__, __##VALUE_Y##__ and __##VALUE_BRIGHTNESS##__ are replaced.",
                                    "Message publié pour une couleur ; __##VALUE_X##__, __##VALUE_Y##__ et __##VALUE_BRIGHTNESS##__ sont remplacés."), True),
                                PATH_X, PATH_Y, PATH_BRI], actions=ACT_RGB)
entry("MqttOutputAnalog", "Number sent over MQTT (setpoint, level, position).", "Nombre envoyé par MQTT (consigne, niveau, position).",
      base() + mqtt_common() + [TOPIC_SUB, TOPIC_PUB, M_PATH, DATA, UNIT(), STEP, VMIN, VMAX, OUT_EXPR, IN_EXPR], actions=ACT_ANALOG)
entry("MqttOutputString", "Text sent over MQTT (a mode, a command word).", "Texte envoyé par MQTT (un mode, un mot de commande).",
      base() + mqtt_common() + [TOPIC_SUB, TOPIC_PUB, M_PATH, DATA], actions=ACT_STRING)
entry("MqttOutputShutter", "Cover over MQTT (shutter, blind, garage door).", "Volet par MQTT (volet roulant, store, porte de garage).",
      base() + mqtt_common() + [P("topic_sub", "string", T("State topic", "Topic d'état"),
                                  T("Topic on which the cover publishes its state; empty: the server times its travel.",
                                    "Topic sur lequel le volet publie son état ; vide : le serveur chronomètre sa course.")),
                                TOPIC_PUB, M_PATH, PAY_OPEN, PAY_CLOSE, PAY_STOP, ST_OPEN, ST_CLOSE, TRAVEL], actions=ACT_SHUTTER)
entry("Klf200OutputShutterSmart", "Velux window, blind or shutter (io-homecontrol) driven through a KLF 200 box, with its position.",
      "Fenêtre, store ou volet Velux (io-homecontrol) commandé par un boîtier KLF 200, avec sa position.",
      base() + [KLF_HOST, KLF_PASS, KLF_NODE], actions=ACT_SMART)

# Wall panels
entry("RemoteUi", "Havrel wall panel: a touch screen that shows its pages of widgets and carries relays.",
      "Écran mural Havrel : écran tactile qui affiche ses pages de widgets et porte des relais.",
      [NAME, ID, TYPE,
       P("visible", "bool", T("Visible", "Visible"), T("Shows the panel itself as an IO in the user interfaces.",
                                                      "Affiche l'écran lui-même comme une IO dans les interfaces utilisateur."), default="false"),
       P("device_type", "list", T("Model", "Modèle"), T("Board model of the panel.", "Modèle de carte de l'écran."), True,
         "waveshare-esp32-p4-86-panel", lst=L(("waveshare-esp32-p4-86-panel", "Waveshare ESP32-P4-86-Panel", "Waveshare ESP32-P4-86-Panel"),
                                              ("luckfox-pico-86-panel", "Luckfox Luckfox-Pico-86-Panel", "Luckfox Luckfox-Pico-86-Panel"))),
       P("provisioning_code", "string", T("Provisioning code", "Code d'appairage"),
         T("Code that the panel shows on its screen before it is paired with the server.",
           "Code affiché par l'écran avant son appairage avec le serveur."), True)])
entry("RemoteUIOutputRelay", "Relay of a Havrel wall panel.", "Relais d'un écran mural Havrel.",
      base() + [P("remote_ui_id", "string", T("Wall panel", "Écran mural"), T("Identifier of the panel that carries the relay.",
                                                                            "Identifiant de l'écran qui porte le relais."), True),
                P("relay_num", "int", T("Relay number", "Numéro de relais"), T("Number of the relay on the panel, from 1.",
                                                                                "Numéro du relais sur l'écran, à partir de 1."), True, "1", "1", "99"),
                OUT_STYLE], actions=ACT_RELAY)

# Internal
entry("InputTimer", "Timer: once started it runs for its duration, then becomes true; it can restart by itself.",
      "Minuterie : une fois démarrée, elle décompte sa durée, puis devient vraie ; elle peut redémarrer d'elle-même.",
      base() + [P("hour", "int", T("Hours", "Heures"), T("Hours of the duration.", "Heures de la durée."), True, "0", "0", "23"),
                P("min", "int", T("Minutes", "Minutes"), T("Minutes of the duration.", "Minutes de la durée."), True, "0", "0", "59"),
                P("sec", "int", T("Seconds", "Secondes"), T("Seconds of the duration.", "Secondes de la durée."), True, "0", "0", "59"),
                P("msec", "int", T("Milliseconds", "Millisecondes"), T("Milliseconds of the duration.", "Millisecondes de la durée."), True, "0", "0", "999"),
                P("autostart", "bool", T("Start at boot", "Démarrage au lancement"), T("Starts the timer when the server starts.", "Démarre la minuterie au lancement du serveur."), default="false"),
                P("autorestart", "bool", T("Restart by itself", "Redémarrage automatique"), T("Starts the timer again each time it ends.", "Redémarre la minuterie chaque fois qu'elle se termine."), default="false")],
      actions=ACT_TIMER, conditions=C_SWITCH)
entry("Scenario", "Scenario: a virtual button shown on every interface that starts rules when pressed.",
      "Scénario : un bouton virtuel affiché sur toutes les interfaces qui lance des règles quand il est appuyé.",
      base(), actions=ACT_SCENARIO, conditions=C_SWITCH)
RW = P("rw", "bool", T("Writable from interfaces", "Modifiable depuis les interfaces"),
       T("Users may change the value from the user interfaces; otherwise only rules change it.",
         "Les utilisateurs peuvent changer la valeur depuis les interfaces ; sinon seules les règles la changent."), default="false")
SAVE = P("save", "bool", T("Keep the value", "Conserver la valeur"),
         T("Keeps the value across server restarts.", "Conserve la valeur après un redémarrage du serveur."), default="false")
entry("InternalInt", "Number variable of the server, for setpoints, counters and values shared between rules.",
      "Variable numérique du serveur, pour les consignes, compteurs et valeurs partagées entre règles.",
      base() + [P("value", "float", T("Value", "Valeur"), T("Current value; the initial value when the value is not kept.",
                                                            "Valeur actuelle ; la valeur initiale quand la valeur n'est pas conservée."), True, "0"),
                RW, SAVE, UNIT(), STEP, VMIN, VMAX, PRECISION, ENABLED_LOG, P("chauffage_id", "string", T("Heating identifier", "Identifiant de chauffage"),
                  T("Ties the variable to a heating zone (set by the setpoint wizard).", "Rattache la variable à une zone de chauffage (renseigné par l'assistant de consigne)."))],
      actions=ACT_INT, conditions=C_NUMBER)
entry("InternalBool", "Boolean variable of the server (modes, flags shared between rules).",
      "Variable booléenne du serveur (modes, indicateurs partagés entre règles).",
      base() + [P("value", "bool", T("Value", "Valeur"), T("Current value; the initial value when the value is not kept.",
                                                           "Valeur actuelle ; la valeur initiale quand la valeur n'est pas conservée."), True, "false"),
                RW, SAVE, P("chauffage_id", "string", T("Heating identifier", "Identifiant de chauffage"),
                  T("Ties the variable to a heating zone (set by the setpoint wizard).", "Rattache la variable à une zone de chauffage (renseigné par l'assistant de consigne)."))],
      actions=ACT_BOOL, conditions=C_SWITCH)
entry("InternalString", "Text variable of the server.", "Variable texte du serveur.",
      base() + [P("value", "string", T("Value", "Valeur"), T("Current text; the initial text when the value is not kept.",
                                                             "Texte actuel ; le texte initial quand la valeur n'est pas conservée."), True), RW, SAVE],
      actions=ACT_STRING, conditions=C_NUMBER)

# Multimedia
entry("AVReceiver", "Network A/V receiver (Pioneer, Denon, Onkyo, Marantz, Yamaha, HifiRose): power, volume and input source.",
      "Amplificateur audio/vidéo réseau (Pioneer, Denon, Onkyo, Marantz, Yamaha, HifiRose) : marche, volume et source.",
      base() + [P("model", "list", T("Model", "Modèle"), T("Brand of the receiver; chooses the protocol and the list of input sources.",
                                                           "Marque de l'amplificateur ; choisit le protocole et la liste des sources."), True, "pioneer",
                  lst=L(("pioneer", "Pioneer", "Pioneer"), ("denon", "Denon", "Denon"), ("onkyo", "Onkyo", "Onkyo"),
                        ("marantz", "Marantz", "Marantz"), ("yamaha", "Yamaha", "Yamaha"), ("hifirose", "HifiRose (RS520)", "HifiRose (RS520)"))),
                P("host", "string", T("Address", "Adresse"), T("Address of the receiver on the network.", "Adresse de l'amplificateur sur le réseau."), True, "192.168.1.10"),
                P("port", "string", T("Port", "Port"), T("TCP port of the receiver's control protocol (1 to 65535); empty: the brand's usual port.",
                                                         "Port TCP du protocole de commande (1 à 65535) ; vide : le port habituel de la marque."))],
      actions=ACT_AVR)
AUDIO_COMMON = [P("oid", "string", T("Output identifier", "Identifiant de sortie"), T("Identifier under which rules command the player.",
                                                                                    "Identifiant sous lequel les règles commandent le lecteur."), True, readonly=True),
                P("iid", "string", T("Input identifier", "Identifiant d'entrée"), T("Identifier under which rules read the player's state.",
                                                                                   "Identifiant sous lequel les règles lisent l'état du lecteur."), True, readonly=True)]
entry("slim", "Squeezebox player (Logitech Media Server / Lyrion): play, volume, playlists, synchronisation.",
      "Lecteur Squeezebox (Logitech Media Server / Lyrion) : lecture, volume, listes, synchronisation.",
      [NAME, P("id", "string", T("Player id", "Identifiant du lecteur"), T("MAC address of the player as the media server knows it.",
                                                                         "Adresse MAC du lecteur telle que le serveur de musique la connaît."), True),
       TYPE, VISIBLE] + AUDIO_COMMON +
      [P("host", "string", T("Media server", "Serveur de musique"), T("Address of the media server.", "Adresse du serveur de musique."), True, "192.168.0.10"),
       P("port", "int", T("CLI port", "Port CLI"), T("Port of the media server's command-line interface.", "Port de l'interface en ligne de commande du serveur de musique."), True, "9090", "1", "65535")],
      actions=ACT_AUDIO + ACT_SLIM_EXTRA, alias=["Squeezebox"])
entry("roon", "Roon zone: play, pause, volume and tracks of one zone of a Roon core.",
      "Zone Roon : lecture, pause, volume et morceaux d'une zone d'un cœur Roon.",
      base() + AUDIO_COMMON + [P("zone_id", "string", T("Zone id", "Identifiant de zone"), T("Identifier of the Roon zone.", "Identifiant de la zone Roon."), True)],
      actions=ACT_AUDIO)
CAM_HOST = P("host", "string", T("Address", "Adresse"), T("Address of the camera.", "Adresse de la caméra."), True)
CAM_PORT = P("port", "int", T("Port", "Port"), T("HTTP port of the camera.", "Port HTTP de la caméra."), True, "80", "1", "65535")
CAM_USER = P("username", "string", T("User", "Utilisateur"), T("User of the camera, when it asks for one.", "Utilisateur de la caméra, si elle en demande un."))
CAM_PASS = P("password", "string", T("Password", "Mot de passe"), T("Password of that user.", "Mot de passe de cet utilisateur."))
CAM_IDS = [P("oid", "string", T("Output identifier", "Identifiant de sortie"), T("Identifier under which rules command the camera.",
                                                                                 "Identifiant sous lequel les règles commandent la caméra."), True, readonly=True),
           P("iid", "string", T("Input identifier", "Identifiant d'entrée"), T("Identifier under which rules read the camera.",
                                                                               "Identifiant sous lequel les règles lisent la caméra."), True, readonly=True)]
entry("Axis", "Axis network camera (snapshots, video, motorised moves).", "Caméra réseau Axis (images, vidéo, mouvements motorisés).",
      base() + CAM_IDS + [CAM_HOST, CAM_PORT, P("model", "string", T("Camera number", "Numéro de caméra"),
                                               T("Channel of an Axis video encoder: 1 to 4, or quad to show its four cameras at once; 1 for a single camera.",
                                                 "Voie d'un encodeur vidéo Axis : 1 à 4, ou quad pour afficher ses quatre caméras à la fois ; 1 pour une caméra seule."), default="1"),
                          CAM_USER, CAM_PASS], actions=ACT_CAMERA)
entry("Planet", "Planet network camera.", "Caméra réseau Planet.",
      base() + CAM_IDS + [CAM_HOST, CAM_PORT, P("model", "list", T("Model", "Modèle"), T("Model of the camera; chooses the address of its images.",
                                                                                       "Modèle de la caméra ; choisit l'adresse de ses images."), True, "ICA-300",
                                               lst=L(("ICA-210", "ICA-210", "ICA-210"), ("ICA-210W", "ICA-210W", "ICA-210W"), ("ICA-300", "ICA-300", "ICA-300"),
                                                     ("ICA-302", "ICA-302", "ICA-302"), ("ICA-500", "ICA-500", "ICA-500"))),
                          CAM_USER, CAM_PASS], actions=ACT_CAMERA)
entry("StandardMjpeg", "Any network camera that serves JPEG snapshots or an MJPEG stream at fixed addresses.",
      "Toute caméra réseau qui sert des images JPEG ou un flux MJPEG à des adresses fixes.",
      base() + CAM_IDS + [CAM_HOST, CAM_PORT,
                          P("url_jpeg", "string", T("Snapshot URL", "URL d'image"), T("Address of a JPEG snapshot.", "Adresse d'une image JPEG."), True),
                          P("url_mjpeg", "string", T("MJPEG URL", "URL MJPEG"), T("Address of the MJPEG stream.", "Adresse du flux MJPEG.")),
                          P("url_mpeg", "string", T("Video URL", "URL vidéo"), T("Address of an MPEG-4 or H.264 stream (rtsp://...).", "Adresse d'un flux MPEG-4 ou H.264 (rtsp://...).")),
                          CAM_USER, CAM_PASS], actions=ACT_CAMERA, alias=["standard_mjpeg"])
entry("SynoSurveillanceStation", "Camera recorded by Synology Surveillance Station, reached through the NAS.",
      "Caméra enregistrée par Synology Surveillance Station, accessible par le NAS.",
      base() + CAM_IDS + [P("url", "string", T("NAS address", "Adresse du NAS"), T("Address of the DSM web interface, as https://nas:5001.",
                                                                                  "Adresse de l'interface web DSM, sous la forme https://nas:5001."), True),
                          P("username", "string", T("User", "Utilisateur"), T("DSM user allowed in Surveillance Station.", "Utilisateur DSM autorisé dans Surveillance Station."), True),
                          P("password", "string", T("Password", "Mot de passe"), T("Password of that user.", "Mot de passe de cet utilisateur."), True),
                          P("camera_id", "int", T("Camera id", "Identifiant de caméra"), T("Identifier of the camera in Surveillance Station.", "Identifiant de la caméra dans Surveillance Station."), True, "0", "0", "100000")],
      actions=ACT_CAMERA)
entry("Foscam", "Foscam network camera.", "Caméra réseau Foscam.",
      base() + CAM_IDS + [CAM_HOST, P("port", "int", T("Port", "Port"), T("HTTP port of the camera (88 on recent models).", "Port HTTP de la caméra (88 sur les modèles récents)."), True, "88", "1", "65535"),
                          P("username", "string", T("User", "Utilisateur"), T("User of the camera.", "Utilisateur de la caméra."), True, "admin"), CAM_PASS],
      actions=ACT_CAMERA)

assert len(types) == 73, len(types)

# ---------------------------------------------------------------- devices
ATTR = "havrel:attribute"
PARAM = "havrel:param"

def DP(name, typ, label, desc, storage, **kw):
    return P(name, typ, label, desc, storage=storage, **kw)

def device_head(impl_en, impl_fr):
    return [
        DP("id", "string", T("Identifier", "Identifiant"), T("Identifier of the device in the project.", "Identifiant de l'appareil dans le projet."),
           ATTR, mandatory=True, readonly=True),
        DP("type", "string", T("Family", "Famille"), T("Device family, climate for heating and cooling devices.", "Famille de l'appareil, climate pour le chauffage et la climatisation."),
           ATTR, mandatory=True, readonly=True),
        DP("impl", "string", T("Implementation", "Implémentation"), T(impl_en, impl_fr), ATTR, mandatory=True, readonly=True),
        DP("gui_type", "string", T("Display type", "Type d'affichage"),
           T("How the user interfaces draw the device; follows from the family.", "Manière dont les interfaces utilisateur dessinent l'appareil ; découle de la famille."),
           ATTR, readonly=True),
        DP("name", "string", T("Name", "Nom"), T("Name of the device shown in the interfaces.", "Nom de l'appareil affiché dans les interfaces."), ATTR, mandatory=True),
        DP("visible", "bool", T("Visible", "Visible"), T("Shows the device in the user interfaces.", "Affiche l'appareil dans les interfaces utilisateur."), ATTR, default="true"),
    ]

MODES_LIST = L(("off", "Off", "Arrêt"), ("heat", "Heat", "Chauffage"), ("cool", "Cool", "Refroidissement"),
               ("auto", "Auto", "Auto"), ("dry", "Dry", "Déshumidification"), ("fan_only", "Fan only", "Ventilation seule"))

def program_params():
    return [
        DP("heat_levels", "int", T("Heating levels", "Niveaux de chauffage"),
           T("Number of levels of the heating time program; 0: no heating program.", "Nombre de niveaux du programme horaire de chauffage ; 0 : pas de programme de chauffage."),
           PARAM, default="0", mn="0", mx="10"),
        DP("cool_levels", "int", T("Cooling levels", "Niveaux de refroidissement"),
           T("Number of levels of the cooling time program; 0: no cooling program.", "Nombre de niveaux du programme horaire de refroidissement ; 0 : pas de programme de refroidissement."),
           PARAM, default="0", mn="0", mx="10"),
        DP("heat_default_setpoint", "float", T("Default heating setpoint", "Consigne de chauffage par défaut"),
           T("Heating setpoint outside the levels of the program, in °C.", "Consigne de chauffage hors des niveaux du programme, en °C."), PARAM, default="17", mn="5", mx="35"),
        DP("cool_default_setpoint", "float", T("Default cooling setpoint", "Consigne de refroidissement par défaut"),
           T("Cooling setpoint outside the levels of the program, in °C.", "Consigne de refroidissement hors des niveaux du programme, en °C."), PARAM, default="26", mn="15", mx="40"),
        DP("cool_default_off", "bool", T("Cooling off by default", "Refroidissement arrêté par défaut"),
           T("Outside the levels of the cooling program, cooling stops instead of keeping the default setpoint.",
             "Hors des niveaux du programme de refroidissement, le refroidissement s'arrête au lieu de garder la consigne par défaut."), PARAM, default="false"),
        DP("program_min_gap", "float", T("Auto minimum gap", "Écart minimal en auto"),
           T("Smallest gap between the low and the high setpoint that the program writes in auto mode, in °C.",
             "Plus petit écart entre consignes basse et haute que le programme écrit en mode auto, en °C."), PARAM, default="2", mn="0", mx="10"),
    ]

def R(role, label, desc, required, writable, value_type, replaces=None):
    return dict(role=role, label=label, desc=desc, required=required, writable=writable, value_type=value_type, replaces=replaces)

def program_roles():
    return [
        R("heat_default", T("Heating default setpoint", "Consigne de chauffage par défaut"),
          T("Variable of the heating setpoint outside the levels of the program; edited with the programs.",
            "Variable de la consigne de chauffage hors des niveaux du programme ; modifiée avec les programmes."), False, True, "number"),
        R("cool_default", T("Cooling default setpoint", "Consigne de refroidissement par défaut"),
          T("Variable of the cooling setpoint outside the levels of the program; edited with the programs.",
            "Variable de la consigne de refroidissement hors des niveaux du programme ; modifiée avec les programmes."), False, True, "number"),
        R("cool_default_off", T("Cooling off by default", "Refroidissement arrêté par défaut"),
          T("Variable telling that cooling stops outside the levels of the program.",
            "Variable indiquant que le refroidissement s'arrête hors des niveaux du programme."), False, True, "bool"),
        R("program_enabled", T("Program enabled", "Programme actif"),
          T("Variable that turns the heating and cooling programs on and off.",
            "Variable qui active et désactive les programmes de chauffage et de refroidissement."), False, True, "bool"),
    ]

THERMO_ROLES = [
    R("current_temp", T("Temperature sensor", "Sonde de température"),
      T("Room temperature the thermostat regulates on.", "Température de la pièce sur laquelle le thermostat régule."), True, False, "number"),
    R("target_temp", T("Setpoint", "Consigne"),
      T("Variable holding the setpoint in heat and cool modes.", "Variable qui porte la consigne en modes chauffage et refroidissement."), True, True, "number"),
    R("target_temp_low", T("Low setpoint", "Consigne basse"),
      T("Variable holding the low setpoint of the auto range: heating starts below it.",
        "Variable qui porte la consigne basse de la plage auto : le chauffage démarre en dessous."), False, True, "number"),
    R("target_temp_high", T("High setpoint", "Consigne haute"),
      T("Variable holding the high setpoint of the auto range: cooling starts above it.",
        "Variable qui porte la consigne haute de la plage auto : le refroidissement démarre au-dessus."), False, True, "number"),
    R("action", T("Current action", "Action en cours"),
      T("Variable where the thermostat writes what it is doing (heating, cooling, idle, off).",
        "Variable où le thermostat écrit ce qu'il fait (chauffe, refroidit, au repos, arrêté)."), False, True, "string"),
    R("output_heat", T("Heating output", "Sortie de chauffage"),
      T("Relay or contact switched to heat; it belongs to this thermostat alone, rules must not write it.",
        "Relais ou contact commuté pour chauffer ; il appartient à ce seul thermostat, les règles ne doivent pas l'écrire."), True, True, "bool"),
    R("output_cool", T("Cooling output", "Sortie de refroidissement"),
      T("Relay or contact switched to cool; it belongs to this thermostat alone.",
        "Relais ou contact commuté pour refroidir ; il appartient à ce seul thermostat."), False, True, "bool"),
    R("output", T("Zone valve", "Vanne de zone"),
      T("Valve of a zone that opens for any demand, heating or cooling; the mode gives the direction. It stands in for the heating and the cooling output.",
        "Vanne d'une zone qui s'ouvre pour toute demande, chauffage ou refroidissement ; le mode donne le sens. Elle remplace les sorties de chauffage et de refroidissement."),
      False, True, "bool", ["output_heat", "output_cool"]),
    R("humidity", T("Humidity sensor", "Sonde d'humidité"),
      T("Relative humidity of the room: cooling stops while it reads the maximum humidity or more, has not read, or is silent.",
        "Humidité relative de la pièce : le refroidissement s'arrête tant qu'elle atteint l'humidité maximale, n'a pas été lue ou se tait."), False, False, "number"),
] + program_roles()

THERMO_PARAMS = device_head("Thermostat run by the server: it switches its outputs from a sensor and a setpoint.",
                            "Thermostat géré par le serveur : il commute ses sorties d'après une sonde et une consigne.") + [
    DP("modes", "string", T("Modes", "Modes"),
       T("Modes the thermostat offers, separated by commas (off, heat, cool, auto). Without it, the modes follow the linked outputs.",
         "Modes offerts par le thermostat, séparés par des virgules (off, heat, cool, auto). Sans lui, les modes suivent les sorties liées."),
       PARAM, list_rule=OD([("default_when_linked", OD([("output", ["heat", "cool"])])),
                            ("always_includes", ["off"]),
                            ("value_requires_values", OD([("auto", ["heat", "cool"])]))])),
    DP("emitter", "list", T("Emitter", "Émetteur"), T("Kind of heat emitter; sets the usual hysteresis and run times.",
                                                       "Type d'émetteur de chaleur ; fixe l'hystérésis et les temps de marche usuels."), PARAM, default="electric",
       lst=L(("electric", "Electric heaters", "Radiateurs électriques"), ("water_radiator", "Water radiators (boiler, zone valve)", "Radiateurs à eau (chaudière, vanne de zone)"),
             ("floor", "Underfloor heating", "Plancher chauffant"), ("heat_pump", "Reversible heat pump on contacts", "Pompe à chaleur réversible sur contacts"),
             ("fan_coil", "Fan coils (valves on a water loop)", "Ventilo-convecteurs (vannes sur boucle d'eau)"))),
    DP("hysteresis", "float", T("Hysteresis", "Hystérésis"), T("Gap around the setpoint within which the output does not switch, in °C.",
                                                               "Écart autour de la consigne dans lequel la sortie ne commute pas, en °C."), PARAM, default="0.5", mn="0.1", mx="5"),
    DP("min_on_time", "int", T("Minimum on time", "Temps de marche minimal"), T("Shortest time an output stays on once switched on, in seconds.",
                                                                                "Temps le plus court pendant lequel une sortie reste allumée, en secondes."), PARAM, default="120", mn="0", mx="7200"),
    DP("min_off_time", "int", T("Minimum off time", "Temps d'arrêt minimal"), T("Shortest time an output stays off once switched off, in seconds.",
                                                                                "Temps le plus court pendant lequel une sortie reste éteinte, en secondes."), PARAM, default="120", mn="0", mx="7200"),
    DP("min_range", "float", T("Minimum range", "Écart minimal"), T("Smallest gap between the low and the high setpoint in auto mode, in °C.",
                                                                    "Plus petit écart entre consigne basse et haute en mode auto, en °C."), PARAM, default="2", mn="0", mx="10"),
    DP("sensor_timeout", "int", T("Sensor time-out", "Délai de la sonde"), T("Time without a reading after which the thermostat stops its outputs, in seconds.",
                                                                              "Temps sans mesure après lequel le thermostat arrête ses sorties, en secondes."), PARAM, default="9000", mn="60", mx="86400"),
    DP("valid_min", "float", T("Lowest valid reading", "Mesure minimale valide"), T("Readings below this are ignored as sensor faults, in °C.",
                                                                                    "Les mesures inférieures sont ignorées comme défauts de sonde, en °C."), PARAM, default="-30"),
    DP("valid_max", "float", T("Highest valid reading", "Mesure maximale valide"), T("Readings above this are ignored as sensor faults, in °C.",
                                                                                     "Les mesures supérieures sont ignorées comme défauts de sonde, en °C."), PARAM, default="60"),
    DP("put_back_delay", "int", T("Restore delay", "Délai de rétablissement"), T("Delay before an output changed by hand is put back, in seconds.",
                                                                                 "Délai avant qu'une sortie changée à la main soit rétablie, en secondes."), PARAM, default="1", mn="0", mx="3600"),
    DP("put_back_delay_max", "int", T("Longest restore delay", "Délai de rétablissement maximal"), T("Longest delay between two restores of a forced output, in seconds.",
                                                                                                   "Délai maximal entre deux rétablissements d'une sortie forcée, en secondes."), PARAM, default="60", mn="0", mx="3600"),
    DP("humidity_max", "float", T("Maximum humidity", "Humidité maximale"), T("Relative humidity from which cooling stops, in %.",
                                                                              "Humidité relative à partir de laquelle le refroidissement s'arrête, en %."), PARAM, default="60", mn="40", mx="90"),
] + program_params()

def CF(name, desc, typ, **kw):
    d = OD([("name", name), ("description", desc), ("type", typ)])
    for k, v in kw.items():
        d[k] = v
    return d

THERMO_FIELDS = [
    CF("mode", T("Operating mode of the thermostat.", "Mode de fonctionnement du thermostat."), "enum",
       values=["off", "heat", "cool", "auto"],
       value_requires_links=OD([("heat", ["output_heat"]), ("cool", ["output_cool"])])),
    CF("target_temp", T("Setpoint in heat and cool modes.", "Consigne en modes chauffage et refroidissement."), "number",
       requires_links=["target_temp"], min=7, max=35, step=0.5, unit="°C"),
    CF("target_temp_low", T("Low setpoint of the auto range.", "Consigne basse de la plage auto."), "number",
       requires_links=["target_temp_low"], min=7, max=35, step=0.5, unit="°C"),
    CF("target_temp_high", T("High setpoint of the auto range.", "Consigne haute de la plage auto."), "number",
       requires_links=["target_temp_high"], min=7, max=35, step=0.5, unit="°C"),
]

PROXY_ROLES = [
    R("mode", T("Mode", "Mode"), T("Output that sends the mode to the climate and reads it back.", "Sortie qui envoie le mode au climatiseur et le relit."), True, True, "string"),
    R("current_temp", T("Current temperature", "Température actuelle"),
      T("Temperature that the climate measures.", "Température mesurée par le climatiseur."), False, False, "number"),
    R("target_temp", T("Setpoint", "Consigne"), T("Output that sends the setpoint.", "Sortie qui envoie la consigne."), False, True, "number"),
    R("target_temp_low", T("Low setpoint", "Consigne basse"), T("Output that sends the low setpoint of a two-setpoint climate.",
                                                                 "Sortie qui envoie la consigne basse d'un climatiseur à deux consignes."), False, True, "number"),
    R("target_temp_high", T("High setpoint", "Consigne haute"), T("Output that sends the high setpoint of a two-setpoint climate.",
                                                                   "Sortie qui envoie la consigne haute d'un climatiseur à deux consignes."), False, True, "number"),
    R("action", T("Current action", "Action en cours"), T("What the climate reports it is doing (heating, cooling, idle...).",
                                                          "Ce que le climatiseur indique faire (chauffe, refroidit, au repos...)."), False, False, "string"),
    R("fan_mode", T("Fan mode", "Mode de ventilation"), T("Output that sends the fan mode.", "Sortie qui envoie le mode de ventilation."), False, True, "string"),
    R("swing_mode", T("Swing mode", "Mode d'oscillation"), T("Output that sends the swing mode.", "Sortie qui envoie le mode d'oscillation."), False, True, "string"),
    R("remote_temp", T("Remote temperature", "Température distante"),
      T("Output on which the server relays the room sensor's temperature to the climate.",
        "Sortie sur laquelle le serveur relaie la température de la sonde de la pièce au climatiseur."), False, True, "number"),
    R("remote_temp_source", T("Room sensor", "Sonde de la pièce"),
      T("Sensor whose temperature the server relays to the climate.", "Sonde dont le serveur relaie la température au climatiseur."), False, False, "number"),
] + program_roles()

PROXY_PARAMS = device_head("Climate that regulates by itself (heat pump, air conditioner); the server relays its state and commands.",
                           "Climatiseur qui régule lui-même (pompe à chaleur, climatisation) ; le serveur relaie son état et ses commandes.") + [
    DP("modes", "string", T("Modes", "Modes"),
       T("Modes the climate accepts, separated by commas (off, heat, cool, auto, dry, fan_only).",
         "Modes acceptés par le climatiseur, séparés par des virgules (off, heat, cool, auto, dry, fan_only)."),
       PARAM, default="off,heat,cool,auto", list_rule=OD([("always_includes", ["off"])])),
    DP("auto_payload", "string", T("Auto mode word", "Mot du mode auto"),
       T("Word the climate takes for the auto mode (heat_cool for ESPHome).", "Mot que le climatiseur prend pour le mode auto (heat_cool pour ESPHome)."), PARAM, default="heat_cool"),
    DP("fan_modes", "string", T("Fan modes", "Modes de ventilation"),
       T("Fan modes the climate accepts, separated by commas; empty: no fan control.", "Modes de ventilation acceptés, séparés par des virgules ; vide : pas de commande de ventilation."), PARAM),
    DP("swing_modes", "string", T("Swing modes", "Modes d'oscillation"),
       T("Swing modes the climate accepts, separated by commas; empty: no swing control.", "Modes d'oscillation acceptés, séparés par des virgules ; vide : pas de commande d'oscillation."), PARAM),
    DP("remote_temp_keepalive", "int", T("Relay period", "Période de relais"),
       T("Longest time between two relays of the room temperature, in seconds.", "Temps maximal entre deux relais de la température de la pièce, en secondes."), PARAM, default="120", mn="10", mx="3600"),
    DP("sensor_timeout", "int", T("Sensor time-out", "Délai de la sonde"),
       T("Time without a reading of the room sensor after which the server stops relaying it, in seconds.",
         "Temps sans mesure de la sonde de la pièce après lequel le serveur cesse de la relayer, en secondes."), PARAM, default="9000", mn="60", mx="86400"),
    DP("emulate_range", "bool", T("Emulated dual setpoint", "Double consigne émulée"),
       T("For a single-setpoint climate: the server keeps a low and a high setpoint and switches between heat and cool itself in auto.",
         "Pour un climatiseur à une consigne : le serveur garde une consigne basse et haute et bascule lui-même entre chauffage et refroidissement en auto."), PARAM, default="false"),
    DP("min_range", "float", T("Minimum range", "Écart minimal"), T("Smallest gap between the low and the high setpoint, in °C.",
                                                                    "Plus petit écart entre consigne basse et haute, en °C."), PARAM, default="2", mn="0", mx="10"),
    DP("hysteresis", "float", T("Hysteresis", "Hystérésis"), T("Gap around the emulated setpoints within which the mode does not change, in °C.",
                                                               "Écart autour des consignes émulées dans lequel le mode ne change pas, en °C."), PARAM, default="0.5", mn="0.1", mx="5"),
    DP("min_on_time", "int", T("Minimum on time", "Temps de marche minimal"), T("Shortest time in heat or cool before the emulation changes mode, in seconds.",
                                                                                "Temps minimal en chauffage ou refroidissement avant que l'émulation change de mode, en secondes."), PARAM, default="300", mn="0", mx="7200"),
    DP("min_off_time", "int", T("Minimum off time", "Temps d'arrêt minimal"), T("Shortest idle time between two runs of the emulation, in seconds.",
                                                                                "Temps de repos minimal entre deux marches de l'émulation, en secondes."), PARAM, default="300", mn="0", mx="7200"),
    DP("changeover_delay", "int", T("Changeover delay", "Délai d'inversion"), T("Shortest time between heating and cooling, in seconds.",
                                                                                "Temps minimal entre chauffage et refroidissement, en secondes."), PARAM, default="600", mn="0", mx="7200"),
] + program_params()

PROXY_FIELDS = [
    CF("mode", T("Operating mode of the climate.", "Mode de fonctionnement du climatiseur."), "enum",
       requires_links=["mode"], values=["off", "heat", "cool", "auto", "dry", "fan_only"]),
    CF("target_temp", T("Setpoint of a single-setpoint climate.", "Consigne d'un climatiseur à une consigne."), "number",
       requires_links=["target_temp"], min=7, max=35, step=0.5, unit="°C"),
    CF("target_temp_low", T("Low setpoint of a two-setpoint climate.", "Consigne basse d'un climatiseur à deux consignes."), "number",
       requires_links=["target_temp_low"], min=7, max=35, step=0.5, unit="°C"),
    CF("target_temp_high", T("High setpoint of a two-setpoint climate.", "Consigne haute d'un climatiseur à deux consignes."), "number",
       requires_links=["target_temp_high"], min=7, max=35, step=0.5, unit="°C"),
    CF("fan_mode", T("Fan mode, among those of the fan_modes parameter.", "Mode de ventilation, parmi ceux du paramètre fan_modes."), "enum",
       requires_links=["fan_mode"], values_param="fan_modes"),
    CF("swing_mode", T("Swing mode, among those of the swing_modes parameter.", "Mode d'oscillation, parmi ceux du paramètre swing_modes."), "enum",
       requires_links=["swing_mode"], values_param="swing_modes"),
]

CLIMATE_ACTIONS = [A('{"mode":"heat"}', "Switch to heating", "Passer en chauffage"),
                   A('{"mode":"cool"}', "Switch to cooling", "Passer en refroidissement"),
                   A('{"mode":"off"}', "Switch off", "Arrêter"),
                   A('{"target_temp":20}', "Set the setpoint to 20 °C", "Régler la consigne à 20 °C")]

devices = OD([
    ("proxy", dict(family="climate",
                   desc=T("Climate that regulates by itself (heat pump, air conditioner run by ESPHome or announced to Home Assistant): the server reads its state and sends its commands over MQTT.",
                          "Climatiseur qui régule lui-même (pompe à chaleur, climatisation gérée par ESPHome ou annoncée à Home Assistant) : le serveur lit son état et envoie ses commandes par MQTT."),
                   alias=["climate_proxy"], params=PROXY_PARAMS, roles=PROXY_ROLES, fields=PROXY_FIELDS, actions=CLIMATE_ACTIONS)),
    ("thermostat", dict(family="climate",
                        desc=T("Thermostat run by the server: it switches heating and cooling outputs from a room sensor and setpoints, with time programs.",
                               "Thermostat géré par le serveur : il commute des sorties de chauffage et de refroidissement d'après une sonde et des consignes, avec programmes horaires."),
                        alias=["climate_thermostat"], params=THERMO_PARAMS, roles=THERMO_ROLES, fields=THERMO_FIELDS, actions=CLIMATE_ACTIONS)),
])

# ---------------------------------------------------------------- output
def tr(v, lang):
    return v[lang] if isinstance(v, dict) and set(v.keys()) == {"en", "fr"} else v

def param_json(p, lang):
    d = OD()
    d["name"] = p["name"]
    d["label"] = tr(p["label"], lang)
    d["type"] = p["type"]
    d["description"] = tr(p["desc"], lang)
    d["mandatory"] = "true" if p["mandatory"] else "false"
    d["readonly"] = "true" if p["readonly"] else "false"
    if p["default"] is not None:
        d["default"] = p["default"]
    if p["min"] is not None:
        d["min"] = p["min"]
    if p["max"] is not None:
        d["max"] = p["max"]
    if p["lst"] is not None:
        d["list_value"] = OD((k, tr(v, lang)) for k, v in p["lst"].items())
    if p["storage"] is not None:
        d["storage"] = p["storage"]
    if p["list_rule"] is not None:
        d["list_rule"] = p["list_rule"]
    return d

def acts(lst, lang):
    return [OD([("name", n), ("description", tr(d, lang))]) for n, d in lst]

def build(lang):
    top = OD()
    for key, e in types.items():
        o = OD()
        o["description"] = tr(e["desc"], lang)
        if e["alias"]:
            o["alias"] = e["alias"]
        names = [p["name"] for p in e["params"]]
        assert len(names) == len(set(names)), (key, names)
        o["parameters"] = [param_json(p, lang) for p in e["params"]]
        if e["actions"]:
            o["actions"] = acts(e["actions"], lang)
        if e["conditions"]:
            o["conditions"] = acts(e["conditions"], lang)
        top[key] = o
    devs = OD()
    for key, d in devices.items():
        o = OD()
        o["family"] = d["family"]
        o["description"] = tr(d["desc"], lang)
        o["alias"] = d["alias"]
        o["parameters"] = [param_json(p, lang) for p in d["params"]]
        roles = []
        for r in d["roles"]:
            ro = OD()
            ro["role"] = r["role"]
            ro["label"] = tr(r["label"], lang)
            ro["description"] = tr(r["desc"], lang)
            ro["required"] = r["required"]
            if r["replaces"]:
                ro["replaces"] = r["replaces"]
            ro["writable"] = r["writable"]
            ro["value_type"] = r["value_type"]
            roles.append(ro)
        o["link_roles"] = roles
        o["command_format"] = "json"
        fields = []
        for f in d["fields"]:
            fo = OD()
            for k, v in f.items():
                fo[k] = tr(v, lang)
            fields.append(fo)
        o["command_fields"] = fields
        o["actions"] = acts(d["actions"], lang)
        devs[key] = o
    top["devices"] = devs
    return top

for lang in ("en", "fr"):
    os.makedirs(os.path.join(OUT, lang), exist_ok=True)
    path = os.path.join(OUT, lang, "io_doc.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(build(lang), f, ensure_ascii=False, indent=2)
        f.write("\n")
    print(path, os.path.getsize(path))
