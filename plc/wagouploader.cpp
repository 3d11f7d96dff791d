/*
 * Turns the rules of the project into direct input-to-output links for one controller and sends
 * them as text commands. startUpload builds the whole table in one go, then starts a timer;
 * timerUpload queues one command per tick on the process-wide WagoConnect link, two per entry.
 * stopUpload only raises a flag that both phases look at, so a stop takes effect at the next rule
 * or tick. Outcome and progress go out through statusUpdate and progressUpdate.
 */
#include "wagouploader.h"

#include "model/iobase.h"
#include "model/rule.h"
#include "model/rulelist.h"
#include "plc/wagoconnect.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

#include <sstream>

using Havrel::Action;
using Havrel::Condition;
using Havrel::IOBase;
using Havrel::Rule;
using Havrel::RuleList;

WagoUploader::WagoUploader(QObject *parent)
    : QObject(parent)
{
}

WagoUploader::~WagoUploader()
{
    // The timer is created without a parent, so nothing else would delete it if the uploader goes
    // away in mid-upload.
    delete m_timer;
}

int WagoUploader::attributeNumber(const std::string &text)
{
    std::istringstream stream(text);
    int value = 0;
    stream >> value; // 0 when no number; clamped to the int range on overflow
    return value;
}

void WagoUploader::releaseTimer()
{
    if (m_timer) {
        m_timer->stop();
        m_timer->deleteLater(); // may run from its own timeout
    }
    // Cleared at once, as the object lives on until the deferred delete and isRunning() would go
    // on reporting an upload.
    m_timer = nullptr;
}

void WagoUploader::startUpload(QString address)
{
    links.clear();
    stopRequested = false;
    ip = address;

    // Every command would be refused: say so instead of running to "finished".
    if (!WagoConnect::Instance().isConnected()) {
        qDebug() << "WagoUploader::startUpload(): controller not connected";
        releaseTimer();
        emit statusUpdate(StatusFailed);
        return;
    }

    emit statusUpdate(StatusStarted);
    emit statusUpdate(StatusBuilding);
    buildLinks();
    if (stopRequested) {
        emit statusUpdate(StatusStopped);
        return;
    }

    emit statusUpdate(StatusSending);
    releaseTimer();
    index = 0;
    m_timer = new QTimer();
    // Never early: the controller is given its whole tick for each command.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &WagoUploader::timerUpload);
    m_timer->start(m_tickMs);
}

void WagoUploader::stopUpload()
{
    stopRequested = true;
}

void WagoUploader::buildLinks()
{
    const std::string host = ip.toStdString();
    RuleList *rules = RuleList::instance();
    // Count and stop flag are read anew each turn, because processEvents() below can run handlers
    // that change them.
    for (int i = 0; i < rules->count() && !stopRequested; ++i) {
        const Rule *rule = rules->get(i);
        WagoUploadEntry entry;

        if (!rule || rule->conditions.empty() || rule->actions.empty())
            continue;
        const Condition *condition = rule->conditions.front();
        const Action *action = rule->actions.front();
        if (condition->inputs.size() != 1 || action->outputs.empty())
            continue;

        const IOBase *in = condition->inputs.front();
        const std::string inType = in->param("type");
        if (inType != "WIDigitalBP" && inType != "WIDigitalTriple" && inType != "WIDigitalLong")
            continue;
        // Triple and long inputs make a link only when the condition's value for them is "1"; a
        // WIDigitalBP is taken with any value.
        if (inType != "WIDigitalBP" && condition->values.get(in->param("id")) != "1")
            continue;
        // A KNX input with var 5 becomes 261, so it stays apart from a plain input 5.
        entry.input = attributeNumber(in->param("var"));
        if (in->param("knx") == "true")
            entry.input += 256;
        if (in->param("host") != host)
            continue;

        // The first output that is switched on or toggled, else the last one.
        const IOBase *out = action->outputs.back();
        for (const IOBase *candidate : action->outputs) {
            const std::string t = candidate->param("type");
            if (t != "WODigital" && t != "WOVolet" && t != "WOVoletSmart" && t != "WODali")
                continue;
            const std::string v = action->values.get(candidate->param("id"));
            if (v == "toggle" || v == "true") {
                out = candidate;
                break;
            }
        }
        if (out->param("host") != host)
            continue;

        // For a WODigital, "toggle" gives type 1 and "true" type 2; KNX adds 6, making 7 and 8.
        const std::string outType = out->param("type");
        if (outType == "WODali") {
            entry.out1 = 1;
            entry.out2 = attributeNumber(out->param("address"));
            entry.type = out->param("group") == "1" ? 6 : 5;
        } else if (outType == "WODigital") {
            entry.out1 = attributeNumber(out->param("var"));
            const std::string v = action->values.get(out->param("id"));
            const bool knx = out->param("knx") == "true";
            if (v == "toggle")
                entry.type = knx ? 7 : 1;
            else if (v == "true")
                entry.type = knx ? 8 : 2;
        } else if (outType == "WOVolet" || outType == "WOVoletSmart") {
            entry.out1 = attributeNumber(out->param("var_up"));
            entry.out2 = attributeNumber(out->param("var_down"));
            entry.type = attributeNumber(out->param("impulse_time")) > 0 ? 4 : 3;
        }

        // A link to an output already in the table with the same type points to that output's
        // first input. With inputs 3, 7 and 9 on one output, the link fields are -1, 3 and 3.
        for (const WagoUploadEntry &earlier : links) {
            if (earlier.out1 == entry.out1 && earlier.out2 == entry.out2 && earlier.type == entry.type
                && earlier.link == -1) {
                entry.link = earlier.input;
                break;
            }
        }

        links.append(entry);
        emit progressUpdate(i * 100 / rules->count());
        // Lets the stop button work while the table is built.
        QCoreApplication::processEvents();
    }
}

void WagoUploader::timerUpload()
{
    // An empty table ends here on the first tick. Four entries take eight ticks and a ninth to
    // report the end, 1.8 s at the default 200 ms.
    if (stopRequested || index >= links.size()) {
        // Released before the signal, so a handler already sees isRunning() false.
        releaseTimer();
        emit statusUpdate(stopRequested ? StatusStopped : StatusFinished);
        return;
    }
    // The link went down under way: the rest would be refused one by one.
    if (!WagoConnect::Instance().isConnected()) {
        qDebug() << "WagoUploader::timerUpload(): controller link lost";
        releaseTimer();
        emit statusUpdate(StatusFailed);
        return;
    }

    WagoUploadEntry &entry = links[index];
    // Each entry takes two ticks, type first and addresses second. The index moves on only after
    // the second, so four entries report 0, 0, 25, 25, 50, 50, 75, 75.
    const QString command = entry.sent
        ? QStringLiteral("WAGO_SET_OUTADDR %1 %2 %3 %4").arg(entry.input).arg(entry.out1).arg(entry.out2).arg(entry.link)
        : QStringLiteral("WAGO_SET_OUTTYPE %1 %2").arg(entry.input).arg(entry.type);
    WagoConnect::Instance().SendCommand(command, nullptr, QString());
    emit progressUpdate(index * 100 / links.size());
    if (entry.sent)
        ++index;
    else
        entry.sent = true;
}
