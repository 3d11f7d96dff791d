#pragma once

// Scripted prompts for tests: every message box, dialog, chooser and menu takes a
// queued answer, and one that finds none fails the running test, so that no test
// passes without checking what the user was told. A test that causes prompts it
// does not care about says so with a UiPrompt::AllowUnanswered in its scope.

#include "widgets/uiprompt.h"

#include <QtTest>

namespace ScriptedPrompts {

inline void enable()
{
    UiPrompt::setScripted(true);
    UiPrompt::setFailureHandler([](const QString &problem) {
        const QByteArray what = problem.toUtf8();
        if (QTest::currentTestFunction())
            QTest::qFail(what.constData(), __FILE__, __LINE__);
        else
            qCritical("UiPrompt: %s (outside a test function)", what.constData());
    });
}

// The next prompt is a message starting with textStart, answered with button;
// another text, or none at the next UiPrompt::reset(), fails the test.
inline void expect(const QString &textStart, QMessageBox::StandardButton button = QMessageBox::Ok)
{
    UiPrompt::queueExpected(button, textStart);
}

} // namespace ScriptedPrompts
