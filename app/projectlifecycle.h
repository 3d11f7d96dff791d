#pragma once

#include "model/projectxml.h"

#include <QString>

// Keeps a project that was read only in part from being saved over the files
// it came from: io.xml that exists but could not be read to its end, or a
// rules.xml that exists but could not be read. Saving elsewhere is fine; once
// the project lives in another folder the original is out of reach.
class ProjectLoadGuard
{
public:
    // Records the outcome of loading the project of folder.
    void loaded(const QString &folder, const Havrel::XmlLoadResult &io, bool ioExists,
                const Havrel::XmlLoadResult &rules, bool rulesExists);
    // Loads the project files of folder into the (empty) model and records the
    // outcome; true when io.xml exists and could not be read whole.
    bool load(const QString &folder);
    void clear();

    bool isActive() const { return !m_folder.isEmpty(); }
    QString folder() const { return m_folder; }
    bool ioIncomplete() const { return m_ioIncomplete; }
    bool rulesUnreadable() const { return m_rulesUnreadable; }
    // The reader's reason when rules.xml could not be read.
    QString rulesError() const { return m_rulesError; }

    // Whether saving into target would overwrite the original files; an empty
    // target stands for the project's own folder.
    bool blocks(const QString &target) const;
    // Why such a save is refused, naming the files and the folder.
    QString reason() const;

private:
    QString m_folder;
    bool m_ioIncomplete = false;
    bool m_rulesUnreadable = false;
    QString m_rulesError;
};
