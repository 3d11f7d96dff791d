#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <string>
#include <vector>

#include "model/projectxml.h"
#include "model/timerange.h"

class QIODevice;
class QXmlStreamReader;
class QXmlStreamWriter;

namespace Havrel {

class Device;
class IOBase;
class Room;

// Controller host -> whether the controller there uses the 750-841 addressing.
// Filled by the io.xml reader, set by the editor, read by the controller IO
// dialogs; never emptied.
extern std::map<std::string, bool> wago841ByHost;

// ---- Writing --------------------------------------------------------------

// Writes the whole project of the room list to the file, through a temporary file
// that replaces the old one only when everything was written. False, with the old
// file untouched, when the format is not writable (see ioFormatMessage), when the
// project holds something the file cannot carry (see ioXmlWriteProblem), or when
// opening, writing or committing fails; errorMessage then says why.
bool saveIOXml(const QString &path, QString *errorMessage = nullptr);
// The document saveIOXml would write, in memory; false with the reason instead.
bool renderIOXml(const QString &path, QByteArray &data, QString *errorMessage);

// The document onto an open device; false when the writer met an error.
bool writeIOConfig(QXmlStreamWriter &writer, QIODevice *device);
void writeRoom(QXmlStreamWriter &writer, const Room *room);
void writeDevice(QXmlStreamWriter &writer, const Device *device);
void writeTimeRanges(QXmlStreamWriter &writer, const std::vector<TimeRange> &ranges);

// Empty when the room list's format can be written; otherwise the read-only text.
QString ioFormatMessage();

// Empty when every room, IO and device of the room list can be written so that
// the next load reads it back; otherwise the first problem: an attribute name that
// is no XML name, a character XML cannot hold, a kept fragment that is broken.
QString ioXmlWriteProblem();

// The "months" attribute: bit i (January = bit 0) as character i, 12 characters.
QString monthsText(int mask);
// The mask of a "months" attribute text (see the reader for short and long texts).
int monthsMask(const QString &text);

// ---- Reading --------------------------------------------------------------

// Reads the file into the room list (the caller empties it first). True when the
// file was opened and read to its end without error. On false, result tells
// whether the file could not be opened or broke midway, and whether the model
// now holds a part of it (such a project must not be saved over the file).
bool loadIOXml(const QString &path, XmlLoadResult *result = nullptr);
// The same over an open device (path only names it in the log). A read error
// fails the load, also where the bytes read so far make a whole document.
bool loadIOXml(QIODevice &device, const QString &path, XmlLoadResult *result = nullptr);

// The document loop over an open device (the reader's device is set to it when
// given); true when the reader ends without error.
bool readIOConfig(QXmlStreamReader &reader, QIODevice *device);
void readHome(QXmlStreamReader &reader);
void readRoom(QXmlStreamReader &reader);
IOBase *readInputElement(QXmlStreamReader &reader, Room *room);
IOBase *readOutputElement(QXmlStreamReader &reader, Room *room);
Device *readDevice(QXmlStreamReader &reader, Room *room);
IOBase *readCameraElement(QXmlStreamReader &reader, Room *room);
IOBase *readAudioElement(QXmlStreamReader &reader, Room *room);
IOBase *readAVReceiverElement(QXmlStreamReader &reader, Room *room);
void readKeptChildren(QXmlStreamReader &reader, IOBase *io);
void readTimeRanges(QXmlStreamReader &reader, std::vector<TimeRange> &ranges);
void readTimeRangeAttributes(QXmlStreamReader &reader, TimeRange &range);

} // namespace Havrel
