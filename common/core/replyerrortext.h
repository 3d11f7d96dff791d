#pragma once

#include <QString>

class QNetworkReply;

// The text shown for a failed network reply: "HTTP <status> <reason>" when the
// server answered with an error status, otherwise the network library's error
// text with every written form of the request address replaced by "<url>", so
// that no address (nor a password in it) reaches the installer's screen or a log.
// Only reads the reply. Also used by the panel flasher, hence no widgets here.
QString replyErrorText(const QNetworkReply *reply);
