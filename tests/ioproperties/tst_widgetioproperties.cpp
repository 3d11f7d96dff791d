// The IO parameter editor against a small catalogue of its own: editor kinds,
// ranges, stored values outside them, revert, numbers as stored, validation.

#include "common/scriptedprompts.h"
#include "ioproperties/balloontip.h"
#include "ioproperties/widgetioproperties.h"

#include "widgets/uiprompt.h"
#include "model/appsettings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using Editor = WidgetIOProperties::ParamEditor;

namespace {

// Builds a parameter set with the three entries shared by the cases, then adds the case's own.
// Entries go in through add() one by one, so a case can also add "type" a second time, as
// editorsByDocumentedType does, and expects the later value to count.
Params testParams(std::initializer_list<std::pair<const char *, const char *>> extra = {})
{
    Params params;
    params.add("type", "TestIO");
    params.add("id", "input_1");
    params.add("name", "Lamp");
    for (const auto &entry : extra)
        params.add(entry.first, entry.second);
    return params;
}

// Returns a null string for a missing key and a non-null one for a key stored empty. Cases that
// expect a key to be removed must therefore test isNull(), since QString compares null and empty
// as equal.
QString stored(const WidgetIOProperties &widget, const char *key)
{
    // find() hands out a pointer into the parameter set, so the set is held in a local until the
    // value has been converted.
    const Params params = widget.getParams();
    const std::string *value = params.find(key);
    return value ? QString::fromStdString(*value) : QString();
}

// An unknown name gives a default-made Editor instead of failing here. The callers use the widget
// pointer of one kind straight away, so the name must be a parameter that has an editor of that
// kind.
Editor editor(const WidgetIOProperties &widget, const char *name)
{
    const auto found = widget.editors().find(name);
    return found == widget.editors().end() ? Editor() : found->second;
}

// Finds a parameter's label by its visible text and returns the first match, or null if there is
// none. It searches every label of the widget, title and description included, so a fixture type
// must not share its name with a parameter.
QLabel *labelOf(WidgetIOProperties &widget, const char *name)
{
    for (QLabel *label : widget.findChildren<QLabel *>())
        if (label->text() == QLatin1String(name))
            return label;
    return nullptr;
}

// Bold type is how the editor marks a value that differs from its reference. Comparing with the
// enum value works whatever numeric scale the Qt version uses for font weights.
bool isBold(QLabel *label)
{
    return label->font().weight() >= QFont::Bold;
}

} // namespace

class TestWidgetIOProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The catalogue of the language "zz" is this test's fixture.
        AppSettings::instance()->settings().setValue(QStringLiteral("ui/lang"), QStringLiteral("zz"));
        // From here on prompts are answered from the queue a case fills through UiPrompt, so no
        // dialog waits for a user.
        ScriptedPrompts::enable();
    }
    void cleanup()
    {
        // An answer still queued means that a prompt the case expected never appeared.
        QCOMPARE(UiPrompt::pendingAnswers(), 0);
        UiPrompt::reset();
    }

    // With an undocumented type the widget has nothing to build editors from. It must still hand
    // back the parameters it was given, "x" included, so that opening such an IO loses no data.
    void unknownTypeWarnsAndKeepsParams()
    {
        Params params;
        params.add("type", "NoSuchType");
        params.add("x", "1");
        // The answer has to be queued before the widget is made, because the constructor itself
        // raises the warning.
        UiPrompt::queueButton(QMessageBox::Ok);
        WidgetIOProperties widget(params, true);
        QCOMPARE(UiPrompt::lastRecord().title, QStringLiteral("Error"));
        QCOMPARE(UiPrompt::lastRecord().text, QStringLiteral("IO type NoSuchType is not found in IO documentation"));
        QVERIFY(widget.editors().empty());
        QCOMPARE(widget.getParams(), params);
        QCOMPARE(widget.findChild<QLabel *>(QStringLiteral("labelTitle"))->text(), QStringLiteral("title"));
    }

    // Each row names a parameter, the editor kind expected for it and the page it belongs on. The
    // two float rows differ on purpose: "scale" has a default and gets a spin box, while
    // "value_min" may be unset, a state a line edit can show by being empty. "strange" gets no
    // editor but still has a label.
    void editorsByDocumentedType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind"); // -1: no editor
        QTest::addColumn<bool>("mandatoryPage");
        QTest::newRow("string") << "TestIO" << "label" << int(Editor::LineEdit) << false;
        QTest::newRow("mandatory string") << "TestIO" << "name" << int(Editor::LineEdit) << true;
        QTest::newRow("bool") << "TestIO" << "visible" << int(Editor::CheckBox) << false;
        QTest::newRow("int") << "TestIO" << "count" << int(Editor::IntSpin) << true;
        QTest::newRow("float with default") << "TestIO" << "scale" << int(Editor::DoubleSpin) << true;
        QTest::newRow("optional float") << "TestIO" << "value_min" << int(Editor::LineEdit) << false;
        QTest::newRow("list") << "TestIO" << "style" << int(Editor::List) << false;
        QTest::newRow("free list") << "TestIO" << "free" << int(Editor::List) << false;
        QTest::newRow("unknown editor type") << "TestIO" << "strange" << -1 << false;
        QTest::newRow("alias in another case") << "TESTALIAS" << "count" << int(Editor::IntSpin) << true;
    }

    // Checks one parameter from three sides: the kind recorded in editors(), the label, and the
    // grid that holds that label, which tells the mandatory page from the optional one.
    void editorsByDocumentedType()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(bool, mandatoryPage);
        Params params = testParams();
        // Replaces the type set by testParams(), so that the alias row reaches the lookup. The
        // title is then expected to show the type as written, not the documented name.
        params.add("type", type.toStdString());
        WidgetIOProperties widget(params, true);
        QCOMPARE(widget.findChild<QLabel *>(QStringLiteral("labelTitle"))->text(), type);
        QCOMPARE(widget.findChild<QLabel *>(QStringLiteral("labelDesc"))->text(),
                 QStringLiteral("An IO made for the editor's tests."));
        const auto found = widget.editors().find(name.toStdString());
        QCOMPARE(found == widget.editors().end() ? -1 : found->second.kind, kind);
        QLabel *label = labelOf(widget, qPrintable(name));
        QVERIFY(label);
        auto *grid = widget.findChild<QGridLayout *>(mandatoryPage ? QStringLiteral("mainLayout")
                                                                   : QStringLiteral("optionLayout"));
        // indexOf() gives -1 for a widget that is not in this layout, so a label placed on the
        // other page fails here.
        QVERIFY(grid->indexOf(label) >= 0);
        QCOMPARE(grid->columnMinimumWidth(0), 150);
    }

    // A mandatory parameter is always written out: its default 5 is stored by construction alone,
    // and stays stored when the user goes from 6 back to 5. The bold label follows the difference
    // from that reference, on at 6 and off at 5.
    void mandatoryIntFromDefault()
    {
        WidgetIOProperties widget(testParams(), true);
        // Written without any user action.
        QCOMPARE(stored(widget, "count"), QStringLiteral("5"));
        QSpinBox *spin = editor(widget, "count").spinBox;
        QCOMPARE(spin->minimum(), 0);
        QCOMPARE(spin->maximum(), 10);
        QLabel *label = labelOf(widget, "count");
        spin->setValue(6);
        QCOMPARE(stored(widget, "count"), QStringLiteral("6"));
        QVERIFY(isBold(label));
        spin->setValue(5);
        QCOMPARE(stored(widget, "count"), QStringLiteral("5"));
        QVERIFY(!isBold(label));
    }

    // An optional parameter shows its default without storing it. Typing "lamp 2" creates the key,
    // and typing the default "lamp" again removes it, so the parameters hold optional texts only
    // where they differ. The mandatory "count" keeps its key in the same situation.
    void optionalStringWithDefault()
    {
        WidgetIOProperties widget(testParams(), true);
        QLineEdit *edit = editor(widget, "label").lineEdit;
        QCOMPARE(edit->text(), QStringLiteral("lamp"));
        QVERIFY(stored(widget, "label").isNull());
        edit->setText(QStringLiteral("lamp 2"));
        QCOMPARE(stored(widget, "label"), QStringLiteral("lamp 2"));
        edit->setText(QStringLiteral("lamp"));
        QVERIFY(stored(widget, "label").isNull());
        // Revert brings back the reference and removes the key again.
        edit->setText(QStringLiteral("other"));
        widget.findChild<QPushButton *>(QStringLiteral("revert_label"))->click();
        QCOMPARE(edit->text(), QStringLiteral("lamp"));
        QVERIFY(stored(widget, "label").isNull());
    }

    // A stored value beyond the documented range must survive the opening of the editor. The range
    // is widened just far enough to hold it: 0 to 10 becomes 0 to 50 for a stored 50, and the
    // lower bound of "ticks" drops to -7. Colour and tooltip tell the user, and the tooltip still
    // gives the documented range.
    void storedValueOutsideTheRange()
    {
        WidgetIOProperties widget(testParams({{"count", "50"}, {"ticks", "-7"}}), true);
        QSpinBox *spin = editor(widget, "count").spinBox;
        QCOMPARE(spin->minimum(), 0);
        // QSpinBox clamps what it is given to its range. With the maximum left at 10 it would show
        // 10, and the stored 50 could be overwritten by that.
        QCOMPARE(spin->maximum(), 50);
        QCOMPARE(spin->value(), 50);
        QVERIFY(spin->styleSheet().contains(QLatin1String("#ffe8b3")));
        const QString tip = QStringLiteral(
            "The value 50 is outside the documented range (0 to 10). It is kept as is unless you change it.");
        QCOMPARE(spin->toolTip(), tip);
        QCOMPARE(labelOf(widget, "count")->toolTip(), tip);
        QCOMPARE(stored(widget, "count"), QStringLiteral("50"));

        // A lower bound that is not a number counts as 0, and says so.
        QSpinBox *ticks = editor(widget, "ticks").spinBox;
        QCOMPARE(ticks->minimum(), -7);
        QVERIFY(ticks->toolTip().contains(QLatin1String("(at least 0)")));
        QCOMPARE(stored(widget, "ticks"), QStringLiteral("-7"));
    }

    // Group separators are no part of a stored number: "1,000" is not a thousand
    // (which would also lie outside the documented range of "count").
    void textThatIsNoNumberGivesZero_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << "ticks" << "abc";
        QTest::newRow("whole number with group separator") << "count" << "1,000";
        QTest::newRow("decimal with group separator") << "scale" << "1,000";
        QTest::newRow("decimal with group separator and point") << "scale" << "1,000.5";
    }

    // An unreadable text shows as 0, yet the stored text stays untouched until the user changes
    // the value. If "1,000" were read as 1000 for "count", the range would be widened and the box
    // coloured, so the empty style sheet confirms the reading as 0.
    void textThatIsNoNumberGivesZero()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        // These strings must outlive the construction of the parameters, which takes bare pointers
        // into them.
        const std::string key = name.toStdString();
        const std::string value = text.toStdString();
        WidgetIOProperties widget(testParams({{key.c_str(), value.c_str()}}), true);
        const Editor e = editor(widget, key.c_str());
        // One pointer of the common base class serves both spin box kinds, since the style sheet
        // check is the same for either. The value has to be read through the concrete class.
        QAbstractSpinBox *spin = e.spinBox ? static_cast<QAbstractSpinBox *>(e.spinBox) : e.doubleSpinBox;
        QVERIFY(spin);
        QCOMPARE(e.spinBox ? double(e.spinBox->value()) : e.doubleSpinBox->value(), 0.0);
        QVERIFY(spin->styleSheet().isEmpty());
        QCOMPARE(stored(widget, key.c_str()), text);
    }

    // The values are picked to expose a general number format with six significant digits, which
    // would turn 1234.567 into 1234.57 and 1000000 into 1e+06. The row 20.5 checks that the three
    // decimals of the spin box do not leave "20.500" behind.
    void decimalStoredInFixedNotation_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("three decimals kept") << 1234.567 << "1234.567";
        QTest::newRow("million") << 1000000.0 << "1000000";
        QTest::newRow("large with fraction") << 987654.125 << "987654.125";
        QTest::newRow("trailing zeros") << 20.5 << "20.5";
        QTest::newRow("small") << 0.001 << "0.001";
    }

    // Stored numbers use a point in every locale. The case runs under French, where the decimal
    // sign is a comma, and checks reading, writing and reading back.
    void decimalStoredInFixedNotation()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        // A default-made QLocale is a copy of the current default, kept here to be put back.
        const QLocale before;
        // Must come before the widget is made, because widgets take their locale from the default
        // when they are created.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        WidgetIOProperties widget(testParams({{"scale", "2.5"}}), true);
        QDoubleSpinBox *spin = editor(widget, "scale").doubleSpinBox;
        QCOMPARE(spin->decimals(), 3);
        QCOMPARE(spin->value(), 2.5); // read with a point, whatever the locale
        spin->setValue(value);
        QLocale::setDefault(before);
        QCOMPARE(stored(widget, "scale"), text);
        // What it stores reads back into the same value.
        WidgetIOProperties again(widget.getParams(), true);
        QCOMPARE(editor(again, "scale").doubleSpinBox->value(), value);
    }

    // Whether a decimal has changed is decided on its text, not its number: the stored "20.0"
    // comes back as "20" and so counts as changed, although both mean 20.
    void decimalWrittenDifferentlyCountsAsChanged()
    {
        WidgetIOProperties widget(testParams({{"scale", "20.0"}}), true);
        QDoubleSpinBox *spin = editor(widget, "scale").doubleSpinBox;
        // The detour over 21 is needed because setting the value a spin box already has emits no
        // change signal, and nothing would be written.
        spin->setValue(21);
        spin->setValue(20);
        QCOMPARE(stored(widget, "scale"), QStringLiteral("20"));
        QVERIFY(isBold(labelOf(widget, "scale")));
    }

    // An empty column means that the key is absent, and an empty error that the pair is accepted.
    // The row 10 and 2 also shows that the bounds are compared as numbers, because as text "10"
    // sorts before "2". Equal bounds are allowed.
    void plainNumbers_data()
    {
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("error");
        QTest::newRow("exponent") << "1e3" << "" << "value_min must be a plain number.";
        QTest::newRow("comma decimal") << "" << "1,5" << "value_max must be a plain number.";
        QTest::newRow("minimum above maximum") << "10" << "2" << "The minimum value cannot be greater than the maximum value.";
        QTest::newRow("equal") << "2" << "2" << "";
        QTest::newRow("no minimum") << "" << "2" << "";
        QTest::newRow("negative") << "-2.5" << "0" << "";
    }

    // A refused text is not corrected or dropped: it stays visible in its field and
    // validationError() reports it. An absent bound takes no part in the comparison, and clearing
    // a field removes its key instead of storing an empty text.
    void plainNumbers()
    {
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        QFETCH(QString, error);
        Params params = testParams();
        if (!minimum.isEmpty())
            params.add("value_min", minimum.toStdString());
        if (!maximum.isEmpty())
            params.add("value_max", maximum.toStdString());
        WidgetIOProperties widget(params, true);
        QLineEdit *minEdit = editor(widget, "value_min").lineEdit;
        QCOMPARE(minEdit->placeholderText(), QStringLiteral("unbounded"));
        QCOMPARE(minEdit->text(), minimum); // shown as stored, even when refused
        QCOMPARE(widget.validationError(), error);
        // Emptying both fields removes the keys and the error.
        minEdit->clear();
        editor(widget, "value_max").lineEdit->clear();
        QVERIFY(widget.validationError().isEmpty());
        QVERIFY(stored(widget, "value_min").isNull());
        QVERIFY(stored(widget, "value_max").isNull());
    }

    // A closed list shows entry names but stores their keys: "Gamma" is stored as "c". An editable
    // list stores the text itself.
    void lists()
    {
        WidgetIOProperties widget(testParams({{"style", "zz"}, {"free", "anything"}}), true);
        QComboBox *combo = editor(widget, "style").comboBox;
        QVERIFY(!combo->isEditable());
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->currentText(), QStringLiteral("Alpha"));
        // No key matches: the stored value stays until an entry is picked.
        QCOMPARE(stored(widget, "style"), QStringLiteral("zz"));
        // The third entry is chosen rather than the first, because index 0 is already current and
        // choosing it again would signal no change.
        combo->setCurrentIndex(2);
        QCOMPARE(stored(widget, "style"), QStringLiteral("c"));

        QComboBox *free = editor(widget, "free").comboBox;
        QVERIFY(free->isEditable());
        QCOMPARE(free->currentText(), QStringLiteral("anything"));
        free->setEditText(QStringLiteral("else"));
        QCOMPARE(stored(widget, "free"), QStringLiteral("else"));

        // Here the stored key is known, so it is the reference: revert goes back to "c" as the
        // widget was opened, and the label is no longer bold.
        WidgetIOProperties known(testParams({{"style", "c"}}), true);
        QComboBox *knownCombo = editor(known, "style").comboBox;
        QCOMPARE(knownCombo->currentText(), QStringLiteral("Gamma"));
        knownCombo->setCurrentIndex(0);
        QCOMPARE(stored(known, "style"), QStringLiteral("a"));
        known.findChild<QPushButton *>(QStringLiteral("revert_style"))->click();
        QCOMPARE(knownCombo->currentText(), QStringLiteral("Gamma"));
        QCOMPARE(stored(known, "style"), QStringLiteral("c"));
        QVERIFY(!isBold(labelOf(known, "style")));
    }

    // Unchecking writes "false" instead of removing the key. Parameters without an editor, whether
    // documented with an unknown editor type ("strange") or not documented at all ("extra"), must
    // come through getParams() unchanged.
    void boolAndPassThrough()
    {
        WidgetIOProperties widget(testParams({{"visible", "true"}, {"strange", "#ff0000"}, {"extra", "kept"}}), true);
        QCheckBox *check = editor(widget, "visible").checkBox;
        QVERIFY(check->isChecked());
        check->setChecked(false);
        QCOMPARE(stored(widget, "visible"), QStringLiteral("false"));
        check->setChecked(true);
        QCOMPARE(stored(widget, "visible"), QStringLiteral("true"));
        QCOMPARE(stored(widget, "strange"), QStringLiteral("#ff0000"));
        QCOMPARE(stored(widget, "extra"), QStringLiteral("kept"));
    }

    void readOnlyAndNotEditable()
    {
        WidgetIOProperties editable(testParams(), true);
        QVERIFY(!editor(editable, "id").lineEdit->isEnabled()); // documented read-only
        QVERIFY(editor(editable, "name").lineEdit->isEnabled());

        WidgetIOProperties shown(testParams({{"value_min", "1e3"}}), false);
        for (const auto &entry : shown.editors()) {
            const Editor &e = entry.second;
            // Picks the one widget pointer this editor has set. The combo box is the fallback, so
            // a new editor kind needs its own branch here.
            QWidget *w = e.lineEdit ? static_cast<QWidget *>(e.lineEdit)
                         : e.checkBox ? static_cast<QWidget *>(e.checkBox)
                         : e.spinBox ? static_cast<QWidget *>(e.spinBox)
                         : e.doubleSpinBox ? static_cast<QWidget *>(e.doubleSpinBox)
                                           : static_cast<QWidget *>(e.comboBox);
            QVERIFY2(!w->isEnabled(), entry.first.c_str());
        }
        // A child of a disabled widget counts as disabled too, so this also shows that the editors
        // are disabled one by one and not through their page. Help and revert stay usable in a
        // read-only view.
        QVERIFY(shown.findChild<QPushButton *>(QStringLiteral("revert_count"))->isEnabled());
        QVERIFY(shown.findChild<QPushButton *>(QStringLiteral("help_count"))->isEnabled());
        // A disabled plain-number field is not checked.
        QVERIFY(shown.validationError().isEmpty());
    }

    // The text is masked until the reveal action is triggered, and a second trigger masks it
    // again. The action is looked up as a child of the line edit itself.
    void passwordMaskedWithReveal()
    {
        WidgetIOProperties widget(testParams({{"password", "s3cret"}}), true);
        QLineEdit *edit = editor(widget, "password").lineEdit;
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        QCOMPARE(edit->displayText().contains(QLatin1String("s3cret")), false);
        auto *reveal = edit->findChild<QAction *>(QStringLiteral("revealPasswordAction"));
        QVERIFY(reveal);
        reveal->trigger();
        QCOMPARE(edit->echoMode(), QLineEdit::Normal);
        reveal->trigger();
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        // Other texts are not masked.
        QCOMPARE(editor(widget, "label").lineEdit->echoMode(), QLineEdit::Normal);
    }

    // Opening a second balloon must destroy the first at once. The QPointer turns null on
    // destruction, and as no event loop runs between click and check, a deletion merely scheduled
    // for later would fail here.
    void oneBalloonAtATime()
    {
        WidgetIOProperties widget(testParams(), true);
        widget.show();
        widget.findChild<QPushButton *>(QStringLiteral("help_count"))->click();
        QPointer<BalloonTip> first = widget.openBalloon();
        QVERIFY(first);
        QCOMPARE(first->title(), QStringLiteral("count"));
        QCOMPARE(first->text(), QStringLiteral("A bounded count"));
        QVERIFY(first->isVisible());
        widget.findChild<QPushButton *>(QStringLiteral("help_label"))->click();
        QVERIFY(!first);
        QCOMPARE(widget.openBalloon()->title(), QStringLiteral("label"));
        QCOMPARE(widget.findChildren<BalloonTip *>().size(), 1);
    }
};

// Widgets need a full application object, which this macro creates before it runs the cases.
QTEST_MAIN(TestWidgetIOProperties)
#include "tst_widgetioproperties.moc"
