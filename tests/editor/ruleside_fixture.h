#pragma once

// Loads the small project of tests/fixtures/projects/ruleside (two rooms, four
// rules) and saves and reloads the open project, for the rule-side tests.

#include "model/ioxml.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "model/rule.h"
#include "model/rulelist.h"
#include "model/rulesxml.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

namespace RuleSide {

inline void clearProject()
{
    Havrel::RuleList::instance();
    Havrel::RuleList::instance()->clear();
    Havrel::RoomList::instance()->clear();
}

inline bool loadFrom(const QString &folder)
{
    clearProject();
    return Havrel::loadIOXml(folder + QStringLiteral("/io.xml"))
        && Havrel::loadRulesXml(folder + QStringLiteral("/rules.xml"));
}

inline bool load()
{
    return loadFrom(QStringLiteral(HAVREL_FIXTURES_DIR "/projects/ruleside"));
}

// Saves the open project to a fresh folder and reads it back.
inline bool saveAndReload(QTemporaryDir &dir)
{
    QString error;
    if (!Havrel::saveIOXml(dir.path() + QStringLiteral("/io.xml"), &error)) {
        qWarning() << "saveIOXml:" << error;
        return false;
    }
    if (!Havrel::saveRulesXml(dir.path() + QStringLiteral("/rules.xml"), &error)) {
        qWarning() << "saveRulesXml:" << error;
        return false;
    }
    return loadFrom(dir.path());
}

inline Havrel::IOBase *input(const char *id)
{
    return Havrel::RoomList::instance()->findInput(id);
}

inline Havrel::IOBase *output(const char *id)
{
    return Havrel::RoomList::instance()->findOutput(id);
}

inline Havrel::Room *room(int index)
{
    return Havrel::RoomList::instance()->getRoom(index);
}

inline Havrel::Rule *ruleNamed(const char *name)
{
    for (Havrel::Rule *rule : Havrel::RuleList::instance()->rules) {
        if (rule->params.get("name") == name)
            return rule;
    }
    return nullptr;
}

} // namespace RuleSide
